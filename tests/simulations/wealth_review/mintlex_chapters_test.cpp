#include "simulations/wealth_review/mintlex_chapters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

// A married client whose first name and profession hold semicolons, the
// partner, two joint children, three donations of the client to one heir
// and one to another.
constexpr const char* kFamille = R"(
CLIENT
record
  1 = 01
  2 = 000001
  3 = 1
  4 = DUPONT
  6 = "Jean;Paul"
  13 = M
  14 = 1
  15 = 19600101
  16 = 19900615
  23 = 30004
  42 = 34002
  60 = "Notaire; associé"
record
  1 = 01
  2 = 000001
  3 = 2
  4 = DURAND
  6 = Marie
  13 = M
  14 = 2
  15 = 19620202
ENFANT
record
  1 = 010000013
  2 = 001
  3 = Léa
  4 = DUPONT
  7 = 2
  8 = 19920101
record
  1 = 010000013
  2 = 002
  3 = Tom
  4 = DUPONT
  7 = 1
  8 = 19950101
SUCCRESE
record
  1 = 010000011
  2 = 1
  3 = 001
  4 = DUPONT
  5 = Léa
record
  1 = 010000011
  2 = 1
  3 = 002
  4 = DUPONT
  5 = Tom
DONATION
record
  1 = 0100000111001
  2 = 001
  3 = 31001
  5 = 20100101
  8 = 1000 0 0
  9 = 0 0 1000
record
  1 = 0100000111001
  2 = 002
  3 = 31001
  5 = 20120101
  8 = 2000 0 0
record
  1 = 0100000111001
  2 = 003
  3 = 31001
  5 = 20140101
  8 = 3000 0 0
record
  1 = 0100000111002
  2 = 001
  3 = 31002
  5 = 20150101
  8 = 4000 0 0
)";

using MintlexChapters = testing::ChapitreTest;

TEST_F(MintlexChapters, GeneralInformationOfACouple) {
  SituationCouple = 1;
  testing::ChargeFichiers(kFamille);
  testing::ScriptedHostForTest hote("");
  PrepareImpGeneralite("010000011", "OO");
  const std::vector<std::string> cles = testing::ClesTravaux("IMPGENERALITE");
  ASSERT_EQ(cles.size(), 1u);
  EXPECT_EQ(testing::LignesInterfa(cles[0]),
            (std::vector<std::string>{
                "IWDATEETUDE|||20240615",
                "IWDONCLIREAL|00001|00001|Léa;DUPONT;31001;1000;0;0;0;0;1000;20100101",
                "IWDONCLIREAL|00001|00002|Léa;DUPONT;31001;2000;0;0;0;0;0;20120101",
                "IWDONCLIREAL|00001|00003|Léa;DUPONT;31001;3000;0;0;0;0;0;20140101",
                "IWDONCLIREAL|00002|00001|Tom;DUPONT;31002;4000;0;0;0;0;0;20150101",
                "IWENFANT|00001|00003|Léa;DUPONT;19920101;2",
                "IWENFANT|00001|00003|Tom;DUPONT;19950101;1",
                "IWINFOGENE|00001||Jean Paul;DUPONT;19600101;1;Notaire  associé",
                "IWINFOGENE|00002||Marie;DURAND;19620202;2;",
                "IWNUMCLI|||010000011,",
                "IWSITFAM|||M;19900615;30004;avec clause de partage inégal partiel;",
                "IWTYPIMP|||IMPGENERALITE,1,O,O",
            }));
}

TEST_F(MintlexChapters, SingleClientHasNoPartnerRows) {
  testing::ChargeFichiers(kFamille);
  testing::ScriptedHostForTest hote("");
  PrepareImpGeneralite("010000011", "O");
  const std::vector<std::string> lignes =
      testing::LignesInterfa(testing::ClesTravaux("IMPGENERALITE").at(0));
  EXPECT_EQ(testing::LignesCode(lignes, "IWINFOGENE").size(), 1u);
  EXPECT_TRUE(testing::LignesCode(lignes, "IWDONCONREAL").empty());
}

TEST(ClauseRegime, ByRegimeAndItsFlags) {
  struct Cas {
    const char* regime;
    const char* donation;
    const char* attribution;
    const char* partage;
    const char* clause;
  };
  const Cas cas[] = {
      {"30001", "O", "", "", "avec donation au dernier vivant"},
      {"30001", "N", "", "", ""},
      {"30005", "O", "", "", "avec donation au dernier vivant"},
      {"30002", "O", "N", "", ""},
      {"30002", "", "O", "", "avec clause d'attribution intégrale"},
      {"30004", "", "", "34001", "Sans clause de partage inégal"},
      {"30004", "", "", "34003", "avec clause de partage inégal intégral"},
      {"30004", "O", "O", "", ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ClauseRegime(c.regime, c.donation, c.attribution, c.partage), c.clause)
        << c.regime << " " << c.partage;
}

TEST(CategorieActif, RubricsHoldingsAndCurrentAccounts) {
  struct Cas {
    int rubrique;
    const char* forme;
    bool is;
    const char* categorie;
  };
  const Cas cas[] = {
      {1001, "", false, "USAGERESPRIN"},      {1999, "", false, "USAGEAUTIMMO"},
      {2016, "", false, "RAPPIMMODIRECT"},    {2015, "", false, "RAPPIMMOSOCPERS"},
      {2017, "", false, "USAGEDIVERS"},       {4999, "", false, "RAPPDIVERS"},
      {5010, "", false, "CAPICONTCAPI"},      {22001, "", false, "CAPICONTCAPI"},
      {5015, "", false, "CAPIPEA"},           {60002, "SNC", false, "PROFTITRESOCPERS"},
      {60002, "AUTRE", false, "PROFTITRESOCCAP"}, {60002, "", false, "PROFTITRESOCPERS"},
      {60003, "", true, "LIQUICPTSOCIS"},     {60004, "", false, "LIQUICPTSOCIR"},
      {6001, "", false, "USAGEDIVERS"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CategorieActif(c.rubrique, c.forme, c.is), c.categorie) << c.rubrique;
}

TEST_F(MintlexChapters, BalanceSheetSharesOfTheTrees) {
  testing::ChargeFichiers(R"(
IMMOBUSA
record
  1 = 010000011
  2 = 01001
  3 = 001
  4 = 300000
LIQUIDIT
record
  1 = 010000013
  2 = 05002
  3 = 001
  4 = 100000
PARTICIP
record
  1 = 010000011
  2 = 60002
  3 = 001
  4 = 0
  74 = 01004
EMPRUNTS
record
  1 = 010000011
  2 = 54999
  3 = 001
  12 = 40000
  18 = IMMORAPP
record
  1 = 010000011
  2 = 54001
  3 = 002
  12 = 999
IMPOTS
record
  1 = 010000013
  2 = 51001
  3 = 001
  4 = 5000
)");
  testing::ScriptedHostForTest hote("");
  PrepareImpBilan("010000011", "OOO");
  const std::vector<std::string> lignes =
      testing::LignesInterfa(testing::ClesTravaux("IMPBILAN").at(0));
  const std::vector<std::string> actifs = testing::LignesCode(lignes, "IWBILACT");
  ASSERT_EQ(actifs.size(), 36u);
  EXPECT_EQ(actifs[33], "IWBILACT|00034|00001|Résidence principale;5;1;300000;75.00");
  EXPECT_EQ(actifs[31], "IWBILACT|00032|00001|Comptes épargne;4;1;100000;25.00");
  // A heading does not sum its entries.
  EXPECT_EQ(actifs[32], "IWBILACT|00033||Biens d'usage;5;0;0;0.00");
  EXPECT_EQ(actifs[5], "IWBILACT|00006|00002|de personnes;1;2;0;0.00");
  const std::vector<std::string> passifs = testing::LignesCode(lignes, "IWBILPAS");
  ASSERT_EQ(passifs.size(), 12u);
  // An entered loan goes among the miscellaneous liabilities at its capital
  // due; a loan financing nothing adds nowhere.
  EXPECT_EQ(passifs[3], "IWBILPAS|00004|00002|Passif divers;2;2;40000;88.89");
  EXPECT_EQ(passifs[10], "IWBILPAS|00011|00001|IR;5;1;5000;11.11");
  EXPECT_EQ(testing::LignesCode(lignes, "IWDATEETUDE"),
            std::vector<std::string>{"IWDATEETUDE|||20240615"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPBILAN,1,O,O,O"});
}

// The income tax owed counts the social levies stored beside the net tax in
// the return (its eleventh amount): one notice, one debt. The IFI row's
// eleventh amount holds an income, no levy.
TEST_F(MintlexChapters, IncomeTaxOwedWithItsSocialLevies) {
  testing::ChargeFichiers(R"(
IMPOTS
record
  1 = 010000013
  2 = 51001
  3 = 001
  4 = 15005
  20 = 105480 14698 0 0 0 307 0 0 0 15005 2147
record
  1 = 010000013
  2 = 51005
  3 = 001
  4 = 4763
  20 = 110000 0 0 2400 0 0 0 0 0 0 900 0
)");
  testing::ScriptedHostForTest hote("");
  PrepareImpBilan("010000011", "OOO");
  const std::vector<std::string> passifs = testing::LignesCode(
      testing::LignesInterfa(testing::ClesTravaux("IMPBILAN").at(0)), "IWBILPAS");
  ASSERT_EQ(passifs.size(), 12u);
  // 17 152 / 21 915 and 4 763 / 21 915.
  EXPECT_EQ(passifs[10], "IWBILPAS|00011|00001|IR;5;1;17152;78.27");
  EXPECT_EQ(passifs[11], "IWBILPAS|00012|00001|ISF;5;1;4763;21.73");
}

}  // namespace
}  // namespace velmora
