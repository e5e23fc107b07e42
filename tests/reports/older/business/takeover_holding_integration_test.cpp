// The older study of the takeover through a holding under tax integration:
// the class the wizard picks in the older layout and the chapters its fields
// ask for, the balancing-payment variant, the option's target table, the
// mezzanine's second set of results on a new page, the rate sentence, the
// buyers' totals summed as whole numbers, and GARNIER's study from its
// producer's rows against its golden. The golden was read against the rows
// before it was accepted: the fund 25.0000 % and 50 000, Lucie 75.0000 % and
// 150 000, totals 100 and 200 000; the senior loan 200 000 over 7 years at
// 4.00 % (33 254 of interest); four target columns (option 0), years
// numbered 1 to 7; a first-year return of 23.84 % against 4.00 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "platform/text_encoding.h"
#include "reports/older/business/takeover_holding_integration.h"
#include "reports/older/business/takeover_older_fixture.h"
#include "simulations/business/takeover_holding_integration.h"

namespace velmora {
namespace {

const char kGoldenReprH1Ancien[] = "tests/reports/older/business/golden/";

std::vector<std::string> LignesReprH1Ancien(const std::vector<std::string>& remplace = {}) {
  return testing::LignesDumpReprise("garnier_holding.txt", remplace);
}

class OlderTakeoverHoldingIntegration : public testing::RepriseAncienneEssai {
 protected:
  std::string Lance(const std::vector<std::string>& lignes) {
    return LanceDumpAncienne("IMPSIMH1", lignes);
  }
  bool Rangee(const std::vector<std::string>& cellules) const {
    for (const auto& r : trace.rangees)
      if (r.cellules == cellules) return true;
    return false;
  }
  // The pages (from 1) on which a text is drawn, in drawing order.
  std::vector<int> PagesDuTexte(const std::string& texte) const {
    std::vector<int> r;
    std::istringstream in(Pages());
    int page = 0;
    const std::string cherche = Cp1252ToUtf8(texte);
    for (std::string l; std::getline(in, l);) {
      if (l.rfind("== page ", 0) == 0) page = std::stoi(l.substr(8));
      else if (l.find(cherche) != std::string::npos) r.push_back(page);
    }
    return r;
  }
};

TEST_F(OlderTakeoverHoldingIntegration, TheWizardPicksTheOlderClassAndItsFieldsChooseTheChapters) {
  EXPECT_EQ(Lance(LignesReprH1Ancien()), "Timp_ReprH1");
  EXPECT_EQ(Entrees(), (std::vector<std::string>{
                           "IMP_Simulation : Reprise", "Page de garde;IMPSIMH1;1",
                           "Informations générales;IMPSIMH1;5",
                           "Paramétrage de l'investissement;IMPSIMH1;4",
                           "Compte de résultat fiscal et financier;IMPSIMH1;5",
                           "Rentabilité;IMPSIMH1;5"}));
  // The senior loan's schedule has no Talmo closing band.
  EXPECT_EQ(trace.RangeesDeStyle("EFH/15,15,16,15,15/c,c,c,c,c").size(), 1u);
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC/15,15,16,15,15/c,c,c,c,c").empty());
  // No divider; the cover's field "N" leaves it out, the chapters' fields
  // ask for "O" exactly.
  Lance(LignesReprH1Ancien({"IWTYPIMP|||IMPSIMH1,1,N,O,o,,O"}));
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"IMP_Simulation : Reprise",
                                                 "Informations générales;IMPSIMH1;5",
                                                 "Rentabilité;IMPSIMH1;5"}));
}

// The holding's tables take the edition band rows "TBGC" and "EFHC" in the
// Talmo edition only.
TEST_F(OlderTakeoverHoldingIntegration, TheEditionBandsAreTalmosOnly) {
  const std::string edition = CodeEdition;
  for (const char* e : {"", "TALMO"}) {
    SCOPED_TRACE(e);
    CodeEdition = e;
    Lance(LignesReprH1Ancien());
    size_t bandes = 0;
    for (const auto& r : trace.rangees) {
      const std::string style = r.descripteur.substr(0, r.descripteur.find('/'));
      bandes += style == "TBGC" || style == "EFHC";
    }
    EXPECT_EQ(bandes > 0, *e != 0) << bandes;
  }
  CodeEdition = edition;
}

TEST_F(OlderTakeoverHoldingIntegration, TheBalancingPaymentChangesEveryChapter) {
  const struct {
    const char* soulte;
    bool avecSoulte;
  } cas[] = {{"IW_SOULTE|00001||O,", true}, {"IW_SOULTE|00001||N,", false},
             {"IW_SOULTE|00001||,", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.soulte);
    Lance(LignesReprH1Ancien({c.soulte}));
    EXPECT_EQ(Ecrit("LES REPRENEURS"), !c.avecSoulte);
    // The holding's second line reads the borrowing (cell 8) or the fund.
    EXPECT_EQ(Rangee({"Chiffre d'affaires HT", " 1 200 000", "",
                      "Apport des titres à la charge de la Soulte", " 200 000"}),
              c.avecSoulte);
    EXPECT_EQ(Rangee({"Chiffre d'affaires HT", " 1 200 000", "",
                      "Apport par le fonds d'investissement", " 50 000"}),
              !c.avecSoulte);
    EXPECT_EQ(Ecrit("Apport de fonds propres par les apporteurs"), c.avecSoulte);
    // The senior loan alone, without the mezzanine's column or paragraphs.
    EXPECT_EQ(trace.RangeesDeStyle("L1/45,20/g,d").size(), c.avecSoulte ? 4u : 0u);
    EXPECT_EQ(Ecrit("MEZZANINE IN FINE(*)"), !c.avecSoulte);
    EXPECT_EQ(Ecrit("La dette mezzanine ou junior"), !c.avecSoulte);
    EXPECT_EQ(Ecrit("l'application de l'amendement Charasse"), c.avecSoulte);
    EXPECT_EQ(Ecrit("Grâce au principe de l'intégration fiscale"), !c.avecSoulte);
    EXPECT_EQ(Ecrit("SANS PRIME DE \"NON CONVERSION\""), !c.avecSoulte);
  }
}

TEST_F(OlderTakeoverHoldingIntegration, TheOptionChoosesTheTargetTableAndYearsAreNumbered) {
  const struct {
    const char* option;  // null: no option row
    const char* w;
    bool cinq;
  } cas[] = {{"IW_OPTION|00001||0,", "/10,20,20,30/c,c,c,c", false},
             {"IW_OPTION|00001||1,", "/10,20,20,20,30/c,c,c,c,c", true},
             {"IW_OPTION|00001||00,", "/10,20,20,20,30/c,c,c,c,c", true},
             {nullptr, "/10,20,20,20,30/c,c,c,c,c", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.option ? c.option : "no option row");
    std::vector<std::string> lignes = LignesReprH1Ancien();
    if (c.option)
      lignes = LignesReprH1Ancien({c.option});
    else
      std::erase_if(lignes, [](const std::string& l) { return l.rfind("IW_OPTION|", 0) == 0; });
    Lance(lignes);
    const auto annees = trace.RangeesDeStyle(std::string("L2") + c.w);
    ASSERT_EQ(annees.size(), 4u);
    // The older layout numbers the years alone, from the row with no
    // second number.
    EXPECT_EQ(annees[0].cellules[0], "1");
    EXPECT_EQ(annees[0].cellules[1], "110 000");
    EXPECT_EQ(trace.RangeesDeStyle(std::string("L1") + c.w).back().cellules[0], "6");
    EXPECT_EQ(Ecrit("distribution"), c.cinq);
  }
  // The holding's table numbers its years the same way; its first surplus is
  // the distributable 80 000 + 23 250 of the target's tax (42 500 x 15 % +
  // 67 500 x 25 %) - 22 250 of group tax, the only one - 8 000 of interest -
  // 25 321.92 of capital.
  Lance(LignesReprH1Ancien());
  bool premiere = false;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("(L)(G94)", 0) == 0 && r.cellules.size() == 12 &&
        r.cellules[0] == "1" && r.cellules[11] == "47 678")
      premiere = true;
  EXPECT_TRUE(premiere);
}

TEST_F(OlderTakeoverHoldingIntegration, AMezzanineDebtPrintsTheResultsAgainOnANewPage) {
  const struct {
    const char* emprunt;
    bool mezzanine;
    const char* prime;  // the premium's note
  } cas[] = {
      {"IW_EMPRUNT|00001||200 000,7,4.00 %,100 000,8,6.00 %,6 000,12345,9.00 %", true,
       "12 345 €,  calculée à partir d'un taux majoré à 9,00 % au lieu de 6,00 %."},
      {"IW_EMPRUNT|00001||200 000,7,4.00 %,0,0,0.00 %,0,0,0.00 %", false, ""},
      {"IW_EMPRUNT|00001||200 000,7,4.00 %,1 000,8,7.50 %,75,310,8.00 %", true,
       "310 €,  calculée à partir d'un taux majoré à 8,00 % au lieu de 7,50 %."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.emprunt);
    Lance(LignesReprH1Ancien({c.emprunt, "IW_CPRIME|||O"}));
    const std::vector<int> cibles = PagesDuTexte("COMPTE DE RESULTAT FISCAL DE LA CIBLE");
    const std::vector<int> holdings =
        PagesDuTexte("COMPTE DE RESULTAT FISCAL ET FINANCIER DU HOLDING");
    ASSERT_EQ(cibles.size(), c.mezzanine ? 2u : 1u);
    ASSERT_EQ(holdings.size(), cibles.size());
    EXPECT_EQ(Ecrit("AVEC PRIME DE \"NON CONVERSION\""), c.mezzanine);
    EXPECT_EQ(Ecrit("(*) Il s'agit généralement d'obligations convertibles"), c.mezzanine);
    EXPECT_EQ(Ecrit("(1) Remboursement In Fine auquel s'ajoute la prime de non conversion."),
              c.mezzanine);
    // Still the four paragraphs on the mezzanine debt without one.
    EXPECT_TRUE(Ecrit("La dette mezzanine ou junior"));
    if (!c.mezzanine) continue;
    // The second set starts a page of its own, under the chapter's title.
    EXPECT_GT(cibles[1], holdings[0]);
    const std::vector<int> titres = PagesDuTexte("Compte de résultat fiscal et financier");
    EXPECT_NE(std::find(titres.begin(), titres.end(), cibles[1]), titres.end());
    EXPECT_TRUE(Ecrit(std::string("le montant de la prime serait de ") + c.prime));
    // The premium's target table: headings on the table's widths, rows and
    // closing on the narrower last column.
    EXPECT_EQ(trace.RangeesDeStyle("L2/10,20,20,20,20/c,c,c,c,c").size(), 4u);
    EXPECT_EQ(trace.RangeesDeStyle("FMG/10,20,20,20,20/c,c,c,c,c").size(), 1u);
    bool entete = false;
    for (const auto& r : trace.rangees)
      if (r.descripteur == "TMG/10,20,20,20,30/c,c,c,c,c" && r.cellules.size() == 5 &&
          r.cellules[4] == "Dividendes nets(*)")
        entete = true;
    EXPECT_TRUE(entete);
  }
}

TEST_F(OlderTakeoverHoldingIntegration, TheRateSentenceOnlyWhenTheSeniorRateIsBelowTheReturn) {
  const std::string premiere =
      "IW_SIMREPR|00003||An 1,110 000,8 000,4 000,106 000,22 250,80 000,27 500,22 250,33 322,"
      "51 928,51 928,200 000,6.00";
  const struct {
    const char* emprunt;  // null: no loan row
    const char* taux;
    bool phrase;
  } cas[] = {{"IW_EMPRUNT|00001||200 000,7,4.50 %,0,0,0.00 %,0,0,0.00 %", "4,50 ", true},
             {"IW_EMPRUNT|00001||200 000,7,6.00 %,0,0,0.00 %,0,0,0.00 %", "6,00 ", false},
             {"IW_EMPRUNT|00001||200 000,7,7.25 %,0,0,0.00 %,0,0,0.00 %", "7,25 ", false},
             {"IW_EMPRUNT|00001||200 000,7,5.99%,0,0,0.00 %,0,0,0.00 %", "5,99 ", true},
             {nullptr, "", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.emprunt ? c.emprunt : "no loan row");
    std::vector<std::string> lignes = LignesReprH1Ancien({premiere});
    if (c.emprunt)
      lignes = LignesReprH1Ancien({premiere, c.emprunt});
    else
      std::erase_if(lignes, [](const std::string& l) { return l.rfind("IW_EMPRUNT|", 0) == 0; });
    Lance(lignes);
    EXPECT_EQ(Ecrit("supérieure au taux d'intérêt de l'emprunt souscrit (" + std::string(c.taux) +
                    "%)"),
              c.phrase);
    EXPECT_TRUE(Ecrit("il peut y avoir fusion entre la société cible et le holding de reprise."));
  }
}

TEST_F(OlderTakeoverHoldingIntegration, TheBuyersTotalsAreTheirColumnsWholeSums) {
  const struct {
    std::vector<std::string> acquereurs;
    std::vector<std::string> totaux;
  } cas[] = {
      // GARNIER's fund and Lucie.
      {{}, {"", "100", "200 000"}},
      // Shares with decimals added as numbers; an amount that is not one
      // counts nothing.
      {{"IW_SIMREPR|00001|00001|Fonds,33.3333 %,50 000.4",
        "IW_SIMREPR|00001|00002|Lucie GARNIER,66.6667 %,150 000",
        "IW_SIMREPR|00001|00003|Paul GARNIER,12.2500 %,n/a"},
       {"", "112", "200 000"}},
  };
  for (const auto& c : cas) {
    Lance(LignesReprH1Ancien(c.acquereurs));
    const auto pied = trace.RangeesDeStyle("FMG/40,20,20/c,c,c");
    ASSERT_EQ(pied.size(), 1u);
    EXPECT_EQ(pied[0].cellules, c.totaux);
    // The first buyer row, the fund's, takes the first style.
    const auto lignes = trace.RangeesDeStyle("L1/40,20,20/c,c,c");
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0].cellules[0].substr(0, 5), "Fonds");
  }
}

// A buyer's name and the simulation's commentary reach the RTF escaped and
// neither the RTF nor the pages with a control character.
TEST_F(OlderTakeoverHoldingIntegration, NamesAndCommentsAreEscapedAndCleaned) {
  const struct {
    const char* ligne;
    const char* rtf;   // as the RTF writes it
    const char* page;  // as the page shows it
  } cas[] = {
      // A table cell's own "\\" is the cells' separator: it shows as "/".
      {"IW_SIMREPR|00001|00002|GARNIER {Lucie}\\\x07,75.0000 %,150 000", "GARNIER \\{Lucie\\}/",
       "GARNIER {Lucie}/"},
      {"IW_SIMREPR|00004|00003|Fonds {propres} \\ dettes\x01 \x1f", "Fonds \\{propres\\} \\\\ dettes",
       "Fonds {propres} \\ dettes"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    Lance(LignesReprH1Ancien({c.ligne}));
    const std::string rtf = Rtf();
    EXPECT_NE(rtf.find(c.rtf), std::string::npos);
    EXPECT_TRUE(Ecrit(c.page));
    for (const std::string& texte : {rtf, Pages()})
      for (const char ch : texte)
        EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 && ch != '\n' && ch != '\r')
            << static_cast<int>(ch);
  }
}

// GARNIER's study, from its producer's own rows.
using OlderTakeoverHoldingIntegrationSample = testing::RepriseAncienneEchantillon;

TEST_F(OlderTakeoverHoldingIntegrationSample, GarnierAgainstItsGolden) {
  CodeDossierCourant = "010000051";
  PrepareImpSimH1("REPREN          010000051001", testing::kCleRapport);
  // Printed as the wizard prints it with the older layout chosen.
  EXPECT_EQ(ImprimeParCode("IMPSIMH1", "", testing::Famille::Ancienne), "Timp_ReprH1");
  const std::string pages = Pages();
  // The first year's return: 47 678.08 of surplus (the target's profit
  // taxed once, in the group) on 200 000 of equity, 23.84 %.
  for (const char* t : {"200 000", "33 254", "23,84", "LES REPRENEURS", "(4,00 %)"})
    EXPECT_NE(pages.find(Cp1252ToUtf8(t)), std::string::npos) << t;
  testing::CompareAvecGolden(std::string(kGoldenReprH1Ancien) +
                                 "older_garnier_takeover_holding_integration.pages.txt",
                             pages);
  EcritPdf("business_older_garnier_takeover_holding_integration");
}

}  // namespace
}  // namespace velmora
