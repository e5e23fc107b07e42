#include "simulations/business/loan_schedule_rows.h"

#include <cmath>

#include "calc/finance/loan_schedule.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {

TotauxEcheancierImprime ParcourtPeriodesEcheancier(
    int echeances, int periodicite, int mois, int annee,
    const std::function<void(int periode, const std::vector<std::string>& cellules)>& ecrit) {
  TotauxEcheancierImprime t;
  const int parAn = periodicite == 2 ? 4 : periodicite == 3 ? 1 : 12;
  const auto positif = [](float x) { return x > 0 ? double(x) : 0.0; };
  double capitalAnnee = 0, interetsAnnee = 0;
  for (int i = 1; i <= echeances && i <= DerniereLigneAmortissement; ++i) {
    const LigneAmortissement& l = (*TableauAmortissement)[static_cast<size_t>(i)];
    if (i == 1) t.assurance = echeances * positif(l.Assurance);
    // Running columns and totals add the exact amounts, rounded once when
    // printed: the year's interest is the annual tables' own.
    capitalAnnee += positif(l.Capital);
    interetsAnnee += positif(l.Interets);
    ecrit(i, {"  " + FormateEntier(mois, 2) + "-" + FormateEntier(annee, 4),
              FormateMontant(positif(l.Interets)), FormateMontant(positif(l.Capital)),
              FormateMontant(capitalAnnee), FormateMontant(positif(l.Assurance)),
              FormateMontant(positif(l.Echeance)), FormateMontant(interetsAnnee),
              FormateMontant(positif(l.CapitalRestant))});
    t.interets += positif(l.Interets);
    t.capital += positif(l.Capital);
    t.echeances += positif(l.Echeance);
    if (parAn > 1) {
      mois += 12 / parAn;
      if (mois > 12) {
        mois -= 12;
        ++annee;
        capitalAnnee = interetsAnnee = 0;
      }
    } else {
      ++annee;
    }
  }
  return t;
}

}  // namespace velmora
