#include "simulations/realestate/property_sale_gain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velmora {
namespace {

// A sale for value of a let flat on 1 January 2025; the key's holder digit
// says who sells it.
RSimCessImmo Vente(const char* cle, const char* achat, double prix, double frais, double travaux,
                   double valeur) {
  RSimCessImmo s;
  std::memset(&s, 0, sizeof s);
  s.CodClef.Set(cle);
  s.NatureBien.Set(2);
  s.TypeCession.Set(1);
  s.TypeEtude.Set(1);
  s.DateAcquisition.Set(achat);
  s.ValeurAcquisition.Set(static_cast<float>(prix));
  s.FraisActe.Set(static_cast<float>(frais));
  s.MontantTravaux.Set(static_cast<float>(travaux));
  s.ValeurCession.Set(static_cast<float>(valeur));
  return s;
}

constexpr const char* kCommun = "01000001302001001";     // held by both spouses
constexpr const char* kMonsieur = "01000001102001001";   // held by the first alone

TEST(PlusValueCessionImmo, FlatCostsHoldingAllowancesAndSurtaxBySellerShare) {
  struct Cas {
    const char* nom;
    RSimCessImmo s;
    double frais, travaux, plusValue, duree, assietteIR, assiettePS, impot, prelevements,
        surtaxe;
    bool forfaitFrais, forfaitTravaux;
  };
  const Cas cas[] = {
      // Bought 15 March 2012 for 300 000, 21 000 of fees paid, no works:
      // fees at least 7.5 % = 22 500, works 15 % = 45 000 (held over five
      // years): 520 000 - 367 500 = 152 500. 12 full years to 1 January
      // 2025: 6 % x 7 = 42 % off, 88 450 taxed 19 % = 16 805.50; 1.65 % x 7
      // = 11.55 % off, 134 886.25 taxed 17.2 % = 23 200.43. Each spouse's
      // half of 88 450 is under 50 000: no surtax (on the whole it would be
      // 2 % x 88 450 = 1 769).
      {"common, flat fees and works", Vente(kCommun, "20120315", 300000, 21000, 0, 520000),
       22500, 45000, 152500, 12, 88450, 134886.25, 16805.50, 23200.435, 0, true, true},
      // Bought 1 March 2015 for 200 000 with 10 000 of fees, sold 600 000:
      // fees 15 000, works 30 000, gain 355 000; 9 full years: 24 % off,
      // 269 800 taxed 19 % = 51 262; 6.6 % off, 331 570 x 17.2 % =
      // 57 030.04. Two sellers: 134 900 each, 3 % = 4 047 each, 8 094.
      {"common, surtax on each half", Vente(kCommun, "20150301", 200000, 10000, 0, 600000),
       15000, 30000, 355000, 9, 269800, 331570, 51262, 57030.04, 8094, true, true},
      // The same held by one spouse: 269 800 above 260 000, 6 % = 16 188.
      {"one seller, surtax on the whole", Vente(kMonsieur, "20150301", 200000, 10000, 0, 600000),
       15000, 30000, 355000, 9, 269800, 331570, 51262, 57030.04, 16188, true, true},
      // Fees and works paid above the flat rates count as paid; four full
      // years: no allowance and no flat works.
      {"actual costs, four years", Vente(kCommun, "20200601", 200000, 20000, 40000, 300000),
       20000, 40000, 40000, 4, 40000, 40000, 7600, 6880, 0, false, false},
  };
  for (const Cas& c : cas) {
    RSimCessImmo s = c.s;
    CalculePlusValueCessionImmo(s, "20250101");
    EXPECT_NEAR(s.TotalFrais.Get(), c.frais, 0.01) << c.nom;
    EXPECT_EQ(s.ForfaitAcquisition != 0, c.forfaitFrais) << c.nom;
    EXPECT_EQ(s.MajorationForfaitaire != 0, c.forfaitTravaux) << c.nom;
    if (c.forfaitTravaux) {
      EXPECT_NEAR(s.MajorationTravaux.Get(), c.travaux, 0.01) << c.nom;
    }
    EXPECT_NEAR(s.PlusValueBrute.Get(), c.plusValue, 0.01) << c.nom;
    EXPECT_EQ(s.DureeDetention.Get(), c.duree) << c.nom;
    EXPECT_NEAR(s.AssietteIR.Get(), c.assietteIR, 0.01) << c.nom;
    EXPECT_NEAR(s.AssiettePS.Get(), c.assiettePS, 0.01) << c.nom;
    EXPECT_NEAR(s.AbattementIR.Get(), c.plusValue - c.assietteIR, 0.01) << c.nom;
    EXPECT_NEAR(s.AbattementPS.Get(), c.plusValue - c.assiettePS, 0.01) << c.nom;
    EXPECT_NEAR(s.ImpotPlusValue.Get(), c.impot, 0.01) << c.nom;
    EXPECT_NEAR(s.PrelevementsSociaux.Get(), c.prelevements, 0.01) << c.nom;
    EXPECT_NEAR(s.Surtaxe.Get(), c.surtaxe, 0.01) << c.nom;
    EXPECT_NEAR(s.TotalImpots.Get(), c.impot + c.prelevements + c.surtaxe, 0.02) << c.nom;
  }
}

// What is left to reinvest is the sale value less everything the "Cumul"
// lists: the gain taxes, the property and housing taxes and the loans still
// owed; a comparison study places that amount, a plan places nothing.
TEST(PlusValueCessionImmo, NetToReinvestIsTheValueLessTheCumul) {
  // Bought 1 March 2015 for 400 000 with 30 000 of fees (the flat 7.5 %
  // exactly), works 15 % = 60 000: gain 30 000; 9 years: 22 800 x 19 % =
  // 4 332 and 28 020 x 17.2 % = 4 819.44, 9 151.44 in all. Less 1 200 of
  // property tax and 70 000 still owed: 520 000 - 80 351.44 = 439 648.56.
  RSimCessImmo s = Vente(kCommun, "20150301", 400000, 30000, 0, 520000);
  s.TaxeFonciere.Set(1200);
  s.CapitalRestantDu.Set(70000);
  CalculePlusValueCessionImmo(s, "20250101");
  EXPECT_EQ(s.ForfaitAcquisition, 0);
  EXPECT_NEAR(s.PlusValueBrute.Get(), 30000, 0.01);
  EXPECT_NEAR(s.TotalImpots.Get(), 9151.44, 0.01);
  EXPECT_NEAR(s.SoldeNet.Get(), 439648.56, 0.02);
  EXPECT_FLOAT_EQ(s.MontantPlace.Get(), s.SoldeNet.Get());

  RSimCessImmo plan = Vente(kCommun, "20150301", 400000, 30000, 0, 520000);
  plan.TypeEtude.Set(2);
  CalculePlusValueCessionImmo(plan, "20250101");
  EXPECT_NEAR(plan.SoldeNet.Get(), 520000 - 9151.44, 0.02);
  EXPECT_FLOAT_EQ(plan.MontantPlace.Get(), 0);
}

TEST(PlusValueCessionImmo, GiftsAndTheMainResidenceOweNoGainTax) {
  RSimCessImmo don = Vente(kCommun, "20150301", 200000, 10000, 0, 600000);
  don.TypeCession.Set(2);
  CalculePlusValueCessionImmo(don, "20250101");
  EXPECT_FLOAT_EQ(don.PlusValueBrute.Get(), 0);
  EXPECT_FLOAT_EQ(don.TotalImpots.Get(), 0);

  RSimCessImmo residence = Vente("01000001301001001", "20150301", 200000, 10000, 0, 600000);
  residence.NatureBien.Set(1);
  residence.CapitalRestantDu.Set(50000);
  CalculePlusValueCessionImmo(residence, "20250101");
  EXPECT_FLOAT_EQ(residence.TotalImpots.Get(), 0);
  EXPECT_FLOAT_EQ(residence.SoldeNet.Get(), 550000);
}

}  // namespace
}  // namespace velmora
