// The cover of a study (the household's adviser Marc LEROY has no firm
// name): the adviser's block from the dossier's user (his own
// name and address when the firm has none, never written back), the dates,
// the fields kept whole, no trace left in the shared buffers, the work date
// or the process's folder, and the cover kept above a footer printed on its
// page in both layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/settings.h"
#include "reports/common/study_cover.h"
#include "reports/current/legal_form/legal_form_fixture.h"
#include "reports/support/layout_check.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Cuts the text of a study's cover into fields and compares them by position with what the loaded
// dossier should give. Garde fills a cover description, asks TexteGardeEtude for the
// semicolon-separated text and passes it to Champs, which keeps a field only when a semicolon
// closes it. Two later tests print through small report classes and look at the trace, the shared
// UTILISAT buffer or the canvas items. The work date, the layout switches, the numbering and the
// install folder are globals, reset by the fixture or by the test that changes them.
std::vector<std::string> Champs(const std::string& texte) {
  std::vector<std::string> champs;
  size_t debut = 0;
  for (size_t p; (p = texte.find(';', debut)) != std::string::npos; debut = p + 1)
    champs.push_back(texte.substr(debut, p - debut));
  return champs;
}

class StudyCover : public testing::ReportHarness {
 protected:
  // The work date is a global that some tests set; it is reset before the base clean-up so that
  // the next test starts without one.
  void TearDown() override {
    ReinitialiseDateSimulation();
    testing::ReportHarness::TearDown();
  }
  // Only the title and the addressee are given here, so the remaining fields come from the dossier
  // and the globals: Charge, and DateSimulation where a case needs it, must be set before the
  // call.
  std::vector<std::string> Garde(const std::string& destinataire = "Monsieur Jean DUPONT") {
    PageGardeEtude p;
    p.titre = "TRANSFORMATION EN SOCIETE (apport)";
    p.destinataire = destinataire;
    return Champs(TexteGardeEtude(p, "DU000001"));
  }
};

TEST_F(StudyCover, AnAdviserWithoutFirmSignsWithHisOwnNameAndAddress) {
  Charge(std::string(testing::kFoyerTransformation));
  const std::vector<std::string> f = Garde();
  // The size is asserted first because the checks below index up to f[18]. Nineteen fields mean
  // nineteen semicolons, the last field being closed as well.
  ASSERT_EQ(f.size(), 19u);
  EXPECT_EQ(f[0], "TRANSFORMATION EN SOCIETE (apport)");
  EXPECT_EQ(f[1], "Monsieur Jean DUPONT");
  EXPECT_EQ(f[2], "Etude réalisée le 07/03/2024, par Marc LEROY");
  EXPECT_EQ(f[3], "12 rue Haute");
  EXPECT_EQ(f[4], "BP 7") << "line 3 blank: line 2 alone";
  EXPECT_EQ(f[5], "75001 PARIS");
  EXPECT_EQ(f[6], "Tél : 0102030405 - Fax : 0102030406");
  EXPECT_EQ(f[7], "E-Mail : marc@example.fr");
  EXPECT_EQ(f[8], "");
  EXPECT_EQ(f[9], "DIVUVA");
  EXPECT_EQ(f[10], kLogoParDefaut);
  EXPECT_EQ(f[11], "DU000001");
  EXPECT_EQ((std::vector<std::string>{f[12], f[13], f[14], f[15]}),
            (std::vector<std::string>{"20", "40", "10000", "850"}));
  EXPECT_EQ(f[16], "07/03/2024") << "no work date set: today";
  // Unlike field 16, this one has no fallback to today: it stays empty until a work date is set.
  EXPECT_EQ(f[17], "");
  EXPECT_EQ(f[18], "Marc LEROY");
}

// The lines appended to the household reach the adviser's record. Item 19 replaces the town alone,
// so the postcode 75001 still comes from the base household, and the second and third address
// lines are joined by " - ".
TEST_F(StudyCover, AFirmWithANameKeepsItsOwnAddressLines) {
  Charge(std::string(testing::kFoyerTransformation) +
         "    15 = Cabinet Leroy ; Associés\n    18 = texts(70): 1 avenue Foch,Etage 3,Aile B\n"
         "    19 = LYON\n");
  const std::vector<std::string> f = Garde();
  ASSERT_EQ(f.size(), 19u);
  // The semicolon becomes a space between the two already there, hence three spaces before
  // "Associés".
  EXPECT_EQ(f[2], "Etude réalisée le 07/03/2024, par Cabinet Leroy   Associés")
      << "a \";\" would split the field";
  EXPECT_EQ(f[3], "1 avenue Foch");
  EXPECT_EQ(f[4], "Etage 3 - Aile B");
  EXPECT_EQ(f[5], "75001 LYON");
}

TEST_F(StudyCover, WithoutAdviserTheBlockIsEmptyLabelsIncluded) {
  Charge(testing::kFoyerDupont);
  const std::vector<std::string> f = Garde();
  ASSERT_EQ(f.size(), 19u);
  // Field 2 goes as a whole, date included, and fields 6 and 7 lose their labels too.
  for (int i : {2, 3, 4, 5, 6, 7, 18}) EXPECT_EQ(f[static_cast<size_t>(i)], "") << i;
}

TEST(StudyCoverLines, ANumberOrAddressNotStoredLeavesItsLabelOut) {
  struct Cas {
    const char *telephone, *telecopie, *email, *ligneTelephone, *ligneEmail;
  };
  // The separator " - " appears only when both numbers are stored, so a phone or a fax alone has
  // no dangling dash. In the last case values made of blanks count as not stored.
  const Cas cas[] = {
      {"04 72 00 00 00", "04 72 00 00 01", "a@b.fr", "Tél : 04 72 00 00 00 - Fax : 04 72 00 00 01",
       "E-Mail : a@b.fr"},
      {"04 72 00 00 00", "", "", "Tél : 04 72 00 00 00", ""},
      {"", "04 72 00 00 01", "a@b.fr", "Fax : 04 72 00 00 01", "E-Mail : a@b.fr"},
      {"   ", "  ", " ", "", ""},
  };
  for (const Cas& c : cas) {
    ConseillerPageGarde g;
    g.telephone = c.telephone;
    g.telecopie = c.telecopie;
    g.email = c.email;
    EXPECT_EQ(LigneTelephoneFax(g), c.ligneTelephone) << c.telephone << "|" << c.telecopie;
    EXPECT_EQ(LigneEmail(g), c.ligneEmail) << c.email;
  }
}

TEST_F(StudyCover, DatesOfTheWorkDateAndOfToday) {
  Charge(std::string(testing::kFoyerTransformation));
  struct Cas {
    const char* dateSimulation;
    const char* travail;
    const char* situation;
  } cas[] = {
      {"20250101", "01/01/2025", "01/01/2025"},  // 1 January too: the whole date
      {"20241231", "31/12/2024", "31/12/2024"},
  };
  for (const Cas& c : cas) {
    // Set before Garde, since the text is built from the global on each call. Fields 16 and 17
    // then both carry this date, while field 2 keeps today's.
    DateSimulation = c.dateSimulation;
    const std::vector<std::string> f = Garde();
    ASSERT_EQ(f.size(), 19u);
    EXPECT_EQ(f[2], "Etude réalisée le 07/03/2024, par Marc LEROY") << "today from the clock";
    EXPECT_EQ(f[16], c.travail);
    EXPECT_EQ(f[17], c.situation);
  }
}

TEST_F(StudyCover, NamesLoseTheFieldSeparatorAndControlCharacters) {
  Charge(testing::kFoyerDupont);
  // The semicolon turns into a space and the line end leaves nothing behind. Were the semicolon
  // kept, the list would have 20 entries and each later field would move by one place.
  const std::vector<std::string> f = Garde("Jean;DUPONT\r\n");
  ASSERT_EQ(f.size(), 19u);
  EXPECT_EQ(f[1], "Jean DUPONT");
}

TEST_F(StudyCover, ACoverLeavesTheSharedStateAsItWas) {
  Charge(std::string(testing::kFoyerTransformation));
  DateSimulation = "20240615";
  // Brings the adviser's record into the shared buffer, so that the copy taken below holds real
  // values that a careless fallback would change.
  HLitRecherche("UTILISAT", "NUMCOMMER", "DU");
  const FichierHF* fichier = TrouveFichierHF("UTILISAT");
  ASSERT_NE(fichier, nullptr);
  const size_t taille = static_cast<size_t>(fichier->tailleMemoire);
  // The whole record is copied, not just the name and address, so a write to any item shows up in
  // the comparison after printing.
  const std::vector<uint8_t> avant(TamponHF("UTILISAT"), TamponHF("UTILISAT") + taille);
  const std::filesystem::path dossier = std::filesystem::current_path();

  Recommence();
  testing::ReportHarness::Charge("rows\n  IWTYPIMP 0 0 | X,1\n");
  // Prints nothing but a cover, so the single trace element expected below can only be that cover.
  class Couverture : public CurrentLayoutReport {
   public:
    using CurrentLayoutReport::CurrentLayoutReport;
    void ImprimeChapitres(const std::string&) override {
      PageGardeEtude p;
      p.titre = "TITRE";
      ImprimePageGardeEtude(*this, p);
    }
  };
  Imprime<Couverture>("X");

  EXPECT_EQ(std::vector<uint8_t>(TamponHF("UTILISAT"), TamponHF("UTILISAT") + taille), avant)
      << "the adviser's fallback is never written into the shared buffer";
  EXPECT_EQ(DateSimulation, "20240615");
  EXPECT_EQ(std::filesystem::current_path(), dossier);
  ASSERT_EQ(trace.elements.size(), 1u);
  // Twelve characters are exactly the length of "GARDE|TITRE;": the kind of element and its first
  // field are compared, the rest is left to the other tests.
  EXPECT_EQ(trace.elements[0].substr(0, 12), "GARDE|TITRE;");
}

// A study whose footer prints the notice and "Page n/N" on every page, its
// cover included, once the pages are numbered (the takeovers' footer).
class CouvertureNumerotee : public CurrentLayoutReport {
 public:
  using CurrentLayoutReport::CurrentLayoutReport;
  void ImprimeChapitres(const std::string&) override {
    PageGardeEtude p;
    p.titre = "REPRISE D'ENTREPRISE";
    p.destinataire = "PAR DES PERSONNES PHYSIQUES";
    ImprimePageGardeEtude(*this, p);
  }

 protected:
  // Chooses the footer's form. The test below needs one that prints on the cover, or no footer
  // item would be found and there would be nothing to measure the cover against.
  const VariantePied& VarianteDuPied() const override { return kPiedD; }
};

TEST_F(StudyCover, TheCoverStaysAboveAFooterPrintedOnItsPage) {
  // The installation's bars and pictures, as the cover draws them.
  testing::ScratchFolder suite;
  const std::filesystem::path echantillon = std::filesystem::path(VELMORA_SOURCE_DIR) / "sample";
  std::filesystem::copy(echantillon / "VELMORA", std::filesystem::path(suite.path()) / "VELMORA",
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy(echantillon / "IMAGES", std::filesystem::path(suite.path()) / "IMAGES",
                        std::filesystem::copy_options::recursive);
  const std::string avant = InstallFolder();
  // The copied VELMORA folder, not the scratch root, becomes the install folder, which leaves
  // IMAGES beside it as in the sample.
  SetInstallFolder(suite / "VELMORA");
  Charge(std::string(testing::kFoyerTransformation));
  struct Cas {
    bool actuelles;
    bool coordonnees;  // the adviser's address asked for on the cover
    const char* bas;   // the cover's lowest text
  } cas[] = {
      // The last lines, then the bottom bar.
      {true, false, "Par votre Consultant Patrimonial : Marc LEROY"},
      {true, true, "Par votre Consultant Patrimonial : Marc LEROY"},
      {false, false, "E-Mail : marc@example.fr"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.actuelles ? "current layout" : "older layout") +
                 (c.coordonnees ? ", adviser's address" : ""));
    Recommence();
    testing::ReportHarness::Charge("rows\n  IWTYPIMP 0 0 | X,1\n");
    ReglageNumerotation = {4, "Dossier Dupont", "Reprise", "5"};
    ImpressionsActuelles = c.actuelles;
    AvecCoordonneesConseiller = c.coordonnees;
    Imprime<CouvertureNumerotee>("X");
    // The globals go back to their defaults before the first check, because a failing ASSERT
    // leaves the test at once.
    ImpressionsActuelles = true;
    AvecCoordonneesConseiller = false;
    ReglageNumerotation = {};

    ASSERT_EQ(canevas.Pages().size(), 1u);
    const CanvasPage& page = canevas.Pages()[0];
    // Positions grow down the page. hautPied starts at the page's bottom and rises to the highest
    // footer item, while basCorps descends to the lowest item of the cover; the cover is clear of
    // its footer when basCorps does not exceed hautPied.
    double hautPied = page.Height(), basCorps = 0, basTexte = 0;
    bool mention = false, numero = false;
    for (const CanvasItem& it : page.items) {
      const bool texte = it.kind == CanvasItem::Kind::Text;
      // A text spans its baseline less the ascent to its baseline plus the descent: a baseline at
      // 200 with 3 and 1 covers 197 to 201. Other items take the smaller and larger of their two
      // ends, which may come in either order.
      const double haut = texte ? it.baseline - FontAscentMm(it.font) : std::min(it.y, it.y2);
      const double bas = texte ? it.baseline + FontDescentMm(it.font) : std::max(it.y, it.y2);
      if (it.role == ItemRole::Footer) {
        hautPied = std::min(hautPied, haut);
        mention = mention || it.text == MentionPiedPage();
        // rfind from position 0 is a prefix test: the item must begin with "Page ", not merely
        // contain it.
        numero = numero || it.text.rfind("Page ", 0) == 0;
        continue;
      }
      basCorps = std::max(basCorps, bas);
      // basTexte stays 0 when no cover item has exactly this text, which the check after the loop
      // reports.
      if (it.text == c.bas) basTexte = bas;
    }
    // Checked as well as the overlap, since without a footer item hautPied would stay at the page
    // height and the comparison would prove nothing.
    EXPECT_TRUE(mention && numero) << "the footer stays whole:\n" << Pages();
    EXPECT_GT(basTexte, 0) << Pages();
    EXPECT_LE(basCorps, hautPied) << "the cover runs into its footer:\n" << Pages();
    EXPECT_EQ(testing::DecritFautes(testing::VerifieMiseEnPage(canevas.Pages())), "");
  }
  SetInstallFolder(avant);
}

}  // namespace
}  // namespace velmora
