#include <gtest/gtest.h>

#include "common/test_files.h"

#include <cairo.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/canvas_render.h"
#include "platform/canvas/picture.h"
#include "platform/canvas/report_canvas.h"
#include "platform/clock.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::OutputDir;
using velmora::testing::Occurrences;
using velmora::testing::RunCommand;

// Three pages, the second in landscape, with accents, the euro sign and a
// page-count footer that is only known at the end.
ReportCanvas ThreePages() {
  ReportCanvas c;
  c.SetSection(20, 20, 190, 277);
  c.SetMargins(20, 10, 5, 15);
  c.Home();
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) {
      c.SetOrientation(page == 2);
      c.NewPage();
      c.SetSection(20, 20, c.PageWidth() - 20, c.PageHeight() - 20);
      c.Home();
    }
    c.Font().size = 12;
    c.AdjustLineHeight();
    c.PrintLeft("Page n\xB0" + std::to_string(page) + " : d\xE9tail du patrimoine", 20);
    c.NewLine();
    c.PrintLeft("Montant : 1 250 \x80", 20);
    c.AddOutline("Chapitre " + std::to_string(page), 1);
    c.BeginFooterArea();
    c.PrintHeaderLine("Page " + c.PageNumberText() + "/" + c.PageCountText(), Justify::Right);
    c.EndArea();
  }
  return c;
}

TEST(ReportCanvasPdf, ThreePagesWithOneLandscapeAndReadableText) {
  const std::string pdf = OutputDir("canvas") + "/three_pages.pdf";
  const ReportCanvas c = ThreePages();
  ASSERT_TRUE(RenderPdf(c, pdf));

  const std::string info = RunCommand("pdfinfo -f 1 -l 3 '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  595.276 x 841.89"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  841.89 x 595.276"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  595.276 x 841.89"), std::string::npos) << info;

  const std::string text = Utf8ToCp1252(RunCommand("pdftotext -enc UTF-8 '" + pdf + "' -"));
  EXPECT_NE(text.find("Page n°2 : détail du patrimoine"), std::string::npos) << text;
  EXPECT_NE(text.find("1 250 €"), std::string::npos) << text;
  EXPECT_NE(text.find("Page 3/3"), std::string::npos) << text;
  EXPECT_NE(text.find("Page 1/3"), std::string::npos) << text;

  const std::string outline = RunCommand("pdfinfo -meta '" + pdf + "' >/dev/null; strings '" + pdf +
                                  "' | grep -c 'Chapitre'");
  EXPECT_NE(outline, "0\n");
}

// Finds the bounding box of the dark pixels of a PNG.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Box DarkPixels(const std::string& png) {
  Box b;
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(d + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const int lum = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
      if (lum < 3 * 100) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
    }
  }
  cairo_surface_destroy(s);
  return b;
}

TEST(ReportCanvasPdf, EveryCharacterReadsBackAsTheTextGaveIt) {
  // Each line a face and a text; the same byte drawn in two faces, and in a
  // symbol face, reads back as each face draws it.
  struct Cas {
    const char* face;
    const char* texte;  // Windows-1252
    const char* lu;  // UTF-8, as pdftotext gives it
  };
  const Cas cas[] = {
      {"Arial", "\xC9t\xE9 \x80 \xAB oui \xBB \x9C" "uvre",
       "\xC3\x89t\xC3\xA9 \xE2\x82\xAC \xC2\xAB oui \xC2\xBB \xC5\x93uvre"},
      {"Times New Roman", "l\x92\xE9t\xE9 \x85 n\xB0 3",
       "l\xE2\x80\x99\xC3\xA9t\xC3\xA9 \xE2\x80\xA6 n\xC2\xB0 3"},
      {"Wingdings", "n", "\xE2\x96\xA0"},
      {"Arial Narrow", "n \xE7" "a", "n \xC3\xA7" "a"},
  };
  ReportCanvas c;
  c.SetSection(20, 20, 190, 277);
  c.Home();
  for (const Cas& k : cas) {
    c.Font().face = k.face;
    c.AdjustLineHeight();
    c.PrintLeft(k.texte, 20);
    c.NewLine();
    c.NewLine();
  }
  const std::string pdf = OutputDir("canvas") + "/characters.pdf";
  ASSERT_TRUE(RenderPdf(c, pdf));
  const std::string texte = RunCommand("pdftotext -enc UTF-8 -raw '" + pdf + "' -");
  for (const Cas& k : cas)
    EXPECT_NE(texte.find(k.lu), std::string::npos) << k.face << "\n" << texte;
}

// A page set for cells filled white without borders, in 10-point text.
ReportCanvas WhiteCells() {
  ReportCanvas c;
  c.SetSection(20, 20, 190, 277);
  c.Home();
  c.Font().size = 10;
  c.AdjustLineHeight();
  c.SetPen(0, 0, 5);
  c.SetTabFill(0xFFFFFF);
  return c;
}

// A table of white cells, two rows of three, the middle cells empty: only
// the fills come between the texts of a row, near enough to be joined.
ReportCanvas WhiteTable() {
  ReportCanvas c = WhiteCells();
  for (const char* premier :
       {"R\xE9sidence secondaire d'Annecy et d\xE9pendances", "Appartement"}) {
    c.ClearTabs();
    for (int k = 0; k < 3; ++k) c.SetTab(20 + 25.0 * k, Justify::Left, 25, 1, 0, 100);
    c.PrintTab(premier);
    c.PrintTab("");
    c.PrintTab("520 000");
    c.NewLine();
  }
  return c;
}

TEST(ReportCanvasPdf, CellTextsKeepTheirPlacesBetweenWhiteFills) {
  const std::string pdf = OutputDir("canvas") + "/white_table.pdf";
  const ReportCanvas c = WhiteTable();
  ASSERT_TRUE(RenderPdf(c, pdf));
  // Each word where the display list put its text: a text written on from
  // the one before it would be placed by the rounded widths of the first.
  std::vector<double> attendus;
  for (const CanvasItem& it : c.Pages()[0].items)
    if (it.kind == CanvasItem::Kind::Text) attendus.push_back(it.x * 72 / 25.4);
  ASSERT_EQ(attendus.size(), 4u);
  const std::string boites = Utf8ToCp1252(RunCommand("pdftotext -bbox '" + pdf + "' -"));
  std::vector<std::pair<std::string, double>> mots;
  for (size_t p = boites.find("<word xMin=\""); p != std::string::npos;
       p = boites.find("<word xMin=\"", p + 1)) {
    const double x = std::atof(boites.c_str() + p + 12);
    const size_t debut = boites.find('>', p) + 1;
    mots.emplace_back(boites.substr(debut, boites.find('<', debut) - debut), x);
  }
  std::vector<double> premiers;  // the first word of each text
  for (const auto& [mot, x] : mots)
    if (mot.rfind("R\xE9sidence", 0) == 0 || mot == "Appartement" || mot == "520")
      premiers.push_back(x);
  ASSERT_EQ(premiers.size(), 4u) << boites;
  // Extraction gives them column by column.
  std::sort(premiers.begin(), premiers.end());
  std::sort(attendus.begin(), attendus.end());
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(premiers[i], attendus[i], 0.002) << i;
  const std::string texte = RunCommand("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(texte.find("520 000"), std::string::npos) << texte;
}

// The pixel of a PNG at (x, y) mm, 10 pixels per mm, as 0x00RRGGBB.
uint32_t PixelAt(const std::string& png, double x, double y) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  const auto* row = reinterpret_cast<const uint32_t*>(d + static_cast<int>(y * 10) * stride);
  const uint32_t p = row[static_cast<int>(x * 10)] & 0xFFFFFF;
  cairo_surface_destroy(s);
  return p;
}

TEST(ReportCanvasPng, WhiteFillsStillCoverWhatWasDrawnBeneath) {
  // What the fill from (50, 50) to (100, 70) goes over, drawn first.
  struct Cas {
    const char* dessous;
    uint32_t horsDuFond;  // at (45, 60), left of the fill
  };
  const Cas cas[] = {
      {"nothing", 0xFFFFFF},
      {"a black rectangle", 0x000000},
      {"a text", 0xFFFFFF},
  };
  for (const Cas& k : cas) {
    ReportCanvas c;
    c.SetSection(0, 0, 210, 297);
    c.SetPen(0, 0, 5);
    const std::string quoi = k.dessous;
    if (quoi == "a black rectangle") {
      c.SetBrush(0x000000);
      c.Rectangle(40, 55, 110, 65);
    } else if (quoi == "a text") {
      c.Font().size = 40;
      c.AdjustLineHeight();
      c.GotoXY(52, 52);
      c.PrintLeft("HHHH", 52);
    }
    c.SetBrush(0xFFFFFF);
    c.Rectangle(50, 50, 100, 70);
    const std::string png = OutputDir("canvas") + "/white_fill.png";
    ASSERT_TRUE(RenderPagePng(c, 1, png, 254));
    EXPECT_EQ(PixelAt(png, 75, 60), 0xFFFFFFu) << k.dessous;
    EXPECT_EQ(PixelAt(png, 45, 60), k.horsDuFond) << k.dessous;
    // The text left no ink showing.
    if (quoi != "a black rectangle") {
      EXPECT_EQ(DarkPixels(png).right, -1) << k.dessous;
    }
  }
}

// The dark pixels of a PNG along row y: how many runs, and how long the
// first is.
struct Traits {
  int runs = 0;
  int premier = 0;
};
Traits DarkRuns(const std::string& png, int y, bool colonne = false, int x = 0) {
  Traits t;
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  bool dedans = false;
  for (int i = 0; i < (colonne ? h : w); ++i) {
    const int px = colonne ? x : i;
    const int py = colonne ? i : y;
    const uint32_t p = reinterpret_cast<const uint32_t*>(d + py * stride)[px];
    const bool sombre = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128;
    if (sombre && !dedans) ++t.runs;
    if (sombre && t.runs == 1) ++t.premier;
    dedans = sombre;
  }
  cairo_surface_destroy(s);
  return t;
}

// Lines and frames in the PDF keep the width and dashes of their pen, in
// millimetres of the page, wherever the page's scale is applied.
TEST(ReportCanvasPdf, LinesKeepTheirPenWidthAndDashes) {
  struct Cas {
    int style;
    double points;
    bool cadre;
  };
  const Cas cas[] = {{0, 6, false}, {1, 3, false}, {2, 3, false}, {3, 3, false}, {0, 4, true}};
  for (const Cas& k : cas) {
    ReportCanvas c;
    c.SetSection(0, 0, 210, 297);
    c.SetPen(0, -k.points, k.style);
    if (k.cadre)
      c.Rectangle(20, 50, 120, 80, false);
    else
      c.Line(20, 50, 120, 50);
    const double w = c.Pages()[0].items.back().penWidth;
    const std::string pdf = OutputDir("canvas") + "/pen.pdf";
    ASSERT_TRUE(RenderPdf(c, pdf));
    const std::string base = OutputDir("canvas") + "/pen";
    RunCommand("pdftoppm -r 254 -png -singlefile '" + pdf + "' '" + base + "'");
    const std::string png = base + ".png";  // 10 pixels per mm
    // Across the line, at the start of its first dash (a frame's top and
    // bottom, half-way along them).
    const Traits travers = DarkRuns(png, 0, true, k.cadre ? 700 : 201);
    EXPECT_NEAR(travers.premier, w * 10, 2) << k.style << " " << k.points;
    EXPECT_EQ(travers.runs, k.cadre ? 2 : 1) << k.style;
    const Traits le_long = DarkRuns(png, 500);
    // A frame's top runs on over the width of its sides.
    double periode = 0, trait = k.cadre ? 100 + w : 100;
    int parPeriode = 1;  // dark runs
    if (k.style == 1) trait = 3 * w + 0.5, periode = trait + 1.5 * w + 0.3;
    if (k.style == 2) trait = w, periode = 2 * w + 0.3;
    if (k.style == 3) trait = 3 * w + 0.5, periode = 6 * w + 1.1, parPeriode = 2;
    const int attendus =
        periode > 0 ? static_cast<int>(std::ceil(100 / periode)) * parPeriode : 1;
    EXPECT_NEAR(le_long.runs, attendus, 1) << k.style;
    EXPECT_NEAR(le_long.premier, trait * 10, 3) << k.style;
  }
}

// A text of spaces puts no ink on the page, but an underlined one still
// shows its line, as long as the spaces it underlines.
TEST(ReportCanvasPng, BlankTextsShowOnlyAnUnderline) {
  struct Cas {
    std::string texte;
    bool souligne;
    bool encre;
  };
  const Cas cas[] = {
      {"    ", false, false},
      {" ", false, false},
      {"    ", true, true},
      {"HH", false, true},
  };
  for (const Cas& k : cas) {
    ReportCanvas c;
    c.SetSection(0, 0, 210, 297);
    c.Font().size = 20;
    c.Font().underline = k.souligne;
    c.AdjustLineHeight();
    c.GotoXY(50, 100);
    c.PrintLeft(k.texte, 50);
    const double largeur = c.TextWidth(k.texte);
    const std::string png = OutputDir("canvas") + "/blank_text.png";
    ASSERT_TRUE(RenderPagePng(c, 1, png, 254));
    const Box b = DarkPixels(png);
    if (!k.encre) {
      EXPECT_EQ(b.right, -1) << "[" << k.texte << "]";
    } else {
      EXPECT_NEAR(b.left, 500, 12) << "[" << k.texte << "]";
      EXPECT_NEAR(b.right, (50 + largeur) * 10, 15) << "[" << k.texte << "]";
    }
  }
}

// Words printed apart with a text of spaces between them are read back as
// two words at their own places.
TEST(ReportCanvasPdf, WordsAroundABlankTextStayApart) {
  ReportCanvas c;
  c.SetSection(0, 0, 210, 297);
  c.Font().size = 10;
  c.AdjustLineHeight();
  c.GotoXY(20, 50);
  c.PrintLeft("Nom", 20);
  const double apresNom = 20 + c.TextWidth("Nom");
  c.PrintLeft(" ", apresNom);
  const double prenom = apresNom + c.TextWidth(" ");
  c.PrintLeft("Pr\xE9nom", prenom);
  const std::string pdf = OutputDir("canvas") + "/blank_between.pdf";
  ASSERT_TRUE(RenderPdf(c, pdf));
  const std::string texte = Utf8ToCp1252(RunCommand("pdftotext '" + pdf + "' -"));
  EXPECT_NE(texte.find("Nom Pr\xE9nom"), std::string::npos) << texte;
  const std::string boites = RunCommand("pdftotext -bbox '" + pdf + "' -");
  const size_t p = boites.find("<word xMin=\"", boites.find("<word xMin=\"") + 1);
  ASSERT_NE(p, std::string::npos) << boites;
  EXPECT_NEAR(std::atof(boites.c_str() + p + 12), prenom * 72 / 25.4, 0.002) << boites;
}

TEST(ReportCanvasPng, TextLandsWhereTheDisplayListPutIt) {
  ReportCanvas c;
  c.SetSection(0, 0, 210, 297);
  c.Font().size = 20;
  c.AdjustLineHeight();
  c.GotoXY(50, 100);
  c.PrintLeft("HHHH", 50);
  const CanvasItem& item = c.Pages()[0].items.back();
  const double width = c.TextWidth("HHHH");

  const std::string png = OutputDir("canvas") + "/text_position.png";
  ASSERT_TRUE(RenderPagePng(c, 1, png, 254));  // 10 pixels per mm
  const Box b = DarkPixels(png);
  // H has no side bearing to speak of: the ink starts at x and spans the width;
  // its bottom is the baseline and its top the cap height above it.
  EXPECT_NEAR(b.left, 500, 12);
  EXPECT_NEAR(b.right, (50 + width) * 10, 15);
  EXPECT_NEAR(b.bottom, item.baseline * 10, 3);
  EXPECT_GT(b.top, 1000);
  EXPECT_LT(b.bottom, 1000 + c.LineHeight() * 10);
}

TEST(ReportCanvasTabs, CellTextIsCutToItsColumnAndBoxLinesFollowTheFlags) {
  ReportCanvas c;
  c.SetSection(20, 20, 190, 277);
  c.Home();
  c.SetPen(0, -1, 0);
  c.SetTab(20, Justify::Left, 20, 1, 1 | 4, 0);  // left and top lines only
  c.PrintTab("Un libell\xE9 bien trop long pour sa colonne");
  const auto& items = c.Pages()[0].items;
  int lines = 0;
  std::string text;
  for (const auto& it : items) {
    if (it.kind == CanvasItem::Kind::Line) ++lines;
    if (it.kind == CanvasItem::Kind::Text) text = it.text;
  }
  EXPECT_EQ(lines, 2);
  EXPECT_FALSE(text.empty());
  EXPECT_LT(text.size(), 20u);
  EXPECT_LE(c.TextWidth(text), 18.0);
}

TEST(ReportCanvasTabs, TextsTooLongAreShortenedAfterAWordWithAnEllipsis) {
  CanvasFont arial;
  struct Cas {
    const char* texte;
    const char* place;  // the room: this text's width
    const char* affiche;  // what is left before the ellipsis (all of it: no ellipsis)
    bool dansLeMot;  // one word too long: cut inside it, `affiche` begins it
  };
  const Cas cas[] = {
      {"Villeurbanne", "Villeurbanne", "Villeurbanne", false},
      {"Succession \xE0 venir : maison des parents", "Succession \xE0 venir : ma",
       "Succession \xE0 venir", false},  // no colon left hanging either
      {"Emprunts/imm. d'usage priv\xE9", "Emprunts/imm. d'us", "Emprunts/imm.", false},
      {"Assurances-vie/Capitalisation", "Assurances-vie/Capi", "Assurances-vie/", true},
  };
  for (const Cas& c : cas) {
    const double place = TextWidthMm(arial, c.place);
    const std::string obtenu = ShortenToWidth(arial, c.texte, place);
    EXPECT_LE(TextWidthMm(arial, obtenu), place) << c.texte;
    if (std::string(c.affiche) == c.texte) {
      EXPECT_EQ(obtenu, c.texte);
      continue;
    }
    ASSERT_FALSE(obtenu.empty()) << c.texte;
    ASSERT_EQ(obtenu.back(), kEllipsis) << c.texte;
    const std::string avant = obtenu.substr(0, obtenu.size() - 1);
    if (c.dansLeMot)
      EXPECT_EQ(avant.rfind(c.affiche, 0), 0u) << avant;
    else
      EXPECT_EQ(avant, c.affiche);
  }
  EXPECT_EQ(ShortenToWidth(arial, "Villeurbanne", 0.5), "");  // not even the mark fits
  // A rule under figures is drawn to its room's length, never marked.
  const double regle = TextWidthMm(arial, "_____");
  EXPECT_EQ(ShortenToWidth(arial, "____________", regle), "_____");
}

TEST(ReportCanvasTabs, AHeaderTooWideIsSetSmallerRatherThanCutToAStub) {
  struct Cas {
    const char* texte;
    const char* place;  // the room: this text's width at 10 pt
    int lignes;
    bool entier;  // printed whole, smaller; else cut at its own size
  };
  const Cas cas[] = {
      {"Taux", "Ta\x85", 1, true},    // a rate column's header
      {"Mme", "M\x85", 1, true},      // her age column
      {"2031", "20\x85", 1, true},    // a year
      {"Taux", "Taux", 1, true},       // fits: left at its size
      {"____________", "_____", 1, false},  // a rule: cut at its size, unmarked
      {"Taux r\xE9" "el", "Ta\x85", 2, true},  // a grown header row, a word a line
      {"R\xE9sidence principale Lyon 6e", "R\xE9sid", 1, false},  // past 70 %: cut
  };
  for (const Cas& c : cas) {
    ReportCanvas canevas;
    canevas.SetSection(20, 20, 190, 277);
    canevas.Home();
    const double place = TextWidthMm(canevas.Font(), c.place);
    canevas.SetTab(20, Justify::Left, place + 2.001, 1, 0, 0);  // room: `place`
    canevas.SetTabLines(c.lignes);
    canevas.PrintTab(c.texte);
    std::string imprime;
    double taille = 0;
    for (const CanvasItem& it : canevas.Pages()[0].items)
      if (it.kind == CanvasItem::Kind::Text) {
        imprime += (imprime.empty() ? "" : " ") + it.text;
        taille = it.font.size;
        EXPECT_LE(TextWidthMm(it.font, it.text), place + 0.001) << c.texte;
      }
    if (c.entier) {
      EXPECT_EQ(imprime, c.texte);
      EXPECT_GE(taille, 7.0) << c.texte;
      EXPECT_EQ(taille < 10, std::string(c.place) != c.texte) << c.texte;
    } else {
      ASSERT_FALSE(imprime.empty());
      EXPECT_EQ(imprime.back(), imprime[0] == '_' ? '_' : kEllipsis) << c.texte;
      EXPECT_EQ(taille, 10);
    }
    EXPECT_EQ(canevas.Font().size, 10) << "the cell's size is the cell's own";
  }
}

TEST(ReportCanvasText, AJustifiedTextThatFitsItsLineIsNotSpreadOverIt) {
  struct Cas {
    const char* texte;
    double largeur;
    Justify attendu;
  };
  const Cas cas[] = {
      {"Plus-values sur \xE9l\xE9ments amortissables :", 170, Justify::Left},
      {"L'imposition imm\xE9" "diate n'a pas \xE9t\xE9 retenue.", 170, Justify::Left},
      {"Plus-values sur \xE9l\xE9ments amortissables :", 30, Justify::Block},
  };
  for (const Cas& c : cas) {
    ReportCanvas canevas;
    canevas.SetSection(20, 20, 190, 277);
    canevas.Home();
    canevas.PrintBlock(c.texte, 20, c.largeur);
    const CanvasItem& it = canevas.Pages()[0].items.back();
    EXPECT_EQ(it.text, c.texte);
    EXPECT_EQ(it.justify, c.attendu) << c.texte << " over " << c.largeur << " mm";
    EXPECT_EQ(it.x, 20);
  }
}

TEST(ReportCanvasTabs, AWordIsBrokenOnlyBetweenItsSyllables) {
  // Each "|" marks a place the word may be broken, and only those.
  const char* const mots[] = {
      "An|n\xE9" "e",
      "parts",
      "Taux",
      "In|ves|tis|se|ment",
      "Amor|tis|se|ments",
      "c\xE9|li|ba|taire",  // not "c\xE9libatai-re": two letters alone
      "Moyen|ne|ment",
      "d'em|prunts",  // after the apostrophe; "pr" is never parted
      "Rem|bour|se|ments",
      "Ma|jo|rat",
      "Di|vi|den|des",
      "R\xE9|mu|n\xE9|ra|tion",  // two vowels are not parted
      "tri|mes|triel",  // "str": the break goes before "tr"
      "Ache|ter",  // nor "ch", and one letter never stands alone
      "Cam|pa|gne",  // nor "gn"
      "Rem|pla|ce|ment",
      "Or|tho|gra|phe",  // nor "th", "ph"
      "AN|N\xC9" "E",  // capitals as lower case
      "Plus-va|lues",  // a compound: each part on its own
      "12345678",
  };
  for (const char* marque : mots) {
    std::string mot;
    std::vector<size_t> attendues;
    for (const char* c = marque; *c; ++c) {
      if (*c == '|')
        attendues.push_back(mot.size());
      else
        mot += *c;
    }
    std::vector<size_t> obtenues;
    for (size_t n = 0; n <= mot.size(); ++n)
      if (MayBreakWordAt(mot, n)) obtenues.push_back(n);
    EXPECT_EQ(obtenues, attendues) << marque;
  }
}

TEST(ReportCanvasTabs, LongTextsWrapBetweenWordsOntoTheLinesTheyAreGiven) {
  CanvasFont arial;
  struct Cas {
    const char* texte;
    const char* place;  // the room: this text's width
    int lignes;  // the most lines given
    std::vector<std::string> attendu;  // "…" stands for the ellipsis
  };
  const Cas cas[] = {
      {"Villeurbanne", "Villeurbanne", 3, {"Villeurbanne"}},
      {"Succession \xE0 venir : maison des parents", "Succession \xE0 venir : ma", 3,
       {"Succession \xE0 venir :", "maison des parents"}},  // a colon stays with its word
      {"Emprunts/imm. d'usage priv\xE9", "Emprunts/imm. d'us", 2,
       {"Emprunts/imm.", "d'usage priv\xE9"}},
      {"Assurances-vie/Capitalisation", "Assurances-vie/Capi", 2,
       {"Assurances-vie/", "Capitalisation"}},  // broken after the slash
      {"un deux trois quatre cinq six", "un deux", 2, {"un deux", "trois…"}},
      // A word too long for a line alone is split: after its own hyphen,
      // else between letters with a hyphen added.
      {"Villeurbanne-sur-Rh\xF4ne nord", "Villeurbanne-sur", 3, {"Villeurbanne-", "sur-Rh\xF4ne nord"}},
      {"frais-charges", "frais-cha", 2, {"frais-", "charges"}},
      {"Remboursement", "Rembour-", 2, {"Rembour-", "sement"}},
      {"Majoration", "Major-", 2, {"Majo-", "ration"}},  // between syllables only
      {"Taux d'actualisation", "d'actuali-", 3, {"Taux", "d'actuali-", "sation"}},
      {"Ann\xE9" "e", "Ann-", 2, {"A…"}},  // "An-n\xE9" "e" would leave two letters alone
      {"c\xE9libataire", "c\xE9libatai-", 2, {"c\xE9liba-", "taire"}},  // never two letters alone
      {"parts", "par-", 2, {"p…"}},  // one syllable: never broken
      {"Taux", "Tau-", 2, {"T…"}},  // too short to split: three letters, then two
      {"Remboursement", "Re", 2, {"…"}},  // no piece fits: shortened
      // a last word that fits, blanks after it: never split
      {"Valeur actuelle du fonds de commerce   ", "Valeur actuelle du fonds de", 3,
       {"Valeur actuelle du fonds de", "commerce"}},
      {"12 345 678 901", "12 345 67", 3, {"12 345…"}},  // an amount is shortened, not broken
      // A figure's thousands and its unit stay on its line.
      {"plus-value (77 051 euros)", "plus-value (77 0", 2, {"plus-value", "(77 051 euros)"}},
      {"soit 2 100 euros.", "soit 2 100 eu", 3, {"soit", "2 100 euros."}},
      {"soit 2 100 europ\xE9" "ens", "soit 2 100 eu", 3, {"soit 2 100", "europ\xE9" "ens"}},
      {"Majoration de 15 %", "Majoration de 15 ", 2, {"Majoration de", "15 %"}},
      {"en 2025 2026", "en 2025 20", 2, {"en 2025", "2026"}},  // two years: no amount
      {"Revenu actuel", "Revenu act", 1, {"Revenu…"}},  // one line: shortened as before
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    const double place = TextWidthMm(arial, c.place);
    const std::vector<std::string> obtenu = WrapToWidth(arial, c.texte, place, c.lignes);
    ASSERT_EQ(obtenu.size(), c.attendu.size());
    for (size_t k = 0; k < obtenu.size(); ++k) {
      EXPECT_LE(TextWidthMm(arial, obtenu[k]), place + 1e-9) << obtenu[k];
      std::string attendu = c.attendu[k];
      if (const size_t p = attendu.find("…"); p != std::string::npos) {
        // Cut inside a word only where a word alone is too long: the
        // expected text is then the beginning of what is shown.
        ASSERT_EQ(obtenu[k].back(), kEllipsis) << obtenu[k];
        attendu.resize(p);
        EXPECT_EQ(obtenu[k].rfind(attendu, 0), 0u) << obtenu[k];
      } else {
        EXPECT_EQ(obtenu[k], attendu);
      }
    }
  }
}

// Running text wraps between words, never inside an amount nor before its
// unit: "(77" ending a line over "051 euros)" reads as two figures.
TEST(ReportCanvasText, ARichTextKeepsAnAmountAndItsUnitOnOneLine) {
  CanvasFont arial;
  arial.size = 10;
  const std::string debut = "La plus-value imposable s'\xE9l\xE8ve \xE0 (77";
  const double droite = 20 + TextWidthMm(arial, debut) + 1;
  for (const std::string& texte : {debut + " 051 euros) au terme", debut + " %, soit plus"}) {
    SCOPED_TRACE(texte);
    ReportCanvas canevas;
    canevas.SetSection(20, 20, 190, 277);
    canevas.Home();
    RichTextBlock bloc;
    bloc.SetAttributes(arial, 1, 0, 0);
    bloc.Insert(texte);
    canevas.PrintMemo(bloc, 20, droite);
    std::vector<std::string> lignes;
    double y = -1;
    for (const CanvasItem& it : canevas.Pages()[0].items) {
      if (it.kind != CanvasItem::Kind::Text) continue;
      if (it.y != y) lignes.emplace_back();
      y = it.y;
      lignes.back() += (lignes.back().empty() ? "" : " ") + it.text;
    }
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], "La plus-value imposable s'\xE9l\xE8ve \xE0");
    EXPECT_EQ(lignes[1].rfind("(77 ", 0), 0u) << lignes[1];
  }
}

TEST(ReportCanvasTabs, AGrownRowFramesItsLinesAndTheNextRowStartsBelowIt) {
  ReportCanvas c;
  c.SetSection(20, 20, 190, 277);
  c.Home();
  c.Font().size = 9;
  c.AdjustLineHeight();
  const double ligne = c.LineHeight();
  c.SetPen(0, -1, 0);
  c.SetTabLines(2);
  // Room for "Succession à venir :" and a little more.
  const double large = c.TextWidth("Succession \xE0 venir :") + 2 + 1;
  c.SetTab(20, Justify::Left, large, 1, 1 | 2 | 4 | 8, 50);
  c.SetTab(20 + large, Justify::Right, 20, 1, 1 | 2 | 4 | 8, 0);
  c.PrintTab("Succession \xE0 venir : maison");
  c.PrintTab("1 250");
  c.ClearTabs();
  c.NewLine();
  EXPECT_NEAR(c.Y(), 20 + 2 * ligne, 1e-9);
  std::vector<CanvasItem> textes;
  for (const auto& it : c.Pages()[0].items) {
    if (it.kind == CanvasItem::Kind::Text) textes.push_back(it);
    if (it.kind == CanvasItem::Kind::Rectangle ||
        (it.kind == CanvasItem::Kind::Line && it.x == it.x2)) {
      EXPECT_NEAR(it.y2, 20 + 2 * ligne, 1e-9);
    }
  }
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[0].text, "Succession \xE0 venir :");
  EXPECT_EQ(textes[1].text, "maison");
  EXPECT_NEAR(textes[1].baseline - textes[0].baseline, ligne, 1e-9);
  EXPECT_EQ(textes[2].text, "1 250");  // on the row's first line
  EXPECT_NEAR(textes[2].baseline, textes[0].baseline, 1e-9);
  // The next row, of one line, is as high as a line again.
  c.AdjustLineHeight();
  c.SetTab(20, Justify::Left, 20, 1, 0, 0);
  c.PrintTab("Villeurbanne");
  EXPECT_NEAR(c.Pages()[0].items.back().baseline - textes[0].baseline, 2 * ligne, 1e-9);
}

TEST(ReportCanvasFonts, MetricCompatibleFacesAndWingdingsSquare) {
  CanvasFont arial;
  arial.face = "Arial";
  arial.size = 10;
  CanvasFont narrow = arial;
  narrow.face = "Arial Narrow";
  CanvasFont times = arial;
  times.face = "Times New Roman";
  const std::string sample = "Patrimoine immobilier 2025";
  // Arial Narrow is narrower than Arial; Times narrower than Arial too.
  EXPECT_LT(TextWidthMm(narrow, sample), TextWidthMm(arial, sample) * 0.9);
  EXPECT_LT(TextWidthMm(times, sample), TextWidthMm(arial, sample));
  // Liberation Sans matches Arial's advance widths: "M" is 0.833 em.
  EXPECT_NEAR(TextWidthMm(arial, "M"), 0.833 * 10 * 25.4 / 72, 0.01);
  EXPECT_EQ(DrawnText("Wingdings", "n"), "\xE2\x96\xA0");  // U+25A0
  EXPECT_EQ(FontFamilyFor("Calibri"), "Carlito");
}

// cairo's own width of the whole text, measured the slow way.
double CairoWidthMm(const CanvasFont& f, const std::string& text) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(s);
  SelectCairoFont(cr, f.face, f.bold, f.italic, f.size);
  const std::string utf8 = DrawnText(f.face, text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return e.x_advance * (25.4 / 72.0);
}

// Widths are kept per font and byte; they must stay cairo's widths to the
// last bit, or lines break and right-aligned columns move.
TEST(ReportCanvasFonts, WidthsAreCairosWidthsOfTheWholeText) {
  struct Cas {
    const char* face;
    double size;
    bool bold, italic;
    std::string text;
  };
  const std::vector<Cas> cas = {
      {"Arial", 9, false, false, "Bien n\xB0 12 : r\xE9sidence principale"},
      {"Arial", 9, true, false, "1 252 500 \x80"},
      {"Times New Roman", 11, false, true, "\x9C\x8C\x85 \x93guillemets\x94 \xAB \xBB"},
      {"Arial Narrow", 7.5, false, false, "Page \x01NBPAGE\x01 / 3"},
      {"Calibri", 10, true, true, "\x81\x8D\x8F\x90\x9D ind\xE9" "finis"},
      {"Wingdings", 12, false, false, "n o \xFC\xFD"},
      {"arial", 9, false, false, "casse du nom"},
      {"Arial", 9, false, false, std::string("avant\0apr\xE8s", 11)},
  };
  // Twice over, fonts alternating, as rows of a table ask for them.
  for (int tour = 0; tour < 2; ++tour) {
    for (const Cas& c : cas) {
      CanvasFont f;
      f.face = c.face;
      f.size = c.size;
      f.bold = c.bold;
      f.italic = c.italic;
      EXPECT_EQ(TextWidthMm(f, c.text), CairoWidthMm(f, c.text)) << c.face << " " << c.text;
      EXPECT_GT(LineHeightMm(f), 0);
    }
  }
}

// More fonts than are kept: a font dropped and measured again, and a font
// made where a dropped one was, must still give cairo's widths.
TEST(ReportCanvasFonts, WidthsStayCairosPastTheFontsKept) {
  const std::string texte = "Total g\xE9n\xE9ral : 1 252 500 \x80";
  CanvasFont courante;
  courante.size = 9;
  for (int tour = 0; tour < 2; ++tour)
    for (int i = 0; i < 300; ++i) {
      CanvasFont f;
      f.face = i % 2 ? "Times New Roman" : "Arial";
      f.size = 5 + i * 0.125;
      f.bold = i % 3 == 0;
      ASSERT_EQ(TextWidthMm(f, texte), CairoWidthMm(f, texte)) << tour << " " << f.size;
      // The row's usual font between two others, as a table asks for them.
      ASSERT_EQ(TextWidthMm(courante, texte), CairoWidthMm(courante, texte)) << tour << " " << i;
    }
}

void WriteJpeg(const std::string& path, int w, int h) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::string row(w * 3, '\0');
  for (int x = 0; x < w; ++x) row[x * 3] = static_cast<char>(255);  // red
  while (info.next_scanline < info.image_height) {
    JSAMPROW r[1] = {reinterpret_cast<JSAMPROW>(row.data())};
    jpeg_write_scanlines(&info, r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(f);
}

TEST(ReportCanvasPictures, JpegAndPngLoadAndStretchIntoTheirRectangle) {
  const std::string jpg = OutputDir("canvas") + "/red.jpg";
  WriteJpeg(jpg, 40, 20);
  const PicturePtr pic = LoadPicture(jpg);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->WidthPx(), 40);
  EXPECT_EQ(pic->HeightPx(), 20);

  const std::string png = OutputDir("canvas") + "/red.png";
  ASSERT_TRUE(pic->WritePng(png));
  const PicturePtr again = LoadPicture(png);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->WidthPx(), 40);
  EXPECT_EQ(LoadPicture(OutputDir("canvas") + "/missing.jpg"), nullptr);

  ReportCanvas c;
  c.StretchDraw(100, 100, 150, 110, pic);
  const std::string page = OutputDir("canvas") + "/picture_page.png";
  ASSERT_TRUE(RenderPagePng(c, 1, page, 254));
  cairo_surface_t* s = cairo_image_surface_create_from_png(page.c_str());
  const auto* d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(d + y * stride)[x] & 0xFFFFFF; };
  const uint32_t inside = pixel(1250, 1050);
  EXPECT_GT((inside >> 16) & 0xFF, 200u);  // red
  EXPECT_LT(inside & 0xFF, 60u);
  EXPECT_EQ(pixel(1250, 1150), 0xFFFFFFu);  // below the rectangle: white
  cairo_surface_destroy(s);
}

// The drawing operators of a PDF's pages: its content streams inflated.
std::string PageOperators(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string pages;
  for (size_t p = data.find("stream"); p != std::string::npos; p = data.find("stream", p + 6)) {
    if (p >= 3 && data.compare(p - 3, 3, "end") == 0) continue;
    size_t debut = p + 6;
    if (data[debut] == '\r') ++debut;
    if (data[debut] == '\n') ++debut;
    const size_t fin = data.find("endstream", debut);
    if (fin == std::string::npos) break;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) continue;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + debut));
    z.avail_in = static_cast<uInt>(fin - debut);
    std::string flux;
    char tampon[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
      z.next_out = reinterpret_cast<Bytef*>(tampon);
      z.avail_out = sizeof tampon;
      rc = inflate(&z, Z_NO_FLUSH);
      flux.append(tampon, sizeof tampon - z.avail_out);
    }
    inflateEnd(&z);
    // A page's content opens by turning the page's axes downwards.
    if (flux.rfind("1 0 0 -1 0 ", 0) == 0) pages += flux;
  }
  return pages;
}

// A fill from (50, 50) to (100, 70) mm drawn after something else, or alone:
// whether it reaches the PDF. A white fill is only left out where nothing
// drawn before it on the page lies under or against it.
TEST(ReportCanvasPdf, WhiteFillsReachThePdfOnlyOverWhatWasDrawnBefore) {
  const std::string jpg = OutputDir("canvas") + "/under_fill.jpg";
  WriteJpeg(jpg, 40, 20);
  const PicturePtr pic = LoadPicture(jpg);
  ASSERT_NE(pic, nullptr);
  enum class Avant { Rien, Ligne, Texte, FondGris, Image };
  struct Cas {
    const char* quoi;
    Avant avant;
    double ligneY, lignePoints;  // a line from x 40 to 110, its width in points
    uint32_t fond;
    bool ecrit;
  };
  const Cas cas[] = {
      {"alone on the page", Avant::Rien, 0, 0, 0xFFFFFF, false},
      {"a line across it", Avant::Ligne, 60, 0.5, 0xFFFFFF, true},
      {"a text under it", Avant::Texte, 0, 0, 0xFFFFFF, true},
      {"a grey fill under it", Avant::FondGris, 0, 0, 0xFFFFFF, true},
      {"a picture under it", Avant::Image, 0, 0, 0xFFFFFF, true},
      // Half of the line's 6 points (1.06 mm) reaches 0.26 mm into the fill.
      {"a thick line along its edge", Avant::Ligne, 49.2, 6, 0xFFFFFF, true},
      {"a thin line 0.3 mm above it", Avant::Ligne, 49.7, 0.3, 0xFFFFFF, true},
      {"a thick line well above it", Avant::Ligne, 40, 6, 0xFFFFFF, false},
      {"a line drawn elsewhere", Avant::Ligne, 150, 0.5, 0xFFFFFF, false},
      {"a light grey fill alone", Avant::Rien, 0, 0, 0xF0F0F0, true},
      // Anything in the top byte is not plain white: drawn, as cairo is given it.
      {"white with a top byte", Avant::Rien, 0, 0, 0x01FFFFFF, true},
  };
  for (const Cas& k : cas) {
    ReportCanvas c;
    c.SetSection(0, 0, 210, 297);
    switch (k.avant) {
      case Avant::Rien:
        break;
      case Avant::Ligne:
        c.SetPen(0, -k.lignePoints, 0);
        c.Line(40, k.ligneY, 110, k.ligneY);
        break;
      case Avant::Texte:
        c.Font().size = 12;
        c.AdjustLineHeight();
        c.GotoXY(60, 57);
        c.PrintLeft("Tout", 60);
        break;
      case Avant::FondGris:
        c.SetPen(0, 0, 5);
        c.SetBrush(0x808080);
        c.Rectangle(40, 55, 110, 65);
        break;
      case Avant::Image:
        c.StretchDraw(60, 55, 80, 65, pic);
        break;
    }
    c.SetPen(0, 0, 5);
    c.SetBrush(k.fond);
    c.Rectangle(50, 50, 100, 70);
    const std::string pdf = OutputDir("canvas") + "/fill_after.pdf";
    ASSERT_TRUE(RenderPdf(c, pdf)) << k.quoi;
    const std::string ops = PageOperators(pdf);
    ASSERT_NE(ops.find(" cm"), std::string::npos) << k.quoi;
    // The fill is the page's only filled rectangle in its colour.
    const std::string couleur = k.fond == 0xF0F0F0 ? "0.941176 0.941176 0.941176 rg" : "1 1 1 rg";
    const size_t fonds = k.avant == Avant::FondGris ? 2 : 1;
    EXPECT_EQ(Occurrences(ops, " re f"), k.ecrit ? fonds : fonds - 1) << k.quoi << "\n" << ops;
    EXPECT_EQ(Occurrences(ops, couleur), k.ecrit ? 1u : 0u) << k.quoi << "\n" << ops;
  }
}

// What a page's PDF draws, listed for whoever draws the same page another
// way: the items that change no pixel are left out, the others kept in order.
TEST(ReportCanvasPdf, PageItemsAreThoseThePdfDraws) {
  ReportCanvas c;
  c.SetSection(0, 0, 210, 297);
  c.Font().size = 12;
  c.AdjustLineHeight();
  c.SetPen(0, 0, 5);
  c.SetBrush(0xFFFFFF);
  c.Rectangle(10, 10, 60, 20);  // white over white paper: left out
  c.SetBrush(0x808080);
  c.Rectangle(10, 30, 60, 40);  // grey: drawn
  c.SetBrush(0xFFFFFF);
  c.Rectangle(20, 35, 70, 45);  // white over the grey: drawn
  c.GotoXY(10, 60);
  c.PrintLeft("   ", 10);  // spaces alone: left out
  c.PrintLeft("Tout", 30);  // drawn
  c.Line(10, 70, 100, 70);  // no pen: left out
  c.SetPen(0, 0, 0);
  c.Line(10, 80, 100, 80);  // drawn
  // Between two texts, of the white fills left out the smallest is drawn,
  // just before the second text; none where a line follows instead.
  c.GotoXY(10, 100);
  c.PrintLeft("Un", 10);
  c.SetPen(0, 0, 5);
  c.Rectangle(30, 95, 80, 102);
  c.Rectangle(85, 96, 90, 101);
  c.Rectangle(91, 95, 94, 105);
  c.PrintLeft("Deux", 95);
  c.Rectangle(120, 95, 130, 101);
  c.SetPen(0, 0, 0);
  c.Line(10, 110, 100, 110);
  const CanvasPage& page = c.Pages()[0];
  std::vector<std::string> attendus = {"box 10 30", "box 20 35", "text Tout", "line 10 80",
                                       "text Un",   "box 85 96", "text Deux", "line 10 110"};
  std::vector<std::string> listes;
  for (const CanvasItem* it : PdfPageItems(page, c.PageCount())) {
    ASSERT_GE(it, page.items.data());
    ASSERT_LT(it, page.items.data() + page.items.size());
    switch (it->kind) {
      case CanvasItem::Kind::Text: listes.push_back("text " + it->text); break;
      case CanvasItem::Kind::Rectangle:
        listes.push_back("box " + std::to_string(std::lround(it->x)) + " " +
                         std::to_string(std::lround(it->y)));
        break;
      case CanvasItem::Kind::Line:
        listes.push_back("line " + std::to_string(std::lround(it->x)) + " " +
                         std::to_string(std::lround(it->y)));
        break;
      case CanvasItem::Kind::Picture: listes.push_back("picture"); break;
    }
  }
  EXPECT_EQ(listes, attendus);
}

// A row of short texts in white cells, each well inside its cell: the fills
// touch nothing drawn before them; only those that come between two texts
// reach the PDF, so that every text is placed at its own numbers, not after
// the rounded widths of the texts before it on the line.
TEST(ReportCanvasPdf, TextsOfARowStayInPlaceWithAWhiteFillBetweenEach) {
  ReportCanvas c = WhiteCells();
  c.ClearTabs();
  for (int k = 0; k < 4; ++k) c.SetTab(20 + 40.0 * k, Justify::Left, 40, 1, 0, 100);
  const char* textes[] = {"Immeuble", "Appartement", "Dessous", "Dernier"};
  for (const char* t : textes) c.PrintTab(std::string(t) + " lmwWiiii");
  c.NewLine();
  const std::string pdf = OutputDir("canvas") + "/white_row.pdf";
  ASSERT_TRUE(RenderPdf(c, pdf));
  const std::string ops = PageOperators(pdf);
  EXPECT_EQ(Occurrences(ops, " re f"), 3u) << ops;
  EXPECT_EQ(Occurrences(ops, "BT"), 4u) << ops;
  std::vector<double> attendus;
  for (const CanvasItem& it : c.Pages()[0].items)
    if (it.kind == CanvasItem::Kind::Text) attendus.push_back(it.x * 72 / 25.4);
  ASSERT_EQ(attendus.size(), 4u);
  const std::string boites = RunCommand("pdftotext -bbox '" + pdf + "' -");
  for (size_t i = 0; i < 4; ++i) {
    const size_t mot = boites.find(std::string(">") + textes[i] + "<");
    ASSERT_NE(mot, std::string::npos) << textes[i] << "\n" << boites;
    const size_t x = boites.rfind("<word xMin=\"", mot);
    ASSERT_NE(x, std::string::npos);
    EXPECT_NEAR(std::atof(boites.c_str() + x + 12), attendus[i], 0.002) << textes[i];
  }
}

// A drawing is encoded once for all the drawings that made the same calls;
// one call that differs makes a picture of its own, encoded afresh.
TEST(ReportCanvasPictures, ADrawingIsEncodedOnceAndNeverTakenForAnother) {
  struct Variante {
    const char* nom;
    uint32_t couleur = 0x0000FF;
    double x = 10;
    const char* texte = "A";
    double pointY = 40;
    double epaisseur = 2;
    PictureDrawing::Dash tirets = PictureDrawing::Dash::Solid;
  };
  auto dessine = [](const Variante& v) {
    PictureDrawing d(80, 60);
    d.SetColour(v.couleur);
    d.SetLineWidth(v.epaisseur);
    d.SetDash(v.tirets);
    d.FillRectangle(v.x, 10, 30, 20);
    d.Polyline({{0, 0}, {40, v.pointY}, {79, 5}});
    d.Text(5, 35, v.texte, "Arial", 14);
    return d.Finish();
  };
  const Variante base{"base"};
  const std::string png = OutputDir("canvas") + "/drawing.png";
  auto aNeuf = [&](const PicturePtr& p, int w = 160, int h = 120) {
    EXPECT_TRUE(p->WritePng(png, w, h));
    std::ifstream in(png, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string reference = dessine(base)->PngBytes(160, 120);
  ASSERT_FALSE(reference.empty());
  EXPECT_EQ(dessine(base)->PngBytes(160, 120), reference);
  Variante couleur{"colour"}, place{"place"}, texte{"text"}, point{"point"}, trait{"width"},
      tirets{"dash"};
  couleur.couleur = 0x00FF00;
  place.x = 11;
  texte.texte = "B";
  point.pointY = 41;
  trait.epaisseur = 3;
  tirets.tirets = PictureDrawing::Dash::Dotted;
  for (const Variante& v : {couleur, place, texte, point, trait, tirets}) {
    const PicturePtr p = dessine(v);
    const std::string octets = p->PngBytes(160, 120);
    EXPECT_NE(octets, reference) << v.nom;
    EXPECT_EQ(octets, aNeuf(p)) << v.nom;
  }
  // Another size of the same drawing is its own picture too.
  const PicturePtr p = dessine(base);
  EXPECT_EQ(p->PngBytes(80, 60), aNeuf(p, 80, 60));
}

// The fast encoding keeps every pixel: colour only for an opaque picture,
// colour and alpha (not multiplied) where some pixels let the page through.
TEST(ReportCanvasPictures, PngKeepsThePixelsAndTheirTransparency) {
  struct Cas {
    const char* nom;
    bool fond;
    char typeCouleur;  // the PNG header's colour type
  };
  // A larger opaque picture first: the encodings reuse their memory, and
  // nothing of it may show through the next pictures.
  {
    PictureDrawing d(200, 100);
    d.SetColour(0x0000FF);
    d.FillRectangle(0, 0, 200, 100);
    ASSERT_FALSE(d.Finish()->PngBytes().empty());
  }
  for (const Cas& c : {Cas{"opaque", true, 2}, Cas{"transparent", false, 6}}) {
    PictureDrawing d(60, 40);
    if (c.fond) {
      d.SetColour(0xF0E0D0);
      d.FillRectangle(0, 0, 60, 40);
    }
    d.SetColourRgba(0x2040C0, 0.5);
    d.FillEllipse(30, 20, 25, 15);
    d.SetColour(0x00FF00);
    d.Line(0, 0, 59, 39);
    const PicturePtr dessin = d.Finish();
    const std::string png = dessin->PngBytes();
    ASSERT_GT(png.size(), 26u) << c.nom;
    EXPECT_EQ(png[25], c.typeCouleur) << c.nom;
    const PicturePtr relu = PictureFromPngBytes(png);
    ASSERT_TRUE(relu) << c.nom;
    const std::vector<uint32_t> avant = dessin->Pixels(60, 40);
    const std::vector<uint32_t> apres = relu->Pixels(60, 40);
    ASSERT_EQ(avant.size(), apres.size());
    int ecart = 0;
    for (size_t i = 0; i < avant.size(); ++i)
      for (int decalage : {0, 8, 16})
        ecart = std::max(ecart, std::abs(static_cast<int>((avant[i] >> decalage) & 0xFF) -
                                         static_cast<int>((apres[i] >> decalage) & 0xFF)));
    EXPECT_LE(ecart, 1) << c.nom;
  }
}

// The PNG of a picture is the picture rasterised at that size: read back, it
// has exactly the pixels the picture has drawn over white at that size,
// stretched, shrunk or at its own size, a drawing or a photo.
TEST(ReportCanvasPictures, PngHasThePixelsOfThePictureAtItsSize) {
  PictureDrawing d(120, 80);
  d.SetColour(0xF0E8E0);
  d.FillRectangle(0, 0, 120, 80);
  d.SetColour(0x2040C0);
  d.FillSector(60, 40, 50, 30, 20, 250);
  d.SetColourRgba(0x00A000, 0.4);
  d.FillEllipse(90, 30, 25, 20);
  d.SetColour(0x000000);
  d.Line(0, 79, 119, 0);
  d.Text(4, 4, "Répartition", "Arial", 11);
  const PicturePtr dessin = d.Finish();
  const PicturePtr photo = PictureFromPngBytes(dessin->PngBytes(97, 61));
  ASSERT_TRUE(photo);
  struct Cas {
    const char* nom;
    PicturePtr image;
    int w, h;
  };
  for (const Cas& c : {Cas{"drawing, own size", dessin, 120, 80},
                       Cas{"drawing, enlarged", dessin, 311, 190},
                       Cas{"drawing, shrunk unevenly", dessin, 53, 71},
                       Cas{"photo, own size", photo, 97, 61},
                       Cas{"photo, enlarged", photo, 250, 170},
                       Cas{"photo, shrunk", photo, 40, 22}}) {
    const std::string png = c.image->PngBytes(c.w, c.h);
    const PicturePtr relu = PictureFromPngBytes(png);
    ASSERT_TRUE(relu) << c.nom;
    EXPECT_EQ(relu->Pixels(c.w, c.h), c.image->Pixels(c.w, c.h)) << c.nom;
  }
}

// A file's pictures made ahead on several threads while the caller takes them
// in order are the files each picture makes alone: distinct drawings of
// several sizes, drawings made again with the same calls, a picture shown
// twice and at two sizes, a photo, and a picture too wide to rasterise, which
// fails on a worker as it does alone.
TEST(ReportCanvasPictures, PngsMadeAheadOnSeveralThreadsAreThoseMadeAlone) {
  auto fabrique = [] {
    std::vector<PicturePtr> p;
    for (int i = 0; i < 7; ++i) {
      const double w = 60 + 37 * i, h = 40 + 23 * (i % 3);
      PictureDrawing d(w, h);
      d.SetColour(0x101010u * static_cast<uint32_t>(i + 1));
      d.FillRectangle(0, 0, w, h);
      d.SetColour(0x0000FF);
      d.FillSector(w / 2, h / 2, w / 3, h / 3, 10.0 * i, 200);
      d.Text(3, 3, "Graphe " + std::to_string(i), "Arial", 10);
      p.push_back(d.Finish());
    }
    for (int fois = 0; fois < 2; ++fois) {  // the same calls twice
      PictureDrawing d(150, 90);
      d.SetColour(0xC0FFEE);
      d.FillRectangle(0, 0, 150, 90);
      d.Text(10, 10, "Identique", "Arial", 12, true);
      p.push_back(d.Finish());
    }
    PictureDrawing source(70, 50);
    source.SetColour(0x3366CC);
    source.FillRectangle(0, 0, 70, 50);
    p.push_back(PictureFromPngBytes(source.Finish()->PngBytes()));
    PictureDrawing large(40000, 10);
    large.FillRectangle(0, 0, 40000, 10);
    p.push_back(large.Finish());
    return p;
  };
  struct Place {
    std::size_t image;
    int w, h;
  };
  const std::vector<Place> places = {
      {0, 0, 0},   {1, 120, 80}, {7, 150, 90}, {2, 0, 0},   {10, 0, 0}, {0, 0, 0},
      {3, 41, 300}, {8, 150, 90}, {9, 140, 100}, {4, 0, 0}, {0, 66, 44}, {5, 0, 0},
      {6, 500, 260}, {7, 75, 45}, {9, 0, 0},   {1, 120, 80}, {10, 0, 0}, {8, 150, 90}};
  ForgetDrawnPictures();
  const std::vector<PicturePtr> seules = fabrique();
  std::vector<std::string> attendu;
  for (const Place& p : places) attendu.push_back(seules[p.image]->PngBytes(p.w, p.h));
  ASSERT_TRUE(attendu[4].empty()) << "the wide picture cannot be rasterised";
  for (std::size_t i : {0, 1, 2, 3, 5, 6}) ASSERT_FALSE(attendu[i].empty()) << i;

  for (int fils : {4, 2, 1}) {
    for (int tour = 0; tour < 3; ++tour) {
      SCOPED_TRACE(std::to_string(fils) + " threads, round " + std::to_string(tour));
      ForgetDrawnPictures();
      const std::vector<PicturePtr> images = fabrique();
      std::vector<PngsAhead::Item> items;
      for (const Place& p : places) items.push_back({images[p.image].get(), p.w, p.h});
      PngsAhead enAvance(items, fils);
      for (std::size_t i = 0; i < places.size(); ++i) {
        enAvance.Wait(i);
        EXPECT_EQ(images[places[i].image]->PngBytes(places[i].w, places[i].h), attendu[i]) << i;
      }
    }
  }
  // Left before the end (the file could not be written): the workers stop.
  ForgetDrawnPictures();
  const std::vector<PicturePtr> images = fabrique();
  std::vector<PngsAhead::Item> items;
  for (const Place& p : places) items.push_back({images[p.image].get(), p.w, p.h});
  {
    PngsAhead enAvance(items, 4);
    enAvance.Wait(0);
    EXPECT_EQ(images[0]->PngBytes(), attendu[0]);
  }
  EXPECT_EQ(images[6]->PngBytes(500, 260), attendu[12]);
}

TEST(ReportCanvasPrinting, HandsThePdfToTheSpoolerAsOneArgument) {
  const std::string dir = OutputDir("canvas");
  const std::string fake = dir + "/fake_lp";
  const std::string log = dir + "/fake_lp.log";
  {
    std::ofstream f(fake);
    f << "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '" << log << "'\n";
  }
  chmod(fake.c_str(), 0755);
  const std::string pdf = dir + "/rapport; rm -rf x.pdf";
  EXPECT_EQ(PrintPdf(pdf, "bureau", fake), 0);
  std::ifstream in(log);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all, "[-d]\n[bureau]\n[" + pdf + "]\n");
  EXPECT_EQ(PrintPdf(pdf, "", dir + "/no_such_spooler"), -1);
}

TEST(ReportCanvasFields, DateTextComesFromTheClock) {
  SetTestClock({2025, 2, 16, 10, 0, 0, 0});
  ReportCanvas c;
  EXPECT_EQ(c.DateText(), "16/02/2025");
  UseRealClock();
}

TEST(ReportCanvasFooter, ABlockDrawnIntoTheFooterIsLiftedAsFarAsTheRoomAboveAllows) {
  struct Cas {
    const char* nom;
    bool pied;
    double basAuDessus;  // the bottom of what was drawn before the block
    double haut, bas;    // the block, a bar
    const char* attendu; // "footer": ends 2 mm above the footer; "room": rises
                         // to the item above; "none": stays
  } cas[] = {
      {"into the footer", true, 110, 270, 285, "footer"},
      {"above the footer already", true, 110, 250, 260, "none"},
      {"no footer on the page", false, 110, 270, 285, "none"},
      {"little room above", true, 269, 270, 285, "room"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ReportCanvas canevas;
    canevas.SetMargins(20, 10, 10, 15);
    canevas.Font().face = "Arial";
    canevas.Font().size = 8;
    if (c.pied) {
      canevas.BeginFooterArea();
      canevas.PrintHeaderLine("Page 1/2", Justify::Right);
      canevas.EndArea();
    }
    canevas.Rectangle(10, 100, 200, c.basAuDessus);
    const size_t premier = canevas.ItemCount();
    canevas.Rectangle(10, c.haut, 200, c.bas);
    canevas.SetY(c.bas);
    const double pied = canevas.FooterTop();
    const double levee = canevas.LiftAboveFooter(premier, 2);

    const std::vector<CanvasItem>& items = canevas.Pages().back().items;
    const CanvasItem& barre = items.back();
    const CanvasItem& dessus = items[premier - 1];
    EXPECT_EQ(dessus.y2, c.basAuDessus) << "what was drawn before stays";
    const std::string attendu = c.attendu;
    const double bas = attendu == "footer" ? pied - 2
                       : attendu == "room" ? c.bas - (c.haut - c.basAuDessus)
                                           : c.bas;
    EXPECT_NEAR(barre.y2, bas, 1e-9);
    EXPECT_NEAR(barre.y2 - barre.y, c.bas - c.haut, 1e-9) << "the block keeps its height";
    EXPECT_NEAR(levee, c.bas - bas, 1e-9);
    EXPECT_NEAR(canevas.Y(), bas, 1e-9) << "the next line follows the block";
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A page drawn by its running header and footer, and by the titles given.
void PageEncadree(ReportCanvas& c, const std::vector<std::string>& titres, const std::string& corps) {
  c.BeginHeaderArea();
  c.PrintHeaderLine("RETRAITE", Justify::Left);
  c.EndArea();
  c.BeginFooterArea();
  c.PrintHeaderLine("Page " + c.PageNumberText(), Justify::Right);
  c.EndArea();
  c.SetRole(ItemRole::Title);
  for (const std::string& t : titres) c.PrintLeft(t, 20);
  c.SetRole(ItemRole::Body);
  if (!corps.empty()) c.PrintLeft(corps, 20);
}

std::vector<std::string> TextesParPage(const ReportCanvas& c) {
  std::vector<std::string> pages;
  for (const CanvasPage& p : c.Pages()) {
    std::string t;
    for (const CanvasItem& it : p.items)
      if (it.kind == CanvasItem::Kind::Text) t += (t.empty() ? "" : "|") + it.text;
    pages.push_back(t);
  }
  return pages;
}

TEST(ReportCanvasPages, APageWithOnlyItsHeaderFooterAndTitlesIsLeftOutAndTheNextTakesItsNumber) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::vector<std::string>, std::string>> pages;  // titles, body
    bool gardeLaDeuxieme;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"a chapter title over nothing",
       {{{"Bilan"}, "Actif"}, {{"Retraite estim\xE9" "e de Madame"}, ""}, {{"Synth\xE8se"}, "Total"}},
       false,
       {"RETRAITE|Page 1|Bilan|Actif", "RETRAITE|Page 2|Synth\xE8se|Total"}},
      {"header and footer alone",
       {{{"Bilan"}, "Actif"}, {{}, ""}, {{}, "Suite"}},
       false,
       {"RETRAITE|Page 1|Bilan|Actif", "RETRAITE|Page 2|Suite"}},
      {"the last page says nothing",
       {{{"Bilan"}, "Actif"}, {{"Analyse (suite)"}, ""}},
       false,
       {"RETRAITE|Page 1|Bilan|Actif"}},
      {"a divider stands alone",
       {{{"Bilan"}, "Actif"}, {{"LE PATRIMOINE"}, ""}, {{"Synth\xE8se"}, "Total"}},
       true,
       {"RETRAITE|Page 1|Bilan|Actif", "RETRAITE|Page 2|LE PATRIMOINE", "RETRAITE|Page 3|Synth\xE8se|Total"}},
      {"a title over a body",
       {{{"Bilan"}, "Actif"}, {{"Retraite"}, "Pension 12 000"}},
       false,
       {"RETRAITE|Page 1|Bilan|Actif", "RETRAITE|Page 2|Retraite|Pension 12 000"}},
      {"the first page stands whatever it holds",
       {{{"Etude"}, ""}, {{"Bilan"}, "Actif"}},
       false,
       {"RETRAITE|Page 1|Etude", "RETRAITE|Page 2|Bilan|Actif"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ReportCanvas canevas;
    for (size_t p = 0; p < c.pages.size(); ++p) {
      if (p > 0) canevas.NewPage();
      PageEncadree(canevas, c.pages[p].first, c.pages[p].second);
      if (p == 1 && c.gardeLaDeuxieme) canevas.KeepPage();
    }
    EXPECT_EQ(TextesParPage(canevas), c.attendu);
    EXPECT_EQ(canevas.PageCount(), static_cast<int>(c.attendu.size()));
    // What the renderers draw: the pages the document prints, no more.
    CanvasPage scratch;
    EXPECT_NE(canevas.PageForDrawing(canevas.PageCount(), &scratch), nullptr);
    EXPECT_EQ(canevas.PageForDrawing(canevas.PageCount() + 1, &scratch), nullptr);
  }
}

TEST(ReportCanvasPages, AnOutlineEntryOfAPageLeftOutGoesWithIt) {
  ReportCanvas canevas;
  PageEncadree(canevas, {"Bilan"}, "Actif");
  canevas.NewPage();
  canevas.AddOutline("Retraite", 1);
  PageEncadree(canevas, {"Retraite"}, "");
  canevas.NewPage();
  canevas.AddOutline("Synth\xE8se", 1);
  PageEncadree(canevas, {"Synth\xE8se"}, "Total");
  ASSERT_EQ(canevas.Outline().size(), 1u);
  EXPECT_EQ(canevas.Outline()[0].title, "Synth\xE8se");
  EXPECT_EQ(canevas.Outline()[0].page, 2);
  EXPECT_EQ(canevas.PageCount(), 2);
}

}  // namespace
}  // namespace velmora
