#include "calc/dossier/choosers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/barimpot.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/fixed_column_list.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr int kLongueurRubrique = 5;
constexpr int kMaxExclues = kTailleExclusionRubriques / kLongueurRubrique;
constexpr int kBarimpotTranche = 2;
constexpr int kBarimpotTaux = 5;

struct Ligne {
  std::string code;
  std::string texte;
};

// Runs the table of the open window until a leaving answer; the chosen line.
int Selection(const std::vector<Ligne>& lignes, int initiale, std::string& reponse) {
  std::vector<std::string> table(1);
  for (const Ligne& l : lignes) table.push_back(l.texte);
  int choisie = 1;
  do {
    ChoisitDansTableVision(1, static_cast<int>(lignes.size()), table, "", "", initiale, choisie,
                           reponse);
  } while (reponse != "RET" && reponse != "TF0" && reponse != "ESC" && !reponse.empty());
  if (reponse.empty()) reponse = "ESC";
  return choisie;
}

int Indice(const std::vector<Ligne>& lignes, const std::string& code) {
  for (size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].code == code) return static_cast<int>(i) + 1;
  return 0;
}

// The rows of a family: its heading's label and its codes.
std::vector<Ligne> Famille(const char* fichier, const std::string& famille, std::string& titre,
                           bool exclusions, int variante) {
  static const std::map<int, std::vector<int>> kExclusVariante = {
      {1, {1, 2, 4, 5, 6}}, {2, {3, 4, 5, 6}}, {3, {1, 2, 3, 5, 6}},
      {4, {1, 2, 3, 4, 6}}, {5, {1, 2, 4, 5}}, {6, {1, 2, 3, 4, 6, 101}}};
  std::vector<Ligne> lignes;
  HLitRecherche(fichier, "CODTRI", famille);
  while (!HEnDehors() && TexteItemHF(fichier, items::rubrique::Famille) == famille) {
    const std::string numero = TexteItemHF(fichier, items::rubrique::Numero);
    const std::string code = famille + numero;
    const std::string libelle = TexteItemHF(fichier, items::rubrique::Libelle);
    bool exclu = exclusions && EstRubriqueExclue(code);
    if (variante > 0) {
      const auto& liste = kExclusVariante.at(variante);
      exclu = std::find(liste.begin(), liste.end(), ConvertitEnEntier(numero)) != liste.end();
    }
    if (numero == "000")
      titre = libelle;
    else if (!exclu)
      lignes.push_back({code, libelle + "\t"});
    HLitSuivant(fichier, "CODTRI");
  }
  return lignes;
}

void Titre(const std::string& titre) {
  AfficheChamp("TITRE", titre);
  EnvoieCommandeWD("WINDOWS,TCOURANT," + TexteSurPourCommande(titre));
}

std::string Fenetre(const std::string& cleClient, bool inverse) {
  const bool blanche = EstVide(cleClient);
  return (blanche != inverse) ? "OUVRE,FAMANNE.WDW" : "OUVRE,FAMANNE1.WDW";
}

}  // namespace

void VideRubriquesExclues() {
  if (ExclusionRubriques) std::fill(ExclusionRubriques, ExclusionRubriques + kTailleExclusionRubriques, 0);
  NbExclusionRubriques = 0;
}

void AjouteRubriqueExclue(const std::string& rubrique) {
  if (!ExclusionRubriques || NbExclusionRubriques >= kMaxExclues) return;
  const std::string r = AjusteLongueur(rubrique, kLongueurRubrique);
  std::copy(r.begin(), r.end(), ExclusionRubriques + kLongueurRubrique * NbExclusionRubriques);
  ++NbExclusionRubriques;
}

bool EstRubriqueExclue(const std::string& rubrique) {
  if (!ExclusionRubriques) return false;
  const std::string r = AjusteLongueur(rubrique, kLongueurRubrique);
  for (int i = 0; i < NbExclusionRubriques && i < kMaxExclues; ++i)
    if (std::string(reinterpret_cast<const char*>(ExclusionRubriques) + kLongueurRubrique * i,
                    kLongueurRubrique) == r)
      return true;
  return false;
}

void ChoisitRubrique(const std::string& cleClient, const std::string& rubriqueCourante,
                     std::string& reponse, std::string& rubrique) {
  std::string titre;
  const std::vector<Ligne> lignes =
      Famille("RUBRIQUE", CopyFrom(rubriqueCourante, 1, 2), titre, true, 0);
  if (lignes.empty()) return;
  EnvoieCommandeWD(Fenetre(cleClient, false));
  Titre("Listes des rubriques");
  const int choisie = Selection(lignes, Indice(lignes, rubriqueCourante), reponse);
  EnvoieCommandeWD("FERME");
  if (reponse != "ESC") rubrique = lignes[static_cast<size_t>(choisie - 1)].code;
}

void ChoisitCodeAnnexe(const std::string& cleClient, const std::string& codeCourant,
                       std::string& reponse, std::string& code) {
  std::string titre;
  const std::vector<Ligne> lignes = Famille("ANNEXE", CopyFrom(codeCourant, 1, 2), titre, true, 0);
  code = codeCourant;
  if (lignes.size() == 1) {
    code = lignes[0].code;
    reponse = "RET";
    return;
  }
  if (lignes.empty()) return;
  EnvoieCommandeWD(Fenetre(cleClient, false));
  Titre(titre);
  const int initiale = std::max(1, Indice(lignes, codeCourant));
  const int choisie = Selection(lignes, initiale, reponse);
  EnvoieCommandeWD("FERME");
  if (reponse != "ESC") code = lignes[static_cast<size_t>(choisie - 1)].code;
}

void ChoisitCodeAnnexe33(const std::string& cleClient, const std::string& codeCourant,
                         int variante, std::string& code) {
  if (variante < 1 || variante > 6) variante = 1;
  std::string titre;
  const std::vector<Ligne> lignes = Famille("ANNEXE", "33", titre, false, variante);
  code.clear();
  if (lignes.size() == 1) {
    code = lignes[0].code;
    return;
  }
  if (lignes.empty()) return;
  EnvoieCommandeWD(Fenetre(cleClient, true));
  Titre(titre);
  std::string reponse;
  const int choisie = Selection(lignes, std::max(1, Indice(lignes, codeCourant)), reponse);
  EnvoieCommandeWD("FERME");
  if (reponse != "ESC") code = lignes[static_cast<size_t>(choisie - 1)].code;
}

void ChoisitDetenteur(const std::string& cleClient, std::string& cleActif, int nbLignes,
                      std::string& libelle) {
  std::array<std::string, 2> noms;
  LitNomsConjoints(cleClient, noms);
  std::vector<Ligne> lignes = {{"1", noms[0] + "\t"}, {"2", noms[1] + "\t"}};
  lignes.push_back({"3", nbLignes < 3 ? "\t" : LibelleDetentionCommune(CopyFrom(cleClient, 1, 8) + "1") + "\t"});
  int choisie = std::max(1, Indice(lignes, CopyFrom(cleActif, 9, 1)));
  if (SituationCouple != 0 && nbLignes >= 4) {
    choisie = 3;
  } else if (SituationCouple != 0) {
    lignes.resize(static_cast<size_t>(std::clamp(nbLignes, 2, 3)));
    EnvoieCommandeWD("OUVRE,LSTSIT.WDW");
    std::string reponse;
    do {
      std::vector<std::string> table(1);
      for (const Ligne& l : lignes) table.push_back(l.texte);
      ChoisitDansTableVision(1, static_cast<int>(lignes.size()), table, "", "", choisie, choisie,
                             reponse);
    } while (reponse != "RET" && reponse != "TF0" && !reponse.empty());
    EnvoieCommandeWD("FERME");
  }
  choisie = std::clamp(choisie, 1, static_cast<int>(lignes.size()));
  libelle = lignes[static_cast<size_t>(choisie - 1)].texte;
  cleActif = CopyFrom(cleActif, 1, 8) + lignes[static_cast<size_t>(choisie - 1)].code +
             CopyFrom(cleActif, 10, 8);
}

void ChoisitDetenteurPersonne(const std::string& cleClient, const std::string& personne,
                              std::string& detenteur, std::string& libelle) {
  const std::string p = CopyFrom(personne, 1, 9);
  if (CharAt(p, 9) == '3') {
    libelle = LibelleDetentionCommune(p);
    detenteur = "3";
    return;
  }
  std::array<std::string, 2> noms;
  LitNomsConjoints(cleClient, noms);
  const char chiffre = CharAt(p, 9);
  const std::string nom = chiffre == '2' ? noms[1] : noms[0];
  std::vector<Ligne> lignes = {{std::string(1, chiffre), SupprimeBlancs(nom, 3) + "\t"},
                               {SituationCouple == 0 ? " " : "3", LibelleDetentionCommune(p) + "\t"}};
  int choisie = std::max(1, Indice(lignes, detenteur));
  if (SituationCouple >= 1 && SituationCouple <= 3) {
    EnvoieCommandeWD("OUVRE,LSTSIT.WDW");
    std::string reponse;
    do {
      std::vector<std::string> table(1);
      for (const Ligne& l : lignes) table.push_back(l.texte);
      ChoisitDansTableVision(1, 2, table, "", "", choisie, choisie, reponse);
    } while (reponse != "RET" && reponse != "TF0" && !reponse.empty());
    EnvoieCommandeWD("FERME");
  } else {
    choisie = 1;
  }
  libelle = lignes[static_cast<size_t>(choisie - 1)].texte;
  detenteur = lignes[static_cast<size_t>(choisie - 1)].code;
}

float ChoisitTMI(const std::string& /*cleClient*/, const std::string& annee, float tauxCourant) {
  std::string a = CopyFrom(annee, 1, 4);
  HLitRecherche("BARIMPOT", "CODBARIMP", a);
  if (HEnDehors()) {
    HLitDernier("BARIMPOT", "CODBARIMP");
    if (HEnDehors()) return 0;
    a = TexteItemHF("BARIMPOT", items::barimpot::Annee);
    HLitRecherche("BARIMPOT", "CODBARIMP", a);
  }
  std::vector<Ligne> lignes;
  std::vector<float> taux;
  int initiale = 1;
  while (!HEnDehors() && TexteItemHF("BARIMPOT", items::barimpot::Annee) == a) {
    const float t = ReelItemHF("BARIMPOT", kBarimpotTaux);
    const std::string texte = t == 0 ? std::string(5, ' ') : ReelEnChaine(t * 100.0, 5, 2);
    lignes.push_back({TexteItemHF("BARIMPOT", kBarimpotTranche), texte + "\t"});
    taux.push_back(t);
    if (t == tauxCourant) initiale = static_cast<int>(lignes.size());
    HLitSuivant("BARIMPOT", "CODBARIMP");
  }
  if (lignes.empty()) return 0;
  if (lignes.size() == 1) return taux[0];
  EnvoieCommandeWD("OUVRE,LSTTMI.WDW");
  std::string reponse;
  const int choisie = Selection(lignes, initiale, reponse);
  EnvoieCommandeWD("FERME");
  // Leaving the list keeps the rate the screen had.
  if (reponse == "ESC") return tauxCourant;
  return taux[static_cast<size_t>(choisie - 1)];
}

}  // namespace velmora
