// The free-payments account year by year: deposits less entry fees, a yield
// net of the yearly levies where they apply, withdrawals taxed on their gain
// part (with the allowance of contracts older than eight years), the savings
// with and without the withdrawals, and two internal rates of return.
#pragma once

#include <array>
#include <string>

#include "simulations/products/free_payments_record.h"

namespace velmora {

inline constexpr int kLignesVersementsLibres = 99;

struct TotauxVersementsLibres {
  double VersementsNets = 0;  // deposits after fees
  double Versements = 0;
  double RetraitsBruts = 0;
  double RetraitsNets = 0;
};

class MoteurVersementsLibres {
 public:
  // `couple`: the allowance of a two-person household.
  MoteurVersementsLibres(const RSimVersementsLibres& sim, bool couple);

  // Row a, 1 to 99 (rows outside read as zeros and are not written).
  RAnneeVersementsLibres& Ligne(int a);
  const RAnneeVersementsLibres& Ligne(int a) const;
  std::array<RAnneeVersementsLibres, kLignesVersementsLibres>& Table() { return table_; }
  TotauxVersementsLibres& Totaux() { return totaux_; }
  const TotauxVersementsLibres& Totaux() const { return totaux_; }

  void Initialise();
  // The gain part of a withdrawal x in year a (none in year 1).
  double PlusValueRetrait(int a, double x) const;
  // Income tax and levies due on a withdrawal x in year a.
  double ImpotRetrait(int a, double x) const;
  // Row a from its deposit, fee, yield and gross withdrawal and row a - 1.
  void CalculeAnnee(int a);
  // The gross withdrawal of year a that gives the net wanted; left in row a.
  float RetraitBrut(int a, float net);
  // Every year of the record, the empty year after, then both rates into the
  // record copy (read back with Simulation()).
  void CalculeTout();
  const RSimVersementsLibres& Simulation() const { return sim_; }
  // The net amount of a total withdrawal at the end of the study.
  double NetRetraitFinal() const;
  // The study's duration, kept within the record's 50 years.
  int Duree() const;

 private:
  RSimVersementsLibres sim_;
  bool couple_;
  std::array<RAnneeVersementsLibres, kLignesVersementsLibres> table_{};
  TotauxVersementsLibres totaux_;
  RAnneeVersementsLibres vide_{};
};

}  // namespace velmora
