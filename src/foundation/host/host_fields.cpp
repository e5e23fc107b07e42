#include "foundation/host/host_fields.h"

#include <array>

#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

bool EstUnInterrupteur(const std::string& champ) {
  EnvoieCommandeWD("Ex\xE9" "cute(\"EstUnInterrupteur\", \"" + champ + "\")");
  EnvoieCommandeWD("RECUPERE,gsEstUnInterrupteurRetour");
  return TexteRetourWD == "OUI";
}

std::string Colonne(std::string_view ligne, int colonne) {
  std::array<std::string, 10> colonnes;
  DecoupeListeSeparateur(ligne, colonnes, "\t", 10);
  return colonne >= 1 && colonne <= 10 ? colonnes[colonne - 1] : std::string();
}

}  // namespace

void AfficheChamp(std::string_view champIn, std::string_view valeurIn) {
  std::string valeur = SupprimeBlancs(valeurIn, 2);
  const std::string champ = SupprimeEspaces(champIn);
  valeur = RemplaceCaractere(valeur, "\"", "'");
  if (valeur == "O" || valeur == "N") {
    if (EstUnInterrupteur(champ)) valeur = valeur == "O" ? "1" : "0";
  }
  EnvoieCommandeWD("AFFICHE," + champ + "=" + TexteSurPourCommande(valeur));
}

void RecupereChamp(std::string_view champIn, int colonne, std::string& resultat) {
  const std::string champ = SupprimeEspaces(champIn);
  EnvoieCommandeWD("ECRAN,RECUPERE," + champ);
  std::string valeur = TexteRetourWD;
  if (colonne > 0) {
    valeur = Colonne(valeur, colonne);
  } else if (valeur == "1" || valeur == "0") {
    const int virgule = FindPos(",", champ);
    const std::string nom = virgule > 0 ? CopyFrom(champ, 1, virgule - 1) : champ;
    if (EstUnInterrupteur(nom)) valeur = valeur == "1" ? "O" : "N";
  }
  resultat = valeur;
}

void LitSelectionListe(std::string_view liste, int colonne, std::string& resultat) {
  EnvoieCommandeWD("LISTE,SELECT,?," + std::string(liste));
  const std::string ligne = TexteRetourWD;
  EnvoieCommandeWD("ECRAN,RECUPERE," + std::string(liste));
  resultat = Colonne(ligne, colonne);
  TexteRetourWD = resultat;
}

void ModifieLigneTable(std::string_view texte) {
  const int virgule = FindPos(",", texte);
  const int egal = FindPos("=", texte);
  if (virgule == 0 || egal == 0) return;
  const std::string table = CopyFrom(texte, 1, virgule - 1);
  const std::string position = CopyFrom(texte, virgule + 1, egal - virgule - 1);
  // A quote in the value would end the procedure's argument early.
  const std::string valeur = RemplaceCaractere(CopyFrom(texte, egal + 1), "\"", "'");
  EnvoieCommandeWD("Ex\xE9" "cute(\"NouveauTableModifieLigne\", \"" + table + "\", \"" + position +
                   "\", \"" + TexteSurPourCommande(valeur) + "\")");
}

void AfficheJauge(std::string_view jauge, double fraction) {
  if (fraction > 1) fraction = 1;
  EnvoieCommandeWD("ECRAN,SELECTION,+," + std::string(jauge));
  AfficheChamp(jauge, FormateReel(1, 0, fraction * 100));
  EnvoieCommandeWD("MULTITACHE,-1");
}

}  // namespace velmora
