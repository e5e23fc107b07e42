#include "simulations/wealth_review/documents_chapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/print_rows.h"
#include "simulations/print_rows_support.h"

namespace velmora {
namespace {

class DocumentsChapter : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    CodeDossierCourant = "010000011";
    std::string erreur;
    // Item 53 of CLIPART: the dossier's situation date.
    ASSERT_TRUE(ChargeFixture("CLIPART", "record\n  1 = 010000011\n  53 = 20250630\n", &erreur))
        << erreur;
  }
  void TearDown() override {
    ReinitialiseCodeDossierCourant();
    BaseHFTest::TearDown();
  }
};

TEST_F(DocumentsChapter, RowsNameThePrintAndThePersonsSituationDate) {
  struct Cas {
    const char* code;
    const char* ligne;
  };
  const std::string cle = "20260520100000";
  for (const Cas& c : {Cas{"010000011", "IWNUMCLI|||010000011,20250630"},
                       Cas{"010000021", "IWNUMCLI|||010000021,"}}) {
    testing::ScriptedHostForTest hote("");
    PrepareImpDocu(c.code, cle);
    EXPECT_EQ(testing::LignesInterfa(cle),
              (std::vector<std::string>{c.ligne, "IWTYPIMP|||IMPDOCU,1,O"}));
    EXPECT_EQ(hote.Commands().front(), "EX\xE9" "CUTE(\"OUVREFEN\",\"ATTENTE3\")");
    EXPECT_EQ(hote.Commands().back(), "FERME");
    SupprimeLignesInterfa(cle);
  }
}

}  // namespace
}  // namespace velmora
