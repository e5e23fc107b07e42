#include "platform/canvas/page_list.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmora {
namespace {

std::string Hex(const std::string& text) {
  static const char digits[] = "0123456789abcdef";
  std::string h;
  for (unsigned char c : text) {
    h += digits[c >> 4];
    h += digits[c & 15];
  }
  return h.empty() ? "-" : h;
}

bool FromHex(const std::string& h, std::string* text) {
  text->clear();
  if (h == "-") return true;
  if (h.size() % 2) return false;
  for (size_t i = 0; i < h.size(); i += 2) {
    const std::string pair = h.substr(i, 2);
    char* end = nullptr;
    const long v = std::strtol(pair.c_str(), &end, 16);
    if (end != pair.c_str() + 2) return false;
    text->push_back(static_cast<char>(v));
  }
  return true;
}

}  // namespace

bool WritePageList(const ReportCanvas& canvas, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.precision(17);
  CanvasPage scratch;
  for (int n = 1; n <= canvas.PageCount(); ++n) {
    const CanvasPage* page = canvas.PageForDrawing(n, &scratch);
    if (!page) return false;
    out << "page " << (page->landscape ? 1 : 0) << "\n";
    for (const CanvasItem& it : page->items) {
      out << static_cast<int>(it.kind) << ' ' << static_cast<int>(it.role) << ' '
          << static_cast<int>(it.justify) << ' ' << it.x << ' ' << it.y << ' ' << it.baseline
          << ' ' << it.width << ' ' << it.x2 << ' ' << it.y2 << ' ' << it.room << ' '
          << Hex(it.font.face) << ' ' << it.font.size << ' ' << (it.font.bold ? 1 : 0)
          << (it.font.italic ? 1 : 0) << (it.font.underline ? 1 : 0) << ' '
          << Hex(ResolvePageCount(it.text, canvas.PageCount())) << "\n";
    }
  }
  return static_cast<bool>(out);
}

bool WritePageListIfAsked(const ReportCanvas& canvas, const std::string& pdfPath) {
  const char* folder = std::getenv("VELMORA_PAGE_LIST");
  if (!folder || !*folder) return true;
  return WritePageList(canvas, (std::filesystem::path(folder) /
                                (std::filesystem::path(pdfPath).filename().string() + ".pages"))
                                   .string());
}

bool ReadPageList(const std::string& path, std::vector<CanvasPage>* pages) {
  pages->clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    if (line.rfind("page ", 0) == 0) {
      std::string word;
      int landscape = 0;
      s >> word >> landscape;
      pages->push_back(CanvasPage{landscape != 0, {}});
      continue;
    }
    CanvasItem it;
    int kind = 0, role = 0, justify = 0;
    std::string face, flags, text;
    s >> kind >> role >> justify >> it.x >> it.y >> it.baseline >> it.width >> it.x2 >> it.y2 >>
        it.room >> face >> it.font.size >> flags >> text;
    if (!s || pages->empty() || kind < 0 || kind > 3 || role < 0 || role > 4 || justify < 0 ||
        justify > 3 || flags.size() != 3 || !FromHex(face, &it.font.face) ||
        !FromHex(text, &it.text)) {
      pages->clear();
      return false;
    }
    it.kind = static_cast<CanvasItem::Kind>(kind);
    it.role = static_cast<ItemRole>(role);
    it.justify = static_cast<Justify>(justify);
    it.font.bold = flags[0] == '1';
    it.font.italic = flags[1] == '1';
    it.font.underline = flags[2] == '1';
    pages->back().items.push_back(std::move(it));
  }
  return true;
}

}  // namespace velmora
