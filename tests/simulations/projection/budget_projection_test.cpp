#include "simulations/projection/budget_projection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "simulations/projection/projection_fixture.h"
#include "simulations/projection/older_projection_producers.h"
#include "simulations/projection/yearly_income_tax.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "exchange/ifi/ifi_scale_fixture.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/tax_year_fixture.h"
#include "calc/dossier/client_helpers.h"
#include "calc/record_access.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::AjouteLigneCommune;
using testing::AjouteRevenu;
using testing::Personne;

std::string kCleBudget = "AB0000011     ";

// Work date 15 June 2024: year n is 2024 + n.
class ProjectionBudget : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    kCleBudget = "AB0000011     ";
    SituationCouple = 0;
    AlloueZonesGlobales();
  }
  void TearDown() override {
    LibereZonesGlobales();
    RazZoneCalcul();
    ReinitialiseCalculImpot();
    SituationCouple = 0;
    ReinitialiseHoteWD();
    DossierTest::TearDown();
  }
  static void Client(const std::string& code, const std::string& naissance, int16_t retraite) {
    Personne p;
    p.code = code;
    p.naissance = naissance;
    p.ageRetraite = retraite;
    AjouteClient(p);
  }
  // Duration, inflation and the six flow rates; nullptr leaves a row out.
  static void Parametres(const char* duree, const char* inflation, const char* flux) {
    if (duree) EcritLigneInterfa(kCleBudget, kLigneProjectionDuree, 0, 0, duree);
    if (inflation) EcritLigneInterfa(kCleBudget, kLigneProjectionInflation, 0, 0, inflation);
    if (flux)
      for (int k = 1; k <= 6; ++k) EcritLigneInterfa(kCleBudget, kLigneProjectionTauxFlux, k, 0, flux);
  }
  // The 2024 campaign's parameters with the 10 % deductions' floors and caps.
  static std::string ParamirAvecDeductions2024() {
    return testing::ParamirFixture(
        "2024", {{1, 14171}, {62, 4149}, {63, 1759}, {64, 2450}, {65, 4050}, {66, 873}, {67, 61},
                 {74, 1050}, {75, 1444}, {76, 0.4525}, {77, 495}, {78, 442}, {79, 4321}});
  }
  static std::vector<LigneTravail> Lignes() { return LignesTravail(kCleBudget, kLigneProjectionBudget); }
  // The household's child, born on `naissance`, attached under `limite`.
  static void Enfant(const char* naissance, int16_t limite) {
    HRaz("ENFANT");
    EcritTexteItemHF("ENFANT", 1, "AB0000013");
    EcritTexteItemHF("ENFANT", 2, "001");
    EcritTexteItemHF("ENFANT", 8, naissance);
    SetItemInt16("ENFANT", 11, limite);
    HAjoute("ENFANT");
  }
  // The household's income-tax return (rubric 51001): `montant` at its
  // amount number `indice` (0 the taxable income, 10 the social levies).
  static void RetourImpot(const char* code, float montant, int indice) {
    HRaz("IMPOTS");
    EcritTexteItemHF("IMPOTS", 1, code);
    EcritTexteItemHF("IMPOTS", 2, "51001");
    EcritTexteItemHF("IMPOTS", 3, "001");
    EcritReelItemHF("IMPOTS", 20, montant, indice);
    HAjoute("IMPOTS");
  }
  // Cell s (1-based) of row r.
  static std::string Cellule(const std::vector<LigneTravail>& l, size_t r, int s) {
    const std::string& t = l.at(r).texte;
    size_t debut = 0;
    for (int k = 1; k < s; ++k) debut = t.find(',', debut) + 1;
    return t.substr(debut, t.find(',', debut) - debut);
  }
};

TEST_F(ProjectionBudget, FlowsGrowInTodaysMoneyAndADebtIsRepaidToTheEnd) {
  Client("AB0000011", "19800101", 64);
  Parametres("5", "2", "3");
  AjouteRevenu("AB0000011", "40003", "001", 10000);
  AjouteRevenu("AB0000012", "40006", "001", 2000);  // class 5: not a series
  AjouteRevenu("AB0000011", "40009", "001", 500, "V");  // sold
  AjouteLigneCommune("DETTES", "AB0000011", "60001", "001", 6, 300);
  {
    // A debt of 1 000 repaid 300 a year.
    HLitRecherche("DETTES", "CODCLEF", "AB0000011");
    EcritReelItemHF("DETTES", 4, 1000);
    HModifie("DETTES");
  }
  AjouteLigneCommune("IMPOTS", "AB0000011", "51100", "001", 4, 800);
  AjouteLigneCommune("IMPOTS", "AB0000012", "51200", "001", 4, 150);
  AjouteLigneCommune("REVENUS", "AB0000021", "40003", "001", 4, 99999);  // another household
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0].numero1, 0);
  EXPECT_EQ(l[0].texte, "0,10000,0,0,1,0,0,300,0,0,0,800,150,0,");
  // 3 % in today's money, 2 % of inflation: 1.03 / 1.02 a year.
  EXPECT_EQ(Cellule(l, 1, 2), "1.00980392");
  EXPECT_EQ(Cellule(l, 2, 2), "1.01970396");
  EXPECT_EQ(Cellule(l, 5, 12), "1.04999025");
  EXPECT_EQ(Cellule(l, 3, 13), "1.00000000");
  // No contract: the withdrawals series stays blank over a current 1.
  EXPECT_EQ(Cellule(l, 1, 5), " ");
  // 300, 300, then the last 100, each in today's money: / 1.02 a year.
  const char* dettes[] = {"0.98039216", "0.96116878", "0.31410744", " ", " "};
  for (size_t y = 1; y <= 5; ++y) EXPECT_EQ(Cellule(l, y, 8), dettes[y - 1]) << y;
  EXPECT_EQ(l[5].numero1, 5);
}

TEST_F(ProjectionBudget, AMissingRateRowCountsAsZeroPercent) {
  struct Cas {
    const char* nom;
    const char* inflation;
    const char* flux;
    const char* annee2;
  };
  const Cas cas[] = {
      {"no inflation row", nullptr, "3", "1.06090000"},
      {"no flow rows", "2", nullptr, "0.96116878"},
      {"neither", nullptr, nullptr, "1.00000000"},
  };
  char foyer = '1';
  for (const Cas& c : cas) {
    const std::string code = std::string("AB00000") + foyer++ + "1";
    kCleBudget = code + "     ";
    Client(code, "19800101", 64);
    Parametres("3", c.inflation, c.flux);
    AjouteRevenu(code, "40003", "001", 10000);
    CalculeProjectionBudget(code);
    const std::vector<LigneTravail> l = Lignes();
    ASSERT_EQ(l.size(), 4u) << c.nom;
    EXPECT_EQ(Cellule(l, 2, 2), c.annee2) << c.nom;
  }
}

TEST_F(ProjectionBudget, ALengthOutsideOneToFortyIsRefusedAndWritesNothing) {
  char foyer = '1';
  for (const char* duree : {"41", "0", "-3", static_cast<const char*>(nullptr)}) {
    testing::ScriptedHostForTest hote("");
    const std::string code = std::string("AB00000") + foyer++ + "1";
    kCleBudget = code + "     ";
    Client(code, "19800101", 64);
    Parametres(duree, "2", "3");
    CalculeProjectionBudget(code);
    EXPECT_TRUE(Lignes().empty()) << (duree ? duree : "missing");
    ASSERT_FALSE(hote.Commands().empty());
    EXPECT_EQ(hote.Commands().back(), kMessageDureeProjection);
    // Refused, so still to be done.
    HLitRecherche("CLIENT", "CODCLI", code);
    EXPECT_NE(ItemSubText("CLIENT", 30, 10, 1), "O");
  }
  kCleBudget = "AB0000091     ";
  Client("AB0000091", "19800101", 64);
  Parametres("40", "2", "3");
  CalculeProjectionBudget("AB0000091");
  EXPECT_EQ(Lignes().size(), 41u);
}

TEST_F(ProjectionBudget, RunsOncePerStateAndReplacesTheEarlierRows) {
  Client("AB0000011", "19800101", 64);
  Parametres("5", "2", "3");
  CalculeProjectionBudget("AB0000011");
  ASSERT_EQ(Lignes().size(), 6u);
  HLitRecherche("CLIENT", "CODCLI", "AB0000011");
  EXPECT_EQ(ItemSubText("CLIENT", 30, 10, 1), "O");
  // Up to date: a shorter length changes nothing.
  SupprimeLignesInterfa(kCleBudget + kLigneProjectionDuree);
  Parametres("3", nullptr, nullptr);
  CalculeProjectionBudget("AB0000011");
  EXPECT_EQ(Lignes().size(), 6u);
  // Once the dossier changed, the old years go.
  EcritIndicateurClientRang("AB0000011", 6, "N");
  CalculeProjectionBudget("AB0000011");
  EXPECT_EQ(Lignes().size(), 4u);
}

TEST_F(ProjectionBudget, HouseholdSizeExpensesFollowTheChildrenAtEachFirstOfJanuary) {
  SituationCouple = 1;
  Client("AB0000011", "19800101", 64);
  Client("AB0000012", "19820101", 64);
  // 16 at the work date, 17 on 1 January 2025, 18 on 1 January 2026.
  Enfant("20071231", 18);
  Parametres("3", "2", "2");  // expenses keep their value: c6 = 1
  AjouteLigneCommune("DEPENSES", "AB0000011", "52002", "001", 4, 1000);
  AjouteLigneCommune("DEPENSES", "AB0000011", "52010", "001", 4, 1000);
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(Cellule(l, 0, 9), "2000");
  // u0 = 2.5; from 2026 u = 2: (1000 x 0.8 + 1000) / 2000.
  EXPECT_EQ(Cellule(l, 1, 9), "1.00000000");
  EXPECT_EQ(Cellule(l, 2, 9), "0.90000000");
  EXPECT_EQ(Cellule(l, 3, 9), "0.90000000");
}

TEST_F(ProjectionBudget, ARetiringPersonGoesFromGrownIncomeToThePensionInTodaysMoney) {
  // 64 on 1 January 2026: January of 2026 worked, the pension from
  // February, as every projection dates a retirement (2026: 1/12 of the
  // grown income, 11/12 of the pension). The pension is revalued on prices:
  // today's 20 000 stays 20 000 in today's money.
  Client("AB0000011", "19620101", 64);
  Parametres("4", "2", "3");
  AjouteRevenu("AB0000011", "40001", "001", 30000);
  AjouteLigneCommune("RETRAITE", "AB0000011", "45001", "001", 4, 20000);
  AjouteLigneCommune("RETRSOUH", "AB0000011", "46001", "001", 4, 50);
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(Cellule(l, 0, 1), "30000");
  EXPECT_EQ(Cellule(l, 0, 14), "30000");
  const char* estime[] = {"1.00980392", "0.69608644", "0.66666667", "0.66666667"};
  const char* souhaite[] = {"1.00980392", "0.49747533", "0.45000000", "0.45000000"};
  for (size_t y = 1; y <= 4; ++y) {
    EXPECT_EQ(Cellule(l, y, 1), estime[y - 1]) << y;
    EXPECT_EQ(Cellule(l, y, 14), souhaite[y - 1]) << y;
  }
}


TEST_F(ProjectionBudget, IncomeTaxFollowsTheTaxableIncomeOfEachYear) {
  // Single, 1 part; retiring on 1 January 2026 (the pension from February);
  // flows keep their value (c = 1), inflation 2 %.
  testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
  testing::ChargeFixtureOuEchoue("PARAMIR", ParamirAvecDeductions2024());
  Client("AB0000011", "19620101", 64);
  Parametres("4", "2", "2");
  AjouteRevenu("AB0000011", "40001", "001", 30000);
  AjouteLigneCommune("RETRAITE", "AB0000011", "45001", "001", 4, 40000);
  RetourImpot("AB0000011", 27000, 0);
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 5u);
  // Today, the return: 27 000 x 11 % - 1 242.34 = 1 727.66, less the décote
  // 873 - 0.4525 x 1 727.66 = 91.23: 1 636.43.
  EXPECT_EQ(Cellule(l, 0, 10), "1636");
  // Each later year by the law, on the 2024 scale revalued by 2 % a year
  // (the incomes of year n on the campaign n + 1's scale): the amounts of
  // today divided by 1.02 in that scale's euros, the tax multiplied back.
  // 2025: 30 000 less 10 %, 26 470.59: 2 911.76 - 1 242.34 = 1 669.42, less
  // the décote 117.59: 1 551.84, x 1.02 = 1 582.87 (0.96727).
  // 2026, the retirement's: a month of salary, 2 500, less the floor 495;
  // eleven months of the pension, kept in today's money (revalued on
  // prices), 36 666.67, less 10 %: 34 308.92 in 2024 scale euros, 36 408
  // cut to the euro of 2026, 34 308.07: 1 925.33 + 30 % of 5 511.07 =
  // 3 578.65, x 1.02 = 3 650.22 (2.23060).
  // 2027 and 2028: the whole pension, 40 000 less 10 %: 35 293.67 and
  // 35 293.61 once cut to the euro of their year: 3 874.33 and 3 874.31,
  // x 1.02 = 3 951.82 and 3 951.80.
  const double impot[] = {1582.87, 3650.22, 3951.82, 3951.80};
  for (size_t y = 1; y <= 4; ++y)
    EXPECT_NEAR(ConvertitEnReel(Cellule(l, y, 10)) * 1636.43, impot[y - 1], 0.05) << y;
}

// The scale is revalued every year: with incomes that keep their value in
// today's money, the tax of each year in today's money stays the same once
// past the last scale installed. Single, 1 part, a salary of 40 000 taxed
// after its 10 % deduction, inflation 2 %.
TEST_F(ProjectionBudget, PastTheLastScaleTheTaxInTodaysMoneyKeepsItsValue) {
  testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
  testing::ChargeFixtureOuEchoue("PARAMIR", ParamirAvecDeductions2024());
  Client("AB0000011", "19800101", 70);
  Parametres("4", "2", "2");
  AjouteRevenu("AB0000011", "40001", "001", 40000);
  RetourImpot("AB0000011", 36000, 0);
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 5u);
  // Today: 11 % of 17 503 + 30 % of 7 203 = 4 086.23.
  EXPECT_EQ(Cellule(l, 0, 10), "4086");
  // The incomes of 2025 are taxed on the 2026 campaign's scale, two years
  // past the 2024 one: 36 000 of today, 36 720 of 2025, 35 294.11 in 2024
  // scale euros (the 2025 income cut to the euro): 1 925.33 + 30 % of
  // 6 497.11 = 3 874.46, x 1.0404 / 1.02 = 3 951.95 of today (before: 36 720
  // on the 2024 scale, 4 302.23 / 1.02 = 4 217.87).
  // Each later year, one more year of inflation and one more of
  // revaluation: the same tax, but for the cut to the euro of each year.
  for (size_t y = 1; y <= 4; ++y)
    EXPECT_NEAR(ConvertitEnReel(Cellule(l, y, 10)) * 4086.23, 3951.95, 0.5) << y;
}

// The household's parts of each year follow the children's ages, as the
// wealth projection counts them: a child is attached to the incomes of a
// year while under its age limit at the end of the year before, whatever
// parts the return had. A married couple and a child of 20 at the end of
// 2024 (limit 21); no inflation and no growth, so that only the parts move.
TEST_F(ProjectionBudget, TheTaxOfEachYearTakesTheHouseholdsPartsOfThatYear) {
  testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
  testing::ChargeFixtureOuEchoue("PARAMIR", ParamirAvecDeductions2024());
  SituationCouple = 1;
  for (const char* code : {"AB0000011", "AB0000012"}) {
    Personne p;
    p.code = code;
    p.naissance = "19700101";
    p.situation = "M";
    p.ageRetraite = 70;
    AjouteClient(p);
  }
  // The return's 2.5 parts, stored as the household's (a declaration kind
  // whose parts the tax engine keeps).
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, "AB0000011");
  EcritTexteItemHF("CLIPART", 7, "4");
  EcritReelItemHF("CLIPART", 9, 2.5f);
  HAjoute("CLIPART");
  Enfant("20040601", 21);
  Parametres("3", "0", "0");
  AjouteRevenu("AB0000011", "40001", "001", 60000);
  RetourImpot("AB0000013", 54000, 0);
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 4u);
  // The salary less 10 %, 54 000, on 2.5 parts: 21 600 a part, (21 600 x
  // 11 % - 1 242.34) x 2.5 = 2 834.15
  // (the half part's cap, 1 759, leaves more), less the couple's décote
  // 1 444 - 45.25 % of it = 161.55: 2 672.60. The child is 20 at the end of
  // 2024: still attached to the incomes of 2025.
  EXPECT_EQ(Cellule(l, 0, 10), "2673");
  EXPECT_EQ(Cellule(l, 1, 10), "1.00000000");
  // 21 at the end of 2025: two parts for the incomes of 2026 on, 27 000 a
  // part, (27 000 x 11 % - 1 242.34) x 2 = 3 455.32, past the décote.
  EXPECT_NEAR(ConvertitEnReel(Cellule(l, 2, 10)), 3455.32 / 2672.60, 1e-4);
  EXPECT_NEAR(ConvertitEnReel(Cellule(l, 3, 10)), 3455.32 / 2672.60, 1e-4);
}

// The social levies the return stores beside the net tax are paid with it:
// today's tax holds them, and each year the same part of that year's rents
// and dividends at that year's rates. Single, flows keep their value (c = 1).
TEST_F(ProjectionBudget, TheIncomeTaxHoldsTheReturnsSocialLevies) {
  testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
  testing::ChargeFixtureOuEchoue("PARAMIR", testing::Paramir2024());
  Client("AB0000011", "19620101", 70);
  Parametres("3", "2", "2");
  AjouteRevenu("AB0000011", "40003", "001", 10000);
  AjouteRevenu("AB0000011", "40005", "001", 5000);
  // No income tax; levies on the rents less 30 % and the dividends, 17.2 %:
  // (7 000 + 5 000) x 17.2 % = 2 064.
  RetourImpot("AB0000011", 2064, 10);
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(Cellule(l, 0, 10), "2064");
  // Each later year by the law, the flows keeping their value in today's
  // money: the rents as the tax takes them, 70 % under the micro regime,
  // and the dividends. 2025: (7 000 + 5 000) x 17.2 % = 2 064. From 2026
  // the dividends received bear 18.6 % (CSG 10.6 %), the rents still 17.2 %:
  // 1 204 + 930 = 2 134.
  const double impot[] = {2064, 2134, 2134};
  for (size_t y = 1; y <= 3; ++y)
    EXPECT_NEAR(ConvertitEnReel(Cellule(l, y, 10)) * 2064, impot[y - 1], 0.01) << y;
}

// The micro regime takes a year's gross rents up to 15 000 of that year's
// euros less 30 %; beyond, the real regime takes them less their charges,
// a deficit taxing nothing.
TEST(FonciersImposablesAnnee, MicroRegimeUpTo15000GrossRealRegimeBeyond) {
  struct Cas {
    double fonciers, charges, courants, attendu;
  };
  const Cas cas[] = {
      {10000, 3000, 1.0, 7000},
      {15000, 3000, 1.0, 10500},        // the threshold itself is micro
      {14800, 3000, 1.02, 11800},       // 15 096 of the year's euros: real
      {14600, 3000, 1.02, 14600 * 0.7}, // 14 892: micro
      {20000, 25000, 1.0, 0},
  };
  for (const Cas& c : cas) {
    RevenusImpotAnnee r;
    r.fonciers = c.fonciers;
    r.chargesFoncieres = c.charges;
    EXPECT_NEAR(FonciersImposablesAnnee(r, c.courants), c.attendu, 1e-6) << c.fonciers << " x " << c.courants;
  }
}

// A let property's rents past the micro regime's 15 000 of the year's euros
// are taxed less the charges its record gives, kept in their part of the
// rents. Single, the property's rents grow as the prices (20 000 in today's
// money, 20 400 of 2025's euros); the tax on these rents alone is wiped out by the
// décote, the levies (17.2 %) tell the taxable rents.
TEST_F(ProjectionBudget, RentsPastTheMicroRegimeAreTaxedLessTheirPropertysCharges) {
  testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
  testing::ChargeFixtureOuEchoue("PARAMIR", testing::Paramir2024());
  const struct {
    const char* cas;
    float loyers, chargesBien;
    double prelevements;
  } cas[] = {
      {"real regime, 8 000 of charges: 12 000 taxed", 20000, 8000, 2064},
      {"real regime, a deficit taxes nothing", 20000, 25000, 0},
      {"14 280 of the year's euros: micro, 70 %", 14000, 8000, 1685.60},
  };
  Client("AB0000011", "19620101", 70);
  Parametres("1", "2", "2");
  RetourImpot("AB0000011", 1000, 10);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    SupprimeParPrefixe("REVENUS", "CODCLEF", "AB");
    SupprimeParPrefixe("IMMORAPP", "CODCLEF", "AB");
    HRaz("IMMORAPP");
    EcritTexteItemHF("IMMORAPP", 1, "AB0000013");
    EcritTexteItemHF("IMMORAPP", 2, "02001");
    EcritTexteItemHF("IMMORAPP", 3, "001");
    EcritReelItemHF("IMMORAPP", 6, c.loyers);
    EcritReelItemHF("IMMORAPP", 15, c.chargesBien);
    EcritReelItemHF("IMMORAPP", 28, 2, 3);  // its rents grow as the prices
    HAjoute("IMMORAPP");
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, "AB0000013");
    EcritTexteItemHF("REVENUS", 2, "40003");
    EcritTexteItemHF("REVENUS", 3, "001");
    EcritReelItemHF("REVENUS", 4, c.loyers);
    EcritTexteItemHF("REVENUS", 13, "AB000001302001001");
    HAjoute("REVENUS");
    CalculeProjectionBudget("AB0000011", true);
    const std::vector<LigneTravail> l = Lignes();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(ConvertitEnReel(Cellule(l, 1, 10)) * 1000, c.prelevements, 0.01);
  }
}

// Scales change every year: a print works the tax from the scale the store
// holds at that moment, whatever an earlier print of the dossier left.
TEST_F(ProjectionBudget, EachPrintWorksTheTaxFromTheScaleItFinds) {
  testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
  testing::ChargeFixtureOuEchoue("PARAMIR", testing::Paramir2024());
  Client("AB0000011", "19620101", 64);
  Parametres("4", "2", "2");
  AjouteRevenu("AB0000011", "40001", "001", 30000);
  RetourImpot("AB0000011", 27000, 0);
  const std::string job = "20240615101010";
  const auto impotImprime = [&] {
    PrepareImpProj("AB0000011", 1, job);
    const std::vector<LigneTravail> l = LignesTravail(job, kLigneProjectionBudget);
    return l.empty() ? std::string("<none>") : Cellule(l, 0, 10);
  };
  // 27 000 x 11 % - 1 242.34 = 1 727.66, less the décote 873 - 0.4525 x
  // 1 727.66 = 91.23: 1 636.
  EXPECT_EQ(impotImprime(), "1636");
  // The second band raised to 20 %: 27 000 x 20 % - 2 258.80 = 3 141.20,
  // above the décote's reach (873 / 0.4525 = 1 929).
  std::string bareme = testing::kBarimpot2024;
  const std::string tranche = "5 = 0.11\n  6 = 1242.34";
  ASSERT_NE(bareme.find(tranche), std::string::npos);
  bareme.replace(bareme.find(tranche), tranche.size(), "5 = 0.20\n  6 = 2258.80");
  SupprimeParPrefixe("BARIMPOT", "CODBARIMP", "2024");
  testing::ChargeFixtureOuEchoue("BARIMPOT", bareme.c_str());
  EXPECT_EQ(impotImprime(), "3141");
}

TEST_F(ProjectionBudget, IfiTakesTheWealthProjectionsMultipliersOfEachYear) {
  testing::ChargeFixtureOuEchoue("BARISF", testing::kBarisf2024);
  Client("AB0000011", "19800101", 64);
  Parametres("3", "2", "2");
  AjouteRevenu("AB0000011", "40003", "001", 1000000);
  HRaz("IMMORAPP");
  uint8_t* b = TamponHF("IMMORAPP");
  WriteRecordText(b + 0, 9, "AB0000011");
  WriteRecordText(b + 10, 5, "10001");
  WriteRecordText(b + 16, 3, "001");
  const float valeur = 2000000;
  std::memcpy(b + 20, &valeur, 4);
  WriteRecordText(b + 80, 1, "N");
  HAjoute("IMMORAPP");
  // Rental property grows 10 % in year 1; year 2 has no row.
  EcritLigneInterfa(kCleBudget, kLigneProjectionPatrimoine, 1, 0,
                    " , 1.10000000, , , , , , , , , ,");
  EcritLigneInterfa(kCleBudget, kLigneProjectionPatrimoine, 3, 0,
                    "1.00000000,1.00000000, , , , , , , , , ,");
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 4u);
  // 2 000 000: 500 000 x 0.5 % + 700 000 x 0.7 % = 7 400.
  EXPECT_EQ(Cellule(l, 0, 11), "7400");
  // 2 200 000 of today, 2 244 000 of 2025, real estate alone (no 5 % for
  // furniture since the IFI), on the scale the law sets in euros: 2 500 +
  // 944 000 x 0.7 % = 9 108, 8 929.41 of today (before: the scale applied to
  // today's 2 200 000, 8 800).
  EXPECT_EQ(Cellule(l, 1, 11), "1.20667727");
  EXPECT_EQ(Cellule(l, 2, 11), " ");
  // 2 000 000 of today, 2 122 416.16 of 2027: 8 256.91 / 1.02^3 = 7 780.67.
  EXPECT_EQ(Cellule(l, 3, 11), "1.05144224");
}

TEST_F(ProjectionBudget, LoanAnnuitiesCountWhileCapitalIsOwed) {
  Client("AB0000011", "19800101", 64);
  Parametres("7", "2", "2");
  // 240 monthly instalments from 15 February 2010: the last on 15 January
  // 2030.
  testing::AjouteEmprunt("AB000001132001001", "", "20100115");
  // Repaid by December 2023: no capital at the work date, no annuity.
  testing::AjouteEmprunt("AB000001132001002", "", "20040115");
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 8u);
  // 12 x 665.52 = 7 986.24, the first loan alone; 2030 pays its January
  // instalment, 665.52 / 7 986.24 = 1 / 12, and nothing is owed after. The
  // instalments are euros of their year: / 1.02 a year in today's money.
  EXPECT_EQ(Cellule(l, 0, 7), "7986");
  const char* annuites[] = {"0.98039216", "0.96116878", "0.94232233", "0.92384543",
                            "0.90573081", "0.07399762", " "};
  for (size_t y = 1; y <= 7; ++y) EXPECT_EQ(Cellule(l, y, 7), annuites[y - 1]) << 2024 + y;
}

TEST_F(ProjectionBudget, AnInFineLoanPaysItsCapitalInTheYearOfItsTerm) {
  Client("AB0000011", "19800101", 64);
  Parametres("7", "2", "2");
  // 120 000 in fine at 3 % over 240 months from 15 January 2010: 3 600 of
  // interest a year, the capital repaid with the 240th instalment, 15
  // January 2030: the year 2030 pays it with that month's 300 of interest.
  testing::AjouteEmprunt("AB000001154002001", "", "20100115");
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(Cellule(l, 0, 7), "3600");
  // 2030: (300 + 120 000) / 3 600; nothing owed after; each year / 1.02
  // a year in today's money.
  const char* annuites[] = {"0.98039216", "0.96116878", "0.94232233", "0.92384543",
                            "0.90573081", "29.67304369", " "};
  for (size_t y = 1; y <= 7; ++y) EXPECT_EQ(Cellule(l, y, 7), annuites[y - 1]) << 2024 + y;
}

// A single-premium contract without yield or growth, paying 10 000 a year.
void AjouteContratBudget(const std::string& numero, const std::string& genre, int16_t duree) {
  HRaz("PRIMEUNI");
  uint8_t* b = TamponHF("PRIMEUNI");
  WriteRecordText(b + 0, 9, "AB0000011");
  WriteRecordText(b + 10, 5, "07000");
  WriteRecordText(b + 16, 3, numero);
  const float montant = 100000, retrait = 10000;
  std::memcpy(b + 20, &montant, 4);
  std::memcpy(b + 55, &retrait, 4);
  std::memcpy(b + 82, &duree, 2);
  WriteRecordText(b + 92, 5, genre);
  HAjoute("PRIMEUNI");
}

TEST_F(ProjectionBudget, WithdrawalsOfAContractStartTheYearAfterRetirement) {
  // 60 at the work date, retiring at 62; no inflation row.
  Client("AB0000011", "19640101", 62);
  Parametres("5", nullptr, "0");
  AjouteContratBudget("001", "07003", 0);  // a term of 0 runs 99 years
  AjouteContratBudget("002", "07001", 0);  // no withdrawal
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(Cellule(l, 0, 5), "1");
  // First withdrawal in contract year 62 - 60 + 2 = 4; year n shows year n + 1.
  const char* rachats[] = {" ", " ", "10000.00000000", "10000.00000000", "10000.00000000"};
  for (size_t y = 1; y <= 5; ++y) EXPECT_EQ(Cellule(l, y, 5), rachats[y - 1]) << y;
}

TEST_F(ProjectionBudget, WithdrawalsStopWhenTheAccountRunsOut) {
  Client("AB0000011", "19800101", 64);
  Parametres("12", nullptr, "0");
  // 100 000 paid out 10 000 a year from contract year 1: years 1 to 10.
  AjouteContratBudget("001", "07002", 30);
  CalculeProjectionBudget("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 13u);
  for (size_t y = 1; y <= 12; ++y)
    EXPECT_EQ(Cellule(l, y, 5), y <= 9 ? "10000.00000000" : " ") << y;
}

}  // namespace
}  // namespace velmora
