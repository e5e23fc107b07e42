// A person's pensions by tier as the pension engine estimates them from the
// rights stored for each profession: what every study that sets a person's
// retirement against the rest reads when no estimate of its own is stored.
#pragma once

#include <array>
#include <string>

namespace velmora {

// One tier (1 basic, 2 complementary, 3 supplementary) in euros a year: the
// pension less its reduction plus its increase, and the survivor's pension
// on the rights acquired today and on the whole pension.
struct PensionDuRegime {
  double pension = 0;
  double reversionDeces = 0;
  double reversionRetraite = 0;
};

// Gives each profession of the person's career periods for the company
// (codeSociete: 8 characters, blanks for the person's own) the rights row
// its career screen would have made, runs the basic, complementary and
// supplementary routines of every profession, and sums their results by
// tier; index 0 is unused. A profession without a basic scheme counts in no
// tier.
std::array<PensionDuRegime, 4> EstimeRetraitesParRegime(const std::string& personne,
                                                        const std::string& codeSociete);

}  // namespace velmora
