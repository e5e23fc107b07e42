// The older SCI acquisition study: the chapters and divider sections each
// kind of acquisition takes from the option fields, the heading rows ruled
// cell by cell outside the Talmo edition and its bands in that edition only,
// the loan schedules' stripes running on from one loan to the next, the
// wizard's choice, and each kind's study from its producer's rows against a
// golden page dump.
#include "reports/older/cover_savings/sci_acquisition_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/installation_pictures.h"
#include "common/test_files.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "platform/canvas/picture.h"
#include "platform/settings.h"
#include "reports/current/tax_projection/sci_harness.h"
#include "reports/current/tax_projection/sci_report.h"
#include "reports/older/cover_savings/older_harness.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using testing::JobSCI;
using testing::Occurrences;

const fs::path kImagesSCIAncien = fs::path(VELMORA_SOURCE_DIR) / "sample" / "IMAGES";

// The net present value of the yearly flows Fi discounted at the rate t,
// drawn at 12 pixels a millimetre for its 34 x 9 mm frame.
PicturePtr DessineFormuleVAN() {
  PictureDrawing d(408, 108);
  d.SetColour(0x000000);
  const char* police = "Arial";
  const double taille = 30;
  const double denominateur = d.TextWidth("(1 + t)", police, taille) + d.TextWidth("i", police, 18);
  // Centred in its frame.
  double x = (d.Width() - d.TextWidth("VAN = ", police, taille) - 46 - denominateur) / 2;
  d.Text(x, 36, "VAN = ", police, taille);
  x += d.TextWidth("VAN = ", police, taille);
  // The sum sign, drawn: the font has none in the program's character set.
  d.SetLineWidth(3);
  d.Polyline({{x + 30, 26}, {x + 2, 26}, {x + 18, 54}, {x + 2, 82}, {x + 30, 82}});
  d.Text(x + 10, 2, "n", police, 18);
  d.Text(x + 2, 84, "i=1", police, 18);
  x += 46;
  const double debut = x;
  const double numerateur = d.TextWidth("F", police, taille) + d.TextWidth("i", police, 18);
  d.Text(debut + (denominateur - numerateur) / 2, 12, "F", police, taille);
  d.Text(debut + (denominateur - numerateur) / 2 + d.TextWidth("F", police, taille), 30, "i", police, 18);
  d.SetLineWidth(2);
  d.Line(debut, 54, debut + denominateur, 54);
  d.Text(debut, 60, "(1 + t)", police, taille);
  d.Text(debut + d.TextWidth("(1 + t)", police, taille), 52, "i", police, 18);
  return d.Finish();
}

class OlderSCIAcquisition : public testing::OlderCoverSavingsHarness<testing::SCIHarness> {
 protected:
  void SetUp() override {
    testing::OlderCoverSavingsHarness<testing::SCIHarness>::SetUp();
    EtudeSCIAncienneCourante = {};
    racine_ = testing::InstallationAvecImages("older_sci_acquisition", {"FormuleVAN.png"});
  }
  void TearDown() override {
    SetInstallFolder("");
    testing::OlderCoverSavingsHarness<testing::SCIHarness>::TearDown();
  }
  fs::path racine_;
  void Lance(const std::vector<std::string>& lignes) {
    Recommence();
    ChargeJob(lignes);
    Imprime<Timp_SimAcquisSCI>("IMPSIMSCI");
  }
  // The pictures drawn, each as its frame in mm.
  std::vector<CanvasItem> Images() const {
    std::vector<CanvasItem> r;
    for (const CanvasPage& p : canevas.Pages())
      for (const CanvasItem& i : p.items)
        if (i.kind == CanvasItem::Kind::Picture) r.push_back(i);
    return r;
  }
  // The cells of the data rows ("L1/", "L2/") whose columns are `colonnes`.
  std::vector<std::vector<std::string>> Lignes(const std::string& colonnes) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur == "L1/" + colonnes || x.descripteur == "L2/" + colonnes) r.push_back(x.cellules);
    return r;
  }
};

// The rows whose descriptor starts with `debut`.
size_t Prefixees(const testing::TraceEnregistree& trace, const std::string& debut) {
  size_t n = 0;
  for (const auto& r : trace.rangees) n += r.descripteur.rfind(debut, 0) == 0;
  return n;
}

const char kDebutIntercalaire[] = "DIVUVA; SIMULATION SCI ;Jean DUPONT;";

TEST_F(OlderSCIAcquisition, EachKindListsOnTheDividerWhatPrints) {
  verifieMiseEnPage = false;  // chapters without their rows
  struct Cas {
    int type;
    const char* flags;
    std::vector<std::string> sections;
    size_t titres;
  } cas[] = {
      // Kind 5: the parameters and the last three chapters, fields 4 to 7.
      {5, "IMPSIMSCI,1,O,O,O,O,O,O,O,O,O",
       {"Paramètres de l'étude", "Résultat fiscal pour la société d'exploitation",
        "Trésorerie pour la société d'exploitation", "Cession de l'immeuble au terme"},
       4},
      // Kind 3 at field 6 is the SCI's tax; field 5 (usufruct) not chosen.
      {3, "IMPSIMSCI,1,O,N,N,O",
       {"Evolution de la fiscalité de la SCI à l'IS (sans y avoir opté)"}, 1},
      // A kind the study does not know: no text for its taxation entry.
      {7, "IMPSIMSCI,1,O,N,N,O,O", {"Evolution de la trésorerie de l'associé de la SCI"}, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    Lance(JobSCI(c.type, c.flags));
    std::string attendu = kDebutIntercalaire;
    for (const std::string& section : c.sections) attendu += section + ";";
    EXPECT_EQ(Intercalaire(), attendu);
    EXPECT_EQ(Titres().size(), c.titres);
  }
}

// The kind read last is kept for a job without its row.
TEST_F(OlderSCIAcquisition, AJobWithoutItsKindKeepsThePreviousOne) {
  verifieMiseEnPage = false;
  Lance(JobSCI(5, "IMPSIMSCI,1,O,N,O"));
  Lance(JobSCI(-1, "IMPSIMSCI,1,O,N,O"));
  EXPECT_EQ(Intercalaire(), std::string(kDebutIntercalaire) + "Résultat fiscal pour la société d'exploitation;");
}

std::vector<std::string> JobSituationActuelle() {
  // Code 0: the current taxation's table as well.
  std::vector<std::string> l = {"IWTYPIMP|||IMPSIMSCI,1,N,O", "IWTYPESCI|||1,0,"};
  l.push_back("IWSIMSCIFONC|00001||0,12000,2000,1000,0,0,0,0");
  l.push_back("IWSIMSCIFISC|00001||0,2.5,60000,8000,500,8500");
  return l;
}

TEST_F(OlderSCIAcquisition, HeadingGroupsOutsideTalmoBandsInTalmoOnly) {
  const std::string groupes =
      "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1DG)(RTF_COULEUR),(T)(G90)(AG7)(1D)(RTF_COULEUR),"
      "(T)(G90)(AG7)()(RTF_COULEUR)/15,72,54,20/c,c,c,c";
  Lance(JobSituationActuelle());
  EXPECT_EQ(trace.RangeesDeStyle(groupes).size(), 3u);
  EXPECT_EQ(Prefixees(trace, "(T)(K)"), 0u);
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  CodeEdition = "TALMO";
  Lance(JobSituationActuelle());
  EXPECT_EQ(trace.RangeesDeStyle("(T)(K)(R9C#BLANC#)/15,72,54,20/c,c,c,c").size(), 3u);
  EXPECT_EQ(Prefixees(trace, "(T)(G90)"), 0u);
  // The property result's table and the taxation's.
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 2u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 2u);
}

// The usufruct's table has its bands, its first heading band and its first
// closing band in the Talmo edition only; the formula's picture missing, its
// text takes its place.
TEST_F(OlderSCIAcquisition, TheUsufructTablesBandsInTalmoOnly) {
  fs::remove(racine_ / "Images" / "FormuleVAN.png");
  std::vector<std::string> l = JobSCI(2, "IMPSIMSCI,1,N,N,O", "1");
  l.push_back("IWSCIUSDET|00001||2025,30000,500,29500,5.00,28095");
  l.push_back("IWSCIUSTUSU|||28095");
  for (const char* edition : {"", "TALMO"}) {
    SCOPED_TRACE(edition);
    CodeEdition = edition;
    Lance(l);
    const size_t attendu = *edition ? 1 : 0;
    for (const char* style : {"TBGC", "TBAN6", "EFH", "EFHC"}) EXPECT_EQ(trace.RangeesDeStyle(style).size(), attendu) << style;
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{" ", "", "", "", "Montant total :", "28 095"}));
    // The installation here has no picture of the formula: its text instead.
    EXPECT_TRUE(ContientTexteJoint("VAN = somme des Fi / (1 + t)^i, pour i de 1 à n"));
    EXPECT_TRUE(Images().empty());
  }
}

// The operating company's loan table is ruled cell by cell in every edition.
TEST_F(OlderSCIAcquisition, TheCompanysLoanHeadingsAreRuledInEveryEdition) {
  std::vector<std::string> l = JobSCI(2, "IMPSIMSCI,1,N,N,N,N,N,N,O");
  l.push_back("IWSIMSCIEMPE|||020000011,emprunt amortissable,20250701,50000,84,3");
  l.push_back("IWSIMSCIEMPE|00001|00001|020000011,2025,612,2692,47308,0,0,0");
  for (const char* edition : {"", "TALMO"}) {
    SCOPED_TRACE(edition);
    CodeEdition = edition;
    Lance(l);
    EXPECT_EQ(Prefixees(trace, "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1G)(RTF_COULEUR),"), 4u);
    EXPECT_EQ(Prefixees(trace, "(T)(K)"), 0u);
    EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  }
}

// Two loans of three and two years: five lines striped L1, L2, L1, L2, L1.
TEST_F(OlderSCIAcquisition, TheSecondLoansStripesRunOnFromTheFirst) {
  std::vector<std::string> l = JobSCI(1, "IMPSIMSCI,1,N,O");
  l.push_back("IWSIMSCIEMPR|00001||020000011,emprunt amortissable,20250701,30000,36,3");
  l.push_back("IWSIMSCIEMPR|00002||020000011,prêt in fine,20250701,20000,24,2");
  for (int a = 1; a <= 3; ++a)
    l.push_back("IWSIMSCIEMPR|00001|0000" + std::to_string(a) + "|020000011," + std::to_string(2024 + a) +
                ",100,10000," + std::to_string(30000 - 10000 * a));
  for (int a = 1; a <= 2; ++a)
    l.push_back("IWSIMSCIEMPR|00002|0000" + std::to_string(a) + "|020000011," + std::to_string(2024 + a) +
                ",50,0,20000");
  Lance(l);
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/30,", 0) == 0 || r.descripteur.rfind("L2/30,", 0) == 0)
      styles.push_back(r.descripteur.substr(0, 2));
  EXPECT_EQ(styles, (std::vector<std::string>{"L1", "L2", "L1", "L2", "L1"}));
  EXPECT_EQ(Occurrences(Pages(), "Financement de l'acquisition"), 2u);
  const std::string titre = "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1G)(RTF_COULEUR),"
                            "(T)(G90)(AG7)()(RTF_COULEUR)/30,90/c,c";
  EXPECT_EQ(trace.RangeesDeStyle(titre).size(), 4u);
  EXPECT_EQ(Prefixees(trace, "(T)(G90)(AG3)(1BD)(RTF_COULEUR),"), 2u);
}

TEST_F(OlderSCIAcquisition, TheWizardChoosesItForTheOlderLayout) {
  ChargeJob(JobSCI(5, "IMPSIMSCI,1,N,O"));
  verifieMiseEnPage = false;
  EXPECT_EQ(ImprimeParCode("IMPSIMSCI", "IMPSIMSCI,1,N,O", testing::Famille::Ancienne), "Timp_SimAcquisSCI");
  EXPECT_EQ(Titres(), (std::vector<std::string>{"SIMULATION SCI ; Paramètres de l'étude ;DIVUVA"}));
}

TEST_F(OlderSCIAcquisition, EachKindsStudyFromItsProducersRows) {
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    Lance(testing::DumpSCI("sci_kind" + std::to_string(type)));
    testing::CompareAvecGolden(
        "tests/reports/older/cover_savings/golden/sci_acquisition_kind" + std::to_string(type) + ".pages.txt",
        Pages());
    EcritPdf("older_cover_savings_sci_acquisition_kind" + std::to_string(type));
  }
}

// ---- The net-present-value formula ---------------------------------------

TEST(OlderSCIFormulaPicture, InstallationShipsTheDrawing) {
  const PicturePtr dessin = DessineFormuleVAN();
  ASSERT_NE(dessin, nullptr);
  const char* regenere = std::getenv("VELMORA_REGENERATE_GOLDEN");
  if (regenere && std::string(regenere) == "1") {
    ASSERT_TRUE(dessin->WritePng((kImagesSCIAncien / "FormuleVAN.png").string()));
  }
  const PicturePtr livree = LoadPicture((kImagesSCIAncien / "FormuleVAN.png").string());
  ASSERT_NE(livree, nullptr) << "run with VELMORA_REGENERATE_GOLDEN=1 to draw it";
  EXPECT_EQ(livree->WidthPx(), dessin->WidthPx());
  EXPECT_EQ(livree->HeightPx(), dessin->HeightPx());
}

// Beside the explanation, against the right margin, 34 x 9 mm, for both
// kinds that value a usufruct; no text in its stead.
TEST_F(OlderSCIAcquisition, TheFormulaPictureStandsAtItsSize) {
  for (int type : {2, 3}) {
    SCOPED_TRACE(type);
    Lance(JobSCI(type, "IMPSIMSCI,1,N,N,O"));
    const std::vector<CanvasItem> images = Images();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].x2 - images[0].x, 34, 0.01);
    EXPECT_NEAR(images[0].y2 - images[0].y, 9, 0.01);
    EXPECT_GT(images[0].x, 125);
    EXPECT_FALSE(ContientTexteJoint("VAN = somme des Fi"));
  }
}

// Kind 2: six columns with the value under the sixth; kind 3: eight, under
// the eighth.
TEST_F(OlderSCIAcquisition, TheUsufructTableHasTheKindsColumns) {
  struct Cas {
    int type;
    const char* ligne;
    const char* colonnes;
    std::vector<std::string> cellules;
    std::vector<std::string> total;
  } cas[] = {
      {2, "IWSCIUSDET|00001||2025,30000,500,29500,5.00,28095", "18,25,25,25,25,25/c,c,c,c,c,c",
       {"2025", "30 000", "500", "29 500", "5,00 %", "28 095"}, {" ", "", "", "", "Montant total :", "28 095"}},
      {3, "IWSCIUSDET|00001||2025,30000,500,10000,2000,17500,5.00,16667", "18,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c",
       {"2025", "30 000", "500", "10 000", "2 000", "17 500", "5,00 %", "16 667"},
       {" ", "", "", "", "", "", "Montant total :", "28 095"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    std::vector<std::string> l = JobSCI(c.type, "IMPSIMSCI,1,N,N,O");
    l.push_back(c.ligne);
    l.push_back("IWSCIUSTUSU|||28095");
    Lance(l);
    EXPECT_EQ(Lignes(c.colonnes), (std::vector<std::vector<std::string>>{c.cellules}));
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0].cellules, c.total);
  }
}

// ---- The partner's property result and taxation --------------------------

// The older widths and heading groups outside the Talmo edition, the white
// band over the same widths in it; the lines narrower than the headings in
// the taxation's income columns, wider in its rates.
TEST_F(OlderSCIAcquisition, ThePartnersTablesInTheOlderWidthsAndGroups) {
  const std::string ag7 = "(T)(G90)(AG7)(";
  const std::string fin = ")(RTF_COULEUR)";
  const auto groupes = [&](const std::string& debut, const std::vector<std::string>& codes,
                           const std::string& colonnes) {
    std::string r;
    for (const std::string& c : codes) r += (r.empty() ? "" : ",") + debut + c + fin;
    return r + "/" + colonnes;
  };
  const std::string titresFoncier = "15,72,72/c,c,c";
  const std::string entetesFoncier = "15,18,18,18,18,18,18,18,18/c,c,c,c,c,c,c,c,c";
  const std::string titresFiscalite = "18,71,71,18/c,c,c,c,c";
  const std::string entetesFiscalite = "10,8,22,7,21,21,22,7,21,21,18/c,c,c,c,c,c,c,c,c,c,c";
  struct Cas {
    const char* quoi;
    const char* flags;
    const char* ligne;
    std::string titre, entete, finEntete;
    std::string lignes;
  } cas[] = {
      {"property result", "IMPSIMSCI,1,N,N,O", "IWSIMSCIFFON|00001||0,12000,0,0,0,9000,3000,2000,1000",
       groupes(ag7, {"", "1DG", ""}, titresFoncier),
       groupes(ag7, {"", "1G", "", "", "", "1G", "", "", "", ""}, entetesFoncier),
       groupes("(T)(G90)(AG3)(", {"1BD", "1B", "1B", "1B", "1BD", "1B", "1B", "1B", "1B"}, entetesFoncier),
       "15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d"},
      {"taxation", "IMPSIMSCI,1,N,N,N,O", "IWSIMSCIIMPO|00001||0,2.5,40000,30,1000,5000,30000,30.00,800,4000,1000",
       groupes(ag7, {"", "1DG", "1D", ""}, titresFiscalite),
       groupes(ag7, {"", "1D", "", "", "", "1D", "", "", "", "1D", ""}, entetesFiscalite),
       groupes(ag7, {"1B", "1BD", "1B", "1B", "1B", "1BD", "1B", "1B", "1B", "1BD", "1B"}, entetesFiscalite),
       "10,8,19,10,21,21,19,10,21,21,18/c,d,d,d,d,d,d,d,d,d,d"},
  };
  for (const Cas& c : cas) {
    for (const char* edition : {"", "TALMO"}) {
      SCOPED_TRACE(std::string(c.quoi) + " " + edition);
      CodeEdition = edition;
      std::vector<std::string> l = JobSCI(1, c.flags);
      l.push_back(c.ligne);
      Lance(l);
      const bool talmo = *edition != 0;
      const std::string blanc = "(T)(K)(R9C#BLANC#)/";
      const std::string titre = talmo ? blanc + c.titre.substr(c.titre.find('/') + 1) : c.titre;
      const std::string entete = talmo ? blanc + c.entete.substr(c.entete.find('/') + 1) : c.entete;
      const std::string finEntete = talmo ? entete : c.finEntete;
      EXPECT_EQ(trace.RangeesDeStyle(titre).size(), 3u);
      EXPECT_EQ(trace.RangeesDeStyle(entete).size(), talmo ? 4u : 3u);
      const auto fins = trace.RangeesDeStyle(finEntete);
      ASSERT_FALSE(fins.empty());
      EXPECT_EQ(fins.back().cellules, (std::vector<std::string>{" "}));
      EXPECT_EQ(Lignes(c.lignes).size(), 1u);
      for (const char* bande : {"TBGC", "EFHC"}) EXPECT_EQ(trace.RangeesDeStyle(bande).size(), talmo ? 1u : 0u);
    }
  }
}

// The taxation's years count from the exploitation date (from 0 without
// it); a supplement keeps its minus sign in its cell and its total; the
// older remarks.
TEST_F(OlderSCIAcquisition, TheTaxationsYearsAndSavings) {
  struct Cas {
    const char* exploitation;
    std::vector<std::string> annees;
  } cas[] = {{"20270101", {"2027", "2028"}}, {"", {"0", "1"}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.exploitation);
    std::vector<std::string> l = JobSCI(1, "IMPSIMSCI,1,N,N,N,O");
    l.push_back("IWSIMSCIPARA|00005||0,20250701");
    l.push_back(std::string("IWSIMSCIPARA|00006||0,") + c.exploitation);
    l.push_back("IWSIMSCIIMPO|00001||0,2.5,40000,30,1000,5000,41000,30.00,1200,6200,-1200");
    l.push_back("IWSIMSCIIMPO|00002||0,2.5,40000,30,1000,5000,39000,30.00,800,4500,500");
    Lance(l);
    const auto lignes = Lignes("10,8,19,10,21,21,19,10,21,21,18/c,d,d,d,d,d,d,d,d,d,d");
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{lignes[0][0], lignes[1][0]}), c.annees);
    EXPECT_EQ(lignes[0][10], "-1 200");
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{"", "", "80 000", "", "2 000", "10 000", "80 000", "",
                                                         "2 000", "10 700", "-700"}));
    EXPECT_TRUE(ContientTexteJoint("   - Les réductions d'impôt sont les sommes déduites de l'impôt au barème. "
                                   "Si le total des réductions est supérieur à l'impôt au barème + les impôts "
                                   "forfaitaires, le supplément n'est pas remboursé."));
  }
}

// ---- The SCI under corporate tax and the treasuries ----------------------

// Kind 3: six columns and the article on shares held by a company under
// corporate tax; kind 4: eight and no article. Every year's result adds to
// the total, a loss as well.
TEST_F(OlderSCIAcquisition, TheSCIsCorporateTaxByKind) {
  struct Cas {
    int type;
    const char* flags;
    std::vector<const char*> lignes;
    std::vector<std::string> total;
    bool article;
  } cas[] = {
      {3, "IMPSIMSCI,1,N,N,N,O",
       {"IWSIMSCIISCI|00001||0,1000,200,300,100,-5000", "IWSIMSCIISCI|00002||0,1000,200,300,100,2000",
        "IWSIMSCIISCI|00003||0,1000,200,300,100,4000"},
       {"", "3 000", "600", "900", "300", "1 000"},
       true},
      {4, "IMPSIMSCI,1,N,N,O",
       {"IWSIMSCIISCI|00001||0,1000,0,0,0,-1000,-5000,0", "IWSIMSCIISCI|00002||0,1000,0,0,0,-4000,2000,300",
        "IWSIMSCIISCI|00003||0,1000,0,0,0,2000,4000,450"},
       {"", "3 000", "", "", "", "-3 000", "1 000", "750"},
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    std::vector<std::string> l = JobSCI(c.type, c.flags);
    l.insert(l.end(), c.lignes.begin(), c.lignes.end());
    Lance(l);
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0].cellules, c.total);
    EXPECT_EQ(ContientTexteJoint("Article 238 bis K du CGI : "), c.article);
    EXPECT_EQ(ContientTexteJoint("commerciale, artisanale ou agricole"), c.article);
  }
}

// The chart has a point for each year of the study and its start, 0 past
// the rows, and every row beyond thirty, its two series stacked without
// depth; the partner's chart on its blue wall. Field 4 of the partner's rows is neither shown nor totalled.
TEST_F(OlderSCIAcquisition, TheTreasuryChartsPointsAndWalls) {
  struct Cas {
    const char* quoi;
    int type;
    const char* flags;
    const char* code;
    int duree, lignes;
    const char* texte;  // a year's row after its number
    size_t points;
    std::string dernier;
    const char* mur;
  } cas[] = {
      {"partner, 10 years", 1, "IMPSIMSCI,1,N,N,N,N,O", "IWSIMSCITRES", 10, 10, "0,2000,-500,777,0,-500,0,1000", 11,
       "#VALEURS=#1 0", "$D5F1FF"},
      {"partner, 31 rows", 1, "IMPSIMSCI,1,N,N,N,N,O", "IWSIMSCITRES", 30, 31, "0,2000,-500,777,0,-500,0,1000", 31,
       "#VALEURS=#1 1000", "$D5F1FF"},
      {"SCI, kind 4", 4, "IMPSIMSCI,1,N,N,N,O", "IWSIMSCITSCI", 10, 10, "0,3000,1000,500,0,1000,1000", 11,
       "#VALEURS=#1 0", "$FFFFFF"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    std::vector<std::string> l = JobSCI(c.type, c.flags);
    l.push_back("IWSIMSCIPARA|00004||0," + std::to_string(c.duree));
    for (int i = 1; i <= c.lignes; ++i) l.push_back(std::string(c.code) + "|" + FormateEntier(i, 5) + "||" + c.texte);
    Lance(l);
    size_t lignes = 0;
    for (const auto& r : trace.rangees) lignes += r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0;
    EXPECT_EQ(lignes, static_cast<size_t>(c.lignes));
    ASSERT_EQ(trace.scripts.size(), 1u);
    std::vector<std::string> flux;
    bool mur = false;
    for (const std::string& x : trace.scripts[0]) {
      if (x.rfind("#VALEURS=#1 ", 0) == 0) flux.push_back(x);
      mur |= x == std::string("#PARAMETRES=COULEURMUR=") + c.mur;
    }
    ASSERT_EQ(flux.size(), c.points);
    EXPECT_EQ(flux.back(), c.dernier);
    EXPECT_TRUE(mur);
    // Stacked bars, drawn flat.
    const auto& g = trace.scripts[0];
    EXPECT_NE(std::find(g.begin(), g.end(), "#PARAMETRES=STYLEGRAPHE=1"), g.end());
    for (const std::string& x : g) EXPECT_EQ(x.rfind("#PARAMETRES=PROFONDEUR", 0), std::string::npos);
    if (c.type == 1) {
      for (const auto& r : trace.rangees)
        for (const std::string& cellule : r.cellules) EXPECT_EQ(cellule.find("777"), std::string::npos) << r.descripteur;
      const auto fmg = trace.RangeesDeStyle("FMG");
      ASSERT_EQ(fmg.size(), 1u);
      EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{"", FormateMontant(2000.0 * c.lignes),
                                                           FormateMontant(-500.0 * c.lignes), "",
                                                           FormateMontant(-500.0 * c.lignes), "",
                                                           FormateMontant(1000.0 * c.lignes)}));
    }
  }
}

// ---- The operating company and the sale ----------------------------------

// Kind 2 names the bare ownership and the usufructuary's costs; kind 3
// neither, and remarks under the company's two tables. A value of 0 shows,
// an empty one does not.
TEST_F(OlderSCIAcquisition, TheOperatingCompanysParametersByKind) {
  const std::vector<std::string> communes = {
      "IWSIMSCIPSOC|00001||020000011,Acquisition de l'usufruit temporaire", "IWSIMSCIPSOC|00002||020000011,15",
      "IWSIMSCIPSOC|00004||020000011,250000", "IWSIMSCIPSOC|00005||020000011,0",
      "IWSIMSCIPSOC|00006||020000011,", "IWSCINUPRO|||350000",
      "IWSIMSCIIEXP|00001||020000011,30000,2000,10000,1500,16500,2475",
      "IWSIMSCITEXP|00001||020000011,30000,2000,0,2475,30475"};
  struct Cas {
    int type;
    const char* flags;
    std::vector<std::string> parametres;
    bool remarques;
  } cas[] = {
      {2, "IMPSIMSCI,1,N,N,N,N,N,N,O,O,O",
       {"Type de constitution| Acquisition de l'usufruit temporaire", "Durée d'acquisition de l'usufruit | 15 ans",
        "Valeur de la nue propriété| 350 000 euros", "Valeur de l'usufruit temporaire| 250 000 €",
        "Droits d'enregistrement de l'usufruitier| 0 €"},
       false},
      {3, "IMPSIMSCI,1,N,N,N,N,N,O,O,O",
       {"Type de constitution| Acquisition de l'usufruit temporaire", "Durée d'acquisition de l'usufruit | 15 ans",
        "Valeur de l'usufruit temporaire| 250 000 €", "Droits d'enregistrement| 0 €"},
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    std::vector<std::string> l = JobSCI(c.type, c.flags);
    l.insert(l.end(), communes.begin(), communes.end());
    Lance(l);
    std::vector<std::string> parametres;
    for (const auto& r : trace.RangeesDeStyle("LB/55,5,100/g,c,g")) parametres.push_back(r.cellules[0] + "|" + r.cellules[2]);
    EXPECT_EQ(parametres, c.parametres);
    EXPECT_EQ(ContientTexteJoint("La société d'exploitation détenant l'usufruit temporaire des parts de la SCI,"),
              c.remarques);
    EXPECT_EQ(ContientTexteJoint("Au terme du démembrement, les associés de la SCI détiendront à nouveau"),
              c.remarques);
    // In the older layout's own words.
    EXPECT_EQ(ContientTexteJoint("puisque dépendants du résultat (bénéficiaire ou déficitaire)"), c.remarques);
    EXPECT_EQ(ContientTexteJoint("(démembrement compris) se situe entre 5 et 30 ans"), c.remarques);
  }
}

// Every schedule line a loan has, past forty; the interest's total of the
// amounts printed.
TEST_F(OlderSCIAcquisition, TheCompanysLoanPrintsEveryLine) {
  std::vector<std::string> l = JobSCI(2, "IMPSIMSCI,1,N,N,N,N,N,N,O");
  l.push_back("IWSIMSCIEMPE|||020000011,emprunt amortissable,20250101,41000,492,3");
  for (int a = 1; a <= 41; ++a)
    l.push_back("IWSIMSCIEMPE|00001|" + FormateEntier(a, 5) + "|020000011," + std::to_string(2024 + a) +
                ",10.6,1000," + std::to_string(41000 - 1000 * a));
  Lance(l);
  const auto lignes = Lignes("30,30,30,30/c,d,d,d");
  ASSERT_EQ(lignes.size(), 41u);
  EXPECT_EQ(lignes.back()[0], "2065");
  EXPECT_EQ(lignes.back()[1], "11");
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules[1], "435");
}

// The company's yearly totals add the amounts as their cells show them.
TEST_F(OlderSCIAcquisition, TheCompanysTotalsAddTheAmountsShown) {
  std::vector<std::string> l = JobSCI(5, "IMPSIMSCI,1,N,N,O");
  l.push_back("IWSIMSCIIEXP|00001||020000011,100.6,0,0,0,100.6,15.4");
  l.push_back("IWSIMSCIIEXP|00002||020000011,200.6,0,0,0,200.6,30.4");
  Lance(l);
  const auto lignes = Lignes("18,25,25,25,25,25,25/c,d,d,d,d,d,d");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0][1], "101");
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{"", "302", "", "", "", "302", "45"}));
}

// The sale's lines in the older wording: the private gain with the
// inflation's rise and the two paragraphs, the corporate-tax sale with its
// net proceeds twice around a blank line.
TEST_F(OlderSCIAcquisition, TheSaleAtTermInTheOlderWording) {
  struct Cas {
    int type;
    const char* flags;
    std::vector<std::string> libelles;
    bool paragraphes;
  } cas[] = {
      {1, "IMPSIMSCI,1,N,N,N,N,N,N,N,O",
       {"Valeur de cession", "Valeur d'acquisition", "Majoration liée à l'inflation", "Plus-value", " ",
        "Quote-part de plus-value taxable", "Taux abattement fiscal pour durée de détention",
        "Taux abattement PS pour durée de détention", "Base taxable à l'impôt de PV",
        "Base taxable des prélèvements sociaux", "Impôt", "Capital restant dû sur emprunt", " ",
        "Produit de cession net"},
       true},
      {4, "IMPSIMSCI,1,N,N,N,N,N,N,O",
       {"Valeur de cession", "Valeur Nette Comptable", "Plus-value", "Impôt société", "Produit de cession net d'IS",
        " ", "Trésorerie restant à distribuer",
        "Apports (compte courant et capital)", "Capital restant dû sur emprunts", "Solde à distribuer", " ",
        "Quote-part dividendes à distribuer", "Prélèvement libératoire", "Prélèvements sociaux", "Dividendes nets",
        "Remboursements d'apports", " ", "Produit net de cession"},
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    std::vector<std::string> l = JobSCI(c.type, c.flags);
    l.push_back("IWSIMSCITYTX|||2");
    l.push_back("SCILIBIMPOT|||Prélèvement libératoire");
    l.push_back("IWSIMSCICESS|00001||1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
    Lance(l);
    std::vector<std::string> libelles;
    for (const auto& r : trace.RangeesDeStyle("LB/70,10,25/g,c,d")) libelles.push_back(r.cellules[0]);
    EXPECT_EQ(libelles, c.libelles);
    EXPECT_EQ(ContientTexteJoint("Cette exonération consiste en un abattement de 10 % par année de détention au-"
                                 "delà de la 5e année, sur la plus-value constatée."),
              c.paragraphes);
    EXPECT_EQ(ContientTexteJoint("Cette hypothèse n'a qu'un but pédagogique"), c.paragraphes);
  }
}

// ---- The study's parameters ----------------------------------------------

// The user's depreciation of kind 4: variant 1 the components' line, their
// sentences and the yearly table; variant 2 the table alone; variant 0 the
// components without the table. The table's first line is an "L2" one.
TEST_F(OlderSCIAcquisition, TheUsersDepreciationByVariant) {
  struct Cas {
    const char* variante;
    bool composants, tableau;
  } cas[] = {{"1", true, true}, {"2", false, true}, {"0", true, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.variante);
    std::vector<std::string> l = JobSCI(4, "IMPSIMSCI,1,N,O");
    for (const char* x : {"IWSIMSCIPARA|00004||0,2", "IWSIMSCIPARA|00005||0,20250701",
                          "IWSIMSCIPARA|00012||0,25,16000", "IWSIMSCISAPC|||AmortPerso",
                          "IWSSCIACMP|00001||Composant n°1 : gros œuvre sur 50 ans.", "IWSSCITABA|00001||11400",
                          "IWSSCITABA|00002||22800"})
      l.push_back(x);
    l.push_back(std::string("IWSSCITAMS|||") + c.variante);
    Lance(l);
    bool ligne = false;
    for (const auto& r : trace.RangeesDeStyle("LB")) ligne |= r.cellules.size() >= 3 && r.cellules[2] == "Amortissement par composants";
    EXPECT_EQ(ligne, c.composants);
    EXPECT_EQ(ContientTexteJoint("Composant n°1 : gros œuvre sur 50 ans."), c.composants);
    const auto annees = Lignes("20,30,30/c,d,d");
    ASSERT_EQ(annees.size(), c.tableau ? 2u : 0u);
    if (!c.tableau) continue;
    EXPECT_EQ(trace.RangeesDeStyle("L2/20,30,30/c,d,d").front().cellules,
              (std::vector<std::string>{"2025", "11 400", "11 400"}));
    EXPECT_EQ(annees[1], (std::vector<std::string>{"2026", "22 800", "34 200"}));
  }
}

// Kind 4: no current property result, the current taxation still.
TEST_F(OlderSCIAcquisition, KindFourHasTheCurrentTaxationOnly) {
  std::vector<std::string> l = {"IWTYPIMP|||IMPSIMSCI,1,N,O", "IWTYPESCI|||4,0,"};
  l.push_back("IWSIMSCIFONC|00001||0,12000,2000,1000,0,0,0,0");
  l.push_back("IWSIMSCIFISC|00001||0,2.5,60000,8000,500,8500");
  Lance(l);
  EXPECT_FALSE(ContientTexteJoint("Résultat foncier actuel pour l'associé de la SCI"));
  EXPECT_TRUE(ContientTexteJoint("Fiscalité actuelle de l'associé de la SCI"));
  EXPECT_EQ(Lignes("15,15,18,18,18,18/c,d,d,d,d,d").size(), 1u);
}

// The company's second loan goes on a new page under the chapter's title
// when the first ended below 170 mm; when its heading and sentence end
// below 180 mm, its schedule goes on under the short title.
TEST_F(OlderSCIAcquisition, TheCompanysSecondLoanRepeatsTheTitleItStartsUnder) {
  const std::string chapitre = "SIMULATION SCI ; Paramètre de l'acquisition par la société d'exploitation;DIVUVA";
  const std::string court = "SIMULATION SCI ;Paramètre de l'acquisition ;DIVUVA";
  struct Cas {
    int lignes;  // the first loan's schedule
    std::vector<std::string> titres;
    const char* signet;
  } cas[] = {
      {1, {chapitre, chapitre}, "Paramètre de l'acquisition par la société d'exploitation;IMPSIMSCI;1"},
      {33, {chapitre, court}, "Paramètre de l'acquisition;IMPSIMSCI;1"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    std::vector<std::string> l = JobSCI(2, "IMPSIMSCI,1,N,N,N,N,N,N,O");
    l.push_back("IWSIMSCIEMPE|||020000011,emprunt amortissable,20250101,41000,492,3");
    l.push_back("IWSIMSCIEMPE|00002||020000011,prêt in fine,20250101,20000,24,2");
    for (int a = 1; a <= c.lignes; ++a)
      l.push_back("IWSIMSCIEMPE|00001|" + FormateEntier(a, 5) + "|020000011," + std::to_string(2024 + a) +
                  ",10,1000,5000");
    l.push_back("IWSIMSCIEMPE|00002|00001|020000011,2025,400,0,20000");
    Lance(l);
    EXPECT_EQ(Titres(), c.titres);
    ASSERT_FALSE(signets.empty());
    EXPECT_EQ(signets.back(), c.signet);
    EXPECT_EQ(Occurrences(Pages(), "Financement par la soci"), 2u);
  }
}

// The indexation's sentence for both kinds that value a usufruct: kind 3
// excludes it even with the flag set.
TEST_F(OlderSCIAcquisition, TheIndexationSentenceForBothKinds) {
  struct Cas {
    int type;
    const char* indexe;
    const char* phrase;
  } cas[] = {
      {2, "1", "On a pris en compte de l'indexation de la valeur locative"},
      {2, "0", "On a exclu l'indexation de la valeur locative"},
      {3, "1", "On a exclu l'indexation de la valeur locative"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.type) + c.indexe);
    Lance(JobSCI(c.type, "IMPSIMSCI,1,N,N,O", c.indexe));
    EXPECT_TRUE(ContientTexteJoint(c.phrase));
  }
}

// The older parameters have no line for the operating company's
// contribution, whatever its amount.
TEST_F(OlderSCIAcquisition, NoContributionLineAmongTheParameters) {
  std::vector<std::string> l = JobSCI(3, "IMPSIMSCI,1,N,O");
  l.push_back("IWSIMSCIPARA|00007||0,500000");
  l.push_back("IWSIMSCIPARA|00032||0,50000");
  Lance(l);
  EXPECT_TRUE(ContientTexteJoint("Valeur des parts"));
  EXPECT_FALSE(ContientTexteJoint("Apport réalisé"));
}

}  // namespace
}  // namespace velmora
