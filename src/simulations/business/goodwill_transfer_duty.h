// Registration duties on the sale of a business or a clientele.
#pragma once

#include <string>

namespace velmora {

// Duties on a sale price, by the date of the deed (AAAAMMJJ; a bare year
// reads as its 1 January): the state's scale with the département's and the
// commune's additions from 6 August 2008, 5 % above 23 000 before.
double GoodwillTransferDuty(const std::string& date, double prix);

// The buyer's tie to the seller, as the takeover screens store it.
enum class LienAcquereur : int {
  Aucun = 0,
  Conjoint = 1,     // spouse or civil-union partner
  Descendant = 2,   // child or other direct descendant
  FrereSoeur = 3,
  Salarie = 4,      // permanent full-time contract of two years or more, or apprentice
};

struct ConditionsCessionProche {
  std::string date;             // deed, AAAAMMJJ
  double prix = 0;
  LienAcquereur lien = LienAcquereur::Aucun;
  std::string acquisitionFonds; // AAAAMMJJ when the seller bought it; blank when he created it
  bool engagementCinqAns = false;
};

struct DroitsCessionProche {
  double droits = 0;
  bool abattement = false;
  std::string mention;  // what the print says of the allowance; never holds a comma
};

// Duties on the sale of a sole proprietor's business to a close relative or
// an employee: the 300 000 allowance of sales from 6 August 2008 when every
// condition holds, otherwise the whole scale and the first condition missed.
DroitsCessionProche DroitsCessionFondsProche(const ConditionsCessionProche& c);

}  // namespace velmora
