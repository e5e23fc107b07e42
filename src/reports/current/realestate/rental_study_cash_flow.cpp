#include <cmath>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/rental_study_report.h"
#include "reports/current/realestate/study_charts.h"

namespace velmora {
namespace {

// The box's amounts in euros whatever the currency setting.
std::string MontantBilan(double x) { return " " + FormateMontant(x) + " €"; }

}  // namespace

double RapportEtudeLocative::ValeurParametre(int numero) const {
  const ChampsOptions p = LitLigne(Codes().Parametres, numero);
  return static_cast<double>(ConvertitEnReel(SupprimeEspaces(p[cellules_etude::Valeur])));
}

void RapportEtudeLocative::ImprimeTresorerie() {
  Tsimpression s(this);
  const ChapitreResultat& c = Variante().tresorerie;
  OuvreChapitreResultat(s, c);
  std::vector<double> totaux;
  if (ImprimeTableauResultat(s, c, &totaux) && Variante().grapheTresorerie) {
    ImprimeGrapheTresorerie(s);
  } else if (!totaux.empty()) {
    s.AppliqueStyle("TEXTE1");
    for (int i = 0; i < 3; ++i) NouvelleLigne();
    const ChampsOptions effort = LitLigne(Codes().EffortMoyen, 1);
    const std::string e = SupprimeEspaces(effort[cellules_etude::Valeur]);
    if (!e.empty()) {
      s.EcritTexte("Effort d'épargne mensuel moyen : " + FormateMontantTexte(e, true), 0, "", 0);
      NouvelleLigne();
      NouvelleLigne();
    }
    // The yearly flows' total is the seventh column's.
    ImprimeBilanApports(s, totaux.size() > 6 ? totaux[6] : 0);
    NouvelleLigne();
    NouvelleLigne();
  }
  FermeChapitre();
}

void RapportEtudeLocative::ImprimeGrapheTresorerie(Tsimpression& s) {
  const int duree = ConvertitEnEntier(TexteCellule(LitLigne(Codes().Parametres, 5)[cellules_etude::Valeur]));
  // Every year of the study is charted, however long; a year without a row
  // counts 0.
  const std::vector<ChampsOptions> lignes = LitFamille(Variante().tresorerie.code);
  const int colonneFlux = cellules_etude::CompteeDepuisUn(8);
  std::vector<double> flux;
  for (const ChampsOptions& l : lignes) flux.push_back(ReelCellule(l[static_cast<size_t>(colonneFlux)]));
  ImprimeGrapheFlux(s, flux, duree + 1, "ARIAL NARROW", HauteurGraphe(4));
}

void RapportEtudeLocative::ImprimeBilanApports(Tsimpression& s, double tresorerie) {
  const double apports = ValeurParametre(17);
  const double versements = ValeurParametre(18);
  const double restant = ValeurParametre(19);
  const double ifi = ValeurParametre(22);
  if (std::nearbyint(apports) + std::nearbyint(versements) + std::nearbyint(restant) +
          std::nearbyint(ifi) ==
      0)
    return;
  const std::string w = "20,60,5,20/g,g,c,d";
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + w, {" "});
  const auto ligne = [&](const char* libelle, double montant) {
    if (std::nearbyint(montant) != 0) AjouteRangee(s, "LB/" + w, {"", libelle, ":", MontantBilan(montant)});
  };
  ligne("Apports financiers", apports);
  ligne("Total économie d'IFI", ifi);
  ligne("Versements libres sur CAV", versements);
  ligne("Trésorerie immobilisée", -tresorerie);
  ligne("Capitaux restants dus sur emprunts", restant);
  AjouteRangee(s, "LB/" + w, {"", "", "", "___________________"});
  // The IFI saving is shown, not invested.
  const double investi = apports + versements - tresorerie + restant;
  AjouteRangee(s, "LB/" + w,
               {"", investi >= 0 ? "Montant total investi" : "Gains perçus", ":",
                MontantBilan(std::fabs(investi))});
  AjouteRangee(s, "FB/" + w, {" "});
}

}  // namespace velmora
