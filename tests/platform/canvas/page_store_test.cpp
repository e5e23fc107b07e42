/*
 * Checks that canvas pages stored as records come back unchanged, first on the store alone and
 * then through a whole report canvas. The store tests append hand-built pages, load them by index
 * and compare each field, with records in memory, in a file, or kept in memory because the
 * temporary folder refuses files. The canvas tests print, look at the pages, print more and look
 * again, and finally render a 60-page PDF whose text is read back with external tools. Comparison
 * helpers take a label, so that a failure names the case, page and item.
 */
#include <gtest/gtest.h>

#include "common/test_files.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/canvas/canvas_render.h"
#include "platform/canvas/page_store.h"
#include "platform/canvas/picture.h"
#include "platform/canvas/report_canvas.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

using velmora::testing::OutputDir;
using velmora::testing::RunCommand;

// Comparing bytes tells -0.0 from 0.0, which == would call equal, and accepts a NaN with the same
// bits, which == would reject.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every field, doubles to the bit: a page read back must draw the same bytes.
void ExpectSameItem(const CanvasItem& a, const CanvasItem& b, const std::string& where) {
  EXPECT_EQ(a.kind, b.kind) << where;
  EXPECT_EQ(a.text, b.text) << where;
  EXPECT_EQ(a.font.face, b.font.face) << where;
  EXPECT_TRUE(SameBits(a.font.size, b.font.size)) << where;
  EXPECT_EQ(a.font.colour, b.font.colour) << where;
  EXPECT_EQ(a.font.bold, b.font.bold) << where;
  EXPECT_EQ(a.font.italic, b.font.italic) << where;
  EXPECT_EQ(a.font.underline, b.font.underline) << where;
  EXPECT_EQ(a.justify, b.justify) << where;
  // Doubles go through SameBits, and the message prints both values because a failed EXPECT_TRUE
  // would not show them.
  for (auto [p, q] : {std::pair{a.x, b.x}, {a.y, b.y}, {a.baseline, b.baseline},
                      {a.width, b.width}, {a.x2, b.x2}, {a.y2, b.y2}, {a.penWidth, b.penWidth}})
    EXPECT_TRUE(SameBits(p, q)) << where << ": " << p << " / " << q;
  EXPECT_EQ(a.penColour, b.penColour) << where;
  EXPECT_EQ(a.penStyle, b.penStyle) << where;
  EXPECT_EQ(a.stroke, b.stroke) << where;
  EXPECT_EQ(a.fill, b.fill) << where;
  EXPECT_EQ(a.fillColour, b.fillColour) << where;
  EXPECT_EQ(a.picture, b.picture) << where;
  EXPECT_EQ(a.role, b.role) << where;
  EXPECT_TRUE(SameBits(a.room, b.room)) << where;
}

void ExpectSamePage(const CanvasPage& a, const CanvasPage& b, const std::string& where) {
  EXPECT_EQ(a.landscape, b.landscape) << where;
  // A fatal check here, since the loop indexes b by a's size. It returns from this helper only, so
  // the calling test carries on.
  ASSERT_EQ(a.items.size(), b.items.size()) << where;
  for (size_t i = 0; i < a.items.size(); ++i)
    ExpectSameItem(a.items[i], b.items[i], where + " item " + std::to_string(i));
}

PicturePtr SmallPicture() {
  PictureDrawing d(40, 20);
  d.SetColour(0x0000FF);
  d.FillRectangle(0, 0, 40, 20);
  return d.Finish();
}

// Items that each leave the defaults somewhere else, and a fresh item.
CanvasPage VariedPage(const PicturePtr& picture, bool landscape) {
  CanvasPage page;
  page.landscape = landscape;
  CanvasItem fresh;
  page.items.push_back(fresh);

  CanvasItem text;
  // The explicit length 2 keeps the NUL and the z after it; built from the bare literal, the
  // string would end at the NUL. A store that treats text as NUL-terminated would lose that tail.
  text.text = std::string("Total \x80 : 1 250 ") + kPageCountField + std::string("\0z", 2);
  text.font = CanvasFont{"Arial Narrow", 8.5, 0x00336699, true, false, true};
  text.justify = Justify::Block;
  text.x = 20.125;
  text.y = -0.0;  // a negative zero reads back negative
  // Far below the range of a float, so it would turn into 0 if the value were narrowed on the way.
  text.baseline = 1e-300;
  text.width = 170;
  page.items.push_back(text);

  // Same face as the item before it but another size, so the two fonts must not be taken for one
  // another.
  CanvasItem sameFaceOtherSize = text;
  sameFaceOtherSize.font.size = 9;
  sameFaceOtherSize.justify = Justify::Right;
  sameFaceOtherSize.role = ItemRole::Title;  // the highest role
  sameFaceOtherSize.room = 38.5;
  page.items.push_back(sameFaceOtherSize);

  CanvasItem line;
  line.kind = CanvasItem::Kind::Line;
  line.x = 10;
  line.y = 20;
  line.x2 = 200;
  line.y2 = 20;
  // All 32 bits set, so a colour cut to 24 bits would show; the negative pen style below does the
  // same for a lost sign.
  line.penColour = 0xFFFFFFFF;
  line.penWidth = 0.35277777777777775;
  line.penStyle = -3;
  page.items.push_back(line);

  CanvasItem box;
  box.kind = CanvasItem::Kind::Rectangle;
  box.x = 10;
  box.y2 = 297;
  box.stroke = false;
  box.fill = true;
  box.fillColour = 0;
  box.penStyle = 5;
  page.items.push_back(box);

  CanvasItem pic;
  pic.kind = CanvasItem::Kind::Picture;
  pic.x2 = 50;
  pic.y2 = 25;
  pic.picture = picture;
  pic.role = ItemRole::Footer;
  page.items.push_back(pic);
  return page;
}

TEST(CanvasPageStore, PagesReadBackExactlyFromMemoryAndFromTheFile) {
  const PicturePtr picture = SmallPicture();
  const PicturePtr other = SmallPicture();
  // A page of large text pushes the records past the memory limit: the pages
  // before and after it are then read from the file.
  CanvasPage big;
  CanvasItem huge;
  huge.text.assign(CanvasPageStore::kMemoryLimit, 'x');
  big.items.push_back(huge);

  // A temporary folder that takes no file keeps every record in memory.
  struct Cas {
    const char* name;
    bool bigPage;
    const char* tmpdir;
    bool spilled;
  };
  // The value is copied into savedTmp because a later setenv may invalidate the pointer getenv
  // returned; the pointer itself then only tells whether the variable was set.
  const char* saved = std::getenv("TMPDIR");
  const std::string savedTmp = saved ? saved : "";
  for (const Cas c : {Cas{"in memory", false, nullptr, false},
                      Cas{"in the file", true, nullptr, true},
                      Cas{"temporary folder refuses files", true, "/proc", false}}) {
    if (c.tmpdir) setenv("TMPDIR", c.tmpdir, 1);
    CanvasPageStore store;
    std::vector<CanvasPage> written = {VariedPage(picture, false), CanvasPage{true, {}},
                                       VariedPage(other, true)};
    // Goes in at index 2, giving varied, empty, big, varied: pages lie on both sides of the one
    // that crosses the limit.
    if (c.bigPage) written.insert(written.begin() + 2, big);
    for (const CanvasPage& p : written) store.Append(p);
    // Put back right after the appends and before the first ASSERT, so a failing case cannot leave
    // the changed folder to later tests.
    if (saved)
      setenv("TMPDIR", savedTmp.c_str(), 1);
    else
      unsetenv("TMPDIR");
    EXPECT_EQ(store.Spilled(), c.spilled) << c.name;
    ASSERT_EQ(store.Size(), written.size());
    CanvasPage read = VariedPage(picture, true);  // stale content must not survive
    // Loads from last to first, so records are not read in the order written. With an unsigned
    // index, the test before the decrement ends the loop cleanly: four pages give 3, 2, 1, 0.
    for (size_t i = written.size(); i-- > 0;) {
      ASSERT_TRUE(store.Load(i, &read)) << c.name;
      ExpectSamePage(written[i], read, std::string(c.name) + " page " + std::to_string(i));
      EXPECT_EQ(store.Landscape(i), written[i].landscape);
      EXPECT_EQ(store.ItemCount(i), written[i].items.size());
    }
  }
}

TEST(CanvasPageStore, ACopyOwnsItsPagesAndTheOriginalStaysReadable) {
  const PicturePtr picture = SmallPicture();
  CanvasPage big;
  big.items.emplace_back().text.assign(CanvasPageStore::kMemoryLimit, 'y');
  CanvasPageStore original;
  original.Append(VariedPage(picture, false));
  original.Append(big);
  ASSERT_TRUE(original.Spilled());

  // Copied after the spill, then both sides append their own page at index 2: a landscape varied
  // page in the copy, an empty one in the original. If the two shared a write position, one would
  // overwrite the other.
  CanvasPageStore copy = original;
  copy.Append(VariedPage(picture, true));
  original.Append(CanvasPage{});
  {
    // The inner block destroys moved and assigned before the original is read again, so their
    // destruction must not take the original's records with them.
    CanvasPageStore moved = std::move(copy);
    CanvasPageStore assigned;
    assigned = moved;
    for (const CanvasPageStore* s : {&moved, &assigned}) {
      ASSERT_EQ(s->Size(), 3u);
      CanvasPage read;
      ASSERT_TRUE(s->Load(2, &read));
      ExpectSamePage(VariedPage(picture, true), read, "copy's own page");
      ASSERT_TRUE(s->Load(1, &read));
      EXPECT_EQ(read.items.at(0).text.size(), CanvasPageStore::kMemoryLimit);
    }
  }
  CanvasPage read;
  ASSERT_EQ(original.Size(), 3u);
  ASSERT_TRUE(original.Load(0, &read));
  ExpectSamePage(VariedPage(picture, false), read, "original");
  ASSERT_TRUE(original.Load(2, &read));
  EXPECT_TRUE(read.items.empty());
}

// Pages() answered, then the document grows: the next answer has it all.
TEST(ReportCanvasPages, ShowWhatWasAddedSinceTheLastLook) {
  ReportCanvas c;
  c.PrintLeft("un", 10);
  ASSERT_EQ(c.Pages().size(), 1u);
  ASSERT_EQ(c.Pages()[0].items.size(), 1u);
  const CanvasItem* first = &c.Pages()[0].items[0];
  EXPECT_EQ(&c.Pages()[0].items[0], first);  // looking again copies nothing

  c.PrintLeft("deux", 30);
  // Set while the first page is current, yet that page stays portrait below; the page opened by
  // the next NewPage is landscape.
  c.SetOrientation(true);
  c.NewPage();
  c.PrintLeft("trois", 10);
  c.NewPage();
  c.Line(0, 0, 10, 10);
  const auto& pages = c.Pages();
  ASSERT_EQ(pages.size(), 3u);
  ASSERT_EQ(pages[0].items.size(), 2u);
  EXPECT_EQ(pages[0].items[1].text, "deux");
  EXPECT_FALSE(pages[0].landscape);
  EXPECT_TRUE(pages[1].landscape);
  EXPECT_EQ(pages[1].items.at(0).text, "trois");
  EXPECT_EQ(pages[2].items.at(0).kind, CanvasItem::Kind::Line);
  EXPECT_EQ(c.PageCount(), 3);
  EXPECT_EQ(c.PageLandscape(2), true);
  // Past the last of the three pages the answer is plain false.
  EXPECT_EQ(c.PageLandscape(4), false);

  c.Restart();
  ASSERT_EQ(c.Pages().size(), 1u);
  EXPECT_TRUE(c.Pages()[0].items.empty());
}

// A document long enough for its pages to leave memory renders every page,
// each footer with the final count.
TEST(ReportCanvasPages, ALongDocumentRendersFromItsRecordsWithTheFinalCount) {
  ReportCanvas c;
  c.SetSection(20, 20, 190, 277);
  c.SetMargins(20, 10, 5, 15);
  c.Home();
  const int pages = 60;
  for (int page = 1; page <= pages; ++page) {
    // A new canvas already has its first page, so 59 calls make 60 pages.
    if (page > 1) c.NewPage();
    for (int row = 0; row < 50; ++row) {
      c.ClearTabs();
      c.SetTab(20, Justify::Left, 60, 1, 15, row % 2 ? 10 : 0);
      c.SetTab(80, Justify::Right, 40, 1, 15, 0);
      c.PrintTab("Ligne " + std::to_string(row));
      c.PrintTab(std::to_string(page * 1000 + row) + " \x80");
      c.NewLine();
    }
    // A dense grid: past a few pages the records no longer fit in memory.
    for (int k = 0; k < 2000; ++k) c.Line(130 + k % 50, 20 + k / 50, 130.5 + k % 50, 20 + k / 50);
    c.BeginFooterArea();
    // The total is requested while later pages do not exist yet, so the footer of page 1 can show
    // 60 only if the count is filled in afterwards.
    c.PrintHeaderLine("Page " + c.PageNumberText() + " sur " + c.PageCountText(),
                      Justify::Right);
    c.EndArea();
  }
  const std::string pdf = OutputDir("canvas") + "/long_document.pdf";
  ASSERT_TRUE(RenderPdf(c, pdf));
  // Converted back to CP1252 so that the euro sign is again the single byte \x80 used when
  // printing.
  const std::string text = Utf8ToCp1252(RunCommand("pdftotext -enc UTF-8 '" + pdf + "' -"));
  // Samples both ends: 1049 is page 1, row 49 (1 * 1000 + 49), and 60000 is page 60, row 0.
  for (const std::string& expected : {std::string("Page 1 sur 60"), std::string("Page 60 sur 60"),
                                      std::string("1049 \x80"), std::string("60000 \x80")})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  EXPECT_EQ(text.find("\x01"), std::string::npos);
  EXPECT_NE(RunCommand("pdfinfo '" + pdf + "'").find("Pages:           60"), std::string::npos);
}

}  // namespace
}  // namespace velmora
