// The study of the sale or donation of a sole proprietorship, run on its
// producer's demo rows (GARNIER's hardware shop): the flag insertion of a
// sale, the chapters each variant chooses, the article 41 and 787 C switches
// read by their exact codes, the buildings' dates and sub-headings, the
// person blocks of the reinvestment, and both runs against their goldens.
// The goldens were read against the rows before they were accepted: the
// business's economic value 300 000 and its long-term gain 220 000, the shop
// building bought 2010-01-01 for 150 000 and sold 240 000, its gain 180 000
// with 35 730 of tax, the sale's net balance 259 270, the donation's total
// cost 50 730 with 12 000 of duties.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "platform/text_encoding.h"
#include "reports/current/business/register.h"
#include "reports/current/business/sale_dump_fixture.h"
#include "reports/current/business/sole_proprietorship_report.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

const char kGoldenEI[] = "tests/reports/current/business/golden/";

const char* const kFoyerGarnierEI = testing::kFoyerGarnierCessionEI;

// The producer's demo rows less its option row and less the rows whose
// code `retire` names; `ajout` appended.
std::vector<std::string> LignesDemoEI(const std::string& nom, const std::vector<std::string>& retire,
                                    const std::vector<std::string>& ajout) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/disposal/golden/" + nom);
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) {
    const std::string code = l.substr(0, l.find('|'));
    if (code == "IWTYPIMP" ||
        std::find(retire.begin(), retire.end(), code) != retire.end())
      continue;
    r.push_back(l);
  }
  r.insert(r.end(), ajout.begin(), ajout.end());
  return r;
}

class SoleProprietorshipReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    ReinitialiseClassesImpression();
    RegisterBusinessReports();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    testing::ReportHarness::TearDown();
  }
  std::string Lance(const std::string& code, const std::string& options,
                    const std::string& dump, const std::vector<std::string>& retire = {},
                    const std::vector<std::string>& ajout = {}) {
    Recommence();
    Charge(kFoyerGarnierEI);
    CodeDossierCourant = "010000011";
    std::vector<std::string> lignes = LignesDemoEI(dump, retire, ajout);
    EXPECT_FALSE(lignes.empty());
    lignes.push_back("IWTYPIMP|||" + options);
    std::string erreur;
    EXPECT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    return ImprimeParCode(code);
  }
  std::string Sale(const std::string& options = "IMPCESSEI,1,O,O,O,O,O,O,O") {
    return Lance("IMPCESSEI", options, "garnier_sale.txt");
  }
  std::string Donation(const std::vector<std::string>& retire = {},
                       const std::vector<std::string>& ajout = {}) {
    return Lance("IMPCESSEIG", "IMPCESSEIG,1,O,O,O,O,O,O,O,O", "garnier_donation.txt", retire,
                 ajout);
  }
  bool Ecrit(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  std::vector<std::string> Chapitres() const {
    // A chapter that breaks repeats its entry: counted once.
    std::vector<std::string> r;
    for (const std::string& e : signets)
      if (r.empty() || r.back() != e) r.push_back(e);
    return r;
  }
};

TEST(SoleProprietorshipFlags, ASaleGetsNAtFieldFourAndKeepsTheLastField) {
  ChampsOptions d{};
  for (size_t i = 0; i < d.size(); ++i) d[i] = std::to_string(i);
  Timp_SimCessEI_V2::InsereGeneralitesVente(d);
  EXPECT_EQ(d[3], "3");
  EXPECT_EQ(d[4], "N");
  EXPECT_EQ(d[5], "4");
  EXPECT_EQ(d[62], "61");  // the former field 62 is lost
  EXPECT_EQ(d[63], "63");
}

TEST(SoleProprietorshipFlags, OnlyKnownAttributesReachTheBalanceLineStyle) {
  const struct {
    const char* cellule;
    const char* attendu;
  } cas[] = {{"", ""}, {" G ", "G"}, {"I", "I"}, {")(RTF_ROUGE", ""}, {"GRAS", ""}, {"C#FF0000#", ""}};
  for (const auto& c : cas) EXPECT_EQ(AttributLigneSolde(c.cellule), c.attendu) << c.cellule;
}

TEST_F(SoleProprietorshipReport, SaleAgainstGoldens) {
  EXPECT_EQ(Sale(), "Timp_SimCessEI_V2");
  testing::CompareAvecGolden(std::string(kGoldenEI) + "garnier_sole_proprietorship_sale.pages.txt",
                             Pages());
  testing::CompareAvecGolden(std::string(kGoldenEI) + "garnier_sole_proprietorship_sale.rtf", Rtf());
  EcritPdf("business_garnier_sole_proprietorship_sale");
  EXPECT_TRUE(Ecrit("220 000"));
  EXPECT_TRUE(Ecrit("259 270"));
}

TEST_F(SoleProprietorshipReport, DonationAgainstGoldens) {
  EXPECT_EQ(Donation(), "Timp_SimCessEI_V2");
  testing::CompareAvecGolden(
      std::string(kGoldenEI) + "garnier_sole_proprietorship_donation.pages.txt", Pages());
  testing::CompareAvecGolden(std::string(kGoldenEI) + "garnier_sole_proprietorship_donation.rtf",
                             Rtf());
  EcritPdf("business_garnier_sole_proprietorship_donation");
  EXPECT_TRUE(Ecrit("Coût global de la donation"));
  EXPECT_TRUE(Ecrit("Bénéficiaire de la donation : Julie GARNIER"));
}

TEST_F(SoleProprietorshipReport, ASaleNeverPrintsGeneralitiesAndEndsWithTheReinvestment) {
  Sale();
  const std::vector<std::string> attendu{
      "IMP_Simulation Cession d'Ent. Ind.", "Page de garde;IMPCESSEI;2",
      "Entête de chapitre...;IMPCESSEI;3", "Plus-values professionnelles;IMPCESSEI;5",
      "Plus-values sur immobilier d'exploitation;IMPCESSEI;6",
      "Détail du calcul des plus-values;IMPCESSEI;7", "Détail de la vente;IMPCESSEI;8",
      "Réinvestissement;IMPCESSEI;9"};
  EXPECT_EQ(Chapitres(), attendu);
  // The gains chapter alone is on a landscape page.
  const std::string pages = Pages();
  EXPECT_NE(pages.find("Cession du fonds"), std::string::npos);
  EXPECT_EQ(pages.find(Cp1252ToUtf8("Généralités")), std::string::npos);
}

TEST_F(SoleProprietorshipReport, ARebuiltSaleFlagTextSelectsByOutlineNumber) {
  // The wizard's text for a sale: cover, divider, then chapters 5 to 9;
  // unticking the buildings (third chapter flag) leaves them out.
  Sale("IMPCESSEI,1,N,N,O,N,O,O,O");
  std::vector<std::string> libelles;
  for (const std::string& e : Chapitres()) libelles.push_back(e.substr(0, e.find(';')));
  EXPECT_EQ(libelles, (std::vector<std::string>{"Plus-values professionnelles",
                                                "Détail du calcul des plus-values",
                                                "Détail de la vente", "Réinvestissement"}));
}

TEST_F(SoleProprietorshipReport, ADonationPrintsItsSixChaptersAndItsDivider) {
  Donation();
  const std::vector<std::string> c = Chapitres();
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[3], "Généralités;IMPCESSEIG;4");
  EXPECT_EQ(c[7], "Détail de la donation;IMPCESSEIG;8");
  EXPECT_EQ(c[8], "Coût global de la donation;IMPCESSEIG;9");
  ASSERT_FALSE(trace.elements.empty());
  const bool diviseur = std::any_of(trace.elements.begin(), trace.elements.end(), [](const std::string& e) {
    return e.rfind("INTERCALAIRE|DIVUVA;DONATION DE L'ENTREPRISE INDIVIDUELLE ;", 0) == 0;
  });
  EXPECT_TRUE(diviseur);
  EXPECT_TRUE(Ecrit("Donation du fonds"));
}

TEST_F(SoleProprietorshipReport, ArticleFortyOneAndSevenEightySevenCAreReadByTheirOwnCodes) {
  const char* const note41 = "Lorsque le donataire accepte";
  const char* const note787 = "En vertu de l'article 787 C";
  const struct {
    const char* cas;
    std::vector<std::string> ajout;
    bool report;
    bool reduction;
  } cas[] = {
      {"no deferral, 787 C", {"CEEIART41|||N", "CEEIART787C|||O"}, false, true},
      {"deferral", {"CEEIART41|||O", "CEEIART787C|||N", "IMPPVLT|||4 000"}, true, false},
      // Without its row the article 41 switch stays off: the 787 C row that
      // follows it in key order does not count for it.
      {"no article 41 row", {"CEEIART787C|||O"}, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    Donation({"CEEIART41", "CEEIART787C"}, c.ajout);
    const auto lignes = trace.CellulesDuChapitre("(L)(B0)(R9)()(RTF_NOIR)/100,30,30",
                                                 "Coût global de la donation");
    const auto trouve = [&](const std::string& libelle) -> std::vector<std::string> {
      for (const auto& l : lignes)
        if (!l.empty() && l[0] == libelle) return l;
      return {};
    };
    if (c.report) {
      EXPECT_EQ(trouve("Plus-value à court terme"),
                (std::vector<std::string>{"Plus-value à court terme", "35 730 €", ""}));
      EXPECT_EQ(trouve("Plus-value à long terme"),
                (std::vector<std::string>{"Plus-value à long terme", "4 000 €", ""}));
      EXPECT_TRUE(trouve("Impôt de plus-value").empty());
    } else {
      EXPECT_EQ(trouve("Impôt de plus-value"),
                (std::vector<std::string>{"Impôt de plus-value", "", "35 730 €"}));
    }
    EXPECT_EQ(Ecrit(note41), c.report);
    EXPECT_EQ(Ecrit(note787), c.reduction);
  }
}

// The commitments the 787 C note quotes are those of the law on the day of
// the transfer: from 1 January 2008 the donee keeps the business four years
// and runs it three; a gift of 2007 was bound to run it five years and keep
// it six. A job without the day quotes today's law.
TEST_F(SoleProprietorshipReport, TheSevenEightySevenCNoteQuotesTheLawOfTheTransfersDay) {
  // Words the lines of the note do not cut.
  const char* const loi2008 = "quatre";
  const char* const loi2007 = "au moins six ans.";
  const struct {
    const char* cas;
    std::vector<std::string> ajout;
    bool depuis2008;
  } cas[] = {
      {"2025", {"CEEIDATE|||20250101"}, true},
      {"first day of 2008", {"CEEIDATE|||20080101"}, true},
      {"last day of 2007", {"CEEIDATE|||20071231"}, false},
      {"no day", {}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    std::vector<std::string> ajout = c.ajout;
    ajout.push_back("CEEIART787C|||O");
    Donation({"CEEIART787C", "CEEIDATE"}, ajout);
    EXPECT_EQ(Ecrit(loi2008), c.depuis2008);
    EXPECT_EQ(Ecrit(loi2007), !c.depuis2008);
  }
}

TEST_F(SoleProprietorshipReport, BuildingsDateAndSubHeadings) {
  Sale();
  const auto immeubles = trace.CellulesDuChapitre("(L)(B0)(R9)()(RTF_NOIR)/30,24",
                                                  "Plus-values sur immobilier d'exploitation");
  ASSERT_EQ(immeubles.size(), 1u);
  EXPECT_EQ(immeubles[0],
            (std::vector<std::string>{"Local commercial  rue Neuve", " 1-01-2010", "150 000", "25",
                                      "90 000", "60 000", "240 000"}));
  Lance("IMPCESSEI", "IMPCESSEI,1,N,N,N,O,N,N,N", "garnier_sale.txt", {"IWSIMCEEIO1"},
        {"IWSIMCEEIO1|00001||Atelier,20190305,100000,20,0,100000,100000"});
  const auto gains = trace.CellulesDuChapitre("(L)(B0)(R9)()(RTF_NOIR)/30,20",
                                              "Plus-values sur immobilier d'exploitation");
  ASSERT_FALSE(gains.empty());
  EXPECT_EQ(gains[0], std::vector<std::string>{"NON CEDES"});
  const auto atelier = trace.CellulesDuChapitre("(L)(B0)(R9)()(RTF_NOIR)/30,24",
                                                "Plus-values sur immobilier d'exploitation");
  ASSERT_EQ(atelier.size(), 1u);
  EXPECT_EQ(atelier[0][1], " 5-03-2019");
}

TEST_F(SoleProprietorshipReport, ACoupleGetsOneReinvestmentBlockPerPerson) {
  const struct {
    const char* foyer;
    std::vector<std::string> titres;
  } cas[] = {
      {"", {"Affectation du produit de cession"}},
      {"Couple",
       {"Affectation du produit de cession (Monsieur)", "Affectation du produit de cession (Madame)"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.foyer);
    const std::string f = c.foyer;
    Lance("IMPCESSEI", "IMPCESSEI,1,N,N,N,N,N,N,O", "garnier_sale.txt", {"IWSIMCESREIN"},
          {"IWSIMCESREIN|00001||100 000,4 000,,1,100.00 %," + f,
           "IWSIMCESREIN|00001|00001|Livret,100 000,4 000,100.00 %,4.00 %",
           "IWSIMCESREIN|00002||50 000,1 000,,0,100.00 %," + f});
    std::vector<std::string> titres;
    for (const char* t : {"Affectation du produit de cession (Monsieur)",
                          "Affectation du produit de cession (Madame)"})
      if (Ecrit(t)) titres.push_back(t);
    if (titres.empty() && Ecrit("Affectation du produit de cession"))
      titres.push_back("Affectation du produit de cession");
    EXPECT_EQ(titres, c.titres);
    EXPECT_TRUE(Ecrit("La cession des droits entraîne une cessation totale d'activité."));
  }
}

}  // namespace
}  // namespace velmora
