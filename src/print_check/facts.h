// A dossier's facts read wherever a study prints them. Each household's
// facts are derived once, from its own records in the sample's fixtures and
// the law: the parts of each year, the return's taxable income and marginal
// rate, each person's date of birth and age, each property's growths and
// charges. Every printed study of that household is then read for those
// facts by their labels; a value that differs is a finding, unless the same
// page gives it as the study's own hypothesis. Texts in the program's
// encoding, as CheckText reads them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "print_check/print_check.h"

namespace velmora::print_check {

struct PersonFacts {
  std::string firstName;
  int birth = 0;  // yyyymmdd
  int retirementAge = 0;
  std::string surname;
  bool child = false;
  bool adult = false;  // one of the dossier's two persons
  int ageLimit = 0;    // a child's, as a dependant
};

struct PropertyFacts {
  std::string label;
  double rents = 0, charges = 0;
  // the yearly rates its comparison keeps, in %: inflation, the contract's
  // yield, the property's value and its rent
  double inflation = 0, contractYield = 0, valueGrowth = 0, rentGrowth = 0;
  bool rates = false;  // whether its record gives them
};

struct HouseholdFacts {
  std::string dossier;  // the dossier's number, "000004"
  std::string surname;
  bool couple = false;
  int dependants = 0;
  std::vector<PersonFacts> people;  // the adults, their children, then the other heirs
  int situation = 0;                // the date the dossier's studies are worked on (yyyymmdd)
  int returnYear = 0;               // the incomes of the stored return
  double taxable = 0;               // its taxable income
  std::vector<PropertyFacts> properties;

  // Parts of the incomes of `year` (CGI 194): the couple, then each
  // dependant child still under its age limit that year, up to the number
  // of dependants the dossier declares.
  double Parts(int year) const;
  // The return's marginal rate, in %, on the scale of its incomes' year.
  int MarginalRate() const;
};

// Every household the fixtures hold (CLIENT.txt's dossiers), by number.
// `fixtures`: the sample's fixture texts by file name, as stored (UTF-8).
std::map<std::string, HouseholdFacts> DeriveHouseholds(const std::map<std::string, std::string>& fixtures);

// The scale's marginal rate, in %, of a quotient of `incomeYear`'s incomes;
// -1 for a year the check holds no scale of.
int MarginalRateOf(double quotient, int incomeYear);

// Age in whole years on `date` (yyyymmdd) of one born on `birth`.
int AgeOn(int birth, int date);

// The dossier number each printed file belongs to, by the scenarios that
// print it: the dossier open (its "CODCLI") when a file's name is given
// ("EDTNomPDF"). A PDF's Word file belongs with it.
std::map<std::string, std::string> DossiersOfPrints(const std::vector<std::string>& scenarios);

struct FactCount {
  int read = 0;       // printed facts compared
  int differing = 0;  // of those, the ones that differ
};

// The findings of kind Fact in one study's text (program's encoding).
std::vector<Finding> CheckFacts(const std::string& file, const std::string& text, const HouseholdFacts& facts,
                                FactCount* count);

// A fact of the household that the studies print by their own labels but
// that the records alone do not give (a person's pension, a company's
// profit, a contract's savings): read wherever printed, it is one value
// across the household's studies.
struct SharedReading {
  std::string fact;  // "pension", "profit after tax", "savings in the contract"
  std::string file;
  int page = 0, line = 0;
  double value = 0;
  std::string figure, text;  // as printed; the line, trimmed
  bool own = false;          // the page gives it as the study's own hypothesis
};

// The shared facts one study prints (program's encoding).
std::vector<SharedReading> ReadSharedFacts(const std::string& file, const std::string& text);

// The findings of kind Fact among the shared facts of one household's
// studies: a value one study prints for a fact that the household's other
// studies print, where none of them prints that value. A study's other
// layout is the same study: it neither confirms nor contradicts it.
std::vector<Finding> CompareSharedFacts(const std::vector<SharedReading>& readings, FactCount* count);

}  // namespace velmora::print_check
