// The older-layout capital-gain and loan reports: the frame's rows of the
// real-estate and life-insurance families, the divider and chapters chosen by
// the flags, the footers by numbering type, the net amount to reinvest, the
// household's name, the chart, the loan position's holders and totals and the
// amortisation table's box and columns; golden pages of the four classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/system/files.h"
#include "foundation/text/dates.h"
#include "foundation/text/page_numbers.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/common/older_frame.h"
#include "reports/current/realestate/register.h"
#include "reports/older/realestate/capital_gain_reports.h"
#include "reports/older/realestate/loan_position_report.h"
#include "reports/older/realestate/loan_schedule_report.h"
#include "reports/older/realestate/register.h"
#include "reports/support/report_harness.h"
#include "reports/older/realestate/older_realestate_fixture.h"
#include "simulations/realestate/dossier_loan_rows.h"

namespace velmora {
namespace {

// Jean and Marie DUPONT of dossier DU<numero>, by household status and
// regime (the records of a test stay loaded: one dossier a case).
std::string FoyerImmo(const char* statut = "M", const char* regime = "30001",
                      const std::string& numero = "000001") {
  // Writes two CLIENT records under one dossier number, told apart by field 3, the person digit.
  // Status and regime go into both records, so the couple can't disagree about them. Field 67
  // holds the full name, the form in which the loan table's holder column is expected to print it.
  std::string r = "records CLIENT\n";
  for (const char* personne : {"1", "2"}) {
    // The loop variable is a C string, so its first character is compared; == on the whole
    // variable would compare addresses.
    const bool un = personne[0] == '1';
    r += std::string("  record\n    1 = DU\n    2 = ") + numero + "\n    3 = " + personne +
         "\n    4 = DUPONT\n    6 = " + (un ? "Jean" : "Marie") + "\n    13 = " + statut +
         "\n    14 = " + personne + "\n    15 = 19600101\n    23 = " + regime +
         "\n    67 = " + (un ? "M. Jean DUPONT" : "Mme Marie DUPONT") + "\n";
  }
  return r;
}

// The first row gives the dossier and the position date that the bookmark repeats, the second one
// loan. The digit after DU000001 names the holder, here person 1. The last three fields are the
// amounts: a 0 that prints blank, then 917 and 110 000.
const char kPositionImmo[] =
    "rows\n  IWPARAMEMPR 2 0 | DU000001,01-01-2025\n"
    "  IWEVOLEMPRU 1 0 | DU0000011,Prêt maison ,01-2035,0,917,110000\n";

// An amortised monthly loan of 150 000 and its first two periods; December
// closes the year's interest.
std::string EcheancierImmo(const char* periodicite = "M", const char* genre = "A",
                           const char* debut = "20240115", const std::string& suite = "0,0") {
  // The loan row ends with the periodicity letter, the loan's kind and `suite`: the deferral, the
  // franchise, then a date and a share for each release. In the period rows 406 + 445 = 851, and
  // 149 555 - 446 = 149 109. The "O*" before 811 (406 + 405) marks the year's closing figure,
  // which the table prints as "--> 811".
  return std::string(
             "rows\n  IWPARAMEMPR1 0 0 | DU0000011,Emprunt Résidence principale,Mensuel,"
             "150000,") +
         debut + ",240,3.350,863,100 % DUPONT,Achat appartement," + periodicite + "," + genre +
         "," + suite +
         "\n  IWEVOLEMPRU1 1 0 | 11-2024,406,445,12.50,851,406,149555"
         "\n  IWEVOLEMPRU1 2 0 | 12-2024,405,446,12.50,851,O*811,149109\n";
}

// The helpers below read what the last print left in the trace and on the canvas, so a test has to
// print before it calls them. Tests that change global settings or the open dossier do so before
// printing.
class OlderRealEstateReports : public testing::OlderRealEstateFixture {
 protected:
  // MARTIN's household, properties and loans of the sample installation,
  // his dossier open on its situation date.
  void ChargeMartin() {
    // Each name serves twice, as the file to read and as the fixture the text is loaded into, so
    // the two must stay the same.
    for (const char* fichier :
         {"CLIENT", "CLIPART", "RUBRIQUE", "ANNEXE", "EMPRUNTS", "IMMORAPP", "IMMOBUSA"}) {
      std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + fichier + ".txt");
      std::ostringstream texte;
      texte << in.rdbuf();
      std::string erreur;
      // ASSERT_TRUE needs a function returning void. On failure it leaves this helper only, and
      // the calling test goes on with what was loaded so far.
      ASSERT_TRUE(ChargeFixture(fichier, texte.str(), &erreur)) << erreur;
    }
    // The dossier's eight characters followed by the person digit, built as DU0000011 is from
    // dossier DU000001 and person 1.
    CodeDossierCourant = "010000011";
    DetailClientCourant = std::make_unique<TDetailClient>();
  }
  // The class the wizard chooses for the code in the older layout.
  std::string Lance(const std::string& code, const std::string& lignes, const std::string& flags,
                    const std::string& foyer = FoyerImmo()) {
    // The reset comes first, so that bookmarks, elements and rows read afterwards belong to this
    // print alone; the looping tests compare whole lists and rely on it. The household and the
    // job's rows have to be there before the report runs. Empty `lignes` loads no job row.
    Recommence();
    Charge(foyer);
    if (!lignes.empty()) Charge(lignes);
    return ImprimeParCode(code, flags, testing::Famille::Ancienne);
  }

  // A descriptor reads style/widths/alignments, and the part before the first slash is the style.
  // Without a slash find gives npos and the whole descriptor is kept.
  std::vector<std::string> Styles() const {
    std::vector<std::string> r;
    for (const auto& x : trace.rangees)
      r.push_back(x.descripteur.substr(0, x.descripteur.find('/')));
    return r;
  }
  // Gives the text of the first element with that keyword. The bar is part of the prefix, so a
  // longer keyword that merely starts the same is not taken. An absent element and one with empty
  // text both give "", which is how a test states that no divider was printed.
  std::string Element(const std::string& motCle) const {
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
    return "";
  }
  // One title element is recorded for each chapter opening, so this counts the chapters printed,
  // without the divider. The cast is there because count_if returns a signed type.
  size_t Titres() const {
    return static_cast<size_t>(
        std::count_if(trace.elements.begin(), trace.elements.end(),
                      [](const std::string& e) { return e.rfind("Titre|", 0) == 0; }));
  }
  // The footer's texts of a page (from 1), in drawing order, with their
  // heights (mm).
  std::vector<std::pair<std::string, double>> Pied(size_t page) const {
    std::vector<std::pair<std::string, double>> r;
    const auto& pages = canevas.Pages();
    // Pages count from 1. Page 0, or one past the last, gives an empty list instead of reading
    // outside the vector, so callers check for emptiness before they index.
    if (page == 0 || page > pages.size()) return r;
    for (const auto& item : pages[page - 1].items)
      if (item.role == ItemRole::Footer && item.kind == CanvasItem::Kind::Text)
        r.push_back({item.text, item.y});
    return r;
  }
};

// Checks the frame's tables first by family, then by class, and then asks a bare report carrying
// each class's name for its footer style. This shows that the style follows from the name and the
// edition, with no code of the class itself.
TEST_F(OlderRealEstateReports, FrameRowsOfTheEighteenClasses) {
  struct Cas {
    const char* classe;
    const char* famille;
    const char* code;
    const char* signet;
    const char* element;
    const char* styleHorsTalmo;
    const char* styleTalmo;
  };
  // Strings are compared whole: the two bookmark labels without final dots and the "INTERCALAIRE+"
  // of seven life-insurance classes are part of what is checked. The last two columns differ where
  // the edition changes the footer style: Timp_SimnLmp goes from ENTETE1 to PIED1, while
  // Timp_SimAcquisImmoNv has PIED1 in both.
  const Cas cas[] = {
      {"Timp_PlusValuesImmo", "realestate", "IMPPLUVAIR", "Entête de chapitre...", "INTERCALAIRE",
       "ENTETE1", "ENTETE1"},
      {"Timp_PlusValuesImmoUsa", "realestate", "IMPPLUVAIM", "Entête de chapitre...",
       "INTERCALAIRE", "ENTETE1", "ENTETE1"},
      {"Timp_emp", "realestate", "IMPEMPR", "Entête de chapitre...", "INTERCALAIRE", "ENTETE1",
       "ENTETE1"},
      {"Timp_AmortiEmp", "realestate", "IMPEMPR1", "Entête de chapitre...", "INTERCALAIRE",
       "ENTETE1", "ENTETE1"},
      {"Timp_SimAcquisImmoNv", "realestate", "IMPVELMOR", "Entête de chapitre...", "INTERCALAIRE",
       "PIED1", "PIED1"},
      {"Timp_SimAcquisImmoRF", "realestate", "IMPVELMORRF", "Entête de chapitre...", "INTERCALAIRE",
       "PIED1", "PIED1"},
      {"Timp_SimAcquisImmo", "realestate", "IMPVELMIR", "Entête de chapitre...", "INTERCALAIRE",
       "ENTETE1", "ENTETE1"},
      {"Timp_SimLmp", "realestate", "IMPSIMLMP", "Entête de chapitre...", "INTERCALAIRE", "ENTETE1",
       "ENTETE1"},
      {"Timp_SimnLmp", "realestate", "IMPSIMNLMP", "Entête de chapitre...", "INTERCALAIRE",
       "ENTETE1", "PIED1"},
      {"Timp_FiscaRetraitPU", "lifeinsurance", "IMPRACH", "Entête de chapitre...", "INTERCALAIRE+",
       "ENTETE1", "PIED1"},
      {"Timp_RetPartPP", "lifeinsurance", "IMPPPRP", "Entête de chapitre", "INTERCALAIRE+",
       "ENTETE1", "PIED1"},
      {"Timp_RenViagPP", "lifeinsurance", "IMPPPRV", "Entête de chapitre...", "INTERCALAIRE+",
       "ENTETE1", "PIED1"},
      {"Timp_RetPartPU", "lifeinsurance", "IMPPURP", "Entête de chapitre", "INTERCALAIRE+",
       "ENTETE1", "PIED1"},
      {"Timp_RenViagPU", "lifeinsurance", "IMPPURV", "Entête de chapitre...", "INTERCALAIRE+",
       "ENTETE1", "PIED1"},
      {"Timp_SortCapPP", "lifeinsurance", "IMPPPCT", "Entête de chapitre...", "INTERCALAIRE+",
       "ENTETE1", "PIED1"},
      {"Timp_SortCapPU", "lifeinsurance", "IMPPUCT", "Entête de chapitre...", "INTERCALAIRE+",
       "PIED1", "PIED1"},
      {"Timp_VerRetLib", "lifeinsurance", "IMPVLIB", "Entête de chapitre...", "INTERCALAIRE",
       "ENTETE1", "PIED1"},
      {"Timp_SimMad", "lifeinsurance", "IMPMADEL", "Entête de chapitre...", "INTERCALAIRE",
       "ENTETE1", "ENTETE1"},
  };
  // A class of the table, with nothing of its own.
  struct Classe : OlderLayoutReport {
    using OlderLayoutReport::OlderLayoutReport;
    // Returns a field so that one stub can stand for all eighteen classes. The inherited
    // constructors take no class name, so the test sets `nom` after building the report and before
    // asking it anything.
    const char* NomClasse() const override { return nom; }
    // Empty because this test only questions the frame and never prints.
    void ImprimeChapitres(const std::string&) override {}
    const char* nom = "";
  };
  for (const char* famille : {"realestate", "lifeinsurance"}) {
    const FamilleAncienne* f = TrouveFamilleAncienne(famille);
    // Fatal on purpose: the lines below dereference the pointer, and an unknown family would give
    // null.
    ASSERT_NE(f, nullptr) << famille;
    EXPECT_STREQ(f->pilote, "ImprimeDocument");
    EXPECT_STREQ(f->drapeauPage, "PageImprimee");
    EXPECT_EQ(f->mention, MentionPiedAncienne::Standard);
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    const ClasseAncienne* ligne = TrouveClasseAncienne(c.classe);
    // Stops the test on a class missing from the table, before its fields are read through the
    // pointer.
    ASSERT_NE(ligne, nullptr);
    EXPECT_STREQ(ligne->famille, c.famille);
    EXPECT_STREQ(ligne->codeImpression, c.code);
    EXPECT_STREQ(ligne->libelleSignet, c.signet);
    EXPECT_STREQ(ligne->element, c.element);
    Classe rapport(c.code, testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    rapport.nom = c.classe;
    // The edition is switched twice on the same report object, so the style has to be worked out
    // at each call; a value kept from construction would fail the second check. Setting it back to
    // empty here also undoes the TALMO left by the previous turn.
    CodeEdition = "";
    EXPECT_STREQ(rapport.StyleDebutPied(), c.styleHorsTalmo);
    EXPECT_EQ(rapport.MentionPied(), MentionPiedPage());
    CodeEdition = "TALMO";
    EXPECT_STREQ(rapport.StyleDebutPied(), c.styleTalmo);
  }
}

// Counting the flag fields from 0, the code is field 0, the divider's flag field 2, and the
// chapters' flags follow. Each case checks one print from four sides: class chosen, bookmarks,
// divider text and number of titles.
TEST_F(OlderRealEstateReports, FlagsChooseTheDividerAndTheChapters) {
  struct Cas {
    const char* code;
    const char* classe;
    const char* flags;
    std::string lignes;
    // The complete list in order: first the document's own entry starting with IMP_, then
    // text;code;number. The number belongs to the chapter, not to its rank among those printed:
    // without the divider the loan chapter is still 2.
    std::vector<std::string> signets;
    std::string intercalaire;  // empty: no divider page
    // How many title elements are expected. The divider records none, so "IMPEMPR,1,O,N" gives 0
    // although a page is printed.
    size_t chapitres;
  };
  // A sale value of 300 000 and a study of two years, enough for each capital-gain chapter to have
  // something to print.
  const std::string avecGain = "rows\n  IWPVCALCUL 1 0 | 300000\n  IWPVSIMUL 1 0 | 2\n";
  // In "IMPPLUVAIR,1,O,N,O" the N in field 3 drops chapter 2, and the O in field 4 keeps chapters
  // 3 and 4, hence two titles. The divider lists their common heading once.
  const Cas cas[] = {
      // Blanks around the fields are ignored.
      {"IMPEMPR",
       "Timp_emp",
       "IMPEMPR, 1, O, O",
       kPositionImmo,
       {"IMP_Situation des emprunts au 01-01-2025", "Entête de chapitre...;IMPEMPR;1",
        "Emprunts personnels  ;IMPEMPR;2"},
       "DIVUVA; Situation des emprunts au 01-01-2025 ;Jean DUPONT;Emprunts personnels ;",
       1},
      {"IMPEMPR",
       "Timp_emp",
       "IMPEMPR,1,N,O",
       kPositionImmo,
       {"IMP_Situation des emprunts au 01-01-2025", "Emprunts personnels  ;IMPEMPR;2"},
       "",
       1},
      {"IMPEMPR",
       "Timp_emp",
       "IMPEMPR,1,O,N",
       kPositionImmo,
       {"IMP_Situation des emprunts au 01-01-2025", "Entête de chapitre...;IMPEMPR;1"},
       "DIVUVA; Situation des emprunts au 01-01-2025 ;Jean DUPONT;",
       0},
      // The schedule prints whatever the flags.
      {"IMPEMPR1",
       "Timp_AmortiEmp",
       "IMPEMPR1,1,N,N",
       EcheancierImmo(),
       {"IMP_Tableau d'amortissement d'emprunt",
        "Emprunt Résidence principale  ' Achat appartement ' ;IMPEMPR1;2"},
       "",
       1},
      {"IMPEMPR1",
       "Timp_AmortiEmp",
       "IMPEMPR1,1,O,O",
       EcheancierImmo(),
       {"IMP_Tableau d'amortissement d'emprunt", "Entête de chapitre...;IMPEMPR1;1",
        "Emprunt Résidence principale  ' Achat appartement ' ;IMPEMPR1;2"},
       "DIVUVA; TABLEAU D'AMORTISSEMENT D'EMPRUNT ;Jean DUPONT;Emprunt Résidence principale "
       "achat appartement;",
       1},
      // The own-use study tests no flag.
      {"IMPPLUVAIM",
       "Timp_PlusValuesImmoUsa",
       "IMPPLUVAIM,1,N,N,N",
       avecGain,
       {"IMP_Plus-values immobilières", "Entête de chapitre...;IMPPLUVAIM;1",
        "Immobilier d'usage;IMPPLUVAIM;2",
        "Comparatif immobilier de rapport / Assurance vie;IMPPLUVAIM;3",
        "Comparatif immobilier de rapport / Assurance vie;IMPPLUVAIM;4"},
       "DIVUVA; PLUS-VALUES IMMOBILIERES ;Madame Marie DUPONT et Monsieur Jean DUPONT;Immobilier "
       "d'usage;Comparatif immobilier de rapport / Assurance vie;",
       3},
      // The rental study's chapters pass unless "N": field 4 drives two.
      {"IMPPLUVAIR",
       "Timp_PlusValuesImmo",
       "IMPPLUVAIR,1,O,N,O",
       avecGain,
       {"IMP_Plus-values immobilières", "Entête de chapitre...;IMPPLUVAIR;1",
        "Comparatif immobilier de rapport / Assurance vie;IMPPLUVAIR;3",
        "Comparatif immobilier de rapport / Assurance vie;IMPPLUVAIR;4"},
       "DIVUVA; PLUS-VALUES IMMOBILIERES ;Jean DUPONT;Comparatif immobilier de rapport / "
       "Assurance vie;",
       2},
      // Missing fields are not "N": every chapter.
      {"IMPPLUVAIR",
       "Timp_PlusValuesImmo",
       "IMPPLUVAIR,1,N",
       avecGain,
       {"IMP_Plus-values immobilières", "Immobilier de rapport;IMPPLUVAIR;2",
        "Comparatif immobilier de rapport / Assurance vie;IMPPLUVAIR;3",
        "Comparatif immobilier de rapport / Assurance vie;IMPPLUVAIR;4"},
       "",
       3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(Lance(c.code, c.lignes, c.flags), c.classe);
    // Whole lists are compared, so one bookmark too many fails as surely as one missing.
    EXPECT_EQ(signets, c.signets);
    EXPECT_EQ(Element("INTERCALAIRE"), c.intercalaire);
    EXPECT_EQ(Titres(), c.chapitres);
  }
}

TEST_F(OlderRealEstateReports, FooterByNumberingTypeAndAnEmptyDivider) {
  verifieMiseEnPage = false;  // the numbered footer's second line, on purpose
  const std::string mention = MentionPiedPage();
  struct Cas {
    int type;
    std::vector<std::string> droite;  // the chapter page's texts at the right
  };
  // With the divider as page 1, the chapter stands on page 2: type 4 prints that 2, while type 7
  // prints 1 after the chapter's name. The total is still the marker NBPAGE between two \x01 bytes
  // on the canvas. The escape ends there because N is not a hexadecimal digit.
  const Cas cas[] = {
      {0, {"Jean DUPONT"}},
      {4, {"Page 2/\x01NBPAGE\x01"}},
      // The chapter's name is the print code's in the numbering table.
      {7, {"Dossier DUPONT", "Emprunt - 1"}},
      {3, {"Dossier DUPONT", "Emprunt"}},
      {1, {"Dossier DUPONT"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    // Cleared before each case, so that no field set for the previous type remains. The settings
    // have to be in place before the print that reads them.
    ReglageNumerotation = {};
    ReglageNumerotation.Type = c.type;
    ReglageNumerotation.Libelle = "Dossier DUPONT";
    // Both flags are O so that page 1 is the divider and page 2 the chapter, the two pages
    // examined below.
    Lance("IMPEMPR", kPositionImmo, "IMPEMPR,1,O,O");
    // The divider's footer: two empty lines whatever the numbering.
    for (const auto& [texte, y] : Pied(1)) EXPECT_EQ(texte, "") << y;
    const auto pied = Pied(2);
    // Fatal because front() on an empty list is undefined.
    ASSERT_FALSE(pied.empty());
    // The canvas keeps the footer's text as the report wrote it.
    const std::string& gauche = pied.front().first;
    // The mention is accepted in either encoding, as it stands or converted from CP1252 to UTF-8.
    EXPECT_TRUE(gauche == mention || gauche == Cp1252ToUtf8(mention)) << gauche;
    // Starts at 1 because the first text is the mention at the left. Empty texts are skipped: a
    // numbering type that fills no line, or just one, still draws the others empty.
    std::vector<std::string> droite;
    for (size_t i = 1; i < pied.size(); ++i)
      if (!pied[i].first.empty()) droite.push_back(pied[i].first);
    EXPECT_EQ(droite, c.droite);
    // Type 7 is the case with two texts at the right: the mention and both lines make three, and
    // the second line stands 5 mm below the first.
    if (c.type == 7) {
      ASSERT_EQ(pied.size(), 3u);
      EXPECT_NEAR(pied[2].second - pied[1].second, 5, 0.01);
    }
  }
}

// An item worth 0 has no row, and the remainder decides whether the rule and the net amount
// follow. The first case gives 300 000 - 100 000 - 20 000 = 180 000.
TEST_F(OlderRealEstateReports, NetAmountToReinvest) {
  struct Cas {
    const char* code;
    const char* calcul;  // "IWPVCALCUL" 1 to 5
    std::vector<std::vector<std::string>> attendu;
  };
  // In the second case the fifth figure prints without a sign but is deducted: 300 000 - 250 000 -
  // 40 000 - 10 000 = 0. In the own-use case its 5 000 is neither printed nor deducted, otherwise
  // the net would be 175 000.
  const Cas cas[] = {
      {"IMPPLUVAIR",
       "300000,100000,20000,0,0",
       {{"Valeur de cession", ":", "300 000 €"},
        {"Solde d'emprunt(s)", ":", "-100 000 €"},
        // A let property's third row is its yearly charges.
        {"Charges annuelles (hors intérêts)", ":", "-20 000 €"},
        {"", "", "___________"},
        {"Montant net à réinvestir", ":", "180 000 €"}}},
      // Everything cancels: neither the rule nor the amount.
      {"IMPPLUVAIR",
       "300000,250000,0,40000,10000",
       {{"Valeur de cession", ":", "300 000 €"},
        {"Solde d'emprunt(s)", ":", "-250 000 €"},
        {"Impôts sur plus-value réalisée", ":", "-40 000 €"},
        {"Impôts généré par le loyer", ":", "10 000 €"}}},
      // Own use: the sign against its figure too, no fifth line, the longer rule.
      {"IMPPLUVAIM",
       "300000,100000,20000,0,5000",
       {{"Valeur de cession", ":", "300 000 €"},
        {"Solde d'emprunt(s)", ":", "-100 000 €"},
        {"Taxes foncières / habitation", ":", "-20 000 €"},
        {"", "", "______________"},
        {"Montant net à réinvestir", ":", "180 000 €"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " " + c.calcul);
    std::string lignes = "rows\n  IWPVSIMUL 1 0 | 1\n";
    std::string calcul = c.calcul;
    // Cuts the five figures apart and writes each in a row numbered 1 to 5. For the last figure no
    // comma is found: substr then takes all that is left, and the rest becomes empty instead of
    // being cut at npos + 1.
    for (int n = 1; n <= 5; ++n) {
      const size_t virgule = calcul.find(',');
      lignes += "  IWPVCALCUL " + std::to_string(n) + " 0 | " + calcul.substr(0, virgule) + "\n";
      calcul = virgule == std::string::npos ? "" : calcul.substr(virgule + 1);
    }
    Lance(c.code, lignes, std::string(c.code) + ",1,N,O,N");
    // Cellules keeps the rows with exactly this descriptor. The own-use study ignores the flags
    // and prints its other chapters too, so the widths are what single out the box.
    EXPECT_EQ(Cellules("LB/50,5,35/g,c,d"), c.attendu);
  }
}

TEST_F(OlderRealEstateReports, RentalDividerNamesTheOwner) {
  struct Cas {
    const char* statut;
    const char* cle;  // "IWCLEF17"
    const char* nom;
    bool anomalie;
  };
  // The owner's code after the dossier's: person digit, rubric, line.
  const Cas cas[] = {
      {"M", "3", "Monsieur et Madame DUPONT", false},
      {"P", "3", "M. Jean DUPONT et Mme Marie DUPONT", false},
      {"N", "3", "M. Jean DUPONT et Mme Marie DUPONT", false},
      {"C", "3", "", false},
      {"M", "1", "Jean DUPONT", false},
      // A key of another dossier, or without its person digit, names the
      // open dossier's client.
      {"M", "X", "Jean DUPONT", true},
      {"M", "9", "Jean DUPONT", true},
  };
  // Gives each case its own dossier, since records loaded by an earlier case remain and would
  // otherwise answer for the new one.
  int foyer = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.statut) + " " + c.cle);
    // Five digits and the counter make the six-digit number, 000011 for the first case. This holds
    // for up to nine cases; a tenth would lengthen the number and shift the person digit in the
    // key.
    const std::string numero = "00001" + std::to_string(++foyer);
    CodeDossierCourant = "DU" + numero + "1";
    // The key of the foreign dossier has the usual shape, two letters, six digits and a person
    // digit, and differs only in the dossier it names. `cle` is turned into a string so that
    // contents are compared, not addresses.
    const std::string cle = std::string(c.cle) == "X" ? "XX0000093" : "DU" + numero + c.cle;
    Lance("IMPPLUVAIR", "rows\n  IWCLEF17 0 0 | " + cle + "02001001\n", "IMPPLUVAIR,1,O,N,N,N",
          FoyerImmo(c.statut, "30001", numero));
    // With status C the name is empty, so the expected text ends in two semicolons: the owner's
    // field remains, with nothing in it.
    EXPECT_EQ(Element("INTERCALAIRE"),
              std::string("DIVUVA; PLUS-VALUES IMMOBILIERES ;") + c.nom + ";");
    // Falling back on the open dossier's client has to leave an anomaly in the trace; a key that
    // resolves leaves none, even when the name it gives is empty.
    EXPECT_EQ(trace.anomalies.empty(), !c.anomalie);
  }
}

TEST_F(OlderRealEstateReports, YieldWithoutANetRatePrintsTheGrossRateOnly) {
  struct Cas {
    const char* rendement;  // "IWPVSIMUL" 4
    const char* table;
    const char* note;
  };
  // The row holds the gross rate, then the net one. With 0 as net rate, the table and the sentence
  // under it both fall back on the gross 3,50 %; with 2.9 the table shows both and the sentence
  // takes the net.
  const Cas cas[] = {
      {"3.5,0", "3,50 %", "3,50 %"},
      {"3.5,2.9", "3,50 %, soit 2,90 % net de prélèvements sociaux", "2,90 %"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rendement);
    Lance("IMPPLUVAIR",
          std::string("rows\n  IWPVSIMUL 1 0 | 2\n  IWPVSIMUL 4 0 | ") + c.rendement + "\n",
          "IMPPLUVAIR,1,N,N,O");
    // Without this flag the loop would pass silently if the row were missing, since its check runs
    // only on a row that is found.
    bool trouve = false;
    for (const auto& r : Cellules("LB/60,5,80/g,c,g"))
      if (r.at(0) == "Hypothèse de rendement annuel net") {
        EXPECT_EQ(r.at(2), c.table);
        trouve = true;
      }
    EXPECT_TRUE(trouve);
    // The pages are converted to CP1252 first, because the accented search text is matched in that
    // encoding.
    EXPECT_NE(Utf8ToCp1252(Pages()).find(
                  std::string("capitalisés au même taux que l'assurance-vie soit : ") + c.note),
              std::string::npos);
  }
}

TEST_F(OlderRealEstateReports, ChartHasAPointForEveryYearOfTheStudy) {
  struct Cas {
    const char* code;
    int duree;
    int lignes;
  };
  // The number of rows is once below, once above and once equal to the study's length, and in all
  // three cases the length decides how many points are charted.
  const Cas cas[] = {{"IMPPLUVAIR", 25, 3}, {"IMPPLUVAIM", 25, 30}, {"IMPPLUVAIR", 2, 2}};
  // A year's label keeps none of the script's separators.
  {
    // A label is the year without its first two characters, as 2025 gives 25. The year "202;"
    // therefore has only "2" to show once its semicolon is gone; kept, the semicolon would end up
    // in the script as a separator.
    Lance("IMPPLUVAIR", "rows\n  IWPVSIMUL 1 0 | 1\n  IWPVTAB 1 0 | 202;,1,2,3,4,5,6\n",
          "IMPPLUVAIR,1,N,N,O");
    ASSERT_EQ(trace.scripts.size(), 1u);
    const auto& script = trace.scripts[0];
    EXPECT_NE(std::find(script.begin(), script.end(), "#ETIQUETTES=2"), script.end());
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.duree));
    std::string lignes = "rows\n  IWPVSIMUL 1 0 | " + std::to_string(c.duree) + "\n";
    for (int i = 1; i <= c.lignes; ++i)
      lignes += "  IWPVTAB " + std::to_string(i) + " 0 | " + std::to_string(2024 + i) +
                ",100,200,300,400,500,600\n";
    Lance(c.code, lignes, std::string(c.code) + ",1,N,N,O");
    ASSERT_EQ(trace.scripts.size(), 1u);
    std::vector<std::string> etiquettes, assurance;
    // Both prefixes are twelve characters long, hence substr(12). Series #1 is read because its
    // value is 100 in each row that exists, which makes a filled-in 0 easy to tell apart.
    for (const std::string& l : trace.scripts[0]) {
      if (l.rfind("#ETIQUETTES=", 0) == 0) etiquettes.push_back(l.substr(12));
      if (l.rfind("#VALEURS=#1 ", 0) == 0) assurance.push_back(l.substr(12));
    }
    // Thirty rows for 25 years still give 25 points. The last label is then 49, from 2024 + 25 =
    // 2049.
    ASSERT_EQ(etiquettes.size(), static_cast<size_t>(c.duree));
    EXPECT_EQ(etiquettes.front(), "25");
    const bool manque = c.lignes < c.duree;
    // A year without its row: 0 and no label.
    EXPECT_EQ(etiquettes.back(), manque ? "" : std::to_string(2024 + c.duree).substr(2));
    EXPECT_EQ(assurance.back(), manque ? "0" : "100");
  }
}

TEST_F(OlderRealEstateReports, ClosingDateAndInheritanceText) {
  // The work date is 7 March 2024; Jean was born on 1 January 1960.
  Lance("IMPPLUVAIR", "rows\n  IWPVSIMUL 1 0 | 1\n", "IMPPLUVAIR,1,N,N,O");
  const std::string pages = Utf8ToCp1252(Pages());
  EXPECT_NE(pages.find("|  Le 07/03/2024"), std::string::npos) << pages;
  EXPECT_NE(pages.find("Exonération totale de droit de succession si les bénéficiaires reçoivent "
                       "moins de 152 500 €"),
            std::string::npos);
  EXPECT_NE(pages.find("bénéficiaires en dehors"), std::string::npos);
  // The own-use study tests no flag, so an empty string still prints its chapters. It shares the
  // sentence on the beneficiaries with the rental study but has no closing date.
  Lance("IMPPLUVAIM", "rows\n  IWPVSIMUL 1 0 | 1\n", "");
  const std::string usage = Utf8ToCp1252(Pages());
  EXPECT_EQ(usage.find(" Le 07/03/2024"), std::string::npos);
  EXPECT_NE(usage.find("bénéficiaires en dehors"), std::string::npos);
  EXPECT_NE(usage.find("| Immobilier"), std::string::npos);
}

TEST_F(OlderRealEstateReports, LoanPositionHoldersAndTotals) {
  struct Cas {
    const char* statut;
    const char* regime;
    const char* commun;
  };
  // The joint holder is named by regime or by status: 30005 or status P gives "Indivision", a
  // married couple under 30001 "Commun".
  const Cas cas[] = {
      {"M", "30005", "Indivision"}, {"P", "30001", "Indivision"}, {"M", "30001", "Commun"}};
  int foyer = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.statut) + c.regime);
    // The dossier differs from case to case because loaded records remain. Its digits from
    // position 2 are passed on as the household's number, so records and loan rows name the same
    // dossier. Loans A, B and C carry holder digits 1, 2 and 3.
    const std::string d = "DU00002" + std::to_string(++foyer);
    CodeDossierCourant = d + "1";
    // No position date: the work date.
    Lance("IMPEMPR",
          "rows\n"
          "  IWEVOLEMPRU 1 0 | " +
              d +
              "1,Prêt A ,01-2035,0,917,110000\n"
              "  IWEVOLEMPRU 2 0 | " +
              d +
              "2,Prêt B ,02-2030,1200,6000,45000\n"
              "  IWEVOLEMPRU 3 0 | " +
              d +
              "3,Prêt C ,03-2040,300,1000,70000\n"
              "  IWEVOLEMPRU1 1 0 | 01-2025,1,2,3,4,5,6\n",
          "IMPEMPR,1,N,O", FoyerImmo(c.statut, c.regime, d.substr(2)));
    // Without a position date the bookmark shows the work date in its raw form, 20240307, not in
    // the dashed form of a date supplied by the job.
    EXPECT_EQ(signets.front(), "IMP_Situation des emprunts au 20240307");
    // Three loans give three striped rows between the headings and the closing rows. The job also
    // holds an IWEVOLEMPRU1 row, the schedule's code, and a fourth striped row would mean it had
    // been taken for a loan.
    EXPECT_EQ(Styles(), (std::vector<std::string>{"THG", "THG", "TMG", "TMG", "L1", "L2", "L1",
                                                  "EFH", "FHG", "FMG", "FBG"}));
    const auto l1 = Cellules("L1/50,22,22,20,20,20/g,c,c,d,d,d");
    const auto l2 = Cellules("L2/50,22,22,20,20,20/g,c,c,d,d,d");
    // Stripes alternate, so the L1 rows are loans A and C and the L2 row is loan B. The sizes are
    // checked before the rows are indexed.
    ASSERT_EQ(l1.size(), 2u);
    ASSERT_EQ(l2.size(), 1u);
    EXPECT_EQ(l1[0], (std::vector<std::string>{"Prêt A", "01-2035", "M. Jean DUPONT", "", "917",
                                               "110 000"}));
    EXPECT_EQ(l2[0][2], "Mme Marie DUPONT");
    EXPECT_EQ(l1[1][2], c.commun);
    // Totals over the three loans: 0 + 1 200 + 300 = 1 500, 917 + 6 000 + 1 000 = 7 917 and 110
    // 000 + 45 000 + 70 000 = 225 000.
    EXPECT_EQ(
        Cellules("FMG/50,22,22,20,20,20/g,c,c,d,d,d"),
        (std::vector<std::vector<std::string>>{{"TOTAL", "", "", "1 500", "7 917", "225 000"}}));
  }
  // The Talmo edition adds its band rows.
  CodeDossierCourant = "DU0000011";
  CodeEdition = "TALMO";
  Lance("IMPEMPR", kPositionImmo, "IMPEMPR,1,N,O");
  EXPECT_EQ(Styles(), (std::vector<std::string>{"THG", "THG", "TMG", "TMG", "L1", "EFH", "EFHC",
                                                "FHG", "FMG", "FBG"}));
}

// MARTIN's two loans as the loan module writes them on his situation date,
// 1 January 2025: the residence's 220 000 at zero rate from 1 January 2015
// over 240 months (916.67 a month, 120 paid) leaves 110 000; the flat's
// 70 000 in fine at 2 % (1 400 a year, 116.67 a month) is owed whole.
TEST_F(OlderRealEstateReports, MartinsLoanPositionFromTheProducer) {
  ChargeMartin();
  // The producer works out the loans on this date, so it is set before the call. It is global, and
  // is put back once the pages are printed.
  DateSimulation = "20250101";
  ProduitImpEmpr("010000011", "1", testing::kCleRapport);
  // Fatal, because rows read after printing with another class would say nothing about this one.
  ASSERT_EQ(ImprimeParCode("IMPEMPR", "", testing::Famille::Ancienne), "Timp_emp");
  ReinitialiseDateSimulation();
  const std::string w = "/50,22,22,20,20,20/g,c,c,d,d,d";
  const auto l1 = Cellules("L1" + w);
  const auto l2 = Cellules("L2" + w);
  // Two loans make one row of each stripe. The total below is 110 000 + 70 000 = 180 000, so the
  // loan repaid at term counts for its full capital.
  ASSERT_EQ(l1.size(), 1u);
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_EQ(l1[0][0], "Prêt résidence principale");
  EXPECT_EQ(l1[0][5], "110 000");
  EXPECT_EQ(l2[0][0], "Prêt appartement loué");
  EXPECT_EQ(l2[0][5], "70 000");
  const auto total = Cellules("FMG" + w);
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0][5], "180 000");
  EXPECT_EQ(signets.front(), "IMP_Situation des emprunts au 01-01-2025");
  testing::CompareAvecGolden("tests/reports/older/realestate/golden/loan_position_martin.pages.txt",
                             Pages());
  EcritPdf("older_loan_position_martin");
}

// The pages of the capital-gain studies of MARTIN's rented flat and of the
// Annecy home, as the sale simulation writes their rows, and of a loan
// schedule with every line of its box.
TEST_F(OlderRealEstateReports, GoldenPages) {
  struct Cas {
    const char* code;
    const char* dump;  // the producer's rows, or the schedule's fixture
    const char* golden;
  };
  // A null dump marks the loan schedule, whose rows come from the fixture function instead of a
  // producer's file.
  const Cas cas[] = {
      {"IMPPLUVAIR", "property_sale_rented_flat.txt", "capital_gain_rented_flat"},
      {"IMPPLUVAIM", "property_sale_annecy.txt", "capital_gain_annecy"},
      {"IMPEMPR1", nullptr, "loan_schedule"},
  };
  // A deferral of 6, no franchise, then seven releases on the 15th of January to July 2024. The
  // month is one digit behind a fixed 0, which holds up to 9.
  std::string deblocages = "6,0";
  for (int k = 1; k <= 7; ++k) deblocages += ",20240" + std::to_string(k) + "15,10 %";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    Recommence();
    ChargeMartin();
    // The flags argument of the print below is empty. The schedule's fixture therefore adds an
    // IWTYPIMP row with the same text the other tests pass as flags.
    if (c.dump)
      ChargeDumpSimulation(std::string("realestate/golden/") + c.dump);
    else
      Charge(EcheancierImmo("M", "A", "20240115", deblocages) +
             "  IWTYPIMP 0 0 | IMPEMPR1,1,O,O\n");
    ImprimeParCode(c.code, "", testing::Famille::Ancienne);
    testing::CompareAvecGolden(
        std::string("tests/reports/older/realestate/golden/") + c.golden + ".pages.txt", Pages());
    EcritPdf(std::string("older_") + c.golden);
  }
}

TEST_F(OlderRealEstateReports, ScheduleParametersByPeriodicity) {
  struct Cas {
    const char* periodicite;
    const char* duree;
    const char* libelle;
    const char* mot;
  };
  // Only the periodicity letter changes. The job's own word stays "Mensuel" in all four cases, so
  // unit, label and heading have to come from the letter. An unknown letter keeps the bare 240 and
  // leaves both words empty.
  const Cas cas[] = {{"M", "240 mois", "Montant de la mensualité", " Mensuels"},
                     {"T", "240 trimestres", "Montant de la trimestrialité", " Trimestriels"},
                     {"A", "240 années", "Montant de l'annuité", " Annuels"},
                     {"X", "240", "", ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.periodicite);
    Lance("IMPEMPR1", EcheancierImmo(c.periodicite), "IMPEMPR1,1,N,N");
    const auto cadre = Cellules("LB/50,5,30,40,20,15/g,c,g,c,c,c");
    // Checked before rows 4 and 5 are indexed. The descriptor has six columns, yet these rows
    // carry three cells: the other three are for releases, and this loan has none.
    ASSERT_GE(cadre.size(), 8u);
    EXPECT_EQ(cadre[4], (std::vector<std::string>{"Durée", ":", c.duree}));
    EXPECT_EQ(cadre[5], (std::vector<std::string>{c.libelle, ":", "863 euros"}));
    const auto entete = Cellules("TMG/20,20,25,25,20,20,20/c,c,c,c,c,c,c");
    ASSERT_EQ(entete.size(), 1u);
    EXPECT_EQ(entete[0][1], c.mot);
  }
}

TEST_F(OlderRealEstateReports, SchedulePeriodsAndYearEnds) {
  Lance("IMPEMPR1", EcheancierImmo("M", "A", "20240101"), "IMPEMPR1,1,N,N");
  const auto cadre = Cellules("LB/50,5,30,40,20,15/g,c,g,c,c,c");
  ASSERT_GE(cadre.size(), 4u);
  // A subscription on 1 January shows its year only.
  EXPECT_EQ(cadre[3], (std::vector<std::string>{"Date de souscription", ":", "2024"}));
  const std::string w = "20,20,25,25,20,20,20/c,d,d,d,d,d,d";
  // The two periods fall on different stripes, so each is looked up under its own style. "O*"
  // becomes an arrow in the printed cell, and the amount behind it is kept.
  EXPECT_EQ(Cellules("L1/" + w), (std::vector<std::vector<std::string>>{
                                     {"11-2024", "406", "445", "12,50", "851", "406", "149 555"}}));
  EXPECT_EQ(Cellules("L2/" + w),
            (std::vector<std::vector<std::string>>{
                {"12-2024", "405", "446", "12,50", "851", "--> 811", "149 109"}}));
  // Sums of the two periods: 406 + 405, 445 + 446, 12.50 twice and 851 twice. The last two columns
  // hold running figures, which are not added up.
  EXPECT_EQ(
      Cellules("FMG/" + w),
      (std::vector<std::vector<std::string>>{{"TOTAL", "811", "891", "25", "1 702", "", ""}}));
  // A loan repaid at term: the same seven columns, where its capital shows.
  Lance("IMPEMPR1", EcheancierImmo("M", "I"), "IMPEMPR1,1,N,N");
  // The rows differ from the first print only in the loan's kind, so both the totals and the
  // column widths in the descriptor have to come out the same.
  EXPECT_EQ(
      Cellules("FMG/" + w),
      (std::vector<std::vector<std::string>>{{"TOTAL", "811", "891", "25", "1 702", "", ""}}));
}

// A designation from the loan's rows stays one field of the title and of the
// outline, on one line.
TEST_F(OlderRealEstateReports, ScheduleTitleCellsLoseSeparators) {
  // One name contains a semicolon, and the other a line break written as the characters \r\n as
  // well as a semicolon. The semicolon becomes a space and the line break vanishes, so
  // "Achat\r\nlot;2" prints as "Achatlot 2"; the divider also puts that name in lower case.
  Lance("IMPEMPR1",
        "rows\n  IWPARAMEMPR1 0 0 | DU0000011,Emprunt Maison;Lyon,Mensuel,150000,20240115,240,3,"
        "863,0,Achat\\r\\nlot;2,M,A,0,0\n",
        "IMPEMPR1,1,O,O");
  EXPECT_EQ(Element("Titre"), "Emprunt Maison Lyon ; Achatlot 2 ;DIVUVA");
  EXPECT_EQ(
      Element("INTERCALAIRE"),
      "DIVUVA; TABLEAU D'AMORTISSEMENT D'EMPRUNT ;Jean DUPONT;Emprunt Maison Lyon achatlot 2;");
  EXPECT_EQ(signets.back(), "Emprunt Maison Lyon  ' Achatlot 2 ' ;IMPEMPR1;2");
}

// Ten releases of funds, a deferral and a franchise: each release on a row
// of its own in columns 5 and 6, one closing row.
TEST_F(OlderRealEstateReports, ScheduleListsTheTenReleases) {
  // A deferral of 6 and a franchise of 3, then ten releases on the first of each month. The month
  // is padded to two digits because the tenth has two.
  std::string deblocages = "6,3";
  for (int k = 1; k <= 10; ++k)
    deblocages += ",2024" + std::string(k < 10 ? "0" : "") + std::to_string(k) + "01,10 %";
  Lance("IMPEMPR1", EcheancierImmo("M", "A", "20240115", deblocages), "IMPEMPR1,1,N,N");
  const std::string colonnes = "/50,5,30,40,20,15/g,c,g,c,c,c";
  std::vector<std::string> styles;
  std::vector<std::string> dates;
  // Releases share the box's rows with the loan's parameters, so rows are picked by column layout
  // and not by style. The closing row has the same layout under the style FB.
  for (const auto& r : trace.rangees) {
    if (r.descripteur.find(colonnes) == std::string::npos) continue;
    styles.push_back(r.descripteur.substr(0, 2));
    // Columns 5 and 6 are indexes 4 and 5. A row without a release may have fewer cells, and the
    // one reading "Date" is the heading.
    if (r.cellules.size() >= 6 && r.cellules[4] != "Date")
      dates.push_back(r.cellules[4] + " " + r.cellules[5]);
  }
  ASSERT_EQ(dates.size(), 10u);
  EXPECT_EQ(dates.front(), "20240101 10 %");
  EXPECT_EQ(dates.back(), "20241001 10 %");
  // The closing style has to appear once and last; twice would mean that the box was closed before
  // the list of releases ended.
  EXPECT_EQ(std::count(styles.begin(), styles.end(), "FB"), 1);
  EXPECT_EQ(styles.back(), "FB");
  const auto cadre = Cellules("LB" + colonnes);
  // Each flag collects over the rows with |=, because the two lines may stand anywhere in the box
  // among rows with other labels.
  bool differe = false, franchise = false;
  for (const auto& r : cadre) {
    differe |= r.at(0) == "Differe" && r.at(2) == "6 mois";
    franchise |= r.at(0) == "Franchise" && r.at(2) == "3 mois";
  }
  EXPECT_TRUE(differe);
  EXPECT_TRUE(franchise);
}

}  // namespace
}  // namespace velmora
