#include "simulations/disposal/property_sale_computation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(AnneesRestantesEmprunt, CountsPeriodsLeftInWholeYearsRoundedUp) {
  struct Cas { int periodes, parAn, mois, attendu; };
  const Cas cas[] = {
      {240, 12, 120, 10},  // monthly, 10 years in: 10 left, not 230
      {240, 12, 121, 10},  // 119 months left still run into the tenth year
      {240, 12, 0, 20},
      {240, 12, 300, 0},   // paid off
      {40, 4, 60, 5},      // quarterly
      {10, 1, 36, 7},      // yearly
      {120, 0, 12, 0},     // no periods a year: nothing to count
  };
  for (const auto& c : cas)
    EXPECT_EQ(AnneesRestantesEmprunt(c.periodes, c.parAn, c.mois), c.attendu)
        << c.periodes << "/" << c.parAn << " after " << c.mois << " months";
}

TEST(ChargeSimCessImmo, KeepsTheNonResidentAllowanceOnlyForAResidenceAbroad) {
  std::vector<uint8_t> octets(sizeof(RSimCessImmo), 0);
  octets[316] = 1;
  octets[304] = 0x11;  // carried along
  EXPECT_EQ(ChargeSimCessImmo(octets, "37004").NonResident, 1);
  EXPECT_EQ(ChargeSimCessImmo(octets, "37001").NonResident, 0);
  EXPECT_EQ(ChargeSimCessImmo(octets, "").NonResident, 0);
  EXPECT_EQ(ChargeSimCessImmo(octets, "37001").PlusValueBrute.octets[0], 0x11);
  // A short record reads as zeros past its end.
  const RSimCessImmo court = ChargeSimCessImmo(std::vector<uint8_t>(10, 0xFF), "37004");
  EXPECT_EQ(court.NonResident, 0);
  EXPECT_EQ(court.Duree.Get(), 0);
}

// The main residence's sale is exempt: a study stored with a gain of
// 100 000 taxed 19 % + 17.2 % (19 000 + 17 200 = 36 200, surtax 2 % =
// 2 000, total 38 200) and 161 800 left to reinvest leaves all 200 000 to
// reinvest once exempt; a secondary home (01002) or a let property with
// the same rubric keeps its taxes.
TEST(ChargeSimCessImmo, TheMainResidencesSaleOwesNoGainTax) {
  struct Cas {
    const char* rubrique;
    int nature;
    float impots, solde;
  };
  const Cas cas[] = {{"01001", 1, 0, 200000}, {"01002", 1, 38200, 161800},
                     {"01001", 2, 38200, 161800}};
  for (const Cas& c : cas) {
    RSimCessImmo s;
    std::memset(&s, 0, sizeof s);
    s.CodClef.Set(std::string("010000011") + c.rubrique + "001");
    s.NatureBien.Set(c.nature);
    s.PlusValueBrute.Set(100000);
    s.AssietteIR.Set(100000);
    s.AssiettePS.Set(100000);
    s.ImpotPlusValue.Set(19000);
    s.PrelevementsSociaux.Set(17200);
    s.Surtaxe.Set(2000);
    s.TotalImpots.Set(38200);
    s.SoldeNet.Set(161800);
    std::vector<uint8_t> octets(sizeof s);
    std::memcpy(octets.data(), &s, sizeof s);
    const RSimCessImmo lu = ChargeSimCessImmo(octets, "37001");
    SCOPED_TRACE(std::string(c.rubrique) + " / " + std::to_string(c.nature));
    EXPECT_EQ(lu.TotalImpots.Get(), c.impots);
    EXPECT_EQ(lu.SoldeNet.Get(), c.solde);
    const float impot = c.impots == 0 ? 0.0f : 19000.0f;
    EXPECT_EQ(lu.ImpotPlusValue.Get(), impot);
    EXPECT_EQ(lu.Surtaxe.Get(), c.impots == 0 ? 0.0f : 2000.0f);
    EXPECT_EQ(lu.PlusValueBrute.Get(), 100000.0f);
  }
}

// Own use: the loan is paid for 2 more years, half of this year is left. A
// row's property side is the value at the year's end less what the year
// cost: the last row has no year after it and keeps its own.
TEST(CalculeEvolutionBienUsageCEImm3, StopsTheLoanCostWhenTheLoansEnd) {
  HypothesesUsage h;
  h.commun = {100000, 300, 200000, 1000, 800, 2, 1.5, {0.02, 0.02, 0.02}};
  h.coutEmpruntAnnuel = 6000;
  h.anneesEmprunt = 2;
  h.fractionAnnee = 0.5;
  const TableauEvolutionCession t = CalculeEvolutionBienUsageCEImm3(h);
  ASSERT_EQ(t.size(), 4u);
  struct Attendu { double placement, total, inflation; };
  const Attendu attendu[] = {
      {97000, 200100, 200000},  // 204 000 - (6 000 + 1 800) x 0.5
      {98940, 202080, 203000},  // 208 080 - 6 000: still paying the loan
      {100918.8, 212241.6, 206045},
      {102937.176, 212241.6, 209135.675},
  };
  for (size_t r = 0; r < t.size(); ++r) {
    EXPECT_NEAR(t[r].placement, attendu[r].placement, 1e-6) << r;
    EXPECT_NEAR(t[r].total, attendu[r].total, 1e-6) << r;
    EXPECT_NEAR(t[r].inflation, attendu[r].inflation, 1e-6) << r;
  }
}

// Let: 12 000 of rent, 1 000 of property tax, a loan of 8 000 a year that
// ends after next year, the tax on the rent 10 % of the rental income.
HypothesesLoue LocationType() {
  HypothesesLoue h;
  h.commun = {50000, 0, 100000, 1000, 0, 10, 0, {0.05, 0.05}};
  h.loyer = 12000;
  h.fractionAnnee = 0.5;
  h.annee = 2025;
  h.echeances = {8000, 8000, 0};
  h.interetsCumules = {3000, 5000, 5000};
  h.interetsDebutAnnee = 1000;
  h.impotLoyer = [](double revenu, int) { return revenu * 0.1; };
  return h;
}

TEST(CalculeEvolutionBienLoueCEImm3, SavesTheRentLeftAfterLoanAndTax) {
  std::vector<int> anneesImposees;
  HypothesesLoue h = LocationType();
  h.impotLoyer = [&](double revenu, int annee) {
    anneesImposees.push_back(annee);
    return revenu * 0.1;
  };
  const TableauEvolutionCession t = CalculeEvolutionBienLoueCEImm3(h);
  ASSERT_EQ(t.size(), 3u);
  struct Attendu { double placement, valeurBien, fluxNet, cumulFlux, total; };
  const Attendu attendu[] = {
      // income 12 000 - 1 000 - 2 000 of interest; half a year of cash,
      // saved at the year's end
      {50000, 100000, 1050, 1050, 111050},
      // 1 050 grown the second year's 5 % before its 2 100 joins it; the row
      // holds the value at the second year's end, 121 000 + 1 102.5 + 2 100
      {52500, 110000, 2100, 3202.5, 124202.5},
      // loan over: 11 000 of income, tax 1 100; no yield asked beyond
      {55125, 121000, 9900, 13102.5, 134102.5},
  };
  for (size_t r = 0; r < t.size(); ++r) {
    EXPECT_NEAR(t[r].placement, attendu[r].placement, 1e-6) << r;
    EXPECT_NEAR(t[r].valeurBien, attendu[r].valeurBien, 1e-6) << r;
    EXPECT_NEAR(t[r].fluxNet, attendu[r].fluxNet, 1e-6) << r;
    EXPECT_NEAR(t[r].cumulFlux, attendu[r].cumulFlux, 1e-6) << r;
    EXPECT_NEAR(t[r].total, attendu[r].total, 1e-6) << r;
  }
  EXPECT_EQ(anneesImposees, (std::vector<int>{2025, 2026, 2027}));
}

TEST(CalculeEvolutionBienLoueCEImm3, NeverSavesANegativeCash) {
  HypothesesLoue h = LocationType();
  h.loyer = 2000;  // the loan costs more than the rent brings
  const TableauEvolutionCession t = CalculeEvolutionBienLoueCEImm3(h);
  EXPECT_LT(t[0].fluxNet, 0);
  EXPECT_EQ(t[0].cumulFlux, 0);
  EXPECT_LT(t[1].fluxNet, 0);
  EXPECT_EQ(t[1].cumulFlux, 0);
  // The short year's cash still weighs on the property side.
  EXPECT_NEAR(t[0].total, t[1].valeurBien + t[0].fluxNet, 1e-6);
}

// Year k of either comparison stands at its end: the contract has earned k
// years of its yield, the property grown k years, and the year's cash is
// that of row k - 1.
TEST(CellulesAnneeComparaison, TheContractGrowsFromTheFirstYear) {
  HypothesesUsage usage;
  usage.commun = {100000, 300, 200000, 0, 0, 2, 1.5, {0.02, 0.02}};
  const TableauEvolutionCession u = CalculeEvolutionBienUsageCEImm3(usage);
  const TableauEvolutionCession l = CalculeEvolutionBienLoueCEImm3(LocationType());
  struct Cas {
    const char* nom;
    std::vector<double> cellules, attendu;
  };
  const Cas cas[] = {
      // 97 000 x 1.02; 200 000 x 1.02; 200 000 x 1.015
      {"own use, year 1", CellulesAnneeComparaison(u, 1, false), {98940, 204000, 203000}},
      {"own use, year 2", CellulesAnneeComparaison(u, 2, false), {100918.8, 208080, 206045}},
      // 50 000 x 1.05; 100 000 x 1.1; the half year's 1 050 of cash, nothing
      // saved before it, 110 000 + 1 050
      {"let, year 1", CellulesAnneeComparaison(l, 1, true),
       {52500, 110000, 1050, 1050, 111050, 100000}},
      {"let, year 2", CellulesAnneeComparaison(l, 2, true),
       {55125, 121000, 2100, 3202.5, 124202.5, 100000}},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(c.cellules.size(), c.attendu.size()) << c.nom;
    for (size_t i = 0; i < c.attendu.size(); ++i)
      EXPECT_NEAR(c.cellules[i], c.attendu[i], 1e-6) << c.nom << " cell " << i;
  }
}

TEST(FluxAssuranceVieCEImm3, PaysInTheShortYearsAndTakesOutTheOthers) {
  TableauEvolutionCession t(4);
  t[0].fluxNet = -500;
  t[1].fluxNet = 800;
  t[2].fluxNet = 0;
  const FluxAssuranceVieCession f = FluxAssuranceVieCEImm3(t, 300000);
  EXPECT_EQ(f.versements, (std::vector<double>{300500, 0, 0}));
  EXPECT_EQ(f.retraitsNets, (std::vector<double>{0, 800, 0}));
  EXPECT_TRUE(FluxAssuranceVieCEImm3(TableauEvolutionCession(1), 300000).versements.empty());
}

}  // namespace
}  // namespace velmora
