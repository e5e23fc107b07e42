#include "print_check/facts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "print_check/ledger.h"

namespace velmora::print_check {
namespace {

// ---------------------------------------------------------------------------
// The households, from their records.

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The records of a fixture, each item under its declared name where it has
// one; an array given whole ("28 = 2 3 2 0") also under "28[i]".
using Record = std::map<std::string, std::string>;
std::vector<Record> RecordsOf(const std::map<std::string, std::string>& fixtures, const std::string& name) {
  std::vector<Record> records;
  const auto text = fixtures.find(name);
  if (text == fixtures.end()) return records;
  const StoredFile file = ReadStoredFile(text->second);
  std::map<std::string, std::string> names;  // item number -> name
  for (const auto& [n, number] : file.numbers) names[number] = n;
  for (const StoredRecord& stored : file.records) {
    Record record;
    for (const StoredItem& i : stored) {
      record[i.item] = i.value;
      if (const auto n = names.find(i.item); n != names.end()) record[n->second] = i.value;
      std::istringstream elements(i.value);
      std::string e;
      for (int k = 0; elements >> e; ++k) {
        const std::string index = "[" + std::to_string(k) + "]";
        record[i.item + index] = e;
        if (const auto n = names.find(i.item); n != names.end()) record[n->second + index] = e;
      }
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::string Text(const Record& r, const std::string& item) {
  const auto i = r.find(item);
  return i == r.end() ? std::string() : i->second;
}
double Number(const Record& r, const std::string& item) {
  std::string v = Text(r, item);
  if (const size_t colon = v.find(':'); colon != std::string::npos) v = Trim(v.substr(colon + 1));
  return std::atof(v.c_str());
}
int Whole(const Record& r, const std::string& item) { return static_cast<int>(std::lround(Number(r, item))); }

// A dossier code "01" + number + holder digit: "010000043" is dossier
// 000004's couple.
std::string CodeOf(const std::string& number, char holder) { return "01" + number + holder; }

// The scale of each year's incomes (CGI 197 I 1): the lower bound of the
// 11, 30, 41 and 45 % bands of one part.
struct Scale {
  int incomeYear;
  double bounds[4];
};
constexpr Scale kScales[] = {
    {2022, {10777, 27478, 78570, 168994}},
    {2023, {11294, 28797, 82341, 177106}},
    {2024, {11497, 29315, 83823, 180294}},
};

}  // namespace

int MarginalRateOf(double quotient, int incomeYear) {
  static constexpr int kRates[] = {11, 30, 41, 45};
  for (const Scale& s : kScales) {
    if (s.incomeYear != incomeYear) continue;
    int rate = 0;
    for (int b = 0; b < 4; ++b)
      if (quotient > s.bounds[b]) rate = kRates[b];
    return rate;
  }
  return -1;
}

int AgeOn(int birth, int date) {
  int age = date / 10000 - birth / 10000;
  if (date % 10000 < birth % 10000) --age;
  return age;
}

double HouseholdFacts::Parts(int year) const {
  int under = 0;
  for (const PersonFacts& p : people)
    if (p.child && year - p.birth / 10000 <= p.ageLimit) ++under;
  const int counted = std::min(under, dependants);
  return 1 + (couple ? 1 : 0) + 0.5 * std::min(counted, 2) + std::max(counted - 2, 0);
}

int HouseholdFacts::MarginalRate() const {
  if (returnYear == 0 || taxable <= 0) return -1;
  return MarginalRateOf(taxable / Parts(returnYear), returnYear);
}

std::map<std::string, HouseholdFacts> DeriveHouseholds(const std::map<std::string, std::string>& fixtures) {
  std::map<std::string, HouseholdFacts> households;
  for (const Record& r : RecordsOf(fixtures, "CLIENT.txt")) {
    const std::string number = Text(r, "NUMBER");
    if (number.empty()) continue;
    HouseholdFacts& h = households[number];
    h.dossier = number;
    if (h.surname.empty()) h.surname = Text(r, "SURNAME");
    h.couple = h.couple || Whole(r, "MARRIAGE") > 0;
    h.dependants = std::max(h.dependants, Whole(r, "DEPENDANTS"));
    PersonFacts p;
    p.firstName = Text(r, "FIRSTNAME");
    p.surname = h.surname;
    p.birth = Whole(r, "BIRTH");
    p.retirementAge = Whole(r, "RETIREMENTAGE");
    p.adult = true;
    h.people.push_back(p);
  }
  for (auto& [number, h] : households) {
    const std::string couple = CodeOf(number, '3');
    for (const Record& r : RecordsOf(fixtures, "ENFANT.txt")) {
      if (Text(r, "PARENTS") != couple) continue;
      PersonFacts p;
      p.firstName = Text(r, "FIRSTNAME");
      p.surname = Text(r, "SURNAME");
      p.birth = Whole(r, "BIRTH");
      p.ageLimit = Whole(r, "AGELIMIT");
      p.child = true;
      h.people.push_back(p);
    }
    // The other heirs of either person, each once; a person the dossier
    // holds already keeps the dossier's own record.
    for (const Record& r : RecordsOf(fixtures, "SUCCRESE.txt")) {
      const std::string deceased = Text(r, "DECEASED");
      if (deceased.size() != 9 || deceased.compare(0, 8, couple, 0, 8) != 0) continue;
      PersonFacts p;
      p.firstName = Text(r, "FIRSTNAME");
      p.surname = Text(r, "SURNAME");
      p.birth = Whole(r, "BIRTH");
      if (std::none_of(h.people.begin(), h.people.end(), [&](const PersonFacts& o) {
            return o.firstName == p.firstName && o.surname == p.surname;
          }))
        h.people.push_back(p);
    }
    for (const Record& r : RecordsOf(fixtures, "CLIPART.txt"))
      if (Text(r, "CODE").compare(0, 8, couple, 0, 8) == 0 && Whole(r, "SITUATION") > 0)
        h.situation = Whole(r, "SITUATION");
    // The return of the year before: under the couple's code, or a person
    // alone's.
    for (const Record& r : RecordsOf(fixtures, "IMPOTS.txt")) {
      const std::string code = Text(r, "CODE");
      if (Text(r, "RUBRIC") != "51001" || (code != couple && code != CodeOf(number, '1'))) continue;
      const std::string label = Text(r, "LABEL");
      const size_t digits = label.find_last_of("0123456789");
      if (digits == std::string::npos || digits < 3) continue;
      h.returnYear = std::atoi(label.substr(digits - 3, 4).c_str());
      h.taxable = Number(r, "AMOUNTS[0]");
    }
    for (const Record& r : RecordsOf(fixtures, "IMMORAPP.txt")) {
      const std::string code = Text(r, "CODE");
      if (code.size() != 9 || code.compare(0, 8, couple, 0, 8) != 0) continue;
      PropertyFacts p;
      p.label = Text(r, "LABEL");
      p.rents = Number(r, "RENTS");
      p.charges = Number(r, "CHARGES");
      p.rates = !Text(r, "28[3]").empty();
      p.inflation = Number(r, "28[0]");
      p.contractYield = Number(r, "28[1]");
      p.valueGrowth = Number(r, "28[2]");
      p.rentGrowth = Number(r, "28[3]");
      h.properties.push_back(p);
    }
  }
  return households;
}

std::map<std::string, std::string> DossiersOfPrints(const std::vector<std::string>& scenarios) {
  std::map<std::string, std::string> dossiers;
  for (const std::string& scenario : scenarios) {
    std::istringstream in(scenario);
    std::string open;
    for (std::string line; std::getline(in, line);) {
      line = Trim(line.substr(0, line.find('#')));
      const auto value = [&](const char* field) {
        const std::string head = std::string("set ") + field;
        if (line.rfind(head, 0) != 0) return std::string();
        const size_t eq = line.find('=', head.size());
        return eq == std::string::npos || Trim(line.substr(head.size(), eq - head.size())).size()
                   ? std::string()
                   : Trim(line.substr(eq + 1));
      };
      if (const std::string code = value("CODCLI"); code.size() == 9) open = code.substr(2, 6);
      std::string file = value("EDTNomPDF");
      if (file.empty() || open.empty()) continue;
      file = file.substr(file.find_last_of('/') + 1);
      dossiers[file] = open;
      if (const size_t dot = file.rfind(".pdf"); dot != std::string::npos && dot + 4 == file.size())
        dossiers[file.substr(0, dot) + ".doc"] = open;
    }
  }
  return dossiers;
}

namespace {

// ---------------------------------------------------------------------------
// Reading the prints.

// A line as the figures are read on it: non-breaking blanks and tabs plain
// blanks.
std::string Plain(const std::string& line) {
  std::string r;
  for (char c : line) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == '\r') continue;
    r += u == 0xA0 || u == '\t' ? ' ' : c;
  }
  return r;
}

// Small letters, the accented capitals of the code page too.
std::string Small(const std::string& s) {
  std::string r = s;
  for (char& c : r) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 32);
  }
  return r;
}

std::vector<std::vector<std::string>> Pages(const std::string& text) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  for (char c : text) {
    if (c == '\f' || c == '\n') {
      pages.back().push_back(Plain(line));
      line.clear();
      if (c == '\f') pages.emplace_back();
    } else {
      line += c;
    }
  }
  pages.back().push_back(Plain(line));
  return pages;
}

// The value of a printed figure ("1 794,50", "-307"), its decimals apart.
double ValueOf(const std::string& figure, int* decimals) {
  std::string digits;
  *decimals = -1;
  for (char c : figure) {
    if (c >= '0' && c <= '9') {
      digits += c;
      if (*decimals >= 0) ++*decimals;
    } else if (c == ',') {
      digits += '.';
      *decimals = 0;
    } else if (c == '-') {
      digits += c;
    }
  }
  if (*decimals < 0) *decimals = 0;
  return std::atof(digits.c_str());
}

struct Figure {
  size_t start = 0, end = 0;
  double value = 0;
  int decimals = 0;
  std::string text;
};
std::vector<Figure> Figures(const std::string& line, size_t from) {
  std::vector<Figure> figures;
  for (const auto& [s, e] : FiguresOf(line, from)) {
    Figure f;
    f.start = s;
    f.end = e;
    f.text = line.substr(s, e - s);
    f.value = ValueOf(f.text, &f.decimals);
    figures.push_back(f);
  }
  return figures;
}

bool IsYear(const Figure& f) { return f.decimals == 0 && f.text.size() == 4 && f.value >= 1990 && f.value <= 2100; }

std::string Shown(double x, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
  std::string r = buffer;
  if (const size_t dot = r.find('.'); dot != std::string::npos) r[dot] = ',';
  return r;
}

// "12/03/1975", "12-03-1975" or "12 Mars 1975" from `at` on: yyyymmdd, 0
// when none starts there.
int DateAt(const std::string& small, size_t at, size_t* end = nullptr) {
  static const char* const kMonths[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                        "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  size_t i = small.find_first_not_of(' ', at);
  if (i == std::string::npos) return 0;
  size_t j = i;
  while (j < small.size() && std::isdigit(static_cast<unsigned char>(small[j]))) ++j;
  if (j == i || j - i > 2) return 0;
  const int day = std::atoi(small.substr(i, j - i).c_str());
  int month = 0;
  size_t k = j;
  if (j < small.size() && (small[j] == '/' || small[j] == '-')) {
    month = std::atoi(small.substr(j + 1, 2).c_str());
    k = j + 3;
    if (k >= small.size() || small[k] != small[j]) return 0;
    ++k;
  } else {
    for (int m = 0; m < 12 && !month; ++m) {
      const std::string name = std::string(" ") + kMonths[m] + " ";
      if (small.compare(j, name.size(), name) == 0) {
        month = m + 1;
        k = j + name.size();
      }
    }
  }
  if (!month || k + 4 > small.size()) return 0;
  const std::string year = small.substr(k, 4);
  if (!std::all_of(year.begin(), year.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 0;
  if (end) *end = k + 4;
  return std::atoi(year.c_str()) * 10000 + month * 100 + day;
}

// The date a study states it is worked on, else the dossier's own.
int StatedDate(const std::string& small, int situation) {
  for (const char* label : {"situation arrêtée au"})
    if (const size_t at = small.find(label); at != std::string::npos)
      if (const int date = DateAt(small, at + std::string(label).size())) return date;
  return situation;
}

class Reader {
 public:
  Reader(const std::string& file, const std::string& study, const HouseholdFacts& facts, int date,
         FactCount* count, std::vector<Finding>* findings)
      : file_(file), study_(study), facts_(facts), date_(date), count_(count), findings_(findings) {}

  void Page(const std::vector<std::string>& page, int number) {
    page_ = &page;
    number_ = number;
    small_.clear();
    for (const std::string& l : page) small_.push_back(Small(l));
    for (size_t i = 0; i < page.size(); ++i) Line(i);
  }
  // A Word file keeps no columns: its tables are read on the PDF.
  void SkipTables() { tables_ = false; }

 private:
  // One printed fact: `printed` compared with `expected` at the print's
  // decimals. A page that gives the figure as the study's own hypothesis
  // keeps it.
  void Compare(size_t line, const Figure& printed, double expected, const std::string& what) {
    ++count_->read;
    if (std::fabs(printed.value - expected) < 0.5 * std::pow(10.0, -printed.decimals) + 1e-9) return;
    for (const std::string& l : small_)
      if ((l.find("propre à l'étude") != std::string::npos || l.find("retenu par l'étude") != std::string::npos ||
           l.find("retenue par l'étude") != std::string::npos) &&
          l.find(Small(printed.text)) != std::string::npos)
        return;
    ++count_->differing;
    Finding f;
    f.file = file_;
    f.page = number_;
    f.line = static_cast<int>(line) + 1;
    f.kind = Kind::Fact;
    f.text = Trim((*page_)[line]);
    f.detail = what + ": " + printed.text + " printed, the dossier gives " + Shown(expected, printed.decimals);
    findings_->push_back(std::move(f));
  }
  void CompareDate(size_t line, int printed, const std::string& text, int expected, const std::string& what) {
    Figure f;
    f.value = printed;
    f.text = text;
    Compare(line, f, expected, what);
  }

  // The household's person a line names ("Marc BERNARD", "Julie"), or the
  // nearest one named on the lines above (up to `above`).
  const PersonFacts* Named(size_t i, size_t above) const {
    for (size_t back = 0; back <= above && back <= i; ++back) {
      const std::string& l = small_[i - back];
      const PersonFacts* found = nullptr;
      for (const PersonFacts& p : facts_.people) {
        const std::string first = Small(p.firstName), last = Small(p.surname);
        if (first.empty() || l.find(first) == std::string::npos) continue;
        // a first name shared within the household: the surname tells
        if (!found || (!last.empty() && l.find(last) != std::string::npos)) found = &p;
      }
      if (found) return found;
    }
    return nullptr;
  }

  void Line(size_t i) {
    const std::string& small = small_[i];
    if (const size_t at = small.find("nombre de parts"); at != std::string::npos) Parts(i, at + 15);
    for (const char* label : {"tranche marginale d'imposition", "tmi retenue", "tmi :"})
      if (const size_t at = small.find(label); at != std::string::npos) Rate(i, at + std::string(label).size());
    for (const char* label : {"né le ", "née le ", "né(e) le "})
      if (const size_t at = small.find(label); at != std::string::npos) Born(i, at + std::string(label).size());
    if (const size_t at = small.find("date de naissance"); at != std::string::npos) BirthRow(i, at + 17);
    if (const size_t at = small.find("durée jusqu'à la retraite"); at != std::string::npos) ToRetirement(i, at + 25);
    Growth(i);
    if (tables_) Table(i);
  }

  // "Nombre de parts  :  3,00": the parts of the year the study is worked.
  void Parts(size_t i, size_t after) {
    for (const char* other : {"sociale", "détenue", "de la soci", "de sci", "cédée", "à céder", "du foyer fiscal"})
      if (small_[i].find(other, after) != std::string::npos) return;
    for (const Figure& f : Figures((*page_)[i], after)) {
      const int year = date_ / 10000;
      Compare(i, f, facts_.Parts(year), "parts of " + std::to_string(year) + "'s incomes");
    }
  }

  void Rate(size_t i, size_t after) {
    const int rate = facts_.MarginalRate();
    if (rate < 0) return;
    for (const Figure& f : Figures((*page_)[i], after))
      Compare(i, f, rate, "marginal rate of the " + std::to_string(facts_.returnYear) + " incomes");
  }

  // "Julie BERNARD, née le 12 Mars 2001 (23 ans)."
  void Born(size_t i, size_t after) {
    size_t end = 0;
    const int printed = DateAt(small_[i], after, &end);
    const PersonFacts* person = Named(i, 0);
    if (!printed || !person) return;
    CompareDate(i, printed, Trim((*page_)[i].substr(after, end - after)), person->birth,
                person->firstName + "'s date of birth");
    const size_t open = small_[i].find('(', end);
    if (open == std::string::npos || small_[i].find(" ans)", open) == std::string::npos) return;
    const std::vector<Figure> age = Figures((*page_)[i], open + 1);
    if (!age.empty())
      Compare(i, age[0], AgeOn(person->birth, date_),
              person->firstName + "'s age on " + std::to_string(date_));
  }

  // "Date de naissance : 10-02-1970" under the person's name, the age on
  // the next line ("Age : 54 ans"; at a death, on the date of death).
  void BirthRow(size_t i, size_t after) {
    const size_t colon = small_[i].find(':', after);
    size_t end = 0;
    const int printed = colon == std::string::npos ? 0 : DateAt(small_[i], colon + 1, &end);
    const PersonFacts* person = Named(i, 6);
    if (!printed || !person) return;
    CompareDate(i, printed, Trim((*page_)[i].substr(colon + 1, end - colon - 1)), person->birth,
                person->firstName + "'s date of birth");
    const size_t next = i + 1 < small_.size() ? i + 1 : i;
    const std::string& l = small_[next];
    if (l.find("age") == std::string::npos || l.find(" ans") == std::string::npos) return;
    int on = date_;
    if (l.find("décès") != std::string::npos) {
      on = 0;
      for (size_t k = next + 1; k < small_.size() && k <= next + 2 && !on; ++k)
        if (const size_t d = small_[k].find("décédé"); d != std::string::npos) {
          const size_t c = small_[k].find(':', d);
          on = c == std::string::npos ? 0 : DateAt(small_[k], c + 1);
        }
      if (!on) return;
    }
    const std::vector<Figure> age = Figures((*page_)[next], l.find(':') == std::string::npos ? 0 : l.find(':'));
    if (!age.empty()) Compare(next, age[0], AgeOn(person->birth, on), person->firstName + "'s age on " + std::to_string(on));
  }

  // "Durée jusqu'à la retraite : 15 ans": the years from the study's date
  // to the retirement age the dossier gives the person, the one the page
  // names; a page naming none is either adult's study.
  void ToRetirement(size_t i, size_t after) {
    const std::vector<Figure> years = Figures((*page_)[i], after);
    if (years.empty()) return;
    const auto left = [&](const PersonFacts& p) { return p.retirementAge - AgeOn(p.birth, date_); };
    const PersonFacts* person = Named(i, i);
    if (!person)
      for (const PersonFacts& p : facts_.people)
        if (p.adult && p.retirementAge > 0 && (!person || left(p) == years[0].value)) person = &p;
    if (person && person->retirementAge > 0)
      Compare(i, years[0], left(*person), person->firstName + "'s years to retirement on " + std::to_string(date_));
  }

  // "Hypothèse d'évolution annuelle des loyers : 0,00 %": the rates a
  // let property's record keeps, for the property the study names on any
  // of its pages.
  void Growth(size_t i) {
    const std::string& l = small_[i];
    if (l.find("hypothèse") == std::string::npos) return;
    const PropertyFacts* property = nullptr;
    for (const PropertyFacts& p : facts_.properties) {
      if (!p.rates) continue;
      const std::string name = Small(p.label);
      const std::string town = name.substr(name.find_last_of(' ') + 1);
      if (!town.empty() && study_.find(town) != std::string::npos) property = &p;
    }
    if (!property) return;
    const struct {
      const char* label;
      double value;
      const char* what;
    } rates[] = {{"évolution annuelle des loyers", property->rentGrowth, "rent growth"},
                 {"évolution annuelle du bien", property->valueGrowth, "value growth"},
                 {"inflation annuelle", property->inflation, "inflation"},
                 {"rendement annuel net", property->contractYield, "contract's yield"}};
    for (const auto& r : rates)
      if (const size_t at = l.find(r.label); at != std::string::npos) {
        const std::vector<Figure> f = Figures((*page_)[i], at);
        if (!f.empty()) Compare(i, f[0], r.value, property->label + ": " + r.what + " (%)");
      }
  }

  // Whether the header over a row's first figure names years ("Année"):
  // the row is then the study's year of that number.
  bool UnderYears(size_t i, const Figure& first) const {
    for (size_t h = i; h-- > 0 && h + 12 >= i;) {
      const std::string& l = small_[h];
      const size_t at = l.find("ann");
      if (at != std::string::npos && at <= first.end + 4 && at + 6 >= first.start) return true;
      if (!Figures((*page_)[h], 0).empty() && !Trim(l).empty() && h + 1 < i) continue;
    }
    return false;
  }

  // A row of a yearly table: its first figure a year ("2031"), a year's
  // number ("3", the first the study's own year) or a date
  // ("31/12/2025"); under a header naming the parts, the taxable income,
  // the marginal rate or the ages.
  void Table(size_t i) {
    const std::string& line = (*page_)[i];
    const std::vector<Figure> figures = Figures(line, 0);
    if (figures.size() < 2 || Trim(line.substr(0, figures[0].start)).size()) return;
    int year = 0, on = 0;
    size_t first = 1;
    if (const int date = DateAt(small_[i], 0); date && figures.size() > 3) {
      on = date;
      year = date / 10000;
      first = 3;  // the date's day, month and year
    } else if (IsYear(figures[0])) {
      year = static_cast<int>(figures[0].value);
    } else if (figures[0].decimals == 0 && figures[0].value >= 1 && figures[0].value <= 60 &&
               figures[0].text.find(' ') == std::string::npos && UnderYears(i, figures[0])) {
      year = date_ / 10000 + static_cast<int>(figures[0].value) - 1;
    } else {
      return;
    }
    // The header: the lines above the table's first row.
    size_t top = i;
    while (top > 0) {
      const std::vector<Figure> above = Figures((*page_)[top - 1], 0);
      if (Trim((*page_)[top - 1]).empty() || (!above.empty() && Trim((*page_)[top - 1].substr(0, above[0].start)).empty()))
        --top;
      else
        break;
    }
    struct Column {
      double middle;
      int kind;  // 0 parts, 1 taxable, 2 rate, 3 age
    };
    std::vector<Column> columns;
    for (size_t h = top; h-- > 0 && h + 6 >= top;) {
      const std::string& hl = small_[h];
      const auto word = [&](const char* w, int kind) {
        for (size_t at = hl.find(w); at != std::string::npos; at = hl.find(w, at + 1)) {
          const size_t e = at + std::string(w).size();
          const bool whole = (at == 0 || hl[at - 1] == ' ') && (e >= hl.size() || hl[e] == ' ' || hl[e] == '(');
          if (!whole) continue;
          columns.push_back({(at + e) / 2.0, kind});
        }
      };
      word("parts", 0);
      word("imposable", 1);
      word("tmi", 2);
      word("age", 3);
    }
    // The taxable income is the household's as it stands: a column that
    // reads "Revenu ... imposable" and stands under no "avec" (with the
    // operation studied).
    const auto over = [&](const Column& c, const char* w, double reach) {
      for (size_t h = top; h-- > 0 && h + 6 >= top;)
        for (size_t at = small_[h].find(w); at != std::string::npos; at = small_[h].find(w, at + 1))
          if (std::fabs(at + std::string(w).size() / 2.0 - c.middle) <= reach) return true;
      return false;
    };
    columns.erase(std::remove_if(columns.begin(), columns.end(),
                                 [&](const Column& c) {
                                   return c.kind == 1 && (!over(c, "revenu", 8) || over(c, "avec", 30) ||
                                                          over(c, "impact", 10));
                                 }),
                  columns.end());
    if (columns.empty()) return;
    std::vector<const PersonFacts*> adults;
    for (const PersonFacts& p : facts_.people)
      if (p.adult) adults.push_back(&p);
    for (const Column& c : columns) {
      // the figures under the header, nearest first
      std::vector<const Figure*> cells;
      for (size_t k = first; k < figures.size(); ++k) {
        const double middle = (figures[k].start + figures[k].end) / 2.0;
        if (std::fabs(middle - c.middle) <= 10) cells.push_back(&figures[k]);
      }
      // a cell of another column, nearer than the header is to its own:
      // the header's kind tells a rate or a count from an amount
      static constexpr double kMost[] = {20, 1e12, 100, 120};
      cells.erase(std::remove_if(cells.begin(), cells.end(),
                                 [&](const Figure* f) { return std::fabs(f->value) > kMost[c.kind]; }),
                  cells.end());
      if (c.kind != 3)
        std::sort(cells.begin(), cells.end(), [&](const Figure* a, const Figure* b) {
          return std::fabs((a->start + a->end) / 2.0 - c.middle) < std::fabs((b->start + b->end) / 2.0 - c.middle);
        });
      if (cells.empty()) continue;
      const std::string y = std::to_string(year);
      switch (c.kind) {
        case 0:
          Compare(i, *cells[0], facts_.Parts(year), "parts of " + y + "'s incomes");
          break;
        case 1:
          if (facts_.taxable > 0) Compare(i, *cells[0], facts_.taxable, "taxable income of the return, " + y);
          break;
        case 2:
          if (const int rate = MarginalRateOf(facts_.taxable / facts_.Parts(year), facts_.returnYear); rate >= 0)
            Compare(i, *cells[0], rate, "marginal rate, " + y);
          break;
        default: {
          // "50 - 48": the ages of the two persons, in the dossier's
          // order; one age alone, either's (a study on one person's head).
          const int at = on ? on : year * 10000 + date_ % 10000;
          for (size_t a = 0; a < cells.size() && a < adults.size(); ++a) {
            Figure age = *cells[a];
            age.value = std::fabs(age.value);
            age.text = age.text.substr(age.text.find_first_of("0123456789"));  // "50 - 48" is no sign
            const PersonFacts* person = adults[a];
            if (cells.size() == 1)
              for (const PersonFacts* other : adults)
                if (AgeOn(other->birth, at) == age.value) person = other;
            Compare(i, age, AgeOn(person->birth, at), person->firstName + "'s age on " + std::to_string(at));
          }
        }
      }
    }
  }

  const std::string& file_;
  const std::string& study_;  // the whole study, in small letters: the property it names
  const HouseholdFacts& facts_;
  int date_;
  FactCount* count_;
  std::vector<Finding>* findings_;
  const std::vector<std::string>* page_ = nullptr;
  std::vector<std::string> small_;
  int number_ = 0;
  bool tables_ = true;
};

// The labels each shared fact prints under, in small letters; a label
// followed by its figures on the same line.
struct SharedLabel {
  const char* label;
  const char* fact;
};
constexpr SharedLabel kSharedLabels[] = {
    {"retraite estimée", "pension"},
    {"retraite annuelle estimée", "pension"},
    {"retraite :", "pension"},  // a synthesis' row, read apart
    {"bénéfice distribuable (après is)", "profit after tax"},
    {"epargne en compte sur le contrat d'assurance-vie", "savings in the contract"},
};

// The study a printed file is one layout of: "transformation" for
// "transformation_ancienne.doc".
std::string StudyOf(const std::string& file) {
  std::string s = file.substr(0, file.rfind('.'));
  for (const char* older : {"-ancienne", "_ancienne", "-anciens", "-ancien", "_ancien"}) {
    const std::string o = older;
    if (s.size() > o.size() && s.compare(s.size() - o.size(), o.size(), o) == 0) return s.substr(0, s.size() - o.size());
  }
  return s;
}

}  // namespace

std::vector<SharedReading> ReadSharedFacts(const std::string& file, const std::string& text) {
  std::vector<SharedReading> readings;
  const std::vector<std::vector<std::string>> pages = Pages(text);
  for (size_t p = 0; p < pages.size(); ++p) {
    std::vector<std::string> small;
    bool own = false;
    for (const std::string& l : pages[p]) {
      small.push_back(Small(l));
      own = own || small.back().find("propre à l'étude") != std::string::npos ||
            small.back().find("retenue par l'étude") != std::string::npos ||
            small.back().find("retenu par l'étude") != std::string::npos;
    }
    for (size_t i = 0; i < small.size(); ++i)
      for (const SharedLabel& s : kSharedLabels) {
        const std::string label = s.label;
        size_t at = small[i].find(label);
        size_t end = at == std::string::npos ? at : at + label.size();
        // "Retraite      :" is a label at its line's start only, its colon
        // set apart by the table's blanks
        if (label == "retraite :") {
          at = small[i].find_first_not_of(' ');
          const size_t colon = at == std::string::npos ? at : small[i].find_first_not_of(' ', at + 8);
          if (colon == std::string::npos || small[i].compare(at, 8, "retraite") != 0 || small[i][colon] != ':')
            continue;
          end = colon + 1;
        }
        if (at == std::string::npos || small[i].find("différence") != std::string::npos) continue;
        for (const Figure& f : Figures(pages[p][i], end)) {
          // a share of the income ("correspond à 55 %") is no pension
          const size_t next = small[i].find_first_not_of(' ', f.end);
          if (f.value == 0 || (next != std::string::npos && small[i][next] == '%')) continue;
          SharedReading r;
          r.fact = s.fact;
          r.file = file;
          r.page = static_cast<int>(p) + 1;
          r.line = static_cast<int>(i) + 1;
          r.value = f.value;
          r.figure = f.text;
          r.text = Trim(pages[p][i]);
          r.own = own;
          readings.push_back(std::move(r));
        }
      }
  }
  return readings;
}

std::vector<Finding> CompareSharedFacts(const std::vector<SharedReading>& readings, FactCount* count) {
  std::vector<Finding> findings;
  // A study that gives the fact a hypothesis of its own is no witness of
  // the others' value.
  std::set<std::pair<std::string, std::string>> ownStudies;  // fact, study
  for (const SharedReading& r : readings)
    if (r.own) ownStudies.insert({r.fact, StudyOf(r.file)});
  for (const SharedReading& r : readings) {
    if (r.own) continue;
    bool witnessed = false, agreed = false;
    for (const SharedReading& o : readings) {
      if (o.fact != r.fact || StudyOf(o.file) == StudyOf(r.file)) continue;
      witnessed = witnessed || !ownStudies.count({o.fact, StudyOf(o.file)});
      agreed = agreed || std::fabs(o.value - r.value) < 0.5;
    }
    if (!witnessed) continue;
    ++count->read;
    if (agreed) continue;
    ++count->differing;
    Finding f;
    f.file = r.file;
    f.page = r.page;
    f.line = r.line;
    f.kind = Kind::Fact;
    f.text = r.text;
    f.detail = r.fact + ": " + r.figure + " printed, which none of the household's other studies prints";
    findings.push_back(std::move(f));
  }
  return findings;
}

std::vector<Finding> CheckFacts(const std::string& file, const std::string& text, const HouseholdFacts& facts,
                                FactCount* count) {
  std::vector<Finding> findings;
  const std::string study = Small(text);
  Reader reader(file, study, facts, StatedDate(study, facts.situation), count, &findings);
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".doc") == 0) reader.SkipTables();
  const std::vector<std::vector<std::string>> pages = Pages(text);
  for (size_t p = 0; p < pages.size(); ++p) reader.Page(pages[p], static_cast<int>(p) + 1);
  return findings;
}

}  // namespace velmora::print_check
