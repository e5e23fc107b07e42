#include "simulations/realestate/incentive_reductions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace velmora {
namespace {

constexpr double kPlafond = 300000;       // investment ceiling
constexpr double kPlafondTravaux = 100000;

std::unique_ptr<RSimAcquisImmoNv> Etude(char lettre, const std::string& acquisition,
                                        const std::string& achevement) {
  auto e = std::make_unique<RSimAcquisImmoNv>();
  std::memset(e.get(), 0, sizeof *e);
  e->TYPETUDE.Set(std::string(1, lettre));
  e->DATEACQ.Set(acquisition);
  e->DATEACHEV.Set(achevement);
  e->DUREE.Set(20);
  return e;
}

// Sets the options so that the study's key is `cle` ('?' read as "N").
void FixeOptions(RSimAcquisImmoNv& e, const std::string& motif) {
  std::string cle = motif;
  for (char& c : cle)
    if (c == '?') c = 'N';
  auto car = [&](size_t k) { return std::string(1, cle[k]); };
  switch (e.TYPETUDE.Get()[0]) {
    case 'P': e.BBC.Set(car(0)), e.PCAVANT2012.Set(car(1)); break;
    case 'U':
    case 'V': e.DUREELOCATION.Set(car(0)), e.RE2020.Set(car(1)); break;
    case 'O':
    case 'Y': e.SITUATION.Set(car(0)); break;
    case 'Z': e.INTERMLOC().Set(car(0)), e.TYPELOCAVANTAGE.Set(car(1)); break;
    default: break;
  }
}

class ReglesReductionTest : public ::testing::TestWithParam<size_t> {};

// Every row is reached by a study acquired at the start and at the end of its
// window, and its instalments add up to the legal total to the cent.
TEST_P(ReglesReductionTest, RowIsReachedAndAddsUpToItsTotal) {
  const RegleReduction& r = ReglesReduction()[GetParam()];
  for (const char* date : {r.du, r.au}) {
    const std::string acquisition = std::string(date) == "00000000" ? "19990101" : date;
    auto e = Etude(r.lettre, acquisition, acquisition);
    FixeOptions(*e, r.option);
    e->INTERM.Set("O");
    e->VALACQ.Set(250000);
    e->FRAISACQ.Set(20000);
    for (int i = 1; i <= 20; ++i) {
      FixeAnnee(e->MTTTRAV, i, 150000);
      FixeAnnee(e->REVENUS, i, 10000);
    }
    ASSERT_EQ(RegleReductionEtude(*e), &r) << r.lettre << " " << acquisition << " " << r.option;
    double total = 0;
    for (int i = 1; i <= 20; ++i) total += ReductionAnneeEtude(*e, i, kPlafond, kPlafondTravaux);
    switch (r.assiette) {
      case AssietteReduction::Prix:
        EXPECT_NEAR(total, 270000 * (r.tauxTotal + r.tauxProlongation), 0.005) << r.lettre << " " << acquisition;
        break;
      case AssietteReduction::TravauxAnnee:
        EXPECT_NEAR(total, 4 * kPlafondTravaux * r.tauxTotal, 0.005);
        break;
      case AssietteReduction::TravauxCumules:
        EXPECT_NEAR(total, 400000 * r.tauxTotal, 0.005);
        break;
      case AssietteReduction::Loyers:
        EXPECT_NEAR(total, 9 * 10000 * r.tauxTotal, 0.005);
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ReglesReductionTest,
                         ::testing::Range<size_t>(0, ReglesReduction().size()));

struct Cas {
  const char* nom;
  char lettre;
  const char* acquisition;
  const char* achevement;
  const char* options;
  double prix, plafondSaisi;
  double attendu[14];  // study years 1 to 13 (0 unused)
};

TEST(ReductionAnneeEtude, ByRegimeAndYear) {
  const double p24 = 215000 * 0.12 / 9, p24e = 215000 * 0.18 / 9;
  const double u3 = 300000 * 0.12 / 9, u3b = 300000 * 0.02 / 3;
  const Cas cas[] = {
      {"Pinel 2024, 9 years", 'U', "20240401", "20240401", "2N", 215000, 0,
       {0, p24, p24, p24, p24, p24, p24, p24, p24, p24, 0, 0, 0, 0}},
      {"Pinel 2024, 2020 rules", 'U', "20240401", "20240401", "2O", 215000, 0,
       {0, p24e, p24e, p24e, p24e, p24e, p24e, p24e, p24e, p24e, 0, 0, 0, 0}},
      {"Pinel 2025: ended", 'U', "20250101", "20250101", "2N", 215000, 0, {}},
      {"Pinel 2013: not yet", 'U', "20131231", "20131231", "2N", 215000, 0, {}},
      {"Pinel 12 years, completion two years on", 'U', "20240101", "20260101", "3N", 400000, 0,
       {0, 0, 0, u3, u3, u3, u3, u3, u3, u3, u3, u3, u3b, u3b}},
      {"Pinel under the entered ceiling", 'U', "20220101", "20220101", "1N", 215000, 100000,
       {0, 2000, 2000, 2000, 2000, 2000, 2000, 0, 0, 0, 0, 0, 0, 0}},
      {"Scellier 2012 without label nor early permit", 'P', "20120601", "20120601", "NN", 200000, 0, {}},
      {"Duflot 2017: ended", 'S', "20170101", "20170101", "", 200000, 0, {}},
      {"a letter without reduction", 'C', "20100101", "20100101", "", 200000, 0, {}},
      {"Malraux 2017, works over 400 000", 'Y', "20180101", "20200101", "1", 0, 0,
       {0, 66000, 22000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Malraux 2017 needs 2017", 'Y', "20161231", "20161231", "1", 0, 0, {}},
  };
  for (const Cas& c : cas) {
    auto e = Etude(c.lettre, c.acquisition, c.achevement);
    FixeOptions(*e, c.options);
    e->VALACQ.Set(static_cast<float>(c.prix));
    e->PLAFONDREDUC.Set(static_cast<float>(c.plafondSaisi));
    FixeAnnee(e->MTTTRAV, 1, 300000);
    FixeAnnee(e->MTTTRAV, 2, 200000);
    double total = 0;
    for (int i = 1; i <= 13; ++i) {
      const double r = ReductionAnneeEtude(*e, i, kPlafond, kPlafondTravaux);
      EXPECT_NEAR(r, c.attendu[i], 0.005) << c.nom << " year " << i;
      total += r;
    }
    if (std::string(c.nom) == "Pinel 2024, 9 years") {
      EXPECT_NEAR(c.attendu[1], 2866.67, 0.005);
      EXPECT_NEAR(total, 25800, 0.005);
    }
  }
}

}  // namespace
}  // namespace velmora
