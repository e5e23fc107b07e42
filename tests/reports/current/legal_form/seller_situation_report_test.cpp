// The seller's chapter of the two sale studies of both layouts: his table,
// its cells that never print empty, the reinvestment table gated on its
// first line, and what each class changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

// Chapter flag handed to Etude for the seller's chapter. The outline test below expects an entry
// number one lower, so flag 7 goes with ";6" and the loan schedule's flag 6 with ";5".
constexpr int kChampVendeur = 7;

// Builds one job row under the only code the seller's chapter is tested on. Commas separate the
// cells, so amounts are written with spaces; rows are joined with + and their order in the string
// matters.
std::string LigneVendeur(int numero, const std::string& texte) {
  return testing::LigneJob(numero, texte, "IW_SIMSEL3");
}

// Cells 2 to 7 add up to cell 8; cell 9 is cell 1 less cell 8, cell 11
// cell 9 plus the vendor credit.
const std::string kLigneVendeur = LigneVendeur(
    1, "180 000 EUR,20 000 EUR,35 000 EUR,4 000 EUR,12 000 EUR,3 000 EUR,1 500 EUR,75 500 EUR,"
       "104 500 EUR,40 000 EUR,144 500 EUR");
// The company pays back the capital alone: no tax, loan, debt or set-up
// cost, nothing left at once.
const std::string kLigneVendeurNul =
    LigneVendeur(1, "20 000 EUR,20 000 EUR,,,,,,20 000 EUR,,40 000 EUR,");
// The first cell is what the closing row prints. The second is what stays of cell 9 of the
// seller's line once that is placed: 104 500 - 60 000 = 44 500.
const std::string kTotalReinvesti = LigneVendeur(2, "60 000,44500");
const std::string kTroisReinvestissements = LigneVendeur(3, "Assurance-vie,Contrat multisupport,30 000") +
                           LigneVendeur(4, "Valeurs mobilières,PEA,20 000") +
                           LigneVendeur(5, "Immobilier,SCPI,10 000");

// What differs between the sale classes when nil cells are printed: the label of the table's first
// row and the title, whose three parts are split by semicolons.
struct ClasseVente {
  const char* classe;
  const char* code;
  const char* recoit;
  const char* titre;
};
// Two classes share each print code and the same texts, with and without the "_V2" ending. What
// separates them is their row styles and bands, tested apart in StylesOfEachClassAndEdition.
const ClasseVente kClassesVente[] = {
    {"Timp_Sel_V2", "IMPSELARL", "Il reçoit de la société",
     "Transformation en société (vente);Situation du vendeur;DIVUVA"},
    {"Timp_BicV_V2", "IMPBICV", "Il reçoit de la SARL",
     "Transformation BIC / SARL (vente);Situation du gérant;DIVUVA"},
    {"Timp_Sel", "IMPSELARL", "Il reçoit de la société",
     "Transformation en société (vente);Situation du vendeur;DIVUVA"},
    {"Timp_BicV", "IMPBICV", "Il reçoit de la SARL",
     "Transformation BIC / SARL (vente);Situation du gérant;DIVUVA"},
};

// Prints nothing itself: a test prints through Etude, then these helpers read the traced rows
// back, telling the two tables apart by the column widths inside the descriptor.
class SellerSituation : public testing::LegalFormHarness {
 protected:
  void TearDown() override {
    // The edition is global state that the styles test changes. Resetting it here rather than at
    // the end of that test covers a test that stops on a failed ASSERT too.
    CodeEdition = "";
    testing::LegalFormHarness::TearDown();
  }
  // The seller's table's rows, label and amount.
  std::vector<std::string> Table() const {
    std::vector<std::string> r;
    // A descriptor reads style/widths/alignments, so the widths between slashes pick out this
    // table whatever the class's style. The middle cell is only the colon and is dropped: "Total",
    // " : ", "75 500 EUR" becomes "Total=75 500 EUR".
    for (const auto& l : trace.rangees)
      if (l.descripteur.find("/60,5,20/") != std::string::npos && l.cellules.size() == 3)
        r.push_back(l.cellules[0] + "=" + l.cellules[2]);
    return r;
  }
  // The reinvestment table's data and total rows: style and cells.
  std::vector<std::string> Reinvestissements() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees) {
      // The style is what stands before the first slash. A descriptor without a slash gives the
      // whole string, and the widths test that follows then skips it.
      const std::string style = l.descripteur.substr(0, l.descripteur.find('/'));
      // The heading row has the same three widths under the style TMG, so widths alone are not
      // enough; only the two data styles and the total's pass.
      if (l.descripteur.find("/37,37,36/") == std::string::npos ||
          (style != "L1" && style != "L2" && style != "FMG"))
        continue;
      std::string t = style;
      // Cells are put before their separator, so empty ones stay visible: the total row, with two
      // blank cells, reads "FMG|||60 000".
      for (const std::string& c : l.cellules) t += "|" + c;
      r.push_back(t);
    }
    return r;
  }
};

// Cells left blank by the producer must print "0 €", while filled ones keep the "EUR" they came
// with. Both forms therefore stand in the same table, which is why the amounts are compared as
// text.
TEST_F(SellerSituation, NilCellsPrintZeroInTheCurrencyInEachClass) {
  for (const ClasseVente& c : kClassesVente) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, kChampVendeur, kLigneVendeurNul);
    EXPECT_EQ(Element("Titre"), c.titre);
    const std::vector<std::string> t = Table();
    // One row for each of the line's eleven cells, in the same order, so t[i] is cell i + 1. It is
    // an ASSERT because the indexing below would run past a shorter table.
    ASSERT_EQ(t.size(), 11u);
    EXPECT_EQ(t[0], std::string(c.recoit) + "=20 000 EUR");
    EXPECT_EQ(t[2], "- Impôt de plus-value=0 €");
    EXPECT_EQ(t[3], "- Impôt sur les bénéfices, créances acquises=0 €");
    EXPECT_EQ(t[4], "- Capital restant dû sur les emprunts=0 €");
    EXPECT_EQ(t[5], "- Dettes devenues exigibles=0 €");
    // The label is left out of the comparison and only the end of the row counts. Four bytes hold
    // "=0 €" only where the euro sign takes a single byte, so the encoding of the text matters
    // here.
    EXPECT_EQ(t[6].substr(t[6].size() - 4), "=0 €");  // the set-up cost
    EXPECT_EQ(t[7], "Total=20 000 EUR");
    EXPECT_EQ(t[8], "Reste disponible immédiatement=0 €");
    EXPECT_EQ(t[9], "Crédit-vendeur *=40 000 EUR");
    EXPECT_EQ(t[10].substr(t[10].size() - 4), "=0 €");
    EXPECT_TRUE(Reinvestissements().empty());
    EXPECT_FALSE(Contient("Réinvestissement et patrimoine restructuré"));
  }
}

TEST_F(SellerSituation, ReinvestmentRowsAlternateAndCloseOnTheTotal) {
  const std::vector<std::string> attendu = {
      "L2|Assurance-vie|Contrat multisupport|30 000", "L1|Valeurs mobilières|PEA|20 000",
      "L2|Immobilier|SCPI|10 000", "FMG|||60 000"};
  for (const ClasseVente& c : kClassesVente) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, kChampVendeur, kLigneVendeur + kTotalReinvesti + kTroisReinvestissements);
    EXPECT_EQ(Reinvestissements(), attendu);
    EXPECT_EQ(Table().at(7), "Total=75 500 EUR");
  }
}

// A stored study that placed more than the sale pays at once prints its
// placements cut down, and the producer's sentence under the total says
// so; without that sentence nothing more prints.
TEST_F(SellerSituation, CappedPlacementsAreSaidUnderTheTotal) {
  const std::string note =
      "Les placements prévus (130 000 €) dépassent les 60 000 € disponibles dès la cession : "
      "chacun est réduit à proportion.";
  for (const ClasseVente& c : kClassesVente) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, kChampVendeur,
          kLigneVendeur + LigneVendeur(2, "60 000,0," + note) + kTroisReinvestissements);
    EXPECT_EQ(Reinvestissements().back(), "FMG|||60 000");
    // The whole sentence has to be one paragraph of its own, word for word, not a part of another.
    EXPECT_TRUE(std::find(trace.paragraphes.begin(), trace.paragraphes.end(), note) !=
                trace.paragraphes.end());
    Etude(c.classe, c.code, kChampVendeur, kLigneVendeur + kTotalReinvesti + kTroisReinvestissements);
    EXPECT_FALSE(ContientTexteJoint("réduit à proportion"));
  }
}

TEST_F(SellerSituation, ReinvestmentSectionStandsOnItsFirstLine) {
  struct Cas {
    const char* quoi;
    std::string lignes;
    bool vendeur;  // the seller's table
    std::vector<std::string> attendu;
  } cas[] = {
      // The first heading planned nothing: the producer's lines start with
      // the second heading's, still numbered 3.
      {"headings 2 and 3 only, no seller's line",
       kTotalReinvesti + LigneVendeur(3, "Valeurs mobilières,PEA,20 000") + LigneVendeur(4, "Immobilier,SCPI,10 000"),
       false,
       {"L2|Valeurs mobilières|PEA|20 000", "L1|Immobilier|SCPI|10 000", "FMG|||60 000"}},
      {"no total line", LigneVendeur(3, "Immobilier,SCPI,10 000"), false, {"L2|Immobilier|SCPI|10 000"}},
      {"no line 3", kLigneVendeur + kTotalReinvesti + LigneVendeur(4, "Immobilier,SCPI,10 000"), true, {}},
      // Nine headings at most: a tenth line is not a reinvestment.
      {"lines 3 and 12", LigneVendeur(3, "Immobilier,SCPI,10 000") + LigneVendeur(12, "x,y,1"), false,
       {"L2|Immobilier|SCPI|10 000"}},
      // Line 1 must come first among the code's rows.
      {"a row before line 1", LigneVendeur(0, "x") + kLigneVendeur, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // The row added after each case has another code but three cells, like a placement. If the
    // chapter read past its own code it would show up as one more row.
    Etude("Timp_Sel_V2", "IMPSELARL", kChampVendeur,
          c.lignes + testing::LigneJob(1, "autre,code,1", "IW_SIMSEL4"));
    EXPECT_EQ(Reinvestissements(), c.attendu);
    EXPECT_EQ(Table().empty(), !c.vendeur);
  }
  EXPECT_FALSE(Contient("Solde disponible"));
}

// The TALMO edition gives Timp_Sel the styles of Timp_Sel_V2 and its bands; Timp_BicV gains the
// bands alone and keeps its styles.
TEST_F(SellerSituation, StylesOfEachClassAndEdition) {
  struct Cas {
    const char* classe;
    const char* code;
    const char* edition;
    const char* total;       // the total row's descriptor
    const char* titre;       // the reinvestment title row's
    const char* colonne;     // the second heading
    // Whether the table has its TBGC and EFHC rows, one of each.
    bool bandes;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", "", "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9)/60,5,20/d,c,d",
       "(T)(K)(R9C#BLANC#)/110/c", "Sous-Rubrique", true},
      {"Timp_BicV_V2", "IMPBICV", "", "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(TG9)/60,5,20/d,c,d",
       "(T)(G90)(AG9)/110/c", "Sous-rubrique", true},
      {"Timp_Sel", "IMPSELARL", "", "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(TG9)/60,5,20/d,c,d",
       "(T)(G90)(AG9)/110/c", "Sous-Rubrique", false},
      {"Timp_Sel", "IMPSELARL", "TALMO", "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9)/60,5,20/d,c,d",
       "(T)(K)(R9C#BLANC#)/110/c", "Sous-Rubrique", true},
      {"Timp_BicV", "IMPBICV", "", "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(TG9)/60,5,20/d,c,d",
       "(T)(G90)(AG9)/110/c", "Sous-rubrique", false},
      {"Timp_BicV", "IMPBICV", "TALMO",
       "(L)(G100)(T9),(L)(G100)(T9),(L)(G100)(TG9)/60,5,20/d,c,d", "(T)(G90)(AG9)/110/c",
       "Sous-rubrique", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.edition);
    // Must be set before Etude, which creates and prints the report under the edition in force.
    CodeEdition = c.edition;
    Etude(c.classe, c.code, kChampVendeur, kLigneVendeur + kTotalReinvesti + kTroisReinvestissements);
    // Comparing with a list of one also proves that a single row carries this descriptor.
    EXPECT_EQ(Cellules(c.total), std::vector<std::string>{"Total| : |75 500 EUR|"});
    EXPECT_EQ(Cellules(c.titre), std::vector<std::string>{"DETAIL DU REINVESTISSEMENT|"});
    EXPECT_EQ(Cellules("TMG/37,37,36/c,c,c"),
              std::vector<std::string>{std::string("Rubrique|") + c.colonne + "|Montant à investir|"});
    const std::vector<std::string> d = Descripteurs();
    EXPECT_EQ(std::count(d.begin(), d.end(), "TBGC") == 1, c.bandes);
    EXPECT_EQ(std::count(d.begin(), d.end(), "EFHC") == 1, c.bandes);
  }
}

// An outline entry is the chapter's title, the print code and a number, joined by semicolons. The
// title follows the study: "vendeur" for IMPSELARL, "gérant" for IMPBICV.
TEST_F(SellerSituation, OutlineEntryOfEachStudy) {
  Etude("Timp_Sel_V2", "IMPSELARL", kChampVendeur, kLigneVendeur);
  EXPECT_NE(std::find(signets.begin(), signets.end(), "Situation du vendeur;IMPSELARL;6"),
            signets.end());
  Etude("Timp_BicV_V2", "IMPBICV", kChampVendeur, kLigneVendeur);
  EXPECT_NE(std::find(signets.begin(), signets.end(), "Situation du gérant;IMPBICV;6"),
            signets.end());
  // These texts are looked for in the BIC study just printed, the last Etude before them.
  EXPECT_TRUE(Contient("Dirigeant"));
  EXPECT_TRUE(Contient("Solde net d'impôt pour l'entrepreneur"));
  EXPECT_TRUE(Contient("le gérant lui accorde un crédit-vendeur"));
  // The BIC study's loan schedule, the chapter before it.
  Etude("Timp_BicV_V2", "IMPBICV", 6,
        testing::LigneJob(7, "03-2025,500,8 000,8 000,60,8 560,500,192 000", "IW_SIMSEL2"));
  EXPECT_NE(std::find(signets.begin(), signets.end(), "Tableau d'amortissement;IMPBICV;5"),
            signets.end());
  // Only the middle part of the title changes with the chapter: the study's name and the last part
  // are those of the seller's pages.
  EXPECT_EQ(Element("Titre"), "Transformation BIC / SARL (vente);Tableau d'amortissement;DIVUVA");
}

// Each class is compared once, two with the reinvestment table and two without, crossed so that
// each print code and each layout has both forms.
TEST_F(SellerSituation, PagesOfEachLayout) {
  struct Cas {
    const char* classe;
    const char* code;
    std::string lignes;
    const char* golden;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", kLigneVendeur + kTotalReinvesti + kTroisReinvestissements,
       "current/legal_form/golden/seller_situation_impselarl"},
      {"Timp_BicV_V2", "IMPBICV", kLigneVendeurNul,
       "current/legal_form/golden/seller_situation_impbicv_without_reinvestment"},
      {"Timp_Sel", "IMPSELARL", kLigneVendeurNul,
       "older/legal_form/golden/seller_situation_impselarl_without_reinvestment"},
      {"Timp_BicV", "IMPBICV", kLigneVendeur + kTotalReinvesti + kTroisReinvestissements,
       "older/legal_form/golden/seller_situation_impbicv"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    Etude(c.classe, c.code, kChampVendeur, c.lignes);
    // The table holds the path without its common start and its ".pages.txt" ending, both added
    // here.
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
  }
}

}  // namespace
}  // namespace velmora
