#include "platform/host/window_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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

bool ParseColumnKind(const std::string& word, ColumnKind* kind) {
  const std::string w = UpperAscii(word);
  if (w == "TEXT") *kind = ColumnKind::Text;
  else if (w == "DATE") *kind = ColumnKind::Date;
  else if (w == "AMOUNT") *kind = ColumnKind::Amount;
  else if (w == "HIDDEN") *kind = ColumnKind::Hidden;
  else return false;
  return true;
}

// "1=Monsieur 2=Madame 6=Union libre": a word with "=" opens a code, the
// words after it up to the next code are its label.
bool ParseChoices(const std::vector<std::string>& words, std::size_t first,
                  std::vector<CatalogueChoice>* out, std::string* why) {
  for (std::size_t i = first; i < words.size(); ++i) {
    const std::string& word = words[i];
    const std::size_t equal = word.find('=');
    if (equal == std::string::npos) {
      if (out->empty()) {
        *why = "expected CODE=LABEL, found " + word;
        return false;
      }
      out->back().label += " " + Utf8ToCp1252(word);
      continue;
    }
    CatalogueChoice c{Utf8ToCp1252(word.substr(0, equal)), Utf8ToCp1252(word.substr(equal + 1))};
    if (c.code.empty()) {
      *why = "a value without its code: " + word;
      return false;
    }
    for (const CatalogueChoice& other : *out) {
      if (other.code == c.code) {
        *why = "code " + c.code + " twice";
        return false;
      }
    }
    out->push_back(std::move(c));
  }
  for (const CatalogueChoice& c : *out) {
    if (c.label.empty()) {
      *why = "code " + c.code + " has no label";
      return false;
    }
  }
  if (out->empty()) *why = "expected: values NAME CODE=LABEL...";
  return !out->empty();
}

// The words of a line, split at blanks as a stream would split them.
std::vector<std::string> Words(const std::string& line) {
  const auto blanc = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  std::vector<std::string> words;
  std::size_t p = 0;
  while (true) {
    while (p < line.size() && blanc(line[p])) ++p;
    if (p == line.size()) return words;
    const std::size_t debut = p;
    while (p < line.size() && !blanc(line[p])) ++p;
    words.emplace_back(line, debut, p - debut);
  }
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
  // A button of its own answers as Enter would, unless it names its code.
  for (const auto& f : fields)
    if (f.answer == u || (f.kind == FieldKind::Button && f.answer.empty() && u == "RET"))
      return true;
  return false;
}

bool WindowCatalogue::Parse(const std::string& name, const std::string& utf8,
                            WindowDescription* out, std::string* error) {
  WindowDescription d;
  d.name = UpperAscii(name);
  int number = 0;
  int group = -1;
  // A field declared above the line.
  auto declared = [&d](const std::string& word) {
    const std::string name = UpperAscii(Utf8ToCp1252(word));
    return std::find_if(d.fields.begin(), d.fields.end(),
                        [&](const CatalogueField& f) { return f.name == name; });
  };
  auto fail = [&](const std::string& why) {
    if (error) *error = name + ".win line " + std::to_string(number) + ": " + why;
    return false;
  };
  for (std::size_t debut = 0; debut < utf8.size();) {
    const std::size_t fin = std::min(utf8.find('\n', debut), utf8.size());
    const std::string line = StripComment(utf8.substr(debut, fin - debut));
    debut = fin + 1;
    ++number;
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
      if (w.size() > 3) f.caption = Utf8ToCp1252(RestAfterWords(line, 3));
      if (f.kind == FieldKind::Button) f.group = group;
      f.line = number;
      if (d.FindField(f.name)) return fail("field " + w[1] + " twice");
      d.fields.push_back(std::move(f));
    } else if (verb == "VALUES") {
      if (w.size() < 3) return fail("expected: values NAME CODE=LABEL...");
      auto field = declared(w[1]);
      if (field == d.fields.end()) return fail("values for " + w[1] + ", not a field declared above");
      if (field->kind != FieldKind::Text && field->kind != FieldKind::Number)
        return fail("values for " + w[1] + ", which is not a text or number field");
      if (!field->values.empty()) return fail("values for " + w[1] + " twice");
      std::string why;
      if (!ParseChoices(w, 2, &field->values, &why)) return fail(why);
    } else if (verb == "WORDING") {
      if (w.size() < 3) return fail("expected: wording NAME TEXT");
      auto field = declared(w[1]);
      if (field == d.fields.end()) return fail("wording for " + w[1] + ", not a field declared above");
      if (!field->wording.empty()) field->wording += "\n\n";
      field->wording += Utf8ToCp1252(RestAfterWords(line, 2));
    } else if (verb == "PRESS") {
      if (w.size() < 3 || w.size() > 4 || w[2].size() != 3)
        return fail("expected: press BUTTON CODE [SWITCH] (a 3-character code)");
      auto field = declared(w[1]);
      if (field == d.fields.end() || field->kind != FieldKind::Button)
        return fail("press for " + w[1] + ", not a button declared above");
      field->answer = UpperAscii(w[2]);
      if (w.size() == 4) {
        auto needs = declared(w[3]);
        if (needs == d.fields.end() || needs->kind != FieldKind::Switch)
          return fail("press needs " + w[3] + ", not a switch declared above");
        field->needs = needs->name;
      }
    } else if (verb == "BESIDE") {
      if (w.size() != 3) return fail("expected: beside FIELD LABEL");
      auto field = declared(w[1]);
      auto label = declared(w[2]);
      if (field == d.fields.end()) return fail("beside for " + w[1] + ", not a field declared above");
      if (label == d.fields.end() || label->kind != FieldKind::Label)
        return fail("beside " + w[2] + ", not a label declared above");
      field->caption_from = label->name;
    } else if (verb == "TABLE") {
      if (w.size() < 2) return fail("expected: table NAME COLUMN...");
      CatalogueTable t;
      t.name = UpperAscii(Utf8ToCp1252(w[1]));
      for (std::size_t i = 2; i < w.size(); ++i)
        t.columns.push_back(UpperAscii(Utf8ToCp1252(w[i])));
      t.kinds.assign(t.columns.size(), ColumnKind::Text);
      t.captions.assign(t.columns.size(), std::string());
      d.tables.push_back(std::move(t));
    } else if (verb == "COLUMN") {
      if (w.size() < 3) return fail("expected: column NAME KIND [CAPTION]");
      int column = 0;
      const CatalogueTable* found = d.FindColumn(Utf8ToCp1252(w[1]), &column);
      if (!found) return fail("column " + w[1] + " is not a column of a table declared above");
      CatalogueTable& t = d.tables[static_cast<std::size_t>(found - d.tables.data())];
      if (!ParseColumnKind(w[2], &t.kinds[column - 1])) return fail("unknown column kind " + w[2]);
      t.captions[column - 1] = Utf8ToCp1252(RestAfterWords(line, 3));
    } else if (verb == "GROUP") {
      const std::string title = Utf8ToCp1252(RestAfterWords(line, 1));
      if (title.empty()) {
        group = -1;
      } else {
        group = static_cast<int>(d.groups.size());
        d.groups.push_back(title);
      }
    } else if (verb == "LIST") {
      if (w.size() != 2) return fail("expected: list NAME");
      d.lists.push_back(UpperAscii(Utf8ToCp1252(w[1])));
    } else if (verb == "ANSWER") {
      if (w.size() < 2 || w[1].size() != 3)
        return fail("expected: answer CODE LABEL (a 3-character code)");
      d.answers.push_back({UpperAscii(w[1]), Utf8ToCp1252(RestAfterWords(line, 2)), group, number});
    } else if (verb == "ENTER") {
      if (w.size() != 2 || w[1].size() != 3) return fail("expected: enter CODE (a 3-character code)");
      if (!d.enter.empty()) return fail("enter twice");
      d.enter = UpperAscii(w[1]);
    } else {
      return fail("unknown line " + w[0]);
    }
  }
  if (!d.enter.empty() && !d.HasAnswer(d.enter))
    return fail("enter " + d.enter + ": no answer or button of the window gives it");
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
    const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    WindowDescription d;
    if (!Parse(path.stem().string(), text, &d, error)) return false;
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
