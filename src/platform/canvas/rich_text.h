// A small rich-text model: paragraphs of runs with their own font, alignment
// and indents. It stands in for the rich-text control whose content the report
// canvas prints as one justified block (long law texts).
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas_fonts.h"

namespace velmora {

struct RichTextRun {
  std::string text;  // Windows-1252
  CanvasFont font;
};

struct RichTextParagraph {
  std::vector<RichTextRun> runs;
  int alignment = 1;  // 1 left, 2 right, 3 centre
  double leftIndent = 0;  // mm
  double rightIndent = 0;
};

class RichTextBlock {
 public:
  void Clear() { paragraphs_.clear(); }
  // Attributes of the text inserted from now on.
  void SetAttributes(const CanvasFont& font, int alignment, double leftIndent,
                     double rightIndent) {
    font_ = font;
    alignment_ = alignment;
    leftIndent_ = leftIndent;
    rightIndent_ = rightIndent;
  }
  void Insert(const std::string& text) {
    if (paragraphs_.empty()) NewParagraph();
    RichTextParagraph& p = paragraphs_.back();
    p.alignment = alignment_;
    p.leftIndent = leftIndent_;
    p.rightIndent = rightIndent_;
    p.runs.push_back({text, font_});
  }
  void NewParagraph() {
    RichTextParagraph p;
    p.alignment = alignment_;
    p.leftIndent = leftIndent_;
    p.rightIndent = rightIndent_;
    p.runs.push_back({"", font_});  // an empty paragraph keeps its line height
    paragraphs_.push_back(std::move(p));
  }
  const std::vector<RichTextParagraph>& Paragraphs() const { return paragraphs_; }

 private:
  std::vector<RichTextParagraph> paragraphs_;
  CanvasFont font_;
  int alignment_ = 1;
  double leftIndent_ = 0;
  double rightIndent_ = 0;
};

}  // namespace velmora
