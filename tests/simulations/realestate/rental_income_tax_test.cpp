#include "simulations/realestate/rental_income_tax.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "exchange/tax/tax_year_fixture.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

constexpr const char* kClient = "010000013";

class ImpotEtudeLocative : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    AlloueZonesGlobales();
    // The 2024 scale again as the 2025 campaign's.
    std::string bareme2025 = testing::kBarimpot2024;
    for (size_t p = 0; (p = bareme2025.find("1 = 2024", p)) != std::string::npos;) bareme2025.replace(p, 8, "1 = 2025");
    testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024 + bareme2025);
    // Two adjacent campaigns whose deficit ceilings differ, so that a study
    // year reading the wrong block shows.
    const std::map<int, double> communs = {{66, 873}, {67, 61}, {75, 1444}, {76, 0.4525},
                                           {87, 50000}, {103, 100000}, {104, 300000}};
    auto bloc = [&](const char* annee, double plafond) {
      auto m = communs;
      m[69] = plafond;
      m[70] = plafond * 15300 / 10700;
      return testing::ParamirFixture(annee, m);
    };
    testing::ChargeFixtureOuEchoue("PARAMIR", bloc("2025", 10700) + bloc("2026", 21400));
  }
  void TearDown() override {
    LibereZonesGlobales();
    BaseHFTest::TearDown();
  }

  static std::unique_ptr<RSimAcquisImmoNv> Etude(const char* lettre, const char* acquisition, int duree,
                                                 const char* typeFisca) {
    auto e = std::make_unique<RSimAcquisImmoNv>();
    std::memset(e.get(), 0, sizeof *e);
    e->Dossier.Set(kClient);
    e->TYPETUDE.Set(lettre);
    e->DATEACQ.Set(acquisition);
    e->DATEACHEV.Set(acquisition);
    e->DUREE.Set(static_cast<int16_t>(duree));
    e->TYPEFISCA.Set(typeFisca);
    for (int i = 1; i <= kAnneesEtude; ++i) FixeAnnee(e->PARTS, i, 1);
    return e;
  }
  static double Impot(int anneeRevenus, double revenu) {
    return ImpotTotalFoyer(kClient, AnneeFiscaleDesRevenus(anneeRevenus), revenu, 0, 0, 0, 1);
  }
};

TEST_F(ImpotEtudeLocative, EachYearReadsTheBlockOfItsCampaign) {
  struct Cas {
    int anneeRevenus;
    double ordinaire, majore;
  };
  for (const Cas c : {Cas{2024, 10700, 15300}, Cas{2025, 21400, 30600}, Cas{2040, 21400, 30600}}) {
    const PlafondsDeficit p = PlafondsDeficitFoncier(c.anneeRevenus);
    EXPECT_DOUBLE_EQ(p.Ordinaire, c.ordinaire) << c.anneeRevenus;
    EXPECT_DOUBLE_EQ(p.Majore, c.majore) << c.anneeRevenus;
  }
  // The engine taxes 2024 incomes with the same block.
  Impot(2024, 30000);
  EXPECT_EQ(RParamIR->Annee.Get(), "2025");

  // A study straddling the two: a deficit of 15 000 a year is capped by
  // each year's own ceiling.
  auto e = Etude("A", "20240101", 1, "1");
  for (int i = 1; i <= 2; ++i) FixeAnnee(e->CHARGES, i, 15000);
  CalculEtudeLocative calcul(*e, nullptr);
  CalculeFiscaliteEtude(calcul);
  EXPECT_DOUBLE_EQ(calcul.Tables.TabAnnuelleFonciere[1].ResultatFoncierAvec, -10700);
  EXPECT_DOUBLE_EQ(calcul.Tables.TabAnnuelleFonciere[2].ResultatFoncierAvec, -15000);
  EXPECT_FLOAT_EQ(calcul.Tables.TabDeficitsFonciers[2].Avec[0], 4300);
}

TEST_F(ImpotEtudeLocative, MarginalRateMethod) {
  struct Cas {
    const char* nom;
    const char* acquisition;
    float lsttmi;
    uint8_t contemporalite;
    double loyers, charges;
    double col4, col7, col8;
  };
  const Cas cas[] = {
      {"extra income", "20250101", 0.30f, 0, 2000, 0, 2000, 600, 344},
      {"rate stored as a bracket number", "20250101", 3, 0, 2000, 0, 2000, 600, 344},
      {"extra deficit lowers both", "20250101", 0.30f, 0, 2000, 5000, -3000, -900, -516},
      {"2018 incomes untaxed", "20180101", 0.30f, 1, 2000, 0, 2000, 0, 0},
  };
  for (const Cas& c : cas) {
    auto e = Etude("A", c.acquisition, 0, "1");
    e->LSTTMI.Set(c.lsttmi);
    e->CONTEMPORALITEIR = c.contemporalite;
    FixeAnnee(e->REVENUS, 1, static_cast<float>(c.loyers));
    FixeAnnee(e->CHARGES, 1, static_cast<float>(c.charges));
    CalculEtudeLocative calcul(*e, nullptr);
    CalculeFiscaliteEtude(calcul);
    const RAnneeImpot& l = calcul.Tables.TabAnnuelleImpot[1];
    EXPECT_NEAR(l.SupplementRevenuFoncier, c.col4, 0.001) << c.nom;
    EXPECT_NEAR(l.SupplementImpot, c.col7, 0.01) << c.nom;
    EXPECT_NEAR(l.SupplementPrelevementsSociaux, c.col8, 0.01) << c.nom;
    EXPECT_NEAR(l.EffetFiscalAnnee, c.col7 + c.col8, 0.01) << c.nom;
  }
}

TEST_F(ImpotEtudeLocative, ReductionBeyondTheTaxIsCarriedOnlyWhereTheLawCarriesIt) {
  struct Cas {
    const char* nom;
    const char* lettre;
    const char* acquisition;
    double rni;
    double reduction;  // of each year
    bool reporte;
  };
  const Cas cas[] = {
      {"Scellier: carried", "P", "20100101", 35000, 270000 * 0.25 / 9, true},
      {"Pinel: lost", "U", "20150101", 35000, 270000 * 0.18 / 9, false},
      {"no tax: nothing used, nothing carried", "P", "20100101", 0, 270000 * 0.25 / 9, false},
  };
  for (const Cas& c : cas) {
    auto e = Etude(c.lettre, c.acquisition, 3, "2");
    e->VALACQ.Set(270000);
    e->DUREELOCATION.Set("2");
    for (int i = 1; i <= 4; ++i) FixeAnnee(e->RNI, i, static_cast<float>(c.rni));
    CalculEtudeLocative calcul(*e, nullptr);
    CalculeFiscaliteEtude(calcul);
    const double t = Impot(calcul.AnneeCalendaire(1), c.rni);
    if (c.rni > 0) {
      ASSERT_GT(t, 1000) << c.nom;
    }
    ASSERT_GT(c.reduction, t) << c.nom;
    const auto& l = calcul.Tables.TabAnnuelleImpot;
    EXPECT_NEAR(l[1].ReductionDisponible, -c.reduction, 0.01) << c.nom;
    EXPECT_NEAR(l[1].ReductionImputee, -t, 0.01) << c.nom;
    EXPECT_NEAR(l[2].ReductionDisponible, -(c.reduction + (c.reporte ? c.reduction - t : 0)), 0.01) << c.nom;
    EXPECT_NEAR(l[2].EffetFiscalAnnee, l[2].ReductionImputee + l[2].SupplementImpot + l[2].SupplementPrelevementsSociaux, 1e-9);
  }
}

TEST_F(ImpotEtudeLocative, GlobalDeficitLowersTheNextYears) {
  // A Malraux loss of 26 000 against a taxable income of 20 000.
  auto e = Etude("G", "20240101", 2, "2");
  FixeAnnee(e->CHARGES, 1, 26000);
  FixeAnnee(e->RNI, 1, 20000);
  FixeAnnee(e->RNI, 2, 30000);
  FixeAnnee(e->RNI, 3, 30000);
  CalculEtudeLocative calcul(*e, nullptr);
  CalculeFiscaliteEtude(calcul);
  const auto& t = calcul.Tables.TabAnnuelleImpot;
  EXPECT_DOUBLE_EQ(t[1].SupplementRevenuFoncier, -26000);
  EXPECT_NEAR(t[1].SupplementImpot, -Impot(2024, 20000), 0.01);
  EXPECT_NEAR(t[2].SupplementImpot, Impot(2025, 24000) - Impot(2025, 30000), 0.01);
  EXPECT_LT(t[2].SupplementImpot, -100);
  EXPECT_NEAR(t[3].SupplementImpot, 0, 0.01);  // the 6 000 was used in year 2
}

TEST_F(ImpotEtudeLocative, RegimeCUsesTheRaisedCeilingInItsLossYears) {
  auto e = Etude("C", "20240101", 1, "1");
  e->VALACQ.Set(200000);
  e->LSTTMI.Set(0.30f);
  FixeAnnee(e->REVENUS, 1, 1000);
  FixeAnnee(e->REVENUS, 2, 40000);
  CalculEtudeLocative calcul(*e, nullptr);
  CalculeFiscaliteEtude(calcul);
  // Year 1: 20 000 of depreciation against 1 000.
  EXPECT_DOUBLE_EQ(calcul.Tables.TabAnnuelleFonciere[1].ResultatFoncierAvec, -15300);
  EXPECT_FLOAT_EQ(calcul.Tables.TabDeficitsFonciers[2].Avec[0], 19000 - 15300);
  // The raised ceiling was the computation's; the entered code is back.
  EXPECT_EQ(calcul.Etude.PLAFONCPU[0].Get(), "");
}

TEST_F(ImpotEtudeLocative, TheStudyComesBackAsEntered) {
  for (const char* lettre : {"U", "C", "G", "H"}) {
    auto e = Etude(lettre, "20240401", 12, "2");
    e->VALACQ.Set(200000);
    e->FRAISACQ.Set(15000);
    e->DUREELOCATION.Set("2");
    e->FRAISDOSSIER.Set(900);
    for (int i = 1; i <= kAnneesEtude; ++i) {
      FixeAnnee(e->REVENUS, i, 9000);
      FixeAnnee(e->CHARGES, i, 1200);
      FixeAnnee(e->REVFONCPU, i, 3000);
      FixeAnnee(e->FRAFONCPU, i, 500);
      FixeAnnee(e->RNI, i, 50000);
      e->PLAFONCPU[i - 1].Set("1");
    }
    FixeAnnee(e->DEFICIT, 2, 1500);
    CalculEtudeLocative calcul(*e, nullptr);
    CalculeFiscaliteEtude(calcul);
    EXPECT_EQ(std::memcmp(&calcul.Etude, e.get(), sizeof *e), 0) << lettre;
    EXPECT_EQ(calcul.Tables.TabAnnuelleFonciere[1].LoyersInvestissement, 9000) << lettre;
    EXPECT_NE(calcul.Tables.TabAnnuelleImpot[1].EffetFiscalAnnee, 0) << lettre;
  }
}

TEST_F(ImpotEtudeLocative, DemoPinelReduction) {
  auto e = Etude("U", "20240401", 12, "1");
  e->VALACQ.Set(200000);
  e->FRAISACQ.Set(15000);
  e->DUREELOCATION.Set("2");
  e->LSTTMI.Set(0.30f);
  CalculEtudeLocative calcul(*e, nullptr);
  CalculeFiscaliteEtude(calcul);
  double total = 0;
  for (int i = 1; i <= 13; ++i) {
    const double r = -calcul.Tables.TabAnnuelleImpot[i].ReductionImputee;
    EXPECT_NEAR(r, i <= 9 ? 2866.67 : 0, 0.005) << i;
    total += r;
  }
  EXPECT_NEAR(total, 25800, 0.005);
}


// The G52 module hands the reduction to the engine's columns; the marginal
// rate method fills both passes' columns and the saving.
TEST_F(ImpotEtudeLocative, G52MarginalRateColumns) {
  auto e = Etude("V", "20150101", 9, "1");
  e->VALACQ.Set(270000);
  e->DUREELOCATION.Set("2");
  e->LSTTMI.Set(0.30f);
  e->FRAISDOSSIER.Set(1000);  // no loan fees in this generation
  for (int i = 1; i <= 10; ++i) {
    FixeAnnee(e->REVENUS, i, 10000);
    FixeAnnee(e->CHARGES, i, 2000);
  }
  CalculEtudeLocative calcul(*e, nullptr, GenerationEtude::Nv);
  CalculeFiscaliteEtude(calcul);
  // Levies on 2015 property income: CSG 8.2 %, CRDS 0.5 %, the others 6.8 %.
  const double taux = 0.155;
  const RAnneeImpotNv& l = calcul.ImpotNv[1];
  EXPECT_DOUBLE_EQ(calcul.FonciereNv[1].RevenuFoncierAvec, 8000);
  EXPECT_DOUBLE_EQ(l.RevenuImposableSans, 0);
  EXPECT_DOUBLE_EQ(l.ImpotTotalSans, 0);
  EXPECT_DOUBLE_EQ(l.RevenuImposableAvec, 8000);
  EXPECT_NEAR(l.TauxMarginalAvec, 30, 1e-4);
  EXPECT_NEAR(l.ReductionsAvec, 8700, 0.005);
  EXPECT_NEAR(l.PrelevementsSociauxAvec, 8000 * taux, 0.005);
  EXPECT_NEAR(l.ImpotTotalAvec, 2400 - 8700 + 8000 * taux, 0.01);
  EXPECT_NEAR(l.EconomieImpot, -l.ImpotTotalAvec, 1e-9);
  EXPECT_NEAR(calcul.ImpotNv[10].ReductionsAvec, 0, 1e-9);
  // The investment's figures stay in the computation's copy only.
  EXPECT_FLOAT_EQ(ValeurAnnee(calcul.Etude.REVFONCPU, 1), 10000);
  EXPECT_FLOAT_EQ(ValeurAnnee(e->REVFONCPU, 1), 0);
}

// A global deficit is carried six years in the G52 module, five in the
// oldest study.
TEST_F(ImpotEtudeLocative, GlobalDeficitAgesByGeneration) {
  struct Cas {
    GenerationEtude generation;
    double revenuAnnee7;
  };
  for (const Cas c : {Cas{GenerationEtude::Nv, 24000}, Cas{GenerationEtude::Ancien, 30000}}) {
    auto e = Etude("G", "20100101", 7, "2");
    FixeAnnee(e->CHARGES, 1, 26000);
    FixeAnnee(e->RNI, 1, 20000);
    FixeAnnee(e->RNI, 7, 30000);
    CalculEtudeLocative calcul(*e, nullptr, c.generation);
    CalculeFiscaliteEtude(calcul);
    const bool nv = c.generation == GenerationEtude::Nv;
    const double an1 = nv ? calcul.ImpotNv[1].RevenuImposableAvec : calcul.ImpotAncien[1].RevenuImposableAvec;
    const double an7 = nv ? calcul.ImpotNv[7].RevenuImposableAvec : calcul.ImpotAncien[7].RevenuImposableAvec;
    EXPECT_DOUBLE_EQ(calcul.FonciereNv[1].DeficitGlobalAvec, 26000) << nv;
    EXPECT_DOUBLE_EQ(an1, -6000) << nv;
    EXPECT_DOUBLE_EQ(an7, c.revenuAnnee7) << nv;
  }
}

// Through the household's return, a pass runs once; a second computation
// keeps the engine's columns until an input that matters sets the flags.
TEST_F(ImpotEtudeLocative, G52ReturnRunsOnlyWhileAsked) {
  auto e = Etude("A", "20240101", 2, "3");
  CalculEtudeLocative calcul(*e, nullptr, GenerationEtude::Nv);
  CalculeFiscaliteEtude(calcul);
  EXPECT_FALSE(calcul.RecalculImpotSans);
  EXPECT_FALSE(calcul.RecalculImpotAvec);
  calcul.ImpotNv[1].ImpotTotalSans = 123;
  calcul.ImpotNv[1].ImpotTotalAvec = 456;
  CalculeFiscaliteEtude(calcul);
  EXPECT_DOUBLE_EQ(calcul.ImpotNv[1].ImpotTotalSans, 123);
  EXPECT_DOUBLE_EQ(calcul.ImpotNv[1].EconomieImpot, 123 - 456);
}

// The oldest study's older scheme sets nothing against global income in its
// first five years.
TEST_F(ImpotEtudeLocative, OldestOlderSchemeKeepsItsFirstLossesForRentalIncome) {
  auto e = Etude("K", "20100101", 6, "1");
  e->LSTTMI.Set(0.30f);
  for (int i = 1; i <= 7; ++i) FixeAnnee(e->CHARGES, i, 5000.4f);
  CalculEtudeLocative calcul(*e, nullptr, GenerationEtude::Ancien);
  CalculeFiscaliteEtude(calcul);
  EXPECT_DOUBLE_EQ(calcul.FonciereNv[5].DeficitGlobalAvec, 0);
  EXPECT_DOUBLE_EQ(calcul.FonciereNv[5].DeficitFoncierAvec, 5000);  // whole euros
  EXPECT_DOUBLE_EQ(calcul.FonciereNv[6].DeficitGlobalAvec, 5000);
  EXPECT_DOUBLE_EQ(calcul.FonciereNv[6].DeficitsAnterieursAvec, 25000);
}

}  // namespace
}  // namespace velmora
