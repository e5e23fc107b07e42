#include "simulations/furnished/property_company_associate.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/scripted_host_support.h"
#include "simulations/furnished/property_company_fixture.h"

namespace velmora {
namespace {

class AssocieSCITest : public testing::EtudeSCITest {
 protected:
  void SetUp() override {
    EtudeSCITest::SetUp();
    EffaceTablesFoyerSCI();
  }
  static void Etude(const std::string& type, const std::string& debut, int duree) {
    EtudeFoyer(type, debut, duree);
  }
  static void Achat(float emprunt) {
    SimSCI.OrigineBien.Set("1");
    SimSCI.ValeurTerrain.Set(100000);
    SimSCI.ValeurImmeuble.Set(300000);
    SimSCI.FraisAcquisition.Set(30000);
    SimSCI.MontantEmprunt.Set(emprunt);
  }
  // The SCI under corporate tax: its yearly cash flow, its result and its
  // corporate tax, as its tables would hold them.
  static void SocieteIS(std::initializer_list<std::array<double, 3>> annees) {
    TabTresorerieSCIIS.assign(annees.size() + 2, {});
    TabResultatSCIIS.assign(annees.size() + 2, {});
    int y = 1;
    for (const auto& a : annees) {
      TabTresorerieSCIIS[y][5] = a[0];
      TabResultatSCIIS[y][6] = a[1];
      TabResultatSCIIS[y][7] = a[2];
      ++y;
    }
  }
  static std::vector<std::string> Infos(const testing::ScriptedHostForTest& hote) {
    std::vector<std::string> e;
    for (const std::string& c : hote.Commands())
      if (c.rfind("Info,", 0) == 0 || c.rfind("INFO,", 0) == 0) e.push_back(c);
    return e;
  }
};

TEST_F(AssocieSCITest, TheOutlayNetOfTheLoanIsPutInWhenLettingStarts) {
  struct Cas {
    const char* nom;
    float emprunt;
    const char* location;
    std::vector<std::pair<int, double>> apports;  // study year, value 4
    size_t infos;
  };
  const Cas cas[] = {
      {"loan below the outlay", 350000, "20250101", {{1, -80000}, {2, 0}}, 0},
      // The surplus of loan is carried to the last year and told.
      {"loan above the outlay", 500000, "20250101", {{1, 0}, {9, 0}, {10, 70000}}, 1},
      // The loan received in year 1 waits for the outlay of year 3.
      {"letting in year 3", 350000, "20270101", {{1, 0}, {2, 0}, {3, -80000}}, 0},
  };
  for (const Cas& c : cas) {
    testing::ScriptedHostForTest hote("");
    ReinitialiseSimSCI();
    Etude("1", "20250101", 10);
    Achat(c.emprunt);
    SimSCI.DateExploitation.Set(c.location);
    CalculeTresorerieAssocieSCI();
    for (const auto& [annee, attendu] : c.apports)
      EXPECT_DOUBLE_EQ(TabTresorerie[annee][4], attendu) << c.nom << " " << annee;
    EXPECT_EQ(Infos(hote).size(), c.infos) << c.nom;
  }
}

TEST_F(AssocieSCITest, ALettingDateOutOfTheTableCountsInYearOne) {
  testing::ScriptedHostForTest hote("");
  Etude("1", "20250101", 10);
  Achat(350000);
  SimSCI.DateExploitation.Set("20600101");
  CalculeTresorerieAssocieSCI();
  EXPECT_DOUBLE_EQ(TabTresorerie[1][4], -80000);
  EXPECT_EQ(Erreurs(hote).size(), 1u);
}

TEST_F(AssocieSCITest, OnlyASoldUsufructBringsItsPrice) {
  struct Cas {
    const char* type;
    const char* origine;
    double apport1;
  };
  // 10 000 less its levies (17.2 %) and tax at the marginal 30 %.
  const Cas cas[] = {{"1", "2", 0}, {"2", "1", 0}, {"2", "2", 10000 - 4720}, {"3", "1", 10000 - 4720},
                     {"4", "2", 0}, {"5", "2", 0}};
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude(c.type, "20250101", 10);
    SimSCI.OrigineBien.Set(c.origine);
    SimSCI.ValeurUsufruit.Set(10000);
    CalculeTresorerieAssocieSCI();
    const double attendu = std::string(c.type) == "5" ? 0 : c.apport1;
    EXPECT_NEAR(TabTresorerie[1][4], attendu, 0.01) << c.type << c.origine;
  }
}

TEST_F(AssocieSCITest, DividendsFirstRepayTheFundingThenAreTaxed) {
  Etude("4", "20250101", 2);
  SimSCI.OrigineBien.Set("2");
  SimSCI.DistributionAnnuelle = 1;
  SocieteIS({{-5000, 0, 0}, {8000, 7000, 1000}});
  CalculeTresorerieAssocieSCI();
  EXPECT_DOUBLE_EQ(TabTresorerie[1][4], -5000);
  EXPECT_DOUBLE_EQ(TabTresorerie[1][1], 0);
  // 6 000 after tax distributed; 5 000 repays the funding, 1 000 received
  // in 2026 is taxed at 12.8 % + 18.6 % (dividends from 2026: CSG 10.6 %).
  EXPECT_DOUBLE_EQ(TabTresorerie[2][1], 6000);
  EXPECT_NEAR(TabTresorerie[2][6], -314, 1e-3);
  EXPECT_NEAR(TabTresorerie[2][7], 5686, 1e-3);
}

// The SCI under corporate tax keeps its cash (no yearly distribution): a
// year short of cash draws first on what it kept, with its interest, and
// the associate puts in only the rest, for his share.
TEST_F(AssocieSCITest, TheAssociateCoversOnlyWhatTheKeptCashCannot) {
  struct Cas {
    const char* nom;
    double garde, placement, flux;  // cash kept at the end of year 1, its rate, year 2's flow
    double apport2;                 // value 4 of year 2, client's half
  };
  const Cas cas[] = {
      {"kept cash covers the shortfall", 8000, 0, -5000, 0},
      // 3 000 kept, 5 000 short: the company pays 3 000, the associates 2 000.
      {"kept cash covers a part", 3000, 0, -5000, -1000},
      // 3 000 kept earn 2 %: 3 060 towards the 5 000.
      {"the kept cash's interest counts", 3000, 0.02f, -5000, -970},
      {"nothing kept", 0, 0, -5000, -2500},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude("4", "20250101", 2);
    SimSCI.OrigineBien.Set("2");
    SimSCI.TauxDetention.Set(0.5f);
    SimSCI.TauxPlacement.Set(static_cast<float>(c.placement));
    SocieteIS({{c.garde, 0, 0}, {c.flux, 0, 0}});
    TabTresorerieSCIIS[1][6] = c.garde;
    CalculeTresorerieAssocieSCI();
    EXPECT_DOUBLE_EQ(TabTresorerie[1][4], 0) << c.nom;
    EXPECT_NEAR(TabTresorerie[2][4], c.apport2, 1e-3) << c.nom;
  }
}

TEST_F(AssocieSCITest, DividendTaxByYearAndMethod) {
  struct Cas {
    const char* debut;
    const char* methode;
    double impot;  // on a taxable dividend of 1 000
  };
  const Cas cas[] = {
      {"20250101", "1", 300},  // 2025: 12.8 % + 17.2 %
      {"20260101", "1", 314},  // 2026: 12.8 % + 18.6 %
      {"20180101", "2", 300},  // the flat levy whatever the method
      // Before 2018: the levies of the year (15.5 %) and 60 % at 30 %.
      {"20170101", "1", 155 + 180},
      {"20170101", "7", 155},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    EffaceTablesFoyerSCI();
    Etude("4", c.debut, 1);
    SimSCI.ModeFiscalite.Set(c.methode);
    SimSCI.DistributionAnnuelle = 1;
    SocieteIS({{1000, 1000, 0}});
    CalculeTresorerieAssocieSCI();
    EXPECT_NEAR(-TabTresorerie[1][6], c.impot, 1e-3) << c.debut << c.methode;
  }
}

TEST_F(AssocieSCITest, KindFiveShowsOnlyTheHouseholdsSaving) {
  Etude("5", "20250101", 2);
  Achat(100000);
  SimSCI.Loyer.Set(20000);
  CalculeFluxSCI();
  TabImpotsAnnuels[1][12] = 150;
  CalculeTresorerieAssocieSCI();
  for (int v = 1; v <= 5; ++v) EXPECT_DOUBLE_EQ(TabTresorerie[1][v], 0) << v;
  EXPECT_DOUBLE_EQ(TabTresorerie[1][6], 150);
  EXPECT_DOUBLE_EQ(TabTresorerie[1][7], 150);
}

}  // namespace
}  // namespace velmora
