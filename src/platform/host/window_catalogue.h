// The window catalogue: the suite's windows described as data, one file per
// window (<NAME>.win, UTF-8), so that the scripted host can check scenario
// steps and an interactive front end can draw the windows.
//
//   # comment
//   title   Aide en ligne
//   field   LETOPIC     text
//   field   XOUINON     switch
//   field   MAJ         button   Mettre à jour
//   field   CODE        hidden
//   table   TABLEVISION COL1 COL2 COL3
//   list    VISION01
//   answer  RET  Valider
//   answer  ESC  Fermer
//
// Field kinds: text, number, date, switch, memo, label, button, gauge, and
// hidden: a field the program sets and reads for itself, never drawn. A
// button may be followed by its caption; without one it shows its name.
// A table lists its column names; a cell is "<table>,<column number>,<row>"
// or "<column name>,<row>". Names compare without regard to case.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

enum class FieldKind { Text, Number, Date, Switch, Memo, Label, Button, Gauge, Hidden };

struct CatalogueField {
  std::string name;
  FieldKind kind = FieldKind::Text;
  std::string caption;  // a button's caption, Windows-1252; empty: its name
};

struct CatalogueTable {
  std::string name;
  std::vector<std::string> columns;
};

struct CatalogueAnswer {
  std::string code;
  std::string label;  // the button's label, Windows-1252
};

struct WindowDescription {
  std::string name;   // upper case, without ".WDW"
  std::string title;  // Windows-1252
  std::vector<CatalogueField> fields;
  std::vector<CatalogueTable> tables;
  std::vector<std::string> lists;
  std::vector<CatalogueAnswer> answers;

  const CatalogueField* FindField(const std::string& name) const;
  const CatalogueTable* FindTable(const std::string& name) const;
  // The table that has a column of this name, and the column's number (1-based).
  const CatalogueTable* FindColumn(const std::string& name, int* column) const;
  bool HasList(const std::string& name) const;
  bool HasAnswer(const std::string& code) const;
};

class WindowCatalogue {
 public:
  // Reads every *.win file of the folder. Returns false and says why (file
  // and line) on the first malformed file.
  bool LoadFolder(const std::string& folder, std::string* error);

  // Parses one description; `name` is the window's name.
  static bool Parse(const std::string& name, const std::string& utf8_text,
                    WindowDescription* out, std::string* error);

  void Add(WindowDescription description);
  const WindowDescription* Find(const std::string& name) const;
  std::size_t size() const { return windows_.size(); }

 private:
  std::map<std::string, WindowDescription> windows_;
};

// A line without its comment ("#" at the start or after a blank).
std::string StripComment(const std::string& line);

// Upper-cases ASCII letters: window, field and verb names are compared this way.
std::string UpperAscii(std::string text);

}  // namespace velmora
