#include "reports/current/tax_projection/projection_steps.h"

#include <algorithm>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/system/chart_program.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/general_information_report.h"

namespace velmora {

CouleursProjection LitCouleursProjection(bool budget) {
  // Yellow, green, cyan light; magenta dark; red light; grey light; blue dark.
  constexpr int kEcran[7] = {14, 10, 11, 5, 12, 7, 1};
  CouleursProjection c;
  for (int i = 0; i < (budget ? 5 : 7); ++i) c[static_cast<size_t>(i)] = CouleursEcran[kEcran[i]];
  return c;
}

void DecoupeLigneProjection(const std::string& texte, CellulesBloc& cellules, int nombre) {
  DecoupeListeVirgule(SupprimeBlancs(texte, 3), cellules, std::min(nombre, kCellulesBloc));
}

void ProjectionReport::PrepareProjection(Tsimpression& s, bool budget) {
  s.ChargePolices();
  Couleurs = LitCouleursProjection(budget);
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  NomClient.clear();
  PrenomClient.clear();
  if (!HEnDehors()) {
    NomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom.numero), 4);
    PrenomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom.numero), 3);
  }
  ChoixDesignation = ChoixDesignationMenage();
}

void ProjectionReport::OuvreChapitreProjection(Tsimpression& s, const std::string& section,
                                               int ordinal, const std::string& signet) {
  s.EcritEntetePied("1,1");
  AjouteSignet(signet + ";" + CodeDocument + ";" + std::to_string(ordinal));
  s.LimiteBas = 260;
  ImprimeElementTrace(s, "Titre", TitreProjection() + ";" + section + ";DIVUVA");
}

void ProjectionReport::EcritIntituleProjection(Tsimpression& s, const std::string& texte,
                                               int lignes) {
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.EcritTexte(texte, 0, "", 0);
  NouvelleLigne();
  for (int i = 0; i < lignes; ++i) NouvelleLigne();
}

void ProjectionReport::OuvreTableauProjection(
    Tsimpression& s, int largeur,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& entetes) {
  const std::string w = std::to_string(largeur);
  s.Placement = 3;
  s.NouveauTableau();
  AjouteRangee(s, "THG/" + w + "/c", {" "});
  for (const auto& [descripteur, cellules] : entetes) AjouteRangee(s, descripteur, cellules);
  AjouteRangee(s, "TMG/" + w + "/c", {" "});
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", {" \\ \\ \\ \\ \\ \\ \\"});
  AjouteRangee(s, "TBAN6", {" "});
}

void ProjectionReport::AjouteLigneProjection(Tsimpression& s, int k, const std::string& colonnes,
                                             const std::vector<std::string>& cellules) {
  AjouteRangee(s, (k % 2 == 1 ? "L2" : "L1") + colonnes, cellules);
}

void ProjectionReport::FermeTableauProjection(Tsimpression& s) {
  for (const char* r : {"EFH", "EFHC", "FHG", "FMG"}) AjouteRangee(s, r, {" "});
  AjouteRangee(s, "FBG", {});
}

void ProjectionReport::ImprimePageDeGarde(const std::string& titre, bool budget) {
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  s.AppliqueStyle("TEXTE1");
  // The study is dated by its work date; the adviser signs on the real day.
  const std::string dateTravail = RedigeDate(DonneDateDuJour(0), false, false, 0, true);
  const std::string dateJour = RedigeDate(DonneDateReelle(), false, false, 0, true);
  const ConseillerPageGarde c = LitConseillerPageGarde(dateJour);
  const bool ligne3 = !SupprimeBlancs(c.lignes[2], 3).empty();
  std::vector<std::string> champs = {
      titre,
      DesignationMenage(ChoixDesignation),
      c.auteur,
      c.lignes[0],
      c.lignes[1] + (ligne3 ? " - " + c.lignes[2] : std::string()),
      c.ville,
      "Tél : " + c.telephone + " - Fax : " + c.telecopie,
      "E-Mail : " + c.email,
      "",
      "DIVUVA",
      "",
      CodeDossier,
      "20",
      "40",
      "10000",
      "850",
  };
  if (!budget) {
    champs.insert(champs.end(), 4, std::string());
    champs.push_back(dateTravail);
    champs.push_back(RedigeDate(DateSimulation, false, false, 0, true));
    champs.push_back(c.nomEdition);
  }
  // One field each, whatever the user typed; the logo is the installation's.
  for (std::string& t : champs) t = SansPointVirgule(t);
  champs[10] = LogoPageGarde();
  std::string texte;
  for (const std::string& t : champs) texte += t + ";";
  // The asset report's dates follow four empty fields; the budget report's
  // cover has none, its study line carries the day and the adviser.
  s.Garde = budget ? DispositionGarde{0, 1, -1, -1, -1, -1, 2}
                   : DispositionGarde{0, 1, 20, 21, 22, -1, 2};
  NouvelleLigne();
  ImprimeElementTrace(s, "GARDE", texte);
  NouvelleLigne();
  NouvellePageRequise = true;
}

ProjectionReport::Drapeaux ProjectionReport::OuvreProjection(Tsimpression& s,
                                                             const std::string& flags,
                                                             const std::string& groupe,
                                                             const std::string& garde, bool budget) {
  PrepareProjection(s, budget);
  const Drapeaux drapeaux = LitDrapeaux(flags);
  AjouteSignet(groupe);
  if (drapeaux[2] != "N") {
    AjouteSignet("Page de garde;" + CodeDocument + ";1");
    ImprimePageDeGarde(garde, budget);
  }
  return drapeaux;
}

void ProjectionReport::ImprimeIntercalaireProjection(
    const Drapeaux& drapeaux, const std::vector<std::pair<int, const char*>>& lignes) {
  if (drapeaux[3] == "N") return;
  AjouteSignet("Entête de chapitre;" + CodeDocument + ";2");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.AppliqueStyle("TEXTE1");
  s.EcritEntetePied("1,1");
  std::string texte = "DIVUVA;" + TitreProjection() + ";" +
                      SansPointVirgule(DesignationMenage(ChoixDesignation)) + ";";
  for (const auto& [champ, ligne] : lignes)
    if (drapeaux[static_cast<size_t>(champ)] != "N") texte += std::string(ligne) + ";";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  s.AppliqueStyle("TEXTE1");
  NouvellePageRequise = true;
}

}  // namespace velmora
