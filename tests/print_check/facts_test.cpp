#include "print_check/facts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_encoding.h"

namespace velmora::print_check {
namespace {

// The sample's fixtures as the check reads them, in the program's encoding.
const std::map<std::string, std::string>& SampleFixtures() {
  static const std::map<std::string, std::string> fixtures = [] {
    std::map<std::string, std::string> f;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VELMORA_SOURCE_DIR) /
                                                             "sample/fixtures"))
      if (e.path().extension() == ".txt") {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        f[e.path().filename().string()] = Utf8ToCp1252(text.str());
      }
    return f;
  }();
  return fixtures;
}

std::string Replaced(std::string text, const std::string& within, const std::string& from, const std::string& to) {
  const size_t record = text.find(within);
  EXPECT_NE(record, std::string::npos) << within;
  const size_t at = text.find(from, record);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::vector<Finding> Check(const std::string& dossier, const std::string& page,
                           const std::map<std::string, std::string>& fixtures, FactCount* count) {
  static const std::map<std::string, HouseholdFacts> sample = DeriveHouseholds(SampleFixtures());
  const std::map<std::string, HouseholdFacts> households =
      &fixtures == &SampleFixtures() ? sample : DeriveHouseholds(fixtures);
  return CheckFacts("study.pdf", page, households.at(dossier), count);
}

std::string Details(const std::vector<Finding>& findings) {
  std::string s;
  for (const Finding& f : findings) s += f.text + "  <- " + f.detail + "\n";
  return s;
}

TEST(DeriveHouseholds, GivesEachSampleHouseholdsFactsFromItsRecordsAndTheLaw) {
  const std::map<std::string, HouseholdFacts> households = DeriveHouseholds(SampleFixtures());
  const struct {
    const char* dossier;
    const char* surname;
    double parts2025;
    double parts2032;  // MARTIN's elder son is past the age limit (25) by then
    double taxable;
    int rate;
  } cases[] = {
      {"000001", "MARTIN", 3, 2.5, 105480, 30},  // 35 160 a part
      {"000002", "DURAND", 1, 1, 85500, 41},     // one part, above 82 341
      {"000003", "BERNARD", 2.5, 2, 120000, 30}, // one dependant of two children
      {"000004", "PETIT", 2, 2, 198000, 41},     // children of age: no dependant
      {"000005", "GARNIER", 2, 2, 115000, 30},
      {"000006", "MOREAU", 2, 2, 97000, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surname);
    ASSERT_TRUE(households.count(c.dossier));
    const HouseholdFacts& h = households.at(c.dossier);
    EXPECT_EQ(h.surname, c.surname);
    EXPECT_EQ(h.Parts(2025), c.parts2025);
    EXPECT_EQ(h.Parts(2032), c.parts2032);
    EXPECT_EQ(h.returnYear, 2023);
    EXPECT_EQ(h.taxable, c.taxable);
    EXPECT_EQ(h.MarginalRate(), c.rate);
    EXPECT_EQ(h.situation, 20250101);
  }
  // The heirs besides the dossier's own persons: DURAND's brother, sister
  // and nephew.
  int heirs = 0;
  for (const PersonFacts& p : households.at("000002").people) heirs += !p.adult && !p.child;
  EXPECT_EQ(heirs, 3);
}

TEST(MarginalRateOf, TakesTheBandAQuotientIsIn) {
  const struct {
    double quotient;
    int year;
    int rate;
  } cases[] = {
      {11294, 2023, 0},  {11295, 2023, 11}, {28797, 2023, 11}, {35160, 2023, 30},
      {82342, 2023, 41}, {177107, 2023, 45}, {11400, 2024, 0},  {11400, 2023, 11},
      {50000, 2019, -1},  // no scale held: no rate to compare with
  };
  for (const auto& c : cases) EXPECT_EQ(MarginalRateOf(c.quotient, c.year), c.rate) << c.quotient << " " << c.year;
}

TEST(AgeOn, CountsTheYearsCompletedOnTheDate) {
  EXPECT_EQ(AgeOn(19750312, 20250101), 49);
  EXPECT_EQ(AgeOn(19750312, 20250311), 49);
  EXPECT_EQ(AgeOn(19750312, 20250312), 50);
  EXPECT_EQ(AgeOn(19750312, 20251231), 50);
  EXPECT_EQ(AgeOn(20000229, 20250228), 24);
}

TEST(DossiersOfPrints, NamesTheDossierOpenWhenEachFileIsPrinted) {
  const std::map<std::string, std::string> dossiers = DossiersOfPrints({
      "window LSTCLI2\n  set CODCLI = 010000011\n  set EDTNomPDF = ../a.pdf   # the first\n"
      "  set CODCLI = 010000021\n  set EDTNomPDF = ../b.pdf\n",
      "  set EDTNomPDF = ../orphan.pdf\n  set CODCLI = 010000041 # PETIT\n  set EDTNomPDF = ../c.pdf\n",
  });
  const std::map<std::string, std::string> expected = {{"a.pdf", "000001"}, {"a.doc", "000001"},
                                                        {"b.pdf", "000002"}, {"b.doc", "000002"},
                                                        {"c.pdf", "000004"}, {"c.doc", "000004"}};
  EXPECT_EQ(dossiers, expected);
}

// Each fact printed right passes; each printed otherwise is a finding at
// its line, naming the fact and the dossier's value.
TEST(CheckFacts, ReadsEachFactByItsLabel) {
  const struct {
    const char* kind;
    const char* dossier;
    const char* page;   // printed right
    const char* from;   // the figure planted
    const char* to;
    const char* detail;
  } cases[] = {
      {"parts in a review", "000003", "Nombre de parts                       :    2,50\n", "2,50", "3,00",
       "parts of 2025's incomes: 3,00 printed, the dossier gives 2,50"},
      {"marginal rate", "000002", "Tranche marginale d'imposition   :   41,00 %\n", "41,00", "30,00",
       "marginal rate of the 2023 incomes: 30,00 printed, the dossier gives 41,00"},
      {"marginal rate kept", "000001", "TMI retenue en phase de sortie : 30,00 %\n", "30,00", "11,00",
       "11,00 printed, the dossier gives 30,00"},
      {"date of birth and age", "000003",
       "Madame Claire BERNARD, vous \xEAtes n\xE9" "e le 17 Mai 1972 (52 ans).\n", "17 Mai", "17 Avril",
       "Claire's date of birth: 17 Avril 1972 printed, the dossier gives 19720517"},
      {"age beside the date", "000003",
       "Madame Claire BERNARD, vous \xEAtes n\xE9" "e le 17 Mai 1972 (52 ans).\n", "(52", "(53",
       "Claire's age on 20250101: 53 printed, the dossier gives 52"},
      {"an heir's date of birth", "000002",
       "          Julien ROUX\n   Date de naissance      :     20-06-1985\n   Age           :   39 ans\n",
       "20-06-1985", "20-06-1986", "Julien's date of birth: 20-06-1986 printed, the dossier gives 19850620"},
      {"a predeceased heir's age at death", "000002",
       "          Anne ROUX (DCD)\n   Date de naissance      :     11-09-1955\n   Age au d\xE9"
       "c\xE8s   :   63 ans\n   D\xE9" "c\xE9" "d\xE9" "e le  :  05-03-2019.\n",
       "63 ans", "64 ans", "Anne's age on 20190305: 64 printed, the dossier gives 63"},
      {"ages in a yearly table", "000001",
       "          Ann\xE9" "e      Age\n                 M.     Mme\n\n          2025      49      47\n"
       "          2026      50      48\n",
       "2026      50", "2026      51", "Pierre's age on 20260101: 51 printed, the dossier gives 50"},
      {"ages by a year's number", "000001",
       "   Ann\xE9" "e     Age     Versement\n\n      1       49        437 229\n      2       50\n", "2       50",
       "2       51", "Pierre's age on 20260101: 51 printed, the dossier gives 50"},
      {"ages on a row's date", "000001",
       "     Dates            Age(s)              Actif\n\n   31/12/2025          50 - 48        2 362 000\n",
       "50 - 48", "50 - 47", "Sophie's age on 20251231: 47 printed, the dossier gives 48"},
      {"a let property's rent growth", "000001",
       "D\xE9nomination        Appartement lou\xE9 Villeurbanne\n"
       "Hypoth\xE8se d'\xE9volution annuelle des loyers : 0,00 %\n",
       "0,00", "1,00", "rent growth (%): 1,00 printed, the dossier gives 0,00"},
      // Pierre, 49 on 1 January 2025, retires at 64.
      {"years to retirement", "000001", "Dur\xE9" "e jusqu'\xE0 la retraite : 15 ans\n", "15 ans", "16 ans",
       "Pierre's years to retirement on 20250101: 16 printed, the dossier gives 15"},
      {"its value's growth", "000001",
       "Vente de l'appartement lou\xE9 Villeurbanne\nHypoth\xE8se d'\xE9volution annuelle du bien : 2,00 %\n",
       "2,00", "2,50", "value growth (%): 2,50 printed, the dossier gives 2,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    FactCount right;
    EXPECT_EQ(Details(Check(c.dossier, c.page, SampleFixtures(), &right)), "");
    EXPECT_GT(right.read, 0);
    EXPECT_EQ(right.differing, 0);
    FactCount planted;
    const std::vector<Finding> findings =
        Check(c.dossier, Replaced(c.page, "", c.from, c.to), SampleFixtures(), &planted);
    ASSERT_EQ(findings.size(), 1u) << Details(findings);
    EXPECT_EQ(findings[0].kind, Kind::Fact);
    EXPECT_NE(findings[0].detail.find(c.detail), std::string::npos) << findings[0].detail;
    EXPECT_EQ(planted.read, right.read);
    EXPECT_EQ(planted.differing, 1);
  }
}

// What is not the household's fact is not read as one: a company's parts,
// the parts named in a note, a taxable income with the operation studied.
TEST(CheckFacts, LeavesWhatIsNotTheHouseholdsFact) {
  const char* const pages[] = {
      "Nombre de parts sociales d\xE9tenues   :   120\n",
      " - TMI, signifie tranche marginale d'imposition, selon le nombre de parts du foyer fiscal.\n",
      "            Evolution avec l'investissement\n        Ann\xE9" "e     Revenu      TMI\n"
      "                   net\n               imposable\n\n        2020      4 700       30\n",
      "Tranche marginale de taxation (TM)   0,70 %\n",
  };
  for (const char* page : pages) {
    FactCount count;
    EXPECT_EQ(Details(Check("000003", page, SampleFixtures(), &count)), "") << page;
  }
}

// The faults the rule is there for, planted as they reach the print.
TEST(CheckFacts, CatchesTheFaultsPlantedInThePrintsAndTheRecords) {
  // PETIT's furnished letting printed with another household's parts and
  // income, year by year.
  const std::string petit =
      "          Ann\xE9" "e             Nb             Revenu\n"
      "          fiscale          parts             net\n"
      "                                       imposable\n\n"
      "           2025           2,00           198 000\n"
      "           2026           2,00           198 000\n";
  FactCount count;
  EXPECT_EQ(Details(Check("000004", petit, SampleFixtures(), &count)), "");
  EXPECT_EQ(count.read, 4);
  const std::vector<Finding> parts =
      Check("000004", Replaced(petit, "2026", "2,00", "3,00"), SampleFixtures(), &count);
  ASSERT_EQ(parts.size(), 1u) << Details(parts);
  EXPECT_EQ(parts[0].line, 6);
  EXPECT_NE(parts[0].detail.find("parts of 2026's incomes: 3,00 printed, the dossier gives 2,00"), std::string::npos);

  // An heir's date of birth changed in a copy of the fixtures: the dossier
  // keeps the child's own record, and the study that prints the heir's copy,
  // with the age it gives, is caught twice.
  std::map<std::string, std::string> copy = SampleFixtures();
  copy["SUCCRESE.txt"] =
      Replaced(copy["SUCCRESE.txt"], "DECEASED = 010000011", "BIRTH = 20100918", "BIRTH = 20000918");
  const std::string heir = "                 Emma MARTIN\n   Date de naissance   :   18-09-2000\n   Age   :   24 ans\n";
  const std::vector<Finding> ages = Check("000001", heir, copy, &count);
  ASSERT_EQ(ages.size(), 2u) << Details(ages);
  EXPECT_NE(ages[0].detail.find("Emma's date of birth: 18-09-2000 printed, the dossier gives 20100918"),
            std::string::npos);
  EXPECT_NE(ages[1].detail.find("Emma's age on 20250101: 24 printed, the dossier gives 14"), std::string::npos);

  // A growth rate changed in a study's stored copy, printed as the study's,
  // the property named on another page.
  const std::string sale =
      "Vente de l'appartement lou\xE9 Villeurbanne\n\fHypoth\xE8se d'inflation annuelle : 2,00 %\n"
      "Hypoth\xE8se de rendement annuel net : 4,00 %, soit 3,31 % net de pr\xE9l\xE8vements sociaux\n";
  const std::vector<Finding> growth = Check("000001", sale, SampleFixtures(), &count);
  ASSERT_EQ(growth.size(), 1u) << Details(growth);
  EXPECT_NE(growth[0].detail.find("contract's yield (%): 4,00 printed, the dossier gives 3,00"), std::string::npos);
}

// A page that gives another figure as the study's own hypothesis keeps it.
TEST(CheckFacts, KeepsAFigureThePageGivesAsTheStudysOwnHypothesis) {
  const std::string page =
      "Nombre de parts   :   3,00\nNombre de parts retenu par l'\xE9tude : 3,00 (hypoth\xE8se propre \xE0 l'\xE9tude)\n";
  FactCount count;
  EXPECT_EQ(Details(Check("000004", page, SampleFixtures(), &count)), "");
  EXPECT_EQ(count.read, 2);
  EXPECT_EQ(count.differing, 0);
}

// A person's pension, a company's profit, a contract's savings: printed in
// two studies of one household, one value; a study's other layout is the
// same study, and a page giving its own hypothesis keeps its figure.
TEST(CompareSharedFacts, FindsAValueNoOtherStudyOfTheHouseholdPrints) {
  const std::string sale =
      "                     Retraite estim\xE9" "e                 21 937 \x80\n"
      "                     Retraite estim\xE9" "e                 21 844 \x80\n"
      "            Diff\xE9rence retraite estim\xE9" "e - revenus     -28 000\n"
      "Votre retraite estim\xE9" "e correspond \xE0 55 % de votre revenu professionnel actuel.\n"
      "        B\xE9n\xE9" "fice distribuable (apr\xE8s IS)        80 000\n";
  const std::string synthesis =
      "                  Retraite            :           21 937              21 844\n"
      "        B\xE9n\xE9" "fice distribuable (apr\xE8s IS)        80 000 \x80\n";
  const auto compare = [](const std::vector<std::pair<std::string, std::string>>& studies, FactCount* count) {
    std::vector<SharedReading> readings;
    for (const auto& [file, text] : studies)
      for (SharedReading& r : ReadSharedFacts(file, text)) readings.push_back(std::move(r));
    return CompareSharedFacts(readings, count);
  };
  FactCount right;
  EXPECT_EQ(Details(compare({{"transformation.pdf", sale}, {"synthese-selarl.pdf", synthesis}}, &right)), "");
  EXPECT_EQ(right.read, 6);  // neither a difference nor a share of the income is a pension

  const struct {
    const char* kind;
    const char* from;
    const char* to;
    const char* detail;  // "" when kept
  } cases[] = {
      {"a pension changed in one study", "21 937  ", "21 938  ", "pension: 21 938 printed"},
      {"a profit read before tax", "80 000 \x80", "64 250 \x80", "profit after tax: 64 250 printed"},
      {"the study's own hypothesis", "21 844\n", "21 500 (hypoth\xE8se propre \xE0 l'\xE9tude)\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    FactCount count;
    const std::vector<Finding> findings =
        compare({{"transformation.pdf", sale}, {"synthese-selarl.pdf", Replaced(synthesis, "", c.from, c.to)}}, &count);
    if (!*c.detail) {
      EXPECT_EQ(Details(findings), "");
      continue;
    }
    // the contradiction, on each side of it
    ASSERT_EQ(findings.size(), 2u) << Details(findings);
    EXPECT_EQ(findings[0].file, "transformation.pdf");
    EXPECT_EQ(findings[1].kind, Kind::Fact);
    EXPECT_EQ(findings[1].file, "synthese-selarl.pdf");
    EXPECT_NE(findings[1].detail.find(c.detail), std::string::npos) << findings[1].detail;
    EXPECT_EQ(count.differing, 2);
  }

  // The older layout of the same study neither confirms nor contradicts it.
  FactCount alone;
  EXPECT_EQ(Details(compare({{"transformation.pdf", sale}, {"transformation_ancienne.pdf", Replaced(sale, "", "21 937", "21 938")}},
                            &alone)),
            "");
  EXPECT_EQ(alone.read, 0);
}

}  // namespace
}  // namespace velmora::print_check
