#include "foundation/screens/fixed_column_list.h"

#include <algorithm>

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/help_window.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

int16_t NbColonnes = 0;
std::array<int16_t, kMaxColonnesVision + 1> BornesColonnes{};
std::array<std::string, kMaxColonnesVision + 1> AlignementsColonnes;

namespace {

const std::string kPrefixeNumerique(1, '\x04');

bool EstNumerique(const std::string& cellule) {
  return std::all_of(cellule.begin(), cellule.end(), [](char c) {
    return c == ' ' || c == '+' || c == ',' || c == '-' || c == '.' || c == '/' ||
           (c >= '0' && c <= '9');
  });
}

// Lines the caller's table really holds, whatever count it gives.
int LignesDisponibles(std::span<const std::string> lignes, int nbLignes) {
  const int disponibles = lignes.empty() ? 0 : static_cast<int>(lignes.size()) - 1;
  return std::clamp(nbLignes, 0, disponibles);
}

std::string NumeroColonne(int k) { return FormateEntier(k, 2); }

std::string TexteEntier(int n) { return FormateEntier(n, 1); }

}  // namespace

void CalculeBornesColonnes(std::string_view largeurs) {
  BornesColonnes.fill(0);
  BornesColonnes[0] = 1;
  if (largeurs.empty()) {
    NbColonnes = 1;
    BornesColonnes[1] = 80;
    return;
  }
  int n = 0;
  std::size_t debut = 0;
  while (n < kMaxColonnesVision) {
    const std::size_t virgule = largeurs.find(',', debut);
    const std::string_view piece = largeurs.substr(debut, virgule - debut);
    // A comma that ends the list opens no column.
    if (virgule == std::string_view::npos && piece.empty() && n > 0) break;
    const int largeur = std::clamp(ConvertitEnEntier(piece), 0, 1000);
    ++n;
    BornesColonnes[n] = static_cast<int16_t>(BornesColonnes[n - 1] + largeur);
    if (virgule == std::string_view::npos) break;
    debut = virgule + 1;
  }
  NbColonnes = static_cast<int16_t>(n);
}

std::string CelluleColonne(std::string_view ligne, int k) {
  if (k < 1 || k > NbColonnes) return "";
  return CopyFrom(ligne, BornesColonnes[k - 1], BornesColonnes[k] - BornesColonnes[k - 1]);
}

void CalculeAlignementsColonnes(std::span<const std::string> lignes, int nbLignes) {
  const int n = LignesDisponibles(lignes, nbLignes);
  for (int k = 1; k <= kMaxColonnesVision; ++k) AlignementsColonnes[k].clear();
  for (int k = 1; k <= NbColonnes; ++k) {
    bool numerique = true;  // a column with no filled cell counts as numeric
    for (int i = 1; i <= n; ++i) {
      const std::string cellule = SupprimeBlancs(CelluleColonne(lignes[i], k), 3);
      if (!cellule.empty()) {
        numerique = EstNumerique(cellule);
        break;
      }
    }
    AlignementsColonnes[k] = numerique ? kPrefixeNumerique : "";
  }
}

void ChoisitDansTableVision(int mode, int nbLignes, std::span<const std::string> lignes,
                            std::string_view largeurs, std::string_view sujetAide,
                            int ligneInitiale, int& ligneChoisie, std::string& reponse) {
  const int n = LignesDisponibles(lignes, nbLignes);
  EnvoieCommandeWD("MULTITACHE,-1");
  if (mode == 0) CalculeBornesColonnes(largeurs);
  EnvoieCommandeWD("TABLE,SUPPRIME,TABLEVISION,*");
  EnvoieCommandeWD("MULTITACHE,-1");
  for (int i = 1; i <= n; ++i) {
    std::string ligne;
    if (mode == 0) {
      for (int k = 1; k <= NbColonnes; ++k)
        ligne += CelluleSurePourCommande(SupprimeBlancs(CelluleColonne(lignes[i], k), 3)) + "\t";
    } else {
      ligne = TexteSurPourCommande(lignes[i]);
    }
    EnvoieCommandeWD("TABLE,AJOUTE,TABLEVISION=" + ligne);
  }
  EnvoieCommandeWD("TABLE,SELECT,+,TABLEVISION," + TexteEntier(ligneInitiale > 0 ? ligneInitiale : 1));
  EnvoieCommandeWD("ECRAN,PREMIER,TABLEVISION");
  EnvoieCommandeWD("MULTITACHE,-1");
  EnvoieCommandeWD("ECRAN,SAISIE");
  while (CopyFrom(ReponseWD, 1, 3) == "TF1") {
    AfficheAide(sujetAide);
    EnvoieCommandeWD("ECRAN,SAISIE");
  }
  reponse = CopyFrom(ReponseWD, 1, 3);
  ligneChoisie = 0;
  if (reponse != "ESC") {
    EnvoieCommandeWD("MULTITACHE,-1");
    EnvoieCommandeWD("TABLE,SELECTION,?,TABLEVISION");
    ligneChoisie = ConvertitEnEntier(TexteRetourWD);
  }
  if (ligneChoisie == 0 || reponse == "ESC") ligneChoisie = 1;
}

void AfficheListeVision(int nbLignes, std::span<const std::string> lignes,
                        std::string_view largeurs, std::string_view sujetAide,
                        int ligneInitiale, int& ligneChoisie, std::string& reponse) {
  const int n = LignesDisponibles(lignes, nbLignes);
  CalculeBornesColonnes(largeurs);
  CalculeAlignementsColonnes(lignes, n);
  for (int k = 1; k <= NbColonnes; ++k)
    EnvoieCommandeWD("LISTE,SUPPRIME,VISION" + NumeroColonne(k) + ",*");
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= NbColonnes; ++k) {
      const std::string cellule =
          CelluleSurePourCommande(RemplaceCaractere(CelluleColonne(lignes[i], k), "\"", "'"));
      EnvoieCommandeWD("LISTE,AJOUTE,VISION" + NumeroColonne(k) + "=" + AlignementsColonnes[k] +
                       cellule);
    }
  }
  const std::string initiale = TexteEntier(ligneInitiale > 0 ? ligneInitiale : 1);
  for (int k = 1; k <= NbColonnes; ++k) {
    EnvoieCommandeWD("LISTE,SELECT,+,VISION" + NumeroColonne(k) + "," + initiale);
    AfficheChamp("INDICELISTE", initiale);
  }
  EnvoieCommandeWD("ECRAN,PREMIER,VISION01");
  while (true) {
    EnvoieCommandeWD("AFFICHE,BORNEMAX=" + FormateEntier(n, 2));
    EnvoieCommandeWD("EXECUTE,BORNEMAX..ENTREE");
    EnvoieCommandeWD("ECRAN,SAISIE/CR");
    if (CopyFrom(ReponseWD, 1, 3) != "TF1") break;
    AfficheAide(sujetAide);
  }
  reponse = CopyFrom(ReponseWD, 1, 3);
  EnvoieCommandeWD("RECUPERE,VISION01");
  ligneChoisie = ValeurRetourWD;
}

void ReinitialiseColonnesVision() {
  NbColonnes = 0;
  BornesColonnes.fill(0);
  for (auto& a : AlignementsColonnes) a.clear();
}

}  // namespace velmora
