#include "reports/current/tax_projection/projection_study_reports.h"

namespace velmora {

// The outline keeps the chapter's former name "Succession et ISF"; the
// divider page its own short names, misspelling included.
const Timp_Proj_V2::ChapitreProjection Timp_Proj_V2::kChapitres[8] = {
    {4, "Etat des biens", "Etat des biens", "Etat des biens"},
    {5, "Evolution globale", "Evolution globale", "Evolution globale"},
    {6, "Evolution du risque", "Evolution du risque", "Evolution du rique"},
    {7, "Evolution des liquidités", "Evolution des liquidités", "Evolution des liquidités"},
    {8, "Evolution des classes d'actif", "Evolution des classes d'actif",
     "Evolution des classes d'actif"},
    {9, "Evolution des placements", "Evolution des placements", "Evolution des placements"},
    {10, "Succession et IFI", "Succession et ISF", "Succession & IFI"},
    {11, "Paramétrage des biens", "Paramétrage des biens", "Paramétrage"},
};

void Timp_Proj_V2::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  PrepareProjection(s, false);
  const Drapeaux drapeaux = LitDrapeaux(flags);
  AjouteSignet("IMP_Simulation : Project° patrimoniale");
  if (drapeaux[2] != "N") {
    AjouteSignet("Page de garde;" + CodeDocument + ";1");
    ImprimePageDeGarde("PROJECTION PATRIMONIALE", false);
  }
  ImprimeIntercalaire(drapeaux);
  for (int rang = 0; rang < 8; ++rang) {
    if (drapeaux[static_cast<size_t>(kChapitres[rang].champ)] == "N") continue;
    if (NouvellePageRequise) NouvellePageChapitre(s);
    ImprimeChapitre(rang);
  }
}

void Timp_Proj_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  if (drapeaux[3] == "N") return;
  AjouteSignet("Entête de chapitre;" + CodeDocument + ";2");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.AppliqueStyle("TEXTE1");
  s.EcritEntetePied("1,1");
  std::string texte = "DIVUVA;Projection patrimoniale;" +
                      SansPointVirgule(DesignationMenage(ChoixDesignation)) + ";";
  for (const ChapitreProjection& c : kChapitres)
    if (drapeaux[static_cast<size_t>(c.champ)] != "N") texte += std::string(c.intercalaire) + ";";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  s.AppliqueStyle("TEXTE1");
  NouvellePageRequise = true;
}

void Timp_Proj_V2::ImprimeChapitre(int rang) {
  const ChapitreProjection& c = kChapitres[rang];
  Tsimpression s(this);
  OuvreChapitreProjection(s, c.section, rang + 3, c.signet);
  NouvellePageRequise = true;
}

}  // namespace velmora
