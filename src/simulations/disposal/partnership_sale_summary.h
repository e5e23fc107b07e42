// What the detail of an associate's gain says about its exemptions and the
// rate of its income tax.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The exemptions a sale of a business may take, as kind flags: small
// services business, small sales business, small company, departure into
// retirement. Rates in percent.
enum ExonerationCessionAssocie : uint8_t {
  kExoPrestationsServices = 1,
  kExoVentes = 2,
  kExoPetiteEntreprise = 4,
  kExoDepartRetraite = 8,
};
struct EtatExoneration {
  uint8_t drapeaux = 0;
  double tauxPlusValue = 0, tauxPrelevements = 0;
};

// The first line of the detail (long form) or the short name of the
// exemption; a single blank when none applies.
std::string DonneLibelleExonerationCFD(const EtatExoneration& e, bool formeLongue);

// The rate shown for the long-term gain of a shares sale: the flat income-tax
// rate for an associate who works in the company, else the fixed 12.80.
std::string TauxImpotPVLongTermeAssocie(int typeCessionAssocie, double tauxForfaitaire);

}  // namespace velmora
