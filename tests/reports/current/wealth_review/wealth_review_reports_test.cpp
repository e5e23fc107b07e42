#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/print_rows.h"
#include "foundation/household/client_detail.h"
#include "foundation/household/client_records.h"
#include "document/style/editions.h"
#include "foundation/settings/edition.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/canvas_render.h"
#include "platform/clock.h"
#include "reports/current/wealth_review/documents_report.h"
#include "reports/current/wealth_review/flows_report.h"
#include "reports/current/wealth_review/notes_report.h"
#include "reports/current/wealth_review/projection_report.h"

namespace velmora {
namespace {

const std::string kCle = "20240307140509";

class WealthReviewReports : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ReinitialiseConstantesImpression();
    ReinitialiseEdition();
    SetTestClock({2024, 3, 7, 14, 5, 9, 0});
    CodeDossierCourant = "DU0000011";
    testing::AjoutePersonneClient({"DU0000011", "DUPONT", "Jean"});
    DetailClientCourant = std::make_unique<TDetailClient>();
  }
  void TearDown() override {
    DetailClientCourant.reset();
    ReinitialiseCodeDossierCourant();
    UseRealClock();
    ReinitialiseConstantesImpression();
    ReinitialiseEdition();
    BaseHFTest::TearDown();
  }

  template <class Rapport>
  std::unique_ptr<Rapport> Cree(const std::string& code) {
    return std::make_unique<Rapport>(code, kCle, "DU000001", &signets, nullptr, &rtf, &canevas);
  }

  // The texts drawn on a page, in drawing order.
  std::vector<std::string> Textes(size_t page) const {
    std::vector<std::string> t;
    for (const auto& it : canevas.Pages().at(page).items)
      if (it.kind == CanvasItem::Kind::Text) t.push_back(it.text);
    return t;
  }
  bool PageContient(size_t page, const std::string& texte) const {
    for (const std::string& t : Textes(page))
      if (t == texte) return true;
    return false;
  }
  const CanvasItem* TexteTrouve(size_t page, const std::string& texte) const {
    for (const auto& it : canevas.Pages().at(page).items)
      if (it.kind == CanvasItem::Kind::Text && it.text == texte) return &it;
    return nullptr;
  }

  // A new run: no page, no outline entry, the wizard's numbering type.
  void Recommence(int typeNumerotation) {
    canevas.Restart();
    signets.clear();
    ReglageNumerotation = {};
    ReglageNumerotation.Type = typeNumerotation;
    ReglageNumerotation.Libelle = "Dossier DUPONT";
  }

  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
};

TEST_F(WealthReviewReports, NotesWithDividerAndLineBreaks) {
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPNOTES,1,N");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 0, "Objectifs");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 1, "Placer#Transmettre\r\nRetraite");
  EcritLigneInterfa(kCle, "IWNOTES", 32767, 0, "");
  auto rapport = Cree<Timp_Notes_V2>("IMPNOTES");
  // The argument overrides the row, blanks around the fields included.
  rapport->Imprime(" IMPNOTES , 1 , O ");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Notes", "Entête de chapitre...;IMPNOTES;1",
                                               "Notes ;IMPNOTES;2"}));
  ASSERT_EQ(canevas.PageCount(), 2);
  const std::vector<std::string> textes = Textes(1);
  auto placer = std::find(textes.begin(), textes.end(), "Placer,Transmettre");
  ASSERT_NE(placer, textes.end());
  auto retraite = std::find(placer, textes.end(), "Retraite");
  ASSERT_NE(retraite, textes.end());
  // The empty text after the first piece ends its line: the second piece is
  // on the next one.
  const CanvasItem* p = TexteTrouve(1, "Placer,Transmettre");
  const CanvasItem* r = TexteTrouve(1, "Retraite");
  EXPECT_NEAR(r->y - p->y, LineHeightMm(p->font), 0.01);
  EXPECT_TRUE(PageContient(1, "Objectifs"));
  EXPECT_TRUE(PageContient(1, std::string(63, '_')));
  // The dossier code is the same before and after.
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
}

// Two stored lines of one note, the first without a line break: the second
// runs on after a blank, never glued to the first's full stop.
TEST_F(WealthReviewReports, NoteLinesRunOnWithABlankBetween) {
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPNOTES,1,N");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 0, "Assurance vie");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 1, "Clause à revoir.");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 2, "Rachat envisagé.");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 3, " Déjà précédé.\r\n");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 4, "Seul.");
  Cree<Timp_Notes_V2>("IMPNOTES")->Imprime("IMPNOTES,1,O");
  std::string texte;
  for (const std::string& t : Textes(1)) texte += t + "|";
  EXPECT_NE(texte.find("revoir.| Rachat"), std::string::npos) << texte;
  EXPECT_NE(texte.find(".| D"), std::string::npos) << texte;
  EXPECT_EQ(texte.find(".|  D"), std::string::npos) << "one blank only: " << texte;
  EXPECT_NE(texte.find("|Seul.|"), std::string::npos) << "after a line break: no blank: " << texte;
}

TEST_F(WealthReviewReports, NotesRunOverPagesRepeatTheirTitleAndOutlineEntry) {
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPNOTES,1,N");
  // Each row ends with a line break, so each is a line of its own.
  for (int i = 1; i <= 80; ++i) EcritLigneInterfa(kCle, "IWNOTES", 1, i, "Ligne de note\r\n");
  Timp_Notes_V2 rapport("IMPNOTES", kCle, "DU000001", &signets, nullptr, &rtf, &canevas);
  rapport.Imprime("");
  ASSERT_GE(canevas.PageCount(), 3);
  EXPECT_EQ(signets.front(), "IMP_Notes");
  EXPECT_EQ(std::count(signets.begin(), signets.end(), "Notes ;IMPNOTES;2"), canevas.PageCount());
  int lignes = 0;
  double plusBas = 0;
  for (size_t p = 0; p < canevas.Pages().size(); ++p) {
    EXPECT_TRUE(PageContient(p, "NOTES ")) << p;
    for (const auto& it : canevas.Pages()[p].items)
      if (it.kind == CanvasItem::Kind::Text && it.text == "Ligne de note") {
        ++lignes;
        // Written where the previous piece left the position, at 230 mm at most.
        EXPECT_LE(it.y, 230 + 0.01) << p;
        plusBas = std::max(plusBas, it.y);
      }
  }
  EXPECT_EQ(lignes, 80);
  // The break is at 230 mm, not higher on the page.
  EXPECT_GT(plusBas, 230 - 2 * 4.0);
}

TEST_F(WealthReviewReports, HeadingsBreakBelow200AndTheNewPageWritesThemInText2) {
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPNOTES,1,N");
  for (int i = 1; i <= 20; ++i) EcritLigneInterfa(kCle, "IWNOTES", i, 0, "Titre " + std::to_string(i));
  Timp_Notes_V2 rapport("IMPNOTES", kCle, "DU000001", &signets, nullptr, &rtf, &canevas);
  rapport.Imprime("");
  ASSERT_GE(canevas.PageCount(), 3);
  int titres = 0;
  for (size_t p = 0; p < canevas.Pages().size(); ++p) {
    bool premier = true;
    for (const auto& it : canevas.Pages()[p].items) {
      if (it.kind != CanvasItem::Kind::Text) continue;
      if (it.text == std::string(63, '_')) {
        // The empty line before the rule started at 200 mm at most.
        EXPECT_LE(it.y - LineHeightMm(it.font), 200 + 0.01) << p;
      }
      if (it.text.rfind("Titre ", 0) != 0) continue;
      ++titres;
      // "GARDE2" (11 points, bold) but for the heading that opened a page:
      // the page break applied "TEXTE2" (9 points) after it.
      const bool enTexte2 = p > 0 && premier;
      EXPECT_EQ(it.font.size, enTexte2 ? 9 : 11) << it.text;
      EXPECT_EQ(it.font.bold, !enTexte2) << it.text;
      premier = false;
    }
  }
  EXPECT_EQ(titres, 20);
}

TEST_F(WealthReviewReports, DocumentsToPrepare) {
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPDOCU,1,O");
  auto rapport = Cree<TImp_DocAPreparer_V2>("IMPDOCU");
  rapport->Imprime("");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Documents à préparer",
                                               "Documents à préparer ;IMPDOCU;2"}));
  ASSERT_EQ(canevas.PageCount(), 1);
  // The sixteen lines in order, each twelve blanks, a dash and its own blanks.
  const std::vector<std::pair<int, std::string>> liste = {
      {6, "Carte nationale d'identité en cours de validité."},
      {6, "Avis d'imposition"},
      {9, "2042 -> IRPP"},
      {9, "2044 -> revenus fonciers ; 2042-IFI -> IFI"},  // the wealth tax has its own return
      {9, "2072 -> SCI"},
      {9, "Autres d\xE9" "clarations s'il y a lieu."},
      {6, "Offre de prêt + tableaux d'amortissement des emprunts."},
      {6, "Relevés de compte pour chaque compte épargne en cours."},
      {6, "Avis de situation d'assurance vie + assurance décès."},
      {10, "+ Conditions générales et particulières des CAV"},
      {10, "-> IDEM pour les contrats de capitalisation."},
      {6, "Le dernier bilan pour chaque société."},
      {6, "Un relevé de carrière de moins d'un an ou le plus récent."},
      {6, "Actes de donation."},
      {6, "Testament"},
      {6, "Détail de la convention matrimoniale s'il y a lieu."},
  };
  std::vector<std::string> lignes;
  for (const std::string& t : Textes(0))
    if (t.rfind(std::string(12, ' ') + "-", 0) == 0) lignes.push_back(t);
  ASSERT_EQ(lignes.size(), liste.size());
  for (size_t i = 0; i < liste.size(); ++i)
    EXPECT_EQ(lignes[i], std::string(12, ' ') + "-" + std::string(liste[i].first, ' ') + liste[i].second);
  // An extra empty line after lines 6, 11, 12 and 13.
  std::vector<double> y;
  for (const auto& it : canevas.Pages()[0].items)
    if (it.kind == CanvasItem::Kind::Text && it.text.rfind(std::string(12, ' ') + "-", 0) == 0)
      y.push_back(it.y);
  const double pas = y[1] - y[0];
  for (size_t i = 1; i < y.size(); ++i) {
    const bool espace = i == 6 || i == 11 || i == 12 || i == 13;
    if (espace) {
      EXPECT_GT(y[i] - y[i - 1], pas + 1) << i;
    } else {
      EXPECT_NEAR(y[i] - y[i - 1], pas, 0.01) << i;
    }
  }
  // The introduction in bold.
  bool intro = false;
  for (const auto& it : canevas.Pages()[0].items)
    if (it.kind == CanvasItem::Kind::Text && it.text.rfind("Afin de réaliser", 0) == 0) {
      intro = true;
      EXPECT_TRUE(it.font.bold);
    }
  EXPECT_TRUE(intro);
  EXPECT_TRUE(PageContient(0, "Documents à préparer"));
  // The page as a file, to look at.
  EXPECT_TRUE(RenderPdf(canevas, testing::OutputDir("wealth_review") + "/documents.pdf"));

  // "N" opens the page and writes nothing on it.
  signets.clear();
  canevas.Restart();
  Trtf_parseur rtf2;
  auto vide = std::make_unique<TImp_DocAPreparer_V2>("IMPDOCU", kCle, "DU000001", &signets, nullptr,
                                                     &rtf2, &canevas);
  vide->Imprime("IMPDOCU,1,N");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Documents à préparer"}));
  EXPECT_EQ(canevas.PageCount(), 1);
  EXPECT_TRUE(Textes(0).empty());
}

TEST_F(WealthReviewReports, DocumentsToPrepareUnlessTheFlagIsN) {
  const struct {
    const char* flags;
    bool imprime;
  } cas[] = {{"IMPDOCU,1,O", true}, {"IMPDOCU,1,", true}, {"IMPDOCU,1,o", true},
             {"IMPDOCU,1", true},   {"IMPDOCU,1,N", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.flags);
    canevas.Restart();
    signets.clear();
    Trtf_parseur r;
    TImp_DocAPreparer_V2 rapport("IMPDOCU", kCle, "DU000001", &signets, nullptr, &r, &canevas);
    rapport.Imprime(c.flags);
    EXPECT_EQ(canevas.PageCount(), 1);
    EXPECT_EQ(PageContient(0, std::string(12, ' ') + "-" + std::string(6, ' ') + "Testament"),
              c.imprime);
    EXPECT_EQ(signets.size(), c.imprime ? 2u : 1u);
  }
}

// In the OkapiWealthCo edition the notes take the edition's footer and the
// client's name under the header; the checklist keeps its own footer and has
// no client mention.
TEST_F(WealthReviewReports, OkapiWealthCoEdition) {
  CodeEdition = "OKAPIWEALTHCO";
  TitreProduit = "KORVANE IV";
  auto piedEdition = [this] {
    for (const std::string& t : Textes(0))
      if (t.rfind("Ce document a été rédigé", 0) == 0) return true;
    return false;
  };
  auto notes = Cree<Timp_Notes_V2>("IMPNOTES");
  notes->Imprime("IMPNOTES,1,N");
  EXPECT_TRUE(piedEdition());
  EXPECT_TRUE(PageContient(0, "Jean DUPONT"));
  EXPECT_FALSE(PageContient(0, MentionPiedPage()));

  Recommence(0);
  Trtf_parseur r;
  TImp_DocAPreparer_V2 documents("IMPDOCU", kCle, "DU000001", &signets, nullptr, &r, &canevas);
  documents.Imprime("IMPDOCU,1,O");
  EXPECT_FALSE(piedEdition());
  EXPECT_TRUE(PageContient(0, "Documents à préparer"));
  EXPECT_FALSE(PageContient(0, "Jean DUPONT"));
}

TEST_F(WealthReviewReports, FootersByNumberingType) {
  // The footer lines of the chapter page, bottom of the page, with their
  // heights.
  struct Cas {
    int type;
    std::vector<std::string> lignes;
    double ecartTroisieme;  // mm between the second and the third line
  } cas[] = {
      {0, {MentionPiedPage(), "Jean DUPONT"}, 0},
      {3, {MentionPiedPage(), "Dossier DUPONT", "Les notes"}, 5},
      {4, {MentionPiedPage(), "Page 1/\x01NBPAGE\x01"}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    Recommence(c.type);
    Trtf_parseur r;
    EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPNOTES,1,N");
    Timp_Notes_V2 rapport("IMPNOTES", kCle, "DU000001", &signets, nullptr, &r, &canevas);
    rapport.Imprime("");
    std::vector<std::string> lignes;
    std::vector<double> hauteurs;
    for (const auto& it : canevas.Pages().at(0).items)
      if (it.kind == CanvasItem::Kind::Text && it.y > 270) {
        lignes.push_back(it.text);
        hauteurs.push_back(it.y);
      }
    EXPECT_EQ(lignes, c.lignes);
    if (c.ecartTroisieme > 0 && hauteurs.size() == 3) {
      EXPECT_NEAR(hauteurs[2] - hauteurs[1], c.ecartTroisieme, 0.01);
    }
  }
  ReglageNumerotation = {};
}

// The footer lines of a chapter page, as boxes on the page: each lies within
// the footer's margins and none runs into another, whatever style the class
// starts its footer with and however long the edition's mention is.
TEST_F(WealthReviewReports, FooterLinesStayWithinThePageAndApart) {
  struct Cas {
    const char* code;
    int type;
    const char* edition;
  } cas[] = {
      {"IMPNOTES", 0, ""}, {"IMPNOTES", 3, ""}, {"IMPNOTES", 4, ""}, {"IMPNOTES", 0, "TALMO"},
      {"IMPNOTES", 7, "TALMO"}, {"IMPDOCU", 3, ""},  {"IMPDOCU", 4, "TALMO"},
      {"IMPFLUX", 0, ""},       {"IMPFLUX", 4, "TALMO"}, {"IMPPROJ", 0, ""},
      {"IMPPROJ", 3, ""},       {"IMPPROJ", 4, "TALMO"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " type " + std::to_string(c.type) + " " + c.edition);
    Recommence(c.type);
    Trtf_parseur r;
    CodeEdition = c.edition;
    const std::string code = c.code;
    std::unique_ptr<WealthReviewReport> rapport;
    if (code == "IMPNOTES")
      rapport = std::make_unique<Timp_Notes_V2>(c.code, kCle, "DU000001", &signets, nullptr, &r,
                                                &canevas);
    else if (code == "IMPFLUX")
      rapport = std::make_unique<Timp_flux_V2>(c.code, kCle, "DU000001", &signets, nullptr, &r,
                                               &canevas);
    else if (code == "IMPPROJ")
      rapport = std::make_unique<Timp_ProjBienBudg_V2>(c.code, kCle, "DU000001", &signets,
                                                       nullptr, &r, &canevas);
    else
      rapport = std::make_unique<TImp_DocAPreparer_V2>(c.code, kCle, "DU000001", &signets,
                                                       nullptr, &r, &canevas);
    // The notes and the flows without their divider; the checklist printed;
    // the projection's divider always, its first chapter on the next page.
    rapport->Imprime(code + (code == "IMPNOTES" ? ",1,N" : code == "IMPFLUX" ? ",1,N,O" : ",1,O"));
    const size_t page = code == "IMPPROJ" ? 1 : 0;
    struct Boite {
      std::string texte;
      double gauche, droite, haut, bas;
    };
    std::vector<Boite> boites;
    for (const auto& it : canevas.Pages().at(page).items) {
      if (it.kind != CanvasItem::Kind::Text || it.y < 270) continue;
      // As drawn: the page count is known once every page is laid out.
      const double l = TextWidthMm(it.font, ResolvePageCount(it.text, canevas.PageCount()));
      const double g = it.justify == Justify::Right    ? it.x - l
                       : it.justify == Justify::Center ? it.x - l / 2
                                                       : it.x;
      boites.push_back({it.text, g, g + l, it.baseline - FontAscentMm(it.font),
                        it.baseline + FontDescentMm(it.font)});
    }
    ASSERT_FALSE(boites.empty());
    for (const Boite& b : boites) {
      EXPECT_GE(b.gauche, 20 - 0.01) << b.texte;
      EXPECT_LE(b.droite, 210 - 10 + 0.01) << b.texte;
      EXPECT_LE(b.bas, 297) << b.texte;
    }
    for (size_t i = 0; i < boites.size(); ++i)
      for (size_t j = i + 1; j < boites.size(); ++j) {
        const Boite& a = boites[i];
        const Boite& b = boites[j];
        const bool chevauche =
            a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
        EXPECT_FALSE(chevauche) << a.texte << " / " << b.texte;
      }
  }
  ReglageNumerotation = {};
}

TEST_F(WealthReviewReports, DividerFooterIsEmptyAndResetsTheCounter) {
  // Footer modes 2, 12 and 22 by numbering type; the counter after the
  // chapter page that follows the divider.
  const struct {
    int type;
    const char* compteur;
    bool renumerote;  // the RTF page numbers restart
  } cas[] = {{0, "0", true}, {7, "1", true}, {4, "0", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    Recommence(c.type);
    Trtf_parseur r;
    ReglageNumerotation.Compteur = "12";
    Timp_Notes_V2 rapport("IMPNOTES", kCle, "DU000001", &signets, nullptr, &r, &canevas);
    rapport.Imprime("IMPNOTES,1,O");
    // The divider; the chapter's page, with no note, says nothing: left out.
    ASSERT_EQ(canevas.PageCount(), 1);
    for (const auto& it : canevas.Pages()[0].items)
      if (it.kind == CanvasItem::Kind::Text) {
        EXPECT_LT(it.y, 270) << it.text;
      }
    // With a page number, the chapter page after the divider is page 1 of the study.
    EXPECT_EQ(ReglageNumerotation.Compteur, c.compteur);
    EXPECT_EQ(r.Document().find("\\pgnrestart") != std::string::npos, c.renumerote);
  }
  ReglageNumerotation = {};
}

}  // namespace
}  // namespace velmora
