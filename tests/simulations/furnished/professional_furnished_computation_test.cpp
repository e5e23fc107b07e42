#include "simulations/furnished/professional_furnished_computation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange/outside/ovd_fixture.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/typed_year_tax.h"
#include "foundation/database/operations.h"
#include "simulations/furnished/furnished_taxation.h"
#include "simulations/furnished/professional_furnished_store.h"

namespace velmora {
namespace {

// A flat bought and finished on 1 January 2025, studied over `duree` years:
// building, furniture and set-up costs as given, every depreciation period
// given, no loan.
struct EtudeCalculLMP {
  RSimLMP e{};
  std::unique_ptr<RSimLMPEmprunt[]> emprunts = std::make_unique<RSimLMPEmprunt[]>(kEmpruntsLMP);

  explicit EtudeCalculLMP(const char* lettre, int duree = 3) {
    e.TypeEtude.Set(lettre);
    e.Duree.Set(static_cast<int16_t>(duree));
    e.DateAcquisition.Set("20250101");
    e.DateAchevement.Set("20250101");
    e.DureeAmortImmeuble.Set(25);
    e.DureeAmortMobilier.Set(5);
    e.DureeAmortFrais.Set(5);
    e.ModeFiscalite.Set("1");
  }
  void Loyers(int y, double rents, double charges = 0) {
    e.Revenus[y - 1].Set(static_cast<float>(rents));
    e.Charges[y - 1].Set(static_cast<float>(charges));
  }
  // Interest paid in the calendar year by loan n (a period of its schedule).
  void Interets(int n, int periode, int annee, double montant) {
    emprunts[n - 1].Interets[periode].Set(static_cast<float>(montant));
    emprunts[n - 1].AnneesPeriodes[periode].Set(static_cast<int16_t>(annee));
  }
  std::unique_ptr<CalculLMP> Flux() {
    auto c = std::make_unique<CalculLMP>(e);
    CalculeFluxAnnuelsLMP(*c, e, emprunts.get());
    return c;
  }
};

TEST(FluxAnnuelsLMP, LetterDecidesWhereChargesInterestAndDepreciationGo) {
  struct Cas {
    const char* lettre;
    double charges, interets, amortissement;
  };
  // Rents 10 000, charges 2 000, interest 3 000, building 200 000 over 25
  // years (8 000).
  const Cas cas[] = {
      {"A", 2000, 3000, 8000},
      {"B", 0, 0, 13000},  // all of it depreciation-like, deferred when in excess
      {"C", 2000, 3000, 0},  // no depreciation at all
  };
  for (const Cas& k : cas) {
    EtudeCalculLMP t(k.lettre);
    t.e.ValeurImmeuble.Set(200000);
    t.Loyers(1, 10000, 2000);
    t.Interets(1, 0, 2025, 3000);
    const auto c = t.Flux();
    EXPECT_DOUBLE_EQ(c->Recettes[1], 10000) << k.lettre;
    EXPECT_DOUBLE_EQ(c->ChargesDeductibles[1], k.charges) << k.lettre;
    EXPECT_DOUBLE_EQ(c->InteretsEmprunt[1], k.interets) << k.lettre;
    EXPECT_NEAR(c->Amortissement[1], k.amortissement, 1e-6) << k.lettre;
  }
}

TEST(FluxAnnuelsLMP, CompletionFractionCutsTheFirstYearAndTheRemainderYear) {
  struct Cas {
    const char* achevement;
    double annee1, annee2, annee3, annee4;
  };
  // Building 36 500 over 2 years (18 250 a year).
  const Cas cas[] = {
      {"20250701", 18250.0 * 184 / 365, 18250, 18250.0 * 181 / 365, 0},
      {"20250101", 18250, 18250, 0, 0},
  };
  for (const Cas& k : cas) {
    EtudeCalculLMP t("A", 4);
    t.e.DateAchevement.Set(k.achevement);
    t.e.ValeurImmeuble.Set(36500);
    t.e.DureeAmortImmeuble.Set(2);
    const auto c = t.Flux();
    EXPECT_NEAR(c->Amortissement[1], k.annee1, 1e-6) << k.achevement;
    EXPECT_NEAR(c->Amortissement[2], k.annee2, 1e-6) << k.achevement;
    EXPECT_NEAR(c->Amortissement[3], k.annee3, 1e-6) << k.achevement;
    EXPECT_NEAR(c->Amortissement[4], k.annee4, 1e-6) << k.achevement;
  }
}

TEST(FluxAnnuelsLMP, ProfessionalDeductsCostsFromAcquisitionNonProfessionalFromCompletion) {
  // Finished in study year 3; costs 10 000 over 5 years; building 250 000
  // over 25 years (10 000), completion on 1 January.
  struct Cas {
    const char* lettre;
    int annee;
    double charges, amortissement;
  };
  const Cas cas[] = {
      {"A", 1, 2000, 0},     {"A", 2, 2000, 0},     {"A", 3, 2000, 10000},
      {"A", 5, 2000, 10000}, {"A", 6, 0, 10000},    {"B", 1, 0, 0},
      {"B", 3, 0, 12000},    {"B", 7, 0, 12000},    {"B", 8, 0, 10000},
  };
  for (const Cas& k : cas) {
    EtudeCalculLMP t(k.lettre, 8);
    t.e.DateAchevement.Set("20270101");
    t.e.ValeurImmeuble.Set(250000);
    t.e.FraisAcquisition.Set(10000);
    const auto c = t.Flux();
    EXPECT_NEAR(c->ChargesDeductibles[k.annee], k.charges, 1e-6) << k.lettre << k.annee;
    EXPECT_NEAR(c->Amortissement[k.annee], k.amortissement, 1e-6) << k.lettre << k.annee;
  }
}

TEST(FluxAnnuelsLMP, LoansLargerThanTheInvestmentCountTheirShareOfInterest) {
  EtudeCalculLMP t("A");
  t.e.ValeurImmeuble.Set(150000);
  t.e.ValeurTerrain.Set(50000);
  t.emprunts[0].Montant.Set(200000);
  t.emprunts[6].Montant.Set(100000);
  t.Interets(1, 0, 2025, 6000);
  t.Interets(1, 12, 2025, 3000);
  t.Interets(7, 0, 2026, 1500);
  EXPECT_DOUBLE_EQ(PartInteretsLMP(t.e, t.emprunts.get()), 200000.0 / 300000);
  const auto c = t.Flux();
  EXPECT_NEAR(c->InteretsEmprunt[1], 6000, 1e-6);
  EXPECT_NEAR(c->InteretsEmprunt[2], 1000, 1e-6);
  t.emprunts[6].Montant.Set(0);
  EXPECT_DOUBLE_EQ(PartInteretsLMP(t.e, t.emprunts.get()), 1);
}

TEST(FluxAnnuelsLMP, ZeroPeriodsAreTakenAsOneAndSaidOnce) {
  EtudeCalculLMP t("B");
  t.e.ValeurImmeuble.Set(10000);
  t.e.DureeAmortImmeuble.Set(0);
  t.e.DureeAmortMobilier.Set(-3);
  const auto c = t.Flux();
  EXPECT_NEAR(c->Amortissement[1], 10000, 1e-6);
  EXPECT_NEAR(c->Amortissement[2], 0, 1e-6);
  ASSERT_EQ(c->Messages.size(), 1u);
  EXPECT_EQ(c->Messages[0], "Une durée d'amortissement nulle est prise pour un an.");
}

TEST(FluxAnnuelsLMP, RunningTwiceGivesTheSameFlowsAndYearsBeyondTheRecordReadZero) {
  EtudeCalculLMP t("A", 34);
  t.e.ValeurImmeuble.Set(200000);
  for (int y = 1; y <= kAnneesStockeesLMP; ++y) t.Loyers(y, 12000, 1000);
  auto c = std::make_unique<CalculLMP>(t.e);
  ASSERT_EQ(c->Lignes(), 36);
  CalculeFluxAnnuelsLMP(*c, t.e, t.emprunts.get());
  CalculeFluxAnnuelsLMP(*c, t.e, t.emprunts.get());
  EXPECT_DOUBLE_EQ(c->Recettes[1], 12000);
  EXPECT_DOUBLE_EQ(c->Recettes[35], 12000);
  EXPECT_DOUBLE_EQ(c->ChargesDeductibles[35], 1000);
  EXPECT_DOUBLE_EQ(c->Recettes[36], 0);  // year D + 2 is the cash's only
}

TEST(ResultatImposableLMP, ProfitAfterCarriedDepreciationOrMinusTheDeficit) {
  struct Cas {
    double benefice, differe, deficit, reporte, attendu;
  };
  const Cas cas[] = {
      {5000, 0, 0, 3000, 2000},
      {5000, 0, 0, 6000, 0},
      {0, 5000, 2000, 0, -2000},
      {0, 3000, 0, 0, 0},
  };
  for (const Cas& k : cas)
    EXPECT_DOUBLE_EQ(ResultatImposableLMP(k.benefice, k.differe, k.deficit, k.reporte), k.attendu)
        << k.benefice << " " << k.reporte;
}

class FiscaliteAnnuelleLMP : public testing::OvdTest {
 protected:
  void SetUp() override {
    OvdTest::SetUp();
    Charge2024();
    Foyer("C");
  }
  // Both passes on the flows of the study, as the producer runs them.
  static std::unique_ptr<CalculLMP> DeuxPasses(EtudeCalculLMP& t) {
    t.e.Dossier.Set(std::string(testing::kClientOvd) + "1");
    auto c = std::make_unique<CalculLMP>(t.e);
    CalculeFiscaliteAnnuelleLMP(*c, t.e, 0);
    CalculeFluxAnnuelsLMP(*c, t.e, t.emprunts.get());
    CalculeFiscaliteAnnuelleLMP(*c, t.e, 1);
    return c;
  }
};

TEST_F(FiscaliteAnnuelleLMP, DeficitBeforeDepreciationCountsDepreciationWaits) {
  // Letter B: rents 10 000, charges 2 000, interest 3 000, depreciation
  // 8 000: 3 000 deferred, nothing taxed. Letter A: rents 10 000, charges
  // 4 000, interest 8 000, depreciation 5 000: a deficit of 2 000.
  struct Cas {
    const char* lettre;
    double charges, interets, immeuble;
    double differe, deficit, imposable;
  };
  const Cas cas[] = {
      {"B", 2000, 3000, 200000, 3000, 0, 0},
      {"A", 4000, 8000, 125000, 5000, 2000, -2000},
  };
  for (const Cas& k : cas) {
    EtudeCalculLMP t(k.lettre, 1);
    t.e.ValeurImmeuble.Set(static_cast<float>(k.immeuble));
    t.Loyers(1, 10000, k.charges);
    t.Interets(1, 0, 2025, k.interets);
    const auto c = DeuxPasses(t);
    const auto& f = c->FluxFonciers[1];
    EXPECT_NEAR(f[5], 0, 1e-6) << k.lettre;
    EXPECT_NEAR(f[6], k.differe, 1e-6) << k.lettre;
    EXPECT_NEAR(f[7], k.deficit, 1e-6) << k.lettre;
    EXPECT_NEAR(c->ImpotsAnnuels[1][7], k.imposable, 1e-6) << k.lettre;
    EXPECT_NEAR(f[1] + f[2] + f[3] + f[4], 0, 1e-9) << "pass 0 has no investment";
  }
}

TEST_F(FiscaliteAnnuelleLMP, DeferredDepreciationIsUsedByTheNextProfits) {
  // Letter B, depreciation 8 000 a year: rents 5 000 in year 1 (3 000
  // deferred), 13 000 in year 2 (5 000 after depreciation), 8 000 after.
  EtudeCalculLMP t("B", 3);
  t.e.ValeurImmeuble.Set(200000);
  t.Loyers(1, 5000);
  t.Loyers(2, 13000);
  t.Loyers(3, 8000);
  const auto c = DeuxPasses(t);
  EXPECT_NEAR(c->FluxFonciers[2][8], 3000, 1e-6);
  EXPECT_NEAR(c->ImpotsAnnuels[2][7], 2000, 1e-6);
  EXPECT_NEAR(c->FluxFonciers[3][8], 0, 1e-6);
}

TEST_F(FiscaliteAnnuelleLMP, MarginalRateModeTaxesTheResultAndItsLevies) {
  // Bracket 3 of the scale is 30 %; a profit of 10 000 a year.
  EtudeCalculLMP t("C", 1);
  t.e.TrancheMarginale[0].Set(3);
  t.Loyers(1, 10000);
  t.Loyers(2, 10000);
  const auto c = DeuxPasses(t);
  // Incomes of 2025 and 2026: CSG 10.6 % + CRDS 0.5 % + solidarity 7.5 %.
  const double rho = 0.186;
  for (int y : {1, 2}) {
    const auto& ti = c->ImpotsAnnuels[static_cast<size_t>(y)];
    EXPECT_DOUBLE_EQ(ti[7], 10000) << y;
    EXPECT_NEAR(ti[8], 30, 1e-9) << y;
    EXPECT_NEAR(ti[10], rho * 10000, 1e-3) << y;
    EXPECT_NEAR(ti[11], 3000 + rho * 10000, 1e-3) << y;
    EXPECT_NEAR(ti[12], -(3000 + rho * 10000), 1e-3) << y;
    EXPECT_DOUBLE_EQ(ti[6], 0) << y;
  }
}

// Each year's profit of 10 000 bears the charges of its year and kind: a
// professional letting ("A") the levies on capital income up to 2016 (CSG
// 8.2 % + CRDS 0.5 % + 6.8 % = 15.5 %: 1 550), then from the incomes of 2017
// the self-employed contributions of the social-charges engine (a stand-in
// here: 40 % of the profit plus the year, 4 000 + 2017); a non-professional
// one ("B") the levies throughout: 1 550 to 2017, 17.2 % from 2018 (1 720),
// 18.6 % from 2025 (1 860).
TEST_F(FiscaliteAnnuelleLMP, ProfessionalProfitsBearSelfEmployedContributionsFrom2017) {
  FixeCotisationsLMP([](const RSimLMP& e, double benefice, int annee) {
    EXPECT_EQ(std::string(e.TypeEtude.Get()), "A");
    return 0.4 * benefice + annee;
  });
  struct Cas {
    const char* lettre;
    const char* debut;
    double attendu[4];
  };
  const Cas cas[] = {
      {"A", "20150101", {1550, 1550, 4000 + 2017, 4000 + 2018}},
      {"B", "20150101", {1550, 1550, 1550, 1720}},
      {"A", "20240101", {4000 + 2024, 4000 + 2025, 4000 + 2026, 4000 + 2027}},
      {"B", "20240101", {1720, 1860, 1860, 1860}},
  };
  for (const Cas& k : cas) {
    EtudeCalculLMP t(k.lettre, 3);
    t.e.DateAcquisition.Set(k.debut);
    t.e.DateAchevement.Set(k.debut);
    t.e.TrancheMarginale[0].Set(3);
    for (int y = 1; y <= 4; ++y) t.Loyers(y, 10000);
    const auto c = DeuxPasses(t);
    for (int y = 1; y <= 4; ++y) {
      EXPECT_NEAR(c->ImpotsAnnuels[static_cast<size_t>(y)][10], k.attendu[y - 1], 0.01)
          << k.lettre << " " << k.debut << " year " << y;
    }
  }
  FixeCotisationsLMP(nullptr);
}

TEST_F(FiscaliteAnnuelleLMP, YearlyTableModeMovesOnlyTheTaxableIncome) {
  EtudeCalculLMP t("C", 1);
  t.e.ModeFiscalite.Set("2");
  for (int y = 1; y <= 2; ++y) {
    t.e.RevenuNetImposable[y - 1].Set(40000);
    t.e.NombreParts[y - 1].Set(1);
    t.e.PrelevementsSociaux[y - 1].Set(500);
    t.Loyers(y, 10000);
  }
  const auto c = DeuxPasses(t);
  const auto& ti = c->ImpotsAnnuels[1];
  ImpotAnneeSaisie sans, avec;
  sans.RevenuImposable = 40000;
  avec.RevenuImposable = 50000;
  sans.NombreParts = avec.NombreParts = 1;
  sans.Prelevements = avec.Prelevements = 500;
  CalculeImpotAnneeSaisie(t.e.Dossier.Get(), "2026", sans);
  const double t0 = CalculImpot.TotalAPayer;
  CalculeImpotAnneeSaisie(t.e.Dossier.Get(), "2026", avec);
  const double t1 = CalculImpot.TotalAPayer;
  EXPECT_DOUBLE_EQ(ti[1], 1);
  EXPECT_DOUBLE_EQ(ti[2], 40000);
  EXPECT_DOUBLE_EQ(ti[7], 50000);
  EXPECT_NEAR(ti[5], 500, 1e-9);   // the household's own levies, both passes
  EXPECT_NEAR(ti[10], 500, 1e-9);
  EXPECT_NEAR(ti[6], t0, 1e-6);
  EXPECT_NEAR(ti[11], t1, 1e-6);
  EXPECT_NEAR(ti[12], t0 - t1, 1e-6);
  EXPECT_LT(ti[12], 0);
}

// The tax of both passes from engines given, with no dossier open: the
// bracket's rate of each year's campaign in mode "1", the engine's return of
// the campaign on the typed figures in mode "2", the contributions engine
// for a professional's profit from 2017.
TEST(FiscaliteAnnuelleLMPSansDossier, TheEnginesGivenAreAllTheTaxAsks) {
  HFerme("");
  ASSERT_FALSE(BaseHFOuverte());
  std::vector<std::string> appels, dossiers;
  MoteursFiscauxLMP m;
  m.cotisations = [&](const RSimLMP&, double benefice, int annee) {
    appels.push_back("cotisations|" + std::to_string(annee));
    return 0.4 * benefice;
  };
  m.tauxBareme = [&](uint8_t tranche, int16_t campagne) {
    appels.push_back("bareme|" + std::to_string(tranche) + "|" + std::to_string(campagne));
    return campagne >= 2026 ? 0.3 : 0.11;
  };
  m.impotAnnee = [&](const std::string& dossier, const std::string& campagne,
                     const ImpotAnneeSaisie& saisie) {
    appels.push_back("impot|" + campagne);
    dossiers.push_back(dossier);
    RCalculImpot r{};
    r.NombreParts = saisie.NombreParts;
    r.TauxMarginal = 0.3f;
    r.TotalAPayer = static_cast<float>(0.25 * saisie.RevenuImposable);
    return r;
  };
  struct Cas {
    const char* mode;
    std::vector<std::string> appels;
    double impotSans, impotAvec;  // year 1's total without and with the investment
  };
  const Cas cas[] = {
      // Pass 0 runs on no flows: no profit, no contributions asked.
      {"1",
       {"bareme|3|2026", "bareme|3|2027", "bareme|3|2026", "cotisations|2025", "bareme|3|2027",
        "cotisations|2026"},
       0,
       0.3 * 10000 + 0.4 * 10000},
      {"2", {"impot|2026", "impot|2027", "impot|2026", "impot|2027"}, 0.25 * 40000, 0.25 * 50000},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.mode);
    appels.clear();
    dossiers.clear();
    EtudeCalculLMP t("A", 1);
    t.e.Dossier.Set("0000000011");
    t.e.ModeFiscalite.Set(k.mode);
    t.e.TrancheMarginale[0].Set(3);
    for (int y = 1; y <= 2; ++y) {
      t.e.RevenuNetImposable[y - 1].Set(40000);
      t.e.NombreParts[y - 1].Set(1);
      t.Loyers(y, 10000);
    }
    auto c = std::make_unique<CalculLMP>(t.e);
    CalculeFiscaliteAnnuelleLMP(*c, t.e, 0, m);
    CalculeFluxAnnuelsLMP(*c, t.e, t.emprunts.get());
    CalculeFiscaliteAnnuelleLMP(*c, t.e, 1, m);
    EXPECT_EQ(appels, k.appels);
    for (const std::string& d : dossiers) EXPECT_EQ(d, std::string(t.e.Dossier.Get()));
    EXPECT_NEAR(c->ImpotsAnnuels[1][6], k.impotSans, 1e-6);
    EXPECT_NEAR(c->ImpotsAnnuels[1][11], k.impotAvec, 1e-6);
  }
  EXPECT_FALSE(BaseHFOuverte());
}


// CGI art. 155 IV: professional when the yearly receipts exceed 23 000 euros
// and the household's other income from work; the study says so only when
// its kind says otherwise.
TEST(ConditionsLMP, TheKindIsSaidWhenTheReceiptsContradictIt) {
  struct Cas {
    const char* nom;
    const char* lettre;
    int annee;
    double recettes, autres;
    const char* attendu;  // a part of the sentence; "" for none
  };
  const Cas cas[] = {
      {"professional below the other income", "A", 2016, 26000, 120000,
       "Les recettes annuelles de la location (26 000 \x80) n'exc\xE8" "dent pas les autres revenus "
       "d'activit\xE9 du foyer (120 000 \x80) : la location rel\xE8ve du r\xE9gime du loueur en "
       "meubl\xE9 non professionnel (article 155 IV du CGI)."},
      {"professional at the threshold", "A", 2016, 23000, 0,
       "(23 000 \x80) n'exc\xE8" "dent pas 23 000 \x80 : la location rel\xE8ve du r\xE9gime du loueur en "
       "meubl\xE9 non professionnel"},
      {"professional meeting both", "A", 2016, 130000, 120000, ""},
      {"non-professional meeting both", "B", 2016, 130000, 120000,
       "(130 000 \x80) exc\xE8" "dent 23 000 \x80 et les autres revenus d'activit\xE9 du foyer (120 000 \x80) : "
       "la location rel\xE8ve du r\xE9gime du loueur en meubl\xE9 professionnel (article"},
      {"non-professional below the other income", "B", 2016, 26000, 120000, ""},
      {"before the 2009 rule", "A", 2008, 26000, 120000, ""},
      {"no kind", "", 2016, 26000, 120000, ""},
  };
  for (const Cas& c : cas) {
    const std::string phrase = PhraseConditionsLMP(c.lettre, c.annee, c.recettes, c.autres);
    if (std::string(c.attendu).empty())
      EXPECT_EQ(phrase, "") << c.nom;
    else
      EXPECT_NE(phrase.find(c.attendu), std::string::npos) << c.nom << ": " << phrase;
    EXPECT_EQ(phrase.find(','), std::string::npos) << c.nom;  // one cell of its row
  }
}

}  // namespace
}  // namespace velmora
