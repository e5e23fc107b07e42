#include "calc/pensions/pension_years.h"

#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

int PensionYear(const std::string& texte) {
  const std::string annee = CopyFrom(texte, 1, 4);
  if (EstVide(annee)) return WorkYear();
  return ConvertitEnEntier(annee);
}

int PensionMonth(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 5, 2)); }

int WorkYear() { return ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)); }

std::string YearText(int annee) { return FormateEntier(annee, 4); }

}  // namespace velmora
