#include "reports/current/tax_projection/building_exit_report.h"

#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "reports/common/block_tables.h"

namespace velmora {

namespace {

const char kTitreSortie[] = "Sortie de l'immeuble d'une société à l'IS";
const char kLibellesSortie[] = "IW_IMPIMMISL";
const char kValeursSortie[] = "IW_IMPIMMISV";

}  // namespace

void TIMP_SIMMIS_V2::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  if (!HEnDehors()) {
    NomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom.numero), 4);
    PrenomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom.numero), 3);
  }
  ChoixDesignation = ChoixDesignationMenage();
  const Drapeaux drapeaux = LitDrapeaux(flags);
  AjouteSignet(std::string("IMP_Simulation : ") + kTitreSortie);
  if (drapeaux[kOptionPremierDrapeau] != "N") ImprimeIntercalaire(drapeaux);
  if (drapeaux[kOptionPremierDrapeau + 1] == "O") {
    if (NouvellePageRequise) NouvellePageChapitre(s);
    ImprimeEtude();
  }
}

void TIMP_SIMMIS_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  if (drapeaux[kOptionPremierDrapeau] == "N") return;
  Tsimpression s(this);
  AjouteSignet("Entête de chapitre;" + CodeDocument + ";1");
  NouvellePageChapitre(s);
  s.AppliqueStyle("TEXTE1");
  s.EcritEntetePied("1,1");
  std::string texte = std::string("DIVUVA;") + kTitreSortie + "  ;" +
                      DesignationMenage(ChoixDesignation) + ";" +
                      "EN PLEINE PROPRIETE OU EN NUE-PROPRIETE;";
  // Only the study that follows is announced.
  if (drapeaux[kOptionPremierDrapeau + 1] == "O") texte += "Etude;";
  ImprimeElementTrace(s, "INTERCALAIRE+", texte);
  s.AppliqueStyle("TEXTE1");
  NouvellePageRequise = true;
}

void TIMP_SIMMIS_V2::ImprimeEtude() {
  Tsimpression s(this);
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", std::string(kTitreSortie) + ";Etude;DIVUVA");
  AjouteSignet("Etude;" + CodeDocument + ";2");
  s.LimiteBas = 260;
  s.AppliqueStyle("TITRE GRAPHE");
  s.AppliqueStyle("S::GAUCHE");
  ImprimeTableau(s, 1, "Paramètres");
  ImprimeTableau(s, 2, "Sortie démembrée");
  ImprimeTableau(s, 3, "Sortie en pleine propriété");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  FermeChapitre();
}

void TIMP_SIMMIS_V2::ImprimeTableau(Tsimpression& s, int numero, const char* titre) {
  NouvelleLigne();
  NouvelleLigne();
  s.NouveauTableau();
  s.Placement = 3;
  AjouteRangee(s, "THG2/120/c", {});
  AjouteRangee(s, "TMG/120/c", {titre});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});

  const std::string groupe = FormateEntier(numero, 5);
  std::vector<std::string> libelles;
  int ignores = 0;
  for (const LigneTravail& l : LignesBloc(CleInterfa, kLibellesSortie + groupe)) {
    const CellulesBloc c = DecoupeCellulesBloc(SupprimeBlancs(l.texte, 3), ",", kCellulesBloc);
    if (velmora::EstVide(c[0])) continue;
    if (static_cast<int>(libelles.size()) < kLignesTableau)
      libelles.push_back(c[0]);
    else
      ++ignores;
  }
  if (ignores > 0)
    SignaleAnomalieRapport(std::string(kTitreSortie) + ", table " + std::to_string(numero) + ": " +
                           std::to_string(ignores) + " label rows past the " +
                           std::to_string(kLignesTableau) + " lines of the table are not printed");
  // The n-th label takes the n-th value, whatever the labels' numbers.
  const std::vector<LigneTravail> valeurs = LignesBloc(CleInterfa, kValeursSortie + groupe);
  const CellulesBloc v = DecoupeCellulesBloc(
      valeurs.empty() ? std::string() : SupprimeBlancs(valeurs.front().texte, 3), ",",
      kCellulesBloc);
  for (size_t i = 0; i < libelles.size(); ++i)
    AjouteRangee(s, "L1/80,40/g,d", {libelles[i], v[i]});

  AjouteRangee(s, "EFH/120/c", {});
  AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG/120/c", {});
  AjouteRangee(s, "FMG/120/c", {});
  AjouteRangee(s, "FBG/120/c", {" "});
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
}

}  // namespace velmora
