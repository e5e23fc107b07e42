// The common current-layout frame driven by a small report described as
// data: which chapters the option row chooses, what the divider lists, where
// each chapter's outline entry falls among its opening steps, and the footer
// hooks a family overrides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/style/editions.h"
#include "platform/text_encoding.h"
#include "reports/common/current_frame.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Three chapters: field 3 printed when "O", field 4 unless "N", field 5 only
// listed on the divider.
class FrameSampleReport : public CurrentLayoutReport {
 public:
  using CurrentLayoutReport::CurrentLayoutReport;

  std::vector<std::string> imprimes;
  // What the first two chapters answer when asked whether they have
  // something to say.
  bool premierADire = true, secondADire = true;
  PlaceSignet placeSignet = PlaceSignet::ApresLignes;
  std::string nomPied = "Pied maison";
  // A chart of this height (mm) asked for at this position after the body;
  // 0: none. What the check answered and where the chart would start.
  float hauteurGraphe = 0, positionGraphe = 0;
  bool sautGraphe = false;
  float debutGraphe = 0;
  float BasGraphes() const { return BasDesGraphes(); }

  void ImprimeChapitres(const std::string& flags) override {
    DescriptionIntercalaire d;
    d.titreRapport = "Essai ";
    d.titreChapitre = "ESSAI";
    d.libelleSignet = "Entête de chapitre...";
    ExecuteChapitres(LitDrapeaux(flags), d,
                     {{3, "Premier", [this] { Chapitre("Premier", 2); }, TestDrapeau::Oui, {},
                       [this] { return premierADire; }},
                      {4, "Second", [this] { Chapitre("Second", 3); }, TestDrapeau::SaufNon, {},
                       [this] { return secondADire; }},
                      {5, "Annoncé", nullptr}},
                     [](const Drapeaux& f) { return UnDrapeauOui(f, 2, 5); });
  }

 protected:
  std::string NomPiedMode1() const override { return nomPied; }

 private:
  void Chapitre(const std::string& section, int numero) {
    imprimes.push_back(section);
    Tsimpression s(this);
    OuvertureChapitre o{"ESSAI;" + section + ";DIVUVA", section, numero};
    o.placeSignet = placeSignet;
    OuvreChapitre(s, o);
    s.EcritTexte("Corps de " + section, 0, "", 0);
    if (hauteurGraphe > 0) {
      Canevas->SetY(positionGraphe);
      sautGraphe = SautAvantGraphe(s, hauteurGraphe);
      debutGraphe = PositionY();
    }
    FermeChapitre();
  }
};

class CurrentFrame : public testing::ReportHarness {
 protected:
  // Runs the sample report; the option row of the job is `ligneOptions`.
  void Lance(const std::string& ligneOptions, const std::string& flags,
             PlaceSignet place = PlaceSignet::ApresLignes) {
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | " + ligneOptions + "\n");
    rapport = std::make_unique<FrameSampleReport>("IMPESSAI", testing::kCleRapport, "DU000001",
                                                  &signets, nullptr, &rtf, &canevas);
    rapport->placeSignet = place;
    rapport->Imprime(flags);
  }
  // The divider element's text; empty: no divider page.
  std::string Intercalaire() const {
    std::string intercalaire;
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) intercalaire = e.substr(13);
    return intercalaire;
  }
  // A fresh canvas holds one blank page: the pages drawn on.
  int PagesDessinees() {
    int pages = 0;
    for (const auto& page : canevas.Pages()) pages += page.items.empty() ? 0 : 1;
    return pages;
  }
  std::unique_ptr<FrameSampleReport> rapport;
};

TEST_F(CurrentFrame, TheOptionRowChoosesTheChaptersAndTheDividersLines) {
  struct Cas {
    const char* ligneOptions;
    const char* flags;
    std::vector<std::string> chapitres;
    std::vector<std::string> signets;
    const char* intercalaire;  // the divider element's text; empty: no divider page
    int pages;
  } cas[] = {
      // Blanks around the fields are removed; a missing field 4 is not "N".
      {"IMPESSAI,1,N", " IMPESSAI , 1 , O , O ", {"Premier", "Second"},
       {"IMP_Essai ", "Entête de chapitre...;IMPESSAI;1", "Premier;IMPESSAI;2",
        "Second;IMPESSAI;3"},
       "DIVUVA;ESSAI;Jean DUPONT;Premier;Second;", 3},
      // The argument wins over the option row; "o" is not "O".
      {"IMPESSAI,1,O,O,N,O", "IMPESSAI,1,N,o,N,O", {},
       {"IMP_Essai "}, "", 0},
      // No argument: the option row; a chapter only listed still names its line.
      {"IMPESSAI,1,O,N,N,O", "", {},
       {"IMP_Essai ", "Entête de chapitre...;IMPESSAI;1"}, "DIVUVA;ESSAI;Jean DUPONT;Annoncé;", 1},
      // Nothing chosen and no divider asked: the printed-unless-"N" chapter
      // still prints, without any divider call (no outline title either).
      {"IMPESSAI,1", "", {"Second"}, {"Second;IMPESSAI;3"}, "", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.ligneOptions) + " / " + c.flags);
    Recommence();
    Lance(c.ligneOptions, c.flags);
    EXPECT_EQ(rapport->imprimes, c.chapitres);
    EXPECT_EQ(signets, c.signets);
    EXPECT_EQ(Intercalaire(), c.intercalaire);
    EXPECT_EQ(PagesDessinees(), c.pages);
  }
}

// A chapter with nothing to say for the dossier is neither printed nor
// listed on the divider; a divider over chapters that all have nothing to
// say is not printed, and the next report's divider does not follow it at
// once.
TEST_F(CurrentFrame, TheDividerListsOnlyTheChaptersWithSomethingToSay) {
  struct Cas {
    bool premier, second;
    std::vector<std::string> chapitres;
    const char* intercalaire;
    int pages;
  } cas[] = {
      {true, true, {"Premier", "Second"}, "DIVUVA;ESSAI;Jean DUPONT;Premier;Second;", 3},
      {false, true, {"Second"}, "DIVUVA;ESSAI;Jean DUPONT;Second;", 2},
      {true, false, {"Premier"}, "DIVUVA;ESSAI;Jean DUPONT;Premier;", 2},
      {false, false, {}, "", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.premier) + std::to_string(c.second));
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | IMPESSAI,1,O,O,O\n");
    rapport = std::make_unique<FrameSampleReport>("IMPESSAI", testing::kCleRapport, "DU000001",
                                                  &signets, nullptr, &rtf, &canevas);
    rapport->premierADire = c.premier;
    rapport->secondADire = c.second;
    rapport->Imprime("");
    EXPECT_EQ(rapport->imprimes, c.chapitres);
    EXPECT_EQ(Intercalaire(), c.intercalaire);
    EXPECT_EQ(PagesDessinees(), c.pages);
  }
}

TEST_F(CurrentFrame, TheOutlineEntryFallsWhereTheChapterSays) {
  // The outline entries present when the "Titre" element is drawn.
  struct Cas {
    PlaceSignet place;
    size_t avantTitre;
  } cas[] = {{PlaceSignet::AvantTitre, 2}, {PlaceSignet::ApresLimite, 1},
             {PlaceSignet::ApresLignes, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.place));
    Recommence();
    std::vector<size_t> auTitre;
    TraceRapport t;
    t.element = [&](const std::string& m, const std::string&) {
      if (m == "Titre") auTitre.push_back(signets.size());
    };
    TraceRapportCourante = &t;
    Lance("IMPESSAI,1,N,O,N", "", c.place);
    ASSERT_EQ(auTitre.size(), 1u);
    EXPECT_EQ(auTitre[0], c.avantTitre);
    // The divider's title entry comes first, whether or not it draws a page.
    EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Essai ", "Premier;IMPESSAI;2"}));
  }
}

TEST_F(CurrentFrame, FooterModeOneWritesTheClassesNameAtTheRight) {
  Lance("IMPESSAI,1,N,O,N", "");
  const std::string pages = Pages();
  EXPECT_NE(pages.find("| Pied maison\n"), std::string::npos) << pages;
  EXPECT_EQ(pages.find("| Jean DUPONT\n"), std::string::npos) << pages;
  EXPECT_NE(pages.find(Cp1252ToUtf8(MentionPiedPage())), std::string::npos) << pages;
}

// A chart starts on a new page, the chapter's title carried over, only when
// it would run past the line above the footer from where it stands.
TEST_F(CurrentFrame, AChartThatWouldRunIntoTheFooterStartsANewPage) {
  struct Cas {
    float position, hauteur;
    bool saut;
  } cas[] = {
      {150, 120, false},    // ends on the line: it stays
      {150.5, 120, true},   // half a millimetre past it
      {200, 60, false},
      {200, 300, false},    // no page could hold it: no empty page either
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.position) + " + " + std::to_string(c.hauteur));
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | IMPESSAI,1\n");
    rapport = std::make_unique<FrameSampleReport>("IMPESSAI", testing::kCleRapport, "DU000001",
                                                  &signets, nullptr, &rtf, &canevas);
    rapport->hauteurGraphe = c.hauteur;
    rapport->positionGraphe = c.position;
    rapport->Imprime("");
    // Above the footer's line, which sits a few millimetres above the margin.
    EXPECT_FLOAT_EQ(rapport->BasGraphes(), 270);
    EXPECT_EQ(rapport->sautGraphe, c.saut);
    const std::string pages = Pages();
    EXPECT_EQ(pages.find("== page 2") != std::string::npos, c.saut) << pages;
    EXPECT_EQ(pages.find("Second (suite)") != std::string::npos, c.saut) << pages;
    if (c.saut) {
      EXPECT_LE(rapport->debutGraphe + c.hauteur, rapport->BasGraphes());
    }
  }
}

}  // namespace
}  // namespace velmora
