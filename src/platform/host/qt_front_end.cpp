#include "platform/host/qt_front_end.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "platform/host/qt_support.h"

namespace velmora {
namespace {

using qt::FromQt;
using qt::ToQt;

char NormalState(char state) {
  return static_cast<char>(state >= 'a' && state <= 'z' ? state - 'a' + 'A' : state);
}

// Date fields hold AAAAMMJJ for the program and show JJ/MM/AAAA.
QString DateOnScreen(const std::string& value) {
  const bool stored = value.size() == 8 && std::all_of(value.begin(), value.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (!stored) return ToQt(value);
  return ToQt(value.substr(6, 2) + "/" + value.substr(4, 2) + "/" + value.substr(0, 4));
}

// What the user typed in a date field, back as AAAAMMJJ when it reads as
// JJ/MM/AAAA (one-digit day and month allowed) or JJMMAAAA; anything else
// goes to the program as typed, for its own checks to refuse.
std::string DateFromScreen(const QString& typed) {
  const QString text = typed.trimmed();
  static const QRegularExpression slashed("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$");
  static const QRegularExpression digits("^(\\d{2})(\\d{2})(\\d{4})$");
  QRegularExpressionMatch m = slashed.match(text);
  if (!m.hasMatch()) m = digits.match(text);
  if (!m.hasMatch()) return FromQt(typed);
  return FromQt(m.captured(3) + m.captured(2).rightJustified(2, '0') +
                m.captured(1).rightJustified(2, '0'));
}

// Whether what the user typed in a date field reads as a date that does
// not exist (31/02/1977, 45/13/1965): the desktop refuses it at once.
bool ImpossibleDate(const QString& typed) {
  const std::string stored = DateFromScreen(typed);
  if (stored.size() != 8 || ToQt(stored) == typed.trimmed() ||
      !std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return !QDate(std::stoi(stored.substr(0, 4)), std::stoi(stored.substr(4, 2)),
                std::stoi(stored.substr(6, 2)))
              .isValid();
}

// A number as the program writes it ("1234.5", "-1234,50", blanks allowed)
// as a French reader writes it: decimal comma, thousands grouped once the
// whole part has `group_from` digits; empty when it is no number.
QString FrenchNumber(const std::string& value, int group_from) {
  QString text = ToQt(value);
  text.remove(' ').remove(QChar(0x00A0));
  static const QRegularExpression number("^(-?)(\\d+)(?:[.,](\\d+))?$");
  const QRegularExpressionMatch m = number.match(text);
  if (!m.hasMatch()) return {};
  const QString digits = m.captured(2);
  QString grouped;
  for (int i = 0; i < digits.size(); ++i) {
    if (digits.size() >= group_from && i > 0 && (digits.size() - i) % 3 == 0) grouped += QChar(0x00A0);
    grouped += digits[i];
  }
  QString shown = m.captured(1) + grouped;
  if (!m.captured(3).isEmpty()) shown += "," + m.captured(3);
  return shown;
}

// An amount with its thousands grouped and the euro sign; other text as it
// stands.
QString AmountOnScreen(const std::string& value) {
  const QString shown = FrenchNumber(value, 1);
  return shown.isEmpty() ? ToQt(value) : shown + QChar(0x00A0) + QChar(0x20AC);
}

// A number field: a year or a count of four digits stays whole.
QString NumberOnScreen(const std::string& value) {
  const QString shown = FrenchNumber(value, 5);
  return shown.isEmpty() ? ToQt(value) : shown;
}

// A label's text: a bare figure the program wrote ("-147017", "1234.5") as
// a number field shows it; any other text (a code "010000011", a telephone
// number with its blanks) as it stands.
QString FigureOnScreen(const std::string& value) {
  static const QRegularExpression figure("^-?(0|[1-9]\\d*)([.,]\\d+)?$");
  const QString text = ToQt(value);
  return figure.match(text.trimmed()).hasMatch() ? NumberOnScreen(value) : text;
}

// An amount the user typed, back in the program's writing: blanks and the
// euro sign dropped, the decimal separator the program used (`before`).
std::string AmountFromScreen(const QString& typed, const std::string& before) {
  QString text = typed;
  text.remove(' ').remove(QChar(0x00A0)).remove(QChar(0x20AC));
  const char separator = before.find(',') != std::string::npos ? ',' : '.';
  text.replace(separator == ',' ? '.' : ',', QChar(separator));
  return FromQt(text);
}

QString CellOnScreen(ColumnKind kind, const std::string& value) {
  switch (kind) {
    case ColumnKind::Date:
      return DateOnScreen(value);
    case ColumnKind::Amount:
      return AmountOnScreen(value);
    case ColumnKind::Text:
    case ColumnKind::Hidden:
      break;
  }
  return ToQt(value);
}

// A cell as the program wrote it when the user left it as shown, else what
// the user typed, read back by the column's kind.
std::string CellFromScreen(ColumnKind kind, const QString& typed, const std::string& before) {
  if (typed == CellOnScreen(kind, before)) return before;
  switch (kind) {
    case ColumnKind::Date:
      return DateFromScreen(typed);
    case ColumnKind::Amount:
      return AmountFromScreen(typed, before);
    case ColumnKind::Text:
    case ColumnKind::Hidden:
      break;
  }
  return FromQt(typed);
}

// The code the program set, chosen among the catalogue's `choices` first
// items; a code not among them is shown as it stands, in an item of its own
// that goes once another value comes.
void ShowChoice(QComboBox* combo, int choices, const std::string& value) {
  QSignalBlocker block(combo);
  const QString code = ToQt(value);
  auto find = [&] {
    int index = combo->findData(code);
    if (index < 0 && !code.trimmed().isEmpty()) index = combo->findData(code.trimmed());
    return index;
  };
  int index = find();
  for (int i = combo->count() - 1; i >= choices; --i)
    if (i != index) combo->removeItem(i);
  index = find();
  if (index < 0 && !code.trimmed().isEmpty()) {
    combo->addItem(code, code);
    index = combo->count() - 1;
  }
  combo->setCurrentIndex(index);
}

// The state of an answer button: the one the program gave its code; "*"
// leaves the buttons alone, so that a window whose controls are all locked
// can still be left.
char AnswerState(const HostWindow& window, const std::string& code) {
  auto s = window.states.find(code);
  return s == window.states.end() ? '+' : NormalState(s->second);
}

// The answer code of a key that ends an entry; empty for other keys.
std::string KeyCode(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return "RET";
    case Qt::Key_Escape:
      return "ESC";
    case Qt::Key_F10:
      return "TF0";
    default:
      if (key >= Qt::Key_F1 && key <= Qt::Key_F9) return "TF" + std::to_string(key - Qt::Key_F1 + 1);
      return "";
  }
}

// The desktop window of one host window. Keys that no control used (Enter
// in a one-line field, Escape, the function keys) reach it and end the entry.
class EntryWidget : public qt::DesktopWindow {
 public:
  std::function<bool(const std::string&)> on_key;  // true: the key ended an entry
  std::function<void()> on_close;                  // the window's close button

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const std::string code = KeyCode(event->key());
    if (!code.empty() && on_key && on_key(code)) {
      event->accept();
      return;
    }
    QWidget::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    // Closing the window is Escape, once typed changes are saved or given
    // up; the program closes its windows itself.
    if (on_close)
      on_close();
    else if (on_key)
      on_key("ESC");
    event->ignore();
  }
};

struct FieldView {
  FieldKind kind = FieldKind::Text;
  QWidget* editor = nullptr;
  QWidget* caption = nullptr;  // the name beside it, when there is one
  std::string shown;           // the value last put on screen
  int choices = 0;             // a coded field's catalogue codes (its editor a combo box)
  bool in_form = true;         // false: a button in a group
  std::string answer;          // a button's own answer code
  std::string needs;           // the switch it waits for
  std::string caption_from;    // the label whose text is its caption
};

struct TableView {
  QTableWidget* widget = nullptr;
  std::vector<std::string> columns;             // upper case
  std::vector<ColumnKind> kinds;                // parallel to columns
  std::vector<std::vector<std::string>> shown;  // the cells on screen, row by row
  char state = 0;
  // The rows came as a list's ("LISTE,AJOUTE" on the table's name): the
  // program only lets the user choose one, so the cells are not edited.
  bool listed = false;

  ColumnKind KindOf(int column) const {
    return column >= 0 && column < static_cast<int>(kinds.size()) ? kinds[column] : ColumnKind::Text;
  }
  // A cell for the program: as it wrote it when the user left it as shown.
  std::string Cell(int row, int column) const {
    const QTableWidgetItem* item = widget->item(row, column);
    const std::string before = row < static_cast<int>(shown.size()) &&
                                       column < static_cast<int>(shown[row].size())
                                   ? shown[row][column]
                                   : "";
    return item ? CellFromScreen(KindOf(column), item->text(), before) : "";
  }
};

// What a field shows for the program: false when it gives nothing (a label,
// a button) or still shows the program's own value.
bool FieldOnScreen(const FieldView& f, std::string* value) {
  switch (f.kind) {
    case FieldKind::Switch:
      *value = static_cast<QCheckBox*>(f.editor)->isChecked() ? "1" : "0";
      return (f.shown == "1") != (*value == "1");
    case FieldKind::Memo:
      *value = FromQt(static_cast<QPlainTextEdit*>(f.editor)->toPlainText());
      break;
    case FieldKind::Text:
    case FieldKind::Number:
    case FieldKind::Date:
      if (const auto* combo = qobject_cast<const QComboBox*>(f.editor)) {
        *value = FromQt(combo->currentData().toString());
        // The code shown, given back as the program wrote it (blanks kept).
        if (ToQt(*value) == ToQt(f.shown).trimmed()) return false;
      } else if (f.kind == FieldKind::Date) {
        *value = DateFromScreen(static_cast<QLineEdit*>(f.editor)->text());
      } else if (f.kind == FieldKind::Number) {
        const QString typed = static_cast<QLineEdit*>(f.editor)->text();
        *value = typed == NumberOnScreen(f.shown) ? f.shown : AmountFromScreen(typed, f.shown);
      } else {
        *value = FromQt(static_cast<QLineEdit*>(f.editor)->text());
      }
      break;
    default:
      return false;
  }
  return *value != f.shown;
}

// The rows of a table on screen and the selected one: its own, or the
// list's of the same name when only the list has rows.
struct TableRows {
  const std::vector<std::string>* rows = nullptr;
  int selected = 0;
  bool listed = false;
};

TableRows RowsOf(const HostWindow& w, const std::string& name) {
  static const std::vector<std::string> none;
  auto t = w.tables.find(name);
  auto l = w.lists.find(name);
  const bool own = t != w.tables.end() && !t->second.rows.empty();
  if (!own && l != w.lists.end() && !l->second.items.empty())
    return {&l->second.items, l->second.selected, true};
  if (t != w.tables.end()) return {&t->second.rows, t->second.selected, false};
  return {&none, 0, false};
}

// Each column as wide as its caption and its cells, and the table as wide
// as its columns (the window then grows to show them), within the screen.
void FitColumns(QTableWidget* table) {
  QHeaderView* header = table->horizontalHeader();
  int width = 2 * table->frameWidth() + table->verticalHeader()->sizeHint().width() +
              table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int c = 0; c < table->columnCount(); ++c) {
    if (table->isColumnHidden(c)) continue;
    const QAbstractItemView* cells = table;  // where the hint is public
    const int fit = std::max(cells->sizeHintForColumn(c), header->sectionSizeHint(c));
    if (c + 1 < table->columnCount()) table->setColumnWidth(c, fit);
    width += fit;
  }
  if (const QScreen* screen = table->screen())
    width = std::min(width, screen->availableGeometry().width() - 80);
  table->setMinimumWidth(width);
}

struct WindowView {
  HostWindow* model = nullptr;
  EntryWidget* widget = nullptr;
  QFormLayout* form = nullptr;
  QVBoxLayout* body = nullptr;  // tables and lists, above the buttons
  QScrollArea* zone = nullptr;  // a window too big for the screen scrolls in it
  std::vector<QLayout*> groups;  // the catalogue's groups of buttons
  std::map<std::string, FieldView> fields;
  std::map<std::string, TableView> tables;
  std::map<std::string, QListWidget*> lists;
  std::map<std::string, QPushButton*> answers;
  // Tab goes through the fields in the catalogue's order, then the tables
  // and lists, then the buttons, whenever a control was added.
  std::vector<QWidget*> inputs;
  std::vector<QWidget*> buttons;
  std::string last_field;  // the field the user was in last
  bool took_entry = false;
  bool answered = false;   // an entry of it has ended
  bool gone = false;       // its window went away from outside
};

// The rows a table of a scrolling window shows at once (a study's years).
constexpr int kLignesSansDefilement = 30;

// More tables than this and a window scrolls.
constexpr std::size_t kTablesSansDefilement = 3;

// A window of many tables scrolls, and so does a tabbed window of the suite
// (it has the tab index field INDICEONG) once its tabs hold two tables: drawn
// as one page, it would not fit the screen.
bool Defile(const WindowDescription& d) {
  if (d.tables.size() > kTablesSansDefilement) return true;
  return d.tables.size() > 1 && d.FindField("INDICEONG") != nullptr;
}

// What a desktop's window frame takes above a window, in pixels.
constexpr int kTitleBar = 40;

// How long a closed message window stays at most when nothing follows it.
constexpr int kMessageShownMs = 1000;

}  // namespace

struct QtHostFrontEnd::Impl {
  std::map<const HostWindow*, std::unique_ptr<WindowView>> views;
  WindowView* entry = nullptr;           // the view of the running entry
  QEventLoop* loop = nullptr;
  std::string answer;
  qt::Waiting waiting;
  QMetaObject::Connection focus_connection;
  // A message window the program closed: still shown, so that its last text
  // can be read, until the next step replaces it. The program never waits.
  QPointer<QWidget> closed_message;

  void DropClosedMessage() { delete closed_message.data(); }

  WindowView* Find(const HostWindow& window) const {
    auto v = views.find(&window);
    return v == views.end() ? nullptr : v->second.get();
  }

  void Log(const std::string& utf8) { waiting.Log(utf8); }

  bool Finish(WindowView* view, const std::string& code) {
    if (!loop || view != entry) return false;
    // Leaving or asking for help takes nothing typed; any other answer
    // takes the dates, which must exist.
    if (code != "ESC" && code != "TF1" && RefuseImpossibleDate(view)) return true;
    answer = code;
    loop->quit();
    return true;
  }

  // A window that goes away from outside is left as by Escape; it is drawn
  // again when the program waits on it once more.
  void Gone(WindowView* view) {
    view->gone = true;
    Finish(view, "ESC");
  }

  qt::DestroyedWindowWatch destroyed{[this](WId id) {
    for (auto& [window, view] : views)
      if (view->widget->internalWinId() == id) Gone(view.get());
  }};

  // Takes a window down, without its going away counting as the user's.
  static void TakeDown(EntryWidget* widget) {
    widget->leaving = true;
    delete widget;
  }

  // A scroll area asks for little room: its window takes what the page
  // needs, so that nothing hides past its right edge (within the screen).
  static QSize PageSize(WindowView* view) {
    if (!view->zone) return {};
    QWidget* contents = view->zone->widget();
    if (contents->layout()) contents->layout()->activate();
    const QSize page = contents->sizeHint().expandedTo(contents->minimumSizeHint());
    const int bar = view->zone->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins m = view->widget->layout()->contentsMargins();
    const int extra = view->widget->sizeHint().height() - view->zone->sizeHint().height();
    return {page.width() + 2 * view->zone->frameWidth() + bar + m.left() + m.right(),
            page.height() + 2 * view->zone->frameWidth() + std::max(extra, 0)};
  }
  // At its first entry the page holds what the program showed since it
  // opened (the tables' rows): the window grows to it, within the screen.
  static void GrowToPage(WindowView* view) {
    QSize size = view->widget->size().expandedTo(PageSize(view));
    if (const QScreen* screen = view->widget->screen()) {
      const QRect room = screen->availableGeometry();
      size = size.boundedTo(room.size() - QSize(0, kTitleBar));
      if (size == view->widget->size()) return;
      view->widget->move(room.left() + std::max(0, (room.width() - size.width()) / 2),
                         room.top() + std::max(0, (room.height() - kTitleBar - size.height()) / 2));
    }
    view->widget->resize(size);
  }
  bool RefuseImpossibleDate(WindowView* view);
  static bool Typed(WindowView* view);
  void Close(WindowView* view);
  WindowView* Create(HostWindow& window);
  void AddField(WindowView* view, const CatalogueField& field);
  void AddTable(WindowView* view, const CatalogueTable& table);
  void AddList(WindowView* view, const std::string& name);
  QPushButton* AddAnswer(WindowView* view, const std::string& code, const std::string& label);
  void Show(WindowView* view);
  void Collect(WindowView* view);
  static void ChainTabs(WindowView* view);
  static void Gate(WindowView* view);
  static QWidget* ChoiceTable(WindowView* view);
  void OnFocus(QWidget* now);
};

// A date typed that does not exist is refused where it was typed, quoted
// as the adviser typed it; the entry goes on.
bool QtHostFrontEnd::Impl::RefuseImpossibleDate(WindowView* view) {
  QWidget* where = nullptr;
  QString typed;
  for (auto& [name, f] : view->fields) {
    auto* line = qobject_cast<QLineEdit*>(f.editor);
    if (f.kind != FieldKind::Date || !line || !line->isVisibleTo(view->widget) ||
        !line->isEnabled() || line->isReadOnly() || !ImpossibleDate(line->text()))
      continue;
    where = line;
    typed = line->text().trimmed();
    break;
  }
  for (auto t = view->tables.begin(); !where && t != view->tables.end(); ++t) {
    QTableWidget* table = t->second.widget;
    if (t->second.listed || !table->isVisibleTo(view->widget) || !table->isEnabled()) continue;
    for (int c = 0; !where && c < table->columnCount(); ++c) {
      if (t->second.KindOf(c) != ColumnKind::Date) continue;
      for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem* item = table->item(r, c);
        if (!item || !(item->flags() & Qt::ItemIsEditable) || !ImpossibleDate(item->text())) continue;
        table->setCurrentCell(r, c);
        where = table;
        typed = item->text().trimmed();
        break;
      }
    }
  }
  if (!where) return false;
  QMessageBox box(QMessageBox::Critical, "Erreur",
                  ToQt("La date « ").append(typed).append(
                      ToQt(" » n'existe pas : saisissez une date JJ/MM/AAAA du calendrier.")),
                  QMessageBox::Ok, view->widget);
  box.setObjectName("ERREUR");
  box.button(QMessageBox::Ok)->setObjectName("ok");
  waiting.Notify(&box);
  box.exec();
  where->setFocus();
  if (auto* line = qobject_cast<QLineEdit*>(where)) line->selectAll();
  return true;
}

// Whether the user typed something the program has not taken yet.
bool QtHostFrontEnd::Impl::Typed(WindowView* view) {
  const HostWindow& w = *view->model;
  for (const auto& [name, f] : view->fields) {
    std::string value;
    if (NormalState(w.State(name)) == '+' && f.editor->isVisibleTo(view->widget) &&
        FieldOnScreen(f, &value))
      return true;
  }
  for (const auto& [name, t] : view->tables) {
    if (t.listed || NormalState(w.State(name)) != '+') continue;
    for (int r = 0; r < t.widget->rowCount() && r < static_cast<int>(t.shown.size()); ++r)
      for (int c = 0; c < t.widget->columnCount() && c < static_cast<int>(t.shown[r].size()); ++c)
        if (t.Cell(r, c) != t.shown[r][c]) return true;
  }
  return false;
}

// The close button of a window: Escape, but typed changes are not thrown
// away unasked where the window can save them (its "TF0" or "RET" button).
void QtHostFrontEnd::Impl::Close(WindowView* view) {
  if (view != entry) return;
  std::string save;
  for (const char* code : {"TF0", "RET"}) {
    auto b = view->answers.find(code);
    if (b != view->answers.end() && b->second->isVisibleTo(view->widget) && b->second->isEnabled()) {
      save = code;
      break;
    }
  }
  if (save.empty() || !Typed(view)) {
    Finish(view, "ESC");
    return;
  }
  QMessageBox box(QMessageBox::Question, view->widget->windowTitle(),
                  ToQt("Voulez-vous enregistrer les modifications avant de fermer la fenêtre ?"),
                  QMessageBox::NoButton, view->widget);
  box.setObjectName("ENREGISTRER");
  QPushButton* yes = box.addButton("Enregistrer", QMessageBox::YesRole);
  QPushButton* no = box.addButton("Ne pas enregistrer", QMessageBox::NoRole);
  QPushButton* cancel = box.addButton("Annuler", QMessageBox::RejectRole);
  yes->setObjectName("yes");
  no->setObjectName("no");
  cancel->setObjectName("cancel");
  box.setDefaultButton(yes);
  box.setEscapeButton(cancel);
  waiting.Notify(&box);
  box.exec();
  if (box.clickedButton() == yes)
    Finish(view, save);
  else if (box.clickedButton() == no)
    Finish(view, "ESC");
}

WindowView* QtHostFrontEnd::Impl::Create(HostWindow& window) {
  auto owned = std::make_unique<WindowView>();
  WindowView* view = owned.get();
  view->model = &window;
  view->widget = new EntryWidget;
  view->widget->setObjectName(QString::fromStdString(window.name()));
  view->widget->setAttribute(Qt::WA_DeleteOnClose, false);
  view->widget->on_gone = [this, view] { Gone(view); };
  view->widget->on_close = [this, view] { Close(view); };
  view->widget->on_key = [this, view](const std::string& key) {
    // Enter gives the window's default answer where it has one.
    const WindowDescription* d = view->model->description();
    const std::string code = key == "RET" && d && !d->enter.empty() ? d->enter : key;
    // The key of an answer button the program greyed or hid does nothing,
    // nor that of a button waiting for its box to be ticked.
    if (view->answers.count(code) && AnswerState(*view->model, code) != '+') return false;
    for (const auto& [name, f] : view->fields)
      if (f.answer == code && !(f.editor->isVisibleTo(view->widget) && f.editor->isEnabled()))
        return false;
    return Finish(view, code);
  };

  auto* outer = new QVBoxLayout(view->widget);
  view->form = new QFormLayout;
  const WindowDescription* d = window.description();
  // A window of many tables (a tabbed window of the suite drawn as one page)
  // scrolls: it would not fit the screen.
  QVBoxLayout* contenu = outer;
  if (d && Defile(*d)) {
    auto* zone = new QScrollArea;
    zone->setWidgetResizable(true);
    auto* page = new QWidget;
    contenu = new QVBoxLayout(page);
    zone->setWidget(page);
    outer->addWidget(zone, 1);
    view->zone = zone;
  }
  contenu->addLayout(view->form);
  if (d && !d->groups.empty()) {
    // Titled groups of buttons, three abreast.
    auto* grid = new QGridLayout;
    for (std::size_t g = 0; g < d->groups.size(); ++g) {
      auto* box = new QGroupBox(ToQt(d->groups[g]));
      box->setObjectName(QString("group_%1").arg(g + 1));
      auto* column = new QVBoxLayout(box);
      column->setAlignment(Qt::AlignTop);
      view->groups.push_back(column);
      grid->addWidget(box, static_cast<int>(g) / 3, static_cast<int>(g) % 3);
    }
    outer->addLayout(grid);
  }
  view->body = new QVBoxLayout;
  contenu->addLayout(view->body, 1);

  if (d) {
    for (const CatalogueField& f : d->fields) AddField(view, f);
    for (const CatalogueTable& t : d->tables) AddTable(view, t);
    for (const std::string& l : d->lists) AddList(view, l);
  } else {
    Log("window " + window.name() + " has no entry in the window catalogue (" +
        window.name() + ".win): drawn from what the program sets, with the standard buttons");
  }

  // A group's buttons, answers and button fields, in the file's order.
  std::vector<std::tuple<int, int, QWidget*>> grouped;  // group, line, button
  if (d) {
    for (const CatalogueField& f : d->fields) {
      auto v = view->fields.find(f.name);
      if (v != view->fields.end() && !v->second.in_form)
        grouped.emplace_back(f.group, f.line, v->second.editor);
    }
  }
  std::vector<std::pair<std::string, std::string>> answers;
  if (d && !d->answers.empty()) {
    for (const CatalogueAnswer& a : d->answers) {
      if (a.label.empty()) continue;  // a key of the window only (Escape)
      if (a.group >= 0 && a.group < static_cast<int>(view->groups.size()))
        grouped.emplace_back(a.group, a.line, AddAnswer(view, a.code, a.label));
      else
        answers.emplace_back(a.code, a.label);
    }
  } else {
    answers = {{"RET", "Valider"}, {"ESC", "Abandonner"}, {"TF1", "Aide"}};
  }
  std::sort(grouped.begin(), grouped.end());
  for (const auto& [group, line, button] : grouped) view->groups[group]->addWidget(button);
  // A few buttons sit in a row on the right; a menu's many wrap in columns.
  const int per_row = answers.size() <= 6 ? static_cast<int>(answers.size()) : answers.size() <= 12 ? 4 : 3;
  auto* buttons = new QGridLayout;
  if (answers.size() <= 6) buttons->setColumnStretch(0, 1);
  const int first_column = answers.size() <= 6 ? 1 : 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    QPushButton* b = AddAnswer(view, answers[i].first, answers[i].second);
    buttons->addWidget(b, static_cast<int>(i) / per_row, first_column + static_cast<int>(i) % per_row);
  }
  outer->addLayout(buttons);
  ChainTabs(view);

  // A width the window keeps at least, through the layout, which then also
  // holds the window to the height its shown rows need.
  outer->addStrut(view->tables.empty() ? 420 : 640);
  views[&window] = std::move(owned);
  return view;
}

void QtHostFrontEnd::Impl::AddField(WindowView* view, const CatalogueField& field) {
  const std::string name = UpperAscii(field.name);
  const FieldKind kind = field.kind;
  FieldView f;
  f.kind = kind;
  // The catalogue's caption, its access key marked with "&"; else the name.
  const QString caption =
      field.caption.empty() ? QString::fromStdString(field.name) : ToQt(field.caption);
  QLayout* group = field.group >= 0 && field.group < static_cast<int>(view->groups.size())
                       ? view->groups[field.group]
                       : nullptr;
  // A label drawn as another field's caption is not drawn on its own.
  if (const WindowDescription* d = view->model->description())
    for (const CatalogueField& other : d->fields)
      if (other.caption_from == field.name) return;
  f.caption_from = field.caption_from;
  switch (kind) {
    case FieldKind::Hidden:
      return;  // the program's own value: it stays in the window's model
    case FieldKind::Switch: {
      auto* box = new QCheckBox(caption);
      QObject::connect(box, &QCheckBox::toggled, [view] { Gate(view); });
      f.editor = box;
      view->form->addRow(box);
      break;
    }
    case FieldKind::Memo: {
      auto* memo = new QPlainTextEdit;
      memo->setTabChangesFocus(true);
      memo->setMaximumHeight(90);
      f.editor = memo;
      break;
    }
    case FieldKind::Label: {
      auto* label = new qt::WrappedLabel;
      f.editor = label;
      // A label shows the program's text; a caption, when given, beside it.
      if (field.caption.empty() && field.caption_from.empty()) view->form->addRow(label);
      break;
    }
    case FieldKind::Button: {
      auto* button = new QPushButton(caption);
      // A button of the window ends the entry as Enter would, with the
      // cursor on it, so that the program sees which one was pressed.
      const std::string code = field.answer.empty() ? "RET" : field.answer;
      QObject::connect(button, &QPushButton::clicked, [this, view, name, code] {
        if (view != entry) return;
        view->last_field = name;
        Finish(view, code);
      });
      f.answer = field.answer;
      f.needs = UpperAscii(field.needs);
      f.editor = button;
      if (group) {
        f.in_form = false;  // placed with the group's answers, see Create
      } else {
        view->form->addRow(button);
      }
      break;
    }
    case FieldKind::Gauge: {
      auto* bar = new QProgressBar;
      bar->setRange(0, 100);
      bar->setValue(0);
      f.editor = bar;
      break;
    }
    case FieldKind::Number:
    case FieldKind::Date:
    case FieldKind::Text: {
      if (!field.values.empty()) {
        // A coded field: the user picks the words, the program gets the code.
        auto* combo = new QComboBox;
        for (const CatalogueChoice& c : field.values) combo->addItem(ToQt(c.label), ToQt(c.code));
        f.choices = combo->count();
        f.editor = combo;
        break;
      }
      auto* line = new QLineEdit;
      if (kind == FieldKind::Number) line->setAlignment(Qt::AlignRight);
      if (kind == FieldKind::Date) {
        line->setPlaceholderText("JJ/MM/AAAA");
        line->setMaxLength(10);
      }
      f.editor = line;
      break;
    }
  }
  f.editor->setObjectName(QString::fromStdString(name));
  f.editor->setAccessibleName(QString(caption).remove('&'));
  if (kind != FieldKind::Label && kind != FieldKind::Gauge) view->inputs.push_back(f.editor);
  const bool beside = kind != FieldKind::Switch && kind != FieldKind::Button &&
                      (kind != FieldKind::Label || !field.caption.empty() || !field.caption_from.empty());
  if (!f.caption && beside) {
    auto* label = new QLabel(field.caption_from.empty() ? caption : QString());
    label->setObjectName(QString::fromStdString(name + "_caption"));
    if (kind != FieldKind::Label) label->setBuddy(f.editor);  // its access key reaches the field
    f.caption = label;
    view->form->addRow(label, f.editor);
  }
  view->fields[name] = f;
}

void QtHostFrontEnd::Impl::AddTable(WindowView* view, const CatalogueTable& description) {
  const std::string name = UpperAscii(description.name);
  const std::vector<std::string>& columns = description.columns;
  auto* table = new QTableWidget(0, static_cast<int>(columns.size()));
  table->setObjectName(QString::fromStdString(name));
  QStringList headers;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const bool captioned = c < description.captions.size() && !description.captions[c].empty();
    headers << (captioned ? ToQt(description.captions[c]) : QString::fromStdString(columns[c]));
  }
  table->setHorizontalHeaderLabels(headers);
  // No rows yet: a column at least as wide as its caption.
  table->resizeColumnsToContents();
  for (int c = 0; c < table->columnCount(); ++c)
    table->setColumnWidth(c, std::max(table->columnWidth(c), table->horizontalHeader()->defaultSectionSize()));
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setDefaultSectionSize(22);
  table->setTabKeyNavigation(false);
  // A double click on a row is Enter on it, as in the suite's lists.
  QObject::connect(table, &QTableWidget::cellDoubleClicked,
                   [this, view](int, int) { Finish(view, "RET"); });
  view->body->addWidget(table, 1);
  TableView& t = view->tables[name];
  t.widget = table;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    t.columns.push_back(UpperAscii(columns[c]));
    t.kinds.push_back(c < description.kinds.size() ? description.kinds[c] : ColumnKind::Text);
    if (t.kinds.back() == ColumnKind::Hidden) table->setColumnHidden(static_cast<int>(c), true);
  }
  view->inputs.push_back(table);
}

void QtHostFrontEnd::Impl::AddList(WindowView* view, const std::string& spelling) {
  const std::string name = UpperAscii(spelling);
  auto* list = new QListWidget;
  list->setObjectName(QString::fromStdString(name));
  QObject::connect(list, &QListWidget::itemDoubleClicked,
                   [this, view](QListWidgetItem*) { Finish(view, "RET"); });
  view->body->addWidget(list, 1);
  view->lists[name] = list;
  view->inputs.push_back(list);
}

QPushButton* QtHostFrontEnd::Impl::AddAnswer(WindowView* view, const std::string& code,
                                             const std::string& label) {
  auto* button = new QPushButton(ToQt(label.empty() ? code : label));
  button->setObjectName(QString::fromStdString("answer_" + code));
  button->setAutoDefault(false);
  // A click leaves the cursor in its field, so the program learns where the
  // user was; Tab still reaches the buttons.
  button->setFocusPolicy(Qt::TabFocus);
  QObject::connect(button, &QPushButton::clicked, [this, view, code] { Finish(view, code); });
  view->answers[code] = button;
  view->buttons.push_back(button);
  return button;
}

void QtHostFrontEnd::Impl::ChainTabs(WindowView* view) {
  std::vector<QWidget*> chain = view->inputs;
  chain.insert(chain.end(), view->buttons.begin(), view->buttons.end());
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Puts the window's values, rows and states on screen.
void QtHostFrontEnd::Impl::Show(WindowView* view) {
  HostWindow& w = *view->model;
  view->widget->setWindowTitle(ToQt(w.title.empty() ? w.name() : w.title));

  // Fields the program set that the catalogue does not name (all of them
  // for a window missing from it) get a line of their own.
  const std::size_t controls = view->inputs.size();
  if (!w.description()) {
    for (const auto& [name, value] : w.fields)
      if (!view->fields.count(name)) {
        CatalogueField field;
        field.name = name;
        AddField(view, field);
      }
  }
  for (const auto& [name, table] : w.tables) {
    if (view->tables.count(name)) continue;
    std::size_t width = 1;
    for (const std::string& row : table.rows) width = std::max(width, SplitTabs(row).size());
    CatalogueTable numbered;
    numbered.name = name;
    for (std::size_t c = 1; c <= width; ++c) numbered.columns.push_back(std::to_string(c));
    AddTable(view, numbered);
  }
  // A list named as a table fills that table's rows (see RowsOf).
  for (const auto& [name, list] : w.lists)
    if (!view->lists.count(name) && !view->tables.count(name)) AddList(view, name);
  if (view->inputs.size() != controls) ChainTabs(view);

  for (auto& [name, f] : view->fields) {
    const std::string value = w.Value(name);
    const char state = NormalState(w.State(name));
    f.shown = value;
    const QString text = ToQt(value);
    switch (f.kind) {
      case FieldKind::Switch:
        static_cast<QCheckBox*>(f.editor)->setChecked(value == "1");
        break;
      case FieldKind::Memo: {
        auto* memo = static_cast<QPlainTextEdit*>(f.editor);
        if (memo->toPlainText() != text) memo->setPlainText(text);
        memo->setReadOnly(state == '-');
        break;
      }
      case FieldKind::Label: {
        auto* label = static_cast<QLabel*>(f.editor);
        // Only a long text wraps: the form's rows keep their heights right
        // beside hidden rows with labels that do not.
        label->setWordWrap(text.size() > 80);
        label->setText(FigureOnScreen(value));
        break;
      }
      case FieldKind::Button:
        if (!value.empty()) static_cast<QPushButton*>(f.editor)->setText(text);
        break;
      case FieldKind::Gauge: {
        bool ok = false;
        const double percent = text.trimmed().replace(',', '.').toDouble(&ok);
        static_cast<QProgressBar*>(f.editor)->setValue(ok ? std::clamp(static_cast<int>(percent), 0, 100) : 0);
        break;
      }
      default: {
        if (auto* combo = qobject_cast<QComboBox*>(f.editor)) {
          ShowChoice(combo, f.choices, value);
          break;
        }
        auto* line = static_cast<QLineEdit*>(f.editor);
        const QString shown = f.kind == FieldKind::Date     ? DateOnScreen(value)
                              : f.kind == FieldKind::Number ? NumberOnScreen(value)
                                                            : text;
        if (line->text() != shown) line->setText(shown);
        line->setReadOnly(state == '-');
        break;
      }
    }
    // An empty caption takes no room; a hidden field's row goes whole, its
    // name and spacing with it.
    if (!f.caption_from.empty()) static_cast<QLabel*>(f.caption)->setText(ToQt(w.Value(f.caption_from)));
    const bool visible = state != 'I' && !(f.kind == FieldKind::Label && value.empty());
    if (f.in_form)
      view->form->setRowVisible(f.editor, visible);
    else
      f.editor->setVisible(visible);
    f.editor->setEnabled(state != 'G');
    // A list has no read-only look of its own: shown read-only, it is greyed.
    if (f.choices > 0 && state == '-') f.editor->setEnabled(false);
    // A switch or a button shown read-only cannot be used: greyed.
    if (f.kind == FieldKind::Switch || f.kind == FieldKind::Button)
      f.editor->setEnabled(state == '+');
  }

  Gate(view);

  // A menu entry or another answer button: shown, greyed or hidden.
  for (auto& [code, button] : view->answers) {
    const char state = AnswerState(w, code);
    button->setVisible(state != 'I');
    button->setEnabled(state == '+');
  }
  // A group whose buttons are all hidden goes with them.
  for (QLayout* group : view->groups) {
    bool shown = false;
    for (int i = 0; i < group->count() && !shown; ++i)
      if (QWidget* b = group->itemAt(i)->widget()) shown = !b->isHidden();
    group->parentWidget()->setVisible(shown);
  }

  for (auto& [name, t] : view->tables) {
    const TableRows model = RowsOf(w, name);
    const char state = NormalState(w.State(name));
    QTableWidget* table = t.widget;
    QSignalBlocker block(table);
    // Only the rows that changed are drawn again: a long list filled row by
    // row, with the display catching up at each row, stays quick.
    const int rows = static_cast<int>(model.rows->size());
    if (state != t.state || model.listed != t.listed) t.shown.clear();
    t.state = state;
    t.listed = model.listed;
    const bool fewer = rows < table->rowCount();
    table->setRowCount(rows);
    t.shown.resize(std::min<std::size_t>(t.shown.size(), rows));
    bool drawn = false;
    for (int r = 0; r < rows; ++r) {
      std::vector<std::string> cells = SplitTabs((*model.rows)[r]);
      // A row the program ends with a tab has no further column.
      while (static_cast<int>(cells.size()) > table->columnCount() && cells.back().empty())
        cells.pop_back();
      if (static_cast<int>(cells.size()) > table->columnCount())
        table->setColumnCount(static_cast<int>(cells.size()));
      cells.resize(table->columnCount());
      if (r < static_cast<int>(t.shown.size()) && t.shown[r] == cells) continue;
      drawn = true;
      for (int c = 0; c < table->columnCount(); ++c) {
        auto* item = new QTableWidgetItem(CellOnScreen(t.KindOf(c), cells[c]));
        if (t.KindOf(c) == ColumnKind::Amount) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (state == '+' && !t.listed) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        table->setItem(r, c, item);
      }
      if (r < static_cast<int>(t.shown.size()))
        t.shown[r] = cells;
      else
        t.shown.push_back(cells);
    }
    if (drawn || fewer) FitColumns(table);
    // In a window that scrolls, a table shows its rows whole (a study's
    // years) rather than two at a time in a box of its own.
    if (view->zone && (drawn || fewer)) {
      const int shown = std::min(rows, kLignesSansDefilement);
      int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height() +
                   table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
      for (int r = 0; r < shown; ++r) height += table->rowHeight(r);
      table->setMinimumHeight(std::max(height, table->minimumSizeHint().height()));
    }
    if (model.selected >= 1 && model.selected <= table->rowCount())
      table->setCurrentCell(model.selected - 1, 0);
    else
      table->clearSelection();
    table->setVisible(state != 'I');
    table->setEnabled(state != 'G');
  }

  for (auto& [name, list] : view->lists) {
    auto found = w.lists.find(name);
    const HostList empty;
    const HostList& model = found == w.lists.end() ? empty : found->second;
    const char state = NormalState(w.State(name));
    QSignalBlocker block(list);
    const int items = static_cast<int>(model.items.size());
    while (list->count() > items) delete list->takeItem(list->count() - 1);
    for (int i = 0; i < items; ++i) {
      const QString text = ToQt(model.items[i]);
      if (i < list->count()) {
        if (list->item(i)->text() != text) list->item(i)->setText(text);
      } else {
        list->addItem(text);
      }
    }
    if (model.selected >= 1 && model.selected <= list->count())
      list->setCurrentRow(model.selected - 1);
    list->setVisible(state != 'I');
    list->setEnabled(state != 'G');
  }
}

// A button that waits for a box is usable only once the box is ticked.
void QtHostFrontEnd::Impl::Gate(WindowView* view) {
  for (auto& [name, f] : view->fields) {
    if (f.needs.empty()) continue;
    auto box = view->fields.find(f.needs);
    const bool ticked = box != view->fields.end() &&
                        static_cast<QCheckBox*>(box->second.editor)->isChecked();
    f.editor->setEnabled(ticked && NormalState(view->model->State(name)) == '+');
  }
}

// Takes back what the user typed and selected.
void QtHostFrontEnd::Impl::Collect(WindowView* view) {
  HostWindow& w = *view->model;
  // The field the cursor is in, or else the last one it was in.
  for (QWidget* f = view->widget->focusWidget(); f && f != view->widget; f = f->parentWidget()) {
    const std::string name = f->objectName().toStdString();
    if (view->fields.count(name) || view->tables.count(name) || view->lists.count(name)) {
      view->last_field = name;
      break;
    }
  }
  // A cell still being edited is committed when its editor loses the focus.
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  for (auto& [name, f] : view->fields) {
    if (NormalState(w.State(name)) != '+') continue;
    std::string value;
    if (FieldOnScreen(f, &value)) w.SetValue(name, value);
  }
  for (auto& [name, t] : view->tables) {
    QTableWidget* table = t.widget;
    if (NormalState(w.State(name)) == '+' && !t.listed) {
      for (int r = 0; r < table->rowCount() && r < static_cast<int>(t.shown.size()); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
          const std::string value = t.Cell(r, c);
          const std::string before =
              c < static_cast<int>(t.shown[r].size()) ? t.shown[r][c] : "";
          if (value != before)
            w.SetValue(name + "," + std::to_string(c + 1) + "," + std::to_string(r + 1), value);
        }
      }
    }
    const int row = table->currentRow();
    if (row < 0 || row >= table->rowCount()) continue;
    w.Select(name, row + 1);
    // A field named as a column holds that column of the chosen row, which
    // is where the program reads the key of a choice ("CODCLI").
    const WindowDescription* d = w.description();
    for (std::size_t c = 0; d && c < t.columns.size(); ++c) {
      if (!d->FindField(t.columns[c])) continue;
      w.SetValue(t.columns[c], t.Cell(row, static_cast<int>(c)));
    }
  }
  for (auto& [name, list] : view->lists) {
    const int row = list->currentRow();
    if (row >= 0 && row < list->count()) w.Select(name, row + 1);
  }
  if (!view->last_field.empty()) w.current_field = view->last_field;
}

// The table of a window where the user only chooses a row (no field to
// type into shown): the arrows and Enter go to it from the start.
QWidget* QtHostFrontEnd::Impl::ChoiceTable(WindowView* view) {
  QWidget* choice = nullptr;
  for (const auto& [name, f] : view->fields) {
    const bool typed = f.kind != FieldKind::Label && f.kind != FieldKind::Button &&
                       f.kind != FieldKind::Gauge && f.kind != FieldKind::Switch;
    if (typed && f.editor->isVisibleTo(view->widget) && f.editor->isEnabled()) return nullptr;
  }
  for (auto& [name, t] : view->tables) {
    if (t.widget->isVisibleTo(view->widget) && t.widget->isEnabled() && t.widget->rowCount() > 0) {
      if (choice) return nullptr;
      choice = t.widget;
    }
  }
  return choice;
}

void QtHostFrontEnd::Impl::OnFocus(QWidget* now) {
  if (!now || !entry) return;
  for (QWidget* w = now; w && w != entry->widget; w = w->parentWidget()) {
    const std::string name = w->objectName().toStdString();
    if (entry->fields.count(name) || entry->tables.count(name) || entry->lists.count(name)) {
      entry->last_field = name;
      return;
    }
  }
}

QtHostFrontEnd::QtHostFrontEnd() : impl_(std::make_unique<Impl>()) {
  impl_->focus_connection = QObject::connect(
      qApp, &QApplication::focusChanged, [impl = impl_.get()](QWidget*, QWidget* now) {
        impl->OnFocus(now);
      });
}

QtHostFrontEnd::~QtHostFrontEnd() {
  QObject::disconnect(impl_->focus_connection);
  impl_->DropClosedMessage();
  for (auto& [window, view] : impl_->views) Impl::TakeDown(view->widget);
}

void QtHostFrontEnd::WindowOpened(HostWindow& window) {
  impl_->DropClosedMessage();
  WindowView* view = impl_->Create(window);
  impl_->Show(view);
  view->widget->show();
  // The first size is held to two thirds of the screen; a window may take
  // all of it so that its buttons' labels show whole. It opens in the
  // middle of the screen, below the frame's title bar.
  QSize size = view->widget->sizeHint().expandedTo(view->widget->size());
  size = size.expandedTo(Impl::PageSize(view));
  if (const QScreen* screen = view->widget->screen()) {
    const QRect room = screen->availableGeometry();
    size = size.boundedTo(room.size() - QSize(0, kTitleBar));
    view->widget->move(room.left() + std::max(0, (room.width() - size.width()) / 2),
                       room.top() + std::max(0, (room.height() - kTitleBar - size.height()) / 2));
  }
  view->widget->resize(size);
  view->widget->WatchDesktopWindow();
}

void QtHostFrontEnd::WindowClosing(HostWindow& window) {
  auto v = impl_->views.find(&window);
  if (v == impl_->views.end()) return;
  if (impl_->entry == v->second.get()) impl_->entry = nullptr;
  const bool message = !v->second->took_entry && window.description() &&
                       window.description()->answers.empty();
  if (message) {
    impl_->DropClosedMessage();
    EntryWidget* shown = v->second->widget;
    shown->leaving = true;
    impl_->closed_message = shown;
    QTimer::singleShot(kMessageShownMs, shown, [shown] { shown->deleteLater(); });
  } else {
    Impl::TakeDown(v->second->widget);
  }
  impl_->views.erase(v);
}

std::string QtHostFrontEnd::RunEntry(HostWindow& window) {
  impl_->DropClosedMessage();
  WindowView* view = impl_->Find(window);
  if (!view) {
    if (!window.description() && window.name() == "(no window)") {
      impl_->Log("an entry was asked for with no window open; answered ESC");
      return "ESC";
    }
    WindowOpened(window);
    view = impl_->Find(window);
  }
  if (view->gone) {
    // Its window went away from outside: a new one in its place.
    Impl::TakeDown(view->widget);
    impl_->views.erase(&window);
    WindowOpened(window);
    view = impl_->Find(window);
  }
  impl_->Show(view);
  if (!view->took_entry && view->zone) Impl::GrowToPage(view);
  view->took_entry = true;
  // Only the window on top takes input, as the suite's windows are modal;
  // one already answered leaves the screen to it (a notice accepted once
  // stays open behind the menu until the program ends).
  for (auto& [w, other] : impl_->views) {
    other->widget->setEnabled(other.get() == view);
    if (other.get() != view && other->answered) {
      other->widget->leaving = true;
      other->widget->hide();
      other->widget->leaving = false;
    }
  }
  view->widget->show();
  view->widget->WatchDesktopWindow();
  view->widget->raise();
  view->widget->activateWindow();
  view->last_field.clear();
  QWidget* first = nullptr;
  if (auto f = view->fields.find(window.current_field); f != view->fields.end())
    first = f->second.editor;
  else if (auto t = view->tables.find(window.current_field); t != view->tables.end())
    first = t->second.widget;
  if (first && first->isEnabled() && first->isVisible()) {
    first->setFocus();
    view->last_field = window.current_field;
  } else if (QWidget* table = Impl::ChoiceTable(view)) {
    table->setFocus();
  }

  QEventLoop loop;
  impl_->entry = view;
  impl_->loop = &loop;
  impl_->answer.clear();
  impl_->waiting.Notify(view->widget);
  loop.exec();
  impl_->loop = nullptr;
  impl_->entry = nullptr;
  if (impl_->Find(window) == view) {
    impl_->Collect(view);
    view->widget->setEnabled(false);
    view->answered = true;
  }
  return impl_->answer.empty() ? "ESC" : impl_->answer;
}

bool QtHostFrontEnd::AskYesNo(const std::string& question, const HostWindow* top) {
  WindowView* over = top ? impl_->Find(*top) : nullptr;
  if (over) impl_->Show(over);
  return qt::AskOuiNon(over ? over->widget : nullptr, "Question", question, impl_->waiting);
}

void QtHostFrontEnd::ShowMessage(bool error, const std::string& text) {
  impl_->DropClosedMessage();
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                  error ? "Erreur" : "Information", ToQt(text), QMessageBox::Ok);
  box.setObjectName(error ? "ERREUR" : "INFO");
  box.button(QMessageBox::Ok)->setObjectName("ok");
  impl_->waiting.Notify(&box);
  box.exec();
}

std::string QtHostFrontEnd::ChooseFolder(const std::string& start, const std::string& title) {
  return FromQt(QFileDialog::getExistingDirectory(nullptr, ToQt(title), ToQt(start)));
}

std::vector<std::string> QtHostFrontEnd::ChooseFiles(const std::string& start,
                                                     const std::string& name,
                                                     const std::string& filter, bool several) {
  const QString depart = ToQt(start).isEmpty() ? ToQt(name) : ToQt(start) + "/" + ToQt(name);
  // The host's filter is "label (*.EXT)<tab>*.EXT"; names on this system
  // may be in either case.
  QString filtre = ToQt(filter).section('\t', 0, 0);
  const QRegularExpression motif(R"(\(([^)]*)\))");
  const QRegularExpressionMatch m = motif.match(filtre);
  if (m.hasMatch() && m.captured(1) != m.captured(1).toLower())
    filtre.replace(m.capturedStart(1), m.capturedLength(1),
                   m.captured(1) + " " + m.captured(1).toLower());
  QStringList choisis;
  if (several) {
    choisis = QFileDialog::getOpenFileNames(nullptr, "Choisir les fichiers", depart, filtre);
  } else {
    const QString f = QFileDialog::getOpenFileName(nullptr, "Choisir un fichier", depart, filtre);
    if (!f.isEmpty()) choisis << f;
  }
  std::vector<std::string> fichiers;
  for (const QString& f : choisis) fichiers.push_back(FromQt(f));
  return fichiers;
}

void QtHostFrontEnd::ProcessPendingEvents(HostWindow* top) {
  if (top)
    if (WindowView* view = impl_->Find(*top)) impl_->Show(view);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* QtHostFrontEnd::WidgetOf(const HostWindow& window) const {
  const WindowView* view = impl_->Find(window);
  return view ? view->widget : nullptr;
}

void QtHostFrontEnd::SetWaitingHook(std::function<void(QWidget*)> hook) {
  impl_->waiting.hook = std::move(hook);
}

void QtHostFrontEnd::SetLog(std::function<void(const std::string&)> log) {
  impl_->waiting.log = std::move(log);
}

}  // namespace velmora
