// The assets, yield and flows reports of the older layout on small jobs:
// the rows their tables draw where the older layout differs from the
// current one, and the figures the twins share.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/settings/edition.h"
#include "platform/text_encoding.h"
#include "reports/current/wealth_review/register.h"
#include "reports/older/wealth_review/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

using Cellules = std::vector<std::string>;
using Rangee = testing::TraceEnregistree::Rangee;

// Jean and Marie DUPONT of dossier DU000001 under a regime and a status,
// with the rubrics the assets report reads.
std::string Foyer(const char* regime = "30002", const char* statut = "M",
                  const std::string& numero = "000001") {
  std::string r = "records CLIENT\n";
  for (const char* personne : {"1", "2", "3"}) {
    const bool client = personne[0] == '1';
    r += "  record\n    1 = DU\n    2 = " + numero + "\n    3 = " + personne +
         "\n    4 = DUPONT\n    6 = " + (client ? "Jean" : "Marie") + "\n    13 = " + statut +
         "\n    23 = " + regime + "\n    67 = " + (client ? "Jean" : "Marie") + "\n";
  }
  return r + R"(
records RUBRIQUE
  record
    1 = 01
    2 = 001
    3 = Immobilier d'usage
  record
    1 = 01
    2 = 003
    3 = Locaux professionnels
  record
    1 = 03
    2 = 000
    3 = Immobilier de rapport
  record
    1 = 30
    2 = 001
    3 = Liquidités
  record
    1 = 50
    2 = 000
    3 = Engagements
  record
    1 = 50
    2 = 001
    3 = Caution
  record
    1 = 60
    2 = 001
    3 = Salaires
)";
}

class OlderWealthReview : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    RegisterWealthReviewReports();
    RegisterOlderWealthReviewReports();
  }
  void TearDown() override {
    CodeEdition = "";
    TitreProduit = "";
    testing::ReportHarness::TearDown();
  }

  // Prints a print code of the older layout (or the current one) on the rows.
  void Lance(const std::string& code, const std::string& options, const std::string& lignes,
             testing::Famille famille = testing::Famille::Ancienne,
             const std::string& foyer = Foyer()) {
    Recommence();
    Charge(foyer + "\nrows\n  IWTYPIMP 0 0 | " + options + "\n" + lignes);
    ImprimeParCode(code, "", famille);
  }

  std::vector<Rangee> Rangees(const std::string& style) const {
    return trace.RangeesDeStyle(style);
  }
  // The position of the first row of `style` in the trace; -1: none.
  int Position(const std::string& debut) const {
    for (size_t i = 0; i < trace.rangees.size(); ++i)
      if (trace.rangees[i].descripteur.rfind(debut, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  // Whether the pages hold a text (given in the program's encoding).
  bool Page(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  bool Script(const std::string& ligne) const {
    for (const auto& s : trace.scripts)
      if (std::find(s.begin(), s.end(), ligne) != s.end()) return true;
    return false;
  }
};

const char kDeuxGroupes[] = R"(
  IWPATRIM 1 1 | ,DU0000011010010000000,100000,100000,Maison,Propre,2001
  IWPATRIM 1 2 | ,DU0000011010030000000,80000,80000,Cabinet,Propre,2010
  IWPATRIM 5 1 | ,DU0000012300010000000,20000,20000,Livret,Propre,2019
)";

TEST_F(OlderWealthReview, AssetsGroupInTheOlderWidthsWithTheTotalInTheDateColumn) {
  Lance("IMPPAT", "IMPPAT,1,N,O", kDeuxGroupes);
  std::vector<std::string> titres;
  for (const Rangee& r : Rangees("SST1")) titres.push_back(r.cellules[0]);
  // The professional good after the private one heads a group of its own.
  EXPECT_EQ(titres, (Cellules{"Immobilier d'usage privé", "Immobilier d'usage professionnel",
                              "Liquidités"}));
  EXPECT_EQ(Rangees("SST1")[0].descripteur, "SST1/60,20,17,20,20,20,20/g,d,d,d,d,d,d");
  // Each group's subtotal comes before the next group's heading.
  const std::vector<Rangee> sousTotaux = Rangees("FSST1");
  ASSERT_EQ(sousTotaux.size(), 3u);
  EXPECT_EQ(sousTotaux[0].cellules, (Cellules{" ", " ", "", "100 000", "", "", "100 000"}));
  // The partner's savings fill only the partner's column.
  const std::vector<Rangee> details = Rangees("L1");
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[2].cellules,
            (Cellules{"Liquidités : Livret", "2019", "Propre", "", "20 000", "", "20 000"}));
  EXPECT_EQ(Rangees("FMG")[0].cellules,
            (Cellules{"Total de l'actif  ", "200 000", "", "180 000", "20 000", "", ""}));
  // The holding mode's heading on one line; no Talmo band outside Talmo.
  EXPECT_EQ(Rangees("TMG")[1].cellules[2], "de détent°");
  EXPECT_TRUE(Rangees("TBGC").empty());
  EXPECT_TRUE(Rangees("EFHC").empty());
  EXPECT_FALSE(Rangees("EFH").empty());
}

TEST_F(OlderWealthReview, TheOkapiSubtotalHasEightColumnsInTheThemesColour) {
  CodeEdition = "OKAPIWEALTHCO";
  TitreProduit = "KORVANE IV";
  Lance("IMPPAT", "IMPPAT,1,N,O", kDeuxGroupes);
  std::vector<Rangee> sousTotaux;
  for (const Rangee& r : trace.rangees)
    if (r.descripteur.rfind("(L)(G100)", 0) == 0) sousTotaux.push_back(r);
  ASSERT_EQ(sousTotaux.size(), 3u);
  EXPECT_NE(sousTotaux[0].descripteur.find("/50,20,10,15,20,20,20,20/g,d,d,d,d,d,d,d"),
            std::string::npos);
  EXPECT_EQ(sousTotaux[0].descripteur.find("RTF_BLANC"), std::string::npos);
  EXPECT_EQ(sousTotaux[0].cellules.size(), 8u);
  EXPECT_EQ(sousTotaux[0].cellules[0], "Total Immobilier d'usage privé");
}

TEST_F(OlderWealthReview, TheJointOffBalanceItemNamesTheKindOfJointOwnership) {
  struct Cas {
    const char* regime;
    const char* statut;
    const char* beneficiaire;
    const char* numero;  // a household of its own: the records loaded stay
  } cas[] = {{"30005", "M", "Indivision", "000002"},
             {"30002", "P", "Indivision", "000003"},
             {"30002", "M", "Commun    ", "000004"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.regime + std::string(" ") + c.statut);
    Lance("IMPPAT", "IMPPAT,1,N,N,N,O",
          std::string("  IWPATHB 1 1 | ,DU") + c.numero + "3500010000000,30000,,Caution du bail\n",
          testing::Famille::Ancienne, Foyer(c.regime, c.statut, c.numero));
    ASSERT_EQ(Rangees("L1").size(), 1u);
    EXPECT_EQ(Rangees("L1")[0].cellules[2], c.beneficiaire);
    // The older paragraph closes the chapter.
    EXPECT_TRUE(Page("l'exécution demeure éventuelle, n'ont pas actuellement"));
  }
}

TEST_F(OlderWealthReview, TheSynthesisNamesTheNetPosition) {
  struct Cas {
    const char* lignes;
    Cellules net;
    const char* etiquette;
    const char* valeurPassif;  // the liabilities bar of the net chart
  } cas[] = {
      {"  IWPATRIM 5 1 | ,DU0000011300010000000,100000,100000,Livret,Propre,2019\n",
       {"", "", "", " Actif net", "100 000", ""}, "#ETIQUETTES=Actif net", "#VALEURS=#2 0"},
      {"  IWPATRIM 5 1 | ,DU0000011300010000000,10000,10000,Livret,Propre,2019\n"
       "  IWPASSIF 6 1 | ,DU0000011500010000000,,40000,Dette,20300101\n",
       {" Passif net", "30 000", "", "", "", ""}, "#ETIQUETTES=Passif net", "#VALEURS=#2 40000"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.etiquette);
    Lance("IMPPAT", "IMPPAT,1,N,N,N,N,N,O", c.lignes);
    const std::vector<Rangee> totaux = Rangees("FMG");
    ASSERT_EQ(totaux.size(), 2u);
    EXPECT_EQ(totaux[1].cellules, c.net);
    EXPECT_TRUE(Script(c.etiquette));
    EXPECT_TRUE(Script(c.valeurPassif));
    // The older totals: a spacer, "EFH" and "FHG", no Talmo band.
    EXPECT_TRUE(Rangees("EFHC").empty());
    EXPECT_EQ(Rangees("FHG").size(), 1u);
  }
}

TEST_F(OlderWealthReview, BigTotalsChartInThousandsButThePieInUnits) {
  Lance("IMPPAT", "IMPPAT,1,N,N,N,N,O,O",
        "  IWPATRIM 5 1 | ,DU0000011300010000000,60000000,60000000,Compte,Propre,2019\n"
        "  IWPATRIM 5 2 | ,DU0000011300010000000,3,3,Reste,Propre,2019\n");
  EXPECT_TRUE(Script("#VALEURS=#1 60000"));     // breakdown bars, in thousands
  EXPECT_TRUE(Script("#VALEURS=#1 60000003"));  // synthesis pie, in units
  // The breakdown's savings row: 60 000 003 has its percentage; the older
  // rows around the totals.
  EXPECT_FALSE(Rangees("(L)(G90)(AG9)()(RTF_COULEUR)").empty());
  EXPECT_TRUE(Rangees("LHGC").empty());
}

TEST_F(OlderWealthReview, ABreakdownSumOfThreeHasNoPercentage) {
  Lance("IMPPAT", "IMPPAT,1,N,N,N,N,O",
        "  IWPATRIM 4 1 | ,DU0000011300010000000,3,3,Action,Propre,2019\n"
        "  IWPATRIM 5 1 | ,DU0000011300010000000,1000,1000,Livret,Propre,2019\n");
  std::vector<Cellules> lignes;
  for (const Rangee& r : trace.rangees)
    if (r.descripteur.rfind("STYLE", 0) == 0) lignes.push_back(r.cellules);
  ASSERT_GE(lignes.size(), 6u);
  EXPECT_EQ(lignes[4][1], "3");
  EXPECT_EQ(lignes[4][2], "");
  EXPECT_NE(lignes[5][2], "");
  // Two empty lines open the chapter outside Talmo.
  EXPECT_TRUE(Rangees("TBGC").empty());
}

TEST_F(OlderWealthReview, YieldCellsPrintAsTheProducerWroteThem) {
  Lance("IMPREND", "IMPREND,1,N,O",
        "  IWTABREND 1 3001 | DU0000013030010001,Studio,120000,0,0.00,5400,0.00\n"
        "  IWTABREND 1 3002 | DU0000011030020001,Duplex,250000,7200,1200,6000,2.40\n",
        testing::Famille::Ancienne, Foyer("30005"));
  const std::vector<Rangee> lignes = Rangees("L1");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].cellules, (Cellules{"Studio", "120 000", "", "0", "5 400", "", "Indivision"}));
  EXPECT_EQ(lignes[1].cellules[5], "2,40 %");
  EXPECT_EQ(lignes[0].descripteur, "L1/42,20,20,20,20,20,30/g,d,d,d,d,d,g");
  EXPECT_EQ(Rangees("TMG")[0].cellules[6], "Propri.");
  EXPECT_EQ(signets, (Cellules{"IMP_Rendement", "Rendement des biens ;IMPREND;2"}));
  // The owner's heading is set to the left of its column as its names are:
  // 42 + 5 x 20 = 142 mm after the first column's heading, both at the
  // same inner margin (centred, it would sit further right).
  EXPECT_EQ(Rangees("THG2")[0].descripteur, "THG2/42,20,20,20,20,20,30/g,c,c,c,c,c,g");
  EXPECT_EQ(Rangees("TMG")[0].descripteur, "TMG/42,20,20,20,20,20,30/g,c,c,c,c,c,g");
  auto abscisse = [this](const std::string& texte) {
    std::istringstream lignes(Pages());
    for (std::string l; std::getline(lignes, l);)
      if (l.size() > texte.size() && l.ends_with(texte)) {
        std::istringstream champs(l);
        int page = 0;
        double x = 0;
        champs >> page >> x;
        return x;
      }
    return -1.0;
  };
  const double designation = abscisse("| D\xC3\xA9signation du bien");
  ASSERT_GT(designation, 0) << Pages();
  EXPECT_NEAR(abscisse("| Propri.") - designation, 142.0, 0.05) << Pages();
}

TEST_F(OlderWealthReview, FlowsWithoutIncomeSayNothingButTheSum) {
  Lance("IMPFLUX", "IMPFLUX,1,N,O", "");
  EXPECT_TRUE(trace.rangees.empty());
  EXPECT_TRUE(Page("Le cumul des revenus s'élève à 0 €.")) << Pages();
}

TEST_F(OlderWealthReview, ChargesAboveIncomeShowTheNeed) {
  Lance("IMPFLUX", "IMPFLUX,1,N,N,O,O",
        "  IWFLUXREV 1 1 | ,DU0000011600010000000,30000,Salaire\n"
        "  IWFLUXCHA 1 1 | ,DU0000011600010000000,40000,Prêt,03-2027\n");
  EXPECT_EQ(Rangees("L1")[0].cellules[1], "03 - 2027");
  const std::vector<Rangee> totaux = Rangees("FMG");
  ASSERT_FALSE(totaux.empty());
  EXPECT_EQ(totaux.back().cellules, (Cellules{"", "", "", " Besoin de revenus", "10 000", ""}));
  EXPECT_TRUE(Page("fait apparaître un déficit de 10 000"));
  EXPECT_TRUE(Script("#ETIQUETTES=Déficit"));
  EXPECT_TRUE(Script("#ETIQUETTES=Besoin rev."));
  EXPECT_TRUE(Script("#POLICES=TAILLETEXTES=120+3"));
  EXPECT_TRUE(Rangees("EFHC").empty());
}

TEST_F(OlderWealthReview, FlowsWhoseOwnersSumToNothingStillCloseTheTable) {
  Lance("IMPFLUX", "IMPFLUX,1,N,O",
        "  IWFLUXREV 1 1 | ,DU0000011600010000000,5000,Prime\n"
        "  IWFLUXREV 1 2 | ,DU0000011600010000000,-5000,Reprise\n"
        "  IWFLUXREV 1 3 | ,DU0000017600010000000,100,Autre\n");
  EXPECT_EQ(Rangees("FMG").size(), 1u);
  EXPECT_EQ(Rangees("FBG").size(), 1u);
  // The row of holder 7 prints in the joint column and is reported.
  EXPECT_EQ(Rangees("L1")[2].cellules, (Cellules{"Salaires : Autre", "", "", "100"}));
  EXPECT_EQ(trace.anomalies.size(), 1u);
}

// The same rows in both layouts: the same figures.
TEST_F(OlderWealthReview, BothLayoutsPrintTheSameTotals) {
  for (testing::Famille famille : {testing::Famille::Actuelle, testing::Famille::Ancienne}) {
    Lance("IMPPAT", "IMPPAT,1,N,O", kDeuxGroupes, famille);
    const Cellules total = Rangees("FMG")[0].cellules;
    EXPECT_NE(std::find(total.begin(), total.end(), "200 000"), total.end());
    EXPECT_NE(std::find(total.begin(), total.end(), "180 000"), total.end());
  }
}

}  // namespace
}  // namespace velmora
