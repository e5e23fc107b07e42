// The IFI report: the base, the scale and the computation from the job's
// rows, and the two analysis simulations from the dossier's IFI analysis
// record.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/ifi_report.h"
#include "reports/current/wealth_review/register.h"
#include "reports/current/wealth_review/tax_reports.h"
#include "reports/older/wealth_review/ifi_report.h"
#include "reports/older/wealth_review/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Values for one IFI analysis record, in test-friendly types. AjouteAnalyseIfi copies them into
// the database record. kAnalyse and the temporary in WithoutTheTotalsRowTheBaseRowsAreLeftOut fill
// it by position, so the order of the fields matters.
struct IfiAnalyse {
  std::string dossier = "DU0000011";
  float biensPro = 0;
  float actuel = 0;
  float avecPro = 0;
  float avecAbsents = 0;
  // Label and amount of the absent assets. The record receives at most the first five, and further
  // entries are dropped without an error.
  std::vector<std::pair<std::string, float>> absents;
};

// Must run before the report is printed, since the analysis is looked up at that moment. The
// ASSERT at the end leaves only this helper, so the calling test goes on after a failure here.
void AjouteAnalyseIfi(const IfiAnalyse& a) {
  // RProduits is a global buffer. Without the clearing, the absent-asset slots not set below would
  // keep what an earlier record left in them.
  std::memset(&RProduits, 0, sizeof RProduits);
  // The view shares memory with RProduits. That is how the values set through `z` reach HAjoute,
  // which is given the file's name and no record.
  auto* z = reinterpret_cast<RSimAnalyseISF*>(&RProduits);
  z->Type.Set("ANAISFAN");
  z->Dossier.Set(a.dossier);
  z->Sequence.Set("001");
  for (size_t i = 0; i < a.absents.size() && i < 5; ++i) {
    z->LibellesAbsents[i].Set(a.absents[i].first);
    z->MontantsAbsents[i].Set(a.absents[i].second);
  }
  z->ValeurBiensProExoneres.Set(a.biensPro);
  z->IFIActuel.Set(a.actuel);
  z->IFIAvecBiensPro.Set(a.avecPro);
  z->IFIAvecBiensAbsents.Set(a.avecAbsents);
  HAjoute("PRODUITS");
  ASSERT_EQ(HErreur(), 0);
}

// The last figure of a base row is the second less the third and fourth: 500000 - 100000 - 0 =
// 400000. The numbers before the bar are the row and the cell where the values start.
const char kIfiBase[] =
    "  IWTABISF 1 0 | Maison,500000,100000,0,400000\n"
    "  IWTABISF 2 0 | Appartement,300000,0,0,300000\n"
    "  IWTABISF 3 0 | Terrain,100000,0,0,100000\n";
const char kIfiTotal[] = "  IWTOTISF 13 0 | TOTAL,900000,100000,0,800000\n";
// Cells are part used, lower bound, upper bound, rate and tax. The second band uses 2570000 -
// 1300000 = 1270000, and 0.70 % of that is 8890. The four taxes add up to 110690, the gross tax
// the tests expect.
const char kIfiBareme[] =
    "  IWDETISF 1 0 | 500000,800000,1300000,0.50,2500\n"
    "  IWDETISF 2 0 | 1270000,1300000,2570000,0.70,8890\n"
    "  IWDETISF 3 0 | 2430000,2570000,5000000,1.00,24300\n"
    "  IWDETISF 4 0 | 5000000,5000000,10000000,1.50,75000\n";
// The final 5000 is deliberately not 110690 - 1234: a report that worked out the amount itself,
// instead of printing the row it is given, would fail the tests.
const char kIfiCalcul[] =
    "  IWDEDISF 0 0 | 0\n"
    "  IWPLAFISF 0 0 | 1234\n"
    "  IWMTTISF 0 0 | 5000\n";

// Each test loads its rows and prints through Lance or ImprimeParCode, then reads the result from
// two places: `trace` for rows, elements and chart scripts, `canevas` for the text as placed on
// the pages.
class IfiReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    Charge(testing::kFoyerDupont);
  }
  // The print switch and the edition code are globals that tests change, so they are put back
  // here, before the base class tears down, and the next test starts from the current layout with
  // no edition.
  void TearDown() override {
    ReinitialiseEtatMenage();
    ReinitialiseDeviseCourante();
    ImpressionsActuelles = true;
    CodeEdition.clear();
    testing::ReportHarness::TearDown();
  }
  // `options` becomes the job's IWTYPIMP row. Counting its fields from 0, field 2 asks for the
  // divider, 3 for the detail and 4 for the analysis, with O for yes and N for no. `lignes` holds
  // the other rows and may be empty.
  void Lance(const std::string& options, const std::string& lignes, bool ancienne = false) {
    Charge("rows\n  IWTYPIMP 0 0 | " + options + "\n" + lignes);
    if (!ancienne) {
      Imprime<Timp_isf_V2>("IMPISF");
      return;
    }
    // The older class is printed with the global switch off. Both ways out turn it on again, and
    // the exception is rethrown so that a test can still expect it.
    ImpressionsActuelles = false;
    try {
      Imprime<Timp_isf>("IMPISF");
    } catch (...) {
      ImpressionsActuelles = true;
      throw;
    }
    ImpressionsActuelles = true;
  }
  // Cells of the rows traced under a style, in print order, empty if there are none. The numbers
  // after the slash matter: they separate tables that share a style name, such as the base and the
  // scale, both using STYLE1.
  std::vector<std::vector<std::string>> Cellules(const std::string& style) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.RangeesDeStyle(style)) r.push_back(x.cellules);
    return r;
  }
  // The cells of the rows of the computation, "label|:|amount".
  std::vector<std::string> Calcul() const {
    std::vector<std::string> r;
    // Rows are picked by their column layout whatever their style, so the blank row and the ruled
    // line come back too, as "||" and "||_________________". The size test protects the three
    // indexed reads.
    for (const auto& x : trace.rangees)
      if (x.descripteur.find("/70,10,30/") != std::string::npos && x.cellules.size() == 3)
        r.push_back(x.cellules[0] + "|" + x.cellules[1] + "|" + x.cellules[2]);
    return r;
  }
  // The page (from 0) of the first text drawn that holds `texte`; -1 none.
  int PageDe(const std::string& texte) const {
    // Since pages count from 0, tests read a result below 0 as "not printed" and subtract two
    // results to get the distance in pages.
    for (size_t p = 0; p < canevas.Pages().size(); ++p)
      for (const auto& it : canevas.Pages()[p].items)
        if (it.kind == CanvasItem::Kind::Text && it.text.find(texte) != std::string::npos)
          return static_cast<int>(p);
    return -1;
  }
  // The divider's element, recognised by its prefix, with the chapters it lists at the end. An
  // empty string means no divider was traced.
  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) return e;
    return "";
  }
};

using IfiCells = std::vector<std::vector<std::string>>;

// The cap paragraph's first line as the page draws it.
const char kDebutPlafonnement[] = "L'impôt sur la fortune immobilière est plafonné";

TEST_F(IfiReport, TheDetailAddsTheScaleAndShowsTheCap) {
  Lance("IMPISF,1,N,O,N",
        std::string("  IW2012ISF 0 0 | N\n") + kIfiBase + kIfiTotal + kIfiBareme + kIfiCalcul);
  // Rows alternate between two styles, so STYLE1 holds the first and third and Appartement is not
  // among them. An amount of 0 prints as an empty cell.
  EXPECT_EQ(Cellules("STYLE1/70,25,25,25,25"),
            (IfiCells{{"Maison", "500 000", "100 000", "", "400 000"},
                      {"Terrain", "100 000", "", "", "100 000"}}));
  EXPECT_EQ(Cellules("FMG/70,25,25,25,25"),
            (IfiCells{{"Total", "900 000", "100 000", "", "800 000"}}));
  // Rates drop their trailing zeros; the part used is cell 0.
  EXPECT_EQ(Cellules("STYLE1/30,30,30,20,30"),
            (IfiCells{{"800 000", "1 300 000", "500 000", "0,5 %", "2 500"},
                      {"2 570 000", "5 000 000", "2 430 000", "1 %", "24 300"}}));
  EXPECT_EQ(Cellules("STYLE2/30,30,30,20,30"),
            (IfiCells{{"1 300 000", "2 570 000", "1 270 000", "0,7 %", "8 890"},
                      {"5 000 000", "10 000 000", "5 000 000", "1,5 %", "75 000"}}));
  EXPECT_EQ(Cellules("FMG/30,30,30,20,30"), (IfiCells{{"", "", "", "", "110 690"}}));
  // The cap arrives as a positive 1234 and is shown as a deduction. The label-less rows are the
  // spacer and the rule above the final amount.
  EXPECT_EQ(Calcul(), (std::vector<std::string>{"Impôt brut|:|110 690 €", "Décote IFI|:|0 €",
                                                "Plafonnement IFI|:|-1 234 €", "||",
                                                "||_________________",
                                                "Montant de l'I.F.I.|:|5 000 €"}));
  EXPECT_GE(PageDe(kDebutPlafonnement), 0);
  // The computation's page repeats the chapter's entry.
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_L'impôt sur la fortune immobilière",
                                               "Détail;IMPISF;2", "Détail;IMPISF;2"}));
}

// With IW2012ISF at O, the reduction takes the cap's place in the third row and the cap paragraph
// disappears, although kIfiCalcul still supplies a cap of 1234. The sentence on a more progressive
// tax needs a non-zero reduction, while the (*) note prints in both cases.
TEST_F(IfiReport, TheReductionRegimeShowsTheNetBaseAndItsNote) {
  const struct {
    const char* reduction;
    bool progressif;
  } cas[] = {{"300", true}, {"0", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reduction);
    Recommence();
    Lance("IMPISF,1,N,O,N", std::string("  IW2012ISF 0 0 | O\n  IWREDISF 0 0 | ") + c.reduction +
                                "\n  IWDETREDISF 0 0 | Réduction pour les petits patrimoines\n" +
                                kIfiTotal + "  IWDETISF 1 0 | 0,800000,1300000,0.50,2500\n" +
                                kIfiCalcul);
    EXPECT_EQ(Cellules("THG/60,30,20,30"),
              (IfiCells{{"Tranche d'imposition", "Part nette taxable", "Taux", "Montant"}}));
    // The band's cell 0 is 0 here, yet 800 000 is printed as the part: in this regime the column
    // shows the net base, the last figure of kIfiTotal, under the heading "Part nette taxable".
    EXPECT_EQ(Cellules("STYLE1/30,30,30,20,30"),
              (IfiCells{{"800 000", "1 300 000", "800 000", "0,5 %", "2 500"}}));
    EXPECT_EQ(Calcul()[2], std::string("Réduction (*)|:|") + c.reduction + " €");
    EXPECT_GE(PageDe("(*) Réduction pour les petits patrimoines"), 0);
    EXPECT_EQ(PageDe("rendre l'IFI plus progressif") >= 0, c.progressif);
    EXPECT_LT(PageDe(kDebutPlafonnement), 0);
  }
}

// Missing rows do not all look alike. The scale's total, the gross tax and the Décote fall back to
// 0, while the base totals, the cap and the final amount stay blank, without even a euro sign.
TEST_F(IfiReport, RowsTheProducerDidNotWriteGiveEmptyCells) {
  Lance("IMPISF,1,N,O,N", kIfiBase);
  EXPECT_EQ(Cellules("FMG/70,25,25,25,25"), (IfiCells{{"Total", "", "", "", ""}}));
  EXPECT_EQ(Cellules("FMG/30,30,30,20,30"), (IfiCells{{"", "", "", "", "0"}}));
  EXPECT_EQ(Calcul(), (std::vector<std::string>{"Impôt brut|:|0 €", "Décote IFI|:|0 €",
                                                "Plafonnement IFI|:|", "||",
                                                "||_________________", "Montant de l'I.F.I.|:|"}));
  EXPECT_LT(PageDe(kDebutPlafonnement), 0);
}

// The computation starts a page of its own; a scale that ends low on its
// page takes one more.
TEST_F(IfiReport, TheComputationTakesOneOrTwoNewPages) {
  // With no base rows the computation comes on the page after the scale. Twenty-two rows push the
  // scale down its page, and the distance becomes two.
  const struct {
    int lignesBase;
    int pages;
  } cas[] = {{0, 1}, {22, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignesBase);
    Recommence();
    std::string lignes;
    for (int i = 1; i <= c.lignesBase; ++i)
      lignes += "  IWTABISF " + std::to_string(i) + " 0 | Bien " + std::to_string(i) +
                ",1000,0,0,1000\n";
    Lance("IMPISF,1,N,O,N",
          lignes + kIfiTotal + "  IWDETISF 1 0 | 0,800000,1300000,0.50,2500\n" +
              kIfiCalcul);
    const int bareme = PageDe("Application au barème");
    // Stops the case if the heading is missing, because -1 would make the page difference below
    // meaningless.
    ASSERT_GE(bareme, 0);
    EXPECT_EQ(PageDe("Calcul de l'impôt") - bareme, c.pages);
  }
}

// In order: exempt business assets, current tax, tax with those assets, tax with the absent
// assets. The expected supplement is 6500 - 3000 = 3500. The total bases are 1800000 + 500000 =
// 2300000 and 1800000 + 200000 + 50000 = 2050000.
const IfiAnalyse kAnalyse{"DU0000011", 500000, 3000, 6500, 5000,
                          {{"Succession", 200000}, {"Oeuvre d'art", 0}, {"Bijoux", 50000}}};

TEST_F(IfiReport, TheAnalysisAddsToTheActualBase) {
  AjouteAnalyseIfi(kAnalyse);
  // Field 4 empty: the analysis is wanted.
  Lance("IMPISF,1,O,N", std::string("  IWTOTISF 13 0 | TOTAL,2000000,200000,0,1800000\n"));
  // The divider names the analysis alone, since field 3 is N and the detail was not asked for.
  EXPECT_EQ(Intercalaire(), "INTERCALAIRE|DIVUVA;Impôt sur la fortune immobilière;Jean DUPONT;"
                            "Analyse de l'impôt;");
  EXPECT_EQ(Cellules("TB/55,20/g,d"), (IfiCells{{"Assiette taxable réelle", "1 800 000"}}));
  EXPECT_EQ(Cellules("LB/55,20/g,d"), (IfiCells{{"Biens professionnels exonérés", "500 000"},
                                               {" ", " "},
                                               {"Nouvel IFI", "6 500"}}));
  EXPECT_EQ(Cellules("(L)(G100)(R9)()(RTF_NOIR),(L)(G100)(R9)(1H)(RTF_NOIR)/55,20/g,d"),
            (IfiCells{{"Assiette taxable totale", "2 300 000"}}));
  EXPECT_EQ(Cellules("(L)(G100)(RG9)()(RTF_NOIR)/55,20/g,d"),
            (IfiCells{{"Supplément d'IFI", "3 500"}}));
  // The block's rows and totals print in one face.
  std::vector<std::string> faces;
  for (const CanvasPage& page : canevas.Pages())
    for (const CanvasItem& it : page.items)
      for (const char* libelle : {"Assiette taxable réelle", "Assiette taxable totale",
                                  "Nouvel IFI", "Supplément d'IFI"})
        if (it.text == libelle) faces.push_back(it.font.face);
  // Must hold before faces.front() is read. The count below then compares every collected face
  // with the first one.
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(std::count(faces.begin(), faces.end(), faces.front()),
            static_cast<std::ptrdiff_t>(faces.size()));
  // The second: an absent asset of 0 stays out of the table, not the list.
  EXPECT_EQ(Cellules("LB/45,20/g,d"), (IfiCells{{"Succession", "200 000"},
                                               {"Bijoux", "50 000"},
                                               {" ", " "},
                                               {"Nouvel IFI", "5 000"}}));
  EXPECT_EQ(Cellules("(L)(G100)(R9)()(RTF_NOIR),(L)(G100)(R9)(1H)(RTF_NOIR)/45,20/g,d"),
            (IfiCells{{"Assiette taxable totale", "2 050 000"}}));
  // The list prints all five slots of the record, alternating L2 and L1: Succession, Oeuvre d'art,
  // Bijoux, then two blanks. Hence one blank row under each style, and an empty amount for the
  // asset worth 0.
  EXPECT_EQ(Cellules("L2/100,60/g,d"),
            (IfiCells{{"Succession", "200 000"}, {"Bijoux", "50 000"}, {"", ""}}));
  EXPECT_EQ(Cellules("L1/100,60/g,d"), (IfiCells{{"Oeuvre d'art", ""}, {"", ""}}));
  // The two simulations draw one chart each. The size is asserted first because scripts[0] is read
  // next.
  ASSERT_EQ(trace.scripts.size(), 2u);
  std::vector<std::string> tranches;
  for (const std::string& l : trace.scripts[0])
    if (l.rfind("#AJOUTEC=", 0) == 0) tranches.push_back(l);
  // The slices are the current tax and the supplement, 3000 and 3500, which together make the new
  // tax of 6500.
  EXPECT_EQ(tranches, (std::vector<std::string>{"#AJOUTEC=3000,00+ IFI Actuel  3 000 €+$00CFFF",
                                                "#AJOUTEC=3500,00+ Supplément  3 500 €+$FF6563"}));
  EXPECT_EQ(signets.front(), "IMP_L'impôt sur la fortune immobilière");
  EXPECT_EQ(signets[2], "Analyse de l'impôt;IMPISF;3");
}

// The supplement still prints because both of its terms come from the analysis record. The
// business assets become the table's first row and so take the TB style, used for the actual base
// when the totals row is there. With no absent assets the second simulation is skipped, leaving
// one chart.
TEST_F(IfiReport, WithoutTheTotalsRowTheBaseRowsAreLeftOut) {
  AjouteAnalyseIfi({"DU0000011", 500000, 3000, 6500, 0, {}});
  Lance("IMPISF,1,N,N,O", "");
  EXPECT_EQ(Cellules("TB/55,20/g,d"), (IfiCells{{"Biens professionnels exonérés", "500 000"}}));
  EXPECT_TRUE(Cellules("(L)(G100)(R9)()(RTF_NOIR),(L)(G100)(R9)(1H)(RTF_NOIR)/55,20/g,d").empty());
  EXPECT_EQ(Cellules("(L)(G100)(RG9)()(RTF_NOIR)/55,20/g,d"),
            (IfiCells{{"Supplément d'IFI", "3 500"}}));
  EXPECT_EQ(trace.scripts.size(), 1u);
}

// The record is stored under DU0000013 while DU0000011 is the current dossier, so finding two
// charts proves the joint code was used for the lookup. The current code must be back afterwards,
// even when drawing throws.
TEST_F(IfiReport, ACoupleReadsItsJointAnalysisAndGetsItsCodeBack) {
  SituationCouple = 1;
  IfiAnalyse a = kAnalyse;
  a.dossier = "DU0000013";
  AjouteAnalyseIfi(a);
  Lance("IMPISF,1,N,N,O", "");
  EXPECT_EQ(trace.scripts.size(), 2u);
  EXPECT_EQ(CodeDossierCourant, "DU0000011");

  // A chapter that fails half-way, its page left bare.
  Recommence();
  // The exception leaves a page half drawn, which the harness's layout check would otherwise
  // report.
  verifieMiseEnPage = false;
  TraceRapport echec;
  // Throws when the title is traced, so the failure comes from inside the chapter while it is
  // being drawn.
  echec.element = [](const std::string& motCle, const std::string&) {
    if (motCle == "Titre") throw std::runtime_error("drawing");
  };
  // `echec` is a local, so the global pointer must be put back before the test ends. EXPECT_THROW
  // absorbs the exception, which lets the loop reach that line.
  TraceRapport* avant = TraceRapportCourante;
  TraceRapportCourante = &echec;
  for (bool ancienne : {false, true}) {
    SCOPED_TRACE(ancienne);
    EXPECT_THROW(Lance("IMPISF,1,N,O,N", "", ancienne), std::runtime_error);
    EXPECT_EQ(CodeDossierCourant, "DU0000011");
  }
  TraceRapportCourante = avant;
}

// Prints through the code lookup instead of naming the class, so registration has to come first.
// The returned name shows which class the code IMPISF led to.
TEST_F(IfiReport, TheWizardsClassDrawsBothChapters) {
  RegisterWealthReviewReports();
  AjouteAnalyseIfi(kAnalyse);
  Charge(std::string("rows\n  IWTYPIMP 0 0 | IMPISF,1,O,O,O\n  IW2012ISF 0 0 | N\n") + kIfiBase +
         "  IWTOTISF 13 0 | TOTAL,900000,100000,0,1800000\n" + kIfiBareme + kIfiCalcul);
  EXPECT_EQ(ImprimeParCode("IMPISF"), "Timp_isf_V2");
  EXPECT_EQ(Intercalaire(), "INTERCALAIRE|DIVUVA;Impôt sur la fortune immobilière;Jean DUPONT;"
                            "Détail;Analyse de l'impôt;");
  EcritPdf("ifi_report");
}

// The older layout prints the same rows and figures; its band rows and the
// computation's own page come in Talmo only.
TEST_F(IfiReport, TheOlderLayoutPrintsTheSameComputation) {
  // The two layouts share figures and differ in layout: bands and a separate computation page for
  // the current one and for the older one under TALMO, neither for the older one otherwise. A cap
  // of 0 prints as "0 €" without a minus sign and drops the paragraph.
  const struct {
    bool ancienne;
    const char* edition;
    const char* regime;
    const char* plafonnement;
    const char* ligne;  // the third row of the computation
    const char* partie;  // the scale's third heading
    bool paragraphe;
    size_t bandes;  // "TBGC" rows, and as many "EFHC": one per table
    int pages;      // from the scale to the computation
  } cas[] = {
      {false, "", "N", "750", "Plafonnement IFI|:|-750 €", "Part", true, 2, 1},
      {true, "", "N", "750", "Plafonnement IFI|:|-750 €", "Part", true, 0, 0},
      {true, "", "N", "0", "Plafonnement IFI|:|0 €", "Part", false, 0, 0},
      {true, "", "O", "0", "Réduction (*)|:|300 €", "Part nette taxable", false, 0, 0},
      {true, "TALMO", "N", "750", "Plafonnement IFI|:|-750 €", "Part", true, 2, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.ancienne) + c.edition + c.regime + c.plafonnement);
    Recommence();
    // Has to be set before Lance, as the older layout depends on it while printing. TearDown
    // clears it.
    CodeEdition = c.edition;
    // The reduction rows are supplied in every case, so it is the regime flag alone that decides
    // whether the third row shows the reduction of 300 or the cap.
    Lance("IMPISF,1,N,O,N",
          std::string("  IW2012ISF 0 0 | ") + c.regime +
              "\n  IWREDISF 0 0 | 300\n  IWDETREDISF 0 0 | Réduction\n" + kIfiBase + kIfiTotal +
              kIfiBareme + "  IWDEDISF 0 0 | 0\n  IWPLAFISF 0 0 | " + c.plafonnement +
              "\n  IWMTTISF 0 0 | 5000\n",
          c.ancienne);
    EXPECT_EQ(Cellules("FMG/70,25,25,25,25"),
              (IfiCells{{"Total", "900 000", "100 000", "", "800 000"}}));
    EXPECT_EQ(Cellules("THG/60,30,20,30")[0][1], c.partie);
    EXPECT_EQ(Cellules("FMG/30,30,30,20,30"), (IfiCells{{"", "", "", "", "110 690"}}));
    const std::vector<std::string> calcul = Calcul();
    // Guards the reads of rows 0, 2 and 5 below.
    ASSERT_EQ(calcul.size(), 6u);
    EXPECT_EQ(calcul[0], "Impôt brut|:|110 690 €");
    EXPECT_EQ(calcul[2], c.ligne);
    EXPECT_EQ(calcul[5], "Montant de l'I.F.I.|:|5 000 €");
    EXPECT_EQ(PageDe(kDebutPlafonnement) >= 0, c.paragraphe);
    EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), c.bandes);
    EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), c.bandes);
    EXPECT_EQ(PageDe("Calcul de l'impôt") - PageDe("Application au barème"), c.pages);
  }
}

// Same record and same figures as for the current layout, but the total rows carry T9 and TG9
// where the current ones have R9 and RG9. A change to either layout's styles has to be matched in
// its own test.
TEST_F(IfiReport, TheOlderAnalysisHasItsOwnTotalRows) {
  AjouteAnalyseIfi(kAnalyse);
  Lance("IMPISF,1,N,N,O", "  IWTOTISF 13 0 | TOTAL,2000000,200000,0,1800000\n", true);
  EXPECT_EQ(Cellules("TB/55,20/g,d"), (IfiCells{{"Assiette taxable réelle", "1 800 000"}}));
  EXPECT_EQ(Cellules("(L)(G100)(T9)()(RTF_NOIR),(L)(G100)(T9)(1H)(RTF_NOIR)/55,20/g,d"),
            (IfiCells{{"Assiette taxable totale", "2 300 000"}}));
  EXPECT_EQ(Cellules("(L)(G100)(TG9)()(RTF_NOIR)/55,20/g,d"),
            (IfiCells{{"Supplément d'IFI", "3 500"}}));
  EXPECT_EQ(Cellules("(L)(G100)(T9)()(RTF_NOIR),(L)(G100)(T9)(1H)(RTF_NOIR)/45,20/g,d"),
            (IfiCells{{"Assiette taxable totale", "2 050 000"}}));
  EXPECT_EQ(Cellules("L2/100,60/g,d"),
            (IfiCells{{"Succession", "200 000"}, {"Bijoux", "50 000"}, {"", ""}}));
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  EXPECT_EQ(trace.scripts.size(), 2u);
}

// The household's record is read for each report: a dossier without one
// printed next has no analysis.
TEST_F(IfiReport, TheOlderAnalysisIsReadForEachReport) {
  SituationCouple = 1;
  IfiAnalyse a = kAnalyse;
  a.dossier = "DU0000013";
  AjouteAnalyseIfi(a);
  // The order matters. The couple's report finds the record under DU0000013 and draws two charts.
  // The single person's report then looks under DU0000011, which has none, so anything kept from
  // the first print would show up as charts or a divider entry.
  const struct {
    int couple;
    size_t graphes;
  } cas[] = {{1, 2}, {0, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.couple);
    Recommence();
    SituationCouple = c.couple;
    Lance("IMPISF,1,O,N", "", true);
    EXPECT_EQ(trace.scripts.size(), c.graphes);
    EXPECT_EQ(Intercalaire().find("Analyse de l'impôt;") != std::string::npos, c.graphes > 0);
    EXPECT_EQ(CodeDossierCourant, "DU0000011");
  }
}

// Field 4 is N, so the stored analysis is ignored: no chart, and only the detail on the divider.
// Asking for the older family makes the same code IMPISF lead to Timp_isf, and this layout also
// bookmarks the divider page itself.
TEST_F(IfiReport, TheWizardsOlderClassListsTheDetailOnItsDivider) {
  RegisterOlderWealthReviewReports();
  AjouteAnalyseIfi(kAnalyse);
  Charge(std::string("rows\n  IWTYPIMP 0 0 | IMPISF,1,O,O,N\n  IW2012ISF 0 0 | N\n") + kIfiBase +
         kIfiTotal + kIfiBareme + kIfiCalcul);
  EXPECT_EQ(ImprimeParCode("IMPISF", "", testing::Famille::Ancienne), "Timp_isf");
  EXPECT_EQ(Intercalaire(), "INTERCALAIRE|DIVUVA;Impôt sur la fortune immobilière;Jean DUPONT;"
                            "Détail;");
  EXPECT_TRUE(trace.scripts.empty());
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_L'impôt sur la fortune immobilière",
                                               "Entête de chapitre;IMPISF;1", "Détail;IMPISF;2"}));
  EcritPdf("older_ifi_report");
}

}  // namespace
}  // namespace velmora
