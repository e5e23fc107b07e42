// One page of the report canvas as a display list in millimetres (origin at
// the page's top left), and the items it is made of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/picture.h"

namespace velmora {

enum class Justify { Left, Right, Center, Block };

// What an item is part of, for the checks that read a finished page: the
// page header and footer, the heading rows of a table, a chapter or divider
// title, or the body.
enum class ItemRole : uint8_t { Body, Header, Footer, TableHeading, Title };

// Whether what a role marks says something of its own: a page (a Word
// section) holding only running headers, footers and titles says nothing.
inline bool RoleSaysSomething(ItemRole role) {
  return role != ItemRole::Header && role != ItemRole::Footer && role != ItemRole::Title;
}

struct CanvasItem {
  enum class Kind { Text, Line, Rectangle, Picture };
  Kind kind = Kind::Text;
  // Text: anchor x (left edge, right edge or centre by justify), line top y,
  // baseline, and for Block the width to spread the words over.
  std::string text;
  CanvasFont font;
  Justify justify = Justify::Left;
  double x = 0, y = 0, baseline = 0, width = 0;
  // Line, rectangle, picture: the second corner.
  double x2 = 0, y2 = 0;
  uint32_t penColour = 0;
  double penWidth = 0;  // mm
  int penStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 5 none
  bool stroke = true;
  bool fill = false;
  uint32_t fillColour = 0xFFFFFF;
  PicturePtr picture;
  ItemRole role = ItemRole::Body;
  // Text of a table cell: the width it had inside the cell's margins (0 for
  // a text that is not in a cell).
  double room = 0;
};

struct CanvasPage {
  bool landscape = false;
  std::vector<CanvasItem> items;
  double Width() const { return landscape ? 297 : 210; }
  double Height() const { return landscape ? 210 : 297; }
};

}  // namespace velmora
