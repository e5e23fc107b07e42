#include "simulations/wealth_review/provident_chapters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "simulations/products/provident_computation.h"
#include "simulations/succession/succession_driver_fixture.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

using namespace testing;

// The husband of H1 (49 on the work date, retiring at 64) earns 50 000; his
// schemes pay a death capital of 50 000, a disability annuity of 10 000 and
// 40 a day; he wishes 300 %, 60 % and 80 %, and a pension of 70 % of his
// income against the 20 000 estimated. His CLIPART names the insurer whose
// tariff prices the three risks.
constexpr const char* kDossierPrevoyance = R"(
REVENUS
record
  1 = AB0000011
  2 = 40001
  3 = 001
  4 = 50000
PREVBASE
record
  1 = AB0000011
  2 = 30001
  3 = 001
  6 = 50000 0 0 0 10000 0 40 0
PREVSOUH
record
  1 = AB0000011
  2 = 33000
  3 = 001
  4 = 300 0 0 0 60 0 80
RETRAITE
record
  1 = AB0000011
  2 = 20001
  3 = 001
  4 = 20000
RETRSOUH
record
  1 = AB0000011
  2 = 21001
  3 = 001
  4 = 70
)";

void AjouteTarifPreco(const std::string& produit6, float tauxPourCent) {
  HRaz("TARIF");
  EcritTexteItemHF("TARIF", 10, "ASSUR VIE PLUS");
  EcritTexteItemHF("TARIF", 9, produit6);
  EcritTexteItemHF("TARIF", 11, "001");
  EcritTexteItemHF("TARIF", 5, "18");
  EcritTexteItemHF("TARIF", 6, "65");
  EcritTexteItemHF("TARIF", 7, "0");
  EcritTexteItemHF("TARIF", 8, "999999");
  EcritReelItemHF("TARIF", 2, tauxPourCent);
  HAjoute("TARIF");
}

// An heir of an unknown kinship: the computation of that deceased fails.
void ModifieHeritierPreco(const std::string& cle) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", cle));
  EcritTexteItemHF("SUCCRESE", 8, "10999");
  HModifie("SUCCRESE");
}

class ProvidentChapters : public FoyerTest {
 protected:
  void SetUp() override {
    FoyerTest::SetUp();
    ReinitialiseTablesPrevoyance();
    ChargeFichiers(kDossierPrevoyance);
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", kDefunt));
    SetItemInt16("CLIENT", 20, 64);
    HModifie("CLIENT");
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", kDefunt));
    EcritReelItemHF("CLIPART", 47, 1200);
    EcritTexteItemHF("CLIPART", 49, "ASSUR VIE PLUS");
    EcritTexteItemHF("CLIPART", 50, "DC    001");
    EcritTexteItemHF("CLIPART", 51, "RI    001");
    EcritTexteItemHF("CLIPART", 52, "IJ    001");
    EcritReelItemHF("CLIPART", 12, 999, 0);  // duties an earlier run left
    EcritReelItemHF("CLIPART", 12, 999, 1);
    HModifie("CLIPART");
    AjouteTarifPreco("DC", 0.5f);
    AjouteTarifPreco("RI", 0.8f);
    AjouteTarifPreco("IJ", 1.5f);
  }
  void TearDown() override {
    ReinitialiseTablesPrevoyance();
    FoyerTest::TearDown();
  }
};

TEST_F(ProvidentChapters, ProvidentChapterCopiesEachPersonsTables) {
  ScriptedHostForTest hote("");
  PrepareImpPrevo(kDefunt, 1, "OO");
  const std::vector<std::string> lignes = LignesTravail("IMPPREVO");
  // 15 years of income lost; the family capital at least three years of it.
  EXPECT_EQ(LignesCode(lignes, "IWPREVO1"),
            (std::vector<std::string>{"IWPREVO1|00001||50000", "IWPREVO1|00002||100", "IWPREVO1|00003||15",
                                      "IWPREVO1|00004||750000", "IWPREVO1|00005||1500",
                                      "IWPREVO1|00006||150000", "IWPREVO1|00007||300"}));
  const std::vector<std::string> risques = LignesCode(lignes, "IWTABPREVO1");
  ASSERT_EQ(risques.size(), 7u);
  EXPECT_EQ(risques[0], "IWTABPREVO1|00001||50000,100,150000,300,100000,50000,100,0,0");
  EXPECT_EQ(risques[1], "IWTABPREVO1|00002||0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(risques[4], "IWTABPREVO1|00005||10000,20,30000,60,20000,10000,20,0,0");
  // 40 a day is 29.2 % of the income; 80 % of the daily income is 109.59.
  EXPECT_EQ(risques[6], "IWTABPREVO1|00007||40,29,110,80,70,40,29,0,0");
  EXPECT_EQ(LignesCode(lignes, "IWPREVO2").size(), 7u);
  EXPECT_EQ(LignesCode(lignes, "IWTABPREVO2").size(), 7u);
  EXPECT_EQ(LignesCode(lignes, "IWTYPIMP"), std::vector<std::string>{"IWTYPIMP|||IMPPREVO,1,O,O"});
  EXPECT_EQ(LignesCode(lignes, "IWNUMCLI"), std::vector<std::string>{"IWNUMCLI|||AB0000011,"});
}

// The duties of this run, not the 999 left in CLIPART: his death first
// 10 164, after his wife's 41 014; hers first nothing, after his 26 014.
TEST_F(ProvidentChapters, StatementOfNeedsPricesTheRisksAndComputesTheDuties) {
  ScriptedHostForTest hote("");
  PrepareImpPreco(kDefunt, 1, "O");
  const std::vector<std::string> lignes = LignesTravail("IMPPRECO");
  EXPECT_EQ(LignesCode(lignes, "IWPRECO1"),
            (std::vector<std::string>{
                "IWPRECO1|00001||35000,15000,1200",
                "IWPRECO1|00002||150000,100000,0.00500",
                "IWPRECO1|00003||0,0,0.00000",
                "IWPRECO1|00004||0,0,0.00000",
                "IWPRECO1|00005||0,0,0.00000",
                "IWPRECO1|00006||30000,20000,0.00800",
                "IWPRECO1|00007||0,0,0.00000",
                "IWPRECO1|00008||110,70,0.01500",
                "IWPRECO1|00009||0,10164",
                "IWPRECO1|00010||0,41014",
            }));
  // The wife's own CLIPART: no insurer, no cost.
  const std::vector<std::string> conjoint = LignesCode(lignes, "IWPRECO2");
  ASSERT_EQ(conjoint.size(), 10u);
  EXPECT_EQ(conjoint[0], "IWPRECO2|00001||0,0,0");
  EXPECT_EQ(conjoint[1], "IWPRECO2|00002||0,0,0.00000");
  EXPECT_EQ(conjoint[8], "IWPRECO2|00009||0,0");
  EXPECT_EQ(conjoint[9], "IWPRECO2|00010||0,26014");
}

TEST_F(ProvidentChapters, WholeCommunityLeavesNoSecondDeathCapital) {
  ModifieClient(kDefunt, 23, "30002");
  ModifieClient(kDefunt, 41, "O");
  ScriptedHostForTest hote("");
  PrepareImpPreco(kDefunt, 1, "O");
  const std::vector<std::string> lignes = LignesCode(LignesTravail("IMPPRECO"), "IWPRECO1");
  ASSERT_EQ(lignes.size(), 10u);
  EXPECT_EQ(lignes[8].rfind("IWPRECO1|00009||0,", 0), 0u);
  EXPECT_EQ(lignes[8].find("999"), std::string::npos);
  EXPECT_EQ(lignes[9], "IWPRECO1|00010||0,0");
}

// A duty the run could not compute is no figure: its cell stays empty.
TEST_F(ProvidentChapters, AFailedDutiesComputationLeavesTheCellsEmpty) {
  ModifieHeritierPreco(kDefunt + "1002");
  ScriptedHostForTest hote("window MESSERR\n key ESC\n");
  PrepareImpPreco(kDefunt, 1, "O");
  const std::vector<std::string> lignes = LignesCode(LignesTravail("IMPPRECO"), "IWPRECO1");
  ASSERT_EQ(lignes.size(), 10u);
  EXPECT_EQ(lignes[8], "IWPRECO1|00009||0,");
  EXPECT_EQ(lignes[9], "IWPRECO1|00010||0,");
}

TEST_F(ProvidentChapters, SingleClientHasOnlyTheClientsRows) {
  SituationCouple = 0;
  ModifieClient(kDefunt, 13, "C");
  ScriptedHostForTest hote("");
  PrepareImpPrevo(kDefunt, 1, "O");
  PrepareImpPreco(kDefunt, 1, "O");
  for (const char* code : {"IMPPREVO", "IMPPRECO"}) {
    for (const std::string& l : LignesTravail(code)) {
      const std::string rang = l.substr(0, l.find('|'));
      EXPECT_TRUE(rang == "IWTYPIMP" || rang == "IWNUMCLI" || rang.back() == '1') << l;
    }
  }
  EXPECT_EQ(LignesCode(LignesTravail("IMPPREVO"), "IWPREVO1").size(), 7u);
  EXPECT_EQ(LignesCode(LignesTravail("IMPPRECO"), "IWPRECO1").size(), 10u);
  for (const std::string& c : hote.Commands()) EXPECT_EQ(c.find("CONJOINT"), std::string::npos) << c;
}

}  // namespace
}  // namespace velmora
