/*
 * Runs the yearly projection engine on elements built in memory and compares its results with
 * figures worked by hand or taken from the loan schedule. An element is an asset with numbered
 * flow parts. CalculeEvolutionElement fills its yearly results, counted from 1, and AgregeElement
 * or AgregeElementParIndex then adds them into the series of a result object.
 * EnregistreElementProjection takes the element over on success, so a test computes it first or
 * keeps a raw pointer to it. The tests also share the work date and the database record buffers,
 * which the engine reads for loans and gifts.
 */
#include "simulations/projection/projection_engine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "simulations/projection/projection_fixture.h"

namespace velmora {
namespace {

using testing::Actif;
using testing::AjouteEmprunt;
using testing::Flux;

// GoogleTest builds a new fixture for each test, so a test may change the projection, its dates or
// the database rows without touching the next one.
class MoteurProjection : public testing::ProjectionTest {
 protected:
  // Computes the element in place with transmissions taken into account, the true flag. The
  // reference returned is to the same object, which the caller still owns.
  RDataProjection& Evolue(std::unique_ptr<RDataProjection>& e) {
    CalculeEvolutionElement(projection, *e, true);
    return *e;
  }
};

// Year n is dated 31 December of 2025 + n - 1, so year 50 falls in 2074. The work date of 15 June
// gives the year and not the day.
TEST_F(MoteurProjection, YearsAreDatedFromTheThirtyFirstOfDecemberOfTheWorkYear) {
  EXPECT_EQ(projection.DateDebutProjection, "20251231");
  EXPECT_EQ(DateAnneeProjection(projection, 1), "20251231");
  EXPECT_EQ(DateAnneeProjection(projection, 50), "20741231");
}

// The rate in slot n carries the value from year n to year n + 1: with 5 in slot 1 and 3 after it,
// 100 000 becomes 105 000, then 108 150. Year 1 is the entered value, not yet grown.
TEST_F(MoteurProjection, ValueGrowsByThePreviousYearsRateAndRestartsFromAGivenValue) {
  struct Cas {
    const char* nom;
    float premierTaux, autresTaux;
    // Zero means that the case gives no value of its own, since years count from 1.
    int anneeDonnee;
    float donnee;
    std::vector<double> attendu;  // years 1, 2, ...
  };
  const Cas cas[] = {
      {"rates 5 then 3", 5, 3, 0, 0, {100000, 105000, 108150}},
      // The given value counts to the nearest euro, and the next years grow
      // from it.
      {"given 123 456.78 in year 4",
       2,
       2,
       4,
       123456.78f,
       {100000, 102000, 104040, 123457, static_cast<float>(123457 * 1.02L)}},
      {"given 57 093.99 in year 2", 2, 2, 2, 57093.99f, {100000, 57094, static_cast<float>(57094 * 1.02L)}},
      {"given 57 093.49 in year 2", 2, 2, 2, 57093.49f, {100000, 57093}},
  };
  for (const Cas& c : cas) {
    auto e = Actif(kActifAutreVal, 5, "06001", 100000);
    // Slot 1 gets its own rate so that a rate applied one year too early or too late shows up in
    // years 2 and 3.
    for (int i = 1; i <= 50; ++i) e->Bien.Taux[i] = i == 1 ? c.premierTaux : c.autresTaux;
    if (c.anneeDonnee) e->Bien.ValeurImposee[c.anneeDonnee] = c.donnee;
    Evolue(e);
    // The expected list counts from 0 and the results from 1, hence the shift by one.
    for (size_t i = 0; i < c.attendu.size(); ++i) {
      EXPECT_FLOAT_EQ(e->Bien.Resultats[static_cast<int>(i) + 1].Valeur1, c.attendu[i])
          << c.nom << " year " << i + 1;
      // With no gift recorded on the asset, the household's share in Valeur2 equals the full
      // value.
      EXPECT_FLOAT_EQ(e->Bien.Resultats[static_cast<int>(i) + 1].Valeur2, c.attendu[i]);
    }
    EXPECT_EQ(e->Bien.Dates[3], "20271231");
  }
}

// The balance of a year is taken after that year's repayment, so year 1 is already reduced: 9 600
// - 4 800 = 4 800. A repayment is cut to the capital left, which keeps the balance from going
// below zero.
TEST_F(MoteurProjection, ADebtFallsByItsRepaymentsWhichStopOnceItIsRepaid) {
  struct Cas {
    const char* nom;
    float dette, remboursement;
    std::vector<double> soldes, paiements;  // years 1, 2, ...
  };
  const Cas cas[] = {
      // 9 600 at 4 800 a year: repaid in 2025 and 2026, nothing after.
      {"two whole years", 9600, 4800, {4800, 0, 0, 0}, {4800, 4800, 0, 0}},
      // 10 000 at 4 000: the third year pays the 2 000 left.
      {"a short last year", 10000, 4000, {6000, 2000, 0, 0}, {4000, 4000, 2000, 0}},
      // No repayment entered: the debt stays whole.
      {"no repayment", 5000, 0, {5000, 5000, 5000, 5000}, {0, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    auto e = Actif(kActifDettes, 8, "50002", c.dette);
    ElementFlux& f = e->Flux[1];
    // The repayment flow carries the same key as the debt it pays down.
    f.Cle = e->Bien.Cle;
    f.Nature = kNatureDette;
    f.Categorie = kCategorieRemboursement;
    f.Montant = c.remboursement;
    Evolue(e);
    for (size_t i = 0; i < c.soldes.size(); ++i) {
      const int annee = static_cast<int>(i) + 1;
      EXPECT_FLOAT_EQ(e->Bien.Resultats[annee].Valeur1, c.soldes[i]) << c.nom << " year " << annee;
      EXPECT_FLOAT_EQ(e->Bien.Resultats[annee].Valeur2, c.soldes[i]) << c.nom << " year " << annee;
      // The payment is checked beside the balance because the two must move together: in the
      // second case 2 000 is left after year 2, so year 3 pays 2 000 and not 4 000.
      EXPECT_FLOAT_EQ(f.Resultats[annee].Valeur1, c.paiements[i]) << c.nom << " year " << annee;
    }
  }
}

// The cut has to reach three places: the asset's value, its yearly withdrawals and the movement
// flow. If the flow kept 50 000, the budget would count 20 000 of income that the asset never
// held.
TEST_F(MoteurProjection, AWithdrawalLargerThanTheLiquidityIsCutToItsValue) {
  auto e = Actif(kActifLiquidit, 4, "05001", 30000);
  // Part 5 of an element is its first movement, read back below as Mouvements[1]. Its regular
  // amount is 0, so the 50 000 comes from the amount given for year 1.
  ElementFlux& retrait = Flux(*e, 5, kNatureRevenu, kCategorieAutreRevenu, "40010", 0);
  retrait.Montants[1] = 50000;
  Evolue(e);
  EXPECT_FLOAT_EQ(e->Bien.Resultats[1].Valeur1, 0);
  EXPECT_FLOAT_EQ(e->Bien.Retraits[1], 30000);
  EXPECT_FLOAT_EQ(e->Mouvements[1].Resultats[1].Valeur1, 30000);
  // Nothing left to take out the next year.
  EXPECT_FLOAT_EQ(e->Bien.Retraits[2], 0);

  // Aggregation reads the cut flow, so the 30 000 appears as income both in the budget and under
  // its category, while the emptied asset adds nothing to the total.
  RresultatPatrimonial r;
  AgregeElement(projection, *e, r);
  EXPECT_FLOAT_EQ(r.Series[kSerieBudgetRevenus][1], 30000);
  EXPECT_FLOAT_EQ(r.Series[kSerieFluxParCategorie + kCategorieAutreRevenu][1], 30000);
  EXPECT_FLOAT_EQ(r.Series[kSerieTotalActif][1], 0);
}

// An asset is valued at 31 December, so one that ends in June 2029 is gone at the end of year 5.
// Its flow gets no half year: year 5 pays 0 and not 50.
TEST_F(MoteurProjection, AnEndInJuneOfYearFiveZeroesTheValueOfYearFiveAndTheFlowsAfterYearFour) {
  auto e = Actif(kActifAutreVal, 5, "06001", 1000);
  // The end lies between the dates of year 4, 31 December 2028, and year 5, 31 December 2029.
  e->DateFin = "20290630";
  Flux(*e, 1, kNatureRevenu, kCategorieAutreRevenu, "40010", 100);
  Evolue(e);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(e->Bien.Resultats[i].Valeur1, 1000) << i;
    EXPECT_FLOAT_EQ(e->Flux[1].Resultats[i].Valeur1, 100) << i;
  }
  EXPECT_FLOAT_EQ(e->Bien.Resultats[5].Valeur1, 0);
  EXPECT_FLOAT_EQ(e->Flux[1].Resultats[5].Valeur1, 0);
  EXPECT_FLOAT_EQ(e->Bien.Resultats[6].Valeur1, 0);
}

TEST_F(MoteurProjection, ElementsStartingLaterAreZeroBeforeTheirFirstYear) {
  auto e = Actif(kActifAutreVal, 5, "06001", 1000);
  // Year 2 closes on 31 December 2026, before this start, and year 3 on 31 December 2027, after
  // it. The flow is whole in year 3, 100, with no reduction for January and February.
  e->DateDebut = "20270301";
  Flux(*e, 1, kNatureRevenu, kCategorieAutreRevenu, "40010", 100);
  Evolue(e);
  EXPECT_FLOAT_EQ(e->Bien.Resultats[2].Valeur1, 0);
  EXPECT_FLOAT_EQ(e->Bien.Resultats[3].Valeur1, 1000);
  EXPECT_FLOAT_EQ(e->Flux[1].Resultats[2].Valeur1, 0);
  EXPECT_FLOAT_EQ(e->Flux[1].Resultats[3].Valeur1, 100);
  // Without an end the asset runs one year past the duration, its flows to it.
  EXPECT_FLOAT_EQ(e->Bien.Resultats[21].Valeur1, 1000);
  // Year 21 is dated 31 December 2045, exactly 20 years after the start of the projection; year 22
  // is beyond it.
  EXPECT_FLOAT_EQ(e->Bien.Resultats[22].Valeur1, 0);
  EXPECT_FLOAT_EQ(e->Flux[1].Resultats[20].Valeur1, 100);
  EXPECT_FLOAT_EQ(e->Flux[1].Resultats[21].Valeur1, 0);
}

// The months counted after retirement are 12 less the month of the date: for October 12 - 10 = 2.
// An appearing flow gets 2/12 of the year and a stopping one keeps the other 10/12, so the
// retirement month belongs to the time before.
TEST_F(MoteurProjection, RetirementMakesFlowsAppearOrDisappearByWholeMonths) {
  struct Cas {
    const char* nom;
    // Code 2 stops the flow at the client's retirement, 3 makes it appear then, and 4 stops it at
    // the partner's.
    uint8_t influence;
    const char* retraite;
    std::vector<double> attendu;  // years 1 to 5
  };
  // g(n): 12 000 grown n times by 2 %.
  auto g = [](int n) { return static_cast<float>(12000 * std::pow(1.02L, n)); };
  // Year 3 is worth 12 000 x 1.02 x 1.02 = 12 484.80. Less 2/12 of it, 2 080.80, the stopping flow
  // pays 10 404.
  const float arret = static_cast<float>(g(2) - 2 * static_cast<long double>(g(2)) / 12);
  const Cas cas[] = {
      // A pension is today's estimate grown by its rates each year: 2/12 of
      // it grown twice in the retirement year, then grown on by a year each
      // year (before: 2/12 of the base never grown, then the base grown
      // twice at once).
      {"appears 1 October of year 3", 3, "20271001", {0, 0, g(2) * 2 / 12, g(3), g(4)}},
      {"stops 1 October of year 3", 2, "20271001", {g(0), g(1), arret, 0, 0}},
      {"partner's date is used for code 4", 4, "20271001", {g(0), g(1), arret, 0, 0}},
      // Without a retirement date nothing stops, and an appearing flow is
      // whole from its first year.
      {"stops, no date", 2, "", {g(0), g(1), g(2), g(3), g(4)}},
      {"appears, no date", 3, "", {g(0), g(1), g(2), g(3), g(4)}},
  };
  for (const Cas& c : cas) {
    // For code 4 the client retires in 2040, far outside the five years compared, so reading the
    // wrong person's date would leave the flow whole and fail the case.
    projection.DateRetraiteEffClient = c.influence == 4 ? "20401231" : c.retraite;
    projection.DateRetraiteEffConjoint = c.influence == 4 ? c.retraite : "";
    // The element holds a flow and no asset, which the engine accepts.
    auto e = std::make_unique<RDataProjection>();
    ElementFlux& f = Flux(*e, 1, kNatureRevenu, kCategoriePension, "40002", 12000);
    f.Influence = c.influence;
    for (int i = 1; i <= 50; ++i) f.Taux[i] = 2;
    Evolue(e);
    for (size_t i = 0; i < c.attendu.size(); ++i)
      EXPECT_NEAR(f.Resultats[static_cast<int>(i) + 1].Valeur1, c.attendu[i], 0.01)
          << c.nom << " year " << i + 1;
  }
}

// The arguments are the year's closing date, the retirement date, whether the flow appears at
// retirement, and the whole amount. December counts 12 - 12 = 0 months, so an appearing flow gets
// nothing and a stopping one keeps its 1 200.
TEST_F(MoteurProjection, RetirementOnTheLastDayOfTheYearCountsNoMonth) {
  EXPECT_FLOAT_EQ(ProrataRetraite("20271231", "20271231", true, 1200), 0);
  EXPECT_FLOAT_EQ(ProrataRetraite("20271231", "20271231", false, 1200), 1200);
  // Once retirement lies in an earlier year, even on its last day, the appearing flow is whole.
  EXPECT_FLOAT_EQ(ProrataRetraite("20271231", "20261231", true, 1200), 1200);
  EXPECT_FLOAT_EQ(ProrataRetraite("20271231", "20260101", true, 1200), 1200);
  EXPECT_FLOAT_EQ(ProrataRetraite("20271231", "20260101", false, 1200), 0);
  // A retirement still to come leaves the stopping flow whole and the appearing one at zero.
  EXPECT_FLOAT_EQ(ProrataRetraite("20271231", "20300101", false, 1200), 1200);
  EXPECT_FLOAT_EQ(ProrataRetraite("20271231", "20300101", true, 1200), 0);
}

// A marker does more than blank its own year: the flow stays at zero in years 7 and 8, which have
// no marker of their own, until the amount given for year 9 starts it again.
TEST_F(MoteurProjection, AZeroMarkerStopsTheFlowUntilAGivenAmount) {
  auto e = std::make_unique<RDataProjection>();
  ElementFlux& f = Flux(*e, 1, kNatureDepense, kCategorieDepense, "41001", 1000);
  for (int i = 1; i <= 50; ++i) f.Taux[i] = 1;
  f.ZeroImpose[6] = 1;
  f.ZeroImpose[7] = 2;  // anything but 1 is no marker
  f.Montants[9] = 500.9f;
  Evolue(e);
  // Four yearly increases of 1 % separate year 1 from year 5: 1 040.60.
  EXPECT_NEAR(f.Resultats[5].Valeur1, 1000 * std::pow(1.01, 4), 0.01);
  EXPECT_FLOAT_EQ(f.Resultats[6].Valeur1, 0);
  EXPECT_FLOAT_EQ(f.Resultats[7].Valeur1, 0);
  EXPECT_FLOAT_EQ(f.Resultats[8].Valeur1, 0);
  // A given amount counts to the nearest euro, 500.90 as 501, and growth resumes from the rounded
  // figure: 501 x 1.01 = 506.01.
  EXPECT_FLOAT_EQ(f.Resultats[9].Valeur1, 501);
  EXPECT_FLOAT_EQ(f.Resultats[10].Valeur1, 506.01f);
}

// Taking 10 out of 100 leaves 90 % of the contract, so the basis keeps the same 90 %: 80 becomes
// 72. The ratio of basis to value, 72 / 90, stays at 0.8.
TEST_F(MoteurProjection, AWithdrawalFromAContractLowersThePremiumsBasisByTheRatio) {
  auto e = Actif(kActifPrimeUni, 6, "07002", 100);
  e->Bien.Nature = 2;
  e->Bien.Versements = 80;
  ElementFlux& retrait = Flux(*e, 5, kNatureRevenu, kCategorieAutreRevenu, "40010", 0);
  retrait.Montants[1] = 10;
  // The marker ends the withdrawal after year 1, so that year 2 shows the effect of the deposit
  // alone.
  retrait.ZeroImpose[2] = 1;
  // Part 6 is the second movement. It is an expense for the household, yet it raises the asset.
  Flux(*e, 6, kNatureDepense, kCategorieDepense, "41010", 0).Montants[2] = 30;
  Evolue(e);
  EXPECT_FLOAT_EQ(e->Bien.Resultats[1].Valeur1, 90);
  EXPECT_FLOAT_EQ(e->Bien.BaseVersements[1], 72);
  EXPECT_FLOAT_EQ(e->Bien.RapportVersements[1], 0.8f);
  // A deposit adds to the basis whole.
  EXPECT_FLOAT_EQ(e->Bien.Resultats[2].Valeur1, 120);
  // The basis goes from 72 to 72 + 30 = 102 and the value from 90 to 120, so the ratio rises to
  // 102 / 120 = 0.85.
  EXPECT_FLOAT_EQ(e->Bien.BaseVersements[2], 102);
  EXPECT_FLOAT_EQ(e->Bien.RapportVersements[2], 0.85f);
}

// Keys are unique over the whole projection, flows included. Registration succeeds for the element
// complete or not at all.
TEST_F(MoteurProjection, RegisteringAnElementTwiceChangesNothing) {
  auto e = Actif(kActifAutreVal, 5, "06001", 1000);
  Flux(*e, 2, kNatureRevenu, kCategorieAutreRevenu, "40010", 100);
  // The movement has category 2, the number of the other-income category too, but is filed by its
  // movement category in list 20. The other-income list therefore still holds one entry, part 2.
  Flux(*e, 5, kNatureRevenu, 2, "40011", 0).CategorieMouvement = 0;
  // The raw pointer is taken before registration because success empties the unique_ptr.
  RDataProjection* brut = e.get();
  ASSERT_TRUE(EnregistreElementProjection(projection, e));
  EXPECT_EQ(e, nullptr);

  // Another element sharing one key is refused and stays its caller's.
  auto doublon = Actif(kActifAutreVal, 5, "06009", 5);
  // The asset key differs, 06009 against 06001, and just this one flow key clashes.
  doublon->Flux[1].Cle = brut->Flux[2].Cle;
  EXPECT_FALSE(EnregistreElementProjection(projection, doublon));
  ASSERT_NE(doublon, nullptr);

  EXPECT_EQ(projection.Elements.size(), 1u);
  EXPECT_EQ(projection.Listes[5].size(), 1u);
  EXPECT_EQ(projection.Listes[10 + kCategorieAutreRevenu].size(), 1u);
  EXPECT_EQ(projection.Listes[10 + kCategorieAutreRevenu][0].Partie, 2);
  EXPECT_EQ(projection.Listes[20].size(), 1u);
  EXPECT_EQ(projection.Listes[20][0].Partie, 5);
  // The three keys are those of the asset, flow 2 and movement 5; nothing from the refused element
  // was added.
  EXPECT_EQ(projection.IndexCles.size(), 3u);
  EXPECT_EQ(projection.Pointeurs.size(), 1u);

  // A lookup by key gives both the element and the part of it that holds the key, with part 0 for
  // the asset itself.
  const auto flux = TrouveElementProjection(projection, brut->Flux[2].Cle);
  ASSERT_TRUE(flux);
  EXPECT_EQ(flux->Element, brut);
  EXPECT_EQ(flux->Partie, 2);
  const auto bien = TrouveElementProjection(projection, brut->Bien.Cle);
  ASSERT_TRUE(bien);
  EXPECT_EQ(bien->Partie, 0);
  // This is the asset key of the refused element. It clashed with nothing, so finding it would
  // mean that a refusal leaves some keys behind.
  EXPECT_FALSE(TrouveElementProjection(projection, "AB000001106009001"));
}

TEST_F(MoteurProjection, ALoanFollowsItsScheduleForFiftyYears) {
  const std::string cle = "AB000001154001001";
  AjouteEmprunt(cle);
  auto e = Actif(kActifEmprunts, 9, "54001", 0);
  e->Bien.Cle = cle;
  // The rate of 4 and the amount of 99 below are entered on purpose: a loan follows its database
  // row alone, and the engine must clear both, as the last checks confirm.
  e->Bien.Taux[1] = 4;
  ElementFlux& remboursement = Flux(*e, 1, kNatureEmprunt, kCategorieRemboursement, "54001", 0);
  remboursement.Montants[1] = 99;
  Evolue(e);

  // LitEmpruntTampon decodes the record now in the buffer, so the loan row has to be read just
  // before it.
  ASSERT_TRUE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", cle));
  const LoanTerms pret = LitEmpruntTampon();
  double total = 0;
  for (int i = 1; i <= 50; ++i) {
    const std::string date = DateAnneeProjection(projection, i);
    const std::string avant = DateAnneeProjection(projection, i - 1);
    const PositionEmprunt p1 = CalculeEcheancier(pret, date);
    const PositionEmprunt p0 = CalculeEcheancier(pret, avant);
    EXPECT_FLOAT_EQ(e->Bien.Resultats[i].Valeur1, static_cast<float>(p1.CapitalRestant)) << i;
    // The schedule gives running totals, so a year's outflow is the difference between two closing
    // dates: capital repaid plus interest plus insurance.
    const double sortie = (p0.CapitalRestant - p1.CapitalRestant) +
                          (p1.InteretsPayes - p0.InteretsPayes) +
                          (p1.AssurancePayee - p0.AssurancePayee);
    EXPECT_FLOAT_EQ(remboursement.Resultats[i].Valeur1, static_cast<float>(sortie)) << i;
    total += remboursement.Resultats[i].Valeur1;
  }
  // Called for its side effect: it fills the global amortisation table, whose first instalment the
  // next line reads. The fixture frees that table after the test.
  CalculeEcheancier(pret, "20260115");
  EXPECT_NEAR((*TableauAmortissement)[1].Echeance, 665.52, 0.005);
  // Every instalment is paid once over the years, to the cent of each year.
  EXPECT_NEAR(total, 240 * 665.52, 1);
  // The 240 instalments cover 20 years, so nothing is owed long before year 50.
  EXPECT_FLOAT_EQ(e->Bien.Resultats[50].Valeur1, 0);
  EXPECT_FLOAT_EQ(e->Bien.Taux[1], 0);
  EXPECT_FLOAT_EQ(remboursement.Montants[1], 0);
}

// No loan row is added here. The entered 50 000 and 3 000 are not used as a fallback, and both the
// debt and its repayment read zero.
TEST_F(MoteurProjection, ALoanWithoutItsRowIsZeroEveryYear) {
  auto e = Actif(kActifEmprunts, 9, "54001", 50000);
  Flux(*e, 1, kNatureEmprunt, kCategorieRemboursement, "54001", 3000);
  Evolue(e);
  for (int i : {1, 25, 50}) {
    EXPECT_FLOAT_EQ(e->Bien.Resultats[i].Valeur1, 0);
    EXPECT_FLOAT_EQ(e->Flux[1].Resultats[i].Valeur1, 0);
  }
}

// Capital repaid on a loan linked to the company makes the holding worth more, in proportion to
// the shares held: 30 % + 20 % = 50 %.
TEST_F(MoteurProjection, AJointHoldingOfAPropertyCompanyGainsBothSharesOfTheCapitalRepaid) {
  // With the work date on year 1's own closing date, the starting capital and that of year 1 are
  // the same, so year 1 keeps the entered 10 000.
  DateSimulation = "20251231";
  // The second key links the loan to the holding; without that link no repayment could be credited
  // to it.
  AjouteEmprunt("AB000001154001001", "AB000001360001001");
  auto e = Actif(kActifParticip, 1, "60001", 10000);
  e->Bien.Cle = "AB000001360001001";
  e->Bien.Nature = 1;
  e->Bien.PartClient = 30;
  e->Bien.PartConjoint = 20;
  Evolue(e);
  ASSERT_TRUE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", "AB000001154001001"));
  const LoanTerms pret = LitEmpruntTampon();
  const double c0 = CalculeEcheancier(pret, "20251231").CapitalRestant;
  EXPECT_FLOAT_EQ(e->Bien.Resultats[1].Valeur1, 10000);
  for (int i : {2, 5}) {
    const double ci = CalculeEcheancier(pret, DateAnneeProjection(projection, i)).CapitalRestant;
    // Twelve instalments between the ends of 2025 and 2026 repay about 4 571 of capital, half of
    // which takes year 2 to about 12 285.
    EXPECT_NEAR(e->Bien.Resultats[i].Valeur1, 10000 + 0.5 * (c0 - ci), 0.01) << i;
    EXPECT_FLOAT_EQ(e->Bien.Resultats[i].Valeur2, e->Bien.Resultats[i].Valeur1);
  }
}

// A land asset of the copy dossier, 40 % of it given when it was worth 100 000.
TEST_F(MoteurProjection, AGivenAssetKeepsTheHouseholdsShareAtEachYearsValue) {
  // The gift is looked up in the copied dossier, so this key starts with the copy's code and
  // replaces the client key that Actif builds.
  const std::string terrain = "AB000009103002001";
  HRaz("BIENSDON");
  EcritTexteItemHF("BIENSDON", 1, "AB0000091E01");
  EcritTexteItemHF("BIENSDON", 2, "001");
  EcritTexteItemHF("BIENSDON", 3, terrain);
  EcritTexteItemHF("BIENSDON", 6, "20200101");
  // 40 000 given out of an asset then worth 100 000 sets the share at 40 %. That share, and not
  // the amount, is applied to later values: in year 2 the household keeps 60 % of 110 000, 66 000.
  EcritReelItemHF("BIENSDON", 9, 40000, 2);
  EcritReelItemHF("BIENSDON", 13, 100000);
  HAjoute("BIENSDON");
  auto e = Actif(kActifFoncier, 2, "03002", 100000);
  e->Bien.Cle = terrain;
  for (int i = 1; i <= 50; ++i) e->Bien.Taux[i] = 10;
  Evolue(e);
  EXPECT_FLOAT_EQ(e->Bien.Resultats[1].Valeur1, 100000);
  EXPECT_NEAR(e->Bien.Resultats[1].Valeur2, 60000, 0.5);
  EXPECT_FLOAT_EQ(e->Bien.Resultats[2].Valeur1, 110000);
  EXPECT_NEAR(e->Bien.Resultats[2].Valeur2, 66000, 0.5);
  // The computation must leave the work date as it found it.
  EXPECT_EQ(DateSimulation, "20250615");
  // The copy holds year 1 again once the years are computed.
  ASSERT_TRUE(LitEnregistrementExact("FONCIER", "CODCLEF", terrain));
  // The record must show 100 000 again, not the 110 000 of year 2 or a later value.
  EXPECT_FLOAT_EQ(ReelItemHF("FONCIER", 4), 100000);

  // Computed without transmissions, the household holds the whole value.
  CalculeEvolutionElement(projection, *e, false);
  EXPECT_FLOAT_EQ(e->Bien.Resultats[2].Valeur2, 110000);
}

// One element per class and flow category, the year-1 series worked by hand.
TEST_F(MoteurProjection, AggregationAddsEveryElementIntoItsSeries) {
  auto apports = std::make_unique<RDataProjection>();
  Flux(*apports, 1, kNatureDepense, kCategorieApports, "41090", 0);
  auto retraits = std::make_unique<RDataProjection>();
  Flux(*retraits, 1, kNatureRevenu, kCategorieRetraits, "40090", 0);
  // The projection refers to these two elements by raw pointer, set before registration empties
  // the unique_ptrs. The objects themselves do not move, so the pointers stay valid.
  projection.ElementApports = apports.get();
  projection.ElementRetraits = retraits.get();
  ASSERT_TRUE(EnregistreElementProjection(projection, apports));
  ASSERT_TRUE(EnregistreElementProjection(projection, retraits));

  auto maison = Actif(kActifImmobUsa, 0, "01001", 200000);
  maison->Bien.Risque[1] = 100;
  maison->Bien.ClasseActif[2] = 100;
  maison->Bien.Placement[3] = 100;
  auto titres = Actif(kActifValMobil, 3, "04001", 50000);
  titres->Bien.Risque[2] = 60;
  titres->Bien.Risque[3] = 40;
  titres->Bien.Liquidite[4] = 100;
  // The deposit raises the securities to 51 000 in year 1, and the withdrawal lowers them to 50
  // 500 in year 2.
  titres->Bien.Apports[1] = 1000;
  titres->Bien.Retraits[2] = 500;
  Flux(*titres, 1, kNatureRevenu, kCategorieAutreRevenu, "40005", 800).Repartition[1] = 100;
  auto dette = Actif(kActifDettes, 8, "50001", 30000);
  Flux(*dette, 1, kNatureDette, kCategorieRemboursement, "50001", 6000);
  auto salaire = std::make_unique<RDataProjection>();
  Flux(*salaire, 1, kNatureRevenu, kCategorieRevenuProfessionnel, "40001", 40000).Repartition[1] =
      100;
  ElementFlux& courses = Flux(*salaire, 2, kNatureDepense, kCategorieDepense, "41001", 12000);
  courses.Repartition[2] = 50;
  courses.Repartition[3] = 50;
  Flux(*salaire, 3, kNatureImpot, kCategorieImpot, "51001", 5000).Repartition[1] = 100;
  Flux(*salaire, 4, kNatureRevenu, kCategoriePension, "40002", 3000);
  // The loop goes through pointers to the unique_ptrs so that registration can take over the
  // originals. Results are computed first, while the element is still in hand.
  for (auto* e : {&maison, &titres, &dette, &salaire}) {
    CalculeEvolutionElement(projection, **e, true);
    ASSERT_TRUE(EnregistreElementProjection(projection, *e));
  }

  RresultatPatrimonial r;
  for (int passe = 0; passe < 2; ++passe) {  // a second pass starts again from zero
    // The reset must also clear the two movement elements, or the second pass would find 2 000 of
    // deposits instead of 1 000.
    RazResultatsAgreges(projection, r);
    // The bounds run from 0 to the size inclusive, one index more than there are elements. An
    // index without an element must add nothing.
    for (int i = 0; i < static_cast<int>(projection.Elements.size()) + 1; ++i)
      AgregeElementParIndex(projection, i, r);
    auto s = [&r](int serie) { return r.Series[serie][1]; };
    EXPECT_FLOAT_EQ(s(kSerieTotalActif), 251000);
    // The debt of 30 000 less its first year's repayment of 6 000.
    EXPECT_FLOAT_EQ(s(kSerieTotalPassif), 24000);
    EXPECT_FLOAT_EQ(s(kSerieSoldeNet), 227000);
    EXPECT_FLOAT_EQ(s(kSerieValeurParClasse + 0), 200000);
    EXPECT_FLOAT_EQ(s(kSerieValeurParClasse + 3), 51000);
    EXPECT_FLOAT_EQ(s(kSerieValeurParClasse + 8), 24000);
    EXPECT_FLOAT_EQ(s(kSerieRepartitionRisque + 1), 200000);
    // The securities split their 51 000 as 60 % and 40 %: 30 600 and 20 400.
    EXPECT_FLOAT_EQ(s(kSerieRepartitionRisque + 2), 30600);
    EXPECT_FLOAT_EQ(s(kSerieRepartitionRisque + 3), 20400);
    EXPECT_FLOAT_EQ(s(kSerieRepartitionLiquidite + 4), 51000);
    EXPECT_FLOAT_EQ(s(kSerieRepartitionClasse + 2), 200000);
    EXPECT_FLOAT_EQ(s(kSerieRepartitionHorizon + 3), 200000);
    EXPECT_FLOAT_EQ(s(kSerieRepartitionRisque + 0), 0);
    // The salary and the securities' income, 40 000 + 800, go wholly to use 1. The tax has the
    // same 100 % there but is left out.
    EXPECT_FLOAT_EQ(s(kSerieRepartitionUsage + 1), 40800);  // taxes take no share
    EXPECT_FLOAT_EQ(s(kSerieRepartitionUsage + 2), 6000);
    EXPECT_FLOAT_EQ(s(kSerieRepartitionUsage + 3), 6000);
    EXPECT_FLOAT_EQ(s(kSerieFluxParCategorie + 0), 40000);
    EXPECT_FLOAT_EQ(s(kSerieFluxParCategorie + 2), 800);
    // Expenses of 12 000 plus the 1 000 paid into the securities.
    EXPECT_FLOAT_EQ(s(kSerieFluxParCategorie + 3), 13000);
    EXPECT_FLOAT_EQ(s(kSerieFluxParCategorie + 4), 5000);
    EXPECT_FLOAT_EQ(s(kSerieFluxParCategorie + 5), 6000);
    EXPECT_FLOAT_EQ(s(kSerieFluxParCategorie + 6), 3000);
    EXPECT_FLOAT_EQ(s(kSerieBudgetRevenus), 43800);
    EXPECT_FLOAT_EQ(s(kSerieBudgetDepenses), 13000);
    EXPECT_FLOAT_EQ(s(kSerieBudgetImpots), 5000);
    EXPECT_FLOAT_EQ(s(kSerieBudgetEmprunts), 6000);
    // Income less the three outflows: 43 800 - 13 000 - 5 000 - 6 000 = 19 800.
    EXPECT_FLOAT_EQ(s(kSerieBudgetDisponible), 19800);
    // The securities' deposit and withdrawal reach the two movement elements.
    EXPECT_FLOAT_EQ(projection.ElementApports->Flux[1].Resultats[1].Valeur1, 1000);
    EXPECT_FLOAT_EQ(projection.ElementApports->Flux[1].Montants[1], 1000);
    EXPECT_FLOAT_EQ(projection.ElementRetraits->Flux[1].Resultats[2].Valeur2, 500);
    // Year 2 adds the 500 withdrawn to the 43 800 of regular income.
    EXPECT_FLOAT_EQ(r.Series[kSerieBudgetRevenus][2], 44300);
    EXPECT_FLOAT_EQ(r.Series[kSerieTotalActif][2], 250500);
  }
}

}  // namespace
}  // namespace velmora
