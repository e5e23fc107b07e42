#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/print_rows.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "platform/clock.h"
#include "reports/current/wealth_review/documents_report.h"
#include "reports/current/wealth_review/notes_report.h"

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
    HRaz("CLIENT");
    EcritTexteItemHF("CLIENT", 1, "DU");
    EcritTexteItemHF("CLIENT", 2, "000001");
    EcritTexteItemHF("CLIENT", 3, "1");
    EcritTexteItemHF("CLIENT", 4, "DUPONT");
    EcritTexteItemHF("CLIENT", 6, "Jean");
    HAjoute("CLIENT");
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
  EXPECT_TRUE(PageContient(1, "Objectifs"));
  EXPECT_TRUE(PageContient(1, std::string(63, '_')));
  // The dossier code is the same before and after.
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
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
  for (size_t p = 0; p < canevas.Pages().size(); ++p) {
    EXPECT_TRUE(PageContient(p, "NOTES ")) << p;
    for (const auto& it : canevas.Pages()[p].items)
      if (it.kind == CanvasItem::Kind::Text && it.text == "Ligne de note") {
        ++lignes;
        EXPECT_LE(it.y, 235) << p;
      }
  }
  EXPECT_EQ(lignes, 80);
}

TEST_F(WealthReviewReports, DocumentsToPrepare) {
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPDOCU,1,O");
  auto rapport = Cree<TImp_DocAPreparer_V2>("IMPDOCU");
  rapport->Imprime("");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Documents à préparer",
                                               "Documents à préparer ;IMPDOCU;2"}));
  ASSERT_EQ(canevas.PageCount(), 1);
  EXPECT_TRUE(PageContient(0, std::string(12, ' ') + "-" + std::string(6, ' ') + "Testament"));
  EXPECT_TRUE(PageContient(0, std::string(12, ' ') + "-" + std::string(9, ' ') + "2072 -> SCI"));
  EXPECT_TRUE(PageContient(0, "Documents à préparer"));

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
    canevas.Restart();
    signets.clear();
    Trtf_parseur r;
    ReglageNumerotation = {};
    ReglageNumerotation.Type = c.type;
    ReglageNumerotation.Libelle = "Dossier DUPONT";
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
    if (c.ecartTroisieme > 0 && hauteurs.size() == 3)
      EXPECT_NEAR(hauteurs[2] - hauteurs[1], c.ecartTroisieme, 0.01);
  }
  ReglageNumerotation = {};
}

TEST_F(WealthReviewReports, DividerFooterIsEmptyAndResetsTheCounter) {
  ReglageNumerotation.Type = 7;
  ReglageNumerotation.Compteur = "12";
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPNOTES,1,O");
  Timp_Notes_V2 rapport("IMPNOTES", kCle, "DU000001", &signets, nullptr, &rtf, &canevas);
  rapport.Imprime("");
  ASSERT_EQ(canevas.PageCount(), 2);
  for (const auto& it : canevas.Pages()[0].items)
    if (it.kind == CanvasItem::Kind::Text) EXPECT_LT(it.y, 270) << it.text;
  // The chapter page after the divider is page 1 of the study.
  EXPECT_EQ(ReglageNumerotation.Compteur, "1");
  ReglageNumerotation = {};
}

}  // namespace
}  // namespace velmora
