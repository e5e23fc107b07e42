// The tax-incentive regimes of the rental studies: one label per code letter,
// in the order of the entry window's regime list. The tables carry labels
// only; each regime's rates and ceilings belong to the tax computation. Row 0
// stands for a letter that is missing or not in the table.
#pragma once

#include <array>
#include <string>

namespace velmora {

// G53 module: rows 0 to 24 filled, 25 to 30 spare.
extern std::array<std::string, 31> TabDispositifsFiscaux;
// G52 module: rows 0 to 20.
extern std::array<std::string, 21> TabDispositifsFiscauxNv;
// The oldest study: rows 0 to 11.
extern std::array<std::string, 12> TabDispositifsFiscauxAncien;

// Each fills its table (again gives the same table).
void InitTabDispositifsFiscaux();
void InitTabDispositifsFiscauxNv();
void InitTabDispositifsFiscauxAncien();

// The row whose first character is the code's first character (case
// counts), searched from row 1; 0 when none matches or the code is empty.
int ChercheDispositifFiscal(const std::string& code);
int ChercheDispositifFiscalNv(const std::string& code);
int ChercheDispositifFiscalAncien(const std::string& code);

// The label of a study's regime as the lists show it: the kind "VELMIR"
// reads the oldest study's table, any other the G53 module's. The tables are
// filled on first use.
std::string LibelleDispositifFiscal(const std::string& nature, const std::string& code);

}  // namespace velmora
