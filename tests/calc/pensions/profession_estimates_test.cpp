#include "calc/pensions/profession_estimates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "calc/pensions/fund_dossier.h"
#include "foundation/database/items/profcli.h"
#include "foundation/text/conversions.h"
#include "pension_fixture.h"

namespace velmora {
namespace {

using namespace velmora::testing;

const std::string kClientProfession = "AB0000011";
const std::string kVideProfession(8, ' ');

std::vector<std::pair<std::string, std::string>> gLancees;

void Note(const char* routine, const std::string& cle) { gLancees.emplace_back(routine, cle); }

class Dispatchers : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    gLancees.clear();
    SuiviRoutinesRetraite = Note;
    AjouteClient({.code = kClientProfession, .naissance = "19700101", .civilite = "1",
                  .ageRetraite = 64});
  }
  void TearDown() override {
    ReinitialiseSuiviRoutinesRetraite();
    DossierTest::TearDown();
  }
};

TEST(RoutineDuRegime, NamesTheRoutineOfEachSchemeCode) {
  struct Cas { int tier; int code; const char* nom; };
  const Cas cas[] = {
      {1, 1, "CalculeRetraiteBaseProfLib"},      {1, 2, "CalculeRetraiteBaseProfLib"},
      {1, 3, "CalculeRetraiteBaseProratisee"},   {1, 4, "CalculeRetraiteRegimeGeneral"},
      {1, 5, "CalculeRetraiteBaseExploitants"},  {1, 6, "CalculeRetraiteRegimeGeneral"},
      {1, 7, "CalculeRetraiteRegimeGeneral"},    {1, 8, "CalculeRetraiteBaseFonctionnaires"},
      {1, 0, nullptr},                           {1, 9, nullptr},
      {2, 1, "CalculeRetraiteComplSalaries"},    {2, 2, "CalculeRetraiteComplAuxiliairesMedicaux"},
      {2, 3, "CalculeRetraiteComplMedecins"},    {2, 4, "CalculeRetraiteComplDentistes"},
      {2, 5, "CalculeRetraiteComplVeterinaires"}, {2, 6, "CalculeRetraiteComplNotaires"},
      {2, 7, "CalculeRetraiteComplArchitectes"}, {2, 8, "CalculeRetraiteComplArtistes"},
      {2, 9, "CalculeRetraiteComplArtistes"},    {2, 10, "CalculeRetraiteComplArtistes"},
      {2, 11, "CalculeRetraiteComplOfficiersMinisteriels"},
      {2, 12, "CalculeRetraiteComplAgentsGeneraux"},
      {2, 13, "CalculeRetraiteComplComptables"}, {2, 14, "CalculeRetraiteComplArchitectes"},
      {2, 15, "CalculeRetraiteComplAvocats"},    {2, 16, "CalculeRetraiteComplExploitants"},
      {2, 17, "CalculeRetraiteComplArtisans"},   {2, 18, "CalculeRetraiteComplIndustriels"},
      {2, 19, "CalculeRetraiteComplPharmaciens"}, {2, 20, nullptr},
      {2, 0, nullptr},                           {2, -1, nullptr},
      {3, 1, "CalculeRetraiteSuppSagesFemmes"},  {3, 2, "CalculeRetraiteSuppAuxiliairesMedicaux"},
      {3, 3, "CalculeRetraiteSuppMedecins"},     {3, 4, "CalculeRetraiteSuppDentistes"},
      {3, 5, "CalculeRetraiteSuppPharmaciens"},  {3, 6, "CalculeRetraiteSuppArtistes"},
      {3, 7, nullptr},                           {3, 8, nullptr},
      {3, 9, "CalculeRetraiteSuppMusiciens"},    {3, 10, "CalculeRetraiteSuppDramatiques"},
      {3, 11, nullptr},                          {4, 1, nullptr},
  };
  for (const auto& c : cas) {
    const RoutineRegime* r = RoutineDuRegime(c.tier, c.code);
    if (!c.nom) {
      EXPECT_EQ(r, nullptr) << c.tier << "/" << c.code;
    } else {
      ASSERT_NE(r, nullptr) << c.tier << "/" << c.code;
      EXPECT_STREQ(r->nom, c.nom) << c.tier << "/" << c.code;
    }
  }
}

TEST_F(Dispatchers, GeneralSchemeRunsOnceForBasicCodesFourAndSeven) {
  AjouteProfes("20002", "7", "", "");
  AjouteProfes("20001", "4", "", "");
  AjouteProfes("10001", "3", "", "");
  AjouteProfession({.client = kClientProfession, .profession = "20002"});
  AjouteProfession({.client = kClientProfession, .profession = "20001"});
  AjouteProfession({.client = kClientProfession, .profession = "10001"});
  AjouteProfession({.client = kClientProfession, .profession = "99999"});  // not in PROFES
  CalculeRetraitesBase(kClientProfession, "");
  const std::vector<std::pair<std::string, std::string>> attendu = {
      {"CalculeRetraiteBaseProratisee", kClientProfession + kVideProfession + "10001"},
      {"CalculeRetraiteRegimeGeneral", kClientProfession + kVideProfession + "20001"},
  };
  EXPECT_EQ(gLancees, attendu);
}

TEST_F(Dispatchers, BasicDispatcherClearsOnlyTheRowsOfItsCompany) {
  AjouteProfession({.client = kClientProfession, .profession = "10001"});
  AjouteProfession({.client = kClientProfession, .profession = "10001", .societe = "SOC00001"});
  for (const char* societe : {"", "SOC00001"}) {
    LitEnregistrementExact("PROFCLI", "CODCLISOCPROF",
                           kClientProfession + AjusteLongueur(societe, 8) + "10001");
    EcritPaireProfcli(items::profcli::RetraiteBase, 100, 200);
    EcritReelItemHF("PROFCLI", 9, 5);
    EcritPaireProfcli(items::profcli::ReversionBase, 1, 2);
    EcritPaireProfcli(items::profcli::RetraiteCompl1, 300, 400);
    HModifie("PROFCLI");
  }
  CalculeRetraitesBase(kClientProfession, "SOC00001");
  LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", kClientProfession + "SOC00001" + "10001");
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 1), 0);
  EXPECT_EQ(ReelItemHF("PROFCLI", 9), 0);
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::ReversionBase, 1), 0);
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 1), 400);  // another tier
  LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", kClientProfession + kVideProfession + "10001");
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 1), 200);
}

TEST_F(Dispatchers, ComplementaryDispatcherListsAProfessionOnceWithTheCompanyGiven) {
  AjouteProfes("10001", "", "3", "3");
  AjouteProfession({.client = kClientProfession, .profession = "10001"});
  AjouteProfession({.client = kClientProfession, .profession = "10001", .societe = "SOC00001"});
  AjouteProfession({.client = "AB0000012", .profession = "10001"});
  CalculeRetraitesComplementaires(kClientProfession, "SOC00001", "");
  CalculeRetraitesSupplementaires(kClientProfession, "");
  const std::vector<std::pair<std::string, std::string>> attendu = {
      {"CalculeRetraiteComplMedecins", kClientProfession + "SOC00001" + "10001"},
      {"CalculeRetraiteSuppMedecins", kClientProfession + kVideProfession + "10001"},
  };
  EXPECT_EQ(gLancees, attendu);
}

TEST_F(Dispatchers, AForcedProfessionRecomputesItsComplementarySchemeOnly) {
  AjouteProfes("10001", "", "3", "");
  AjouteProfes("10002", "", "3", "");
  AjouteProfes("10003", "", "4", "");
  for (const char* p : {"10001", "10002", "10003"})
    AjouteProfession({.client = kClientProfession, .profession = p});
  CalculeRetraitesComplementaires(kClientProfession, "", "10002");
  ASSERT_EQ(gLancees.size(), 2u);
  EXPECT_EQ(gLancees[0].second, kClientProfession + kVideProfession + "10001");
  EXPECT_EQ(gLancees[1].second, kClientProfession + kVideProfession + "10002");
  // a forced code the table lacks counts as none
  gLancees.clear();
  CalculeRetraitesComplementaires(kClientProfession, "", "77777");
  EXPECT_EQ(gLancees.size(), 3u);
}

TEST_F(Dispatchers, TakeAtMostFortyProfessions) {
  for (int i = 0; i < 41; ++i) {
    const std::string code = "1" + FormateEntier(i, 4);
    AjouteProfes(code, "", "", "6");
    AjouteProfession({.client = kClientProfession, .profession = code});
  }
  CalculeRetraitesSupplementaires(kClientProfession, "");
  ASSERT_EQ(gLancees.size(), 40u);
  EXPECT_EQ(gLancees.back().second, kClientProfession + kVideProfession + "10039");
}

// A doctor who was salaried before setting up, with two periods of practice
// and rights in the three funds; married, three children.
class LiberalDossier : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    AjouteClient({.code = kClientProfession, .naissance = "19700101", .situation = "M", .civilite = "2",
                  .ageRetraite = 64, .mariage = "19950601", .nbEnfants = 3});
    AjouteClient({.code = "AB0000012", .naissance = "19680315", .civilite = "1"});
    AjouteEnfantDe("AB0000013", "001", "19970101");
    AjouteEnfantDe("AB0000013", "002", "19990101");
    AjouteEnfantDe("AB0000011", "003", "20050101");
    AjouteProfes("10001", "1", "3", "3");
    AjouteProfes("03000", "4", "1", "");
    AjouteProfession({.client = kClientProfession, .profession = "10001", .points1 = 9.5f,
                      .pointsSupp = 6, .pointsBase = 480});
    AjouteProfession({.client = kClientProfession, .profession = "03000", .enActivite = "N"});
    AjoutePeriode(kClientProfession, "03000", "19930101", "19991231");
    AjoutePeriode(kClientProfession, "10001", "20000101", "20091231");
    AjoutePeriode(kClientProfession, "10001", "20100101", "", "O");
    AjouteDroits(kClientProfession, "PROFLIB", "", 9000);
    AjouteDroits(kClientProfession, "MEDECINS", "1", 180);
    AjouteDroits(kClientProfession, "MEDECINS", "2", 40);
    AjouteDroits(kClientProfession, "MEDECSUP", "", 120);
    for (int annee = 1993; annee <= 2024; ++annee) AjoutePlafond(std::to_string(annee), 40000);
    for (int annee = 1993; annee <= 1999; ++annee) AjouteSalaire(kClientProfession, "03000", annee, 25000);
  }
};

std::string LignesProfcli() {
  std::ostringstream out;
  char ligne[200];
  HLitPremier("PROFCLI", "CODCLISOCPROF");
  while (!HEnDehors()) {
    out << "[" << TexteCleHF("PROFCLI", "CODCLISOCPROF") << "]\n";
    const struct { const char* nom; int item; int n; } items[] = {
        {"RetraiteBase", 6, 2},     {"DecoteBase", 7, 1},        {"MajorationBase", 8, 1},
        {"ReversionBase", 11, 2},   {"RetraiteCompl1", 12, 2},   {"RetraiteCompl2", 13, 2},
        {"DecoteCompl1", 14, 1},    {"DecoteCompl2", 15, 1},     {"MajorationCompl1", 16, 1},
        {"MajorationCompl2", 17, 1}, {"ReversionCompl1", 18, 2}, {"ReversionCompl2", 19, 2},
        {"PointsAnnuels", 21, 2},   {"RetraiteSupp", 22, 2},     {"DecoteSupp", 23, 1},
        {"MajorationSupp", 24, 1},  {"ReversionSupp", 25, 2},
    };
    for (const auto& i : items) {
      if (i.n == 2)
        std::snprintf(ligne, sizeof ligne, "%s = %.2f %.2f\n", i.nom, ReelItemHF("PROFCLI", i.item, 0),
                      ReelItemHF("PROFCLI", i.item, 1));
      else
        std::snprintf(ligne, sizeof ligne, "%s = %.2f\n", i.nom, ReelItemHF("PROFCLI", i.item));
      out << ligne;
    }
    out << "AgeRegime = " << ItemInt16("PROFCLI", items::profcli::AgeRegime) << "\n";
    HLitSuivant("PROFCLI", "CODCLISOCPROF");
  }
  return out.str();
}

TEST_F(LiberalDossier, ProfessionRecordsMatchTheGoldenFile) {
  CalculeRetraitesBase(kClientProfession, "");
  CalculeRetraitesComplementaires(kClientProfession, "", "");
  CalculeRetraitesSupplementaires(kClientProfession, "");
  const std::string obtenu = LignesProfcli();
  const std::string chemin =
      std::string(VELMORA_SOURCE_DIR) + "/tests/calc/pensions/golden/profcli_liberal_dossier.txt";
  if (std::getenv("VELMORA_REGENERATE_GOLDEN")) {
    std::ofstream(chemin) << obtenu;
    GTEST_SKIP() << "golden file written";
  }
  std::ifstream f(chemin);
  ASSERT_TRUE(f) << chemin;
  std::stringstream attendu;
  attendu << f.rdbuf();
  EXPECT_EQ(obtenu, attendu.str());
}

// Born on 1 January 1970, leaving at 66: her legal age is 64 (the 2023
// reform, and the law for 2026 alike, from the births of 1969), so the two
// years past it give 8 quarters of increase at 1.25 % (she holds more than
// 8 quarters beyond those required): 10 % of the salaried basic pension
// (prorated on the 172 quarters her generation needs), 3 779.07 x 10 % =
// 377.91, where 62 would have given 16 quarters, 20 %.
TEST_F(LiberalDossier, TheIncreaseCountsFromTheLegalAgeOf64) {
  CalculeRetraitesBase(kClientProfession, "");
  HLitRecherche("PROFCLI", "CODCLISOCPROF", kClientProfession + kVideProfession + "03000");
  ASSERT_FALSE(HEnDehors());
  const double base = ReelItemHF("PROFCLI", items::profcli::RetraiteBase);
  EXPECT_NEAR(base, 3779.07, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::MajorationBase), 0.10 * base, 0.01);
}

TEST_F(LiberalDossier, ProfessionItemsFollowTheTierConvention) {
  CalculeRetraitesBase(kClientProfession, "");
  CalculeRetraitesComplementaires(kClientProfession, "", "");
  CalculeRetraitesSupplementaires(kClientProfession, "");
  ASSERT_TRUE(LitProfession(kClientProfession, "10001"));
  // 54 years old retiring at 64: ten future years of each fund's points;
  // a basic point at the work year's value, 2024's 0,6399
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 0), 9000 * 0.6399, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 1), 10 * 480 * 0.6399, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 0), 220 * 70.05, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 1), 10 * 9.5 * 70.05, 0.01);
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl2, 0), 0);
  const double compl1 = 220 * 70.05 + 10 * 9.5 * 70.05;
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::DecoteCompl1), 0.05 * compl1, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::MajorationCompl1), 0.1 * compl1, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteSupp, 0), 120 * 11.48, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteSupp, 1), 10 * 6 * 11.48, 0.01);
  EXPECT_GT(ReelItemHF("PROFCLI", items::profcli::ReversionCompl1, 1), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 60);
  // the salaried profession went to the general and salaried schemes
  ASSERT_TRUE(LitProfession(kClientProfession, "03000"));
  EXPECT_GT(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 0), 0);
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteSupp, 0), 0);
}

}  // namespace
}  // namespace velmora
