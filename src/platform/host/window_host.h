// The window host: the platform side of the host library. It keeps the stack
// of open windows with their fields, tables, lists and field states, carries
// out the command language the program sends, and hands what needs a user
// (an entry, a yes/no question, a message box) to a front end: the scripted
// one reads a scenario; an interactive one can be added behind the same
// interface without touching the program's bridge.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/window_catalogue.h"

namespace velmora {

class Transcript;

// A row or column number written as digits only; -1 for anything else.
int ReadRowNumber(const std::string& text);

// The cells of a table row (separated by tabs).
std::vector<std::string> SplitTabs(const std::string& row);

struct HostTable {
  std::vector<std::string> rows;  // cells separated by tabs
  int selected = 0;               // 1-based, 0 = none
};

struct HostList {
  std::vector<std::string> items;
  int selected = 0;
};

// One open window. Names are kept upper case; a field name may carry an
// index ("MONTANT,1"). A cell is "<table>,<column>,<row>" or, for a table the
// catalogue describes, "<column name>,<row>".
class HostWindow {
 public:
  HostWindow(std::string name, const WindowDescription* description);

  const std::string& name() const { return name_; }
  const WindowDescription* description() const { return description_; }

  std::string title;
  std::string current_field;
  std::map<std::string, std::string> fields;
  std::map<std::string, char> states;  // '+' editable, '-' read-only, 'G' greyed, 'I' hidden
  char default_state = '+';
  std::map<std::string, HostTable> tables;
  std::map<std::string, HostList> lists;

  // A field's value, a cell, a table's selected row or a list's selected item.
  std::string Value(const std::string& name) const;
  void SetValue(const std::string& name, const std::string& value);
  char State(const std::string& name) const;
  void SetState(const std::string& name, char state);
  bool IsSwitch(const std::string& name) const;

  // Whether the user can type into this field or cell; says why not.
  bool CanUserSet(const std::string& name, std::string* why) const;
  // Whether the name is a list or table that the user can select a row in.
  bool CanUserSelect(const std::string& name, int row, std::string* why) const;
  void Select(const std::string& name, int row);
  bool HasField(const std::string& name) const;

 private:
  struct Cell {
    std::string table;
    int column = 0;
    int row = 0;
  };
  bool ResolveCell(const std::string& name, Cell* cell) const;

  std::string name_;
  const WindowDescription* description_;
};

// What needs a user. Texts are Windows-1252.
class HostFrontEnd {
 public:
  virtual ~HostFrontEnd() = default;
  // The user works in the window until a key or button ends the entry;
  // returns the answer code. The front end may change fields, selections
  // and the current field of the window.
  virtual std::string RunEntry(HostWindow& window) = 0;
  // `top` is the window on top, or nullptr.
  virtual bool AskYesNo(const std::string& question, const HostWindow* top) = 0;
  virtual void ShowMessage(bool error, const std::string& text) = 0;
  // A window opened, or is about to close: an interactive front end shows
  // or removes it. The window lives until WindowClosing returns.
  virtual void WindowOpened(HostWindow&) {}
  virtual void WindowClosing(HostWindow&) {}
  // "MULTITACHE": the program lets the display catch up with what it set
  // (gauges, captions) while it works. `top` may be nullptr.
  virtual void ProcessPendingEvents(HostWindow*) {}
  // The host's folder and file choosers ("OuvrirSelecteurRepert",
  // "OuvrirSelecteurFichier"): the folder or files chosen, empty when the
  // user cancels. Paths as the user gave them.
  virtual std::string ChooseFolder(const std::string& start, const std::string& title) {
    (void)start;
    (void)title;
    return "";
  }
  virtual std::vector<std::string> ChooseFiles(const std::string& start, const std::string& name,
                                               const std::string& filter, bool several) {
    (void)start;
    (void)name;
    (void)filter;
    (void)several;
    return {};
  }
};

class WindowHost {
 public:
  // The catalogue and the transcript may be null.
  WindowHost(const WindowCatalogue* catalogue, HostFrontEnd* front_end,
             Transcript* transcript);

  // The host library's operations on the 240-byte exchange record.
  void InitModule(uint8_t* record);
  void Execute(uint8_t* record, const char* command);
  int ValeurRetour() const { return value_; }
  void TermModule(uint8_t* record);
  // The text a long-text handle of the record names (empty for 0).
  const char* LongText(uint32_t handle) const;

  // The front end in use; another may take its place (one that draws the
  // windows while a scenario answers them).
  HostFrontEnd* front_end() const { return front_end_; }
  void SetFrontEnd(HostFrontEnd* front_end) { front_end_ = front_end; }

  bool started() const { return started_; }
  HostWindow* Top();
  std::size_t OpenWindows() const { return windows_.size(); }
  std::string Variable(const std::string& name) const;
  void SetVariable(const std::string& name, const std::string& value);
  // Procedures of the host project called so far, in order, with their arguments.
  const std::vector<std::vector<std::string>>& ProcedureCalls() const { return calls_; }

 private:
  void Run(const std::string& command);
  void RunScreen(const std::vector<std::string>& parts, const std::string& command);
  void RunTable(const std::vector<std::string>& parts, const std::string& command);
  void RunList(const std::vector<std::string>& parts, const std::string& command);
  void RunProcedure(const std::vector<std::string>& call);
  void Open(const std::string& name);
  void Close();

  const WindowCatalogue* catalogue_;
  HostFrontEnd* front_end_;
  Transcript* transcript_;
  bool started_ = false;
  std::vector<std::unique_ptr<HostWindow>> windows_;
  std::map<std::string, std::string> variables_;
  std::vector<std::vector<std::string>> calls_;
  // Results of the last command.
  std::string text_;
  std::string answer_;
  int value_ = 0;
  std::string long_text_;
  uint32_t long_handle_ = 0;
};

}  // namespace velmora
