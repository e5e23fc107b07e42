// Chapter codes of the printed studies: their titles, the print order of the
// wealth-review chapters (kept in ".\OrdreImpression.qor", changed by the
// adviser in the print wizard) and the column formats of amount tables.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Chapter codes in print order, positions from 0. Empty until the first
// ChargeOrdreImpression.
extern std::vector<std::string> ListeOrdreImpression;
void ReinitialiseOrdreImpression();

// The 16 codes of a new print-order file, "SIMULATION" standing for the
// simulation studies as a block.
const std::vector<std::string>& OrdreImpressionParDefaut();

// Loads the print order from the file (a Windows path such as
// ".\OrdreImpression.qor"), creating it with the default order when it does
// not exist, completing it with "IMPSIMISF" and "SIMULATION" when they are
// missing, and writing it back. False when the file cannot be created, read
// or written; the list then holds what was loaded before the failure.
bool ChargeOrdreImpression(const std::string& fichier);

// Position of a code in the print order, regardless of case; -1 when absent.
// Before any load, positions are those of the default order.
int PositionOrdreImpression(const std::string& code);

// Title of a chapter or print code for headers and tables of contents; empty
// for an unknown code (and for the few codes that have no title).
std::string DonneTitreChapitre(const std::string& code);

// Cell formats of the report table model for an amount table. disposition:
// 1 four amount columns, 2 a wide single amount, 3 a narrow one; variante 1
// or 2. familleActuelle: the current report family is printed. Other values
// of disposition or variante leave format unchanged.
void FormatColonnesMontant(int disposition, int variante, const std::string& edition,
                           bool familleActuelle, std::string& format);

}  // namespace velmora
