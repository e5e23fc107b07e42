// The window catalogue: the suite's windows described as data, one file per
// window (<NAME>.win, UTF-8), so that the scripted host can check scenario
// steps and an interactive front end can draw the windows.
//
//   # comment
//   title   Aide en ligne
//   field   LETOPIC     text
//   field   XOUINON     switch
//   field   MAJ         button   Mettre à jour
//   field   CIVILITE    number   &Civilité
//   values  CIVILITE    1=Monsieur 2=Madame
//   field   CODE        hidden
//   wording LETOPIC     Choisissez un sujet dans la liste.
//   table   TABLEVISION COL1 COL2 COL3
//   column  COL2        date     Création
//   list    VISION01
//   group   Dossiers
//   answer  RET  Valider
//   answer  ESC  Fermer
//   enter   TF0
//
// Field kinds: text, number, date, switch, memo, label, button, gauge, and
// hidden: a field the program sets and reads for itself, never drawn. Any
// field may be followed by its caption, which may mark its access key with
// "&"; without one a control shows its name. "values" gives the labels of a
// coded field's codes (a label may hold blanks). "wording" gives the text a
// field holds when its window opens (a notice's words); each further
// "wording" line of the field is a paragraph of its own. A table lists its column
// names; "column" gives one of them a kind (text, date, amount, hidden) and a
// caption; a cell is "<table>,<column number>,<row>" or "<column name>,<row>".
// "group" opens a titled group that the buttons declared after it join
// (answers and button fields), up to the next "group"; a bare "group" ends
// it. "press BUTTON CODE [SWITCH]" makes a button field end the entry with
// that answer code, and only while the switch is ticked when one is named
// (a notice accepted by ticking its box). "enter CODE" names the answer that
// Enter gives in a field of the window, its default button (else "RET").
// An answer without a label is a key of the window that no button shows
// (Escape). Names compare without regard to case.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

enum class FieldKind { Text, Number, Date, Switch, Memo, Label, Button, Gauge, Hidden };
// A hidden column holds the program's own key of the row: never drawn.
enum class ColumnKind { Text, Date, Amount, Hidden };

// One code of a coded field and the words it stands for.
struct CatalogueChoice {
  std::string code;
  std::string label;  // Windows-1252
};

struct CatalogueField {
  std::string name;
  FieldKind kind = FieldKind::Text;
  std::string caption;  // Windows-1252, "&" before the access key; empty: its name
  std::vector<CatalogueChoice> values;  // a coded field's codes; empty: typed freely
  std::string wording;                  // Windows-1252, its value at the opening
  int group = -1;                       // a button's group (index into groups), -1: none
  int line = 0;                         // in its file: a group keeps the file's order
  std::string answer;  // a button's own answer code; empty: it ends the entry as "RET"
  std::string needs;   // the switch that must be ticked for that answer, upper case
  // A label whose text the program sets is drawn as this field's caption
  // (a figure beside its wording); that label is not drawn on its own.
  std::string caption_from;
};

struct CatalogueTable {
  std::string name;
  std::vector<std::string> columns;
  // Parallel to `columns`.
  std::vector<ColumnKind> kinds;
  std::vector<std::string> captions;  // Windows-1252; empty: the column's name
};

struct CatalogueAnswer {
  std::string code;
  std::string label;  // the button's label, Windows-1252
  int group = -1;     // index into groups, -1: none
  int line = 0;
};

struct WindowDescription {
  std::string name;   // upper case, without ".WDW"
  std::string title;  // Windows-1252
  std::vector<CatalogueField> fields;
  std::vector<CatalogueTable> tables;
  std::vector<std::string> lists;
  std::vector<CatalogueAnswer> answers;
  std::vector<std::string> groups;  // the groups' titles, Windows-1252
  std::string enter;                // the answer Enter gives; empty: "RET"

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
