// The holding takeover studies. Under tax integration, GARNIER's demo study
// as its producer wrote it (tests/simulations/business/golden), with single
// rows replaced to reach the other branches; under the parent-subsidiary
// regime, a small job of two buyers. The golden was read against the rows
// before it was kept: the fund 25.0000 % and 50 000, Lucie 75.0000 % and
// 150 000 of the holding's 200 000 of equity, the columns adding to
// 100 % (the whole, without its decimals) and 200 000; the senior loan
// 200 000 in 7 yearly instalments at 4.00 %; the four-column target table
// (option 0); seven yearly rows, the first at 110 000 before tax and 47 678
// of cash, a return of 23.84 % against 4.00 %.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/print_rows.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/text_encoding.h"
#include "reports/current/business/holding_subsidiary_report.h"
#include "reports/current/business/takeover_dump_fixture.h"

namespace velmora {
namespace {

std::vector<std::string> LignesHolding(const std::vector<std::string>& remplace = {}) {
  return testing::LignesDumpReprise("garnier_holding.txt", remplace);
}

class HoldingReport : public testing::RapportRepriseDump {};

// A mezzanine debt with its premium: the premium's tables join the others.
const std::vector<std::string> kAvecPrime = {
    "IW_EMPRUNT|00001||200 000,7,4.00 %,100 000,8,6.00 %,6 000,12 345,9.00 %", "IW_CPRIME|||O"};

TEST_F(HoldingReport, GarnierDemoAgainstGoldens) {
  Lance("IMPSIMH1", LignesHolding());
  EXPECT_EQ(Entrees(), (std::vector<std::string>{
                         "IMP_Simulation : Reprise", "Page de garde;IMPSIMH1;1",
                         "Informations générales;IMPSIMH1;5",
                         "Paramétrage de l'investissement;IMPSIMH1;4",
                         "Compte de résultat fiscal et financier;IMPSIMH1;5",
                         "Rentabilité;IMPSIMH1;5"}));
  // The buyers' totals are the columns' sums.
  EXPECT_TRUE(Rangee({"", "100 %", "200 000"}));
  EXPECT_TRUE(Texte("Rentabilité"));
  EXPECT_TRUE(Texte("(4,00 %)"));
  EXPECT_TRUE(Texte("Apport par le fonds d'investissement"));
  const std::string cle = std::string(testing::kGoldenReprise) + "garnier_holding.";
  testing::CompareAvecGolden(cle + "pages.txt", Pages());
  testing::CompareAvecGolden(cle + "rtf", Rtf());
  EcritPdf("business_garnier_holding");
}

TEST_F(HoldingReport, ContributionAgainstABalancingPayment) {
  Lance("IMPSIMH1", LignesHolding({"IW_SOULTE|00001||O,"}));
  // The contribution line reads the debt (summary cell 7), not the fund.
  EXPECT_TRUE(Rangee({"Valorisation de la cible", "400 000", "",
                      "Apport de fonds propres par les apporteurs", " 150 000"}));
  EXPECT_TRUE(Rangee({"Chiffre d'affaires HT", " 1 200 000", "",
                      "Apport des titres à la charge de la Soulte", " 200 000"}));
  EXPECT_FALSE(Texte("LES REPRENEURS"));
  // The senior column alone, no premium footnote, the Charasse note.
  EXPECT_FALSE(Texte("MEZZANINE IN FINE"));
  EXPECT_TRUE(Texte("SENIOR"));
  EXPECT_FALSE(Texte("(*) Il s'agit généralement d'obligations convertibles"));
  EXPECT_TRUE(Texte("l'application de l'amendement Charasse"));
  EXPECT_FALSE(Texte("Grâce au principe de l'intégration fiscale"));
  EXPECT_FALSE(Texte("La dette mezzanine"));
  EXPECT_FALSE(Texte("SANS PRIME DE"));
}

TEST_F(HoldingReport, AMezzanineDebtAddsThePremiumTables) {
  Lance("IMPSIMH1",
        LignesHolding({"IW_EMPRUNT|00001||200 000,7,4.00 %,100 000,8,6.00 %,6 000,12 345,9.00 %",
                    "IW_CPRIME|||O"}));
  EXPECT_TRUE(Texte("SANS PRIME DE \"NON CONVERSION\""));
  EXPECT_TRUE(Texte("AVEC PRIME DE \"NON CONVERSION\""));
  EXPECT_TRUE(Texte("MEZZANINE IN FINE(*)"));
  EXPECT_TRUE(Texte("le montant de la prime serait de 12 345 €,  calculée à partir d'un taux "
                    "majoré à 9,00 % au lieu de 6,00 %."));
  EXPECT_TRUE(Texte("(1) Remboursement In Fine auquel s'ajoute la prime de non conversion."));
  // Two target tables and two holding tables, the notes twice.
  int cibles = 0, holdings = 0;
  for (const auto& r : trace.rangees) {
    if (r.cellules == std::vector<std::string>{"COMPTE DE RESULTAT FISCAL DE LA CIBLE"}) ++cibles;
    if (r.cellules ==
        std::vector<std::string>{"COMPTE DE RESULTAT FISCAL ET FINANCIER DU HOLDING"})
      ++holdings;
  }
  EXPECT_EQ(cibles, 2);
  EXPECT_EQ(holdings, 2);
}

TEST_F(HoldingReport, TheCalculationOptionChoosesTheTargetTablesColumns) {
  const struct {
    const char* option;
    size_t colonnes;
  } cas[] = {{"IW_OPTION|00001||0,", 4}, {"IW_OPTION|00001||1,", 5}, {"IW_OPTION|00001||,", 5}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.option);
    Lance("IMPSIMH1", LignesHolding({c.option}));
    bool trouve = false;
    for (const auto& r : trace.rangees)
      if (r.cellules.size() > 2 && r.cellules[2] == "IS théorique") {
        EXPECT_EQ(r.cellules.size(), c.colonnes);
        trouve = true;
      }
    EXPECT_TRUE(trouve);
    EXPECT_EQ(Texte("distribution"), c.colonnes == 5);
  }
}

// The integration's yearly tables print "Année" and "Année k" whole on one
// line in their year column: "Année 7" in Calibri 9 takes about 10.7 mm
// and the cell keeps 1 mm of margin on each side, more than the 10 mm the
// column had (where the heading came out "Ann-" / "ée"). Every form of the
// target table (four and five columns, the premium's) and the holding's.
TEST_F(HoldingReport, TheYearColumnHoldsTheYearOnOneLine) {
  const struct {
    const char* nom;
    std::vector<std::string> remplace;
  } cas[] = {
      {"four columns", {"IW_OPTION|00001||0,"}},
      {"five columns", {"IW_OPTION|00001||1,"}},
      {"with the premium", kAvecPrime},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Lance("IMPSIMH1", LignesHolding(c.remplace));
    const std::string pages = Pages();
    EXPECT_EQ(pages.find("| Ann-\n"), std::string::npos);
    EXPECT_NE(pages.find(Cp1252ToUtf8("| Année\n")), std::string::npos);
    for (int k = 1; k <= 7; ++k)
      EXPECT_NE(pages.find(Cp1252ToUtf8("| Année " + std::to_string(k) + "\n")),
                std::string::npos)
          << k;
  }
}

// The holding's table lays its twelve columns over the 186 mm of the page
// (12 to 198 mm) and prints every heading word whole: in Calibri 9
// "Dividendes" takes 14.25 mm, "remboursé" 14.16 and "déductibles" 14.94,
// more than the 13.96 mm a 16 mm column leaves inside its 1.02 mm margins,
// so the words came out cut ("Dividend-" / "es"). In Calibri 8 they take
// 12.67, 12.59 and 13.28 mm, and the premium's "charges(**)" 13.37 mm
// (more than a 15 mm column's 12.96). Each heading line of the laid-out page is
// measured in its own font against the column it stands in (found by its
// centre); a line of several words may wrap between them ("charges" /
// "(**)"), never inside one.
TEST_F(HoldingReport, TheHoldingTableHeadingsStandWholeInTheirColumns) {
  const struct {
    const char* nom;
    std::vector<std::string> remplace;
  } cas[] = {
      {"without the premium", {}},
      {"with the premium", kAvecPrime},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Lance("IMPSIMH1", LignesHolding(c.remplace));
    std::vector<int> w;
    for (const auto& r : trace.rangees)
      if (r.cellules.size() == 12 && r.cellules[6] == "Dividendes") {
        const size_t debut = r.descripteur.find('/') + 1;
        std::istringstream liste(r.descripteur.substr(debut, r.descripteur.find('/', debut) - debut));
        for (std::string x; std::getline(liste, x, ',');) w.push_back(std::atoi(x.c_str()));
        break;
      }
    ASSERT_EQ(w.size(), 12u);
    EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), 186);
    // The centres of the columns, the table centred between 10 and 200 mm.
    std::vector<double> centres;
    double gauche = 12;
    for (int l : w) {
      centres.push_back(gauche + l / 2.0);
      gauche += l;
    }
    std::istringstream pages(Pages());
    bool dedans = false;
    std::set<std::string> vus;
    int lignes = 0, tableaux = 0;
    for (std::string ligne; std::getline(pages, ligne);) {
      const size_t barre = ligne.find(" | ");
      if (barre == std::string::npos) continue;
      const std::string texte = Utf8ToCp1252(ligne.substr(barre + 3));
      if (texte == "COMPTE DE RESULTAT FISCAL ET FINANCIER DU HOLDING") {
        dedans = true;
        ++tableaux;
      }
      if (!dedans) continue;
      if (texte.rfind("Année ", 0) == 0) {  // the first year's row
        dedans = false;
        continue;
      }
      std::istringstream champs(ligne.substr(0, barre));
      int page = 0;
      double x = 0, y = 0;
      CanvasFont police;
      champs >> page >> x >> y >> police.face >> police.size;
      if (texte.find_first_not_of(' ') == std::string::npos || texte.find("HOLDING") != std::string::npos ||
          texte.find("CONVERSION") != std::string::npos)
        continue;
      ++lignes;
      EXPECT_NE(texte.back(), '-') << texte;
      EXPECT_EQ(police.size, 8) << texte;
      size_t k = 0;
      while (k + 1 < centres.size() && std::fabs(centres[k] - x) > 0.6) ++k;
      ASSERT_NEAR(centres[k], x, 0.6) << texte;
      EXPECT_LE(TextWidthMm(police, texte), w[k] - 2 * 1.02) << texte << " in " << w[k] << " mm";
      vus.insert(texte);
    }
    // The premium adds the table with the premium.
    EXPECT_EQ(tableaux, c.remplace.empty() ? 1 : 2);
    EXPECT_GE(lignes, 25 * tableaux);
    for (const char* mot : {"Dividendes", "remboursé", "Intérêts d'", "déductibles", "trésorerie"})
      EXPECT_TRUE(vus.count(mot)) << mot;
  }
}

TEST_F(HoldingReport, TheReturnSentenceComparesTheSeniorRate) {
  const std::string premiere =
      "IW_SIMREPR|00003||An 1,110 000,8 000,4 000,106 000,22 250,80 000,27 500,22 250,33 322,"
      "51 928,51 928,200 000,6.00";
  const struct {
    const char* taux;
    const char* imprime;
    bool phrase;
  } cas[] = {{"4.50 %", "4,50 %", true}, {"6.00 %", "6,00 %", false}, {"7.25 %", "7,25 %", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.taux);
    Lance("IMPSIMH1",
          LignesHolding({premiere, std::string("IW_EMPRUNT|00001||200 000,7,") + c.taux +
                                    ",0,0,0.00 %,0,0,0.00 %"}));
    EXPECT_EQ(Texte(std::string("de l'emprunt souscrit (") + c.imprime + ")"), c.phrase);
    EXPECT_TRUE(Texte("il peut y avoir fusion"));
  }
}

TEST_F(HoldingReport, OnlyTheJobsOwnCommentsPrint) {
  Recommence();
  Charge(testing::kFoyerGarnier);
  std::string erreur;
  EXPECT_TRUE(testing::ChargeLignesDump(
      LignesHolding({"IW_SIMREPR|00004|00003|Commentaire {du} \\travail\\"}), &erreur));
  EcritLigneInterfa("20240101000000", "IW_SimRepr", 4, 2, "Commentaire d'un autre travail");
  EcritLigneInterfa("20990101000000", "IW_SimRepr", 4, 2, "Commentaire d'un travail suivant");
  ImprimeParCode("IMPSIMH1", "IMPSIMH1,1,N,N,N,O,N");
  EXPECT_TRUE(Texte("Commentaire {du} \\travail\\"));
  EXPECT_FALSE(Texte("autre travail"));
  EXPECT_FALSE(Texte("travail suivant"));
  // The writer escapes the RTF's own characters.
  EXPECT_NE(Rtf().find("Commentaire \\{du\\} \\\\travail\\\\"), std::string::npos);
}

TEST_F(HoldingReport, FlagsChooseCoverAndChapters) {
  Lance("IMPSIMH1", LignesHolding({"IWTYPIMP|||IMPSIMH1,1,N,O,N,N,N"}));
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"IMP_Simulation : Reprise",
                                               "Informations générales;IMPSIMH1;5"}));
  EXPECT_TRUE(Texte("LES REPRENEURS"));
  EXPECT_FALSE(Texte("CARACTERISTIQUES DE L'EMPRUNT"));
}

// Two buyers; the summary's cells 10 and 11 hold other figures than their
// sums, which the total row must not print.
const std::vector<std::string> kMereFille = {
    "IWTYPIMP|||IMPSIMH2,1,O,O,O,O",
    "IW_SIMREPR|00001||500 000,80 000,2.00 %,900 000,60 000,250 000,500 000,250 000,5,3.50 %,"
    "12 500,99 999,500 000",
    "IW_SIMREPR|00001|00001|Lucie GARNIER,60.0000 %,150 000",
    "IW_SIMREPR|00001|00002|Paul GARNIER,40.0000 %,100 000",
    "IW_SIMREPR|00002||21 000,250 000",
    "IW_SIMREPR|00002|00001|  Année 1,8 750,46 633,55 383,203 367",
    "IW_SIMREPR|00002|00002|  Année 2,7 118,48 265,55 383,155 102",
    "IW_SIMREPR|00003|00001|An 1,76 000,3 800,8 750,-12 550,-12 550,0,76 000,55 383,20 617,"
    "20 617,0",
    "IW_SIMREPR|00003|00002|An 2,77 520,3 876,7 118,-11 000,-23 550,0,77 520,55 383,22 137,"
    "42 754,0",
};

TEST_F(HoldingReport, ParentSubsidiaryStudy) {
  Lance("IMPSIMH2", kMereFille);
  EXPECT_EQ(Entrees(), (std::vector<std::string>{
                         "IMP_Simulation : Reprise", "Page de garde;IMPSIMH2;1",
                         "Informations générales;IMPSIMH2;5", "Compte de résultat;IMPSIMH2;4",
                         "Trésorerie du holding;IMPSIMH2;5"}));
  EXPECT_TRUE(Rangee({"", "100 %", "250 000"}));
  EXPECT_TRUE(Texte("régime mère-fille"));
  EXPECT_TRUE(Texte("TABLEAU D'AMORTISSEMENT DE L'EMPRUNT"));
  EXPECT_FALSE(Texte("EMPRUNT SENIOR"));
  // Balance sheet: participation 500 000, equity 250 000, debt 250 000,
  // totals 500 000 and the liabilities' 500 000.
  EXPECT_TRUE(Rangee({"Participations", ":", "500 000", "", "Fonds propres", ":", "250 000"}));
  EXPECT_TRUE(Rangee({"", "", "500 000", "", "", "", "500 000"}));
  EXPECT_TRUE(Rangee({"Année 2", "77 520", "", "3 876", "7 118", "-11 000", "-23 550"}));
  EXPECT_TRUE(Rangee({"Année 1", "76 000", "55 383", "20 617", "20 617"}));
  EXPECT_TRUE(Rangee({"", "21 000", "250 000"}));
  EXPECT_TRUE(Texte("que le manque de revenu empêche d'absorber."));
  const auto l2 = Cellules("L2/20,20,20,20,20");
  EXPECT_FALSE(l2.empty());
}

}  // namespace
}  // namespace velmora
