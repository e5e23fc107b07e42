#include "platform/host/window_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text_encoding.h"

namespace velmora {
namespace {

bool ParseKind(const std::string& word, FieldKind* kind) {
  static const struct {
    const char* word;
    FieldKind kind;
  } kKinds[] = {{"TEXT", FieldKind::Text},     {"NUMBER", FieldKind::Number},
                {"DATE", FieldKind::Date},     {"SWITCH", FieldKind::Switch},
                {"MEMO", FieldKind::Memo},     {"LABEL", FieldKind::Label},
                {"BUTTON", FieldKind::Button}, {"GAUGE", FieldKind::Gauge},
                {"HIDDEN", FieldKind::Hidden}};
  const std::string w = UpperAscii(word);
  for (const auto& k : kKinds) {
    if (w == k.word) {
      *kind = k.kind;
      return true;
    }
  }
  return false;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The rest of the line after the first n words, trimmed.
std::string RestAfterWords(const std::string& line, int n) {
  std::size_t p = 0;
  for (int i = 0; i < n; ++i) {
    p = line.find_first_not_of(" \t", p);
    if (p == std::string::npos) return "";
    p = line.find_first_of(" \t", p);
    if (p == std::string::npos) return "";
  }
  p = line.find_first_not_of(" \t", p);
  if (p == std::string::npos) return "";
  std::size_t e = line.find_last_not_of(" \t\r");
  return line.substr(p, e - p + 1);
}

}  // namespace

std::string StripComment(const std::string& line) {
  // "#" opens a comment at the start of a line or after a blank, so that a
  // value may still hold the character.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  }
  return line;
}

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

const CatalogueField* WindowDescription::FindField(const std::string& n) const {
  const std::string u = UpperAscii(n);
  for (const auto& f : fields)
    if (f.name == u) return &f;
  return nullptr;
}

const CatalogueTable* WindowDescription::FindTable(const std::string& n) const {
  const std::string u = UpperAscii(n);
  for (const auto& t : tables)
    if (t.name == u) return &t;
  return nullptr;
}

const CatalogueTable* WindowDescription::FindColumn(const std::string& n,
                                                    int* column) const {
  const std::string u = UpperAscii(n);
  for (const auto& t : tables) {
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
      if (t.columns[i] == u) {
        if (column) *column = static_cast<int>(i) + 1;
        return &t;
      }
    }
  }
  return nullptr;
}

bool WindowDescription::HasList(const std::string& n) const {
  return std::find(lists.begin(), lists.end(), UpperAscii(n)) != lists.end();
}

bool WindowDescription::HasAnswer(const std::string& code) const {
  const std::string u = UpperAscii(code);
  for (const auto& a : answers)
    if (a.code == u) return true;
  return false;
}

bool WindowCatalogue::Parse(const std::string& name, const std::string& utf8,
                            WindowDescription* out, std::string* error) {
  WindowDescription d;
  d.name = UpperAscii(name);
  std::istringstream in(utf8);
  std::string raw;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = name + ".win line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, raw)) {
    ++number;
    std::string line = StripComment(raw);
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    const std::string verb = UpperAscii(w[0]);
    if (verb == "TITLE") {
      d.title = Utf8ToCp1252(RestAfterWords(line, 1));
    } else if (verb == "FIELD") {
      if (w.size() < 3) return fail("expected: field NAME KIND");
      CatalogueField f;
      f.name = UpperAscii(Utf8ToCp1252(w[1]));
      if (!ParseKind(w[2], &f.kind)) return fail("unknown field kind " + w[2]);
      if (w.size() > 3) {
        if (f.kind != FieldKind::Button) return fail("only a button takes a caption");
        f.caption = Utf8ToCp1252(RestAfterWords(line, 3));
      }
      if (d.FindField(f.name)) return fail("field " + w[1] + " twice");
      d.fields.push_back(f);
    } else if (verb == "TABLE") {
      if (w.size() < 2) return fail("expected: table NAME COLUMN...");
      CatalogueTable t;
      t.name = UpperAscii(Utf8ToCp1252(w[1]));
      for (std::size_t i = 2; i < w.size(); ++i)
        t.columns.push_back(UpperAscii(Utf8ToCp1252(w[i])));
      d.tables.push_back(t);
    } else if (verb == "LIST") {
      if (w.size() != 2) return fail("expected: list NAME");
      d.lists.push_back(UpperAscii(Utf8ToCp1252(w[1])));
    } else if (verb == "ANSWER") {
      if (w.size() < 2 || w[1].size() != 3)
        return fail("expected: answer CODE LABEL (a 3-character code)");
      d.answers.push_back({UpperAscii(w[1]), Utf8ToCp1252(RestAfterWords(line, 2))});
    } else {
      return fail("unknown line " + w[0]);
    }
  }
  *out = std::move(d);
  return true;
}

bool WindowCatalogue::LoadFolder(const std::string& folder, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    if (error) *error = "window catalogue folder not found: " + folder;
    return false;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && UpperAscii(entry.path().extension().string()) == ".WIN")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    WindowDescription d;
    if (!Parse(path.stem().string(), text.str(), &d, error)) return false;
    Add(std::move(d));
  }
  return true;
}

void WindowCatalogue::Add(WindowDescription description) {
  std::string key = description.name;
  windows_[key] = std::move(description);
}

const WindowDescription* WindowCatalogue::Find(const std::string& name) const {
  auto it = windows_.find(UpperAscii(name));
  return it == windows_.end() ? nullptr : &it->second;
}

}  // namespace velmora
