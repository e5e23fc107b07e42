// The flows report on small jobs of income and charge rows: the tables by
// category and holder, the disposable budget with its sentence and charts,
// the currency, and the outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/wealth_review/flows_report.h"
#include "reports/current/wealth_review/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Jean DUPONT, who thinks he can save 5 000 a year, and two rubrics.
const std::string kFoyerFlux = std::string(testing::kFoyerDupont) + R"(    52 = 5000
records RUBRIQUE
  record
    1 = 40
    2 = 001
    3 = Salaires
  record
    1 = 54
    2 = 001
    3 = Prêt immobilier
)";

using Cellules = std::vector<std::string>;
using Tableau = std::vector<Cellules>;

class FlowsReport : public testing::ReportHarness {
 protected:
  // Prints the job's dump lines with every chapter chosen but the divider.
  void Lance(const std::vector<std::string>& lignes, const std::string& options = "IMPFLUX,1,N,O,O,O") {
    Recommence();
    Charge(kFoyerFlux + "rows\n  IWTYPIMP 0 0 | " + options + "\n");
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_flux_V2>("IMPFLUX");
  }

  // The cells of a chapter's rows of one style, in the order drawn.
  Tableau Rangs(const std::string& style, const std::string& chapitre) const {
    return trace.CellulesDuChapitre(style + "/", chapitre);
  }
  // The styles of a chapter's rows, in the order drawn.
  std::vector<std::string> Styles(const std::string& chapitre) const {
    std::vector<std::string> r;
    for (const auto& x : trace.rangees)
      if (x.chapitre.find(chapitre) != std::string::npos)
        r.push_back(x.descripteur.substr(0, x.descripteur.find('/')));
    return r;
  }
  bool SurLaPage(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  std::vector<std::string> ScriptCommencant(const std::string& ligne) const {
    for (const auto& s : trace.scripts)
      for (const std::string& l : s)
        if (l.rfind(ligne, 0) == 0) return s;
    return {};
  }
};

const std::vector<std::string> kRevenusDeuxCategories = {
    "IWFLUXREV|1|1|REVENUS,DU0000011400010000000,30000,Salaire Jean,,",
    "IWFLUXREV|4|2|REVENUS,DU0000013400050000000,10000,Dividendes,,",
};

TEST_F(FlowsReport, IncomeGroupsByCategoryWithEachHoldersColumn) {
  Lance(kRevenusDeuxCategories);
  const char kRevenus[] = "Revenus annuels";
  // The first category's subtotal comes between the two headings.
  EXPECT_EQ(Styles(kRevenus),
            (std::vector<std::string>{"THG2", "TMG", "TBG", "TBGC", "TBAN6", "LV6", "SST1", "L1",
                                      "FSST1", "LV6", "SST1", "L1", "FSST1", "EFH", "EFHC", "FHG",
                                      "FMG", "FBG"}));
  EXPECT_EQ(Rangs("SST1", kRevenus), (Tableau{{"Revenus professionnels", "", "", ""},
                                                {"Revenus mobiliers", "", "", ""}}));
  // A category-4 row shows its designation alone; the common amount fills
  // the last column only.
  EXPECT_EQ(Rangs("L1", kRevenus), (Tableau{{"Salaires : Salaire Jean", "30 000", "", ""},
                                              {"Dividendes", "", "", "10 000"}}));
  // A subtotal or holder total of 0 prints no figure.
  EXPECT_EQ(Rangs("FSST1", kRevenus),
            (Tableau{{"", "30 000", "", ""}, {"", "", "", "10 000"}}));
  EXPECT_EQ(Rangs("FMG", kRevenus), (Tableau{{"Total des revenus ", "30 000", "", "10 000"}}));
  EXPECT_TRUE(SurLaPage("Le cumul des revenus s'élève à 40 000 €."));
  EXPECT_TRUE(SurLaPage("Salaires : Salaire Jean"));
}

TEST_F(FlowsReport, EveryTableWithRowsReachesThePage) {
  // Amounts that add up to 0 still close the table, its totals left empty.
  Lance({"IWFLUXREV|1|1|REVENUS,DU0000011400010000000,500,Prime,,",
         "IWFLUXREV|1|2|REVENUS,DU0000011400010000000,-500,Régularisation,,"});
  const char kRevenus[] = "Revenus annuels";
  EXPECT_EQ(Rangs("L1", kRevenus), (Tableau{{"Salaires : Prime", "500", "", ""},
                                              {"Salaires : Régularisation", "-500", "", ""}}));
  EXPECT_EQ(Rangs("FMG", kRevenus), (Tableau{{"Total des revenus ", "", "", ""}}));
  EXPECT_TRUE(SurLaPage("Salaires : Prime"));
  EXPECT_TRUE(SurLaPage("Salaires : Régularisation"));
  EXPECT_TRUE(SurLaPage("Le cumul des revenus s'élève à 0 €."));
  // No row at all: no table, the sentence with "0".
  EXPECT_TRUE(Rangs("L1", "Charges annuelles").empty());
  EXPECT_TRUE(SurLaPage("Le cumul des charges s'élève à 0 €."));
}

TEST_F(FlowsReport, RowsWithoutAClientOrPartnerDigitCountAsCommon) {
  Lance({"IWFLUXREV|1|1|REVENUS,DU0000011400010000000,1000,Salaire,,",
         "IWFLUXREV|1|2|REVENUS,DU0000014400010000000,700,Holder 4,,",
         "IWFLUXREV|1|3|REVENUS,,300,Sans clé,,"});
  const char kRevenus[] = "Revenus annuels";
  EXPECT_EQ(Rangs("L1", kRevenus), (Tableau{{"Salaires : Salaire", "1 000", "", ""},
                                              {"Salaires : Holder 4", "", "", "700"},
                                              {" : Sans clé", "", "", "300"}}));
  EXPECT_EQ(Rangs("FSST1", kRevenus), (Tableau{{"", "1 000", "", "1 000"}}));
  EXPECT_EQ(Rangs("FMG", kRevenus), (Tableau{{"Total des revenus ", "1 000", "", "1 000"}}));
  EXPECT_TRUE(SurLaPage("Le cumul des revenus s'élève à 2 000 €."));
}

TEST_F(FlowsReport, ChargesShowTheLoansDueDate) {
  // Rows without a category number come first and stay in one category.
  Lance({"IWFLUXCHA|||DETTES,DU0000012450010000000,1200,Dette A,,",
         "IWFLUXCHA||1|DETTES,DU0000012450010000000,800,Dette B,,",
         "IWFLUXCHA|1|1|EMPRUNTS,DU0000011540010000000,9600,Maison,09-2031,"});
  const char kCharges[] = "Charges annuelles";
  EXPECT_EQ(Rangs("SST1", kCharges),
            (Tableau{{"Dettes", "", "", "", ""}, {"Emprunts", "", "", "", ""}}));
  EXPECT_EQ(Rangs("L1", kCharges),
            (Tableau{{" : Dette A", "", "", "1 200", ""},
                     {" : Dette B", "", "", "800", ""},
                     {"Prêt immobilier : Maison", "09 - 2031", "9 600", "", ""}}));
  EXPECT_EQ(Rangs("FSST1", kCharges),
            (Tableau{{"", "", "", "2 000", ""}, {"", "", "9 600", "", ""}}));
  EXPECT_EQ(Rangs("FMG", kCharges), (Tableau{{"Total des dépenses", "", "9 600", "2 000", ""}}));
  EXPECT_TRUE(SurLaPage("Le cumul des charges s'élève à 11 600 €."));
}

TEST_F(FlowsReport, TheDisposableBudgetSetsIncomeAgainstCharges) {
  Lance({"IWFLUXREV|1|1|REVENUS,DU0000011400010000000,40000,Salaire,,",
         "IWFLUXCHA|1|1|EMPRUNTS,DU0000011540010000000,20000,Maison,09-2031,",
         "IWFLUXCHA|4|1|IMPOTS,DU0000011600010000000,5000,Impôt,,"});
  const char kBudget[] = "Budget disponible;DIVUVA";
  const Tableau lignes1 = Rangs("STYLE1", kBudget), lignes2 = Rangs("STYLE2", kBudget);
  ASSERT_EQ(lignes1.size(), 3u);
  ASSERT_EQ(lignes2.size(), 3u);
  // Charge shares relate to the income.
  EXPECT_EQ(lignes1[0], (Cellules{" Revenus professionnels", "40 000", "100,0 % ", " Emprunts",
                                  "20 000", "50,0 % "}));
  EXPECT_EQ(lignes2[1], (Cellules{" Revenus mobiliers", "", "", " Impôts", "5 000", "12,5 % "}));
  EXPECT_EQ(lignes2[2], (Cellules{" Autres revenus", "", "", " ", "", ""}));
  EXPECT_EQ(Rangs("FMG", kBudget),
            (Tableau{{" Total revenus", "40 000", "", " Total charges", "25 000", "62,5 %"},
                     {"", "", "", " Budget disponible", "15 000", ""}}));
  EXPECT_TRUE(SurLaPage("L'état des revenus et des charges fait apparaître un budget disponible de 15 000 €"));
  EXPECT_TRUE(SurLaPage(" sur lequel vous pensez pouvoir épargner 5 000 €."));

  const std::vector<std::string> barres = ScriptCommencant("#SERIES=#1 Total revenus");
  ASSERT_EQ(barres.size(), 45u);
  EXPECT_EQ(barres[20], "#VALEURS=#1 40000");
  EXPECT_EQ(barres[25], "#VALEURS=#2 25000");
  EXPECT_EQ(barres[30], "#VALEURS=#3 15000");
  EXPECT_EQ(barres[34], "#ETIQUETTES=Budget disponible");
  EXPECT_EQ(barres[35], "#VALEURS=#4 5000");
  EXPECT_EQ(barres[39], "#ETIQUETTES=Pot. épargne");
  const std::vector<std::string> camembert = ScriptCommencant("#AJOUTEC=");
  ASSERT_EQ(camembert.size(), 13u);
  EXPECT_EQ(camembert[11].rfind("#AJOUTEC=40000+Revenus professionnels+$", 0), 0u) << camembert[11];
}

TEST_F(FlowsReport, IncomeEqualToChargesIsADeficitOfNothing) {
  Lance({"IWFLUXREV|1|1|REVENUS,DU0000011400010000000,20000,Salaire,,",
         // Outside the eight categories: in the income total only.
         "IWFLUXREV|9|1|REVENUS,DU0000011400010000000,5000,Hors catégorie,,",
         "IWFLUXCHA|3|1|DEPENSES,DU0000011700010000000,25000,Train de vie,,"});
  const char kBudget[] = "Budget disponible;DIVUVA";
  EXPECT_EQ(Rangs("STYLE1", kBudget).at(0),
            (Cellules{" Revenus professionnels", "20 000", "80,0 % ", " Emprunts", "", ""}));
  EXPECT_EQ(Rangs("FMG", kBudget).at(0),
            (Cellules{" Total revenus", "25 000", "", " Total charges", "25 000", "100,0 %"}));
  EXPECT_EQ(Rangs("FMG", kBudget).at(1), (Cellules{"", "", "", " Budget disponible", "", ""}));
  EXPECT_TRUE(SurLaPage("L'état des revenus et des charges fait apparaître un déficit de 0 €"));
  EXPECT_FALSE(SurLaPage("épargner"));
  const std::vector<std::string> barres = ScriptCommencant("#SERIES=#1 Total revenus");
  ASSERT_EQ(barres.size(), 45u);
  EXPECT_EQ(barres[34], "#ETIQUETTES=Déficit");
  EXPECT_EQ(barres[35], "#VALEURS=#4  ");
  EXPECT_EQ(barres[39], "#ETIQUETTES=Besoin rev.");
}

TEST_F(FlowsReport, FrancsConvertTheAmountsButNotTheShares) {
  FixeDevise("francs");
  Lance({"IWFLUXREV|1|1|REVENUS,DU0000011400010000000,1000,Salaire,,",
         "IWFLUXCHA|3|1|DEPENSES,DU0000011700010000000,500,Train de vie,,"});
  EXPECT_EQ(Rangs("L1", "Revenus annuels"), (Tableau{{"Salaires : Salaire", "6 560", "", ""}}));
  EXPECT_EQ(Rangs("STYLE1", "Budget disponible;DIVUVA").at(0),
            (Cellules{" Revenus professionnels", "6 560", "100,0 % ", " Emprunts", "", ""}));
  EXPECT_TRUE(SurLaPage("Le cumul des revenus s'élève à 6 560 Frs."));
  const std::vector<std::string> barres = ScriptCommencant("#SERIES=#1 Total revenus");
  ASSERT_EQ(barres.size(), 45u);
  EXPECT_EQ(barres[20], "#VALEURS=#1 6560");
  EXPECT_EQ(ScriptCommencant("#AJOUTEC=").at(11).rfind("#AJOUTEC=6560+", 0), 0u);
}

TEST_F(FlowsReport, TheOutlineFollowsTheChosenChapters) {
  RegisterWealthReviewReports();
  Recommence();
  Charge(kFoyerFlux + "rows\n  IWTYPIMP 0 0 | IMPFLUX,1,O,O,O,O\n");
  std::string erreur;
  std::vector<std::string> lignes = kRevenusDeuxCategories;
  lignes.push_back("IWFLUXCHA|1|1|EMPRUNTS,DU0000011540010000000,20000,Maison,09-2031,");
  lignes.push_back("IWFLUXCHA|4|1|IMPOTS,DU0000013600010000000,5000,Taxe foncière,,");
  ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
  EXPECT_EQ(ImprimeParCode("IMPFLUX"), "Timp_flux_V2");
  // The budget's second page repeats its entry, as every continued page does.
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Les flux ", "Entête de chapitre;IMPFLUX;1",
                                               "Revenus;IMPFLUX;2", "Charges;IMPFLUX;3",
                                               "Budget disponible;IMPFLUX;4",
                                               "Budget disponible;IMPFLUX;4"}));
  EXPECT_EQ(trace.elements.front(),
            "INTERCALAIRE|DIVUVA;LES FLUX;Jean DUPONT;Revenus;Charges;Budget disponible;");
  // The divider, income, charges, and the budget whose pie chart takes a
  // page of its own rather than run into the footer.
  EXPECT_EQ(canevas.PageCount(), 5);
  for (const auto& page : canevas.Pages())
    for (const auto& it : page.items)
      if (it.kind == CanvasItem::Kind::Picture) {
        EXPECT_LT(it.y2, 270.01);
      }
  const std::string pdf = EcritPdf("flows");
  EXPECT_FALSE(pdf.empty());
}

}  // namespace
}  // namespace velmora
