// The older tax-shield study: the divider and the outline by fields 3 and 4,
// the totals as the sums of the printed lines, the Talmo bands of that
// edition only, a missing group or final row, and the whole study against a
// golden page dump (checked against the figures of the shared job).
#include "reports/older/cover_savings/tax_shield_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/current/tax_projection/tax_shield_job.h"
#include "reports/current/tax_projection/trace_cells.h"
#include "reports/older/cover_savings/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

using testing::kEtudeBouclier;


class OlderTaxShield : public testing::TaxShieldHarness<Timp_SIMUBF> {
 protected:
  void SetUp() override {
    testing::TaxShieldHarness<Timp_SIMUBF>::SetUp();
    RegisterCoverSavingsReports();
  }
  void TearDown() override {
    CodeEdition = "";
    testing::TaxShieldHarness<Timp_SIMUBF>::TearDown();
  }
};

// Field 3 (index 2) the divider, field 4 (index 3) the study.
TEST_F(OlderTaxShield, DividerAndOutlineByFieldsThreeAndFour) {
  struct Cas {
    const char* flags;
    std::vector<std::string> signets;
    const char* intercalaire;  // empty: no divider page
    size_t tableaux;
  } cas[] = {
      {"IMPSIMUBF,1,O,O",
       {"IMP_Bouclier fiscal ", "Entête de chapitre;IMPSIMUBF;1", "Etude;IMPSIMUBF;2"},
       "DIVUVA;SIMULATION BOUCLIER FISCAL;Jean DUPONT;Etude;", 2},
      {"IMPSIMUBF,1,N,O", {"IMP_Bouclier fiscal ", "Etude;IMPSIMUBF;2"}, "", 2},
      {"IMPSIMUBF,1,O,N",
       {"IMP_Bouclier fiscal ", "Entête de chapitre;IMPSIMUBF;1"},
       "DIVUVA;SIMULATION BOUCLIER FISCAL;Jean DUPONT;", 0},
      {"IMPSIMUBF,1,N,N", {}, "", 0},
      // Only "O" chooses.
      {"IMPSIMUBF,1,X,", {}, "", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Lance({"IWPUBF|00001||Paramètres;", "IWPUBF|00002||Nom;Essai",
           "IWRUBF|00001||A - Revenus;Montant", "IWRUBF|00002||Salaires;45000"},
          c.flags);
    // A page break inside the study repeats its entry: counted once here.
    std::vector<std::string> entrees;
    for (const std::string& e : signets)
      if (entrees.empty() || entrees.back() != e) entrees.push_back(e);
    EXPECT_EQ(entrees, c.signets);
    std::string intercalaire;
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) intercalaire = e.substr(13);
    EXPECT_EQ(intercalaire, c.intercalaire);
    EXPECT_EQ(trace.RangeesDeStyle("THG").size(), c.tableaux);
  }
}

// A total adds every amount as its line prints it, whole or not; 0 is an
// empty cell.
TEST_F(OlderTaxShield, TotalsAreTheSumsOfThePrintedLines) {
  Lance({"IWRUBF|00001||A - Revenus;Montant", "IWRUBF|00002||Salaires;1 000",
         "IWRUBF|00003||Pensions;2500.4", "IWRUBF|00004||Fonciers;300",
         "IWCUBF|00001||B - Charges;Montant", "IWCUBF|00002||Aucune;0"},
        "IMPSIMUBF,1,N,O");
  EXPECT_EQ(Cellules("(L)(G90)(T8)/125"),
            (std::vector<std::string>{"Salaires||1 000 €", "Pensions||2 500 €", "Fonciers||300 €",
                                      "Aucune||"}));
  EXPECT_EQ(Cellules("FMG/155/d"), (std::vector<std::string>{"3 800 €", " "}));
}

TEST_F(OlderTaxShield, ParametersAsWrittenAndTheFinalLine) {
  Lance(kEtudeBouclier, "");
  EXPECT_EQ(Cellules("(L)(G90)(T8)/100"),
            (std::vector<std::string>{"Nom de la simulation||Bouclier 2010",
                                      "Année de la déclaration||2010",
                                      "Situation familiale||Marié", "Nombre de parts||2,5",
                                      "Date de naissance||14/03/1956", "||"}));
  EXPECT_EQ(Cellules("FMG/145/d"), (std::vector<std::string>{" "}));
  EXPECT_EQ(Cellules("FMG/125,5,25/g,c,d"),
            (std::vector<std::string>{"Montant du bouclier||3 200 €"}));
  EXPECT_EQ(Cellules("FMG/155/d"),
            (std::vector<std::string>{"59 001 €", "4 200 €", "21 050 €", "1 800 €", " "}));
}

// A group without its head row is left out; without "IWFINUBF" the results
// close on an empty line.
TEST_F(OlderTaxShield, MissingGroupAndFinalRow) {
  std::vector<std::string> lignes;
  for (const std::string& l : kEtudeBouclier)
    if (l.rfind("IWCUBF|", 0) != 0 && l.rfind("IWFINUBF|", 0) != 0) lignes.push_back(l);
  Lance(lignes, "IMPSIMUBF,1,N,O");
  EXPECT_EQ(trace.RangeesDeStyle("THG").size(), 6u);
  EXPECT_EQ(Cellules("FMG/155/d"),
            (std::vector<std::string>{"59 001 €", "21 050 €", "1 800 €", " "}));
  EXPECT_EQ(Cellules("FMG/125,5,25/g,c,d"), (std::vector<std::string>{"||"}));
}

TEST_F(OlderTaxShield, TalmoBandsInThatEditionOnly) {
  Lance(kEtudeBouclier, "IMPSIMUBF,1,N,O");
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  CodeEdition = "TALMO";
  Lance(kEtudeBouclier, "IMPSIMUBF,1,N,O");
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 7u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 7u);
}

// With "Anciennes impressions" the wizard creates this class for the code.
TEST_F(OlderTaxShield, TheWizardChoosesItForTheOlderLayout) {
  Charge(testing::kFoyerDupont);
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(kEtudeBouclier, &erreur)) << erreur;
  EXPECT_EQ(ImprimeParCode("IMPSIMUBF", "IMPSIMUBF,1,N,O", testing::Famille::Ancienne),
            "Timp_SIMUBF");
  EXPECT_EQ(trace.RangeesDeStyle("THG").size(), 7u);
}

TEST_F(OlderTaxShield, Golden) {
  Lance(kEtudeBouclier, "IMPSIMUBF,1,O,O");
  testing::CompareAvecGolden("tests/reports/older/cover_savings/golden/tax_shield.pages.txt",
                             Pages());
  EcritPdf("older_cover_savings_tax_shield");
}

}  // namespace
}  // namespace velmora
