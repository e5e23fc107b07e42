/*
 * Prints the closing balance of the study and the table of the saving effort. The balance sets
 * receipts against expenses, puts the result, the value of the property and the yield into
 * sentences, then draws the pie charts from the same two lists of items. The saving effort hands
 * its rows to TableauAnnuel and ends with a monthly figure read from a separate row.
 */
#include <algorithm>
#include <cmath>

#include "foundation/print_jobs/rows/censi_bouvard_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/censi_bouvard_report.h"
#include "reports/current/realestate/study_charts.h"

namespace velmora {

void Timp_SimnLmp_V2::ImprimeBilan() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Bilan de l'étude;DIVUVA", "Bilan de l'étude;", 8, 240);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();

  // These rows have no dossier cell.
  double recettes = 0, depenses = 0;
  // Each call returns the items of one side and fills its total, which the last row of the table
  // prints.
  const std::vector<LigneBilanEtude> r = LitPostesBilan(kLigneBilanRecettesCB, recettes);
  const std::vector<LigneBilanEtude> d = LitPostesBilan(kLigneBilanDepensesCB, depenses);
  // The larger count is zero only when both sides are empty, so items on one side are enough to
  // print the balance.
  const size_t n = std::max(r.size(), d.size());
  const ChampsOptions b = LitLigne(kLigneBilanResultatCB, 1);
  // Whole amounts, though a decimal one is still read whole.
  const double resultat = std::nearbyint(ReelCellule(b[0]));
  const double valeur = std::nearbyint(ReelCellule(b[1]));
  const double revalorisation = ReelCellule(b[2]), rendement = ReelCellule(b[3]);
  // The chapter is already open at this point, so it has to be closed before leaving.
  if (n == 0) {
    FermeChapitre();
    return;
  }

  const std::string w = "40,30,10,10,40,30/g,d,c,c,g,d";
  OuvreTableauBilan(s);
  AjoutePostesBilan(s, r, d, w);
  FermeTableau(s, w, {" ", FormateMontant(recettes), " ", " ", " ", FormateMontant(depenses)});
  NoteMontants(s, 160);

  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const std::string bien = FormateMontant(valeur, true) + ".";
  // The sign is tested after rounding: a result of -0.4 becomes zero and is worded as a gain. A
  // loss is negated for its sentence, so -3200 reads as a cost of 3200.
  if (resultat >= 0) {
    s.EcritTexte("Le gain de l'opération sur la période s'élève à " + FormateMontant(resultat, true) + ".",
                 0, "", 0);
    NouvelleLigne();
    s.EcritTexte("De plus, ", 0, "", 0);
  } else {
    s.EcritTexte("Le coût de l'opération sur la période s'élève à " + FormateMontant(-resultat, true) + ".",
                 0, "", 0);
    NouvelleLigne();
    s.EcritTexte("Cependant, ", 0, "", 0);
  }
  // Both endings start in lower case because they complete the "De plus, " or "Cependant, " just
  // written. The full stop is already part of `bien`.
  if (revalorisation != 0)
    s.EcritTexte("en tenant compte d'une revalorisation annuelle de " + VirguleDecimale(FormateReel(0, 2, revalorisation)) +
                     " %, le bien possédé est évalué au terme de l'étude à " + bien,
                 0, "", 0);
  else
    s.EcritTexte("au terme de l'étude vous possédez un bien évalué à " + bien, 0, "", 0);
  NouvelleLigne();
  // A rate of 0 or less, or of 100 or more, is not printed, and the sentence on the convention
  // goes with it since it is nested in the same test.
  if (rendement > 0 && rendement < 100) {
    s.EcritTexte("Le taux de rendement interne est de : " + VirguleDecimale(FormateReel(0, 2, rendement)) + " %.", 0, "", 0);
    if (const std::string convention = TexteCellule(LitLigne(kLigneConventionApportsCB, 1)[0]); !convention.empty()) {
      NouvelleLigne();
      s.EcritTexte(convention, 0, "", 0);
    }
  }

  ImprimeCamembertsBilan(*this, s, r, d,
                         {.hauteurRecettes = HauteurGraphe(5),
                          .hauteurDepenses = HauteurGraphe(4),
                          .lignesApresRecettes = 10,
                          .depensesPositives = true});
  FermeChapitre();
}

void Timp_SimnLmp_V2::ImprimeEffortEpargne() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, "SIMULATION IMMOBILIERE ; Effort d'épargne ;DIVUVA", "Effort d'épargne;", 9, 230);
  EcritIntroductionEffortEpargne(*this, s);
  std::vector<double> sommes;
  TableauAnnuel(
      s, kLigneEffortCB, EnteteEffortEpargne(), kCorpsEffortEpargne,
      // The year is the row's own cell, written as the amounts are.
      [&](const ChampsOptions& l) {
        // Cell 1 is the year, so its sum means nothing; the totals start at cell 2 and leave the
        // year's column blank.
        AjouteSommes(sommes, l, 6);
        std::vector<std::string> x;
        for (size_t i = 1; i <= 6; ++i) x.push_back(MontantCellule(l[i]));
        return x;
      },
      [&] { return TotauxApresAnnee(sommes, 2, 6); },
      138, true, true, false);

  // Written whether or not the table had rows, as the answer of TableauAnnuel is not looked at.
  EcritEffortMensuelEpargne(*this, s, LitLigne(kLigneEffortMoyenCB, 1)[1]);
  FermeChapitre();
}

}  // namespace velmora
