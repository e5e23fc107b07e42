#include "simulations/wealth_review/tax_synthesis_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "exchange/ifi/ifi_scale_fixture.h"
#include "exchange/ifi_selections.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/tax_year_fixture.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "simulations/succession/succession_driver_fixture.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

using namespace testing;

void FixeDrapeauxSyfi(const std::string& code, const std::string& drapeaux) {
  ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
  EcritTexteItemHF("CLIPART", 74, drapeaux);
  HModifie("CLIPART");
}

// Duties an earlier run would have left.
void FixeDroitsPerimes(const std::string& code) {
  ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
  EcritReelItemHF("CLIPART", 12, 999, 0);
  EcritReelItemHF("CLIPART", 12, 999, 1);
  HModifie("CLIPART");
}

std::vector<std::string> LignesSuccessionSyfi() {
  std::vector<std::string> r;
  for (const std::string& l : LignesTravail("IMPSYFI"))
    if (l.rfind("IWSYNTHFISC", 0) == 0 || l.rfind("IWTYPIMP", 0) == 0) r.push_back(l);
  return r;
}

// H1: the couple married under community, two children; his securities
// 100 000, their residence 400 000 (160 000 each after the allowance) and
// savings 200 000.
class TaxSynthesisSuccession : public FoyerTest {
 protected:
  void SetUp() override {
    FoyerTest::SetUp();
    ModifieClient(kDefunt, 67, "MARTIN Pierre");
    ModifieClient(kConjoint, 67, "MARTIN Claire");
    FixeDrapeauxSyfi(kDefunt, "NNO");
    FixeDroitsPerimes(kDefunt);
    FixeDroitsPerimes(kConjoint);
  }
};

// Every estate less 1 500 of funeral expenses; duties owed in whole euros.
// His death first: each child 134 437.5, 5 081.85 each; hers after:
// 348 125, each child 174 062.5 taxed 13 006.85. Her death first: 258 500,
// the children's three quarters 96 937.5 each, under the allowance; his
// after: 423 125, each child 211 562.5 taxed 20 506.85.
TEST_F(TaxSynthesisSuccession, EveryDeathOfTheCoupleIsComputedInTheRun) {
  ScriptedHostForTest hote("");
  PrepareImpSyfi(kDefunt, 1);
  EXPECT_EQ(LignesSuccessionSyfi(),
            (std::vector<std::string>{
                "IWSYNTHFISC3|00002||- Décès de MARTIN Pierre en premier ,10164",
                "IWSYNTHFISC3|00003||- Décès de MARTIN Claire en second ,26014",
                "IWSYNTHFISC4|00002||- Décès de MARTIN Claire en premier ,0",
                "IWSYNTHFISC4|00003||- Décès de MARTIN Pierre en second ,41014",
                "IWSYNTHFISC5|00001||-1",
                "IWSYNTHFISC6|00001||-1",
                "IWSYNTHFISCE|00001||2",
                "IWTYPIMP|||IMPSYFI,1,O,N,N,O",
            }));
  // No income-tax or IFI row for these flags.
  for (const std::string& l : LignesTravail("IMPSYFI"))
    EXPECT_TRUE(l.rfind("IWIRPP", 0) != 0 && l.rfind("IWTABISF", 0) != 0) << l;
  const std::vector<std::string> commandes = hote.Commands();
  ASSERT_FALSE(commandes.empty());
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "OUVRE,ATTENTE3.WDW"), 1);
  EXPECT_EQ(commandes.back(), "FERME");
  EXPECT_FALSE(CalculSecondDeces);
}

// The survivor takes the whole community: both deaths are told as second
// deaths, from each person's own computation.
TEST_F(TaxSynthesisSuccession, WholeCommunityToTheSurvivor) {
  ModifieClient(kDefunt, 23, "30002");
  ModifieClient(kDefunt, 41, "O");
  ScriptedHostForTest hote("");
  PrepareImpSyfi(kDefunt, 1);
  const std::vector<std::string> lignes = LignesSuccessionSyfi();
  EXPECT_EQ(LignesCode(lignes, "IWSYNTHFISC6"), std::vector<std::string>{"IWSYNTHFISC6|00001||0"});
  EXPECT_TRUE(LignesCode(lignes, "IWSYNTHFISC4").empty());
  const std::vector<std::string> deces = LignesCode(lignes, "IWSYNTHFISC3");
  ASSERT_EQ(deces.size(), 2u);
  EXPECT_EQ(deces[0].substr(0, deces[0].find(',') + 1), "IWSYNTHFISC3|00002||- Décès de MARTIN Pierre en second ,");
  EXPECT_EQ(deces[1], "IWSYNTHFISC3|00003||- Décès de MARTIN Claire en second ,0");
  EXPECT_EQ(deces[0].find("999"), std::string::npos);
}

// Her heirs cannot be checked: her first death and both chains fail, and
// what they would have printed is left out rather than taken from CLIPART.
TEST_F(TaxSynthesisSuccession, AFailedComputationPrintsOnlyWhatWasComputed) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", kConjoint + "1002"));
  EcritTexteItemHF("SUCCRESE", 8, "10999");  // an unknown kinship
  HModifie("SUCCRESE");
  ScriptedHostForTest hote("window MESSERR\n key ESC\n");
  PrepareImpSyfi(kDefunt, 1);
  const std::vector<std::string> lignes = LignesSuccessionSyfi();
  EXPECT_EQ(LignesCode(lignes, "IWSYNTHFISC3"),
            std::vector<std::string>{"IWSYNTHFISC3|00002||- Décès de MARTIN Pierre en premier ,10164"});
  EXPECT_TRUE(LignesCode(lignes, "IWSYNTHFISC4").empty());
  EXPECT_EQ(hote.Commands().back(), "FERME");
}

TEST_F(TaxSynthesisSuccession, SinglePersonHasOneDeath) {
  SituationCouple = 0;
  ModifieClient(kDefunt, 13, "C");
  ScriptedHostForTest hote("");
  PrepareImpSyfi(kDefunt, 1);
  const std::vector<std::string> lignes = LignesSuccessionSyfi();
  EXPECT_EQ(LignesCode(lignes, "IWSYNTHFISC5"), std::vector<std::string>{"IWSYNTHFISC5|00001||0"});
  const std::vector<std::string> deces = LignesCode(lignes, "IWSYNTHFISC7");
  ASSERT_EQ(deces.size(), 1u);
  EXPECT_EQ(deces[0].rfind("IWSYNTHFISC7|00001||- Décès de MARTIN Pierre,", 0), 0u) << deces[0];
  EXPECT_EQ(deces[0].find("999"), std::string::npos);
  for (const char* code : {"IWSYNTHFISC3", "IWSYNTHFISC4", "IWSYNTHFISC6"})
    EXPECT_TRUE(LignesCode(lignes, code).empty()) << code;
}

TEST_F(TaxSynthesisSuccession, NothingIsWrittenWithoutASectionToPrint) {
  struct Cas {
    const char* nom;
    const char* drapeaux;
    int exemplaires;
    const char* dossier;
  };
  const Cas cas[] = {
      {"no flag ticked", "NNN", 1, "AB0000011"},
      {"no copy", "OOO", 0, "AB0000011"},
      {"no CLIPART", "OOO", 1, "AB0000021"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FixeDrapeauxSyfi(kDefunt, c.drapeaux);
    ScriptedHostForTest hote("");
    PrepareImpSyfi(c.dossier, c.exemplaires);
    EXPECT_TRUE(ClesTravaux("IMPSYFI").empty());
    EXPECT_TRUE(hote.Commands().empty());
  }
}

// ---- Income tax and IFI ----------------------------------------------------

constexpr const char* kSyfiBaremes = R"(
BARIMPOT
record
  1 = 2025
  2 = 01
  3 = 0
  4 = 11497
  5 = 0
record
  1 = 2025
  2 = 02
  3 = 11497
  4 = 29315
  5 = 0.11
record
  1 = 2025
  2 = 03
  3 = 29315
  4 = 83823
  5 = 0.3
record
  1 = 2025
  2 = 04
  3 = 83823
  4 = 180294
  5 = 0.41
)";

// Two parts, a stored notice of 60 000 taxable with net tax 4 331 and
// social levies 500; the flags of the synthesis.
std::string DossierSyfi(const char* drapeaux) {
  return std::string(R"(
CLIPART
record
  1 = 010000011
  7 = 2
  9 = 2
  74 = )") + drapeaux + R"(
CLIENT
record
  1 = 01
  2 = 000001
  3 = 1
IMPOTS
record
  1 = 010000011
  2 = 51001
  3 = 001
  20 = 60000 0 0 0 0 0 0 0 0 4331 500 0
)";
}

class TaxSynthesisTaxes : public ChapitreTest {
 protected:
  void SetUp() override {
    ChapitreTest::SetUp();
    SetTestClock({2025, 3, 10, 10, 0, 0, 0});
    DateSimulation = "20250310";
    ReinitialiseAlertesBareme();
    ReinitialiseSelectionsIFI();
    ReinitialiseAlerteCalculOvd();
    garde_ = RemplitDeclaration2042Installe;
  }
  void TearDown() override {
    RemplitDeclaration2042Installe = garde_;
    ChapitreTest::TearDown();
  }
  std::function<void(const std::string&, const std::string&)> garde_;
};

// A couple's two parts put 60 000 in the 30 % bracket, which starts at
// 2 x 29 315: 1 370 are taxed in it; the boxes of the return give the rental
// and investment incomes.
TEST_F(TaxSynthesisTaxes, IncomeTaxSection) {
  SituationCouple = 1;
  ChargeFichiers(kSyfiBaremes);
  std::string dossier = DossierSyfi("ONN");
  dossier.replace(dossier.find("1 = 010000011\n  2 = 51001"), 13, "1 = 010000013");  // a couple's return
  ChargeFichiers(dossier);
  RemplitDeclaration2042Installe = [](const std::string&, const std::string&) {
    // Rents 12 000 less a deficit of 2 000 carried, then 3 000 of older
    // deficits; dividends 1 000 and interest 500, less 200 of expenses.
    const struct {
      int16_t box;
      double valeur;
    } cases[] = {{2102, 12000}, {1113, 2000}, {1155, 3000}, {2084, 1000}, {1095, 500}, {1255, 200}};
    for (const auto& c : cases) AffecteCaseEntreeOvd(c.box, c.valeur);
  };
  ScriptedHostForTest hote("");
  PrepareImpSyfi("010000011", 1);
  const std::vector<std::string> lignes = LignesTravail("IMPSYFI");
  EXPECT_EQ(LignesCode(lignes, "IWSYNTHFISC1"),
            (std::vector<std::string>{
                "IWSYNTHFISC1|00001||Montant de l'impôt,4331",
                "IWSYNTHFISC1|00002||Tranche Marginale d'Imposition (TMI),30.00",
                "IWSYNTHFISC1|00003||Revenus taxés dans la TMI,1370",
                "IWSYNTHFISC1|00004||Montant des revenus fonciers taxables,7000",
                "IWSYNTHFISC1|00005||Montant des revenus mobiliers taxables,1300",
                "IWSYNTHFISC1|00006||Montant de CSG CRDS et prélèvements sociaux,500,17.20",
            }));
  EXPECT_EQ(LignesCode(lignes, "IWTYPIMP"), std::vector<std::string>{"IWTYPIMP|||IMPSYFI,1,O,O,N,N"});
  EXPECT_EQ(LignesCode(lignes, "IWIRPP1").size(), 13u);
  EXPECT_EQ(LignesCode(lignes, "IWBARIRPP").size(), 3u);
  EXPECT_TRUE(LignesCode(lignes, "IWNUMCLI").empty());
  EXPECT_TRUE(LignesCode(lignes, "IWSYNTHFISC2").empty());
  EXPECT_EQ(hote.Commands().back(), "FERME");
}

// A rental deficit larger than the rents leaves no rental income.
TEST_F(TaxSynthesisTaxes, RentalIncomeNeverBelowZero) {
  ChargeFichiers(kSyfiBaremes);
  ChargeFichiers(DossierSyfi("ONN"));
  RemplitDeclaration2042Installe = [](const std::string&, const std::string&) {
    AffecteCaseEntreeOvd(2102, 5000);
    AffecteCaseEntreeOvd(1113, 1000);
    AffecteCaseEntreeOvd(1155, 9000);
  };
  ScriptedHostForTest hote("");
  PrepareImpSyfi("010000011", 1);
  EXPECT_EQ(LignesCode(LignesTravail("IMPSYFI"), "IWSYNTHFISC1")[3],
            "IWSYNTHFISC1|00004||Montant des revenus fonciers taxables,0");
}

// A stored option without scale rows: no marginal bracket.
TEST_F(TaxSynthesisTaxes, NoScaleRowsGiveNoMarginalBracket) {
  ChargeFichiers(kSyfiBaremes);
  std::string dossier = DossierSyfi("ONN");
  dossier.replace(dossier.find("7 = 2"), 5, "7 = 3");
  ChargeFichiers(dossier);
  ScriptedHostForTest hote("");
  PrepareImpSyfi("010000011", 1);
  const std::vector<std::string> lignes = LignesCode(LignesTravail("IMPSYFI"), "IWSYNTHFISC1");
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_EQ(lignes[1], "IWSYNTHFISC1|00002||Tranche Marginale d'Imposition (TMI),0.00");
  EXPECT_EQ(lignes[2], "IWSYNTHFISC1|00003||Revenus taxés dans la TMI,0");
}

// Only the option "1" as stored takes the installed tax data's campaign
// (2026); an unknown option shows the scale of option "1" but for the work
// year.
TEST_F(TaxSynthesisTaxes, CampaignFollowsTheStoredOption) {
  ChargeFichiers(kSyfiBaremes);
  ChargeFichiers(R"(
BARIMPOT
record
  1 = 2026
  2 = 01
  3 = 0
  4 = 11600
  5 = 0
record
  1 = 2026
  2 = 02
  3 = 11600
  4 = 999999999
  5 = 0.11
)");
  struct Cas {
    const char* option;
    const char* annee;
  };
  const Cas cas[] = {{"1", "2026"}, {"7", "2025"}};
  for (const Cas& c : cas) {
    std::string dossier = DossierSyfi("ONN");
    dossier.replace(dossier.find("7 = 2"), 5, std::string("7 = ") + c.option);
    ChargeFichiers(dossier);
    ScriptedHostForTest hote("");
    PrepareImpSyfi("010000011", 1);
    const std::vector<std::string> lignes = LignesTravail("IMPSYFI");
    EXPECT_EQ(LignesCode(lignes, "IWIRPPAN"), std::vector<std::string>{std::string("IWIRPPAN|00001||") + c.annee})
        << c.option;
    for (const std::string& k : ClesTravaux("IMPSYFI")) SupprimeLignesInterfa(k);
    SupprimeParPrefixe("IMPOTS", "CODCLEF", "01000001");
    SupprimeParPrefixe("CLIPART", "CODCLI", "01000001");
    SupprimeParPrefixe("CLIENT", "CODCLI", "01000001");
  }
}

// A rental property of 2 000 000: 500 000 at 0.5 % and 700 000 at 0.7 %.
TEST_F(TaxSynthesisTaxes, IfiSectionShowsTheMarginalBracket) {
  ChargeFixtureOuEchoue("BARISF", kBarisf2024);
  ChargeFichiers(DossierSyfi("NON"));
  ChargeFichiers(R"(
IMMORAPP
record
  1 = 010000011
  2 = 02001
  3 = 001
  4 = 2000000
  5 = Immeuble
IMPOTS
record
  1 = 010000011
  2 = 51005
  3 = 001
  20 = 100000 100000 100000 100000 100000 100000 100000 100000 100000 100000 100000 100000
)");
  ScriptedHostForTest hote("");
  PrepareImpSyfi("010000011", 1);
  const std::vector<std::string> lignes = LignesTravail("IMPSYFI");
  EXPECT_EQ(LignesCode(lignes, "IWSYNTHFISC2"),
            (std::vector<std::string>{
                "IWSYNTHFISC2|00001||Montant de l'impôt,     7400",
                "IWSYNTHFISC2|00002||Tranche marginale de taxation (TM),     0.70",
                "IWSYNTHFISC2|00003||Actifs taxés dans la Tranche marginale,   700000",
                "IWSYNTHFISC2|00004||Coût fiscal engendré par les actifs taxés dans TM,     4900",
            }));
  EXPECT_EQ(LignesCode(lignes, "IW2012ISF"), std::vector<std::string>{"IW2012ISF|||N"});
  // Only the category with amounts, and the total.
  ASSERT_EQ(LignesCode(lignes, "IWTABISF").size(), 1u);
  EXPECT_EQ(LignesCode(lignes, "IWTABISF")[0].substr(0, 15), "IWTABISF|00002|");
  ASSERT_EQ(LignesCode(lignes, "IWTOTISF").size(), 1u);
  EXPECT_EQ(LignesCode(lignes, "IWTOTISF")[0].substr(0, 21), "IWTOTISF|00013||TOTAL");
  EXPECT_TRUE(LignesCode(lignes, "IWSYNTHFISC1").empty());
}

}  // namespace
}  // namespace velmora
