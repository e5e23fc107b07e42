/*
 * Checks the boxes for children at school and those for expenses shared between declarants. The
 * first are counts taken from the ENFANT records, the second amounts taken from DEPENSES, for
 * which the household is prepared beforehand.
 */
#include "exchange/form2042/education_expenses_section.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/form2042/form2042_fixture.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using testing::kCommun;
using testing::kPersonne1;
using testing::kPersonne2;

class EducationExpensesSection : public testing::Form2042Test {};

// Ages are those reached in 2023, and a child counts only below the limit: the one of 25 is out,
// so 7EF stays at 1. Alternating custody moves the child of 12 from 7EA to 7EB.
TEST_F(EducationExpensesSection, ChildrenBelowTheirLimitCountByLevelAndCustody) {
  Enfant("001", "20030601", 25, {{16, "36003"}});               // 20: higher education
  Enfant("002", "20110601", 25, {{16, "36001"}, {19, "O"}});    // 12, alternating
  Enfant("003", "20080601", 25, {{16, "36002"}});
  Enfant("004", "19980601", 25, {{16, "36003"}});               // 25: at its limit
  Enfant("005", "20100601", 25, {{16, "36009"}});               // no such level
  RemplitEnfantsScolarises2042(kClientOvd, "2023", 0, nullptr);
  const std::pair<int16_t, int> attendus[] = {{DR_7EA, 0}, {DR_7EB, 1}, {DR_7EC, 1},
                                              {DR_7ED, 0}, {DR_7EF, 1}, {DR_7EG, 0}};
  for (const auto& [b, v] : attendus) EXPECT_EQ(Case(b), v) << NomCaseDR(b);
}

TEST_F(EducationExpensesSection, ExpensesOfSubNumberThreeGoByDeclarant) {
  Couple();
  Ligne("DEPENSES", kCommun, "20003", "001", "151");
  Ligne("DEPENSES", kPersonne2, "20003", "002", "1000");
  Ligne("DEPENSES", kPersonne1, "20004", "001", "5000");
  // A zero-rate loan on the main residence clears nothing.
  Ligne("EMPRUNTS", kPersonne1, "54001", "001", "0",
        {{9, "20220101"}, {13, "50000"}, {15, "0"}, {16, "10"}, {18, "IMMOBUSA"},
         {19, std::string(kCommun) + "01001001"}});
  PrepareFoyerFiscal(kClientOvd, "2023", 0, nullptr);
  RemplitDepenses2042(kClientOvd, "2023", 0, nullptr);
  // The joint 151 is split into 75.5 each. Declarant 2 adds 1000, and 1075.5 rounds to 1076; the
  // 5000 of rubric 20004 enters neither box.
  EXPECT_EQ(Case(DR_7AC), 76);  // 75.5 rounded half to even
  EXPECT_EQ(Case(DR_7AE), 1076);
}

}  // namespace
}  // namespace velmora
