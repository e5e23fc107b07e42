#include "reports/current/tax_projection/sci_tables.h"

#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/layout_frame.h"

namespace velmora {

void RangeesRayees::Ajoute(Tsimpression& s, const std::string& colonnes,
                           const std::vector<std::string>& cellules) {
  AjouteRangee(s, Style(colonnes), cellules);
}

void FermeTableauSCI(Tsimpression& s, const std::string& colonnes,
                     const std::vector<std::string>& totaux, bool fondAvecBlanc) {
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + colonnes, {" "});
  AjouteRangee(s, "FMG/" + colonnes, totaux);
  AjouteRangee(s, "FBG/" + colonnes, fondAvecBlanc ? std::vector<std::string>{" "}
                                                   : std::vector<std::string>{});
}

std::string MontantSCI(const std::string& cellule) { return FormateMontantTexte(cellule); }

std::string MontantDeviseSCI(const std::string& cellule) {
  return " " + MontantSCI(cellule) + " " + DonneLibelleDevise(true);
}

}  // namespace velmora
