// The succession study on small jobs shaped as the succession producer
// writes them: sentences, table rows, charts and the outline as the chapters
// drew them, and one PDF of the whole study.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/register.h"
#include "reports/current/wealth_review/succession_report.h"
#include "reports/current/wealth_review/succession_tables.h"
#include "reports/older/wealth_review/succession_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Pierre MARTIN, married under the universal community with the attribution
// clause and full unequal sharing; his wife Marie; the labels the study
// looks up.
const char kDossier[] = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = MARTIN
    6 = Pierre
    13 = M
    14 = 1
    22 = 2
    23 = 30002
    24 = texts(1): O,O
    30 = texts(1): N,N,N,N,N,N,1,N
    41 = O
    42 = 34003
  record
    1 = DU
    2 = 000001
    3 = 2
    4 = MARTIN
    6 = Marie
    13 = M
    14 = 2
records ANNEXE
  record
    1 = 30
    2 = 002
    3 = Communauté universelle
  record
    1 = 40
    2 = 001
    3 = Enfant
  record
    1 = 40
    2 = 004
    3 = Conjoint
  record
    1 = 40
    2 = 009
    3 = Tiers légataire
  record
    1 = 21
    2 = 001
    3 = Donation-partage
  record
    1 = 26
    2 = 001
    3 = Legs particulier
  record
    1 = 22
    2 = 000
    3 = Donation au dernier vivant
  record
    1 = 22
    2 = 001
    3 = Quart en pleine propriété
  record
    1 = 22
    2 = 002
    3 = Usufruit de la totalité
  record
    1 = 22
    2 = 003
    3 = Quotité disponible
  record
    1 = 22
    2 = 100
    3 = Autre disposition
records SUCCRESE
  record
    1 = DU0000011
    2 = 4
    3 = 001
    4 = MARTIN
    5 = Marie
    12 = 2
)";

// The seven flags each open one part of the study, in print order: divider, general information,
// net estate, reserve, distribution, duties, tax summary. An O prints the part and an N leaves it
// out. Tests that need one chapter pass a shorter row built by Options, such as N,N,O for the net
// estate, and the flags they leave off count as not asked for.
const char kOptions[] = "IWTYPIMP|||IMPSUCC,DU0000011,O,O,O,O,O,O,O\n";

// A whole study: two heirs, a gift and a legacy, an estate, a contract and
// the taxes.
const char kEtude[] = R"(
IWNUMCLI|||DU0000011,20240101
IWNBENFANT|1||1
IWSUCCESS|1||40001,Paul MARTIN,,
IWSUCCESS|2||40004,Marie MARTIN,,
IWNBSUCC|||2
IWDONATION|1|1|DU00000111001,Paul MARTIN,21001,15-03-2015,10000,20000,30000,500,10000,20000,30000,31150,O,N,
IWDONATION|2|100|DU00000114001,Marie MARTIN,26001,,5000,0,0,100,5000,0,0,
IWDRDON1|||500
IWACTPAS|1|1|Immobilier,100000,20000,5000,
IWACTPAS|2|1|Liquidités,50000,0,0,
IWEXONER|1|1|Actif net successoral,125000,
IWEXONER|2|1|Assurance-vie soumise aux droits,20000,
IWBENEFIPU|1||DU00000112200100001,Paul MARTIN,Contrat Vie,100000,50000,OUI,20000,
IWBENEFIPU|1||DU00000112200100001,Marie MARTIN,Contrat Vie,100000,50000,NON,
IWSUCDROIT|1|1|DU00000111001,Paul MARTIN,50000,8194,
IWSUCDROIT|2|1|DU00000114001,Marie MARTIN,0,0,
IWTOTPAT|1|1|125000
IWPATDON|1|1|60000
IWRESERVE|1|1|92500
IWQUODISP|1|1|92500
IWDETDROIT|1|1|DU00000111001,Paul MARTIN,40001,19800315,44,,,1,
IWDETDROIT|1|200|150000,0,0,0,100000,8194,60000,0,150000,50000,
IWDETDROIT|2|1|DU00000114001,Marie MARTIN,40004,19520315,72,,,2,
IWDETDROIT|2|101|21001,0,0,30000,15-03-2015,0,
IWDETDROIT|2|102|22001,10000,0,0,,0,
IWDETDROIT|2|199|
IWDETDROIT|2|200|80000,0,0,-80000,0,0,30000,0,80000,50000,
IWFISCSUCC|1||0,0,8194
IWFISCSUCC|2||0,0
IWFISCSUCC|7||6000
IWFISCSUCC|10||Les 10 000 € d'emprunts remboursés; et les 5 000 € de garantie homme-clé; entrent dans le revenu imposable du chef d'entreprise.
)";

using Cellules = std::vector<std::string>;

// Row lines as the fixture's rows section takes them: indented.
std::string Indente(const std::string& lignes) {
  // Splits on line ends and puts two spaces before each piece. "a\n\nb" becomes "  a\n  b\n": the
  // empty line is dropped and the last piece gains the line end it lacked.
  std::string r;
  size_t debut = 0;
  while (debut < lignes.size()) {
    size_t fin = lignes.find('\n', debut);
    // A text that does not end with a line end still yields its last line; npos would otherwise
    // carry into the length and into the next start.
    if (fin == std::string::npos) fin = lignes.size();
    if (fin > debut) r += "  " + lignes.substr(debut, fin - debut) + "\n";
    debut = fin + 1;
  }
  return r;
}

// Fixture that records what the report draws. SetUp hooks callbacks into the report's trace, so a
// test loads a dossier with its rows, prints, and then checks the recorded rows, elements, chart
// scripts, paragraphs and anomalies rather than the page. The recordings only grow while printing
// goes on, so a test that prints several cases must call Efface or NouvelleBase before each one.
class SuccessionReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    // The callbacks append in drawing order, and tests rely on it when they index into the
    // recorded rows. They capture this, so they must not outlive the fixture.
    trace_.rangee = [this](const std::string& d, const std::vector<std::string>& c) {
      trace.rangees.push_back({d, c});
    };
    // Name and text are joined with a bar, which is why the expected elements read "Titre|..." or
    // "INTERCALAIRE|...".
    trace_.element = [this](const std::string& m, const std::string& t) {
      trace.elements.push_back(m + "|" + t);
    };
    trace_.graphe = [this](const std::vector<std::string>& script) { trace.scripts.push_back(script); };
    trace_.paragraphe = [this](const std::string& t) { paragraphes.push_back(t); };
    trace_.anomalie = [this](const std::string& m) { anomalies.push_back(m); };
    // The report reaches the hooks through this global pointer. It points into the fixture, so it
    // is set once the callbacks are filled in and cleared again in TearDown.
    TraceRapportCourante = &trace_;
  }
  void TearDown() override {
    // Unhooked first, so nothing the later teardown steps do can record into a fixture that is
    // about to be destroyed.
    TraceRapportCourante = nullptr;
    ReinitialiseDeviseCourante();
    ReinitialiseEtatMenage();
    testing::ReportHarness::TearDown();
  }

  // The dossier, the options row and `lignes`; a married couple.
  void ChargeEtude(const std::string& lignes, const std::string& options = kOptions) {
    // The text has two sections: the records of kDossier, then a "rows" heading at the margin with
    // the indented rows under it. The options row goes before the rows of the study. A test that
    // needs extra records cannot use this method, since they must stand before the heading; it
    // calls Charge itself.
    Charge(std::string(kDossier) + "\nrows\n" + Indente(options + lignes));
    SituationCouple = 1;
    AttributionSurvivant = false;
  }
  void Imprime(const std::string& lignes, const std::string& options = kOptions) {
    ChargeEtude(lignes, options);
    // This method hides the harness's template of the same name, so the call has to be qualified
    // here and in the tests that choose the report class themselves.
    testing::ReportHarness::Imprime<Timp_succ_V2>("IMPSUCC");
  }
  // A fresh database too: the cases of a table load their own records.
  void NouvelleBase() {
    // The new dossier is added to the list and the older ones stay alive until the fixture goes,
    // so no directory is removed while a test is still running its cases. The last one in the list
    // is the one in use.
    bases_.push_back(std::make_unique<DossierTemporaire>());
    ReinitialiseHF();
    // The reports' fixed data directory is redirected to the new dossier. The test must load its
    // records again afterwards.
    HSubstRep("D:\\KORVAN", bases_.back()->chemin());
    Efface();
  }
  void Efface() {
    // Resets the harness and empties the three recordings kept here. The hooks stay in place, so
    // printing can start again at once; the database is left as it is.
    Recommence();
    trace = {};
    paragraphes.clear();
    anomalies.clear();
  }

  // Takes a bare style such as L1, or a style with its column widths such as LB/50,10,50 when
  // several tables share the style.
  std::vector<testing::TraceEnregistree::Rangee> Rangees(const std::string& style) const {
    return trace.RangeesDeStyle(style);
  }
  // Compares the whole paragraph, leading spaces and final stop included. "Remarque" therefore
  // does not match a printed "Remarques", and tests use this to tell the headings apart.
  bool Paragraphe(const std::string& texte) const {
    return std::find(paragraphes.begin(), paragraphes.end(), texte) != paragraphes.end();
  }
  // The first paragraph that begins with `debut`.
  std::string ParagrapheCommencant(const std::string& debut) const {
    // Searches in printing order. rfind with position 0 can match at the start only, so this is a
    // prefix test. When no paragraph matches, the result is an empty string, and tests compare
    // with "" to state that a sentence was not printed.
    for (const std::string& p : paragraphes)
      if (p.rfind(debut, 0) == 0) return p;
    return "";
  }

  std::vector<std::string> paragraphes, anomalies;
  // The set of callbacks handed to the report. It is distinct from the harness's trace, which
  // holds what the callbacks recorded.
  TraceRapport trace_;
  std::vector<std::unique_ptr<DossierTemporaire>> bases_;
};

// Builds the options row for the same client as kOptions from the flags alone: "N,O" gives
// IWTYPIMP|||IMPSUCC,DU0000011,N,O and a line end.
std::string Options(const char* champs) { return std::string("IWTYPIMP|||IMPSUCC,DU0000011,") + champs + "\n"; }

TEST_F(SuccessionReport, TheWizardsClassPrintsTheWholeStudyWithItsOutlineAndDivider) {
  // The report is found by its code below, so the registration has to come before ImprimeParCode.
  RegisterWealthReviewReports();
  ChargeEtude(kEtude);
  ASSERT_EQ(ImprimeParCode("IMPSUCC"), "Timp_succ_V2");
  // A page break under a repeated title repeats the chapter's entry.
  std::vector<std::string> entrees = signets;
  // std::unique drops adjacent repeats only, which is what a page break produces. The two heirs'
  // duties chapters keep their own entries because their final numbers differ, 6 and 7.
  entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
  EXPECT_EQ(entrees, (std::vector<std::string>{
                         "IMP_Dossier successoral de Pierre MARTIN;IMPSUCC;0",
                         "Entête de chapitre ;IMPSUCC;1", "Informations générales;IMPSUCC;2",
                         "Actif net successoral;IMPSUCC;3", "Réserve - quotité disponible;IMPSUCC;4",
                         "Répartition de la succession;IMPSUCC;5", "Droits de succession ;IMPSUCC;6",
                         "Droits de succession ;IMPSUCC;7", "Récapitulatif de la fiscalité;IMPSUCC;8"}));
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(),
                      "INTERCALAIRE|DIVUVA;Dossier successoral;Pierre MARTIN;Informations générales;"
                      "Actif net successoral;Réserve - quotité disponible;Répartition de la succession;"
                      "Droits de succession de Paul MARTIN;Droits de succession de Marie MARTIN;"
                      "Récapitulatif de la fiscalité;"),
            trace.elements.end());
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(),
                      "Titre|SUCCESSION - décès en premier;Informations générales;DIVUVA"),
            trace.elements.end());
  // Reserve pie, two distribution pies, two pies for each heir.
  EXPECT_EQ(trace.scripts.size(), 7u);
  const std::string pdf = EcritPdf("succession_report");
  // Runs the external pdfinfo tool on the written file. Error output is merged in, so when the
  // check below fails, its message shows why the PDF could not be read.
  const std::string info = testing::RunCommand("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
}

TEST_F(SuccessionReport, TitlesSayWhichDeathIsStudied) {
  for (bool second : {false, true}) {
    Efface();
    ChargeEtude("IWNUMCLI|||DU0000011,20240101\n", Options("N,O"));
    // Set after ChargeEtude, which puts the flag back to false; set earlier, the second case would
    // be printed as a first death.
    AttributionSurvivant = second;
    testing::ReportHarness::Imprime<Timp_succ_V2>("IMPSUCC");
    ASSERT_FALSE(trace.elements.empty());
    // The divider flag is N, so the chapter's title is the first element drawn and front() can be
    // compared directly.
    EXPECT_EQ(trace.elements.front(), second ? "Titre|SUCCESSION - décès en second;Informations générales;DIVUVA"
                                             : "Titre|SUCCESSION - décès en premier;Informations générales;DIVUVA");
    // The second death names both deaths.
    EXPECT_EQ(ParagrapheCommencant("L'hypothèse"),
              second ? "L'hypothèse retenue est la suivante : Décès de Monsieur Pierre MARTIN après le "
                       "décès de Madame Marie MARTIN."
                     : "");
  }
}

TEST_F(SuccessionReport, TheFamilySentenceTellsTheRegimeTheClausesAndTheChildren) {
  // The rows differ in the number of children alone: one is written as a word, 3 as a figure, and
  // without an IWNBENFANT row the paragraph stops after the regime. The regime's name comes from
  // the ANNEXE label found by splitting the client's code 30002 into 30 and 002.
  const struct {
    const char* lignes;
    const char* phrase;
  } cas[] = {
      {"IWNBENFANT|1||1\n",
       "Monsieur Pierre MARTIN, vous êtes marié sous le régime de la communauté universelle avec clause "
       "d'attribution au dernier vivant., avec clause de partage inégale intégral. Vous avez un enfant."},
      {"IWNBENFANT|1||3\n",
       "Monsieur Pierre MARTIN, vous êtes marié sous le régime de la communauté universelle avec clause "
       "d'attribution au dernier vivant., avec clause de partage inégale intégral. Vous avez 3 enfants."},
      {"", "Monsieur Pierre MARTIN, vous êtes marié sous le régime de la communauté universelle avec clause "
           "d'attribution au dernier vivant., avec clause de partage inégale intégral."},
  };
  for (const auto& c : cas) {
    Efface();
    Imprime(std::string("IWNUMCLI|||DU0000011,20240101\n") + c.lignes, Options("N,O"));
    EXPECT_EQ(ParagrapheCommencant("Monsieur Pierre"), c.phrase) << c.lignes;
  }
}

TEST_F(SuccessionReport, HeirsAreCountedAndListedWithTheirRelationship) {
  // The number in the sentence comes from IWNBSUCC and not from counting the rows: the second case
  // announces 2 people with a single IWSUCCESS row. Code 49999 splits into 40 and 999, for which
  // the dossier has no label.
  const struct {
    const char* lignes;
    const char* phrase;
    Cellules premiere;
  } cas[] = {
      {"IWNBSUCC|||1\nIWSUCCESS|1||40001,Paul MARTIN,,\n",
       "D'après les renseignements fournis, une personne est appelée à votre succession.",
       {" -  Paul MARTIN", "(Enfant)", ""}},
      // A relationship missing from the labels prints empty parentheses.
      {"IWNBSUCC|||2\nIWSUCCESS|1||49999,Luc MARTIN,décédé le 01-02-2020,\n",
       "D'après les renseignements fournis, 2 personnes sont appelées à votre succession.",
       {" -  Luc MARTIN", "()", "décédé le 01-02-2020"}},
      {"", "D'après les renseignements fournis, vous n'avez aucun successible.", {}},
  };
  for (const auto& c : cas) {
    Efface();
    Imprime(std::string("IWNUMCLI|||DU0000011,20240101\n") + c.lignes, Options("N,O"));
    EXPECT_TRUE(Paragraphe(c.phrase)) << c.phrase;
    const auto lignes = Rangees("LB");
    // With no heir the table keeps its top and bottom rows, one TB and one FB, with no line
    // between them.
    if (c.premiere.empty()) {
      EXPECT_TRUE(lignes.empty());
      EXPECT_EQ(Rangees("TB").size(), 1u);
      EXPECT_EQ(Rangees("FB").size(), 1u);
    } else {
      ASSERT_FALSE(lignes.empty());
      EXPECT_EQ(lignes[0].cellules, c.premiere);
    }
  }
}

TEST_F(SuccessionReport, TheSpousesDispositionNamesTheChosenOptionAmongItsGroup) {
  // Nature 22002 looks up label 002 of group 22. As a gift, it is shown among the labels 001 to
  // 003; label 000 names the kind of gift and stays out of the list, as does 100. As a matrimonial
  // agreement, flagged O, the sentence names the chosen option alone.
  const struct {
    const char* nature;
    const char* convention;
    const char* choix;
  } cas[] = {
      {"22002", "N",
       "Parmi les 3 possibilités (Quart en pleine propriété, Usufruit de la totalité, Quotité disponible), "
       "vous avez choisi : Usufruit de la totalité."},
      {"22002", "O", "Celle-ci est de la forme : Usufruit de la totalité."},
      {"22100", "N", ""},  // retained, but no options sentence
  };
  for (const auto& c : cas) {
    // Each case has its own DONATION record, so it needs a fresh database; the previous case's
    // record would otherwise still be found.
    NouvelleBase();
    Charge(std::string(kDossier) + "records DONATION\n  record\n    1 = DU00000114001\n    2 = 001\n"
           "    3 = " + c.nature + "\n    18 = " + c.convention + "\n\nrows\n" +
           Indente(Options("N,O") + "IWNUMCLI|||DU0000011,20240101\nIWDONDERVI|||5000,\n"));
    // The data is loaded with Charge directly, because the record must stand before the rows
    // heading, so the couple's situation that ChargeEtude would set is set here.
    SituationCouple = 1;
    testing::ReportHarness::Imprime<Timp_succ_V2>("IMPSUCC");
    EXPECT_TRUE(Paragraphe(std::string("Madame Marie MARTIN, vous bénéficiez d'une ") +
                           (c.convention[0] == 'O' ? "convention matrimoniale." : "donation au dernier vivant.")))
        << c.nature;
    // The first letter of the expected text decides which sentence to look for. In the last case
    // that text is empty, so the "Parmi" sentence is looked up and must be missing.
    EXPECT_EQ(ParagrapheCommencant(c.choix[0] == 'C' ? "Celle-ci" : "Parmi"), c.choix) << c.nature;
    EXPECT_TRUE(Paragraphe("Disposition en faveur du conjoint"));
  }
}

TEST_F(SuccessionReport, WithoutDispositionTheSpousesLegalShareFollowsTheHeirsOrder) {
  // For order 2, each O in field 24 takes a quarter from the spouse: two leave 1/2, one leaves
  // 3/4, none leaves the whole. For order 1 the option decides between a quarter in full ownership
  // and the usufruct of everything. For order 3 the spouse takes everything, even with option 2.
  const struct {
    const char* ordre;
    const char* ascendants;
    const char* option;
    const char* part;
  } cas[] = {
      {"2", "O,O", "1", "1/2 des biens en pleine propriété."},
      {"2", "O,N", "1", "3/4 des biens en pleine propriété."},
      {"2", "N,N", "1", "Totalité des biens en pleine propriété."},
      {"1", "N,N", "1", "1/4 des biens en pleine propriété."},
      {"1", "N,N", "2", "Totalité des biens en usufruit."},
      {"3", "N,N", "2", "Totalité des biens en pleine propriété."},
  };
  for (const auto& c : cas) {
    NouvelleBase();
    std::string dossier = kDossier;
    // The edits replace the first match in the text, which lies in Pierre's record, and the
    // lengths 6, 18 and 15 are those of the strings searched for. If kDossier changes and a string
    // is no longer found, replace throws std::out_of_range and the test stops there.
    dossier.replace(dossier.find("22 = 2"), 6, std::string("22 = ") + c.ordre);
    dossier.replace(dossier.find("24 = texts(1): O,O"), 18, std::string("24 = texts(1): ") + c.ascendants);
    dossier.replace(dossier.find("N,N,N,N,N,N,1,N"), 15, std::string("N,N,N,N,N,N,") + c.option + ",N");
    // There is no IWDONDERVI row here, unlike in the test of the chosen disposition, and so the
    // report falls back on the legal share.
    Charge(dossier + "\nrows\n" + Indente(Options("N,O") + "IWNUMCLI|||DU0000011,20240101\n"));
    SituationCouple = 1;
    testing::ReportHarness::Imprime<Timp_succ_V2>("IMPSUCC");
    EXPECT_EQ(ParagrapheCommencant("En l'absence"),
              std::string("En l'absence de disposition particulière en faveur du conjoint (donations, "
                          "conventions matrimoniales, ou legs), l'hypothèse retenue est : ") + c.part)
        << c.ordre << " " << c.ascendants << " " << c.option;
  }
}

TEST_F(SuccessionReport, GiftsAreGroupedByHeirNumberTheirExemptionsAndTotalLegaciesApart) {
  // Heir 1 has two gifts and heir 2, whose second key is 100, has a legacy. The second gift has
  // its type spelled OUI and leaves its duties empty, to show that neither upsets the numbering or
  // the sums.
  Imprime(std::string("IWNUMCLI|||DU0000011,20240101\n") +
              "IWDONATION|1|1|DU00000111001,Paul MARTIN,21001,15-03-2015,10000,20000,30000,500,9000,18000,"
              "27000,31150,O,N,\n"
              "IWDONATION|1|1|DU00000111001,Paul MARTIN,21001,01-06-2018,0,0,1000,0,0,0,1000,,OUI,,\n"
              "IWDONATION|2|100|DU00000114001,Marie MARTIN,26001,,5000,0,0,100,5000,0,0,\n",
          Options("N,O"));
  const auto details = Rangees("L1");
  ASSERT_EQ(details.size(), 3u);
  // Kinds 2 and 4 are numbered 1 and 2; the row shows the last one's.
  EXPECT_EQ(details[0].cellules, (Cellules{"  Donation-partage (2) du 15-03-2015", "10 000", "9 000", "20 000",
                                           "18 000", "30 000", "27 000", "500"}));
  // "OUI" is not below "O": the same number again.
  EXPECT_EQ(details[1].cellules[0], "  Donation-partage (2) du 01-06-2018");
  // A legacy has no date and no exemption number, so its label stands alone.
  EXPECT_EQ(details[2].cellules[0], "  Legs particulier");
  const auto sousTotaux = Rangees("FSST1");
  ASSERT_EQ(sousTotaux.size(), 2u);
  // The subtotal adds heir 1's two gifts: 30 000 + 1 000 = 31 000 and 27 000 + 1 000 = 28 000. The
  // second gift's empty duties add nothing, which leaves 500.
  EXPECT_EQ(sousTotaux[0].cellules,
            (Cellules{"", "10 000", "9 000", "20 000", "18 000", "31 000", "28 000", "500"}));
  const auto totaux = Rangees("FMG");
  ASSERT_EQ(totaux.size(), 2u);
  // Heir 2 brings a legacy and no gift, so the total of gifts equals heir 1's subtotal. The legacy
  // goes into its own total row and must not raise this one.
  EXPECT_EQ(totaux[0].cellules,
            (Cellules{"Total des donations", "10 000", "9 000", "20 000", "18 000", "31 000", "28 000", "500"}));
  // A legacy's amounts, its duties included.
  EXPECT_EQ(totaux[1].cellules, (Cellules{"Total des legs", "5 000", "5 000", "", "", "", "", "100"}));
  EXPECT_TRUE(Paragraphe("(1) : Dans le cadre des exploitations forestières pour au moins 30 ans."));
  EXPECT_TRUE(Paragraphe("(2) : Dans le cadre des articles 787 B et C du CGI."));
  EXPECT_EQ(Rangees("SST1").size(), 2u);
  EXPECT_EQ(Rangees("TMG")[0].cellules[1], "    Usufruit");
}

TEST_F(SuccessionReport, NetEstateLinesKeepTheirNumbersAndGrowPastFifty) {
  Imprime(std::string("IWNUMCLI|||DU0000011,20240101\n") + "IWACTPAS||1|Hors tableau,1,0,0,\n"
              "IWACTPAS|1|1|Immobilier,100000,20000,5000,\n"
              "IWACTPAS|2|1|Liquidités,50000,0,0,\n"
              "IWACTPAS|4|1|Divers,1000,0,0,\n"
              "IWACTPAS|60|1|Soixantième,10,0,0,\n",
          Options("N,N,O"));
  std::vector<testing::TraceEnregistree::Rangee> lignes;
  // Other tables use L1 and L2 as well, so the estate's lines are picked out by their first column
  // widths. Both stripe styles are needed to count them all.
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/70,25", 0) == 0 || r.descripteur.rfind("L2/70,25", 0) == 0) lignes.push_back(r);
  // The table runs up to the highest number given, 60, with an empty row for each number that has
  // no data.
  ASSERT_EQ(lignes.size(), 60u);
  // The last cell is the net value: 100 000 - 20 000 - 5 000 = 75 000.
  EXPECT_EQ(lignes[0].cellules, (Cellules{"Immobilier", "100 000", "20 000", "5 000", "75 000"}));
  EXPECT_EQ(lignes[2].cellules, (Cellules{"", "", "", "", ""}));
  EXPECT_EQ(lignes[2].descripteur.substr(0, 2), "L1");
  EXPECT_EQ(lignes[3].descripteur.substr(0, 2), "L2");
  EXPECT_EQ(lignes[59].cellules[0], "Soixantième");
  // 100 000 + 50 000 + 1 000 + 10 = 151 010, and less 20 000 and 5 000 it comes to 126 010. The
  // left-out line's value of 1 is not in the sum.
  EXPECT_EQ(Rangees("FMG")[0].cellules, (Cellules{"", "151 010", "20 000", "5 000", "126 010"}));
  ASSERT_EQ(anomalies.size(), 1u);  // the line numbered 0
  // Outside the OkapiWealthCo edition: the heading and the two first remarks.
  EXPECT_TRUE(Paragraphe("Remarque"));
  EXPECT_TRUE(Paragraphe("        - Les emprunts couverts par une assurance décès n'apparaissent pas dans le tableau."));
  EXPECT_EQ(ParagrapheCommencant("        - Contrats d'assurance-vie"), "");
}

// The older layout reads the estate's lines alike: a line numbered 0 is left
// out and reported, a line numbered above 50 keeps its place.
TEST_F(SuccessionReport, TheOlderLayoutKeepsLinesPastFiftyAndLeavesOutLineZero) {
  ChargeEtude(std::string("IWNUMCLI|||DU0000011,20240101\n") + "IWACTPAS||1|Hors tableau,1,0,0,\n"
                  "IWACTPAS|1|1|Immobilier,100000,20000,5000,\n"
                  "IWACTPAS|60|1|Soixantième,10,0,0,\n",
              Options("N,N,O"));
  // The older class is printed from the same rows, through the qualified harness call because the
  // fixture's own Imprime is tied to the current class.
  testing::ReportHarness::Imprime<Timp_succ>("IMPSUCC");
  std::vector<testing::TraceEnregistree::Rangee> lignes;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/70,25", 0) == 0 || r.descripteur.rfind("L2/70,25", 0) == 0) lignes.push_back(r);
  ASSERT_EQ(lignes.size(), 60u);
  // Amounts of 0 are printed as blank cells, while the net value is still computed from them: 10 -
  // 0 - 0.
  EXPECT_EQ(lignes[59].cellules, (Cellules{"Soixantième", "10", "", "", "10"}));
  EXPECT_EQ(anomalies, (std::vector<std::string>{"Actif net successoral : ligne 0 ignorée"}));
}

TEST_F(SuccessionReport, TheOkapiWealthCoEditionAddsTheLifeInsuranceRemarks) {
  // The edition has to be set before printing, since the choice of remarks is made while the
  // chapter is drawn.
  CodeEdition = "OKAPIWEALTHCO";
  Imprime("IWNUMCLI|||DU0000011,20240101\nIWCONVPARTS1|||SOCIETE,\nIWACTPAS|1|1|Immobilier,1,0,0,\n",
          Options("N,N,O"));
  EXPECT_TRUE(Paragraphe("Remarques"));
  EXPECT_TRUE(Paragraphe(", les participations concernées font l'objet d'une diminution fiscale de 75 % de "
                         "leurs valeurs. (Art. 787B)"));
  EXPECT_TRUE(Paragraphe("          Certains adoptent un traitement, plus favorable aux contribuables, non "
                         "encore commenté par l'administration fiscale."));
}

TEST_F(SuccessionReport, TheRemarksMoveToANewPageFromTwoHundredThirtyMillimetres) {
  // The limit itself belongs to the new page: at 229 the remarks stay on the first page, at 230
  // they move to the second.
  for (float y : {229.0f, 230.0f}) {
    NouvelleBase();
    ChargeEtude("IWCONVPARTE1|||INDIVIDUELLE,\n");
    // The report is built by hand instead of through Imprime, because the test has to place the
    // cursor between the title and the remarks.
    Timp_succ_V2 rapport("IMPSUCC", testing::kCleRapport, "DU000001", &signets, nullptr, &rtf, &canevas);
    rapport.Chapitres.CodePersonne = "DU0000011";
    Tsimpression s(&rapport);
    s.ChargePolices();
    s.SautPage(false, false, 10, 15);
    // A title must be drawn before the break, since it is the one the next page repeats with
    // "(suite)".
    s.ImprimeElement("Titre", "SUCCESSION - décès en premier;Actif net successoral;DIVUVA");
    // Set after the title, so that the remarks start from exactly this height.
    canevas.SetY(y);
    PageSuccession p{rapport, s, testing::kCleRapport, "1"};
    ImprimeRemarquesActifNet(p, DescriptionActifNet{});
    EXPECT_TRUE(Paragraphe("Remarques"));
    // The page the heading was drawn on, and the title repeated there.
    const std::string pages = Pages();
    const size_t remarques = pages.find("| Remarques");
    ASSERT_NE(remarques, std::string::npos);
    // Steps back to the start of the line, which begins with its page number. If no line end comes
    // before it, rfind gives npos and adding 1 wraps to 0, the start of the text.
    const size_t debutLigne = pages.rfind('\n', remarques) + 1;
    EXPECT_EQ(pages.substr(debutLigne, 2), y < 230 ? "1 " : "2 ") << y;
    // When the repeated title is missing, find returns npos, which is larger than the position of
    // the remarks, so the comparison is false as expected for 229. At 230 the title must come
    // before the remarks.
    EXPECT_EQ(pages.find("Actif net successoral (suite)") < remarques, y >= 230) << y;
  }
}

TEST_F(SuccessionReport, TheReserveTableAndPieShowTheFourValues) {
  // The IWQUODISP row is left out on purpose, to show how a missing value is drawn.
  Imprime("IWNUMCLI|||DU0000011,20240101\nIWTOTPAT|1|1|125000\nIWPATDON|1|1|60000\nIWRESERVE|1|1|92500\n",
          Options("N,N,N,O"));
  const auto lignes = Rangees("L1");
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[1].cellules, (Cellules{"Donations rapportables (revalorisées)", "60 000"}));
  // The missing value is a blank cell in the table but must still be a figure in the chart, where
  // it is drawn as 0 below.
  EXPECT_EQ(lignes[3].cellules, (Cellules{"Valeur de la quotité disponible", ""}));
  // 125 000 + 60 000 = 185 000; the 92 500 of the reserve is a part of this sum and is not added
  // to it.
  EXPECT_EQ(Rangees("FSST1")[0].cellules, (Cellules{"Actif net + donations rapportables revalorisées", "185 000"}));
  ASSERT_EQ(trace.scripts.size(), 1u);
  const auto& g = trace.scripts[0];
  EXPECT_NE(std::find(g.begin(), g.end(), "#VALEURS=#1 92500"), g.end());
  EXPECT_NE(std::find(g.begin(), g.end(), "#VALEURS=#1 0"), g.end());
  EXPECT_EQ(ParagrapheCommencant("Toutefois, le défunt").empty(), false);
}

TEST(SuccessionPartDroits, IsAShareOfTheTotalDutiesOrABlank) {
  // The share is written with a comma and two decimals: 12 500 of 50 000 is 25,00 %. Where there
  // is none, the result is a single space, not an empty string. The total is tested as well as the
  // duties, so a tiny total cannot act as divisor.
  const struct {
    double droits, total;
    const char* attendu;
  } cas[] = {
      {12500, 50000, "25,00 %"},
      {0, 50000, " "},
      {0.6, 50000, " "},  // less than 1
      {10, 0.4, " "},     // the total rounds to 0
      {10000, 30000, "33,33 %"},
  };
  for (const auto& c : cas) EXPECT_EQ(PartDroits(c.droits, c.total), c.attendu) << c.droits;
}

TEST_F(SuccessionReport, TheDistributionListsEveryHeirAndChartsTheFirstTwelve) {
  // Thirteen heirs and a spouse make 14 rows, two more than a pie takes. Because of i % 10, heirs
  // 1 and 11 share a code, as do 2 with 12 and 3 with 13, yet each must keep its own line.
  std::string lignes = "IWNUMCLI|||DU0000011,20240101\n";
  for (int i = 1; i <= 13; ++i)
    lignes += "IWSUCDROIT|" + std::to_string(i) + "|1|DU0000011100" + std::to_string(i % 10) + ",Héritier" +
              std::to_string(i) + ",10000," + (i == 1 ? "12500" : "0") + ",\n";
  Imprime(lignes + "IWSUCDROIT|14|1|DU00000114001,Le Conjoint,50000,37500,\n", Options("N,N,N,N,O"));
  std::vector<testing::TraceEnregistree::Rangee> heritiers;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/70,30,30,20", 0) == 0 || r.descripteur.rfind("L2/70,30,30,20", 0) == 0)
      heritiers.push_back(r);
  ASSERT_EQ(heritiers.size(), 14u);
  // The share is taken on the duties of the whole table, the spouse's included: 12 500 of 12 500 +
  // 37 500 is 25 %.
  EXPECT_EQ(heritiers[0].cellules, (Cellules{"Héritier1", "10 000", "12 500", "25,00 %"}));
  EXPECT_EQ(heritiers[1].cellules[3], " ");
  ASSERT_EQ(trace.scripts.size(), 2u);
  for (const auto& script : trace.scripts)
    EXPECT_EQ(std::count_if(script.begin(), script.end(),
                            [](const std::string& l) { return l.rfind("#VALEURS=", 0) == 0; }),
              12);
  // The totals cover all 14 rows, charted or not: 13 × 10 000 + 50 000 = 180 000, and 12 500 + 37
  // 500 = 50 000.
  EXPECT_EQ(Rangees("FMG").back().cellules, (Cellules{"", "180 000", "50 000", ""}));
}

TEST_F(SuccessionReport, ContractsGroupTheirBeneficiariesAndSumByTaxation) {
  // The first two rows carry the same contract key, so they share one heading. The cell after the
  // beneficiary's share sets the taxation: OUI leads to article 757 B, FIXE to 990 I.
  Imprime(std::string("IWNUMCLI|||DU0000011,20240101\n") +
              "IWBENEFIPU|1||DU00000112200100001,Paul MARTIN,Contrat Vie,100000,50000,OUI,20000,\n"
              "IWBENEFIPU|2||DU00000112200100001,Anne MARTIN,Contrat Vie,100000,30000,OUI,10000,\n"
              "IWBENEFIPU|3||DU00000122200100002,Marie MARTIN,Contrat Epargne,40000,40000,FIXE,\n",
          Options("N,N,N,N,O"));
  const auto contrats = Rangees("(L)(B100)(AG9)()(RTF_NOIR),(L)(B100)(TN8)()(RTF_NOIR)");
  ASSERT_EQ(contrats.size(), 2u);
  // The contract's capital of 100 000 stands on both beneficiaries' rows but is shown once, and is
  // not summed.
  EXPECT_EQ(contrats[0].cellules, (Cellules{"Contrat Vie", "Art 757 B", "100 000", ""}));
  EXPECT_EQ(contrats[1].cellules[1], "Art 990 i");
  EXPECT_EQ(Rangees("FSST1").size(), 2u);
  const auto totaux = Rangees("FMG");
  ASSERT_GE(totaux.size(), 5u);
  // The shares add up to 50 000 + 30 000 + 40 000 = 120 000. By taxation this splits into 80 000
  // for the first contract and 40 000 for the second; the base of 30 000 is 20 000 + 10 000.
  EXPECT_EQ(totaux[0].cellules[2], "120 000");
  EXPECT_EQ(totaux[2].cellules[2], "80 000");  // 757 B
  EXPECT_EQ(totaux[3].cellules[2], "30 000");  // its base
  EXPECT_EQ(totaux[4].cellules[2], "40 000");  // 990 I
}

TEST_F(SuccessionReport, HeirNamesReachChartsAndRtfOnlyAsText) {
  // The heir's name holds a plus sign, a line break, braces and a backslash word. Each has a
  // meaning of its own in a chart script or in RTF, so a name copied through unchanged would alter
  // the output's structure.
  Imprime("IWNUMCLI|||DU0000011,20240101\nIWSUCDROIT 1 1 | DU00000111001,A+B\\r\\nC {\\\\field x},10000,100,\n",
          Options("N,N,N,N,O"));
  ASSERT_EQ(trace.scripts.size(), 2u);
  // The chart script is made of lines, so the line break is dropped from the label, and the plus
  // sign with it. Braces and backslash mean nothing there and stay.
  EXPECT_NE(std::find(trace.scripts[0].begin(), trace.scripts[0].end(), "#ETIQUETTES=ABC {\\field x}"),
            trace.scripts[0].end());
  const std::string rtfTexte = Rtf();
  // The name stays one cell, its braces escaped; its backslash cannot split it.
  EXPECT_EQ(rtfTexte.find("{\\field"), std::string::npos);
  // In RTF the braces are escaped and the backslash becomes a slash, so the reader sees text and
  // not a field group.
  EXPECT_NE(rtfTexte.find("C \\{/field x\\}"), std::string::npos);
  ASSERT_FALSE(Rangees("L1").empty());
  // The amount is still in the second cell, which shows that the name did not spill over into the
  // next column.
  EXPECT_EQ(Rangees("L1")[0].cellules[1], "10 000");
}

TEST_F(SuccessionReport, EachHeirGetsHisPageAndALivingHeirAfterADeceasedOneHisCharts) {
  // Three kinds of heir: Luc has died and has a computation row, 200; Léa, of order 9, is alive
  // and has gifts and a computation; Paul has a gift but no row 200. This separates what depends
  // on the death, on the order and on the computation.
  Imprime(std::string("IWNUMCLI|||DU0000011,20240101\n") +
              "IWDETDROIT|1|1|DU00000111001,Luc MARTIN (DCD),40001,19500101,74,,01-02-2020,1,\n"
              "IWDETDROIT|1|200|0,0,0,0,0,0,1000,0,0,0,\n"
              "IWDETDROIT|2|1|DU00000119001,Léa DURAND,40009,19800315,44,,,2,\n"
              "IWDETDROIT|2|101|21001,0,0,30000,15-03-2015,0,\n"
              "IWDETDROIT|2|102|22001,10000,0,0,,0,\n"
              "IWDETDROIT|2|199|\n"
              "IWDETDROIT|2|200|40000,0,0,0,0,10000,0,0,40000,0,\n"
              "IWDETDROIT|3|1|DU00000111002,Paul MARTIN,40001,19820510,42,,,1,\n"
              "IWDETDROIT|3|101|21001,0,0,5000,15-03-2015,0,\n"
              "IWDETDROIT|3|199|\n",
          Options("N,N,N,N,N,O"));
  std::vector<std::string> entrees = signets;
  entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
  EXPECT_EQ(entrees, (std::vector<std::string>{"IMP_Dossier successoral de Pierre MARTIN;IMPSUCC;0",
                                               "Droits de succession ;IMPSUCC;6",
                                               "Droits de succession ;IMPSUCC;7",
                                               "Droits de succession ;IMPSUCC;8"}));
  // The deceased heir: year of birth only, his death; no charts.
  const auto identites = Rangees("LB/50,10,50");
  // Luc takes four identity rows, the fourth for his death, and Paul three. Léa has none, since
  // her relationship is printed as a paragraph, so index 4 is already Paul's first row.
  ASSERT_EQ(identites.size(), 4u + 3u);
  EXPECT_EQ(identites[1].cellules, (Cellules{"Date de naissance", ":", "1950"}));
  EXPECT_EQ(identites[3].cellules, (Cellules{"Décédé le ", ":", "01-02-2020."}));
  // What he is taxed on reads as figures, 0 included, never a bare currency
  // sign: no allowance, nothing subject to duties; 1 000 of gifts received.
  const auto montant = [&](const std::string& libelle) {
    for (const auto& r : trace.rangees)
      if (r.descripteur.find("/45,5,25,5/") != std::string::npos && !r.cellules.empty() &&
          r.cellules[0] == libelle)
        return r.cellules[2];
    return std::string("absent");
  };
  EXPECT_EQ(montant("Abattement"), "0");
  EXPECT_EQ(montant("Montant soumis aux droits"), "0");
  EXPECT_EQ(montant("Total reçu le jour du décès"), "1 000");
  // An heir of order 9 prints his relationship alone.
  EXPECT_TRUE(Paragraphe("Tiers légataire"));
  EXPECT_EQ(identites[4].cellules, (Cellules{"Lien de parenté", ":", "Enfant"}));
  // The second heir's computation draws both pies: 10 000 of 40 000.
  ASSERT_EQ(trace.scripts.size(), 2u);
  EXPECT_NE(std::find(trace.scripts[1].begin(), trace.scripts[1].end(), "#VALEURS=#1 25,00"),
            trace.scripts[1].end());
  EXPECT_NE(std::find(trace.scripts[1].begin(), trace.scripts[1].end(), "#VALEURS=#1 75,00"),
            trace.scripts[1].end());
  // Gift lines band on from one heir's table to the next.
  std::vector<std::string> bandes;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/70,30,30,30", 0) == 0 || r.descripteur.rfind("L2/70,30,30,30", 0) == 0)
      bandes.push_back(r.descripteur.substr(0, 2));
  // Léa's two gifts take L1 and L2, and Paul's one follows with L1. Luc has no gift line, so he
  // does not move the stripes.
  EXPECT_EQ(bandes, (std::vector<std::string>{"L1", "L2", "L1"}));
  EXPECT_EQ(Rangees("TMG9").size(), 4u);
  EXPECT_EQ(Rangees("FBG").size(), 2u);
}

TEST_F(SuccessionReport, TheTaxSummaryPrintsOnlyTheTaxesThatApply) {
  // The withholding, row 7, is kept from 2 upward and not at 1, and its amount joins the total
  // only when kept. The first case gives 0 + 1 + 12 500 = 12 501, without row 7's 1; the second
  // gives 1 + 1 + 12 500 + 2 = 12 504.
  const struct {
    const char* lignes;
    bool retenue, exceptionnels;
    const char* total;
  } cas[] = {
      {"IWFISCSUCC|1||0,1,12500\nIWFISCSUCC|7||1\n", false, false, "12 501"},
      {"IWFISCSUCC|1||1,1,12500\nIWFISCSUCC|7||2\n", true, true, "12 504"},
      // No row 1: zeros, never another row's cells.
      {"IWFISCSUCC|7||5000\nIWFISCSUCC|8||300\n", true, false, "5 300"},
  };
  for (const auto& c : cas) {
    Efface();
    Imprime(std::string("IWNUMCLI|||DU0000011,20240101\n") + c.lignes, Options("N,N,N,N,N,N,O"));
    std::vector<std::string> libelles;
    std::string total;
    for (const auto& r : trace.rangees) {
      if (r.descripteur.rfind("LB/70,10,30,10", 0) == 0 && !r.cellules[0].empty()) libelles.push_back(r.cellules[0]);
      // Several bold rows may share these widths, so the first one with an amount is kept and the
      // later ones are passed over.
      if (r.descripteur.rfind("LBG/70,10,30,10", 0) == 0 && total.empty()) total = r.cellules[2];
    }
    EXPECT_EQ(std::count(libelles.begin(), libelles.end(), "Retenue à la source sur les contrats d'ass-vie (1)"),
              c.retenue ? 1 : 0)
        << c.lignes;
    EXPECT_EQ(std::count(libelles.begin(), libelles.end(), "I.R. exceptionnel personnel"), c.exceptionnels ? 1 : 0)
        << c.lignes;
    EXPECT_EQ(total, c.total) << c.lignes;
    // The note and the line it explains must come and go together, or the (1) would refer to
    // nothing.
    EXPECT_EQ(ParagrapheCommencant("(1) Les retenues").empty(), !c.retenue) << c.lignes;
    // The line for gift duties is printed in each case, even in the last one, which has no row 1
    // and so no amount for it.
    EXPECT_EQ(std::find(libelles.begin(), libelles.end(), "Droits de donation payés") != libelles.end(), true);
  }
}

TEST_F(SuccessionReport, TaxTextsGetTheirCommasBackAndKeyPersonRemarksPrecedeArticle41) {
  // Commas separate the cells of a row, so the text carries semicolons in their place, and the
  // report turns them back when it prints the sentence.
  Imprime(std::string("IWNUMCLI|||DU0000011,20240101\n") +
              "IWFISCSUCC|10||Les 10 000 € d'emprunts remboursés; entrent dans le revenu.\n"
              "IWHCLEF1|||SARL Martin,50000\nIWART411|||SARL Martin,1000\n",
          Options("N,N,N,N,N,N,O"));
  EXPECT_TRUE(Paragraphe("Les 10 000 € d'emprunts remboursés, entrent dans le revenu."));
  EXPECT_TRUE(Paragraphe("Remarque(s)"));
  // The comparison is on the whole paragraph, so this excludes the singular heading without
  // touching the "Remarque(s)" checked above.
  EXPECT_FALSE(Paragraphe("Remarque"));
  EXPECT_TRUE(Paragraphe("      - L'entreprise SARL Martin reçoit un capital de 50 000 €, grâce à la "
                         "souscription d'un contrat homme clé."));
  EXPECT_EQ(ParagrapheCommencant("- La PV en report").empty(), false);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The older twin draws the same chapters with its row: the band rows in the
// Talmo edition only, no allowance row in the heirs' computation, the gifts
// under one title row on the chapter's page outside Talmo, the heirs' table
// headed with its wider duties column, and "de" never elided.
TEST_F(SuccessionReport, TheOlderLayoutDrawsTheSameChaptersWithItsOwnRow) {
  // What differs between the layouts, one line for each layout and edition tried. An empty
  // titreDonations means that no gifts title row is expected.
  struct Cas {
    bool ancien;
    const char* edition;
    bool bandes;
    bool abattement;
    const char* titreDonations;
    const char* enteteRepartition;
    const char* heritier;  // the divider's line of the heir Emma
  };
  const Cas cas[] = {
      {false, "", true, true, "THG/183/c", "TMG9/70,30,30,20/c,c,c,c", "Droits de succession d'Emma MARTIN;"},
      {true, "", false, false, "", "TMG9/70,30,50/c,c,c", "Droits de succession de Emma MARTIN;"},
      {true, "TALMO", true, false, "", "TMG9/70,30,50/c,c,c", "Droits de succession de Emma MARTIN;"},
  };
  std::string etude = kEtude;
  // The search text includes the row's name, so the heir is renamed on the duties page alone and
  // stays Paul in the distribution and the gifts. Emma begins with a vowel, which is what makes
  // the two layouts differ between "d'" and "de".
  const std::string paul = "IWDETDROIT|1|1|DU00000111001,Paul MARTIN,";
  etude.replace(etude.find(paul), paul.size(), "IWDETDROIT|1|1|DU00000111001,Emma MARTIN,");
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.ancien ? "older " : "current ") + c.edition);
    NouvelleBase();
    CodeEdition = c.edition;
    ChargeEtude(etude);
    if (c.ancien)
      testing::ReportHarness::Imprime<Timp_succ>("IMPSUCC");
    else
      testing::ReportHarness::Imprime<Timp_succ_V2>("IMPSUCC");
    bool bandes = false, abattement = false, titreDonations = false;
    for (const auto& r : trace.rangees) {
      // The flags start false for each case and gather over the whole study, so a single band row
      // anywhere is enough to set the first.
      bandes |= r.descripteur.rfind("TBGC", 0) == 0 || r.descripteur.rfind("EFHC", 0) == 0;
      abattement |= !r.cellules.empty() && r.cellules[0] == "Abattement";
      titreDonations |= r.descripteur == c.titreDonations;
    }
    EXPECT_EQ(bandes, c.bandes);
    EXPECT_EQ(abattement, c.abattement);
    EXPECT_EQ(titreDonations, *c.titreDonations != 0);
    // Three tables of the study use this header, so the count also shows that none of them kept
    // the other layout's columns.
    EXPECT_EQ(Rangees(c.enteteRepartition).size(), 3u);
    // The figures stay: Paul's duties, whoever names them.
    EXPECT_NE(Rangees("LBG/45,5,25,5/g,c,d,g").size(), 0u);
    bool ligne = false;
    for (const std::string& e : trace.elements) ligne |= e.find(c.heritier) != std::string::npos;
    EXPECT_TRUE(ligne);
    EXPECT_EQ(signets.front(), "IMP_Dossier successoral de Pierre MARTIN;IMPSUCC;0");
  }
  // The last case leaves the TALMO edition set, so it is emptied again here.
  CodeEdition = "";
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The older layout keeps its own words for the reserve's explanations, the
// usufruct scale's note and the life-insurance withholding's note, and its
// own scale stripes (the seventh row striped as the sixth); the current
// layout keeps its wording.
TEST_F(SuccessionReport, TheOlderLayoutExplainsTheReserveAndTheScaleInItsOwnWords) {
  // The small study holds just the rows its three chapters need. Row 7 with 5 000 is there so that
  // the withholding applies and its note is printed.
  const std::string etude =
      "IWNUMCLI|||DU0000011,20240101\nIWACTPAS|1|1|Immobilier,1000,0,0,\n"
      "IWTOTPAT|1|1|125000\nIWRESERVE|1|1|92500\nIWQUODISP|1|1|32500\nIWFISCSUCC|7||5000\n";
  const struct {
    bool ancien;
    const char* quotite;
    const char* attention;
    const char* rayures;  // the scale's nine rows
  } cas[] = {
      {false,
       "Toutefois, le défunt peut disposer librement d'une partie de ses biens, dont la loi fixe "
       "l'étendue",
       " : l'assiette des droits de succession est arrêtée au jour du décès. La valeur des biens au jour "
       "du partage",
       "L1L2L1L2L1L2L1L2L1"},
      {true,
       "Toutefois, le défunt peut disposer librement d'une partie de ses biens fixée par la loi en faveur "
       "de ceux de ses héritiers ou, le cas échéant, d'un tiers qu'il désire avantager. Cette fraction de "
       "son patrimoine, laissée à sa libre disposition, constitue ",
       " : l'assiette des droits de succession est arrêtée au jour du décès. Toutefois, au jour du partage, "
       "la valeur des biens comprise dans la masse à répartir peut ne pas correspondre à celle arrêtée à "
       "la date du décès.",
       "L1L2L1L2L1L2L2L2L1"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ancien ? "older" : "current");
    NouvelleBase();
    // The flags ask for the net estate, the reserve and the tax summary, which hold the texts
    // compared here.
    ChargeEtude(etude, Options("N,N,O,O,N,N,O"));
    if (c.ancien)
      testing::ReportHarness::Imprime<Timp_succ>("IMPSUCC");
    else
      testing::ReportHarness::Imprime<Timp_succ_V2>("IMPSUCC");
    // For the current layout the table gives only the start of each text, so both layouts are
    // compared by prefix first. The older texts are given in full and are then compared whole.
    EXPECT_EQ(ParagrapheCommencant("Toutefois, le défunt").rfind(c.quotite, 0), 0u);
    EXPECT_EQ(ParagrapheCommencant(" : l'assiette").rfind(c.attention, 0), 0u);
    if (c.ancien) {
      EXPECT_EQ(ParagrapheCommencant("Toutefois, le défunt"), c.quotite);
      EXPECT_EQ(ParagrapheCommencant(" : l'assiette"), c.attention);
      // The withholding's note on life insurance, in the older words.
      EXPECT_EQ(ParagrapheCommencant("(1) Les retenues"),
                "(1) Les retenues à la source concernent les contrats d'assurance-vie souscrits à compter du "
                "13-10-1998. Cette retenue est effective lorsque les montants reçus par chaque bénéficiaire sont "
                "supérieurs à 152 500 €. Elle est calculée à la date du décès simulé. ");
      EXPECT_EQ(ParagrapheCommencant("Si le décès"),
                "Si le décès ne se produit que plus tard, il est possible qu'entre-temps, tout ou partie du "
                "capital soit utilisé pour obtenir des revenus complémentaires. Si le montant transmis à chaque "
                "bénéficiaire n'excède plus 152 500 €, la taxation n'a plus lieu d'être.");
    } else {
      EXPECT_NE(ParagrapheCommencant("(1) Les retenues").find("Le prélèvement s'applique"), std::string::npos);
    }
    std::string rayures;
    // A slash at index 2 means a style of two characters, and the leading L leaves L1 and L2.
    // Joining the styles of the scale's rows gives one string to compare with the expected
    // stripes.
    for (const auto& r : trace.rangees)
      if (r.descripteur.find("/40,30,30/c,c,c") == 2 && r.descripteur[0] == 'L') rayures += r.descripteur.substr(0, 2);
    EXPECT_EQ(rayures, c.rayures);
    // The note on dismembered goods: the older layout sets both words in bold.
    const std::string rtf = Rtf();
    const size_t usufruit = rtf.find(" usufruit\n");
    // Looks back from the word to the nearest bold mark. Fewer than 16 characters between them
    // means that the bold belongs to this word and not to an earlier heading.
    const size_t gras = rtf.rfind("\\b\n", usufruit);
    EXPECT_EQ(usufruit != std::string::npos && gras != std::string::npos && usufruit - gras < 16, c.ancien)
        << rtf.substr(rtf.find("Les biens d"), 200);
    // The older layout draws this word as a separate piece, with its leading space, so the
    // paragraph trace sees it alone; in the current layout no such piece exists.
    EXPECT_EQ(Paragraphe(" nue-propriété"), c.ancien);
  }
}

}  // namespace
}  // namespace velmora
