// The estate evolution report on small jobs in the producer's row shapes:
// the sense of the comparison, the sums by category, the charts' scale and
// titles, the budget, the heirs matched by name and the chapter flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/evolution_report.h"
#include "reports/current/wealth_review/register.h"
#include "reports/support/report_harness.h"
#include "common/canvas_checks.h"
#include "common/test_files.h"

namespace velmora {
namespace {

using EvolCells = std::vector<std::vector<std::string>>;

// The dossier of one marital status: records stay loaded from one case to
// the next.
std::string EvolNumero(const char* statut) {
  return std::string("00000") + (statut[0] == 'M' ? "2" : statut[0] == 'P' ? "3" : "1");
}

// Pierre MARTIN, and Sophie when `statut` is a couple's.
std::string EvolFoyer(const char* statut) {
  std::string r = "records CLIENT\n";
  for (const char* p : {"1", "2"})
    r += "  record\n    1 = DU\n    2 = " + EvolNumero(statut) + "\n    3 = " + p +
         "\n    4 = MARTIN\n    6 = " + (p[0] == '1' ? "Pierre" : "Sophie") + "\n    13 = " +
         statut + "\n";
  return r;
}

std::string EvolDate(const char* date, const char* texte) {
  return std::string("  IWEVOLENTETE|||") + texte + ",DU0000021," + date + "\n";
}

// Assets 150 000 / 120 000 in two categories, liabilities 20 000 / 50 000.
const char kEvolPatrimoine[] =
    "  IWEVOLPATACT|1||CLIPAT,DU00000110001,100000,100000,Maison\n"
    "  IWEVOLPATACT|4||CLIPAT,DU00000140001,30000,0,Actions\n"
    "  IWEVOLPATACT|4||CLIPAT,DU00000140002,20000,20000,Obligations\n"
    "  IWEVOLPATPAS|1||CLIPAS,DU00000110001,20000,50000,Prêt\n";

class EvolutionReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }
  void Lance(const std::string& lignes, const char* statut = "C", const std::string& flags = "",
             const std::string& options = "IMPEVOL,1,N,O,N,N,N") {
    CodeDossierCourant = "DU" + EvolNumero(statut) + "1";
    Charge(EvolFoyer(statut) + "rows\n  IWTYPIMP 0 0 | " + options + "\n" + lignes);
    Imprime<Timp_evol1_V2>("IMPEVOL", flags);
  }
  EvolCells Cellules(const std::string& style) const {
    EvolCells r;
    for (const auto& x : trace.RangeesDeStyle(style)) r.push_back(x.cellules);
    return r;
  }
  // The rows whose descriptor begins with `debut`.
  EvolCells Prefixe(const std::string& debut) const {
    EvolCells r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind(debut, 0) == 0) r.push_back(x.cellules);
    return r;
  }
  std::vector<std::string> Script(size_t n) const {
    return n < trace.scripts.size() ? trace.scripts[n] : std::vector<std::string>{};
  }
  static std::vector<std::string> Lignes(const std::vector<std::string>& script, const char* debut) {
    std::vector<std::string> r;
    for (const std::string& l : script)
      if (l.rfind(debut, 0) == 0) r.push_back(l);
    return r;
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> r;
    for (const auto& page : canevas.Pages())
      for (const auto& item : page.items) r.push_back(item.text);
    return r;
  }
  bool ATexte(const std::string& t) const {
    for (const std::string& x : Textes())
      if (x == t) return true;
    return false;
  }
};

TEST_F(EvolutionReport, TheDateDecidesTheSenseOfEveryDifference) {
  const struct {
    std::string date;
    const char* ecartMaison;  // category 4: 50 000 then 20 000
    const char* ecartTotal;
    const char* titreSimule;
  } cas[] = {
      {EvolDate("20240307", "07-03-2024"), "-30 000", "-30 000", "Actif net simulé"},
      {EvolDate("20240306", "06-03-2024"), "30 000", "30 000", "Actif net au 06-03-2024"},
      {EvolDate("20240308", "08-03-2024"), "-30 000", "-30 000", "Actif net simulé"},
      // No date row: the normal sense, not the earlier-date one.
      {"", "-30 000", "-30 000", "Actif net simulé"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.date);
    Recommence();
    Lance(c.date + kEvolPatrimoine);
    const EvolCells lignes = Cellules("STYLE2");
    const EvolCells paires = Cellules("STYLE1");
    ASSERT_EQ(lignes.size() + paires.size(), 13u);  // 8 asset and 5 liability categories
    EXPECT_EQ(lignes[0], (std::vector<std::string>{"Immobilier d'usage", "100 000", " 66,7 %",
                                                   "100 000", " 83,3 %", ""}));
    EXPECT_EQ(paires[1], (std::vector<std::string>{"Valeurs mobilières", "50 000", " 33,3 %",
                                                   "20 000", " 16,7 %", c.ecartMaison}));
    EXPECT_EQ(Cellules("FMG")[0], (std::vector<std::string>{"Total actif", "150 000", "100 %",
                                                          "120 000", "100 %", c.ecartTotal}));
    EXPECT_TRUE(ATexte(c.titreSimule));
    EXPECT_TRUE(ATexte("Actif net actuel"));
  }
}

TEST_F(EvolutionReport, EachChartIsScaledByItsOwnTotals) {
  const struct {
    const char* actif;
    const char* passif;
    std::vector<std::string> valeurs;  // the three bars, in series order
    const char* net;
  } cas[] = {
      {"50000000", "0", {"#VALEURS=#1 500000", "#VALEURS=#2 0", "#VALEURS=#3 500000"}, "Actif net"},
      {"49999999", "0", {"#VALEURS=#1 49999999", "#VALEURS=#2 0", "#VALEURS=#3 49999999"},
       "Actif net"},
      {"1000", "50000000", {"#VALEURS=#1 10", "#VALEURS=#2 500000", "#VALEURS=#3 -499990"},
       "Passif net"},
      {"30000", "30000", {"#VALEURS=#1 30000", "#VALEURS=#2 30000", "#VALEURS=#3 0"},
       "Passif net"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.actif) + "/" + c.passif);
    Recommence();
    Lance(EvolDate("20240307", "07-03-2024") + "  IWEVOLPATACT|2||CLIPAT,K," + c.actif +
          ",1000,x\n  IWEVOLPATPAS|2||CLIPAS,K," + c.passif + ",0,x\n");
    ASSERT_EQ(trace.scripts.size(), 2u);
    const std::vector<std::string> v = Lignes(Script(0), "#VALEURS=");
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ((std::vector<std::string>{v[0], v[3], v[6]}), c.valeurs);
    EXPECT_EQ(Lignes(Script(0), "#ETIQUETTES="),
              (std::vector<std::string>{"#ETIQUETTES=Actif ", "#ETIQUETTES=Passif ",
                                        std::string("#ETIQUETTES=") + c.net}));
    EXPECT_TRUE(ATexte(std::string(c.net) + " actuel"));
    // The simulated chart holds 1 000 of assets: never divided.
    EXPECT_EQ(Lignes(Script(1), "#VALEURS=")[0], "#VALEURS=#1 1000");
  }
}

TEST_F(EvolutionReport, AnEmptySituationDrawsNoChartAndAZeroTotalNoPercentage) {
  // Current assets add up to 0 with a positive category (a category outside
  // the table counts in the total only); nothing simulated at all.
  Lance(EvolDate("20240307", "07-03-2024") +
        "  IWEVOLPATACT|1||CLIPAT,K,1000,0,x\n  IWEVOLPATACT|2||CLIPAT,K,-1500,0,x\n"
        "  IWEVOLPATACT|9||CLIPAT,K,500,0,x\n");
  EXPECT_EQ(Cellules("STYLE2")[0],
            (std::vector<std::string>{"Immobilier d'usage", "1 000", "", "", "", "-1 000"}));
  EXPECT_EQ(Cellules("STYLE1")[0],
            (std::vector<std::string>{"Immobilier de rapport", "-1 500", "", "", "", "1 500"}));
  EXPECT_EQ(Cellules("FMG")[0], (std::vector<std::string>{"Total actif", "", "", "", "", ""}));
  EXPECT_TRUE(trace.scripts.empty());
}

TEST_F(EvolutionReport, TheFlagsChooseTheChaptersAndThePersons) {
  const struct {
    const char* statut;
    std::string flags;
    std::vector<std::string> signets;
    const char* intercalaire;
  } cas[] = {
      // From the option row the succession is always asked for: a single
      // client's choice 1 prints nothing, the divider still lists it.
      // The net-position charts do not fit under the assets tables: they go
      // on a "(suite)" page that repeats the chapter's entry.
      {"C", "",
       {"IMP_Evolution du patrimoine", "Entête de chapitre;IMPEVOL;1", "Evolution des biens ;IMPEVOL;2",
        "Evolution des biens ;IMPEVOL;2", "Evolution du budget disponible ;IMPEVOL;3"},
       "INTERCALAIRE|DIVUVA;Evolution du patrimoine;Pierre MARTIN;Comparatif patrimonial;"
       "Comparatif budgétaire;Comparatif successoral;"},
      {"M", "",
       {"IMP_Evolution du patrimoine", "Entête de chapitre;IMPEVOL;1", "Evolution des biens ;IMPEVOL;2",
        "Evolution des biens ;IMPEVOL;2", "Evolution du budget disponible ;IMPEVOL;3",
        "Succession de Sophie MARTIN;IMPEVOL;4"},
       nullptr},
      {"M", "IMPEVOL,1,N,N,N,O,N",
       {"IMP_Evolution du patrimoine", "Succession de Pierre MARTIN;IMPEVOL;4"}, nullptr},
      {"P", "IMPEVOL,1,N,N,N,O,O",
       {"IMP_Evolution du patrimoine", "Succession de Pierre MARTIN;IMPEVOL;4",
        "Succession de Sophie MARTIN;IMPEVOL;4"},
       nullptr},
      {"C", "IMPEVOL,1,O,N,N,N,O",
       {"IMP_Evolution du patrimoine", "Entête de chapitre;IMPEVOL;1"},
       "INTERCALAIRE|DIVUVA;Evolution du patrimoine;Pierre MARTIN;Comparatif successoral;"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.statut) + " " + c.flags);
    Recommence();
    Lance(EvolDate("20240307", "07-03-2024") + kEvolPatrimoine, c.statut, c.flags,
          "IMPEVOL,1,O,O,O,N,N");
    EXPECT_EQ(signets, c.signets);
    if (c.intercalaire) {
      ASSERT_FALSE(trace.elements.empty());
      EXPECT_EQ(trace.elements[0], c.intercalaire);
    }
  }
}

TEST_F(EvolutionReport, TheBudgetSharesAreOfTheIncomeAndTheBudgetNeedsFourTotals) {
  const std::string flux =
      "  IWEVOLFLUACT|1||CLIREV,K,40000,50000,Salaire\n"
      "  IWEVOLFLUACT|3||CLIREV,K,10000,10000,Loyers\n"
      "  IWEVOLFLUPAS|4||CLICHA,K,5000,";
  const struct {
    const char* impotSimule;
    bool budget;
  } cas[] = {{"6000", true}, {"0", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.impotSimule);
    Recommence();
    Lance(EvolDate("20240306", "06-03-2024") + flux + c.impotSimule +
              ",Impôt\n  IWEVOLFLUPAS|1||CLICHA,K,5000," + c.impotSimule + ",Prêt\n",
          "C", "",
          "IMPEVOL,1,N,N,O,N,N");
    const EvolCells impairs = Cellules("STYLE2");
    // Income categories 1, 3, 5, then charge categories 1 and 3.
    ASSERT_GE(impairs.size(), 5u);
    EXPECT_EQ(impairs[0], (std::vector<std::string>{"Revenus professionnels", "40 000", " 80,0 %",
                                                    "50 000", " 83,3 %", "-10 000"}));
    EXPECT_EQ(impairs[3], (std::vector<std::string>{"Emprunts", "5 000", " 10,0 %",
                                                    c.budget ? "6 000" : "", c.budget ? " 10,0 %" : "      %",
                                                    c.budget ? "-1 000" : "5 000"}));
    const EvolCells totaux = Cellules("FMG");
    ASSERT_EQ(totaux.size(), c.budget ? 3u : 2u);
    if (c.budget) {  // the earlier-date form: current minus simulated
      EXPECT_EQ(totaux[2], (std::vector<std::string>{"Budget disponible", "40 000", "48 000",
                                                     "-8 000"}));
    }
  }
}

// Heirs of the client: "IWSUCACT1" current, "IWSUCDUP1" simulated.
const char kEvolHeritiers[] =
    "  IWSUCACT1|1||E1,Paul MARTIN,100000,10000\n"
    "  IWSUCACT1|2||E2,Anne MARTIN,80000,8000\n"
    "  IWSUCDUP1|1||E2,Anne MARTIN,60000,5000\n"
    "  IWSUCDUP1|2||E4,Luc MARTIN,30000,1000\n"
    "  IWSUCDUP1|3||E3,Anne MARTIN,50000,4000\n"
    "  IWEVODRDONA1|1||100,0,0,0,18000,0,0\n"
    "  IWEVODRDONA1|2||50,0,0,0,0,0,0\n"
    "  IWEVODRDONB1|1||0,0,0,0,5000,0,0\n";

TEST_F(EvolutionReport, HeirsMatchByNameAndTheSumsAddWhatIsShown) {
  const struct {
    std::string date;
    EvolCells heritiers;
    std::vector<std::string> total;
    std::vector<std::string> ir;
    std::vector<std::string> recap;
  } cas[] = {
      {EvolDate("20240307", "07-03-2024"),
       {{"Paul MARTIN", "100 000", "10 000", "", "", "", ""},
        {"Anne MARTIN", "80 000", "8 000", "50 000", "4 000", "-30 000", "-4 000"},
        {"Luc MARTIN", "", "", "30 000", "1 000", "", ""}},
       {"", "180 000", "18 000*", "80 000", "5 000*", "-30 000", "-4 000"},
       {"I.R. exceptionnel", "150", "", "-150"},
       {"", "18 150", "5 000", "-13 150"}},
      {EvolDate("20240306", "06-03-2024"),
       {{"Paul MARTIN", "", "", "100 000", "10 000", "", ""},
        {"Anne MARTIN", "50 000", "4 000", "80 000", "8 000", "30 000", "4 000"},
        {"Luc MARTIN", "30 000", "1 000", "", "", "", ""}},
       {"", "80 000", "5 000*", "180 000", "18 000*", "30 000", "4 000"},
       {"I.R. exceptionnel", "", "150", "150"},
       {"", "5 000", "18 150", "13 150"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.date);
    Recommence();
    Lance(c.date + kEvolHeritiers, "C", "IMPEVOL,1,N,N,N,O,N");
    EvolCells heritiers = Prefixe("L1/50");
    const EvolCells pairs = Prefixe("L2/50");
    ASSERT_EQ(heritiers.size() + pairs.size(), 3u);
    heritiers.insert(heritiers.begin() + 1, pairs[0]);
    EXPECT_EQ(heritiers, c.heritiers);
    const EvolCells totaux = Prefixe("FMG/50");
    ASSERT_EQ(totaux.size(), 1u);
    EXPECT_EQ(totaux[0], c.total);
    // Several rows of one situation add up, amount and total alike.
    const EvolCells recap = Prefixe("L1/88");
    ASSERT_EQ(recap.size(), 4u);
    EXPECT_EQ(recap[0], c.ir);
    EXPECT_EQ(Prefixe("FMG/88"), EvolCells{c.recap});
  }
}

TEST_F(EvolutionReport, MoreHeirsThanTheOldTableHeldAreAllPrinted) {
  std::string lignes;
  for (int i = 1; i <= 20; ++i) {
    const std::string n = std::to_string(i);
    lignes += "  IWSUCACT1|" + n + "||A" + n + ",Actuel " + n + ",1000,100\n";
    lignes += "  IWSUCDUP1|" + n + "||S" + n + ",Simule " + n + ",2000,200\n";
  }
  Lance(lignes, "C", "IMPEVOL,1,N,N,N,O,N");
  const EvolCells impairs = Prefixe("L1/50");
  const EvolCells pairs = Prefixe("L2/50");
  ASSERT_EQ(impairs.size() + pairs.size(), 40u);
  EXPECT_EQ(pairs.back(), (std::vector<std::string>{"Simule 20", "", "", "2 000", "200", "", ""}));
  EXPECT_EQ(Prefixe("FMG/50"),
            (EvolCells{{"", "20 000", "2 000*", "40 000", "4 000*", "", ""}}));
}

TEST_F(EvolutionReport, TheWizardsClassPrintsTheWholeStudy) {
  RegisterWealthReviewReports();
  CodeDossierCourant = "DU" + EvolNumero("M") + "1";
  Charge(EvolFoyer("M") + "rows\n  IWTYPIMP 0 0 | IMPEVOL,1,O,O,O,N,N\n" +
         EvolDate("20240307", "07-03-2024") + kEvolPatrimoine +
         "  IWEVOLFLUACT|1||CLIREV,K,40000,50000,Salaire\n"
         "  IWEVOLFLUPAS|4||CLICHA,K,5000,6000,Impôt\n" + kEvolHeritiers);
  EXPECT_EQ(ImprimeParCode("IMPEVOL"), "Timp_evol1_V2");
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_Evolution du patrimoine", "Entête de chapitre;IMPEVOL1;1",
                         "Evolution des biens ;IMPEVOL1;2", "Evolution des biens ;IMPEVOL1;2",
                         "Evolution du budget disponible ;IMPEVOL1;3",
                         "Succession de Sophie MARTIN;IMPEVOL1;4"}));
  EXPECT_EQ(trace.scripts.size(), 2u);
  EXPECT_EQ(testing::ImagesSurLePied(canevas), std::vector<std::string>{});
  const std::string pdf = EcritPdf("evolution_report");
  const std::string info = testing::RunCommand("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:           5"), std::string::npos) << info;
}

}  // namespace
}  // namespace velmora
