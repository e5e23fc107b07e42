/*
 * Checks the RFONCIER record behind the 2044: where its items lie, which line groups a rubric
 * offers, and the depreciation schedule computed from a property's completion date, base and
 * options. The schedule functions share one global work record: CalculeAmortissementsFiscaux fills
 * its year and amount entries, and the reading functions take them from there. Tests therefore
 * clear it with HRaz before computing, so that no entry of an earlier schedule is left.
 */
#include "exchange/form2044/property_income_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

const std::string kDossier2044 = "010000123";

// Nine characters of dossier, five of rubric and three of property number. Tests add three more,
// as in + "001", to name one RFONCIER record of that property.
std::string CleBien(const std::string& rubrique) { return kDossier2044 + rubrique + "001"; }

// A rental property completed on that date, with a depreciation base and
// its two option flags.
void AjouteImmeuble(const std::string& rubrique, const std::string& achevement, float base,
                    const std::string& option1 = "N", const std::string& option2 = "N") {
  // Empties the items that are not set below, which would otherwise keep the values of the
  // previous property.
  HRaz("IMMORAPP");
  EcritTexteItemHF("IMMORAPP", 1, kDossier2044);
  EcritTexteItemHF("IMMORAPP", 2, rubrique);
  EcritTexteItemHF("IMMORAPP", 3, "001");
  EcritReelItemHF("IMMORAPP", 13, base);
  EcritTexteItemHF("IMMORAPP", 35, achevement);
  EcritTexteItemHF("IMMORAPP", 39, option1);
  EcritTexteItemHF("IMMORAPP", 40, option2);
  HAjoute("IMMORAPP");
}

using PropertyIncomeRecord = testing::DossierTest;

TEST_F(PropertyIncomeRecord, TheItemsLieWhereTheRecordKeepsThem) {
  const FichierHF* f = TrouveFichierHF("RFONCIER");
  ASSERT_NE(f, nullptr);
  // Items are numbered from 1 but stored from 0, hence the - 1.
  const auto offset = [f](int item) { return f->items[static_cast<size_t>(item - 1)].offset; };
  EXPECT_EQ(offset(rfoncier2044::GroupeLignes), 24);
  EXPECT_EQ(offset(rfoncier2044::Lignes), 36);
  EXPECT_EQ(offset(rfoncier2044::Coefficient), 141);
  // The year and amount tables also have byte offsets of their own as constants; these must stay
  // equal to the positions of items 11 and 12 in the catalogue.
  EXPECT_EQ(offset(11), rfoncier2044::OffsetAnnees);
  EXPECT_EQ(offset(12), rfoncier2044::OffsetMontants);
  EXPECT_EQ(offset(rfoncier2044::Saisi), 449);
  EXPECT_EQ(offset(rfoncier2044::Provisions), 504);
  EXPECT_EQ(offset(rfoncier2044::RegulProvisions), 584);
  const FichierHF* immo = TrouveFichierHF("IMMORAPP");
  // Indexes 12, 34, 38 and 39 are items 13, 35, 39 and 40, the ones AjouteImmeuble writes by
  // number.
  EXPECT_EQ(immo->items[12].offset, 82);
  EXPECT_EQ(immo->items[34].offset, 415);
  EXPECT_EQ(immo->items[38].offset, 462);
  EXPECT_EQ(immo->items[39].offset, 464);
}

TEST_F(PropertyIncomeRecord, LineGroupsByRubric) {
  struct Cas {
    const char* rubrique;
    std::vector<std::string> codes;
  };
  const std::vector<std::string> treize = {"35001", "35101", "35202", "35203", "35204", "35205", "35301",
                                           "35302", "35303", "35304", "35305", "35306", "35401"};
  const Cas cas[] = {
      {"02001", {"35201", "35202", "35203", "35204", "35205", "35301", "35302", "35306", "35401"}},
      {"02002", {"35001", "35201", "35202", "35203", "35204", "35205", "35401"}},
      {"02013", {"35001", "35201", "35202", "35203", "35204", "35205", "35301", "35302", "35303",
                 "35304", "35305", "35306", "35401"}},
      {"02006", {"35001", "35101", "35202", "35203", "35301", "35302", "35303", "35304", "35305",
                 "35306", "35401"}},
      // The later test rewrites the list.
      {"02021", treize},
      {"02017", treize},
      {"03001", {"35101", "35201", "35202", "35203", "35204", "35205", "35301", "35302", "35303",
                 "35304", "35305", "35306", "35401"}},
      {"60002", {"35001", "35101", "35202", "35203", "35301", "35302", "35303", "35304", "35305",
                 "35306", "35401"}},
      {"01001", {}},
  };
  for (const Cas& c : cas) {
    ChargeLignes2044(CleBien(c.rubrique));
    // Fatal on a wrong count, because the loop below indexes the list by the expected size.
    ASSERT_EQ(NombreLignes2044, static_cast<int>(c.codes.size())) << c.rubrique;
    for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(Lignes2044[i], c.codes[i]) << c.rubrique << " " << i;
    // The entry after the last code must be empty. As 02002 has 7 codes and follows a rubric with
    // 9, a list that was not cut would show here.
    EXPECT_EQ(Lignes2044[c.codes.size()], "") << c.rubrique;
  }
}

// Completed in March: the first year counts 10 months of 12.
TEST_F(PropertyIncomeRecord, The02013ScheduleProratesItsFirstAndChangeOverYears) {
  AjouteImmeuble("02013", "20150315", 100000);
  const std::string cle = CleBien("02013") + "001";
  HRaz("RFONCIER");
  CalculeAmortissementsFiscaux(cle);
  // 10 % for four years, then 2 % for twenty, each counted in months. The first year is 10000 x
  // 10/12 = 8333.33. The fifth has 2 months at 10 % and 10 at 2 %, 1666.67 + 1666.67 = 3333.33.
  // The last has the 2 months that remain, 2000 x 2/12 = 333.33. In all, 80 % of the base.
  std::vector<double> attendu = {8333.33, 10000, 10000, 10000, 3333.33};
  attendu.resize(24, 2000);
  attendu.push_back(333.33);
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_NEAR(MontantAmortissement2044(static_cast<int>(i)), attendu[i], 0.005) << i;
    EXPECT_EQ(AnneeAmortissement2044(static_cast<int>(i)), std::to_string(2015 + i));
  }
  // The schedule has 30 entries, and this rubric uses the first 25, from 2015 to 2039.
  for (int i = 25; i < 30; ++i) {
    EXPECT_EQ(MontantAmortissement2044(i), 0) << i;
    EXPECT_EQ(AnneeAmortissement2044(i), "") << i;
  }
  EXPECT_NEAR(MontantAnnuelBienRapport(cle, "2019"), 3333.33, 0.005);
  EXPECT_NEAR(MontantAnnuelBienRapport(cle, "2039"), 333.33, 0.005);
}

TEST_F(PropertyIncomeRecord, SchedulesByRubricAndOption) {
  struct Cas {
    const char* nom;
    const char* rubrique;
    const char* option1;
    const char* option2;
    std::vector<double> attendu;  // from year 1; the rest 0
  };
  // Completed in October: s = 3 / 12 on a base of 120 000.
  const Cas cas[] = {
      {"10 % option", "02013", "O", "N",
       {3000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 9000}},
      {"02014", "02014", "N", "N",
       {2400, 9600, 9600, 9600, 9600, 7200 + 750, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 2250}},
      {"02014 second option", "02014", "O", "O", {}},
      {"02021", "02021", "N", "N", {1800, 7200, 7200, 7200, 7200, 7200, 7200, 5400 + 1200, 4800, 3600}},
      {"02023", "02023", "N", "N",
       {1800, 7200, 7200, 7200, 7200, 7200, 7200, 5400 + 1200, 4800, 3600 + 750, 3000, 3000, 3000, 3000, 3000, 2250}},
      {"02005", "02005", "N", "N", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    AjouteImmeuble(c.rubrique, "20201001", 120000, c.option1, c.option2);
    HRaz("RFONCIER");
    CalculeAmortissementsFiscaux(CleBien(c.rubrique) + "001");
    // The number of years depends on the rubric alone, not on the options. With the 10 % option,
    // 02013 therefore still shows years after its eleventh and last amount, with zero beside them.
    const int n = DureeAmortissement2044(c.rubrique);
    for (int i = 0; i < 30; ++i) {
      const double v = static_cast<size_t>(i) < c.attendu.size() ? c.attendu[static_cast<size_t>(i)] : 0;
      EXPECT_NEAR(MontantAmortissement2044(i), v, 0.005) << i;
      EXPECT_EQ(AnneeAmortissement2044(i), i < n ? std::to_string(2020 + i) : "") << i;
    }
    // Makes the property current and deletes it, because two cases use rubric 02014 and so the
    // same key.
    LitEnregistrementExact("IMMORAPP", "CODCLEF", CleBien(c.rubrique));
    HSupprime("IMMORAPP");
  }
}

TEST_F(PropertyIncomeRecord, WithoutScheduleOrYearTheAmountIsZero) {
  AjouteImmeuble("02013", "20150315", 100000);
  HRaz("RFONCIER");
  CalculeAmortissementsFiscaux(CleBien("02013") + "001");
  // 2014 comes before the first entry and 2040 after the last, 2039. The record is not added to
  // the file here: the amounts are read from the work record, with the key giving the rubric.
  EXPECT_EQ(MontantAnnuelBienRapport(CleBien("02013") + "001", "2014"), 0);
  EXPECT_EQ(MontantAnnuelBienRapport(CleBien("02013") + "001", "2040"), 0);
  // A rubric without schedule does not look at the entries.
  EXPECT_EQ(MontantAnnuelBienRapport(CleBien("02001") + "001", "2016"), 0);
  // Nor does an entry beyond the rubric's years count.
  FixeAmortissement2044(12, "2050", 99);
  EXPECT_EQ(MontantAnnuelBienRapport(CleBien("02021") + "001", "2050"), 0);
  EXPECT_EQ(MontantAnnuelBienRapport(CleBien("02013") + "001", "2050"), 99);
  // The last entry of a year counts.
  FixeAmortissement2044(13, "2050", 7);
  EXPECT_EQ(MontantAnnuelBienRapport(CleBien("02013") + "001", "2050"), 7);
}

TEST_F(PropertyIncomeRecord, AMissingCompletionDateOrPropertyGivesAnEmptySchedule) {
  // An empty date, a year alone and a thirteenth month are all treated as no completion date.
  for (const char* date : {"", "2015", "20151315"}) {
    AjouteImmeuble("02013", date, 100000);
    HRaz("RFONCIER");
    // Plants an old entry, to show that the computation clears the schedule even when it has
    // nothing to put in it.
    FixeAmortissement2044(0, "1999", 5);
    CalculeAmortissementsFiscaux(CleBien("02013") + "001");
    EXPECT_EQ(AnneeAmortissement2044(0), "") << date;
    EXPECT_EQ(MontantAmortissement2044(0), 0) << date;
    LitEnregistrementExact("IMMORAPP", "CODCLEF", CleBien("02013"));
    HSupprime("IMMORAPP");
  }
  // The loop has deleted the property by now, so this call finds none.
  CalculeAmortissementsFiscaux(CleBien("02013") + "001");
  EXPECT_EQ(AnneeAmortissement2044(0), "");
}

TEST_F(PropertyIncomeRecord, ReadingAMissingRecordZeroesTheWorkRecord) {
  HRaz("RFONCIER");
  EcritTexteItemHF("RFONCIER", 1, CleBien("02013"));
  EcritTexteItemHF("RFONCIER", 2, "001");
  FixeLigneRevenusFonciers(6, 12000);
  FixeAmortissement2044(0, "2020", 500);
  HAjoute("RFONCIER");
  // Wipes the work record, so the values checked next can only come from the file.
  HRaz("RFONCIER");
  LitRevenusFonciers(CleBien("02013") + "001");
  EXPECT_EQ(LigneRevenusFonciers(6), 12000);
  EXPECT_EQ(AnneeAmortissement2044(0), "2020");
  EXPECT_EQ(MontantAmortissement2044(0), 500);
  // No record has this number. The read must empty the work record, or the figures of record 001
  // would pass for those of 002.
  LitRevenusFonciers(CleBien("02013") + "002");
  EXPECT_EQ(LigneRevenusFonciers(6), 0);
  EXPECT_EQ(AnneeAmortissement2044(0), "");
}

}  // namespace
}  // namespace velmora
