#include <cmath>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/realestate/rental_study_report.h"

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
  SautAvantGraphe(s, HauteurGrapheBilan(4));
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  NouvelleLigne();
  s.EcritTexte("Evolution du flux de trésorerie", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", "190+100+5")
      .Parametre("TYPEGRAPHE", "2")
      .Parametre("STYLEGRAPHE", "0")
      .MurPale("ARIAL NARROW")
      .Police("TAILLETEXTES", "120+3")
      .Parametre("COLONNEGRILLE", "0")
      .Parametre("DEGRADE", "0")
      .Couleur(1, s.CouleurGraphe(3))
      .Couleur(2, s.CouleurGraphe(1));
  double cumul = 0;
  for (int i = 1; i <= duree + 1; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    const double flux = k < lignes.size() ? ReelCellule(lignes[k][static_cast<size_t>(colonneFlux)]) : 0;
    cumul += flux;
    g.Valeur(1, FormateReel(0, 0, flux)).Valeur(2, FormateReel(0, 0, cumul));
  }
  g.Serie(1, "Flux de trésorerie")
      .Serie(2, "Cumul flux de trésorerie")
      .Parametre("LEGENDEPOSITION", "3")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", "18+18");
  FixeTaille(15);
  PlaceGraphe(*this, g.Termine(), 140, 60, 3, 15);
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
