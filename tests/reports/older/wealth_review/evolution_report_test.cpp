// The two evolution reports of the older layout on small jobs: the estate
// evolution report (flags, the sense of the differences, the charts' scale,
// the row slots, the heirs and the summary) and the OkapiWealthCo edition's
// (its rows, shades, differences and the savings potential it reads).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "reports/older/wealth_review/evolution_okw_report.h"
#include "reports/older/wealth_review/evolution_report.h"
#include "reports/older/wealth_review/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

using CellulesEvolAnc = std::vector<std::vector<std::string>>;

// Pierre MARTIN (a man), and Sophie when `statut` is a couple's.
std::string AncFoyer(const char* statut) {
  std::string r = "records CLIENT\n";
  for (const char* p : {"1", "2"})
    r += std::string("  record\n    1 = DU\n    2 = 000001\n    3 = ") + p +
         "\n    4 = MARTIN\n    6 = " + (p[0] == '1' ? "Pierre" : "Sophie") + "\n    13 = " +
         statut + "\n    14 = " + p + "\n";
  return r;
}

std::string AncDate(const char* date, const char* texte) {
  return std::string("  IWEVOLENTETE|||") + texte + ",DU0000021," + date + "\n";
}

// Assets 150 000 / 120 000, liabilities 20 000 / 50 000.
const char kAncPatrimoine[] =
    "  IWEVOLPATACT|1||CLIPAT,DU00000110001,100000,100000,Maison\n"
    "  IWEVOLPATACT|4||CLIPAT,DU00000140001,50000,20000,Actions\n"
    "  IWEVOLPATPAS|1||CLIPAS,DU00000110001,20000,50000,Prêt\n";

class OlderEvolutionReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    ImpressionsActuelles = false;
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    ImpressionsActuelles = true;
    testing::ReportHarness::TearDown();
  }
  void Lance(const std::string& lignes, const char* statut = "C", const std::string& flags = "",
             const std::string& options = "IMPEVOL,1,N,O,N,N,N") {
    CodeDossierCourant = "DU0000011";
    Charge(AncFoyer(statut) + "rows\n  IWTYPIMP 0 0 | " + options + "\n" + lignes);
    Imprime<Timp_evol1>("IMPEVOL", flags);
  }
  CellulesEvolAnc Prefixe(const std::string& debut) const {
    CellulesEvolAnc r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind(debut, 0) == 0) r.push_back(x.cellules);
    return r;
  }
  std::vector<std::string> Styles() const {
    std::vector<std::string> r;
    for (const auto& x : trace.rangees) r.push_back(x.descripteur.substr(0, x.descripteur.find('/')));
    return r;
  }
  std::vector<std::string> Script(size_t n, const char* debut) const {
    std::vector<std::string> r;
    if (n < trace.scripts.size())
      for (const std::string& l : trace.scripts[n])
        if (l.rfind(debut, 0) == 0) r.push_back(l);
    return r;
  }
  bool ATexte(const std::string& t) const {
    for (const auto& page : canevas.Pages())
      for (const auto& item : page.items)
        if (item.text == t) return true;
    return false;
  }
};

TEST_F(OlderEvolutionReport, TheFlagsChooseTheChaptersAndTheDividersSections) {
  const struct {
    const char* statut;
    std::string flags;
    std::string options;
    std::string intercalaire;
    bool succession;
  } cas[] = {
      {"M", "IMPEVOL,1,O,O,O,N,N", "IMPEVOL,1,N,N,N,N,N",
       "INTERCALAIRE|DIVUVA;Evolution du patrimoine;Pierre MARTIN;Comparatif patrimonial;"
       "Comparatif budgétaire;",
       false},
      // From the option row the partner's succession is asked for as well.
      {"M", "", "IMPEVOL,1,O,O,O,N,N",
       "INTERCALAIRE|DIVUVA;Evolution du patrimoine;Pierre MARTIN;Comparatif patrimonial;"
       "Comparatif budgétaire;Comparatif successoral;",
       true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.options);
    Recommence();
    Lance(AncDate("20240307", "07-03-2024") + kAncPatrimoine, c.statut, c.flags, c.options);
    ASSERT_FALSE(trace.elements.empty());
    EXPECT_EQ(trace.elements[0], c.intercalaire);
    EXPECT_EQ(signets[2], "Evolution des biens ;IMPEVOL;2");
    EXPECT_EQ(signets.back() == "Succession de Sophie MARTIN;IMPEVOL;4", c.succession);
  }
}

TEST_F(OlderEvolutionReport, TheDateDecidesTheSenseAndTheSimulatedChartsTitle) {
  const struct {
    std::string date;
    const char* ecart;  // "Valeurs mobilières": 50 000 then 20 000
    const char* titre;
    const char* libelle;
  } cas[] = {
      {AncDate("20240306", "06-03-2024"), "30 000", "Actif net au 06-03-2024", "au 06-03-2024"},
      {AncDate("20240307", "07-03-2024"), "-30 000", "Actif net simulé", "simulée"},
      {AncDate("20240308", "08-03-2024"), "-30 000", "Actif net simulé", "simulée au 08-03-2024"},
      // No date row: the normal sense and title, never "Actif net au ".
      {"", "-30 000", "Actif net simulé", "au "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    Recommence();
    CodeDossierCourant = "DU0000011";
    Charge(AncFoyer("C") + "rows\n  IWTYPIMP 0 0 | IMPEVOL,1,N,O,N,N,N\n" + c.date + kAncPatrimoine);
    Timp_evol1 rapport("IMPEVOL", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    rapport.Imprime("");
    EXPECT_EQ(rapport.LibelleSituationSimulee, c.libelle);
    EXPECT_EQ(rapport.CiviliteClient, "Monsieur");
    EXPECT_EQ(Prefixe("STYLE1")[1],
              (std::vector<std::string>{"Valeurs mobilières", "50 000", " 33,3 %", "20 000",
                                        " 16,7 %", c.ecart}));
    EXPECT_TRUE(ATexte(c.titre));
  }
}

TEST_F(OlderEvolutionReport, TheOlderRowsBandsAndLinesOfTheWealthChapter) {
  Lance(AncDate("20240307", "07-03-2024") + kAncPatrimoine);
  // No Talmo band rows outside that edition; the header, eight and five
  // category rows alternating from "STYLE2", the closing rows.
  std::vector<std::string> attendu = {"THG2", "TMG9", "TBG", "TBAN6"};
  for (int c = 1; c <= 8; ++c) attendu.push_back(c % 2 ? "STYLE2" : "STYLE1");
  for (const char* s : {"EFH", "FHG", "FMG", "FBG", "THG2", "TMG9", "TBG", "TBAN6"}) attendu.push_back(s);
  for (int c = 1; c <= 5; ++c) attendu.push_back(c % 2 ? "STYLE2" : "STYLE1");
  for (const char* s : {"EFH", "FHG", "FMG", "FBG"}) attendu.push_back(s);
  EXPECT_EQ(Styles(), attendu);
  EXPECT_EQ(Prefixe("FMG"), (CellulesEvolAnc{{"Total actif", "150 000", "100 %", "120 000", "100 %", "-30 000"},
                                      {"Total passif", "20 000", "100 %", "50 000", "100 %", "30 000"}}));
}

TEST_F(OlderEvolutionReport, EachChartIsScaledByAHundredOnItsOwnTotals) {
  Lance(AncDate("20240307", "07-03-2024") +
        "  IWEVOLPATACT|2||CLIPAT,K,60000000,1000,x\n");
  ASSERT_EQ(trace.scripts.size(), 2u);
  EXPECT_EQ(Script(0, "#VALEURS=")[0], "#VALEURS=#1 600000");
  EXPECT_EQ(Script(1, "#VALEURS=")[0], "#VALEURS=#1 1000");
}

TEST_F(OlderEvolutionReport, RowsOutsideTheSlotsAreLoggedAndAZeroTotalHasNoPercentage) {
  // Category 9 has a slot that no line prints: it counts in the total, which
  // comes to 0 with the other two; category 12 has none: logged, left out.
  Lance(AncDate("20240307", "07-03-2024") +
        "  IWEVOLPATACT|1||CLIPAT,K,1000,0,x\n  IWEVOLPATACT|2||CLIPAT,K,-1500,0,x\n"
        "  IWEVOLPATACT|9||CLIPAT,K,500,0,x\n  IWEVOLPATACT|12||CLIPAT,K,7000,0,x\n");
  EXPECT_EQ(Prefixe("STYLE2")[0],
            (std::vector<std::string>{"Immobilier d'usage", "1 000", "", "", "", "-1 000"}));
  EXPECT_EQ(Prefixe("FMG")[0], (std::vector<std::string>{"Total actif", "", "", "", "", ""}));
  ASSERT_EQ(trace.anomalies.size(), 1u);
  EXPECT_NE(trace.anomalies[0].find("category 12"), std::string::npos) << trace.anomalies[0];
  EXPECT_TRUE(trace.scripts.empty());
}

TEST_F(OlderEvolutionReport, HeirsMatchByNameAndTheSummarySumsItsRows) {
  const struct {
    std::string heritiers;
    CellulesEvolAnc lignes;
  } cas[] = {
      {"  IWSUCACT1|1||A,Anne,100000,10000\n  IWSUCACT1|2||B,Bruno,80000,8000\n"
       "  IWSUCDUP1|1||B,Bruno,60000,5000\n  IWSUCDUP1|2||C,Claire,30000,1000\n",
       {{"Anne", "100 000", "10 000", "", "", "", ""},
        {"Bruno", "80 000", "8 000", "60 000", "5 000", "-20 000", "-3 000"},
        {"Claire", "", "", "30 000", "1 000", "", ""}}},
      {"  IWSUCACT1|1||B,Bruno,80000,8000\n  IWSUCACT1|2||A,Anne,100000,10000\n"
       "  IWSUCDUP1|1||A,Anne,90000,9000\n  IWSUCDUP1|2||B,Bruno,60000,5000\n",
       {{"Bruno", "80 000", "8 000", "60 000", "5 000", "-20 000", "-3 000"},
        {"Anne", "100 000", "10 000", "90 000", "9 000", "-10 000", "-1 000"}}},
  };
  for (const auto& c : cas) {
    Recommence();
    Lance(AncDate("20240307", "07-03-2024") + c.heritiers +
              "  IWEVODRDONA1|1||100,0,0,0,18000,0,0\n  IWEVODRDONA1|2||50,0,0,0,2000,0,0\n"
              "  IWEVODRDONB1|1||0,0,0,0,5000,0,0\n",
          "C", "IMPEVOL,1,N,N,N,O,N");
    CellulesEvolAnc lignes;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind("LIGNE", 0) == 0) lignes.push_back(x.cellules);
    EXPECT_EQ(lignes, c.lignes);
    // The older row models: odd heirs on "LIGNE1", the heading closed by
    // "TITREBB1", the total on "FINM1"; the summary on the amount models.
    EXPECT_EQ(trace.RangeesDeStyle("LIGNE1").size(), (c.lignes.size() + 1) / 2);
    EXPECT_EQ(trace.RangeesDeStyle("TITREBB1").size(), 1u);
    ASSERT_EQ(trace.RangeesDeStyle("FINM1").size(), 1u);
    // Both current rows add up, in the line and in the total alike.
    const CellulesEvolAnc recap = Prefixe("STYLE1/88");
    ASSERT_EQ(recap.size(), 4u);
    EXPECT_EQ(recap[0], (std::vector<std::string>{"I.R. exceptionnel", "150", "", "-150"}));
    EXPECT_EQ(Prefixe("FMG/88"), (CellulesEvolAnc{{"", "20 150", "5 000", "-15 150"}}));
  }
}

// The edition's report: Pierre's household DU<numero> (saving 5 000 a year)
// and its common record under `regime` and `statut`; the simulated dossier
// DU0000021 saves 30 000 and, when `lie`, is the household's restructuring
// simulation. Records stay from one case to the next: each case its number.
std::string OkwAncFoyer(const std::string& numero, const char* regime, const char* statut, bool lie) {
  std::string r = "records RUBRIQUE\n  record\n    1 = 01\n    2 = 000\n    3 = Immobilier d'usage\n"
                  "records CLIENT\n";
  for (const char* p : {"1", "2", "3"})
    r += "  record\n    1 = DU\n    2 = " + numero + "\n    3 = " + p +
         "\n    4 = MARTIN\n    6 = Pierre\n    13 = " + statut + "\n    23 = " + regime + "\n" +
         (p[0] == '1' ? "    52 = 5000\n" : "");
  r += "  record\n    1 = DU\n    2 = 000002\n    3 = 1\n    4 = SIMULE\n    52 = 30000\n";
  if (lie) r += "records SIMULPAT\n  record\n    1 = DU" + numero + "1\n    2 = DU0000021\n";
  return r;
}

class OlderEvolutionOkw : public OlderEvolutionReport {
 protected:
  void LanceOkw(const std::string& numero, const std::string& lignes, const std::string& options,
                const char* regime = "30001", const char* statut = "M", bool lie = true) {
    CodeDossierCourant = "DU" + numero + "1";
    Charge(OkwAncFoyer(numero, regime, statut, lie) + "rows\n  IWTYPIMP 0 0 | " + options + "\n" + lignes);
    Imprime<TImp_EvolOKW>("IMPEVOL1");
  }
  std::vector<std::string> Teintes() const {
    std::vector<std::string> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind("(L)", 0) == 0) r.push_back(x.descripteur.substr(3, 5));
    return r;
  }
};

TEST_F(OlderEvolutionOkw, IncomeAndChargesByCategoryWithTheirShadesAndCurrentMinusSimulated) {
  LanceOkw("100001",
           "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n"
           "  IWEVOLFLUACT|1|1001|R,DU0000011001,30000,35000,Salaire\n"
           "  IWEVOLFLUACT|1|1002|R,DU0000012002,20000,0,Salaire conjoint\n"
           "  IWEVOLFLUACT|4|1003|R,DU0000011003,1000,3000,Dividendes\n"
           "  IWEVOLFLUPAS|1|1001|R,DU0000011001,12000,12000,Prêt maison\n"
           "  IWEVOLFLUPAS|1|1002|R,DU0000011002,3000,1000,Prêt auto\n"
           "  IWEVOLFLUPAS|3|1003|R,DU0000011003,2000,5000,Dépenses\n",
           "IMPEVOL1,1,N,N,N,N,O,O");
  EXPECT_EQ(Teintes(), (std::vector<std::string>{"(G90)", "(G94)", "(G90)", "(G90)", "(G94)",
                                                 "(G90)", "(G94)", "(G90)", "(G94)", "(G90)"}));
  EXPECT_EQ(Prefixe("(L)"), (CellulesEvolAnc{{"Revenus professionnels", "", "", ""},
                                      {"    Salaire", "30 000", "35 000", "-5 000"},
                                      {"    Salaire conjoint", "20 000", "", "20 000"},
                                      {"Revenus mobiliers", "", "", ""},
                                      {"    Dividendes", "1 000", "3 000", "-2 000"},
                                      {"Emprunts", "", "", ""},
                                      {"    Prêt maison", "12 000", "12 000", ""},
                                      {"    Prêt auto", "3 000", "1 000", "2 000"},
                                      {"Dépenses", "", "", ""},
                                      {"    Dépenses", "2 000", "5 000", "-3 000"}}));
  EXPECT_EQ(Prefixe("FMG"), (CellulesEvolAnc{{"", "51 000", "38 000", "13 000"},
                                      {"", "17 000", "18 000", "-1 000"}}));
  // The headings tell no sense under "Ecart"; no band row outside Talmo.
  EXPECT_EQ(Prefixe("TMG")[1], (std::vector<std::string>{"", "Actuel", "au", ""}));
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
}

TEST_F(OlderEvolutionOkw, TheSimulatedSavingsAreReadOnlyFromTheHouseholdsSimulation) {
  const struct {
    const char* numero;
    bool lie;
    std::vector<std::string> valeurs;  // the simulated chart
    size_t anomalies;
  } cas[] = {
      // Saving 30 000, exactly what is left: no fourth bar.
      {"200001", true, {"#VALEURS=#1 40000", "#VALEURS=#1 10000", "#VALEURS=#1 30000"}, 0},
      // Another household's dossier: nothing read, logged.
      {"200002", false, {"#VALEURS=#1 40000", "#VALEURS=#1 10000", "#VALEURS=#1 30000"}, 1},
  };
  const std::string lignes =
      "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n"
      "  IWEVOLFLUACT|1|1001|R,DU0000011001,40000,40000,Salaire\n"
      "  IWEVOLFLUPAS|1|1001|R,DU0000011001,15000,10000,Prêt\n";
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lie);
    Recommence();
    LanceOkw(c.numero, lignes, "IMPEVOL1,1,N,N,N,N,N,N,O", "30001", "M", c.lie);
    ASSERT_EQ(trace.scripts.size(), 2u);
    EXPECT_EQ(Script(1, "#VALEURS="), c.valeurs);
    EXPECT_EQ(trace.anomalies.size(), c.anomalies);
    // The current chart keeps the household's own 5 000.
    EXPECT_EQ(Script(0, "#VALEURS=").back(), "#VALEURS=#1 5000");
  }
  // A saving that differs from what is left is a fourth bar and label.
  Recommence();
  LanceOkw("200003",
           "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n"
           "  IWEVOLFLUACT|1|1001|R,DU0000011001,40000,50000,Salaire\n"
           "  IWEVOLFLUPAS|1|1001|R,DU0000011001,15000,10000,Prêt\n",
           "IMPEVOL1,1,N,N,N,N,N,N,O");
  EXPECT_EQ(Script(1, "#VALEURS=").size(), 4u);
  EXPECT_EQ(Script(1, "#ETIQUETTES=").size(), 4u);
}

TEST_F(OlderEvolutionOkw, TheDateAndTheCommonColumnFollowTheDossier) {
  const struct {
    const char* numero;
    std::string date;
    const char* regime;
    const char* statut;
    const char* imprimee;
    const char* commun;
  } cas[] = {
      {"300001", "", "30001", "M", "inconnue", "Commun"},
      {"300002", "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n", "30005", "M", "07-03-2024",
       "Indivision"},
      {"300003", "  IWEVOLENTETE|||07-03-2024,DU0000021,20240307\n", "30001", "P", "07-03-2024",
       "Indivision"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.imprimee);
    Recommence();
    LanceOkw(c.numero, c.date + "  IWEVOLPATACT|1|1001|R,DU0000011001,150000,120000,Maison\n",
             "IMPEVOL1,1,N,O,O", c.regime, c.statut);
    EXPECT_EQ(Prefixe("TMG")[2], (std::vector<std::string>{"", "", c.imprimee, ""}));
    EXPECT_EQ(Prefixe("TMG")[3][3], c.commun);
    EXPECT_EQ(Prefixe("(L)")[1], (std::vector<std::string>{"    Maison", "150 000", "120 000", "30 000"}));
  }
}

TEST_F(OlderEvolutionOkw, TheWizardChoosesEachEditionsOlderClass) {
  RegisterOlderWealthReviewReports();
  CodeDossierCourant = "DU4000011";
  Charge(OkwAncFoyer("400001", "30001", "M", true) + "rows\n  IWTYPIMP 0 0 | IMPEVOL,1,O,O,O,O,O,O,O\n" +
         AncDate("20240307", "07-03-2024") + kAncPatrimoine);
  EXPECT_EQ(ImprimeParCode("IMPEVOL", "", testing::Famille::Ancienne), "Timp_evol1");
  Recommence();
  Charge(std::string("rows\n  IWTYPIMP 0 0 | IMPEVOL,1,O,O,O,O,O,O,O\n") +
         AncDate("20240307", "07-03-2024") + kAncPatrimoine);
  CodeEdition = "OKAPIWEALTHCO";
  TitreProduit = "KORVANE IV";
  EXPECT_EQ(ImprimeParCode("IMPEVOL", "", testing::Famille::Ancienne), "TImp_EvolOKW");
  ReinitialiseEdition();
  TitreProduit = "";
  // The report, the divider, then each of the six chapters.
  ASSERT_GE(signets.size(), 8u);
  EXPECT_EQ(signets[1], "Entête de chapitre;IMPEVOL1;1");
  EXPECT_EQ(signets.back(), "Budget disponible;IMPEVOL1;7");
}

}  // namespace
}  // namespace velmora
