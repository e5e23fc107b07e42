// What the wealth-review tables share: the cells of a row, the report's
// amount format, and the table grouped by the rows' first number (a heading
// per group, a detail per row, a subtotal per group, a final total).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/print_jobs/job_reader.h"
#include "reports/common/current_frame.h"

namespace velmora {

class Tsimpression;

// The 64 cells of a row's text, trimmed then split on ","; cell 0 is the
// text before the first comma.
inline constexpr int kCellulesLigne = 64;
using CellulesLigne = std::array<std::string, kCellulesLigne>;
CellulesLigne DecoupeCellules(const std::string& texte);


// An amount cell read once; the sums and the displayed detail use the same
// figure (a cell that is not a number counts 0).
double MontantCellule(const std::string& cellule);

// An amount in euros in the currency of the settings, in double precision.
double MontantEnDevise(double montant);

// Whole units in the currency of the settings, thousands separated by a
// blank; zero gives an empty cell. Sums stay in double precision: a
// single-precision total no longer matches its rows above 16 777 216.
std::string FormateMontantRapport(double montant);
// The same, but zero prints "0".
std::string FormateMontantDetail(double montant);

// The row models "STYLE1" and "STYLE2" of an amount table, the two variants
// of a layout of FormatColonnesMontant for the edition and the report family.
void DefinitModelesMontant(Tsimpression& s, int disposition);

// How one chapter draws its grouped table; the routine owns the order of the
// steps and the switches, the chapter only what each row looks like.
struct DescriptionTableGroupee {
  std::function<void()> entete;                           // the table's heading rows
  // The group of this row (its first number) begins.
  std::function<void(int numero, const CellulesLigne&)> enteteGroupe;
  std::function<void(const CellulesLigne&)> detail;
  std::function<void()> sousTotal;                        // the group that just ended
  std::function<void()> total;
  // A new group although the number is the same (the row about to be read,
  // the row before it); absent: only a new number starts a group.
  std::function<bool(int numero, const CellulesLigne& suivante)> rupture;
};

// Draws the table over the rows of one code of the job; false (and nothing
// drawn) when the job has none.
bool ImprimeTableGroupee(Tsimpression& s, const std::vector<LigneTravail>& lignes,
                         const DescriptionTableGroupee& description);

}  // namespace velmora
