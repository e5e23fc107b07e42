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
#include "reports/current/tax_projection/trace_cells.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

const char kGoldenBouclier[] = "tests/reports/current/tax_projection/golden/";

const std::vector<std::string> kEtudeBouclier = {
    "IWNUMCLI|||DU0000011,",
    "IWTYPIMP|||IMPSIMUBF,1,O,O,O,O,O",
    "IWPUBF|00001||Paramêtres de la simulation;",
    "IWPUBF|00002||Nom de la simulation;Bouclier 2010",
    "IWPUBF|00003||Année de la déclaration;2010",
    "IWPUBF|00004||Situation familiale;Marié",
    "IWPUBF|00005||Nombre de parts;2,5",
    "IWPUBF|00006||Date de naissance;14/03/1956",
    "IWPUBF|00007||;",
    "IWRUBF|00001||A - Revenus;Montant",
    "IWRUBF|00002||Salaires;45000",
    "IWRUBF|00003||Pensions;12500",
    "IWRUBF|00004||Revenus fonciers;1500.6",
    "IWCUBF|00001||B - Charges déductibles;Montant",
    "IWCUBF|00002||Pensions alimentaires;3000",
    "IWCUBF|00003||CSG déductible;1200",
    "IWIUBF|00001||C - Impôts sur les revenus;Montant",
    "IWIUBF|00002||Impôt sur le revenu;18000",
    "IWIUBF|00003||Prélèvements sociaux;2100",
    "IWIUBF|00004||Contribution exceptionnelle;950",
    "IWIUBF|00005||;",
    "IWIIUBF|00001||D - Impôts locaux;Montant",
    "IWIIUBF|00002||Taxe d'habitation;1800",
    "IWIIIUBF|00001||E - Impôt sur la fortune;Montant",
    "IWIIIUBF|00002||ISF;0",
    "IWTUBF|00001||Résultats;",
    "IWTUBF|00002||Total des revenus;54801",
    "IWTUBF|00003||Total des impôts;22850",
    "IWTUBF|00004||Plafond à 50 %;27400",
    "IWFINUBF|00007||Montant du bouclier;3200",
};

class TaxShieldReport : public testing::ReportHarness {
 protected:
  void Lance(const std::vector<std::string>& lignes, const std::string& flags) {
    Charge(testing::kFoyerDupont);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_SIMUBF_V2>("IMPSIMUBF", flags);
  }
  std::vector<std::string> Cellules(const std::string& debut) const {
    return testing::CellulesJointes(trace, debut);
  }
};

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
