#include "simulations/business/practice_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Contributions of 40 % of the year's base, the income of two years before
// as the engine takes it; tax of 30 % of the taxable profit; what the
// engines were handed is kept.
struct Engins {
  std::vector<float> revenusN1, revenusN2;
  std::vector<int> annees;
  std::vector<std::string> foyers, societe;

  MoteursResultatsEI Moteurs(TauxActivite taux) {
    MoteursResultatsEI m;
    m.ChargesSociales = [this](RChargesSociales& r) {
      revenusN1.push_back(r.RevenuN1.Get());
      revenusN2.push_back(r.RevenuN2.Get());
      annees.push_back(r.Annee.Get());
      societe.push_back(r.IndicateurSociete.Get());
      return 0.4 * r.RevenuN2.Get();
    };
    m.ImpotBrut = [this](const std::string& foyer, int, double revenu) {
      foyers.push_back(foyer);
      return 0.3 * revenu;
    };
    m.Taux = taux;
    return m;
  }
};

RResultatAnnuelEI Ligne(float ca, float charges, float madelin, float interets = 0,
                        float amortissements = 3000, float assurance = 0, float remboursement = 0) {
  RResultatAnnuelEI l;
  l.ChiffreAffaires = ca;
  l.ChargesExploitation = charges;
  l.CotisationsMadelin = madelin;
  l.InteretsEmprunt = interets;
  l.Amortissements = amortissements;
  l.AssuranceEmprunt = assurance;
  l.RemboursementEmprunt = remboursement;
  return l;
}

BNC_Entree Entree(bool aga, const std::string& debut) {
  BNC_Entree e;
  e.CodeClient = "060000012";
  e.AdherentAGA = aga;
  e.DateDebut = debut;
  e.RevenuAnterieur = 50000;
  e.ChargesSociales.RevenuN1.Set(50000);
  e.ChargesSociales.RevenuN2.Set(45000);
  e.ChargesSociales.TotalCotisations.Set(20000);
  return e;
}

TEST(CalculeResultatsEI, ThreeYearsWorkedByHand) {
  Engins engins;
  std::vector<RResultatAnnuelEI> lignes = {Ligne(120000, 30000, 2000, 1000, 3000, 500, 4000),
                                           Ligne(120000, 30000, 2000), Ligne(120000, 30000, 2000),
                                           Ligne(1, 1, 1)};
  const int n = CalculeResultatsEI(Entree(true, "20250101"), 3, lignes,
                                   engins.Moteurs({0.092, 0.068, 0.005}));
  ASSERT_EQ(n, 3);

  struct Attendu {
    int annee;
    double cotisations, csgDeductible, total, resultat, csgNonDeductible, disponible, impot, net;
  };
  // Each year's CSG stands on the income its contributions stand on, with
  // those contributions: 45 000 + 18 000 = 63 000 (not the 50 000 of the
  // year before nor the 20 000 it paid); 52 000 + 20 800 = 72 800; the first
  // year's 61 716 + 2 000 of Madelin + 25 486.40 = 89 202.40. CSG 6.8 %
  // deductible, 2.4 % + 0.5 % not.
  const Attendu attendus[] = {
      {2025, 18000, 4284, 58284, 61716, 1827, 58389, 18514.8, 39874.2},
      {2026, 20800, 4950.4, 60750.4, 59249.6, 2111.2, 60138.4, 17774.88, 42363.52},
      {2027, 25486.4, 6065.7632, 66552.1632, 53447.8368, 2586.8696, 53860.9672,
       16034.35104, 37826.61616},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const RResultatAnnuelEI& l = lignes[i];
    const Attendu& a = attendus[i];
    EXPECT_EQ(l.Annee, a.annee);
    EXPECT_NEAR(l.CotisationsSociales, a.cotisations, 0.01);
    EXPECT_NEAR(l.CSGDeductible, a.csgDeductible, 0.01);
    EXPECT_NEAR(l.TotalCharges, a.total, 0.01);
    EXPECT_NEAR(l.Resultat, a.resultat, 0.01);
    EXPECT_NEAR(l.ResultatImposable, a.resultat, 0.01);
    EXPECT_EQ(l.Majoration, 0.f);
    EXPECT_NEAR(l.CSGNonDeductible, a.csgNonDeductible, 0.01);
    EXPECT_NEAR(l.Disponible, a.disponible, 0.01);
    EXPECT_NEAR(l.ImpotRevenu, a.impot, 0.01);
    EXPECT_NEAR(l.DisponibleNet, a.net, 0.01);
  }
  // The second year's base of two years before is the income before the
  // study plus the first year's Madelin, not a computed profit.
  EXPECT_EQ(engins.revenusN1, (std::vector<float>{50000.f, 63716.f, 61249.6f}));
  EXPECT_EQ(engins.revenusN2, (std::vector<float>{45000.f, 52000.f, 63716.f}));
  EXPECT_EQ(engins.annees, (std::vector<int>{2025, 2026, 2027}));
  EXPECT_EQ(engins.societe, (std::vector<std::string>{"N", "N", "N"}));
  EXPECT_EQ(engins.foyers.front(), "060000011");
  EXPECT_EQ(lignes[3].Annee, 0);  // past the years asked for
}

// CSG and CRDS of the self-employed are assessed on the income with the
// compulsory contributions added back (CSS art. L136-3), one base for the
// year: the income of two years before that the contributions stand on,
// 55 000, + 40 % of it = 22 000: 77 000, whatever last year's income
// (60 000) and contributions (20 000); 6.8 % deductible = 5 236, 2.4 % +
// 0.5 % = 2 233 not deductible.
TEST(CalculeResultatsEI, CsgStandsOnTheContributionsIncomeWithThem) {
  Engins engins;
  BNC_Entree e = Entree(true, "20250101");
  e.ChargesSociales.RevenuN1.Set(60000);
  e.ChargesSociales.RevenuN2.Set(55000);
  std::vector<RResultatAnnuelEI> lignes = {Ligne(120000, 30000, 2000)};
  ASSERT_EQ(CalculeResultatsEI(e, 1, lignes, engins.Moteurs({0.092, 0.068, 0.005})), 1);
  EXPECT_NEAR(lignes[0].CotisationsSociales, 22000, 0.01);
  EXPECT_NEAR(lignes[0].CSGDeductible, 5236, 0.01);
  EXPECT_NEAR(lignes[0].CSGNonDeductible, 2233, 0.01);
  // 120 000 - (30 000 + 22 000 + 5 236 + 3 000 + 2 000)
  EXPECT_NEAR(lignes[0].Resultat, 57764, 0.01);
}

// The training and union contributions (here 500) are paid with the others
// but are no social-security contributions: the CSG's base is the
// contributions' own, 55 000 + 22 000 = 77 000, as the engine's statement
// takes it, whatever else the year paid.
TEST(CalculeResultatsEI, CsgBaseLeavesOutTheTrainingContribution) {
  Engins engins;
  BNC_Entree e = Entree(true, "20250101");
  e.ChargesSociales.RevenuN2.Set(55000);
  MoteursResultatsEI m = engins.Moteurs({0.092, 0.068, 0.005});
  m.ChargesSociales = [](RChargesSociales& r) {
    r.AutresContributions.Total.Set(500);
    return 0.4 * r.RevenuN2.Get() + 500;
  };
  std::vector<RResultatAnnuelEI> lignes = {Ligne(120000, 30000, 2000)};
  ASSERT_EQ(CalculeResultatsEI(e, 1, lignes, m), 1);
  EXPECT_NEAR(lignes[0].CotisationsSociales, 22500, 0.01);
  EXPECT_NEAR(lignes[0].CSGDeductible, 77000 * 0.068, 0.01);
  EXPECT_NEAR(lignes[0].CSGNonDeductible, 77000 * 0.029, 0.01);
}

TEST(CalculeResultatsEI, SurchargeOutsideAnApprovedAssociationByIncomeYear) {
  struct Cas {
    bool aga;
    const char* debut;
    float imposable;
  };
  const Cas cas[] = {
      {true, "20190101", 100000},  {false, "20190101", 125000}, {false, "20200101", 120000},
      {false, "20210101", 115000}, {false, "20220101", 110000}, {false, "20230101", 100000},
      {false, "20250101", 100000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.debut) + (c.aga ? " member" : " non-member"));
    Engins engins;
    MoteursResultatsEI m = engins.Moteurs({});
    m.ChargesSociales = [](RChargesSociales&) { return 0.0; };
    std::vector<RResultatAnnuelEI> lignes = {Ligne(100000, 0, 0, 0, 0)};
    ASSERT_EQ(CalculeResultatsEI(Entree(c.aga, c.debut), 1, lignes, m), 1);
    EXPECT_FLOAT_EQ(lignes[0].Resultat, 100000.f);
    EXPECT_FLOAT_EQ(lignes[0].ResultatImposable, c.imposable);
    EXPECT_FLOAT_EQ(lignes[0].Majoration, c.imposable - 100000.f);
    EXPECT_NEAR(lignes[0].ImpotRevenu, 0.3 * c.imposable, 0.01);
  }
}

// The practice's tax is what its profit adds to the household's tax on its
// other incomes: on a scale of 10 % up to 50 000 and 30 % above, a profit
// of 40 000 alone bears 4 000; over the spouse's 60 000, 30 % of it, 12 000;
// over 30 000, 20 000 at 10 % and 20 000 at 30 %: 8 000. A row past the
// incomes given has none.
TEST(CalculeResultatsEI, PracticesTaxIsWhatItsProfitAddsToTheHouseholdsTax) {
  struct Cas {
    std::vector<double> autres;
    double impots[2];
  } const cas[] = {
      {{}, {4000, 4000}},
      {{60000, 60000}, {12000, 12000}},
      {{30000}, {8000, 4000}},
      {{-5000, 0}, {4000, 4000}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.autres.empty() ? -1 : c.autres[0]);
    Engins engins;
    MoteursResultatsEI m = engins.Moteurs({});
    m.ChargesSociales = [](RChargesSociales&) { return 0.0; };
    m.ImpotBrut = [](const std::string&, int, double r) {
      return 0.1 * std::min(r, 50000.0) + 0.3 * std::max(0.0, r - 50000);
    };
    BNC_Entree e = Entree(true, "20250101");
    e.AutresRevenusFoyer = c.autres;
    std::vector<RResultatAnnuelEI> lignes = {Ligne(40000, 0, 0, 0, 0), Ligne(40000, 0, 0, 0, 0)};
    ASSERT_EQ(CalculeResultatsEI(e, 2, lignes, m), 2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(lignes[i].ImpotRevenu, c.impots[i], 0.01) << i;
      EXPECT_NEAR(lignes[i].DisponibleNet, lignes[i].Disponible - c.impots[i], 0.01) << i;
    }
  }
}

// The pension's points are bought by each year's own complementary
// contribution, the share of that year's statement.
TEST(CalculeResultatsEI, KeepsEachYearsComplementaryContribution) {
  Engins engins;
  MoteursResultatsEI m = engins.Moteurs({});
  m.ChargesSociales = [](RChargesSociales& r) {
    r.Retraite.Complementaire.Total.Set(0.081 * r.RevenuN2.Get());
    return 0.4 * r.RevenuN2.Get();
  };
  std::vector<RResultatAnnuelEI> lignes = {Ligne(120000, 30000, 2000, 0, 0),
                                           Ligne(120000, 30000, 2000, 0, 0)};
  ASSERT_EQ(CalculeResultatsEI(Entree(true, "20250101"), 2, lignes, m), 2);
  EXPECT_NEAR(lignes[0].CotisationsComplementaire, 0.081 * 45000, 0.01);
  // The second year stands on the income before the study and its premium.
  EXPECT_NEAR(lignes[1].CotisationsComplementaire, 0.081 * 52000, 0.01);
}

TEST(CalculeResultatsEI, NeverComputesPastTheRowsGiven) {
  struct Cas {
    int annees;
    size_t lignes;
    int calculees;
  };
  const Cas cas[] = {{5, 3, 3}, {0, 3, 0}, {-2, 3, 0}, {2, 0, 0}, {2, 3, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.annees);
    Engins engins;
    std::vector<RResultatAnnuelEI> lignes(c.lignes, Ligne(1000, 0, 0));
    EXPECT_EQ(CalculeResultatsEI(Entree(true, "20250101"), c.annees, lignes,
                                 engins.Moteurs({0.092, 0.068, 0.005})),
              c.calculees);
    EXPECT_EQ(static_cast<int>(engins.annees.size()), c.calculees);
    for (size_t i = c.calculees; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].Annee, 0);
  }
}

}  // namespace
}  // namespace velmora
