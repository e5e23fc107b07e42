#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/rental_study_report.h"

namespace velmora {

void RapportEtudeLocative::ImprimeResultatFoncierActuel(Tsimpression& s) {
  const std::vector<ChampsOptions> lignes = LitFamille(Codes().Fonciers);
  if (lignes.empty()) return;
  if (Variante().parametres.foncierNouvellePage || PositionY() > 180) SuiteParametres(s);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Résultat foncier actuel", 0, "", 0);
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string r1 = DescripteurEnteteEtude({"", "1DG", "1D", ""}, "15,72,54,20/c,c,c,c");
  const std::string largeurs = "15,18,18,18,18,18,18,18,20/c,c,c,c,c,c,c,c,c";
  const std::string r2 =
      DescripteurEnteteEtude({"", "1G", "", "", "", "1G", "", "", "1G", ""}, largeurs);
  const std::string r0 = DescripteurEnteteEtude(
      {"1BD", "1B", "1B", "1B", "1BD", "1B", "1B", "1BD", "1B", "1B"}, largeurs);
  AjouteRangee(s, r1, {""});
  AjouteRangee(s, r1, {"", "Propriétés urbaines et rurales", "Secteur sauvegardé", "Monuments"});
  AjouteRangee(s, r1, {"", "", "", "historiques"});
  AjouteRangee(s, r2,
               {"Année", "Revenus", "Intérêts", "Frais", "Plafond", "Revenus", "Intérêts", "Frais",
                "revenus"});
  AjouteRangee(s, r2,
               {"", "bruts", "d'emprunt", "et charges", "déficits", "bruts", "d'emprunt", "et charges",
                "ou déficits"});
  AjouteRangee(s, r0, {});
  OuvreBandes(s);
  const std::string w = "15,18,18,18,18,18,18,18,20/c,d,d,d,d,d,d,d,d";
  bande_ = 0;
  for (size_t k = 0; k < lignes.size(); ++k) {
    std::vector<std::string> cellules = {std::to_string(premiereAnnee_ + static_cast<int>(k))};
    for (int n = cellules_etude::PremierFoncier; n <= cellules_etude::DernierFoncier; ++n)
      cellules.push_back(MontantCellule(lignes[k][static_cast<size_t>(n)]));
    RangeeBande(s, bande_++, w, cellules);
  }
  FermeTableau(s, w, std::vector<std::string>(9, " "));
  NoteMontants(s, 161);
}

void RapportEtudeLocative::ImprimeFiscaliteActuelle(Tsimpression& s) {
  const std::vector<ChampsOptions> lignes = LitFamille(Codes().Fiscalite);
  if (lignes.empty()) return;
  const VarianteEtudeLocative& v = Variante();
  if (PositionY() > 180) {
    SuiteParametres(s);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
  }
  NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Fiscalité actuelle", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string entete = v.largeursEnteteFiscalite;
  AjouteRangee(s, v.largeurTitreFiscalite, {" "});
  const std::vector<std::string> e1(v.enteteFiscalite[0].begin(), v.enteteFiscalite[0].end());
  const std::vector<std::string> e2(v.enteteFiscalite[1].begin(), v.enteteFiscalite[1].end());
  const std::vector<std::string> e3(v.enteteFiscalite[2].begin(), v.enteteFiscalite[2].end());
  AjouteRangee(s, "THG/" + entete, e1);
  AjouteRangee(s, "TMG/" + entete, e2);
  AjouteRangee(s, "TMG/" + entete, e3);
  OuvreBandes(s, v.separateurFiscalite);
  const std::string w = v.largeursFiscalite;
  bande_ = 0;
  for (size_t k = 0; k < lignes.size(); ++k) {
    const ChampsOptions& l = lignes[k];
    std::vector<std::string> cellules = {
        std::to_string(premiereAnnee_ + static_cast<int>(k)),
        FormatePourcentageTexte(TexteCellule(l[cellules_etude::Parts]), false,
                                v.parametres.decimalesParts)};
    for (int n = cellules_etude::PremierMontantFiscal; n <= v.derniereCelluleFiscale; ++n)
      cellules.push_back(MontantCellule(l[static_cast<size_t>(n)]));
    RangeeBande(s, bande_++, w, cellules);
  }
  FermeTableau(s, w, std::vector<std::string>(e1.size(), " "));
  NoteMontants(s, v.noteFiscalite);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

}  // namespace velmora
