#include "simulations/furnished/furnished_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "calc/social/social_ceiling.h"
#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/print_jobs/rows/furnished_rows.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/rate_of_return_check.h"
#include "simulations/print_rows_support.h"
#include "simulations/realestate/rental_fixture.h"

namespace velmora {
namespace {

constexpr const char* kJobNBIC = "20261214230000";
const std::string kCleMartinLignesNBIC = std::string("SIMNLM00") + std::string(8, ' ') + "010000011001";
const std::string kCleAnnecyLignesNBIC = std::string("SIMNLM00") + std::string(8, ' ') + "010000011002";
const std::string kCleEtudeLignesNBIC = std::string("SIMNLM00") + std::string(8, ' ') + "010000011007";

// The cells of a print row's text, split at its commas.
std::vector<std::string> cellules(const std::string& ligne) {
  std::vector<std::string> c;
  std::stringstream s(ligne.substr(ligne.rfind('|') + 1));
  for (std::string x; std::getline(s, x, ',');) c.push_back(x);
  return c;
}

class LignesNBICTest : public testing::EtudesLocativesTest {
 protected:
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    AlloueZonesGlobales();
    ChargeEchantillonImpot();
    ReinitialiseSimNBIC();
  }
  void TearDown() override {
    ReinitialiseSimNBIC();
    LibereZonesGlobales();
    EtudesLocativesTest::TearDown();
  }
  // A study of MARTIN's dossier (007 unless said): the lines given, then
  // loan 1 when given.
  void Stocke(const std::string& lignes, const std::string& emprunt = "",
              const std::string& sequence = "007") {
    std::string t = Fiche("SIMNLM00", "010000011", sequence, lignes);
    if (!emprunt.empty()) t += Fiche("SIMNLM01", "010000011", sequence, emprunt);
    Charge(t);
  }
  static std::vector<std::string> Lignes() { return testing::LignesInterfa(kJobNBIC); }
  static std::vector<std::string> DeCode(const std::string& code) {
    std::vector<std::string> r;
    for (const std::string& l : Lignes())
      if (l.rfind(code + "|", 0) == 0) r.push_back(l);
    return r;
  }
};

// The sample's LMNP study of MARTIN, every row the print writes.
TEST_F(LignesNBICTest, TheSampleStudyMatchesItsGoldenDump) {
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleMartinLignesNBIC, kJobNBIC);
  std::string ecrit;
  for (const std::string& l : Lignes()) ecrit += l + "\n";
  testing::CompareAuGolden(
      std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/furnished/golden/nbic_martin.txt", ecrit);
  const auto entete = DeCode("IWTYPIMP");
  ASSERT_EQ(entete.size(), 1u);
  EXPECT_EQ(entete[0], "IWTYPIMP|||IMPSIMNBIC,1,O,O,O,O,O,O,O,O,O,O,");
  // The average effort once, with the computation's figure.
  EXPECT_EQ(DeCode(kLigneEffortMoyenNBIC).size(), 1u);
  EXPECT_FALSE(SimNBICChargee);
}

TEST_F(LignesNBICTest, YearlySeriesFollowTheDuration) {
  struct Cas {
    int duree;
    size_t flux, activite, impot, tresorerie;
  };
  for (const Cas c : {Cas{0, 1, 0, 1, 2}, Cas{3, 4, 3, 4, 5}}) {
    const std::string sequence = "01" + std::to_string(c.duree);
    Stocke("  @97 = int16: " + std::to_string(c.duree) +
               "\n  @95 = text(1): B\n  @99 = text(8): 20250101\n  @108 = text(8): 20250101\n"
               "  @117 = single: 100000\n  @129 = single: 5000\n  @765 = single: 1\n"
               "  @1165 = single: 40000\n  @3573 = text(1): 2\n",
           "", sequence);
    testing::ScriptedHostForTest hote("");
    PrepareImpSimNBIC(kCleEtudeLignesNBIC.substr(0, 25) + sequence, kJobNBIC);
    EXPECT_EQ(DeCode(kLigneFluxNBIC).size(), c.flux) << c.duree;
    EXPECT_EQ(DeCode(kLigneActiviteBICNBIC).size(), c.activite) << c.duree;
    EXPECT_EQ(DeCode(kLigneFiscaliteNBIC).size(), c.flux) << c.duree;
    EXPECT_EQ(DeCode(kLigneImpotNBIC).size(), c.impot) << c.duree;
    EXPECT_EQ(DeCode(kLigneResultatNBIC).size(), c.impot) << c.duree;
    EXPECT_EQ(DeCode(kLigneTresorerieNBIC).size(), c.tresorerie) << c.duree;
    EXPECT_EQ(DeCode(kLigneEffortNBIC).size(), c.tresorerie) << c.duree;
    EXPECT_EQ(DeCode(kLigneEffortMoyenNBIC).size(), 1u) << c.duree;
  }
}

TEST_F(LignesNBICTest, EmptyTablesWriteNoRows) {
  Stocke("  @97 = int16: 5\n  @95 = text(1): B\n  @99 = text(8): 20250101\n");
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleEtudeLignesNBIC, kJobNBIC);
  EXPECT_TRUE(DeCode(kLigneFluxNBIC).empty());
  EXPECT_TRUE(DeCode(kLigneFiscaliteNBIC).empty());
  EXPECT_TRUE(DeCode(kLigneDeficitsBICNBIC).empty());
  EXPECT_TRUE(DeCode(kLigneEmpruntNBIC).empty());
  // A comparison yield of 0: no life-insurance account.
  EXPECT_TRUE(DeCode("IWPARAMVLIB").empty());
  EXPECT_TRUE(DeCode("IWEVOL2VLIB").empty());
}

// 24 instalments from March 2025 run over three calendar years.
TEST_F(LignesNBICTest, ALoanIsSummedByCalendarYear) {
  Stocke("  @97 = int16: 5\n  @95 = text(1): B\n  @99 = text(8): 20250201\n",
         "  @32 = text(1): 2\n  @34 = single: 24000\n  @38 = text(8): 20250201\n"
         "  @47 = int16: 24\n  @49 = single: 0\n  @57 = text(8): 20250201\n  @102 = int16: 100\n"
         "  @114 = text(1): 1\n  @118 = single: 999\n");
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleEtudeLignesNBIC, kJobNBIC);
  const auto emprunts = DeCode(kLigneEmpruntNBIC);
  ASSERT_EQ(emprunts.size(), 4u);
  // An amortising loan shows no premium whatever its record holds.
  EXPECT_EQ(emprunts[0],
            "IWSIMNBICEMP|00001||010000011,emprunt amortissable,20250201,24000,24,0,versement "
            "unique,0,0,0,0,0,0,,,1");
  EXPECT_EQ(emprunts[1], "IWSIMNBICEMP|00001|00001|010000011,2025,0,10000,14000,0,0,0");
  EXPECT_EQ(emprunts[2], "IWSIMNBICEMP|00001|00002|010000011,2026,0,12000,2000,0,0,0");
  EXPECT_EQ(emprunts[3], "IWSIMNBICEMP|00001|00003|010000011,2027,0,2000,0,0,0,0");
  EXPECT_EQ(DeCode(kLigneDeblocageNBIC),
            std::vector<std::string>{"IWSIMNBICDBL|00001|00001|010000011,20250201,100"});
}

TEST_F(LignesNBICTest, AMissingStudyOnlyEmptiesTheJobAndSaysSo) {
  EcritLigneInterfa(kJobNBIC, "IWTYPIMP", 0, 0, "ANCIEN,1,O,");
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleEtudeLignesNBIC, kJobNBIC);
  EXPECT_TRUE(Lignes().empty());
  const auto lignes = hote.Lines();
  const auto erreurs = std::count_if(lignes.begin(), lignes.end(), [](const std::string& l) {
    return l.find("ERREUR,La simulation") != std::string::npos;
  });
  EXPECT_EQ(erreurs, 1);
}

TEST_F(LignesNBICTest, AComparisonYieldWritesTheLifeInsuranceAccount) {
  Stocke("  @97 = int16: 3\n  @95 = text(1): B\n  @99 = text(8): 20250101\n"
         "  @117 = single: 100000\n  @129 = single: 5000\n  @133 = single: 5000\n"
         "  @137 = single: 5000\n  @141 = single: 5000\n  @3573 = text(1): 1\n"
         "  @3579 = text(1): N\n  @3581 = text(1): N\n  @3587 = single: 2\n");
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleEtudeLignesNBIC, kJobNBIC);
  EXPECT_EQ(DeCode("IWPARAMVLIB").size(), 4u);
  EXPECT_EQ(DeCode("IWEVOL2VLIB").size(), 5u);  // D + 2 years
}

// The wizard's print of the Annecy study (Censi-Bouvard, VAT recovered):
// its rate of return is rebuilt from what its pages print. Own funds: the
// cost 180 000 + 20 000 of fees + 8 000 of furniture + 20 000 of land +
// 36 000 of VAT = 264 000 is paid at completion (2021); the 200 000 lent in
// 2020 leave 64 000, of which the 20 000 of fees are paid at the purchase
// (2020) and 44 000 at completion (2021). The VAT comes back in June 2021.
// The loan, 200 000 at 1.5 % over 240 months, is repaid at the study's end
// (September 2032, 144 instalments): 200 000 x (1.00125^240 - 1.00125^144) /
// (1.00125^240 - 1) = 87 254.32. Value at term 220 000 x 1.01^12 =
// 247 901.51. The sums put in each year are the own funds and the capital
// repaid less the printed yearly cash flow and the VAT: 2020, no rent nor
// charges before completion, 20 000 - (-3 045) = 23 045; 2021, ten months
// let and no tax for 2020's loss of 897 (carried, not set against the
// household's other incomes), 44 000 - (-5 431) - 36 000 = 13 431; then
// 2 165, 3 223 ... (from 2026 the levies on the year before at 18.6 %)
// 7 067, and 2032 87 254 - (-4 095) = 91 349; compounded over the 13 years
// 2020 to 2032 they reach 247 902 at 7.47 % in the sample's print (7,47 %,
// checked by the real-estate run). Here the later years' tax effect is what
// this harness's taxation gives, so the rate is checked against the flows
// printed, not a figure. The cash table's 2033 row (the 2032 tax paid) is no
// year of the rate, as the page says.
TEST_F(LignesNBICTest, TheRateOfTheAnnecyStudyCompoundsTheFlowsItsPagesPrint) {
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleAnnecyLignesNBIC, kJobNBIC);
  const auto nombre = [](std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t.empty() ? 0.0 : std::stod(t);
  };
  const auto tresorerie = DeCode(kLigneTresorerieNBIC);
  const auto annees = DeCode(kLigneBilanFluxRendementNBIC);
  ASSERT_EQ(tresorerie.size(), 14u);  // 2020 to 2033
  ASSERT_EQ(annees.size(), 13u);      // 2020 to 2032
  struct Attendu {
    size_t rang;
    const char* texte;
  };
  for (const Attendu& a : {Attendu{0, "2020,20000,0,0"}, Attendu{1, "2021,44000,36000,0"},
                           Attendu{2, "2022,0,0,0"}, Attendu{12, "2032,0,0,87254"}})
    EXPECT_EQ(annees[a.rang].substr(annees[a.rang].rfind('|') + 1), a.texte);
  std::vector<double> flux;
  for (size_t y = 0; y < annees.size(); ++y) {
    const auto f = cellules(annees[y]);
    const double annuel = nombre(cellules(tresorerie[y])[7]);
    flux.push_back(nombre(f[1]) + nombre(f[3]) - annuel - nombre(f[2]));
  }
  EXPECT_EQ(flux[0], 23045);
  EXPECT_EQ(flux[1], 13431);
  const auto cession = DeCode(kLigneBilanCessionNBIC);
  ASSERT_FALSE(cession.empty());
  EXPECT_EQ(cession[0].substr(cession[0].rfind('|') + 1), "247 902");
  const auto textes = DeCode(kLigneBilanTextesNBIC);
  ASSERT_EQ(textes.size(), 4u);
  const std::string phrase = textes[3].substr(textes[3].rfind('|') + 1);
  const std::string debut = "Le taux de rendement interne est de : ";
  ASSERT_EQ(phrase.rfind(debut, 0), 0u) << phrase;
  const double imprime = std::stod(phrase.substr(debut.size()));
  EXPECT_NEAR(testing::TauxQuiCapitalise(flux, 247902) * 100, imprime, 0.005) << phrase;
}

// The Annecy flat's tax as the batch of ticked studies prints it: its 2020
// loss of 897 (the loan's interest and insurance, no rent yet) is carried
// into 2021, never set against the household's other incomes, and the
// balance's "Supplément d'impôt" is the 13 years' tax less the reduction.
TEST_F(LignesNBICTest, TheAnnecyFlatsLossIsCarriedAndItsTaxIsTheBalancesSupplement) {
  testing::ScriptedHostForTest hote("");
  // The program's start-up loads the latest campaign: the cost-price ceiling
  // that keeps the Censi-Bouvard share out of the depreciation.
  ChargeParametresIR("");
  PrepareImpSimNBIC(kCleAnnecyLignesNBIC, kJobNBIC);
  const auto impots = DeCode(kLigneImpotNBIC);
  ASSERT_EQ(impots.size(), 13u);
  // With the investment: the result, the losses carried in, the taxable
  // result, the year's loss (the dossier cell first), to the cent: the loss
  // carried in and the taxable result add up to the year's result exactly.
  struct Annee {
    size_t rang;
    const char *resultat, *reportes, *imposable, *perte;
  };
  for (const Annee& a : {Annee{0, "-897.32", "0.00", "0.00", "897.32"}, Annee{1, "2533.56", "897.32", "1636.24", "0.00"},
                         Annee{2, "3879.82", "0.00", "3879.82", "0.00"}}) {
    const auto c = cellules(impots[a.rang]);
    ASSERT_EQ(c.size(), 17u);
    EXPECT_EQ(c[11], a.resultat) << a.rang;
    EXPECT_EQ(c[13], a.reportes) << a.rang;
    EXPECT_EQ(c[14], a.imposable) << a.rang;
    EXPECT_EQ(c[16], a.perte) << a.rang;
  }
  const auto depenses = DeCode(kLigneBilanDepensesNBIC);
  const auto supplement = std::find_if(depenses.begin(), depenses.end(), [](const std::string& l) {
    return l.find("|Suppl\xe9ment d'imp\xf4t,") != std::string::npos;
  });
  ASSERT_NE(supplement, depenses.end());
  EXPECT_EQ(supplement->substr(supplement->rfind(',') + 1), "3553");
}

TEST(LibellesNBIC, LoanAndContractKinds) {
  EXPECT_EQ(LibelleEmpruntNBIC("2"), "emprunt amortissable");
  EXPECT_EQ(LibelleEmpruntNBIC("3"), "emprunt in fine");
  EXPECT_EQ(LibelleEmpruntNBIC("4"), "emprunt personnalisé");
  EXPECT_EQ(LibelleEmpruntNBIC("9"), "non désigné");
  EXPECT_EQ(LibelleContratNBIC("2"), "versements successifs");
  EXPECT_EQ(LibelleContratNBIC("3"), "versements combinés");
  EXPECT_EQ(LibelleContratNBIC(""), " ");
}

}  // namespace
}  // namespace velmora
