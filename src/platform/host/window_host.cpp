#include "platform/host/window_host.h"

#include <cmath>
#include <cstdlib>

#include "platform/host/exchange_record.h"
#include "platform/host/transcript.h"
#include "platform/user_actions.h"

namespace velmora {
namespace {

constexpr int kMaxRows = 100000;  // a row number beyond this is refused

std::string TrimBlanks(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  const std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

// Upper case for comparing verbs: ASCII letters, and "é"/"É" read as "E" so
// that the host's own spelling of "Exécute" matches.
std::string VerbCase(const std::string& s) {
  std::string u = UpperAscii(s);
  for (char& c : u)
    if (static_cast<unsigned char>(c) == 0xE9 || static_cast<unsigned char>(c) == 0xC9) c = 'E';
  return u;
}

// Splits at commas into at most max_parts parts (the last keeps its commas);
// the blanks that follow a comma are dropped.
std::vector<std::string> SplitCommand(const std::string& s, std::size_t max_parts) {
  std::vector<std::string> parts;
  std::size_t p = 0;
  while (true) {
    if (parts.size() + 1 == max_parts) {
      parts.push_back(s.substr(p));
      break;
    }
    const std::size_t c = s.find(',', p);
    parts.push_back(s.substr(p, c == std::string::npos ? std::string::npos : c - p));
    if (c == std::string::npos) break;
    p = c + 1;
    while (p < s.size() && s[p] == ' ') ++p;
  }
  return parts;
}

std::string JoinTabs(const std::vector<std::string>& cells) {
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) row += '\t';
    row += cells[i];
  }
  return row;
}

// `Exécute("Name", "arg", ...)`: the quoted texts in order. Single or double
// quotes; returns false when the text is not a call.
bool ParseCall(const std::string& text, std::vector<std::string>* call) {
  const std::size_t open = text.find('(');
  if (open == std::string::npos) return false;
  if (TrimBlanks(VerbCase(text.substr(0, open))) != "EXECUTE") return false;
  std::size_t p = open + 1;
  while (p < text.size()) {
    const char c = text[p];
    if (c == '"' || c == '\'') {
      const std::size_t end = text.find(c, p + 1);
      if (end == std::string::npos) return false;
      call->push_back(text.substr(p + 1, end - p - 1));
      p = end + 1;
    } else if (c == ')') {
      break;
    } else {
      ++p;
    }
  }
  return !call->empty();
}

int ReadNumber(const std::string& text) { return ReadRowNumber(TrimBlanks(text)); }

// An amount as a window shows it: blanks grouping the thousands, a comma or
// a point before the decimals; 0 when it is not a number.
double ReadAmount(const std::string& text) {
  std::string n;
  for (char c : text) {
    if (c == ' ' || static_cast<unsigned char>(c) == 0xA0) continue;
    n += c == ',' ? '.' : c;
  }
  char* end = nullptr;
  const double v = std::strtod(n.c_str(), &end);
  return end && *end == '\0' ? v : 0;
}

// The shares window's own computation of the values each person holds:
// the company's value by each part, or half their sum when held in common.
void ShowValuesHeld(HostWindow& w) {
  const double value = ReadAmount(w.Value("MONTANT3"));
  const double part1 = ReadAmount(w.Value("COEFF1")) / 100;
  const double part2 = ReadAmount(w.Value("COEFF2")) / 100;
  const bool common = TrimBlanks(w.Value("NUMFAM")) == "3";
  const auto shown = [](double x) {
    const long long r = std::llround(x);
    return r == 0 ? std::string() : std::to_string(r);
  };
  const std::string held1 = shown(common ? value * (part1 + part2) / 2 : value * part1);
  const std::string held2 = shown(common ? value * (part1 + part2) / 2 : value * part2);
  for (const char* f : {"MONTANT1", "MONTANT11"}) w.SetValue(f, held1);
  for (const char* f : {"MONTANT2", "MONTANT22"}) w.SetValue(f, held2);
}

}  // namespace

std::vector<std::string> SplitTabs(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t p = 0;
  while (true) {
    const std::size_t t = row.find('\t', p);
    cells.push_back(row.substr(p, t == std::string::npos ? std::string::npos : t - p));
    if (t == std::string::npos) break;
    p = t + 1;
  }
  return cells;
}

int ReadRowNumber(const std::string& text) {
  if (text.empty() || text.size() > 9) return -1;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// ---- HostWindow ----

HostWindow::HostWindow(std::string name, const WindowDescription* description)
    : name_(std::move(name)), description_(description) {
  if (!description_) return;
  title = description_->title;
  for (const CatalogueField& f : description_->fields)
    if (!f.wording.empty()) fields[f.name] = f.wording;
}

bool HostWindow::ResolveCell(const std::string& name, Cell* cell) const {
  const std::vector<std::string> parts = SplitCommand(UpperAscii(name), 4);
  if (parts.size() == 3) {
    const bool known = tables.count(parts[0]) ||
                       (description_ && description_->FindTable(parts[0]));
    const int column = ReadNumber(parts[1]);
    const int row = ReadNumber(parts[2]);
    if (known && column >= 1 && row >= 1) {
      *cell = {parts[0], column, row};
      return true;
    }
  }
  if (parts.size() == 2 && description_) {
    int column = 0;
    const CatalogueTable* t = description_->FindColumn(parts[0], &column);
    const int row = ReadNumber(parts[1]);
    if (t && row >= 1) {
      *cell = {t->name, column, row};
      return true;
    }
  }
  return false;
}

std::string HostWindow::Value(const std::string& name) const {
  const std::string key = UpperAscii(name);
  Cell cell;
  if (ResolveCell(key, &cell)) {
    // A table whose rows came by "LISTE,AJOUTE" keeps them as the list of
    // its name, as the front ends show them.
    const std::vector<std::string>* rows = nullptr;
    if (auto t = tables.find(cell.table); t != tables.end() && !t->second.rows.empty())
      rows = &t->second.rows;
    else if (auto l = lists.find(cell.table); l != lists.end())
      rows = &l->second.items;
    if (!rows || cell.row > static_cast<int>(rows->size())) return "";
    const auto cells = SplitTabs((*rows)[cell.row - 1]);
    return cell.column <= static_cast<int>(cells.size()) ? cells[cell.column - 1] : "";
  }
  if (auto t = tables.find(key); t != tables.end()) {
    const HostTable& table = t->second;
    if (table.selected >= 1 && table.selected <= static_cast<int>(table.rows.size()))
      return table.rows[table.selected - 1];
    return "";
  }
  if (auto l = lists.find(key); l != lists.end()) {
    const HostList& list = l->second;
    if (list.selected >= 1 && list.selected <= static_cast<int>(list.items.size()))
      return list.items[list.selected - 1];
    return "";
  }
  auto f = fields.find(key);
  return f == fields.end() ? "" : f->second;
}

void HostWindow::SetValue(const std::string& name, const std::string& value) {
  const std::string key = UpperAscii(name);
  Cell cell;
  if (ResolveCell(key, &cell)) {
    if (cell.row > kMaxRows || cell.column > 64) return;
    HostTable& table = tables[cell.table];
    if (static_cast<int>(table.rows.size()) < cell.row) table.rows.resize(cell.row);
    std::vector<std::string> cells = SplitTabs(table.rows[cell.row - 1]);
    if (static_cast<int>(cells.size()) < cell.column) cells.resize(cell.column);
    cells[cell.column - 1] = value;
    table.rows[cell.row - 1] = JoinTabs(cells);
    return;
  }
  // A list given a line number selects that line.
  if (auto l = lists.find(key); l != lists.end()) {
    const std::string n = TrimBlanks(value);
    if (!n.empty() && n.find_first_not_of("0123456789") == std::string::npos) {
      const int row = ReadNumber(n);
      if (row >= 1 && row <= static_cast<int>(l->second.items.size())) l->second.selected = row;
    }
  }
  fields[key] = value;
}

char HostWindow::State(const std::string& name) const {
  const std::string key = UpperAscii(name);
  auto s = states.find(key);
  if (s != states.end()) return s->second;
  // An indexed field or a cell takes the state of its field or table.
  const std::size_t comma = key.find(',');
  if (comma != std::string::npos) {
    s = states.find(key.substr(0, comma));
    if (s != states.end()) return s->second;
  }
  return default_state;
}

void HostWindow::SetState(const std::string& name, char state) {
  if (name == "*") {
    states.clear();
    default_state = state;
    return;
  }
  states[UpperAscii(name)] = state;
}

bool HostWindow::IsSwitch(const std::string& name) const {
  if (!description_) return false;
  const std::string key = UpperAscii(name);
  const CatalogueField* f = description_->FindField(key.substr(0, key.find(',')));
  return f && f->kind == FieldKind::Switch;
}

bool HostWindow::HasField(const std::string& name) const {
  const std::string key = UpperAscii(name);
  Cell cell;
  if (ResolveCell(key, &cell)) return true;
  if (!description_) return false;
  const std::string base = key.substr(0, key.find(','));
  return description_->FindField(base) || description_->FindTable(base) ||
         description_->HasList(base);
}

bool HostWindow::CanUserSet(const std::string& name, std::string* why) const {
  const std::string key = UpperAscii(name);
  Cell cell;
  const bool is_cell = description_ && ResolveCell(key, &cell);
  const CatalogueField* field =
      description_ ? description_->FindField(key.substr(0, key.find(','))) : nullptr;
  if (!is_cell && !field) {
    *why = "window " + name_ + " has no field " + name;
    return false;
  }
  if (field && (field->kind == FieldKind::Label || field->kind == FieldKind::Button ||
                field->kind == FieldKind::Gauge)) {
    *why = "field " + name + " of window " + name_ + " takes no typing";
    return false;
  }
  const char state = State(is_cell ? cell.table : key);
  if (state == 'I' || state == 'i' || state == '-' || state == 'G' || state == 'g') {
    *why = "field " + name + " of window " + name_ + " is not editable (state " +
           std::string(1, state) + ")";
    return false;
  }
  return true;
}

bool HostWindow::CanUserSelect(const std::string& name, int row, std::string* why) const {
  const std::string key = UpperAscii(name);
  const bool known = description_ && (description_->FindTable(key) || description_->HasList(key));
  if (!known) {
    *why = "window " + name_ + " has no list or table " + name;
    return false;
  }
  int count = 0;
  if (auto t = tables.find(key); t != tables.end()) count = static_cast<int>(t->second.rows.size());
  if (auto l = lists.find(key); l != lists.end()) count = static_cast<int>(l->second.items.size());
  if (row < 1 || row > count) {
    *why = name + " of window " + name_ + " has " + std::to_string(count) +
           " rows, no row " + std::to_string(row);
    return false;
  }
  return true;
}

void HostWindow::Select(const std::string& name, int row) {
  const std::string key = UpperAscii(name);
  if (auto t = tables.find(key); t != tables.end()) t->second.selected = row;
  if (auto l = lists.find(key); l != lists.end()) l->second.selected = row;
}

// ---- WindowHost ----

WindowHost::WindowHost(const WindowCatalogue* catalogue, HostFrontEnd* front_end,
                       Transcript* transcript)
    : catalogue_(catalogue), front_end_(front_end), transcript_(transcript) {}

void WindowHost::InitModule(uint8_t* record) {
  started_ = true;
  exchange::WriteText(record, exchange::kTextResult, exchange::kTextResultLength, "");
  exchange::WriteText(record, exchange::kCurrentField, exchange::kCurrentFieldLength, "");
  exchange::WriteText(record, exchange::kAnswerCode, exchange::kAnswerCodeLength, "");
  exchange::WriteHandle(record, 0);
}

void WindowHost::TermModule(uint8_t*) {
  started_ = false;
  while (!windows_.empty()) Close();
}

const char* WindowHost::LongText(uint32_t handle) const {
  return handle != 0 && handle == long_handle_ ? long_text_.c_str() : "";
}

HostWindow* WindowHost::Top() { return windows_.empty() ? nullptr : windows_.back().get(); }

std::string WindowHost::Variable(const std::string& name) const {
  auto v = variables_.find(UpperAscii(name));
  return v == variables_.end() ? "" : v->second;
}

void WindowHost::SetVariable(const std::string& name, const std::string& value) {
  variables_[UpperAscii(name)] = value;
}

void WindowHost::Execute(uint8_t* record, const char* command) {
  const std::string text = command ? command : "";
  if (transcript_) transcript_->Command(text);
  text_.clear();
  value_ = 0;
  Run(text);
  exchange::WriteText(record, exchange::kTextResult, exchange::kTextResultLength, text_);
  const HostWindow* top = windows_.empty() ? nullptr : windows_.back().get();
  exchange::WriteText(record, exchange::kCurrentField, exchange::kCurrentFieldLength,
                      top ? top->current_field : "");
  exchange::WriteText(record, exchange::kAnswerCode, exchange::kAnswerCodeLength, answer_);
  exchange::WriteHandle(record, long_handle_);
}

void WindowHost::Open(const std::string& name) {
  std::string n = UpperAscii(TrimBlanks(name));
  if (n.size() > 4 && n.compare(n.size() - 4, 4, ".WDW") == 0) n.resize(n.size() - 4);
  const WindowDescription* d = catalogue_ ? catalogue_->Find(n) : nullptr;
  windows_.push_back(std::make_unique<HostWindow>(n, d));
  if (front_end_) front_end_->WindowOpened(*windows_.back());
}

void WindowHost::Close() {
  if (windows_.empty()) return;
  if (front_end_) front_end_->WindowClosing(*windows_.back());
  windows_.pop_back();
}

void WindowHost::Run(const std::string& command) {
  std::vector<std::string> call;
  if (ParseCall(command, &call)) {
    RunProcedure(call);
    return;
  }
  const std::vector<std::string> head = SplitCommand(command, 2);
  const std::string verb = VerbCase(TrimBlanks(head[0]));
  const std::string rest = head.size() > 1 ? head[1] : "";
  HostWindow* top = Top();

  if (verb == "OUVRE") {
    Open(rest);
  } else if (verb == "FERME") {
    Close();
  } else if (verb == "ECRAN") {
    RunScreen(SplitCommand(command, 4), command);
  } else if (verb == "TABLE") {
    RunTable(SplitCommand(command, 5), command);
  } else if (verb == "LISTE") {
    RunList(SplitCommand(command, 5), command);
  } else if (verb == "AFFICHE") {
    const std::size_t eq = rest.find('=');
    if (top && eq != std::string::npos)
      top->SetValue(TrimBlanks(rest.substr(0, eq)), rest.substr(eq + 1));
  } else if (verb == "RECUPERE") {
    const std::string name = UpperAscii(TrimBlanks(rest));
    if (variables_.count(name)) {
      text_ = variables_[name];
    } else if (top && (top->lists.count(name) || top->tables.count(name))) {
      value_ = top->lists.count(name) ? top->lists[name].selected : top->tables[name].selected;
      text_ = std::to_string(value_);
    } else if (top) {
      text_ = top->Value(name);
    }
  } else if (verb == "INFO" || verb == "ERREUR") {
    if (transcript_) transcript_->Message(rest);
    if (front_end_) front_end_->ShowMessage(verb == "ERREUR", rest);
  } else if (verb == "OUINON") {
    const bool yes = front_end_ && front_end_->AskYesNo(rest, top);
    CountUserAction();
    if (transcript_) transcript_->YesNo(yes);
    value_ = yes ? 1 : 0;
  } else if (verb == "WINDOWS") {
    const std::vector<std::string> parts = SplitCommand(command, 3);
    if (top && parts.size() == 3 && VerbCase(TrimBlanks(parts[1])) == "TCOURANT")
      top->title = parts[2];
  } else if (verb == "EXECUTE" || verb == "EXECUTER") {
    // An event of a control ("ONGLET1.CLI") runs the window's own code,
    // which the stand-in windows do not have; a bare name is a procedure.
    const std::string target = TrimBlanks(rest);
    if (target.find('.') == std::string::npos && !target.empty()) RunProcedure({target});
  } else if (verb == "PROJET" || verb == "HFCTX") {
    value_ = 1;  // the project loads; the one HyperFile context
  } else if (verb == "BIBLI") {
    value_ = 0;  // the library is there (a non-zero value means it is missing)
  } else if (verb == "MULTITACHE") {
    if (front_end_) front_end_->ProcessPendingEvents(top);
  }
  // SABLIER and commands the stand-in does not know change nothing.
}

void WindowHost::RunScreen(const std::vector<std::string>& parts, const std::string&) {
  HostWindow* top = Top();
  const std::string action = parts.size() > 1 ? VerbCase(TrimBlanks(parts[1])) : "";
  if (action.rfind("SAISIE", 0) == 0) {
    if (!front_end_) return;
    if (!top) {
      // Nothing to enter into: the front end says so (a scripted run ends).
      HostWindow none("(no window)", nullptr);
      answer_ = front_end_->RunEntry(none);
    } else {
      answer_ = front_end_->RunEntry(*top);
    }
    CountUserAction();
    if (transcript_) transcript_->Answer(answer_);
    return;
  }
  const std::string arg1 = parts.size() > 2 ? TrimBlanks(parts[2]) : "";
  if (action == "RECUPERE") {
    // What a chooser left ("DossierSelectionne", "FichierSelectionne,1"),
    // whichever window is on top.
    const std::string name = UpperAscii(parts.size() > 3 ? arg1 + "," + TrimBlanks(parts[3]) : arg1);
    const auto v = variables_.find(name);
    if (v != variables_.end()) {
      text_ = v->second.substr(0, exchange::kTextResultLength);
      long_text_ = v->second;
      if (++long_handle_ == 0) long_handle_ = 1;
      return;
    }
  }
  if (!top) return;
  const std::string arg2 = parts.size() > 3 ? TrimBlanks(parts[3]) : "";
  if (action == "SELECTION" || action == "SELECT") {
    if (!arg1.empty() && !arg2.empty()) top->SetState(arg2, static_cast<char>(UpperAscii(arg1)[0]));
  } else if (action == "PREMIER") {
    top->current_field = UpperAscii(arg1);
  } else if (action == "SUIVANT") {
    const WindowDescription* d = top->description();
    if (d) {
      for (std::size_t i = 0; i + 1 < d->fields.size(); ++i) {
        if (d->fields[i].name == top->current_field) {
          top->current_field = d->fields[i + 1].name;
          break;
        }
      }
    }
  } else if (action == "RECUPERE") {
    const std::string name = parts.size() > 3 ? arg1 + "," + parts[3] : arg1;
    const std::string value = top->Value(TrimBlanks(name));
    text_ = value.substr(0, exchange::kTextResultLength);
    long_text_ = value;
    ++long_handle_;
    if (long_handle_ == 0) long_handle_ = 1;
  }
  // ECRAN,COURANT only reads the current field back, as every command does.
}

void WindowHost::RunTable(const std::vector<std::string>& parts, const std::string& command) {
  HostWindow* top = Top();
  if (!top || parts.size() < 3) return;
  const std::string action = VerbCase(TrimBlanks(parts[1]));
  if (action == "AJOUTE") {
    // The row is everything after the first "=", tabs and commas included.
    const std::size_t eq = command.find('=');
    if (eq == std::string::npos) return;
    const std::string after_verb = SplitCommand(command, 3)[2];
    const std::size_t name_end = after_verb.find('=');
    HostTable& t = top->tables[UpperAscii(TrimBlanks(after_verb.substr(0, name_end)))];
    if (static_cast<int>(t.rows.size()) >= kMaxRows) return;
    t.rows.push_back(command.substr(eq + 1));
    if (t.selected == 0) t.selected = 1;
  } else if (action == "SUPPRIME") {
    HostTable& t = top->tables[UpperAscii(TrimBlanks(parts[2]))];
    const std::string which = parts.size() > 3 ? TrimBlanks(parts[3]) : "*";
    if (which == "*") {
      t.rows.clear();
      t.selected = 0;
    } else {
      const int row = ReadNumber(which);
      if (row >= 1 && row <= static_cast<int>(t.rows.size())) {
        t.rows.erase(t.rows.begin() + (row - 1));
        if (t.selected > static_cast<int>(t.rows.size())) t.selected = static_cast<int>(t.rows.size());
      }
    }
  } else if (action == "OCCURRENCE") {
    auto t = top->tables.find(UpperAscii(TrimBlanks(parts[2])));
    value_ = t == top->tables.end() ? 0 : static_cast<int>(t->second.rows.size());
    text_ = std::to_string(value_);
  } else if (action == "SELECTION" || action == "SELECT") {
    const std::string mode = TrimBlanks(parts[2]);
    const std::string name = parts.size() > 3 ? UpperAscii(TrimBlanks(parts[3])) : "";
    if (mode == "?") {
      auto t = top->tables.find(name);
      value_ = t == top->tables.end() ? 0 : t->second.selected;
      text_ = std::to_string(value_);
    } else if (mode == "+" && parts.size() > 4) {
      HostTable& t = top->tables[name];
      const int row = ReadNumber(parts[4]);
      if (row >= 1 && row <= static_cast<int>(t.rows.size())) t.selected = row;
    }
  }
}

void WindowHost::RunList(const std::vector<std::string>& parts, const std::string& command) {
  HostWindow* top = Top();
  if (!top || parts.size() < 3) return;
  const std::string action = VerbCase(TrimBlanks(parts[1]));
  if (action == "AJOUTE") {
    const std::string after_verb = SplitCommand(command, 3)[2];
    // "LISTE,AJOUTE,<list>=<item>", or "LISTE,AJOUTE,<list>,<item>".
    std::size_t eq = after_verb.find('=');
    if (eq == std::string::npos) eq = after_verb.find(',');
    if (eq == std::string::npos) return;
    HostList& l = top->lists[UpperAscii(TrimBlanks(after_verb.substr(0, eq)))];
    if (static_cast<int>(l.items.size()) >= kMaxRows) return;
    l.items.push_back(after_verb.substr(eq + 1));
    if (l.selected == 0) l.selected = 1;
  } else if (action == "SUPPRIME") {
    HostList& l = top->lists[UpperAscii(TrimBlanks(parts[2]))];
    l.items.clear();
    l.selected = 0;
  } else if (action == "SELECT" || action == "SELECTION") {
    const std::string mode = TrimBlanks(parts[2]);
    const std::string name = parts.size() > 3 ? UpperAscii(TrimBlanks(parts[3])) : "";
    if (mode == "?") {
      auto l = top->lists.find(name);
      if (l != top->lists.end()) {
        value_ = l->second.selected;
        text_ = top->Value(name).substr(0, exchange::kTextResultLength);
      }
    } else if (mode == "+" && parts.size() > 4) {
      HostList& l = top->lists[name];
      const int row = ReadNumber(parts[4]);
      if (row >= 1 && row <= static_cast<int>(l.items.size())) l.selected = row;
    }
  }
}

void WindowHost::RunProcedure(const std::vector<std::string>& call) {
  calls_.push_back(call);
  const std::string name = VerbCase(TrimBlanks(call[0]));
  HostWindow* top = Top();
  if (name == "ESTUNINTERRUPTEUR") {
    const bool is_switch = top && call.size() > 1 && top->IsSwitch(TrimBlanks(call[1]));
    SetVariable("gsEstUnInterrupteurRetour", is_switch ? "OUI" : "NON");
  } else if (name == "NOUVEAUTABLEMODIFIELIGNE") {
    // Replaces one row of a table: table, row number, cells separated by tabs.
    if (!top || call.size() < 4) return;
    const int row = ReadNumber(call[2]);
    if (row < 1 || row > kMaxRows) return;
    HostTable& t = top->tables[UpperAscii(TrimBlanks(call[1]))];
    if (static_cast<int>(t.rows.size()) < row) t.rows.resize(row);
    t.rows[row - 1] = call[3];
  } else if (name == "CHARGEMENTWDL") {
    value_ = 1;
  } else if (name == "CALCULE_VALDETENUE") {
    if (top) ShowValuesHeld(*top);
  } else if (name == "OUVRIRSELECTEURREPERT") {
    const auto arg = [&](std::size_t i) { return i < call.size() ? call[i] : std::string(); };
    const std::string chosen = front_end_ ? front_end_->ChooseFolder(arg(1), arg(2)) : "";
    CountUserAction();
    if (transcript_) transcript_->Answer(chosen.empty() ? "ESC" : chosen);
    SetVariable("DossierSelectionne", chosen);
  } else if (name == "OUVRIRSELECTEURFICHIER") {
    // Arguments: start folder, proposed name, filter, "0" for several files.
    const auto arg = [&](std::size_t i) { return i < call.size() ? call[i] : std::string(); };
    const std::vector<std::string> chosen =
        front_end_ ? front_end_->ChooseFiles(arg(1), arg(2), arg(3), TrimBlanks(arg(4)) == "0")
                   : std::vector<std::string>{};
    CountUserAction();
    for (auto v = variables_.begin(); v != variables_.end();)
      v = v->first.rfind("FICHIERSELECTIONNE,", 0) == 0 ? variables_.erase(v) : std::next(v);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      if (transcript_) transcript_->Answer(chosen[i]);
      SetVariable("FichierSelectionne," + std::to_string(i + 1), chosen[i]);
    }
    if (transcript_ && chosen.empty()) transcript_->Answer("ESC");
  }
  // OUVREFEN, FermeFen, EnregistreHisto, ChargeHisto, AfficheMenu and the
  // other project procedures keep no state the stand-in needs.
}

}  // namespace velmora
