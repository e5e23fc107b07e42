// The takeover of a sole proprietorship: GARNIER's demo study (Lucie takes
// over the hardware shop) as its producer wrote it, with single rows
// replaced to reach the other branches. The golden was read against the
// rows before it was kept: remunerations of 2023 and 2024 for a work date
// in 2025, 300 000 + 10 310 of duties = 310 310, 240 000 borrowed over 40
// quarterly instalments at 4.00 %; ten yearly rows of 320 000 of sales, the
// fiscal result of 2025 26 438 (320 000 - 293 562 of charges); the
// schedule's totals 52 374 of interest and 240 000 of capital under their
// columns; the social charges' bases adding to 464 629.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/current/business/sole_proprietorship_takeover_report.h"
#include "reports/current/business/takeover_dump_fixture.h"

namespace velmora {
namespace {

std::vector<std::string> LignesBoutique(const std::vector<std::string>& remplace = {}) {
  return testing::LignesDumpReprise("garnier_shop.txt", remplace);
}

const char kInformations[] =
    "IW_SIMREPR|00001||01/01/2025,   58 000 \x80,   60 000 \x80,      30.00 %,Commer\xE7" "ant,"
    "300 000 \x80,60 000 \x80,240 000 \x80,trimestrielle,40,4.00 %,0.00 %,10 310 \x80,";

class SoleProprietorshipTakeoverReport : public testing::RapportRepriseDump {};

TEST_F(SoleProprietorshipTakeoverReport, GarnierShopAgainstGoldens) {
  Lance("IMPSIMEI", LignesBoutique());
  EXPECT_EQ(Entrees(), (std::vector<std::string>{
                         "IMP_Simulation : Reprise", "Page de garde;IMPSIMEI;2",
                         "Entête de chapitre;IMPSIMEI;3", "Informations générales;IMPSIMEI;4",
                         "Paramètres du BIC;IMPSIMEI;5", "Synthèse des résultats;IMPSIMEI;6",
                         "Tableau d'amortissement;IMPSIMEI;7", "Détail des calculs;IMPSIMEI;8"}));
  EXPECT_TRUE(Rangee({"Rémunération de 2023", " :    58 000 €"}));
  EXPECT_TRUE(Rangee({"Rémunération de 2024", " :    60 000 €"}));
  EXPECT_TRUE(Rangee({"La personne est membre du centre de gestion agréé"}));
  // Sold to the seller's daughter who commits to run it: the allowance of
  // 300 000 leaves no duties on the price of 300 000, and says so.
  EXPECT_TRUE(Rangee({"Total", " : ", "300 000 €"}));
  EXPECT_TRUE(Rangee({"Abattement de 300 000 € appliqué (CGI art. 732 ter) : acquéreur descendant "
                      "du cédant qui s'engage à poursuivre l'exploitation cinq ans"}));
  // 2025, on the single base (B = 0.74 x (58 000 + C(B))), her basic pension
  // 17.87 % up to the ceiling from the 2025 incomes, the family
  // allowances' rate unrounded between 1.1 and 1.4 ceilings: her
  // contributions 18 992 (18 991.58); CSG and CRDS on the same base, the
  // training contribution of 0.25 % of the ceiling (117.75) left out,
  // (58 000 + 18 991.58 - 117.75) x 0.74 = 56 886.63: 320 000 of sales less
  // 250 000 + 18 991.58 + 9 303.47 of exact interest + 3 868.29 = 282 163 of
  // charges, 37 837 of profit; available 37 836.66 - 1 649.71 of
  // non-deductible CSG - 19 933.90 of capital = 16 253; tax 30 % = 11 351;
  // 4 902 left.
  EXPECT_TRUE(Rangee({"2025", " 320 000", " 282 163", " 37 837", " 16 253", " 11 351", " 4 902"}));
  // Interest, amortisation and the repayments' total under their columns,
  // the exact amounts added: the amortisation is the 240 000 lent; no
  // insurance.
  EXPECT_TRUE(Rangee({"", "52 374", "240 000", "", "", "292 374"}));
  EXPECT_TRUE(Rangee({"", "", "trimestriel", "amortmt", "", "trimestriel", "payés", "restant dû"}));
  // The bases, each the result two years before: their total adds the
  // euros printed.
  EXPECT_TRUE(Rangee({"", "475 530"}));
  EXPECT_TRUE(Texte("Le budget disponible a été calculé"));
  const std::string cle = std::string(testing::kGoldenReprise) + "garnier_takeover_shop.";
  testing::CompareAvecGolden(cle + "pages.txt", Pages());
  testing::CompareAvecGolden(cle + "rtf", Rtf());
  EcritPdf("business_garnier_takeover_shop");
}

TEST_F(SoleProprietorshipTakeoverReport, TheStudysStageChoosesItsChapters) {
  const struct {
    const char* drapeaux;
    std::vector<std::string> entrees;
  } cas[] = {
      {"IMPSIMEI,1,O,O,O,N,N,N,N",
       {"IMP_Simulation : Reprise", "Page de garde;IMPSIMEI;2", "Entête de chapitre;IMPSIMEI;3",
        "Informations générales;IMPSIMEI;4"}},
      {"IMPSIMEI,1,O,O,O,O,N,N,N",
       {"IMP_Simulation : Reprise", "Page de garde;IMPSIMEI;2", "Entête de chapitre;IMPSIMEI;3",
        "Informations générales;IMPSIMEI;4", "Paramètres du BIC;IMPSIMEI;5"}},
      {"IMPSIMEI,1,N,N,N,N,N,N,N", {"IMP_Simulation : Reprise"}},
      // The divider only on an exact "O".
      {"IMPSIMEI,1,N,,N,N,N,N,O", {"IMP_Simulation : Reprise", "Détail des calculs;IMPSIMEI;8"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.drapeaux);
    Lance("IMPSIMEI", LignesBoutique({std::string("IWTYPIMP|||") + c.drapeaux}));
    EXPECT_EQ(Entrees(), c.entrees);
  }
}

TEST_F(SoleProprietorshipTakeoverReport, GeneralInformationFromTheWorkDateAndTheCentre) {
  const struct {
    const char* date;
    const char* centre;
    const char* annees[2];
    const char* phrase;
  } cas[] = {
      {"15/03/2024", "n'est pas", {"Rémunération de 2022", "Rémunération de 2023"},
       "La personne n'est pas membre du centre de gestion agréé"},
      {"01/01/2025", "est", {"Rémunération de 2023", "Rémunération de 2024"},
       "La personne est membre du centre de gestion agréé"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.date);
    std::string ligne = kInformations;
    ligne.replace(ligne.find("01/01/2025"), 10, c.date);
    Lance("IMPSIMEI", LignesBoutique({ligne + c.centre + ",310 310 \x80,",
                                      "IWTYPIMP|||IMPSIMEI,1,O,O,O,N,N,N,N"}));
    for (const char* annee : c.annees) EXPECT_TRUE(Texte(annee)) << annee;
    EXPECT_TRUE(Rangee({c.phrase}));
    EXPECT_TRUE(Rangee({"Date de souscription", " : ", c.date}));
  }
}

// Duties the allowance takes whole are stored as nothing: the line says 0.
TEST_F(SoleProprietorshipTakeoverReport, DutiesTakenWholeByTheAllowancePrintZero) {
  std::string ligne = kInformations;
  ligne.replace(ligne.find("10 310 \x80"), 8, "  ");
  Lance("IMPSIMEI", LignesBoutique({ligne + "est,300 000 \x80,",
                                    "IWTYPIMP|||IMPSIMEI,1,O,O,O,N,N,N,N"}));
  EXPECT_TRUE(Rangee({"Les droits d'enregistrement", " : ", "0 \x80"}));
  EXPECT_TRUE(Rangee({"Total", " : ", "300 000 \x80"}));
}

TEST_F(SoleProprietorshipTakeoverReport, WithoutItsRowsAChapterKeepsItsTitle) {
  Lance("IMPSIMEI", {"IWTYPIMP|||IMPSIMEI,1,N,N,O,O,O,N,N"});
  EXPECT_TRUE(Texte("Informations générales"));
  EXPECT_FALSE(Texte("Généralités"));
  EXPECT_FALSE(Texte("PARAMETRAGE BIC"));
  EXPECT_FALSE(Texte("BUDGET DISPONIBLE"));
  // The budget's closing sentence prints all the same.
  EXPECT_TRUE(Texte("Le budget disponible a été calculé"));
}

TEST_F(SoleProprietorshipTakeoverReport, DecemberPeriodsTakeTheirOwnStyle) {
  Lance("IMPSIMEI",
        {"IWTYPIMP|||IMPSIMEI,1,N,N,N,N,N,O,N",
         "IW_SIMREPR|00003||  11-2025,800,1 200,1 200,,2 000,800,238 800",
         "IW_SIMREPR|00003|00001|  12-2025,796,1 204,2 404,,2 000,1 596,237 596",
         "IW_SIMREPR|00003|00002|  01-2026,792,1 208,1 208,,2 000,792,236 388",
         "IW_SIMREPR|00003|00003|  12-2026,788,1 212,2 420,,2 000,1 580,235 176"});
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (!r.cellules.empty() && r.cellules[0].find("-202") != std::string::npos)
      styles.push_back(r.descripteur.substr(0, r.descripteur.find('/')));
  const std::string pair =
      "(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),"
      "(L)(G90)(TG8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),"
      "(L)(G90)(TG8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR)";
  EXPECT_EQ(styles, (std::vector<std::string>{"L2", pair, "L2", pair}));
  // No heading row: neither the producer's headings nor the totals.
  EXPECT_FALSE(Texte("Mois-an"));
  EXPECT_TRUE(Rangee({"12-2026", "788", "1 212", "2 420", "", "2 000", "1 580", "235 176"}));
}

TEST_F(SoleProprietorshipTakeoverReport, TheTaxableProfitIsTheProfitLessTheSurcharge) {
  const struct {
    const char* benefice;
    const char* majoration;
    std::vector<std::string> colonnes;  // columns 4, 5 and 6
  } cas[] = {
      {"50000", "0", {"50 000", "", "50 000"}},
      {"50000", "12500", {"50 000", "12 500", "37 500"}},
      {"néant", "0", {"", "", ""}},  // not a whole number: counts 0
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.benefice);
    Lance("IMPSIMEI",
          LignesBoutique({"IWTYPIMP|||IMPSIMEI,1,N,N,N,N,N,N,O",
                          std::string("IW_SIMSEL8A|||2025,320 000,260 310,18 604,9 303,,5 345,,"
                                      "293 562,") +
                              c.benefice + "," + c.majoration +
                              ",7 931,26 438,320 000,260 310,18 604,,9 303,,5 345,2 280,19 934,"
                              "315 776,4 224,7 931,-3 707,"}));
    bool trouve = false;
    for (const auto& r : trace.rangees)
      if (r.cellules.size() == 12 && r.cellules[0] == "2025") {
        EXPECT_EQ(std::vector<std::string>(r.cellules.begin() + 3, r.cellules.begin() + 6),
                  c.colonnes);
        trouve = true;
      }
    EXPECT_TRUE(trouve);
  }
}

TEST_F(SoleProprietorshipTakeoverReport, TheDetailWithoutSocialChargesKeepsItsHeading) {
  std::vector<std::string> lignes;
  for (const std::string& l : LignesBoutique({"IWTYPIMP|||IMPSIMEI,1,N,N,N,N,N,N,O"}))
    if (l.rfind("IW_SIMSEL8B", 0) != 0) lignes.push_back(l);
  Lance("IMPSIMEI", lignes);
  EXPECT_TRUE(Texte("Détail du calcul des charges sociales"));
  EXPECT_FALSE(Texte("Assiette"));
  EXPECT_FALSE(Texte("L'assiette de calcul des charges sociales"));
  EXPECT_TRUE(Texte("Détail du cumul des charges"));
  // Without the fiscal rows, the heading alone.
  Lance("IMPSIMEI", {"IWTYPIMP|||IMPSIMEI,1,N,N,N,N,N,N,O"});
  EXPECT_TRUE(Texte("BIC - Détail des calculs"));
  EXPECT_FALSE(Texte("Détail du cumul des charges"));
}

}  // namespace
}  // namespace velmora
