#include "platform/canvas/report_canvas.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/canvas/tied_blank.h"
#include "platform/clock.h"

namespace velmora {
namespace {

constexpr double kMmParPointPage = 25.4 / 72.0;
// Device pixels of a positive pen width, at the 254 dpi of the original
// printer setting.
constexpr double kMmPerPenPixel = 0.1;

struct Word {
  std::string text;
  CanvasFont font;
  double width;
  bool spaceBefore;
};

CanvasItem Shape(CanvasItem::Kind kind, double x1, double y1, double x2, double y2,
                 uint32_t penColour, double penWidth, int penStyle) {
  CanvasItem it;
  it.kind = kind;
  it.x = x1;
  it.y = y1;
  it.x2 = x2;
  it.y2 = y2;
  it.penColour = penColour;
  it.penWidth = penWidth;
  it.penStyle = penStyle;
  return it;
}

}  // namespace

std::string ResolvePageCount(const std::string& text, int pageCount) {
  std::string out = text;
  const std::string field = kPageCountField;
  for (size_t p = out.find(field); p != std::string::npos; p = out.find(field, p))
    out.replace(p, field.size(), std::to_string(pageCount));
  return out;
}

namespace {

// A row of underscores: a rule under figures, not a text.
bool IsRule(std::string_view text) {
  return !text.empty() && text.find_first_not_of('_') == std::string_view::npos;
}

}  // namespace

std::string ShortenToWidth(const CanvasFont& font, const std::string& text, double room) {
  if (text.empty() || TextWidthMm(font, text) <= room) return text;
  if (IsRule(text)) {
    // A rule is drawn as long as its room, without the mark.
    std::string rule = text;
    while (!rule.empty() && TextWidthMm(font, rule) > room) rule.pop_back();
    return rule;
  }
  const std::string mark(1, kEllipsis);
  // The longest beginning that fits with its mark, found in a few
  // measurements: widths grow with the length.
  size_t low = 0, high = text.size() - 1;
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (TextWidthMm(font, text.substr(0, mid) + mark) <= room)
      low = mid;
    else
      high = mid - 1;
  }
  size_t cut = low;
  if (cut < text.size() && text[cut] != ' ') {
    const size_t blank = text.rfind(' ', cut);
    if (blank != std::string::npos && blank > 0) cut = blank;
  }
  // No separator left hanging before the mark.
  while (cut > 0 && std::string_view(" /,:;-").find(text[cut - 1]) != std::string_view::npos)
    --cut;
  if (cut == 0) return TextWidthMm(font, mark) <= room ? mark : std::string();
  return text.substr(0, cut) + mark;
}

namespace {

// Windows-1252 letters: ASCII ones and the accented ones from 0xC0 on.
bool HasLetters(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
  });
}

// Whether a line may end at position i of the text: before a blank that
// French does not tie to what follows, or after a slash. Returns the line's
// length when it ends there, 0 when it may not.
size_t LineEndAt(const std::string& text, size_t i) {
  if (text[i] == '/') return i + 1;
  if (text[i] != ' ' || i == 0) return 0;
  const size_t next = text.find_first_not_of(' ', i);
  if (next == std::string::npos) return 0;
  return TiedBlank(std::string_view(text).substr(0, i), std::string_view(text).substr(next)) ? 0 : i;
}

std::string TrimmedRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

bool IsLetter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
}

// Windows-1252 lower case: ASCII and the accented capitals from 0xC0 on.
unsigned char LowerLetter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

bool IsVowel(char ch) {
  const unsigned char c = LowerLetter(ch);
  return std::string_view("aeiouy\xE0\xE2\xE4\xE6\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xFF\x9C")
             .find(static_cast<char>(c)) != std::string_view::npos;
}

// Two consonants French reads as one sound and never parts.
bool Inseparable(char first, char second) {
  const unsigned char a = LowerLetter(first), b = LowerLetter(second);
  if (b == 'h') return std::string_view("cpt").find(static_cast<char>(a)) != std::string_view::npos;
  if (a == 'g' && b == 'n') return true;
  if (b == 'r') return std::string_view("bcdfgkptv").find(static_cast<char>(a)) != std::string_view::npos;
  if (b == 'l') return std::string_view("bcfgkp").find(static_cast<char>(a)) != std::string_view::npos;
  return false;
}

// Where a word too long for a line alone is split, and the piece that ends
// the line: after its own hyphen when one fits ("frais-"), else between two
// syllables with a hyphen added (MayBreakWordAt), three letters at least
// before it. 0 when no piece fits.
size_t WordSplit(const CanvasFont& font, const std::string& word, double room, std::string* piece) {
  size_t best = 0;
  bool ownHyphen = false;
  for (size_t n = 3; n + 2 <= word.size(); ++n) {
    const bool own = word[n - 1] == '-';
    if (!own && !MayBreakWordAt(word, n)) continue;
    const std::string p = word.substr(0, n) + (own ? "" : "-");
    if (TextWidthMm(font, p) > room) break;
    if (own || !ownHyphen) {
      best = n;
      ownHyphen = own;
      *piece = p;
    }
  }
  return best;
}

// A text left on one line: it fits, may not wrap, or has no words to wrap.
bool OnOneLine(const CanvasFont& font, std::string_view text, double room, int maxLines) {
  return maxLines <= 1 || TextWidthMm(font, text) <= room || !HasLetters(text);
}

}  // namespace

bool MayBreakWordAt(std::string_view word, size_t n) {
  if (n == 0 || n >= word.size() || !IsLetter(word[n - 1]) || !IsLetter(word[n])) return false;
  // The run of letters the break falls in: after an apostrophe or a hyphen,
  // "d'emprunts" is broken as "emprunts".
  size_t start = n, end = n;
  while (start > 0 && IsLetter(word[start - 1])) --start;
  while (end < word.size() && IsLetter(word[end])) ++end;
  // Never one or two letters alone on the next line, nor one on this one.
  if (n - start < 2 || end - n < 3) return false;
  if (IsVowel(word[n - 1]) && IsVowel(word[n])) return false;
  // The consonants around the break, between two vowels.
  size_t first = n, last = n;
  while (first > start && !IsVowel(word[first - 1])) --first;
  while (last < end && !IsVowel(word[last])) ++last;
  if (first == start || last == end) return false;
  const size_t consonants = last - first;
  if (consonants == 0) return false;
  // The next syllable opens with the last consonant, or the last two when
  // they sound as one ("em-prunts", "mes-triel", "An-née", "ma-jo-ra-tion").
  size_t opening = 1;
  if (consonants >= 2 && Inseparable(word[last - 2], word[last - 1])) opening = 2;
  if (opening == 2 && consonants == 2) return n == first;
  return n == last - opening;
}

std::vector<std::string> WrapToWidth(const CanvasFont& font, const std::string& text,
                                     double room, int maxLines) {
  if (OnOneLine(font, text, room, maxLines)) return {ShortenToWidth(font, text, room)};
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const std::string rest = text.substr(start);
    if (static_cast<int>(lines.size()) + 1 == maxLines || TextWidthMm(font, rest) <= room) {
      // Blanks a producer pads its label with take no room on the last line.
      lines.push_back(ShortenToWidth(font, TrimmedRight(rest), room));
      break;
    }
    // The longest run of whole words that fits (widths grow with the length).
    size_t end = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
      const size_t len = LineEndAt(rest, i);
      if (len == 0) continue;
      if (TextWidthMm(font, TrimmedRight(rest.substr(0, len))) > room) break;
      end = len;
    }
    if (end == 0) {
      // A first word too long for a line alone: split, the rest on the
      // next lines; shortened only when no piece of it fits.
      size_t word = 1;
      while (word < rest.size() && LineEndAt(rest, word) == 0) ++word;
      end = word < rest.size() ? LineEndAt(rest, word) : rest.size();
      const std::string mot = TrimmedRight(rest.substr(0, end));
      std::string piece;
      const size_t split = TextWidthMm(font, mot) <= room ? 0 : WordSplit(font, mot, room, &piece);
      if (split > 0) {
        lines.push_back(piece);
        end = split;
      } else {
        lines.push_back(ShortenToWidth(font, mot, room));
      }
    } else {
      lines.push_back(TrimmedRight(rest.substr(0, end)));
    }
    start += end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  return lines;
}

CanvasFont FontToFit(const CanvasFont& font, const std::string& text, double room, int maxLines) {
  auto whole = [&](const CanvasFont& f) {
    if (maxLines <= 1) return TextWidthMm(f, text) <= room;
    const std::vector<std::string> lines = WrapToWidth(f, text, room, maxLines);
    return std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.empty() || l.back() == kEllipsis;
    });
  };
  if (text.empty() || IsRule(text) || whole(font)) return font;
  // A header or label is set a little smaller rather than cut to a stub; past
  // the smallest size that still reads, it is cut as before.
  const double smallest = std::max(kSmallestFittedSize, font.size * 0.7);
  CanvasFont f = font;
  for (f.size = font.size - 0.5; f.size >= smallest - 1e-9; f.size -= 0.5)
    if (whole(f)) return f;
  return font;
}

int WrappedLineCount(const CanvasFont& font, std::string_view text, double room, int maxLines) {
  // A text on one line is not copied to be measured again.
  if (OnOneLine(font, text, room, maxLines)) return 1;
  return static_cast<int>(WrapToWidth(font, std::string(text), room, maxLines).size());
}

ReportCanvas::ReportCanvas() {
  Restart();
}

void ReportCanvas::Restart() {
  finished_.Clear();
  pagesRead_.clear();
  pagesRead_.shrink_to_fit();
  current_ = CanvasPage{landscape_, {}};
  keep_ = false;
  outline_.clear();
  info_ = {};
  outlineWaiting_ = 0;
  role_ = ItemRole::Body;
  tabs_.clear();
  nextTab_ = 0;
  area_.reset();
  AdjustLineHeight();
  Home();
}

void ReportCanvas::StartFirstPage() {
  const bool blank = finished_.Size() == 0 && current_.items.empty();
  std::vector<CanvasOutlineEntry> outline = std::move(outline_);
  const CanvasDocumentInfo info = info_;
  const size_t waiting = outlineWaiting_;
  Restart();
  if (!blank) return;
  outline_ = std::move(outline);
  info_ = info;
  outlineWaiting_ = waiting;
}

bool ReportCanvas::SaysNothing(const CanvasPage& page) {
  return std::none_of(page.items.begin(), page.items.end(),
                      [](const CanvasItem& it) { return RoleSaysSomething(it.role); });
}

void ReportCanvas::NewPage() {
  // Its items drawn, numbered as the next page will be.
  if (!CurrentLeftOut()) {
    finished_.Append(current_);
  } else {
    // Its own outline entries would lead to another page: they go with it.
    // A top-level entry still waiting for its title belongs to a page to come.
    const int n = PageNumber();
    size_t w = outlineWaiting_;
    for (size_t i = outline_.size(); i-- > 0;) {
      if (outline_[i].page != n || (i >= outlineWaiting_ && outline_[i].level == 1)) continue;
      outline_.erase(outline_.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < outlineWaiting_) --w;
    }
    outlineWaiting_ = w;
  }
  keep_ = false;
  // Keeps the items' room for the next page.
  current_.items.clear();
  current_.landscape = landscape_;
  Home();
}

CanvasPage& ReportCanvas::Page() { return current_; }

CanvasItem& ReportCanvas::Add(CanvasItem&& item) {
  item.role = area_ ? areaRole_ : role_;
  if (item.role == ItemRole::Title && item.kind == CanvasItem::Kind::Text) {
    for (; outlineWaiting_ < outline_.size(); ++outlineWaiting_) {
      if (outline_[outlineWaiting_].level > 1) continue;
      outline_[outlineWaiting_].page = PageNumber();
      outline_[outlineWaiting_].y = item.y;
    }
  }
  return Page().items.emplace_back(std::move(item));
}

double ReportCanvas::PageWidth() const { return current_.Width(); }
double ReportCanvas::PageHeight() const { return current_.Height(); }

bool ReportCanvas::PageLandscape(int number) const {
  if (number < 1 || number > PageCount()) return false;
  return number == PageNumber() ? current_.landscape
                               : finished_.Landscape(static_cast<size_t>(number - 1));
}

const CanvasPage* ReportCanvas::PageForDrawing(int number, CanvasPage* scratch) const {
  if (number < 1 || number > PageCount()) return nullptr;
  if (number == PageNumber()) return &current_;
  return finished_.Load(static_cast<size_t>(number - 1), scratch) ? scratch : nullptr;
}

const std::vector<CanvasPage>& ReportCanvas::Pages() const {
  const size_t finished = finished_.Size();
  // The last page read may have been the current one, since grown or finished.
  if (!pagesRead_.empty()) {
    const size_t last = pagesRead_.size() - 1;
    CanvasPage& read = pagesRead_.back();
    const size_t now = last < finished ? finished_.ItemCount(last) : current_.items.size();
    if (read.items.size() != now) {
      if (last < finished) {
        CanvasPage whole;
        finished_.Load(last, &whole);
        read.items.insert(read.items.end(), whole.items.begin() + read.items.size(),
                          whole.items.end());
      } else {
        read.items.insert(read.items.end(), current_.items.begin() + read.items.size(),
                          current_.items.end());
      }
    }
  }
  while (pagesRead_.size() < finished) {
    const size_t next = pagesRead_.size();
    finished_.Load(next, &pagesRead_.emplace_back());
  }
  // The current page, unless it is left out were it to stay the last.
  if (pagesRead_.size() == finished && !CurrentLeftOut()) pagesRead_.push_back(current_);
  return pagesRead_;
}

void ReportCanvas::SetMargins(double left, double right, double top, double bottom) {
  marginLeft_ = left;
  marginRight_ = right;
  marginTop_ = top;
  marginBottom_ = bottom;
}

void ReportCanvas::SetSection(double left, double top, double right, double bottom) {
  sectionLeft_ = left;
  sectionTop_ = top;
  sectionRight_ = right;
  sectionBottom_ = bottom;
}

void ReportCanvas::GotoXY(double x, double y) {
  x_ = x;
  y_ = y;
}

void ReportCanvas::Home() {
  x_ = sectionLeft_;
  y_ = sectionTop_;
}

void ReportCanvas::NewLine() {
  y_ += lineHeight_;
  x_ = sectionLeft_;
}

void ReportCanvas::AdjustLineHeight() { lineHeight_ = LineHeightMm(font_); }

bool ReportCanvas::SaveFont(int slot) {
  if (slot < 1 || slot > 10) return false;
  slots_[slot - 1] = font_;
  return true;
}

bool ReportCanvas::RestoreFont(int slot) {
  if (!HasFontSlot(slot)) return false;
  font_ = *slots_[slot - 1];
  return true;
}

bool ReportCanvas::HasFontSlot(int slot) const {
  return slot >= 1 && slot <= 10 && slots_[slot - 1].has_value();
}

void ReportCanvas::ResetDrawingState() {
  font_ = CanvasFont{};
  penColour_ = 0;
  penWidth_ = 0.2;
  penStyle_ = 0;
  brushColour_ = 0xFFFFFF;
  tabFill_ = 0xFFFFFF;
  ClearTabs();
  AdjustLineHeight();
}

void ReportCanvas::SetPen(uint32_t colour, double width, int style) {
  penColour_ = colour;
  penStyle_ = style;
  if (width < 0)
    penWidth_ = -width * kMmParPointPage;
  else if (width > 0)
    penWidth_ = width * kMmPerPenPixel;
  else
    penWidth_ = kMmPerPenPixel;
}

double ReportCanvas::BaselineIn(double top, double height) const {
  // Text sits at the bottom of its line, so that a row whose line was made
  // high for its biggest cell keeps every cell on one baseline.
  const FontMetricsMm m = MetricsMm(font_);
  return top + std::max(height, m.lineHeight) - m.descent -
         std::max(0.0, m.lineHeight - m.ascent - m.descent);
}

void ReportCanvas::AddText(std::string text, Justify j, double x, double width, double room) {
  AddText(std::move(text), j, x, width, room, y_, Baseline());
}

void ReportCanvas::AddText(std::string text, Justify j, double x, double width, double room,
                           double top, double baseline) {
  if (text.empty()) return;
  CanvasItem it;
  it.kind = CanvasItem::Kind::Text;
  it.text = std::move(text);
  it.font = font_;
  it.justify = j;
  it.x = x;
  it.y = top;
  it.baseline = baseline;
  it.width = width;
  it.room = room;
  Add(std::move(it));
}

void ReportCanvas::PrintLeft(const std::string& text, double x) {
  AddText(text, Justify::Left, x, 0);
  x_ = x + TextWidth(text);
}

void ReportCanvas::PrintRight(const std::string& text, double x) {
  AddText(text, Justify::Right, x, 0);
  x_ = x;
}

void ReportCanvas::PrintCenter(const std::string& text, double x) {
  AddText(text, Justify::Center, x, 0);
  x_ = x + TextWidth(text) / 2;
}

void ReportCanvas::PrintBlock(const std::string& text, double x, double width) {
  // A text that fits its line is a paragraph's last line: it keeps its own
  // spacing rather than being spread over the whole width.
  AddText(text, TextWidth(text) <= width ? Justify::Left : Justify::Block, x, width);
  x_ = x + width;
}

void ReportCanvas::BeginHeaderArea() {
  if (!area_) area_ = Saved{sectionLeft_, sectionTop_, sectionRight_, sectionBottom_, x_, y_};
  areaRole_ = ItemRole::Header;
  AdjustLineHeight();
  y_ = marginTop_;
  x_ = marginLeft_;
}

void ReportCanvas::BeginFooterArea() {
  if (!area_) area_ = Saved{sectionLeft_, sectionTop_, sectionRight_, sectionBottom_, x_, y_};
  areaRole_ = ItemRole::Footer;
  AdjustLineHeight();
  y_ = PageHeight() - marginBottom_ - lineHeight_;
  x_ = marginLeft_;
}

void ReportCanvas::EndArea() {
  if (!area_) return;
  SetSection(area_->left, area_->top, area_->right, area_->bottom);
  x_ = area_->x;
  y_ = area_->y;
  area_.reset();
}

void ReportCanvas::PrintHeaderLine(const std::string& text, Justify justify) {
  const double left = marginLeft_;
  const double right = PageWidth() - marginRight_;
  switch (justify) {
    case Justify::Right:
      AddText(text, Justify::Right, right, 0);
      break;
    case Justify::Center:
      AddText(text, Justify::Center, (left + right) / 2, 0);
      break;
    default:
      AddText(text, Justify::Left, left, 0);
      break;
  }
}

void ReportCanvas::ClearTabs() {
  tabs_.clear();
  nextTab_ = 0;
  tabLines_ = 1;
}

void ReportCanvas::SetTabLines(int lines) {
  tabLines_ = std::max(lines, 1);
  lineHeight_ *= tabLines_;
}

void ReportCanvas::SetTab(double x, Justify justify, double width, double margin,
                          int boxLines, int shade) {
  tabs_.push_back(Tab{x, width, margin, justify, boxLines, shade, tabFill_, penColour_,
                      penWidth_, penStyle_});
}

void ReportCanvas::PrintTab(const std::string& text) {
  if (nextTab_ >= tabs_.size()) return;
  const Tab& t = tabs_[nextTab_++];
  const double top = y_;
  const double bottom = y_ + lineHeight_;
  if (t.shade > 0) {
    // The shade is a percentage of the fill colour over white.
    auto mix = [&](int shift) {
      const int c = static_cast<int>((t.fill >> shift) & 0xFF);
      return static_cast<uint32_t>(255 - (255 - c) * t.shade / 100) << shift;
    };
    CanvasItem box =
        Shape(CanvasItem::Kind::Rectangle, t.x, top, t.x + t.width, bottom, 0, 0, 0);
    box.stroke = false;
    box.fill = true;
    box.fillColour = mix(0) | mix(8) | mix(16);
    Add(std::move(box));
  }
  auto edge = [&](double x1, double y1, double x2, double y2) {
    Add(Shape(CanvasItem::Kind::Line, x1, y1, x2, y2, t.penColour, t.penWidth, t.penStyle));
  };
  if (t.boxLines & 1) edge(t.x, top, t.x, bottom);
  if (t.boxLines & 2) edge(t.x + t.width, top, t.x + t.width, bottom);
  if (t.boxLines & 4) edge(t.x, top, t.x + t.width, top);
  if (t.boxLines & 8) edge(t.x, bottom, t.x + t.width, bottom);

  const double room = std::max(0.0, t.width - 2 * t.margin);
  const double x = t.justify == Justify::Right    ? t.x + t.width - t.margin
                   : t.justify == Justify::Center ? t.x + t.width / 2
                                                  : t.x + t.margin;
  const Justify j = t.justify == Justify::Right || t.justify == Justify::Center
                        ? t.justify
                        : Justify::Left;
  const CanvasFont asked = font_;
  font_ = FontToFit(asked, text, room, tabLines_);
  if (tabLines_ == 1) {
    AddText(ShortenToWidth(font_, text, room), j, x, 0, room);
  } else {
    // A grown row: its lines from the top, each as high as the row's first.
    const double line = lineHeight_ / tabLines_;
    std::vector<std::string> lines = WrapToWidth(font_, text, room, tabLines_);
    for (size_t k = 0; k < lines.size(); ++k) {
      const double top = y_ + static_cast<double>(k) * line;
      AddText(std::move(lines[k]), j, x, 0, room, top, BaselineIn(top, line));
    }
  }
  font_ = asked;
}

void ReportCanvas::Line(double x1, double y1, double x2, double y2) {
  Add(Shape(CanvasItem::Kind::Line, x1, y1, x2, y2, penColour_, penWidth_, penStyle_));
}

void ReportCanvas::Rectangle(double x1, double y1, double x2, double y2, bool fill) {
  CanvasItem r = Shape(CanvasItem::Kind::Rectangle, x1, y1, x2, y2, penColour_,
                       penWidth_, penStyle_);
  r.fill = fill;
  r.fillColour = brushColour_;
  Add(std::move(r));
}

void ReportCanvas::StretchDraw(double x1, double y1, double x2, double y2,
                               const PicturePtr& picture) {
  if (!picture) return;
  CanvasItem p = Shape(CanvasItem::Kind::Picture, x1, y1, x2, y2, 0, 0, 0);
  p.picture = picture;
  Add(std::move(p));
}

void ReportCanvas::PrintMemo(const RichTextBlock& block, double left, double right) {
  const CanvasFont saved = font_;
  const double savedLine = lineHeight_;
  for (const RichTextParagraph& para : block.Paragraphs()) {
    const double l = left + para.leftIndent;
    const double r = std::max(l + 1, right - para.rightIndent);
    // Split the runs into words, remembering where a blank separated them.
    std::vector<Word> words;
    double paraLine = 0;
    for (const RichTextRun& run : para.runs) {
      paraLine = std::max(paraLine, LineHeightMm(run.font));
      size_t i = 0;
      bool space = !words.empty() && (run.text.empty() || run.text[0] == ' ');
      while (i < run.text.size()) {
        if (run.text[i] == ' ') {
          space = true;
          ++i;
          continue;
        }
        size_t j = run.text.find(' ', i);
        if (j == std::string::npos) j = run.text.size();
        std::string w = run.text.substr(i, j - i);
        words.push_back({w, run.font, TextWidthMm(run.font, w), space});
        space = false;
        i = j;
      }
    }
    if (paraLine <= 0) paraLine = LineHeightMm(font_);
    // Lay the words out line by line.
    size_t first = 0;
    if (words.empty()) {
      lineHeight_ = paraLine;
      NewLine();
      continue;
    }
    while (first < words.size()) {
      double used = 0;
      size_t last = first;
      double lineHigh = 0;
      while (last < words.size()) {
        const CanvasFont& f = words[last].font;
        const double gap = (last > first && words[last].spaceBefore)
                               ? TextWidthMm(f, " ")
                               : 0;
        if (last > first && used + gap + words[last].width > r - l) break;
        used += gap + words[last].width;
        lineHigh = std::max(lineHigh, LineHeightMm(f));
        ++last;
      }
      // A figure's groups and its unit go to the next line together.
      const auto tied = [&](size_t k) {
        return !words[k].spaceBefore || TiedBlank(words[k - 1].text, words[k].text);
      };
      size_t end = last;
      while (end < words.size() && end > first + 1 && tied(end)) --end;
      if (end < last && end > first) {
        last = end;
        used = 0;
        lineHigh = 0;
        for (size_t k = first; k < last; ++k) {
          used += (k > first && words[k].spaceBefore ? TextWidthMm(words[k].font, " ") : 0) + words[k].width;
          lineHigh = std::max(lineHigh, LineHeightMm(words[k].font));
        }
      }
      if (y_ + lineHigh > sectionBottom_ && y_ > sectionTop_) NewPage();
      lineHeight_ = lineHigh;
      const bool lastLine = last >= words.size();
      int gaps = 0;
      for (size_t k = first + 1; k < last; ++k) gaps += words[k].spaceBefore ? 1 : 0;
      double extra = 0;
      double x = l;
      if (para.alignment == 2) {
        x = r - used;
      } else if (para.alignment == 3) {
        x = l + (r - l - used) / 2;
      } else if (!lastLine && gaps > 0) {
        extra = (r - l - used) / gaps;
      }
      for (size_t k = first; k < last; ++k) {
        if (k > first && words[k].spaceBefore) x += TextWidthMm(words[k].font, " ") + extra;
        font_ = words[k].font;
        AddText(words[k].text, Justify::Left, x, 0);
        x += words[k].width;
      }
      NewLine();
      first = last;
    }
  }
  font_ = saved;
  lineHeight_ = savedLine;
}

std::string ReportCanvas::DateText() const {
  const ClockReading now = ClockNow();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", now.day, now.month, now.year);
  return buf;
}

bool ReportCanvas::PageHolds(ItemRole role) const {
  return std::any_of(current_.items.begin(), current_.items.end(),
                     [role](const CanvasItem& it) { return it.role == role; });
}

namespace {

// An item's top and bottom as a reader sees them: a text from its ascent to
// its descent, a shape between its corners. Blank texts take no room.
std::optional<std::pair<double, double>> VerticalExtent(const CanvasItem& it) {
  if (it.kind != CanvasItem::Kind::Text)
    return std::make_pair(std::min(it.y, it.y2), std::max(it.y, it.y2));
  if (it.text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return std::make_pair(it.baseline - FontAscentMm(it.font), it.baseline + FontDescentMm(it.font));
}

}  // namespace

double ReportCanvas::FooterTop() const {
  double top = PageHeight();
  for (const CanvasItem& it : current_.items)
    if (it.role == ItemRole::Footer)
      if (const auto e = VerticalExtent(it)) top = std::min(top, e->first);
  return top;
}

double ReportCanvas::LiftAboveFooter(size_t first, double gap) {
  std::vector<CanvasItem>& items = current_.items;
  double above = -1, top = PageHeight(), bottom = -1;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].role == ItemRole::Footer || (i >= first && items[i].role == ItemRole::Header))
      continue;
    const auto e = VerticalExtent(items[i]);
    if (!e) continue;
    if (i < first) {
      above = std::max(above, e->second);
    } else {
      top = std::min(top, e->first);
      bottom = std::max(bottom, e->second);
    }
  }
  const double footer = FooterTop();
  if (bottom < 0 || footer >= PageHeight()) return 0;
  const double lift = std::min(bottom - (footer - gap), top - std::max(above, 0.0));
  if (lift <= 0) return 0;
  for (size_t i = first; i < items.size(); ++i) {
    CanvasItem& it = items[i];
    if (it.role == ItemRole::Header || it.role == ItemRole::Footer) continue;
    it.y -= lift;
    if (it.kind == CanvasItem::Kind::Text)
      it.baseline -= lift;
    else
      it.y2 -= lift;
  }
  y_ -= lift;
  return lift;
}

void ReportCanvas::NameDocument(const CanvasDocumentInfo& info) {
  if (info_.title.empty()) info_.title = info.title;
  if (info_.author.empty()) info_.author = info.author;
  if (info_.subject.empty()) info_.subject = info.subject;
}

void ReportCanvas::AddOutline(const std::string& title, int level, bool newGroup) {
  for (auto e = outline_.rbegin(); !newGroup && e != outline_.rend(); ++e) {
    if (e->level == level && e->title == title) return;
    if (e->level < level) break;
  }
  outline_.push_back({title, level, PageNumber(), y_});
}

}  // namespace velmora
