#include "simulations/projection/older_projection_producers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/finance/aligned_amounts.h"
#include "common/scripted_host_support.h"
#include "exchange/tax/tax_year_fixture.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/work_areas.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "simulations/print_rows_support.h"
#include "simulations/projection/older_projection_fixture.h"
#include "simulations/projection/older_projection_support.h"
#include "simulations/projection/projbud_rows.h"
#include "simulations/projection/projpat_producer.h"
#include "simulations/projection/yearly_income_tax.h"

namespace velmora {
namespace {

using testing::kClientProjection;
using testing::kFoyerProjection;

constexpr const char* kCleJob = "20240615101010";

// An amount cell as the rows show it.
std::string M(double x, int largeur = 8, bool zero = false) {
  std::string s;
  FormateMontantAligne(zero, largeur, 1, x, s);
  return s;
}

// The text of the row, or "<none>".
std::string Ligne(const std::vector<std::string>& lignes, const std::string& tete) {
  for (const std::string& l : lignes)
    if (l.rfind(tete + "|", 0) == 0) return l.substr(tete.size() + 1);
  return "<none>";
}
int Compte(const std::vector<std::string>& lignes, const std::string& code) {
  int n = 0;
  for (const std::string& l : lignes) n += l.rfind(code + "|", 0) == 0;
  return n;
}

class OlderProjectionProducers : public testing::OlderProjectionTest {
 protected:
  void AjoutePersonnes(bool couple) {
    testing::Personne c = testing::PersonneDe(kClientProjection, couple ? "M" : "C");
    c.naissance = "19600315";
    testing::AjouteClient(c);
    if (couple) {
      testing::Personne p = testing::PersonneDe(std::string(kFoyerProjection) + "2", "M", "2");
      p.naissance = "19620101";
      testing::AjouteClient(p);
    }
  }
};

TEST_F(OlderProjectionProducers, AnEmptyWorkAreaGivesTheEmptyStudies) {
  AjoutePersonnes(false);
  const std::string cle = PrepareImpProjPat(kClientProjection, kCleJob);
  EXPECT_EQ(cle, kCleJob);
  auto l = testing::LignesInterfa(kCleJob);
  EXPECT_EQ(Ligne(l, "IWTYPIMP||"), "IMPPROJPAT,1,O,O,O,ON,N,N,N,N,N,N,N,N,N,N,N");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJGEN|00001|"), "0.00 %,0 Ans");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|"), "0,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00001"), "");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJRIS|00001|"), "2024,,,,,,Sécuritaire");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLIQ|00001|"), "2024,,,,,,Non liquide");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJACT|00001|"), "2024,,,,,,,,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPLA|00001|"), "2024,,,,,Court terme");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJSUC|00001|"), "0");
  // The client, 64 on the work date, shows 65; no partner cell, no group.
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00002"), "2024,64,,");
  EXPECT_EQ(Compte(l, "IW_SIMPRJPAR"), 0);
  EXPECT_EQ(Compte(l, "IW_SIMPRJSUC"), 3);
  EXPECT_TRUE(copies.empty());  // no yearly simulation below two years

  PrepareImpProjBud(kClientProjection, kCleJob);
  l = testing::LignesInterfa(kCleJob);
  EXPECT_EQ(Ligne(l, "IWTYPIMP||"), "IMPPROJBUD,1,O,O,O,ON,N,N,N,N,N,N,N,N,N,N,N");
  EXPECT_EQ(Compte(l, "IW_SIMPRJRIS"), 0);  // the earlier job's rows are gone
  // A retirement age of 44 or less is taken at 65.
  EXPECT_EQ(ParametresProjection->DateRetraiteProjClient, "20250315");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJGEN|00001|").substr(0, 18), "0.00 %,0 Ans,2025 ");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|"), "0,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00001"), "");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPLA|00001|"), "2024,,,,,Epargne");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00002"), "2024,64,,");
  EXPECT_EQ(Compte(l, "IW_SIMPRJPAR"), 0);
}

// A couple's wealth over two years, no inflation: shares 100 % at 10 %, a
// savings book that starts in 2026, a debt, a loan ending in 2025 and an
// entered loan whose rates act the other way.
class ProjPatRempli : public OlderProjectionProducers {
 protected:
  void SetUp() override {
    OlderProjectionProducers::SetUp();
    AjoutePersonnes(true);
    ParametresProjection->DureeProjection = 2;
    ActifsProjection->Entrees[1].Intitule = "Patrimoine";
    EntreeActifProjection& a = ActifZone(2, "04001", 10000, {10, 10, 10}, "Actions");
    a.TauxFixe = 10;
    a.DateFin = "2050";
    a.PartsRisque[4] = a.PartsLiquidite[4] = a.PartsClasse[4] = 100;
    a.PartsTerme[3] = 100;
    EntreeActifProjection& b = ActifZone(3, "05001", 5000, {0, 0, 0}, "Livret");
    b.DateDebut = "20260101";
    b.DateFin = "2050";
    b.PartsRisque[1] = b.PartsRisque[2] = 50;
    b.PartsTerme[1] = 100;
    ActifZone(4, "50001", -1000, {10, 10, 10}, "Dette").DateFin = "2050";
    EntreeActifProjection& p = ActifZone(5, "54001", 0, {0, 0, 0}, "Pret");
    p.DateFin = "2025";
    p.DateDebut = "20240115";
    ActifZone(6, "54999", 1000, {10, 10, 10}, "Saisi").DateFin = "2050";
    // 120 000 at 3 % over 240 months from 15 January 2024.
    HRaz("EMPRUNTS");
    EcritTexteItemHF("EMPRUNTS", 1, kClientProjection);
    EcritTexteItemHF("EMPRUNTS", 2, "54001");
    EcritTexteItemHF("EMPRUNTS", 3, "001");
    EcritTexteItemHF("EMPRUNTS", 9, "20240115");
    EcritReelItemHF("EMPRUNTS", 13, 120000);
    EcritReelItemHF("EMPRUNTS", 15, 3);
    SetItemInt16("EMPRUNTS", 16, 240);
    SetItemInt16("EMPRUNTS", 26, 1);
    EcritTexteItemHF("EMPRUNTS", 17, "32001");
    HAjoute("EMPRUNTS");
  }
  // Capital owed after k monthly instalments of the loan above.
  static double Capital(int k) {
    const double i = 0.0025, a = 120000 * i / (1 - std::pow(1 + i, -240));
    return 120000 * std::pow(1 + i, k) - a * (std::pow(1 + i, k) - 1) / i;
  }
};

TEST_F(ProjPatRempli, RowsOfTheFirstThreeYears) {
  PrepareImpProjPat(kClientProjection, kCleJob);
  const auto l = testing::LignesInterfa(kCleJob);
  EXPECT_EQ(Ligne(l, "IWTYPIMP||"), "IMPPROJPAT,1,O,O,O,OO,O,O,O,O,N,N,N,N,N,N,N,N,N,N,N,N");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJGEN|00001|"), "0.00 %,2 Ans");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00001|00001"), "Patrimoine,*");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00001|00002"), "Actions,2020,2050,10.00,4,4,4,3,0,0,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00001|00003"), "Livret,2026,2050,0.00,5,0,0,1,0,0,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|"), "1,Patrimoine,");

  // Risk: the shares all offensive, then the book half safe, half balanced:
  // score (2 500 + 5 000 + 4 x 12 100) / 17 100 = 3.27, still offensive.
  EXPECT_EQ(Ligne(l, "IW_SIMPRJRIS|00001|"), "2024,,,," + M(10000) + "," + M(10000) + ",Offensif");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJRIS|00002|"), "2025,,,," + M(11000) + "," + M(11000) + ",Offensif");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJRIS|00003|"),
            "2026," + M(2500) + "," + M(2500) + ",," + M(12100) + "," + M(17100) + ",Offensif");
  // Term: long, then (5 000 + 3 x 12 100) / 17 100 = 2.42, medium.
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPLA|00001|"), "2024,,," + M(10000) + "," + M(10000) + ",Long terme ");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPLA|00003|"),
            "2026," + M(5000) + ",," + M(12100) + "," + M(17100) + ",Moyen terme");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJACT|00003|"), "2026,,,," + M(12100) + ",,,," + M(12100));

  // Parameters of year 1 (rates and flows of the year after).
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00002|00001"),
            "Actions," + M(11000, -7) + ",10.00," + M(0, -7) + "," + M(0, -8) + "," + M(0, -8));
  // The debt shrinks by its rate, the loan is its capital owed then 0 after
  // its end year, the entered loan's rate acts negatively.
  const auto g = [&](int an, int d) {
    const std::string t = Ligne(l, "IW_SIMPRJPAR|0000" + std::to_string(an) + "|0000" + std::to_string(d));
    const size_t a = t.find(',') + 1;
    return t.substr(a, t.find(',', a) - a);
  };
  EXPECT_EQ(g(1, 2), M(0, -7));  // the book starts in 2026
  EXPECT_EQ(g(2, 2), M(0, -7));
  EXPECT_EQ(g(3, 2), M(5000, -7));
  EXPECT_EQ(g(2, 3), M(-900, -7));
  EXPECT_EQ(g(3, 3), M(-810, -7));
  EXPECT_EQ(g(2, 4), M(Capital(17), -7));
  EXPECT_EQ(g(3, 4), M(0, -7));
  EXPECT_EQ(g(2, 5), M(900, -7));
  EXPECT_EQ(g(3, 5), M(810, -7));
  EXPECT_EQ(ActifsProjection->Entrees[6].TauxAnnuels, (std::vector<double>{10, 10, 10}));

  // Global evolution: ages 64 and 62, those reached in 2024; the whole takes debts and loans off.
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00002"), "2024,64,62," + M(8000) + "," + M(10000));
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00004"),
            "2026,66,64," + M(12100 + 5000 - 810 - 810) + "," + M(12100 + 5000 - 810 + 810));

  // Duties by year for both persons; the yearly simulation ran on copies.
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_EQ(Ligne(l, "IW_SIMPRJSUC|00001|"), "3,Paul,Marie,Les amis");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJSUC|00001|00001"), "DUPONT,DUPONT (DCD),ASSOCIATION,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJSUC|00001|00002"),
            "2024,," + M(1000) + "," + M(0, 8, true) + "," + M(0, 8, true) + "," + M(1000, 8, true) + ",");
  EXPECT_EQ(Compte(l, "IW_SIMPRJSUC"), 10);
}

TEST_F(ProjPatRempli, EachPrintRunsTheYearlySimulationAgainAndLeavesDonationsAlone) {
  // A donated share of the equities: its row is recomputed for each date,
  // then stands as before.
  HRaz("VALMOBIL");
  EcritTexteItemHF("VALMOBIL", 1, kClientProjection);
  EcritTexteItemHF("VALMOBIL", 2, "04001");
  EcritTexteItemHF("VALMOBIL", 3, "001");
  EcritReelItemHF("VALMOBIL", 4, 10000);
  HAjoute("VALMOBIL");
  HRaz("BIENSDON");
  EcritTexteItemHF("BIENSDON", 1, std::string(kFoyerProjection) + "10001");
  EcritTexteItemHF("BIENSDON", 2, "001");
  EcritTexteItemHF("BIENSDON", 3, kClientProjection + "04001001");
  HAjoute("BIENSDON");
  const auto avant = testing::LignesStockees("BIENSDON", "CODBIEN");
  PrepareImpProjPat(kClientProjection, kCleJob);
  PrepareImpProjPat(kClientProjection, kCleJob);
  EXPECT_EQ(copies.size(), 4u);
  EXPECT_EQ(testing::LignesStockees("BIENSDON", "CODBIEN"), avant);
  EXPECT_EQ(DateSimulation, "20240615");
  EXPECT_TRUE(testing::LignesStockees("SIMULPAT", "CODSIM").empty());
}

// Two holdings of 1 000.40: one cell of the risk table (2 000.80), two of the
// classes' (1 000 and 1 000 printed). Each table's total is the year's
// wealth, one figure on every page.
TEST_F(OlderProjectionProducers, EveryCategoryTableTotalsTheYearOneWay) {
  AjoutePersonnes(false);
  ParametresProjection->DureeProjection = 1;
  EntreeActifProjection& a = ActifZone(1, "04001", 1000.4f, {0, 0}, "Actions");
  EntreeActifProjection& b = ActifZone(2, "05001", 1000.4f, {0, 0}, "Livret");
  for (EntreeActifProjection* e : {&a, &b}) {
    e->DateFin = "2050";
    e->PartsRisque[1] = e->PartsLiquidite[1] = e->PartsTerme[1] = 100;
  }
  a.PartsClasse[1] = 100;
  b.PartsClasse[2] = 100;
  PrepareImpProjPat(kClientProjection, kCleJob);
  const auto l = testing::LignesInterfa(kCleJob);
  const std::string total = M(2000.8);
  ASSERT_EQ(total, M(2001));
  EXPECT_EQ(Ligne(l, "IW_SIMPRJRIS|00001|"), "2024," + total + ",,,," + total + ",Sécuritaire");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLIQ|00001|"), "2024," + total + ",,,," + total + ",Non liquide");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPLA|00001|"), "2024," + total + ",,," + total + ",Court terme");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJACT|00001|"), "2024," + M(1000.4) + "," + M(1000.4) + ",,,,,," + total);
}

// A couple's budget: a salary, and a rent half saved half needed.
TEST_F(OlderProjectionProducers, BudgetRowsOfAFilledArea) {
  AjoutePersonnes(true);
  ParametresProjection->DureeProjection = 1;
  ActifsProjection->Entrees[1].Intitule = "Revenus";
  EntreeActifProjection& s = ActifZone(2, "40001", 30000, {0, 0}, "Salaire");
  s.PartsTerme[3] = 100;
  ActifsProjection->Entrees[3].Intitule = "Charges";
  ActifsProjection->Entrees[3].Intitule2 = "courantes";
  EntreeActifProjection& c = ActifZone(4, "45001", 12000, {10, 10}, "Loyer");
  c.TauxFixe = 10;
  c.PartsTerme[1] = c.PartsTerme[2] = 50;
  PrepareImpProjBud(kClientProjection, kCleJob);
  const auto l = testing::LignesInterfa(kCleJob);
  EXPECT_EQ(Ligne(l, "IWTYPIMP||"), "IMPPROJBUD,1,O,O,O,OO,O,N,N,N,N,N,N,N,N,N,N,N,N");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00001|00002"), "Salaire,2020,,0.00,3,0,0,0,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00001|00003"), "Charges courantes,*");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00001|00004"), "Loyer,2020,,10.00,4,0,0,0,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|"), "2,Revenus,Charges,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00001"), ",courantes,");
  // (6 000 + 2 x 6 000 + 3 x 30 000) / 42 000 = 2.57.
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPLA|00001|"),
            "2024," + M(6000) + "," + M(6000) + "," + M(30000) + "," + M(42000) + ",Usage facultatif");
  // The client, 65 on 15 March 2025 (no retirement age: 65), is paid his
  // salary to March: 7 500; (6 600 + 2 x 6 600 + 3 x 7 500) / 20 700 = 2.04.
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPLA|00002|"),
            "2025," + M(6600) + "," + M(6600) + "," + M(7500) + "," + M(20700) + ",Usage indispensable");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00002|00002"), "Loyer," + M(13200, -8) + ",10.00");
  // Incomes less charges, then each group.
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00003"),
            "2025,65,63," + M(-5700) + "," + M(7500) + "," + M(13200));
}

TEST_F(OlderProjectionProducers, BudgetUseLabelsByScore) {
  struct Cas {
    float p1, p2, p3;
    const char* libelle;
  };
  const Cas cas[] = {{100, 0, 0, "Epargne"},
                     {0, 100, 0, "Usage indispensable"},
                     {0, 0, 100, "Usage facultatif"},
                     {50, 50, 0, "Epargne"},  // 1.5
                     {0, 0, 0, "Epargne"}};   // nothing: score 0
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    AlloueZoneProjection();
    EntreeActifProjection& a = ActifZone(1, "45001", 1000, {0});
    a.PartsTerme[1] = c.p1;
    a.PartsTerme[2] = c.p2;
    a.PartsTerme[3] = c.p3;
    PrepareImpProjBud(kClientProjection, kCleJob);
    const std::string t = Ligne(testing::LignesInterfa(kCleJob), "IW_SIMPRJPLA|00001|");
    EXPECT_EQ(t.substr(t.rfind(',') + 1), c.libelle);
  }
}

// The IFI line: each year the IFI simulated on that year's assets, in the
// budget as in the settings; a study of one year, never simulated, keeps the
// line's own amount grown as the others are, not a tax of 0.
TEST_F(OlderProjectionProducers, BudgetIfiIsTheSimulatedOneWhenThereIsOne) {
  const struct {
    const char* cas;
    std::vector<double> simule;  // IFIAnnees from element 1
    double an1, an2;
  } cas[] = {
      {"simulated", {4763, 4948, 5130}, 4948, 5130},
      {"not simulated", {}, 4763 / 1.02, 4763 / 1.02 / 1.02},
  };
  AjoutePersonnes(false);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    AlloueZoneProjection();
    ParametresProjection->DureeProjection = 2;
    ParametresProjection->Inflation = 2;
    for (size_t k = 0; k < c.simule.size(); ++k) ParametresProjection->IFIAnnees[k + 1] = c.simule[k];
    ActifsProjection->Entrees[1].Intitule = "Charges";
    ActifZone(2, "51005", 4763, {0, 0}, "IFI");
    PrepareImpProjBud(kClientProjection, kCleJob);
    const auto l = testing::LignesInterfa(kCleJob);
    EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00001|00001"), "IFI," + M(4763, -8, true));
    EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00002|00001"), "IFI," + M(c.an1, -8, true));
    EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00003|00001"), "IFI," + M(c.an2, -8, true));
    EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00003"), "2025,65,," + M(-c.an1) + "," + M(c.an1));
    EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00004"), "2026,66,," + M(-c.an2) + "," + M(c.an2));
  }
}

// The income tax of each later year is the law's on that year's incomes, not
// the return's amount carried on: a single person (one part) retiring on 15
// March 2025, his salary to March then his pension; the social levies, the
// return's line after the tax, are the law's on each year's rents. No inflation,
// the 2024 campaign's scale (taxing 2023 incomes) stands for every later one.
TEST_F(OlderProjectionProducers, BudgetIncomeTaxOfEachYearByTheLaw) {
  AlloueZonesGlobales();  // the tax parameters' area
  testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
  testing::ChargeFixtureOuEchoue(
      "PARAMIR",
      testing::ParamirFixture("2024", {{1, 14171}, {62, 4149}, {63, 1759}, {66, 873}, {67, 61},
                                       {75, 1444}, {76, 0.4525}, {77, 495}, {78, 442},
                                       {79, 4321}}));
  AjoutePersonnes(false);
  const struct {
    const char* cas;
    float loyer, chargesBien;
    double impot1, impot2, prelevements1, prelevements2;
  } cas[] = {
      // 2025: a quarter of the salary, 10 000 less 10 %, and three quarters of
      // the pension, 15 000 less 10 %: 22 500, 11 % of 11 206 = 1 232.66, less
      // the décote 873 - 45.25 % of it = 315.22: 917.44. 2026: the pension,
      // 18 000: 737.66 less 539.21 = 198.45. No capital income: no levies.
      {"no rent", 0, 0, 917.44, 198.45, 0, 0},
      // With rents of 10 000 growing 10 % a year, 70 % taxed: 30 200, 1 925.33
      // + 30 % of 1 403 = 2 346.23; 26 470, 1 669.36 less the décote 117.61 =
      // 1 551.75. The levies, 17.2 % of the rents as the tax takes them:
      // 70 % of 11 000 and of 12 100, 1 324.40 and 1 456.84.
      {"rents", 10000, 0, 2346.23, 1551.75, 1324.40, 1456.84},
      // Rents of 20 000 from a flat whose record gives 8 000 of charges on
      // 20 000 of rents: 22 000 and 24 200, past the micro regime's 15 000,
      // taxed at the real regime less 40 %: 13 200 and 14 520 (70 % would be
      // 15 400 and 16 940). 35 700: 1 925.33 + 30 % of 6 903 = 3 996.23;
      // 2026, the pension whole as above: 32 520, 1 925.33 + 30 % of 3 723 =
      // 3 042.23. Levies 17.2 %.
      {"rents past the micro regime", 20000, 8000, 3996.23, 3042.23, 2270.40, 2497.44},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    AlloueZoneProjection();
    ParametresProjection->CodeClient = kClientProjection;
    ParametresProjection->DureeProjection = 2;
    ParametresProjection->RetraiteProjClientConnue = 1;
    ParametresProjection->DateRetraiteProjClient = "20250315";
    ParametresProjection->PensionProjClient = 20000;
    ActifsProjection->Entrees[1].Intitule = "Revenus";
    ActifZone(2, "40001", 40000, {0, 0}, "Salaire");
    ActifZone(3, "40002", 0, {0, 0}, "Pension");
    ActifZone(4, "40003", c.loyer, {10, 10}, "Loyers");
    if (c.chargesBien > 0) {
      HRaz("IMMORAPP");
      EcritTexteItemHF("IMMORAPP", 1, kClientProjection);
      EcritTexteItemHF("IMMORAPP", 2, "02001");
      EcritTexteItemHF("IMMORAPP", 3, "001");
      EcritReelItemHF("IMMORAPP", 6, c.loyer);
      EcritReelItemHF("IMMORAPP", 15, c.chargesBien);
      HAjoute("IMMORAPP");
      HRaz("REVENUS");
      EcritTexteItemHF("REVENUS", 1, kClientProjection);
      EcritTexteItemHF("REVENUS", 2, "40003");
      EcritTexteItemHF("REVENUS", 3, "001");
      EcritReelItemHF("REVENUS", 4, c.loyer);
      EcritTexteItemHF("REVENUS", 13, kClientProjection + "02001001");
      HAjoute("REVENUS");
    }
    ActifsProjection->Entrees[5].Intitule = "Charges";
    ActifZone(6, "51001", 4086, {0, 0}, "Impot");
    ActifZone(7, "51001", 500, {0, 0}, "Prelevements");
    PrepareImpProjBud(kClientProjection, kCleJob);
    const auto l = testing::LignesInterfa(kCleJob);
    EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00001|00004"), "Impot," + M(4086, -8) + ", ");
    EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00002|00004"), "Impot," + M(c.impot1, -8) + ", ");
    EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00003|00004"), "Impot," + M(c.impot2, -8) + ", ");
    EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00002|00005"), "Prelevements," + M(c.prelevements1, -8) + ", ");
    EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00003|00005"), "Prelevements," + M(c.prelevements2, -8) + ", ");
  }
  LibereZonesGlobales();
}

// The note under a taxed table says how the dividends are taxed for the
// dossier at hand: a return whose dividends bore the flat-rate tax keeps it;
// one that chose the scale has them there after the 40 % allowance.
TEST_F(OlderProjectionProducers, TheIncomeTaxNoteTellsTheReturnsChoiceForDividends) {
  AjoutePersonnes(false);
  const struct {
    const char* cas;
    float forfaitaire;
    const char* ligne;
  } cas[] = {
      {"flat-rate tax", 1280,
       "loyers à 70 % jusqu'à 15 000 € bruts (micro-foncier), au réel au-delà, "
       "dividendes au prélèvement forfaitaire ;"},
      {"scale", 0,
       "loyers à 70 % jusqu'à 15 000 € bruts (micro-foncier), au réel au-delà, "
       "dividendes au barème après 40 % ;"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    HRaz("IMPOTS");
    EcritTexteItemHF("IMPOTS", 1, kClientProjection);
    EcritTexteItemHF("IMPOTS", 2, "51001");
    EcritTexteItemHF("IMPOTS", 3, "001");
    EcritReelItemHF("IMPOTS", items::impots::Montants, c.forfaitaire, 5);
    HAjoute("IMPOTS");
    const auto note = HypothesesImpotRevenuAnnee(kClientProjection);
    EXPECT_STREQ(note[1], c.ligne);
    EXPECT_EQ(DividendesAuBaremeRetour(kClientProjection), c.forfaitaire == 0);
    ASSERT_TRUE(LitEnregistrementExact("IMPOTS", "CODCLEF", kClientProjection + "51001001"));
    HSupprime("IMPOTS");
  }
}

// A loan item: nothing now, the stored amount from year 1, and in its last
// year what the schedule has it pay: 12 instalments of 665.52.
TEST_F(OlderProjectionProducers, BudgetLoanPaysItsScheduleInItsLastYear) {
  AjoutePersonnes(false);
  ParametresProjection->DureeProjection = 2;
  ActifsProjection->Entrees[1].Intitule = "Charges";
  ActifZone(2, "54001", 0, {0, 0}, "Pret");
  HRaz("EMPRUNTS");
  EcritTexteItemHF("EMPRUNTS", 1, kClientProjection);
  EcritTexteItemHF("EMPRUNTS", 2, "54001");
  EcritTexteItemHF("EMPRUNTS", 3, "001");
  EcritReelItemHF("EMPRUNTS", 4, 8000);
  EcritTexteItemHF("EMPRUNTS", 9, "20240115");
  EcritReelItemHF("EMPRUNTS", 13, 120000);
  EcritReelItemHF("EMPRUNTS", 15, 3);
  SetItemInt16("EMPRUNTS", 16, 240);
  SetItemInt16("EMPRUNTS", 26, 1);
  EcritTexteItemHF("EMPRUNTS", 17, "32001");
  HAjoute("EMPRUNTS");
  PrepareImpProjBud(kClientProjection, kCleJob);
  const auto l = testing::LignesInterfa(kCleJob);
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00001|00002"), "Pret,2020,,,0,0,0,0,");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00001|00001"), "Pret," + M(0, -8) + ", ");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00002|00001"), "Pret," + M(8000, -8) + ", ");
  EXPECT_EQ(Ligne(l, "IW_SIMPRJPAR|00003|00001"), "Pret," + M(7986.24, -8) + ", ");
  // A charge: the whole is its opposite.
  EXPECT_EQ(Ligne(l, "IW_SIMPRJLST|00002|00004"), "2026,66,," + M(-7986.24) + "," + M(7986.24));
}

// IMPPROJ copies the dossier's parameter rows and works both projections
// again, even when the dossier's indicators say they are up to date: a row an
// earlier print left is never shown again.
TEST_F(OlderProjectionProducers, ImpProjCopiesTheDossierRowsUnderTheJob) {
  AjoutePersonnes(false);
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", kClientProjection));
  EcritTexteItemHF("CLIENT", 30, "        O O     ");
  HModifie("CLIENT");
  const std::string d = CleDossierProjection(kClientProjection);
  EcritLigneInterfa(d, "CYCLEDUREE", 0, 0, "  10 ");
  EcritLigneInterfa(d, "CYCLEBIEN", 1, 1, "2.5");
  EcritLigneInterfa(d, "CYCLEBIEN", 1, 2, " 1   5 ");
  EcritLigneInterfa(d, "TABCYCLE1", 0, 3, "1,2,3");
  EcritLigneInterfa(d, "TABCYCLE2", 2, 0, "4");
  EcritLigneInterfa(kCleJob, "VIEILLE", 1, 1, "x");
  for (int passe = 0; passe < 2; ++passe) {
    EXPECT_EQ(PrepareImpProj(kClientProjection, 1, kCleJob), kCleJob);
    const auto l = testing::LignesInterfa(kCleJob);
    EXPECT_EQ(Ligne(l, "IWTYPIMP||"), "IMPPROJ,1");
    EXPECT_EQ(Ligne(l, "IWNUMCLI||"), kClientProjection + ",");
    EXPECT_EQ(Ligne(l, "CYCLEDUREE||"), "10");
    EXPECT_EQ(Ligne(l, "CYCLEINFLA||"), "");
    EXPECT_EQ(Ligne(l, "CYCLEBIEN|00001|00001"), "2.5");
    EXPECT_EQ(Ligne(l, "CYCLEBIEN|00001|00002"), "1 5");
    EXPECT_EQ(Ligne(l, "VIEILLE|00001|00001"), "<none>");
    // Worked afresh: the current row and ten years of each, as the dossier
    // now holds them; the rows left by an earlier run are gone.
    EXPECT_EQ(Compte(l, "TABCYCLE1"), 11);
    EXPECT_EQ(Compte(l, "TABCYCLE2"), 11);
    EXPECT_EQ(Ligne(l, "TABCYCLE1||00003"), "<none>");
    EXPECT_EQ(Ligne(l, "TABCYCLE2|00002|"), Ligne(testing::LignesInterfa(d), "TABCYCLE2|00002|"));
  }
  // A new key when none is given.
  const std::string cle = PrepareImpProj(kClientProjection, 2, "");
  EXPECT_EQ(cle.size(), 14u);
  EXPECT_EQ(Ligne(testing::LignesInterfa(cle), "IWTYPIMP||"), "IMPPROJ,2");
}

// Without a length it can use there is no year to show: the print says why,
// writes nothing under its job and is marked incomplete, so that the wizard
// saves no file from it.
TEST_F(OlderProjectionProducers, ImpProjWithoutAUsableLengthWritesNothingAndSaysWhy) {
  struct Cas {
    const char* duree;  // nullptr: no row
    const char* message;
  };
  const Cas cas[] = {
      {nullptr, "ERREUR,Les hypoth\xE8ses de la projection du dossier 010000121 (dur\xE9""e, "
                "inflation, taux d'\xE9volution) sont introuvables : saisissez-les \xE0 nouveau. "
                "La projection n'est pas imprim\xE9""e."},
      {"0", "ERREUR,La dur\xE9""e de la projection doit \xEAtre comprise entre 1 et 40 ans. "
            "La projection n'est pas imprim\xE9""e."},
      {"41", "ERREUR,La dur\xE9""e de la projection doit \xEAtre comprise entre 1 et 40 ans. "
             "La projection n'est pas imprim\xE9""e."},
  };
  AjoutePersonnes(false);
  const std::string d = CleDossierProjection(kClientProjection);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.duree ? c.duree : "none");
    SupprimeLignesInterfa(d + "CYCLEDUREE");
    if (c.duree) EcritLigneInterfa(d, "CYCLEDUREE", 0, 0, c.duree);
    EcritLigneInterfa(kCleJob, "VIEILLE", 1, 1, "x");
    testing::ScriptedHostForTest hote("");
    EXPECT_EQ(PrepareImpProj(kClientProjection, 1, kCleJob), kCleJob);
    EXPECT_TRUE(testing::LignesInterfa(kCleJob).empty());
    const std::vector<std::string> commandes = hote.Commands();
    EXPECT_EQ(std::count(commandes.begin(), commandes.end(), std::string(c.message)), 1);
    EXPECT_EQ(std::count_if(commandes.begin(), commandes.end(),
                            [](const std::string& x) { return x.rfind("ERREUR,", 0) == 0; }),
              1);
    EXPECT_EQ(ImpressionIncomplete(), "IMPPROJ");
    OublieImpressionIncomplete();
    EXPECT_TRUE(LignesTravail(d, "TABCYCLE1").empty());
  }
}

// A stored rate that is no number, or below -100 % or beyond 100 %, was
// worked at 0 % or turned the wealth negative: the print names the
// hypothesis and what it holds, writes nothing and is marked incomplete. A
// rate in the window's bounds, with a comma or a point, prints.
TEST_F(OlderProjectionProducers, ImpProjWithAnImpossibleRateWritesNothingAndNamesIt) {
  struct Cas {
    const char* code;
    int classe;
    const char* texte;
    const char* message;  // null: printed
  };
  const Cas cas[] = {
      {"CYCLEINFLA", 0, "abc",
       "ERREUR,L'hypoth\xE8se \xAB inflation \xBB de la projection du dossier 010000121 est "
       "enregistr\xE9" "e \xE0 \xAB abc \xBB, qui n'est pas un taux entre -100 et 100 % : "
       "saisissez-la \xE0 nouveau. La projection n'est pas imprim\xE9" "e."},
      {"CYCLEBIEN", 2, "NaN",
       "ERREUR,L'hypoth\xE8se \xAB \xE9volution des biens (classe 2) \xBB de la projection du "
       "dossier 010000121 est enregistr\xE9" "e \xE0 \xAB NaN \xBB, qui n'est pas un taux entre "
       "-100 et 100 % : saisissez-la \xE0 nouveau. La projection n'est pas imprim\xE9" "e."},
      {"CYCLEFLUX", 1, "-150",
       "ERREUR,L'hypoth\xE8se \xAB \xE9volution des flux (classe 1) \xBB de la projection du "
       "dossier 010000121 est enregistr\xE9" "e \xE0 \xAB -150 \xBB, qui n'est pas un taux entre "
       "-100 et 100 % : saisissez-la \xE0 nouveau. La projection n'est pas imprim\xE9" "e."},
      {"CYCLEBIEN", 2, "2,5", nullptr},
      {"CYCLEFLUX", 1, "-100", nullptr},
  };
  AjoutePersonnes(false);
  const std::string d = CleDossierProjection(kClientProjection);
  EcritLigneInterfa(d, "CYCLEDUREE", 0, 0, "10");
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " " + c.texte);
    for (const char* code : {"CYCLEINFLA", "CYCLEBIEN", "CYCLEFLUX"}) SupprimeLignesInterfa(d + code);
    EcritLigneInterfa(d, c.code, c.classe, 0, c.texte);
    OublieImpressionIncomplete();
    testing::ScriptedHostForTest hote("");
    EXPECT_EQ(PrepareImpProj(kClientProjection, 1, kCleJob), kCleJob);
    const std::vector<std::string> commandes = hote.Commands();
    if (c.message == nullptr) {
      EXPECT_EQ(ImpressionIncomplete(), "");
      EXPECT_FALSE(testing::LignesInterfa(kCleJob).empty());
      continue;
    }
    EXPECT_EQ(std::count(commandes.begin(), commandes.end(), std::string(c.message)), 1);
    EXPECT_TRUE(testing::LignesInterfa(kCleJob).empty());
    EXPECT_EQ(ImpressionIncomplete(), "IMPPROJ");
  }
  OublieImpressionIncomplete();
}

}  // namespace
}  // namespace velmora
