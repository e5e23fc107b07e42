#include "simulations/wealth_review/retirement_chapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/work_areas.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

// The client: a basic pension with half of it in reversion, a
// complementary one whose reversion is an amount, a personal contract, a
// salary of 50 000 and a wished rate of 70 %.
constexpr const char* kClientRetraite = R"(
RETRAITE
record
  1 = 010000011
  2 = 20001
  3 = 001
  4 = 12000
  6 = 50
  7 = 4000
record
  1 = 010000011
  2 = 20002
  3 = 001
  4 = 6000
  6 = 150
RETRPERS
record
  1 = 010000011
  2 = 22001
  3 = 001
  11 = 2000
  12 = 60
REVENUS
record
  1 = 010000011
  2 = 40001
  3 = 001
  4 = 45000
  6 = 5000
record
  1 = 010000011
  2 = 40003
  3 = 001
  4 = 9999
RETRSOUH
record
  1 = 010000011
  2 = 21001
  3 = 001
  4 = 70
)";

// The partner: a basic pension and a wish, no income.
constexpr const char* kPartenaireRetraite = R"(
RETRAITE
record
  1 = 010000012
  2 = 20001
  3 = 001
  4 = 10000
  6 = 40
RETRSOUH
record
  1 = 010000012
  2 = 21001
  3 = 001
  4 = 70
)";

using RetirementChapter = testing::ChapitreTest;

TEST_F(RetirementChapter, SingleClientPensionsWishAndTable) {
  testing::ChargeFichiers(kClientRetraite);
  testing::ScriptedHostForTest hote("");
  PrepareImpRetra("010000011", 1, "ONO", "");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPRETRA");
  EXPECT_EQ(testing::LignesCode(lignes, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPRETRA,1,O,N,O"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWRETRA1"),
            (std::vector<std::string>{"IWRETRA1|00001||12000,4000,6000",
                                      "IWRETRA1|00002||6000,0,150", "IWRETRA1|00004||2000,,1200"}));
  // 70 % of 50 000 wished against 20 000 estimated.
  const struct {
    const char* code;
    const char* texte;
  } souhait[] = {{"IWREVPROF1", "50000"}, {"IWRETESTI1", "20000"}, {"IWRAPESTI1", "40"},
                 {"IWRAPSOUH1", "70"},    {"IWRETSOUH1", "35000"}, {"IWRETSUPP1", "15000"}};
  for (const auto& s : souhait)
    EXPECT_EQ(testing::LignesCode(lignes, s.code),
              std::vector<std::string>{std::string(s.code) + "|||" + s.texte});
  EXPECT_TRUE(testing::LignesCode(lignes, "IWRETRA2").empty());
  EXPECT_TRUE(testing::LignesCode(lignes, "IWREVPROF2").empty());
  // A single client: the partner's columns hold only the client's reversion
  // when the client dies, and the household gets nothing after a death.
  EXPECT_EQ(testing::LignesCode(lignes, "IWTABRETRA"),
            (std::vector<std::string>{
                "IWTABRETRA|00001||50000,0,50000,", "IWTABRETRA|00002||20000,0,20000,",
                "IWTABRETRA|00003||7350,0,0,", "IWTABRETRA|00004||0,7350,0,",
                "IWTABRETRA|00005||20000,0,0,", "IWTABRETRA|00006||35000,0,35000,",
                "IWTABRETRA|00007||-30000,0,-30000,", "IWTABRETRA|00008||-15000,0,-15000,"}));
  EXPECT_EQ(CaseRetraite(1, 0, 2), 12000);
  EXPECT_EQ(CaseRetraite(2, 0, 2), 6000);
  // The personal contracts plus the supplement wished.
  EXPECT_EQ(CaseRetraite(5, 0, 5), 17000);
  EXPECT_EQ(TableauRetraite[18 * 5 + 5], 17000);
}

TEST_F(RetirementChapter, PartnerWithoutIncomeNeedsAllThePensionsBack) {
  SituationCouple = 1;
  testing::ChargeFichiers(kClientRetraite);
  testing::ChargeFichiers(kPartenaireRetraite);
  testing::ScriptedHostForTest hote("");
  PrepareImpRetra("010000011", 1, "O", "");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPRETRA");
  EXPECT_EQ(testing::LignesCode(lignes, "IWRETRA2"),
            (std::vector<std::string>{"IWRETRA2|00001||10000,0,4000", "IWRETRA2|00004||0,,0"}));
  EXPECT_EQ(testing::LignesCode(lignes, "IWRAPESTI2"), std::vector<std::string>{"IWRAPESTI2|||0"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWRETSUPP2"),
            std::vector<std::string>{"IWRETSUPP2|||-10000"});
  // After the client's death the partner keeps her pension and the client's
  // reversion; after hers, the client his pension and her reversion.
  EXPECT_EQ(testing::LignesCode(lignes, "IWTABRETRA")[3], "IWTABRETRA|00004||0,17350,0,");
  EXPECT_EQ(testing::LignesCode(lignes, "IWTABRETRA")[4], "IWTABRETRA|00005||24000,0,0,");
  bool partenaire = false;
  for (const std::string& c : hote.Commands())
    partenaire = partenaire || c.find("RETRAITE SOUHAITEE DU CONJOINT") != std::string::npos;
  EXPECT_TRUE(partenaire);
}

TEST_F(RetirementChapter, ChartLabelsOfTheTable) {
  int colonnes = 0, lignes = 0;
  PrepareTableauRetraite("010000011", colonnes, lignes);
  EXPECT_EQ(colonnes, 5);
  EXPECT_EQ(lignes, 6);
  EXPECT_EQ(LibellesLignesGraphe[0], "Reven. actuels");
  EXPECT_EQ(LibellesLignesGraphe[5], "Retr. souhait.");
  EXPECT_EQ(LibellesColonnesGraphe[4], "Retraite Indiv.");
}

}  // namespace
}  // namespace velmora
