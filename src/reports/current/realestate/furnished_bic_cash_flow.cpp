/*
 * Prints the cash-flow chapter of the study: a landscape table by year, then, where the variant
 * asks for it, a summary of the money invested. The yearly rows go through RangeesAnnuelles, which
 * prints them and returns the column sums. Those sums feed the total row, and one of them, the
 * annual cash flow, is handed on to the summary, so the table has to run first. The summary takes
 * its other amounts from numbered parameter rows.
 */
#include <cmath>
#include <string>
#include <vector>

#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {
namespace {

using E = EtapesEtudeBIC;

constexpr const char* kLargeursTresorerie = "24,24,24,24,24,25,24,24,24/c,c,c,c,c,c,c,c,c";

// The summary's amounts end with the euro sign whatever the currency
// setting, as the study's own figures do.
std::string MontantResume(double x) { return " " + FormateMontant(x) + " €"; }

}  // namespace

void CorpsEtudeBIC::ImprimeTresorerie() {
  Tsimpression s(&r_);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Trésorerie ;DIVUVA", "Trésorerie ;", 5,
                     v_.limiteTresorerie);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v_.lignesAvantTresorerie; ++i) NouvelleLigne();
  const std::vector<ChampsOptions> lignes = LitFamille(kLigneTresorerieNBIC);
  if (lignes.empty()) {
    // The chapter is already open at this point, so it is closed before leaving, with neither
    // table nor summary.
    r_.FermeChapitre();
    return;
  }
  s.NouveauTableau();
  s.FixePlacement(3);
  s.Paysage = true;
  const std::string d = kLargeursTresorerie;
  AjouteRangee(s, "THG/" + d, {" "});
  AjouteRangee(s, "TMG/" + d,
               {"Année", "Recettes", "Frais", "Taxes", "Abondements", "Remboursement", "Economie (+)",
                "Flux de", "Flux de"});
  AjouteRangee(s, "TMG/" + d,
               {" ", " ", "et", "", "sur CAV si", "emprunt", "supplément (-)", "trésorerie", "trésorerie"});
  AjouteRangee(s, "TMG/" + d,
               {" ", " ", "Charges", " ", "Emprunt in fine", " ", "d'impôt", "annuel", "mensuel"});
  AjouteRangee(s, "TMG/" + d, {" "});
  E::OuvreBandes(s);
  // Cells 1 to 8 give eight sums: sommes[0] is the receipts, sommes[6], taken from cell 7, the
  // annual cash flow, and sommes[7] the monthly one.
  const std::vector<double> sommes = RangeesAnnuelles(s, lignes, {d, 1, 8});
  // The monthly column has no total.
  std::vector<std::string> totaux = {""};
  for (size_t i = 0; i < 7; ++i) totaux.push_back(FormateMontant(sommes[i]));
  E::FermeTableau(s, d, totaux);
  s.Paysage = false;
  NotePaysage(s, 216);

  if (v_.resumeTresorerie) ImprimeResumeTresorerie(s, sommes[6]);
  r_.FermeChapitre();
}

void CorpsEtudeBIC::ImprimeResumeTresorerie(Tsimpression& s, double immobilisee) {
  const auto valeur = [this](int n) { return E::ReelCellule(LitLigne(kLigneParametresNBIC, n)[1]); };
  const double tva = valeur(27), apports = valeur(29), versements = valeur(30), restant = valeur(31);

  const std::vector<LigneTravail> effort = LignesTravail(r_.CleInterfa, kLigneEffortMoyenNBIC);
  if (!effort.empty()) {
    // Only the first row of the family is read, and an empty amount prints no sentence at all.
    const std::string e = SupprimeEspaces(E::DecoupeCellules(effort.front().texte)[1]);
    if (!e.empty()) {
      s.EcritTexte("Effort d'épargne mensuel moyen : " + FormateMontantTexte(e, true), 30, "", 0);
      // The summary starts under the effort's line.
      NouvelleLigne();
      NouvelleLigne();
    }
  }

  // The VAT refund and the cash flow do not open the table by themselves: one of these three
  // amounts has to round to something other than 0.
  if (std::nearbyint(apports) + std::nearbyint(versements) + std::nearbyint(restant) != 0) {
    const std::string w = "30,60,5,20/g,g,c,d";
    s.NouveauTableau();
    s.FixePlacement(1);
    // A summary that reaches the page's limit goes on on a landscape page,
    // as the chapter's table does.
    s.Paysage = true;
    AjouteRangee(s, "TB/" + w, {" "});
    // The line is dropped when its amount rounds to 0, so 0.4 prints nothing but still counts in
    // the total below. The tested and printed values differ in sign for the two items that are
    // deducted.
    const auto ligne = [&](const char* libelle, double teste, double affiche) {
      if (std::nearbyint(teste) != 0) AjouteRangee(s, "LB/" + w, {"", libelle, ":", MontantResume(affiche)});
    };
    ligne("Apports financiers", apports, apports);
    ligne("Versements libres sur CAV", versements, versements);
    ligne("Remboursement TVA", tva, -tva);
    ligne("Trésorerie immobilisée", immobilisee, -immobilisee);
    ligne("Capitaux restants dus sur emprunts", restant, restant);
    AjouteRangee(s, "LB/" + w, {"", "", "", "___________________"});
    // Adds the items with the signs they print with: contributions of 20 000, a cash flow of -5
    // 000 and a refund of 3 000 give 20 000 + 5 000 - 3 000 = 22 000. A negative result prints
    // without its sign, under the other label.
    const double investi = apports + versements - immobilisee + restant - tva;
    AjouteRangee(s, "LB/" + w,
                 {"", investi >= 0 ? "Montant total investi" : "Gains perçus", ":",
                  MontantResume(std::fabs(investi))});
    AjouteRangee(s, "FB/" + w, {" "});
    s.Paysage = false;
  }
}

}  // namespace velmora
