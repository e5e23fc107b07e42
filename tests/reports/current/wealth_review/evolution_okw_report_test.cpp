// The edition's estate evolution report: elements grouped by rubric, the
// owners' shares, the heading of the common column and the chapter flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/charts/chart_legend.h"
#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/wealth_review/evolution_okw_report.h"
#include "reports/support/report_harness.h"
#include "common/test_files.h"

namespace velmora {
namespace {

using OkwCells = std::vector<std::vector<std::string>>;

const char kOkwRubriques[] = R"(
records RUBRIQUE
  record
    1 = 01
    2 = 000
    3 = Immobilier d'usage
  record
    1 = 04
    2 = 000
    3 = Valeurs mobilières
)";

// Household DU<numero>: Pierre (saving 5 000 a year) and Sophie, and the
// common record (person 3) under a regime and a status, when `commun`; then
// the compared dossier DU0000021, saving 30 000, its simulation.
std::string OkwFoyer(const std::string& numero, const char* regime, const char* statut,
                     bool commun = true) {
  std::string r = "records CLIENT\n";
  for (const char* p : {"1", "2", "3"}) {
    if (p[0] == '3' && !commun) break;
    r += "  record\n    1 = DU\n    2 = " + numero + "\n    3 = " + p +
         "\n    4 = MARTIN\n    6 = " + (p[0] == '2' ? "Sophie" : "Pierre") + "\n    13 = " +
         statut + "\n    23 = " + regime + "\n    67 = " +
         (p[0] == '2' ? "Sophie MARTIN" : "Pierre MARTIN") + "\n" +
         (p[0] == '1' ? "    52 = 5000\n" : "");
  }
  // The compared dossier is the household's restructuring simulation: only
  // such a dossier's savings are read.
  return r + "  record\n    1 = DU\n    2 = 000002\n    3 = 1\n    4 = SIMULE\n    52 = 30000\n" +
         "records SIMULPAT\n  record\n    1 = DU" + numero + "1\n    2 = DU0000021\n";
}

class EvolutionOkwReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }
  void Lance(const std::string& numero, const std::string& lignes, const std::string& options,
             const char* regime = "30001", const char* statut = "M", bool commun = true) {
    CodeDossierCourant = "DU" + numero + "1";
    Charge(std::string(kOkwRubriques) + OkwFoyer(numero, regime, statut, commun) +
           "rows\n  IWTYPIMP 0 0 | " + options + "\n" + lignes);
    Imprime<TImp_EvolOKW_V2>("IMPEVOL1");
  }
  OkwCells Prefixe(const std::string& debut) const {
    OkwCells r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind(debut, 0) == 0) r.push_back(x.cellules);
    return r;
  }
  std::vector<std::string> Descripteurs(const std::string& debut) const {
    std::vector<std::string> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind(debut, 0) == 0) r.push_back(x.descripteur);
    return r;
  }
  std::vector<std::string> LignesScript(size_t n, const char* debut) const {
    std::vector<std::string> r;
    if (n >= trace.scripts.size()) return r;
    for (const auto& x : trace.scripts[n])
      if (x.rfind(debut, 0) == 0) r.push_back(x);
    return r;
  }
};

TEST_F(EvolutionOkwReport, AssetsAreListedUnderTheirRubricWithTheirDifference) {
  const struct {
    std::string date;
    const char* imprimee;
  } cas[] = {{"  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n", "07-03-2024"},
             {"", "inconnue"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.imprimee);
    Recommence();
    Lance("100001",
          c.date +
              "  IWEVOLPATACT|1|1001|R,DU1000011001,150000,120000,Grande maison   \n"
              "  IWEVOLPATACT|1|1002|R,DU1000013002,0,80000,Studio\n"
              "  IWEVOLPATACT|4|4001|R,DU1000012004,20000,20000,Actions\n",
          "IMPEVOL1,1,N,O");
    EXPECT_EQ(Prefixe("TMG")[1], (std::vector<std::string>{"", "actuelle", "au", "simulé"}));
    EXPECT_EQ(Prefixe("TMG")[2], (std::vector<std::string>{"", "", c.imprimee, "- actuel"}));
    EXPECT_EQ(Descripteurs("(L)"),
              (std::vector<std::string>{"(L)(G94)(TG10)()()/70,20,20,20/g,d,d,d",
                                        "(L)(G90)(T8)()()/70,20,20,20/g,d,d,d",
                                        "(L)(G94)(T8)()()/70,20,20,20/g,d,d,d",
                                        "(L)(G90)(TG10)()()/70,20,20,20/g,d,d,d",
                                        "(L)(G94)(T8)()()/70,20,20,20/g,d,d,d"}));
    EXPECT_EQ(Prefixe("(L)"),
              (OkwCells{{"Immobilier d'usage"},
                        {"    Grande maison", "150 000", "120 000", "-30 000"},
                        {"    Studio", "", "80 000", "80 000"},
                        {"Valeurs mobilières"},
                        {"    Actions", "20 000", "20 000", ""}}));
    EXPECT_EQ(Prefixe("FMG"), (OkwCells{{"", "170 000", "220 000", "50 000"}}));
    EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Evolution du patrimoine",
                                                 "Evolution de l'actif;IMPEVOL1;2"}));
  }
}

TEST_F(EvolutionOkwReport, SharesAreOfAllAssetsAndTheCommonColumnFollowsTheHousehold) {
  const struct {
    const char* numero;
    const char* regime;
    const char* statut;
    bool commun;
    const char* entete;
  } cas[] = {
      {"200001", "30001", "M", true, "Commun"},
      {"200002", "30005", "M", true, "Indivision"},
      {"200003", "30001", "P", true, "Indivision"},
      {"200004", "30005", "M", false, "Commun"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    Recommence();
    const std::string n = c.numero;
    Lance(n,
          "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n"
          "  IWEVOLPATACT|1|1001|R,DU" + n + "1001,300000,0,Maison\n"
          "  IWEVOLPATACT|1|1002|R,DU" + n + "3002,100000,0,Terrain\n"
          "  IWEVOLPATACT|9|1003|R,DU" + n + "1003,5000,0,Hors table\n"
          "  IWEVOLPATACT|2|1004|R,DU" + n + "7004,5000,0,Sans titulaire\n"
          "  IWEVOLPATPAS|1|1001|R,DU" + n + "1001,40000,10000,Prêt\n",
          "IMPEVOL1,1,N,N,O", c.regime, c.statut, c.commun);
    const OkwCells entetes = Prefixe("TMG");
    ASSERT_EQ(entetes.size(), 2u);
    EXPECT_EQ(entetes[0], (std::vector<std::string>{"Type de bien", "Pierre MARTIN",
                                                    "Sophie MARTIN", c.entete, "Total"}));
    const OkwCells totaux = Prefixe("FMG");
    ASSERT_EQ(totaux.size(), 4u);  // assets and liabilities of both situations
    EXPECT_EQ(totaux[0], (std::vector<std::string>{"Total actif", "300 000", "75,00 %", "", "",
                                                   "100 000", "25,00 %", "400 000", "100,00 %"}));
    EXPECT_EQ(totaux[1], (std::vector<std::string>{"Total passif", "40 000", "100,00 %", "", "",
                                                   "", "", "40 000", "100,00 %"}));
    EXPECT_EQ(totaux[3], (std::vector<std::string>{"Total passif", "10 000", "100,00 %", "", "",
                                                   "", "", "10 000", "100,00 %"}));
    const OkwCells lignes = Prefixe("(L)(G94)(T8)");
    ASSERT_FALSE(lignes.empty());
    // Rows outside the table (category 9, owner 7) are left out.
    std::vector<std::string> categorie = totaux[0];
    categorie[0] = "Immobilier d'usage";
    EXPECT_EQ(lignes[0], categorie);
  }
  // The second table runs onto a new page, which repeats the chapter's entry.
  ASSERT_GE(signets.size(), 2u);
  EXPECT_EQ(signets[0], "IMP_Evolution du patrimoine");
  EXPECT_EQ(signets[1], "Evolution de la répartition du patrimoine;IMPEVOL1;3");
}

TEST_F(EvolutionOkwReport, TheDividerListsTheChosenSections) {
  Lance("300001", "", "IMPEVOL1,1,O,O,N,N,N,N,O");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Evolution du patrimoine",
                                               "Entête de chapitre;IMPEVOL1;1",
                                               "Evolution de l'actif;IMPEVOL1;2",
                                               "Budget disponible;IMPEVOL1;7"}));
  ASSERT_FALSE(trace.elements.empty());
  EXPECT_EQ(trace.elements[0],
            "INTERCALAIRE|DIVUVA;Evolution du patrimoine;Pierre MARTIN;Evolution de l'actif;"
            "Evolution du budget disponible;");
  // No element at all: the total rows stay empty and the budget draws
  // neither chart nor legend.
  EXPECT_EQ(Prefixe("FMG"), (OkwCells{{" "},
                                      {"Total revenus", "", "", "", "", ""},
                                      {"Total charges", "", "", "", "", ""}}));
  EXPECT_TRUE(trace.scripts.empty());
}

TEST_F(EvolutionOkwReport, AListWithoutRowsSaysSoUnderItsEmptyTable) {
  const char kActif[] = "Aucun élément d'actif n'est enregistré.";
  const char kRevenus[] = "Aucun revenu n'est enregistré.";
  const char kCharges[] = "Aucune charge n'est enregistrée.";
  const struct {
    const char* options;
    const char* lignes;
    std::vector<const char*> dites;
    std::vector<const char*> tues;
  } cas[] = {
      {"IMPEVOL1,1,N,O,N,N,O,O", "", {kActif, kRevenus, kCharges}, {}},
      {"IMPEVOL1,1,N,O,N,N,O,O",
       "  IWEVOLPATACT|1|1001|R,DU7000011001,150000,120000,Maison\n"
       "  IWEVOLFLUACT|1|1001|R,DU7000011001,30000,35000,Salaire\n",
       {kCharges},
       {kActif, kRevenus}},
      // A row whose amounts are all nil is still a row.
      {"IMPEVOL1,1,N,N,N,N,N,O", "  IWEVOLFLUPAS|1|1001|R,DU7000011001,0,0,Prêt\n", {}, {kCharges}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.options) + "\n" + c.lignes);
    Recommence();
    Lance("700001", c.lignes, c.options);
    const std::string pages = Pages();
    for (const char* t : c.dites) EXPECT_NE(pages.find(Cp1252ToUtf8(t)), std::string::npos) << t;
    for (const char* t : c.tues) EXPECT_EQ(pages.find(Cp1252ToUtf8(t)), std::string::npos) << t;
  }
}

TEST_F(EvolutionOkwReport, SynthesisTablesAndNetChartsInThousandsAboveFiftyMillion) {
  Lance("400001",
        "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n"
        "  IWEVOLPATACT|1|1001|R,DU4000011001,60000000,100000,Maison\n"
        "  IWEVOLPATACT|9|1002|R,DU4000011002,5000,5000,Hors table\n"
        "  IWEVOLPATPAS|1|1001|R,DU4000011001,1000000,250000,Prêt\n",
        "IMPEVOL1,1,N,N,N,O");
  const OkwCells lignes = Prefixe("L2/");
  ASSERT_EQ(lignes.size(), 7u);  // four odd asset categories, three odd liability ones
  // Assets and liabilities alike: amount then share on the current side,
  // share then amount on the simulated side; the difference is simulated
  // less current.
  EXPECT_EQ(lignes[0], (std::vector<std::string>{"Immobilier d'usage", "60 000 000", "100,00 %",
                                                 "100,00 %", "100 000", "-59 900 000"}));
  EXPECT_EQ(lignes[4], (std::vector<std::string>{"Emprunts sur immobilier d'usage", "1 000 000",
                                                 "100,00 %", "100,00 %", "250 000",
                                                 "-750 000"}));
  // The row out of table counts nowhere; the shared grouping writes "-750 000".
  EXPECT_EQ(Prefixe("FMG"),
            (OkwCells{{"Total actif", "60 000 000", "100,00 %", "100,00 %", "100 000",
                       "-59 900 000"},
                      {"Total passif", "1 000 000", "100,00 %", "100,00 %", "250 000",
                       "-750 000"}}));
  EXPECT_EQ(Prefixe("(T)(G90)"), (OkwCells{{"A C T I F"}, {"P A S S I F"}}));
  ASSERT_EQ(trace.scripts.size(), 2u);
  EXPECT_EQ(LignesScript(0, "#COULEURS="),
            (std::vector<std::string>{"#COULEURS=#1 $0282E6FF", "#COULEURS=#2 $0200B3FF",
                                      "#COULEURS=#3 $0266FFFF"}));
  EXPECT_EQ(LignesScript(0, "#VALEURS="),
            (std::vector<std::string>{"#VALEURS=#1 60000", "#VALEURS=#1 1000",
                                      "#VALEURS=#1 59000"}));
  EXPECT_EQ(LignesScript(0, "#ETIQUETTES="),
            (std::vector<std::string>{"#ETIQUETTES=Actif : 60 000 000",
                                      "#ETIQUETTES=Passif : 1 000 000",
                                      "#ETIQUETTES=Actif net : 59 000 000"}));
  // Below the threshold nothing is divided; liabilities above assets give
  // the liabilities' net position.
  EXPECT_EQ(LignesScript(1, "#VALEURS="),
            (std::vector<std::string>{"#VALEURS=#1 100000", "#VALEURS=#1 250000",
                                      "#VALEURS=#1 150000"}));
  EXPECT_EQ(LignesScript(1, "#ETIQUETTES=").back(), "#ETIQUETTES=Passif net : 150 000");
  EXPECT_EQ(signets.back(), "Evolution de la synthèse du patrimoine;IMPEVOL1;4");
}

TEST_F(EvolutionOkwReport, IncomeAndChargesAreGroupedWithTheirOwnShading) {
  const std::string lignes =
      "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n"
      "  IWEVOLFLUACT|1|1001|R,DU5000011001,30000,35000,Salaire   \n"
      "  IWEVOLFLUACT|1|1002|R,DU5000012002,20000,0,Salaire conjoint\n"
      "  IWEVOLFLUACT|4|1003|R,DU5000011003,1000,3000,Dividendes\n"
      "  IWEVOLFLUPAS|1|1001|R,DU5000011001,12000,12000,Prêt maison\n"
      "  IWEVOLFLUPAS|4|1002|R,DU5000011002,3000,5000,Impôt\n";
  Lance("500001", lignes, "IMPEVOL1,1,N,N,N,N,O,O");
  EXPECT_EQ(Prefixe("TMG")[1], (std::vector<std::string>{"", "Actuel", "au", "simulé"}));
  EXPECT_EQ(Prefixe("TMG")[2], (std::vector<std::string>{"", "", "07-03-2024", "- actuel"}));
  const std::string corps = "/60,20,20,20/g,d,d,d";
  EXPECT_EQ(Descripteurs("(L)"),
            (std::vector<std::string>{
                // income: a heading and the element under it share one shade count
                "(L)(G90)(TG10)()()" + corps, "(L)(G94)(T8)()()" + corps,
                "(L)(G90)(T8)()()" + corps, "(L)(G90)(TG10)()()" + corps,
                "(L)(G94)(T8)()()" + corps,
                // charges: every row takes the next shade
                "(L)(G90)(TG10)()()" + corps, "(L)(G94)(T8)()()" + corps,
                "(L)(G90)(TG10)()()" + corps, "(L)(G94)(T8)()()" + corps}));
  EXPECT_EQ(Prefixe("(L)"),
            (OkwCells{{"Revenus professionnels", "", "", ""},
                      {"    Salaire", "30 000", "35 000", "5 000"},
                      {"    Salaire conjoint", "20 000", "", "-20 000"},
                      {"Revenus mobiliers", "", "", ""},
                      {"    Dividendes", "1 000", "3 000", "2 000"},
                      {"Emprunts", "", "", ""},
                      {"    Prêt maison", "12 000", "12 000", ""},
                      {"Impôts et taxes", "", "", ""},
                      {"    Impôt", "3 000", "5 000", "2 000"}}));
  EXPECT_EQ(Prefixe("FMG"), (OkwCells{{"", "51 000", "38 000", "-13 000"},
                                      {"", "15 000", "17 000", "2 000"}}));
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Evolution du patrimoine",
                                               "Evolution des revenus;IMPEVOL1;5",
                                               "Evolution des charges;IMPEVOL1;6"}));
}

TEST_F(EvolutionOkwReport, BudgetChartsShowTheSavingsUnlessTheyEqualWhatIsLeft) {
  Lance("600001",
        "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n"
        "  IWEVOLFLUACT|1|1001|R,DU6000011001,40000,40000,Salaire\n"
        "  IWEVOLFLUACT|8|1002|R,DU6000011002,9000,9000,Hors table\n"
        "  IWEVOLFLUPAS|1|1001|R,DU6000011001,15000,10000,Prêt\n"
        "  IWEVOLFLUPAS|4|1002|R,DU6000011002,10000,0,Impôt\n",
        "IMPEVOL1,1,N,N,N,N,N,N,O");
  // Charges are weighed against the income, each amount before its share as
  // the headings read; the income total has no share and puts the compared
  // total under the compared share.
  EXPECT_EQ(Prefixe("FMG"),
            (OkwCells{{"Total revenus", "40 000", "", "40 000", "", ""},
                      {"Total charges", "25 000", "62,50 %", "10 000", "25,00 %", "-15 000"}}));
  const OkwCells lignes = Prefixe("L1/");
  ASSERT_EQ(lignes.size(), 5u);  // three even income categories, two even charge ones
  EXPECT_EQ(lignes[4], (std::vector<std::string>{"Impôts", "10 000", "25,00 %", "", "",
                                                 "-10 000"}));
  ASSERT_EQ(trace.scripts.size(), 2u);
  EXPECT_EQ(LignesScript(0, "#COULEURS=").size(), 4u);
  EXPECT_EQ(LignesScript(0, "#VALEURS="),
            (std::vector<std::string>{"#VALEURS=#1 40000", "#VALEURS=#1 25000",
                                      "#VALEURS=#1 15000", "#VALEURS=#1 5000"}));
  EXPECT_EQ(LignesScript(0, "#ETIQUETTES="),
            (std::vector<std::string>{"#ETIQUETTES=40 000", "#ETIQUETTES=25 000",
                                      "#ETIQUETTES=15 000", "#ETIQUETTES=5 000"}));
  // The compared dossier saves 30 000, exactly what is left: no fourth bar.
  EXPECT_EQ(LignesScript(1, "#VALEURS="),
            (std::vector<std::string>{"#VALEURS=#1 40000", "#VALEURS=#1 10000",
                                      "#VALEURS=#1 30000"}));
  EXPECT_EQ(LignesScript(1, "#ETIQUETTES=").size(), 3u);
  EXPECT_EQ(signets.back(), "Budget disponible;IMPEVOL1;7");
  // The legend keeps its four entries whatever the bars.
  const Tlegende legende = LegendeBudgetEvolution();
  ASSERT_EQ(legende.Elements().size(), 4u);
  EXPECT_EQ(legende.Elements()[3].Libelle, std::string("Potentiel d'épargne"));
  EXPECT_EQ(legende.Elements()[0].Couleur, 0x0282E6FF);
  const std::string pdf = EcritPdf("evolution_okw_budget");
  const std::string info = testing::RunCommand("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
}

TEST_F(EvolutionOkwReport, BudgetWithChargesAboveIncomeAndNoDateRow) {
  Lance("600002",
        "  IWEVOLFLUACT|1|1001|R,DU6000021001,20000,0,Salaire\n"
        "  IWEVOLFLUPAS|1|1001|R,DU6000021001,30000,0,Prêt\n",
        "IMPEVOL1,1,N,N,N,N,N,N,O");
  // Only the current situation has a budget: one chart; the third bar is the
  // absolute difference, its label keeps the sign.
  ASSERT_EQ(trace.scripts.size(), 1u);
  EXPECT_EQ(LignesScript(0, "#VALEURS="),
            (std::vector<std::string>{"#VALEURS=#1 20000", "#VALEURS=#1 30000",
                                      "#VALEURS=#1 10000", "#VALEURS=#1 5000"}));
  EXPECT_EQ(LignesScript(0, "#ETIQUETTES=")[2], "#ETIQUETTES=-10 000");
}

}  // namespace
}  // namespace velmora
