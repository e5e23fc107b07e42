/*
 * Checks the yearly tax reduction of a property study in two ways. A parameterised test takes the
 * rows of the rule table one by one, builds a study that must select that row, and compares twenty
 * years of instalments with the total its rate and base give. Two tables of worked cases then fix
 * the amounts year by year, including regimes that must give nothing. FixeOptions links the two:
 * it turns a row's option key into study fields, so it has to follow the way the tested code reads
 * them.
 */
#include "simulations/realestate/incentive_reductions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace velmora {
namespace {

constexpr double kPlafond = 300000;       // investment ceiling
constexpr double kPlafondTravaux = 100000;
constexpr double kBaseTourisme = 50000;     // per person

ParametresReduction Parametres(GenerationEtude g = GenerationEtude::RF, bool couple = false) {
  ParametresReduction p;
  p.PlafondInvestissement = kPlafond;
  p.PlafondTravaux = kPlafondTravaux;
  p.BaseTourisme = kBaseTourisme;
  p.Couple = couple;
  p.Generation = g;
  return p;
}

// The first generation a row serves.
GenerationEtude PremiereGeneration(uint8_t generations) {
  // A row that serves several generations is tested under the first match in this order, not under
  // each of them.
  for (GenerationEtude g : {GenerationEtude::RF, GenerationEtude::Nv, GenerationEtude::Ancien})
    if (Sert(generations, g)) return g;
  return GenerationEtude::RF;
}

std::unique_ptr<RSimAcquisImmoNv> Etude(char lettre, const std::string& acquisition,
                                        const std::string& achevement) {
  auto e = std::make_unique<RSimAcquisImmoNv>();
  // Zeroes the record before any field is set, so amounts and options a test does not mention
  // start from zero bytes.
  std::memset(e.get(), 0, sizeof *e);
  e->TYPETUDE.Set(std::string(1, lettre));
  e->DATEACQ.Set(acquisition);
  e->DATEACHEV.Set(achevement);
  e->DUREE.Set(20);
  return e;
}

// Sets the options so that the study's key is `cle` ('?' read as "N").
void FixeOptions(RSimAcquisImmoNv& e, const std::string& motif) {
  // What each character means depends on the study letter, so TYPETUDE must be set first. The
  // motif needs two characters for P, U, V, Z and I, one for O, Y, L, K and B, and may be empty
  // for the other letters.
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
    case 'I': {
      // Six slices without spreading need a completion from 2005.
      const bool tot = e.DATEACHEV.Get() < "20050101";
      e.ETALEMENT.Set(cle[1] == 'O' || (cle[0] == '6' && tot) ? "O" : "N");
      break;
    }
    case 'L': e.TYPELOGEMENT().Set(car(0)); break;
    case 'K':
    case 'B': e.INTERM.Set(car(0)); break;
    default: break;
  }
}

class ReglesReductionTest : public ::testing::TestWithParam<size_t> {};

// Every row is reached by a study acquired at the start and at the end of its
// window, and its instalments add up to the legal total to the cent.
TEST_P(ReglesReductionTest, RowIsReachedAndAddsUpToItsTotal) {
  const RegleReduction& r = ReglesReduction()[GetParam()];
  const GenerationEtude g = PremiereGeneration(r.generations);
  // 99999 marks a row with no last calendar year. The other rows stop paying after civileJusque,
  // even if instalments remain.
  const bool civile = r.civileJusque != 99999;
  for (const char* date : {r.du, r.au}) {
    // A window open at its start has no usable date, so 1999 stands for it.
    std::string acquisition = std::string(date) == "00000000" ? "19990101" : date;
    // Four slices mean a completion before 2005 without spreading.
    if (r.lettre == 'I' && r.option[0] == '4' && acquisition > "20041231") continue;
    if (civile) {
      // Compares pointers, not text, to recognise the second pass. Rows bound to calendar years
      // are tried once, from their first year.
      if (date == r.au) continue;
      acquisition = std::to_string(std::max(r.civileDepuis, 1997)) + "0101";
    }
    // Completion is the same day as acquisition, so instalments start in study year 1 and have the
    // full twenty years to run out.
    auto e = Etude(r.lettre, acquisition, acquisition);
    e->INTERM.Set("O");
    FixeOptions(*e, r.option);
    // Price and fees make 270 000, under the 300 000 ceiling, so that base counts whole. The
    // works, 600 000 at purchase and 150 000 a year, are above their ceilings on purpose.
    e->VALACQ.Set(250000);
    e->FRAISACQ.Set(20000);
    e->ACQTRAV.Set(600000);
    for (int i = 1; i <= 20; ++i) {
      FixeAnnee(e->MTTTRAV, i, 150000);
      FixeAnnee(e->REVENUS, i, 10000);
    }
    const int anneeAcq = std::stoi(acquisition.substr(0, 4));
    // Compares addresses: the study must select this very row, not another one with the same
    // rates.
    ASSERT_EQ(RegleReductionEtude(*e, g, anneeAcq), &r) << r.lettre << " " << acquisition << " " << r.option;
    double total = 0;
    for (int i = 1; i <= 20; ++i) total += ReductionAnneeEtude(*e, i, Parametres(g));
    // With a last year of 2006 and an acquisition in 2004, at most 2006 - 2004 + 1 = 3 instalments
    // are paid, and the expected total shrinks in proportion.
    const int annees = civile ? std::min(r.versements, r.civileJusque - anneeAcq + 1) : r.versements;
    switch (r.assiette) {
      case AssietteReduction::Prix:
        EXPECT_NEAR(total, 270000 * (r.tauxTotal * annees / r.versements + r.tauxProlongation), 0.005)
            << r.lettre << " " << acquisition;
        break;
      case AssietteReduction::PrixHorsFrais:
        EXPECT_NEAR(total, 250000 * r.tauxTotal * annees / r.versements, 0.005) << r.lettre << " " << acquisition;
        break;
      case AssietteReduction::TravauxAnnee:
        // Each year's 150 000 of works is cut to 100 000, and four years count.
        EXPECT_NEAR(total, 4 * kPlafondTravaux * r.tauxTotal, 0.005);
        break;
      case AssietteReduction::TravauxCumules:
        // Here the ceiling applies to the running sum: 150 000, 150 000, then the 100 000 left up
        // to 400 000.
        EXPECT_NEAR(total, 400000 * r.tauxTotal, 0.005);
        break;
      case AssietteReduction::Loyers:
        // Nine years of the 10 000 rent count, although twenty are filled in.
        EXPECT_NEAR(total, 9 * 10000 * r.tauxTotal, 0.005);
        break;
      case AssietteReduction::TourismeNeuf:
      case AssietteReduction::TourismeTravaux:
        // Both bases exceed the ceiling: the whole ceiling's reduction.
        EXPECT_NEAR(total, kBaseTourisme * r.tauxTotal, 0.005) << r.lettre << " " << acquisition;
        break;
      case AssietteReduction::Girardin:
        // The rate comes from the tested code itself, so this checks only that the instalments add
        // up; the Girardin amounts are fixed by hand in the last test.
        EXPECT_NEAR(total, 270000 * TauxGirardin(*e), 0.005) << r.lettre << " " << acquisition;
        break;
    }
  }
}

// One test per row, with the count taken from the table, so a row added there is covered without a
// change here.
INSTANTIATE_TEST_SUITE_P(Table, ReglesReductionTest,
                         ::testing::Range<size_t>(0, ReglesReduction().size()));

struct Cas {
  const char* nom;
  char lettre;
  const char* acquisition;
  const char* achevement;
  const char* options;
  // An entered ceiling of 0 means none was entered: the regime's own ceiling then applies alone.
  double prix, plafondSaisi;
  double attendu[14];  // study years 1 to 13 (0 unused)
};

TEST(ReductionAnneeEtude, ByRegimeAndYear) {
  // 215 000 at 12 % over nine years is 2 866.67 a year; at 18 % it is 4 300.
  const double p24 = 215000 * 0.12 / 9, p24e = 215000 * 0.18 / 9;
  // The 400 000 price is cut to 300 000: 4 000 a year for nine years, then 2 000 a year for the
  // extension.
  const double u3 = 300000 * 0.12 / 9, u3b = 300000 * 0.02 / 3;
  // Study year 1 is the acquisition year, so a 2024 purchase completed in 2026 starts paying in
  // year 3; its last extension year, 14, falls outside the table. In the Malraux case 300 000 of
  // works give 66 000 at 22 %, then only 100 000 of the next 200 000 fits under 400 000, giving 22
  // 000. An empty list expects zero in each year.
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
      const double r = ReductionAnneeEtude(*e, i, Parametres());
      EXPECT_NEAR(r, c.attendu[i], 0.005) << c.nom << " year " << i;
      total += r;
    }
    // The expected values above are formulas; these plain figures, 215 000 * 12 % = 25 800 in all,
    // check the formulas too.
    if (std::string(c.nom) == "Pinel 2024, 9 years") {
      EXPECT_NEAR(c.attendu[1], 2866.67, 0.005);
      EXPECT_NEAR(total, 25800, 0.005);
    }
  }
}


// Regimes granted by slices, by dwelling kind, and the older generations'
// rules; hand-worked with a 50 000 per-person tourist-residence ceiling.
TEST(ReductionAnneeEtude, OlderRegimesAndGenerations) {
  using G = GenerationEtude;
  // Hides the Cas declared above for the length of this test, adding generation, couple and the
  // extra amounts.
  struct Cas {
    const char* nom;
    G generation;
    bool couple;
    char lettre;
    const char* acquisition;
    const char* achevement;
    const char* options;  // as the row keys read them
    double prix, frais, travauxInclus, plafondGirardin;
    const char* permis;
    double attendu[14];  // study years 1 to 13
  };
  // 30 000 at 25 % gives 7 500. The first year takes one slice of the single person's maximum, 12
  // 500 / 6 = 2 083.33, and the remaining 5 416.67 is spread over six years, 902.78 each.
  const double etale = (7500 - 12500.0 / 6) / 6;
  // In the first case 60 000 at 15 % gives 9 000, paid by slices of 100 000 * 15 % / 6 = 2 500:
  // three full ones and a last of 1 500. A single person is held to 50 000, so 7 500 in six slices
  // of 1 250. Completion in 2006 after a 2003 purchase puts the first slice in year 4.
  const Cas cas[] = {
      {"tourist residence, couple, slices of 2 500 from completion", G::RF, true, 'I', "20030601", "20060101",
       "6N", 60000, 0, 0, 0, "", {0, 0, 0, 0, 2500, 2500, 2500, 1500, 0, 0, 0, 0, 0, 0}},
      {"tourist residence, single: half the ceiling", G::RF, false, 'I', "20030601", "20060101", "6N",
       60000, 0, 0, 0, "", {0, 0, 0, 0, 1250, 1250, 1250, 1250, 1250, 1250, 0, 0, 0, 0}},
      {"tourist residence, four slices before 2005", G::RF, false, 'I', "20030601", "20030601", "4N",
       60000, 0, 0, 0, "", {0, 1875, 1875, 1875, 1875, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"tourist residence, balance spread", G::RF, false, 'I', "20100101", "20100101", "6O", 30000, 0, 0, 0,
       "", {0, 12500.0 / 6, etale, etale, etale, etale, etale, etale, 0, 0, 0, 0, 0, 0}},
      {"tourist residence, spread but below one slice", G::RF, false, 'I', "20100101", "20100101", "6O", 8000,
       0, 0, 0, "", {0, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"tourist residence works", G::RF, false, 'J', "20120101", "20120101", "", 0, 0, 100000, 0, "",
       {0, 1500, 1500, 1500, 1500, 1500, 1500, 0, 0, 0, 0, 0, 0, 0}},
      {"Girardin free sector, solar, price ceiling", G::RF, false, 'L', "20140101", "20140101", "1", 270000, 0, 0,
       200000, "", {0, 4400, 4400, 4400, 4400, 4400, 4400, 4400, 4400, 4400, 4400, 0, 0, 0}},
      {"Girardin intermediate 2010, both options", G::RF, false, 'L', "20100101", "20100101", "2", 270000, 0, 0, 0,
       "", {0, 29160, 29160, 29160, 29160, 29160, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Girardin social 2013, 2011 permit, urban zone", G::Nv, false, 'L', "20130101", "20130101", "3", 100000, 0,
       0, 0, "2011", {0, 8200, 8200, 8200, 8200, 8200, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Girardin free sector after 2017", G::RF, false, 'L', "20180101", "20180101", "1", 270000, 0, 0, 0, "", {}},
      {"G52 overseas Pinel 2015, 9 years", G::Nv, false, 'V', "20150101", "20150101", "2N", 270000, 0, 0, 0, "",
       {0, 8700, 8700, 8700, 8700, 8700, 8700, 8700, 8700, 8700, 0, 0, 0, 0}},
      {"G52 overseas Pinel 2017: ceiling 0", G::Nv, false, 'V', "20170101", "20170101", "2N", 270000, 0, 0, 0, "",
       {}},
      {"G52 Pinel 12 years", G::Nv, false, 'U', "20150101", "20150101", "3N", 270000, 0, 0, 0, "",
       {0, 5400, 5400, 5400, 5400, 5400, 5400, 5400, 5400, 5400, 2700, 2700, 2700, 0}},
      {"G52 older scheme, intermediate rent", G::Nv, false, 'K', "20000101", "20000101", "O", 250000, 20000, 0,
       0, "", {0, 21600, 21600, 21600, 21600, 21600, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"G53 has no older scheme", G::RF, false, 'K', "20000101", "20000101", "O", 250000, 20000, 0, 0, "", {}},
      {"G52 bare scheme, intermediate: 10 % to 2001, 5 % to 2006", G::Nv, false, 'B', "20000101", "20000101",
       "O", 250000, 20000, 0, 0, "", {0, 27000, 27000, 13500, 13500, 13500, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"G52 bare scheme: price alone, to 2006", G::Nv, false, 'B', "20040101", "20040101", "N", 250000, 20000,
       0, 0, "", {0, 12500, 12500, 12500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"oldest study, older scheme: price alone", G::Ancien, false, 'K', "20000101", "20000101", "O", 250000,
       20000, 0, 0, "", {0, 20000, 20000, 20000, 20000, 20000, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"oldest study, tourist residence: 15 %, four slices", G::Ancien, false, 'I', "20100101", "20100101", "6N",
       270000, 0, 0, 0, "", {0, 1875, 1875, 1875, 1875, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"oldest study has no Pinel", G::Ancien, false, 'U', "20150101", "20150101", "2N", 270000, 0, 0, 0, "", {}},
  };
  for (const Cas& c : cas) {
    auto e = Etude(c.lettre, c.acquisition, c.achevement);
    FixeOptions(*e, c.options);
    // For letter L the words "solar", "both" and "urban" in the case's name switch these options
    // on, so renaming a case can change what it tests.
    if (c.lettre == 'L' && std::string(c.nom).find("solar") != std::string::npos) e->ENERGIESOLAIRE.Set("O");
    if (c.lettre == 'L' && std::string(c.nom).find("both") != std::string::npos) {
      e->ENERGIESOLAIRE.Set("O");
      e->ZONEURBAINE.Set("O");
    }
    if (c.lettre == 'L' && std::string(c.nom).find("urban") != std::string::npos) e->ZONEURBAINE.Set("O");
    e->DATEPC.Set(c.permis);
    e->VALACQ.Set(static_cast<float>(c.prix));
    e->FRAISACQ.Set(static_cast<float>(c.frais));
    e->ACQTRAV.Set(static_cast<float>(c.travauxInclus));
    e->PLAFISCGIRARDIN.Set(static_cast<float>(c.plafondGirardin));
    for (int i = 1; i <= 13; ++i)
      EXPECT_NEAR(ReductionAnneeEtude(*e, i, Parametres(c.generation, c.couple)), c.attendu[i], 0.005)
          << c.nom << " year " << i;
  }
}

}  // namespace
}  // namespace velmora
