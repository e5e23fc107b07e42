// The tax-shield study on jobs in the shape its producer writes: the divider
// and the outline by the flags, the amount tables with their section totals,
// the results table closed by the final line, and a whole study page by page.
//
// The golden was checked against the job below before it was accepted:
// revenues 45 000 + 12 500 + 1 501 (1500.6 rounded) = 59 001; charges
// 3 000 + 1 200 = 4 200; taxes 18 000 + 2 100 + 950 = 21 050; local taxes
// 1 800; wealth tax 0 (an empty total); the results end with the
// "Montant du bouclier" line of 3 200 and no sum of the result lines.
#include "reports/current/tax_projection/tax_shield_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "reports/current/tax_projection/register.h"
#include "reports/current/tax_projection/tax_shield_job.h"
#include "reports/current/tax_projection/trace_cells.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

using testing::kEtudeBouclier;

const char kGoldenBouclier[] = "tests/reports/current/tax_projection/golden/";


class TaxShieldReport : public testing::TaxShieldHarness<Timp_SIMUBF_V2> {};

TEST_F(TaxShieldReport, DividerAndOutlineByTheFlags) {
  struct Cas {
    const char* flags;
    std::vector<std::string> signets;
    const char* intercalaire;  // empty: no divider page
    bool etude;
  } cas[] = {
      {"IMPSIMUBF,1,N,O", {"IMP_Bouclier fiscal ", "Etude;IMPSIMUBF;2"}, "", true},
      {" IMPSIMUBF , 1 , O , O ",
       {"IMP_Bouclier fiscal ", "Entête de chapitre;IMPSIMUBF;1", "Etude;IMPSIMUBF;2"},
       "DIVUVA;SIMULATION BOUCLIER FISCAL;Jean DUPONT;Etude;", true},
      {"IMPSIMUBF,1,O,N",
       {"IMP_Bouclier fiscal ", "Entête de chapitre;IMPSIMUBF;1"},
       "DIVUVA;SIMULATION BOUCLIER FISCAL;Jean DUPONT;", false},
      {"IMPSIMUBF,1,N,N", {}, "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Recommence();
    Lance({"IWRUBF|00001||A - Revenus;Montant", "IWRUBF|00002||Salaires;45000"}, c.flags);
    EXPECT_EQ(signets, c.signets);
    std::string intercalaire;
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) intercalaire = e.substr(13);
    EXPECT_EQ(intercalaire, c.intercalaire);
    EXPECT_EQ(!trace.RangeesDeStyle("THG").empty(), c.etude);
  }
}

TEST_F(TaxShieldReport, SectionTotalsAddThePrintedAmounts) {
  Lance(kEtudeBouclier, "");
  EXPECT_EQ(Cellules("(L)(G90)(T8)/125"),
            (std::vector<std::string>{
                "Salaires||45 000 €", "Pensions||12 500 €", "Revenus fonciers||1 501 €",
                "Pensions alimentaires||3 000 €", "CSG déductible||1 200 €",
                "Impôt sur le revenu||18 000 €", "Prélèvements sociaux||2 100 €",
                "Contribution exceptionnelle||950 €", "||", "Taxe d'habitation||1 800 €", "ISF||",
                "Total des revenus||54 801 €", "Total des impôts||22 850 €",
                "Plafond à 50 %||27 400 €"}));
  // The sections' totals, then the results closed by the final line.
  EXPECT_EQ(Cellules("FMG/155/d"),
            (std::vector<std::string>{"59 001 €", "4 200 €", "21 050 €", "1 800 €", " "}));
  EXPECT_EQ(Cellules("FMG/125,5,25/g,c,d"),
            (std::vector<std::string>{"Montant du bouclier||3 200 €"}));
  // The parameters print as written, their last row an empty line.
  EXPECT_EQ(Cellules("(L)(G90)(T8)/100"),
            (std::vector<std::string>{"Nom de la simulation||Bouclier 2010",
                                      "Année de la déclaration||2010",
                                      "Situation familiale||Marié", "Nombre de parts||2,5",
                                      "Date de naissance||14/03/1956", "||"}));
  EXPECT_EQ(Cellules("FMG/145/d"), (std::vector<std::string>{" "}));
}

TEST_F(TaxShieldReport, WithoutTheFinalRowTheResultsEndOnAnEmptyLine) {
  Lance({"IWTUBF|00001||Résultats;", "IWTUBF|00002||Total des revenus;54801"}, "IMPSIMUBF,1,N,O");
  EXPECT_EQ(Cellules("FMG/125,5,25/g,c,d"), (std::vector<std::string>{"||"}));
  // The other blocks are missing: only the results table prints.
  EXPECT_EQ(trace.RangeesDeStyle("THG").size(), 1u);
}

// The wizard's choice for each print code of the family is its class.
TEST_F(TaxShieldReport, TheWizardPrintsTheFamilysClassesByCode) {
  RegisterTaxProjectionReports();
  const struct {
    const char* code;
    const char* classe;
  } cas[] = {{"IMPSIMUBF", "Timp_SIMUBF_V2"},
             {"IMPSYFI", "Timp_SynthFisc_V2"},
             {"IMPSIMPNF", "Timp_pnf_V2"},
             {"IMPSIMMIS", "TIMP_SIMMIS_V2"}};
  Charge(testing::kFoyerDupont);
  for (const auto& c : cas) {
    Recommence();
    EXPECT_EQ(ImprimeParCode(c.code, std::string(c.code) + ",1,N,N"), c.classe);
  }
}

TEST_F(TaxShieldReport, WholeStudy) {
  Lance(kEtudeBouclier, "");
  testing::CompareAvecGolden(std::string(kGoldenBouclier) + "tax_shield.pages.txt", Pages());
  EcritPdf("tax_shield");
}

}  // namespace
}  // namespace velmora
