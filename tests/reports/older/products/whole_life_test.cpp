// The older whole-life studies: the chapter the rows choose, drawn by the
// body the current twins draw, with the older layout's own rows (the Talmo
// bands, the savings note, the single premium's outline label), the divider
// lines and the wizard's choice of the older classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/register.h"
#include "reports/older/products/register.h"
#include "reports/older/products/whole_life_pp.h"
#include "reports/older/products/whole_life_pu.h"
#include "reports/older/products/whole_life_self_financed.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Selects which older class Etude prints; each value goes with one print code there: IMPPPVE,
// IMPPUVE or IMPPUVU.
enum class Classe { PP, PU, Auto };

// Prints older whole-life studies through the harness and reads the result back from its trace,
// bookmarks and pages. Both registries are filled, and the currency, edition code and layout flag
// are global state that TearDown must put back for the next test.
class OlderWholeLife : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    RegisterProductReports();
    RegisterOlderProductReports();
  }
  // The layout flag is reset here as well as in Etude, because an exception leaving Imprime would
  // skip Etude's own reset. The base class is torn down last, mirroring SetUp where it starts
  // first.
  void TearDown() override {
    ReinitialiseDeviseCourante();
    CodeEdition = "";
    ImpressionsActuelles = true;
    testing::ReportHarness::TearDown();
  }

  // Restarts the harness, loads the household with the given rows, then prints one study in the
  // older layout. Because of the restart, assertions after a second call see that call's output,
  // not the sum of both. Empty options mean the default "code,1,N,O", the chapter without its
  // divider.
  void Etude(Classe c, const std::string& lignes, const std::string& options = "") {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    ImpressionsActuelles = false;
    switch (c) {
      case Classe::PP:
        Imprime<Timp_SimVieEntPP>("IMPPPVE", options.empty() ? "IMPPPVE,1,N,O" : options);
        break;
      case Classe::PU:
        Imprime<Timp_SimVieEntPU>("IMPPUVE", options.empty() ? "IMPPUVE,1,N,O" : options);
        break;
      case Classe::Auto:
        Imprime<Timp_SimVieEntPPAuto>("IMPPUVU", options.empty() ? "IMPPUVU,1,N,O" : options);
        break;
    }
    // The older layout is in force for the print alone; the flag goes back to its usual value
    // before the assertions run.
    ImpressionsActuelles = true;
  }
  // The expected text is taken as CP1252 and converted to UTF-8 before the search, so accented
  // literals must be passed in CP1252.
  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  // Reads the number that opens the first MONTANT element: the 8 characters of "MONTANT|" are
  // skipped and stoi stops at the first non-digit. Returns -1 when no such element was traced.
  int LargeurNote() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("MONTANT|", 0) == 0) return std::stoi(e.substr(8));
    return -1;
  }
  // The separator is part of the match, so asking for "INTERCALAIRE" does not pick up an
  // "INTERCALAIRE+" element. The first match wins, and "<absent>" makes a missing element visible
  // in a failed comparison.
  std::string Element(const std::string& motCle) const {
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
    return "<absent>";
  }
  // Pages without any item are left out, so a page that was opened but never drawn on does not
  // count.
  int PagesDessinees() const {
    int pages = 0;
    for (const auto& page : canevas.Pages()) pages += page.items.empty() ? 0 : 1;
    return pages;
  }
};

// Inflation in row 3 and the tariff flag in row 10 give four combinations, each with its own
// columns, note width and note, while the year's data stays the same.
TEST_F(OlderWholeLife, TheRowsChooseThePeriodicChapter) {
  // One row feeds all four cases. Without inflation the second field, 1000, disappears; with the
  // tariff flag at "N" the last two, 0.5432 and 245, are not printed. With both inflation and
  // tariff, 245 is printed but 0.5432 is not.
  const std::string annee = "  IWEVOL1PPVE 1 0 | 60,1000,1100,1050,1020,50000,48980,0.5432,245\n";
  struct Cas {
    const char* inflation;
    const char* tarif;
    const char* signet;
    int largeur;
    std::vector<std::string> ligne;
    const char* note;  // a note only this variant prints
  } cas[] = {
      {"0.02", "O", "Evolution du compte ;IMPPPVE;2", 150,
       {"60", "1 000", "1 100", "1 050", "1 020", "50 000", "48 980", "245"},
       "(**) Le coût est donné à titre indicatif"},
      {"0.02", "N", "Evolution du compte;IMPPPVE;2", 135,
       {"60", "1 000", "1 100", "1 050", "1 020", "50 000", "48 980"},
       "Aussi longtemps que le montant"},
      // Row 10 "O" and no inflation: the rate column, 4 decimals, no " %".
      {"0", "O", "Evolution du compte;IMPPPVE;2", 160,
       {"60", "1 100", "1 050", "1 020", "50 000", "48 980", "0,5432", "245"},
       "(**) Ce taux, exprimé en pourcentage, est donné à titre indicatif."},
      {"0", "N", "Evolution du compte;IMPPPVE;2", 145,
       {"60", "1 100", "1 050", "1 020", "50 000", "48 980"}, "Aussi longtemps que le montant"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.inflation) + " " + c.tarif);
    Etude(Classe::PP, std::string("  IWPARAMPPVE 3 0 | DU0000011,") + c.inflation +
                          "\n  IWPARAMPPVE 10 0 | DU0000011," + c.tarif + "\n" + annee);
    EXPECT_EQ(signets.back(), c.signet);
    EXPECT_EQ(LargeurNote(), c.largeur);
    // Must stop the test here, since the next line indexes the first row.
    ASSERT_EQ(trace.RangeesDeStyle("L1").size(), 1u);
    EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules, c.ligne);
    EXPECT_TRUE(PagesMontrent(c.note)) << Pages();
    // The older layout spells the savings note its own way.
    EXPECT_TRUE(PagesMontrent("exonéré de droits de succession"));
    // The title keeps the space before its semicolon in all four cases, whereas the bookmark has
    // it in the first case only.
    EXPECT_EQ(Element("Titre"), "VIE ENTIERE ; Evolution du compte ;DIVUVA");
  }
}

// The totals add the raw values before formatting: the costs come to 1223.8 and print as "1 224".
// The age, balance and capital columns stay blank in the total row.
TEST_F(OlderWholeLife, FourYearsAlternateAndAreTotalled) {
  // Inflation and tariff: the constant-currency column and the cost.
  Etude(Classe::PP,
        "  IWPARAMPPVE 3 0 | DU0000011,0.02\n  IWPARAMPPVE 10 0 | DU0000011,O\n"
        "  IWEVOL1PPVE 1 0 | 60,1000,1100,1050,1020,50000,48980,0.5,245\n"
        "  IWEVOL1PPVE 2 0 | 61,980,1122,1071,2110,50000,47890,0.6,287.4\n"
        "  IWEVOL1PPVE 3 0 | 62,961,1144,1092,3260,50000,46740,0.7,327.2\n"
        "  IWEVOL1PPVE 4 0 | 63,942,1167,1114,4470,50000,45530,0.8,364.2\n");
  // Rows are collected in the order they were traced, because asking for one style at a time would
  // lose the alternation between L1 and L2.
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)
      styles.push_back(r.descripteur.substr(0, 2));
  EXPECT_EQ(styles, (std::vector<std::string>{"L1", "L2", "L1", "L2"}));
  // 1000+980+961+942, 1100+1122+1144+1167, 1050+1071+1092+1114, 245+287.4+327.2+364.2.
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "3 883", "4 533", "4 327", " ", " ", " ", "1 224"}));
}

TEST_F(OlderWholeLife, TalmoBandsOnlyInTalmo) {
  const std::string annee = "  IWEVOL1PUVU 1 0 | 60,3000,103000,90000,0,0.2,150,102850\n";
  Etude(Classe::Auto, annee);
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  EXPECT_EQ(trace.RangeesDeStyle("TBG").size(), 1u);
  // Set before the second print so that the same row is drawn under the other edition; TearDown
  // clears it.
  CodeEdition = "TALMO";
  Etude(Classe::Auto, annee);
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 1u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 1u);
}

TEST_F(OlderWholeLife, SinglePremiumStudies) {
  // Tariff option unset: no tariff line, the cost column and its note kept.
  Etude(Classe::PU,
        "  IWPARAMPUVE 8 0 | DU0000011,O\n  IWPARAMPUVE 9 0 | DU0000011,MA COMPAGNIE\n"
        "  IWCTXPRODUIT 0 0 | 1,N,N\n"
        "  IWEVOL1PUVE 1 0 | 60,3000,103000,90000,0,0.2,150\n");
  EXPECT_EQ(signets.back(), "Vie entière - versement unique;IMPPUVE;2");
  for (const auto& r : trace.RangeesDeStyle("LB"))
    EXPECT_NE(r.cellules[0], "Tarif société, catégorie");
  // Seven fields become six cells: the fifth, 0, prints as an empty cell and the sixth, 0.2, is
  // not shown.
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"60", "3 000", "103 000", "90 000", "", "150"}));
  EXPECT_TRUE(PagesMontrent("(**) Le coût est donné à titre indicatif"));
  EXPECT_EQ(LargeurNote(), 115);
  // Anything but "O" in row 8: the chapter without the cost.
  Etude(Classe::PU, "  IWPARAMPUVE 8 0 | DU0000011,N\n");
  EXPECT_EQ(signets.back(), "Evolution du compte ;IMPPUVE;2");
  EXPECT_EQ(LargeurNote(), 140);
  // The self-financed study's balance is not totalled.
  Etude(Classe::Auto,
        "  IWEVOL1PUVU 1 0 | 60,3000,103000,90000,0,0.2,150,102850\n"
        "  IWEVOL1PUVU 2 0 | 61,3090,106090,90000,0,0.2,0,105940\n");
  // The premiums 3000 and 3090 give 6 090 and the costs 150 and 0 give 150, while the balances
  // 102850 and 105940 leave a blank cell.
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "6 090", " ", " ", " ", "150", " "}));
  EXPECT_EQ(signets.back(), "Evolution du compte ;IMPPUVU;2");
  EXPECT_EQ(Element("Titre"), "VIE ENTIERE ; Evolution du compte ;DIVUVA");
}

// Crosses the divider with the chapter switched on or off. The chapter's name joins the divider
// text only when the chapter is printed too, and the self-financed study uses a different divider
// element from the other two.
TEST_F(OlderWholeLife, TheDividerListsTheStudyAndItsChosenChapter) {
  const std::string nom = "Jean DUPONT";
  struct Cas {
    Classe classe;
    const char* options;
    const char* element;
    std::string texte;
    bool chapitre;
  } cas[] = {
      {Classe::PP, "IMPPPVE,1,O,N", "INTERCALAIRE+",
       "DIVUVA; VIE ENTIERE ;" + nom + ";Versements périodiques;", false},
      {Classe::PP, "IMPPPVE,1,O,O", "INTERCALAIRE+",
       "DIVUVA; VIE ENTIERE ;" + nom + ";Versements périodiques;Evolution du compte;", true},
      {Classe::PU, "IMPPUVE,1,O,O", "INTERCALAIRE+",
       "DIVUVA; VIE ENTIERE ;" + nom + ";Versement unique;Evolution du compte;", true},
      {Classe::Auto, "IMPPUVU,1,O,N", "INTERCALAIRE",
       "DIVUVA; VIE ENTIERE ;" + nom + ";Versement unique - prime autofinancée;", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.options);
    // No simulation rows are loaded, so the chapter is drawn from the household alone and takes
    // its default form.
    Etude(c.classe, "", c.options);
    EXPECT_EQ(Element(c.element), c.texte);
    EXPECT_EQ(signets[0], "IMP_Vie entière");
    // The first seven characters of the options are the print code: "IMPPPVE,1,O,N" gives
    // "IMPPPVE".
    EXPECT_EQ(signets[1], "Entête de chapitre...;" + std::string(c.options).substr(0, 7) + ";1");
    // The report and its divider give two bookmarks, and a printed chapter adds a third along with
    // a second page.
    EXPECT_EQ(signets.size(), c.chapitre ? 3u : 2u);
    EXPECT_EQ(PagesDessinees(), c.chapitre ? 2 : 1);
  }
}

// Field 3 (index 2) is the divider, field 4 (index 3) the chapter: "N" then
// "O" prints the chapter alone on the first page.
TEST_F(OlderWholeLife, NoDividerOneChapterOnePage) {
  Etude(Classe::PP, "", "IMPPPVE,1,N,O");
  EXPECT_EQ(Element("INTERCALAIRE+"), "<absent>");
  // The chapter's bookmark still ends in 2 although a single page is drawn, so that number must
  // not be read as the page count.
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_Vie entière", "Evolution du compte;IMPPPVE;2"}));
  EXPECT_EQ(PagesDessinees(), 1);
  // The footer of the standard edition: the notice at the left.
  EXPECT_TRUE(PagesMontrent(MentionPiedPage().substr(0, 30))) << Pages();
}

// With the older layout chosen, the wizard creates the family's older class
// for each print code.
TEST_F(OlderWholeLife, TheWizardCreatesTheOlderClassOfEachCode) {
  // Pairs a print code with the name of the class expected to print it; the last three codes lie
  // outside the whole-life studies.
  struct Cas {
    const char* code;
    const char* classe;
  } cas[] = {
      {"IMPPPVE", "Timp_SimVieEntPP"},
      {"IMPPUVE", "Timp_SimVieEntPU"},
      {"IMPPUVU", "Timp_SimVieEntPPAuto"},
      {"IMPPROJP", "Timp_ProjEvolPrev"},
      {"IMPVLIBRV", "Timp_VerLibRtViag"},
      {"IMPPROJ", "Timp_ProjBienBudg"},
  };
  for (const Cas& c : cas) {
    Recommence();
    Charge(testing::kFoyerDupont);
    // The older family is requested through the argument here, not through the flag that Etude
    // switches, and the call returns the name of the class it used.
    EXPECT_EQ(ImprimeParCode(c.code, std::string(c.code) + ",1,N,O", testing::Famille::Ancienne),
              c.classe);
    // A matching name alone would not show that anything was printed; at least one bookmark does.
    EXPECT_FALSE(signets.empty()) << c.code;
  }
}

}  // namespace
}  // namespace velmora
