// The second-death succession study printed from the job the succession
// producer writes for the household: the figures the producer computed reach
// the report's tables unchanged.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "document/base/rtf_writer.h"
#include "foundation/text/wording.h"
#include "platform/canvas/report_canvas.h"
#include "reports/common/current_frame.h"
#include "reports/current/wealth_review/second_death_report.h"
#include "simulations/succession/succession_driver_fixture.h"
#include "simulations/wealth_review/chapter_rows_support.h"
#include "simulations/wealth_review/succession_chapters.h"

namespace velmora {
namespace {

using namespace testing;

class SecondDeathPrint : public FoyerTest {
 protected:
  void SetUp() override {
    FoyerTest::SetUp();
    // The chapters the producer writes for each partner.
    for (const auto& [code, item, drapeaux] :
         {std::tuple<std::string, int, const char*>{kDefunt, 22, "OOOOOOO"}, {kConjoint, 25, "OOOO"}}) {
      ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
      EcritTexteItemHF("CLIPART", item, drapeaux);
      HModifie("CLIPART");
    }
    trace_.rangee = [this](const std::string& d, const std::vector<std::string>& c) {
      std::string ligne = d + " |";
      for (const std::string& cellule : c) ligne += " " + cellule + ";";
      rangees.push_back(ligne);
    };
    trace_.paragraphe = [this](const std::string& t) { paragraphes.push_back(t); };
    TraceRapportCourante = &trace_;
    FixeDevise("euros");
  }
  void TearDown() override {
    TraceRapportCourante = nullptr;
    ReinitialiseDeviseCourante();
    FoyerTest::TearDown();
  }

  std::vector<std::string> rangees, paragraphes;
  TraceRapport trace_;
};

// The husband dies first (each child 134 437.5 taxed 5 082, the wife 89 625),
// then his widow: 349 625 with what she received, less 1 500 of funeral
// expenses, each child 174 062.5 taxed 13 007.
TEST_F(SecondDeathPrint, TheWidowsStudyShowsTheProducersFigures) {
  PrepareImpSucc(kConjoint, 1);
  PrepareImpSucc2(kConjoint, 1);
  const std::vector<std::string> cles = ClesTravaux("IMPSUCC2");
  ASSERT_EQ(cles.size(), 1u);
  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
  Timp_succ1_V2 rapport("IMPSUCC01", cles[0], kMenage, &signets, nullptr, &rtf, &canevas);
  rapport.Imprime("IMPSUCC2,1,O,O,O,O,O,O");
  EXPECT_EQ(rapport.Chapitres.CodeClient, kConjoint);
  const auto contient = [&](const std::string& texte) {
    return std::find(rangees.begin(), rangees.end(), texte) != rangees.end();
  };
  EXPECT_TRUE(contient("FMG/70,25,25,25,25/g,d,d,d,d | ; 349 625; ; 1 500; 348 125;"));
  EXPECT_TRUE(contient("L1/90,30/g,d | Valeur de la réserve; 232 083;"));
  // The heirs' tables add up their printed shares, 174 063 each.
  EXPECT_TRUE(contient("FMG/70,30,30,20/c,d,d,d | ; 348 126; 26 014; ;"));
  EXPECT_TRUE(contient("FMG/70,30,30/c,c,c | Total; 358 501; 10 164;"));
  EXPECT_TRUE(contient("FMG/70,30,30/c,c,c | Total; 348 126; 26 014;"));
  EXPECT_NE(std::find(paragraphes.begin(), paragraphes.end(),
                      "D'après les renseignements fournis, 2 personnes sont appelées à votre succession."),
            paragraphes.end());
  EXPECT_NE(std::find(paragraphes.begin(), paragraphes.end(), "en second de"), paragraphes.end());
}

}  // namespace
}  // namespace velmora
