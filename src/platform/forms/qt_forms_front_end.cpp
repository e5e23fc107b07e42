#include "platform/forms/qt_forms_front_end.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <vector>

#include "platform/canvas/report_canvas.h"
#include "platform/forms/preview.h"
#include "platform/host/window_catalogue.h"
#include "platform/host/qt_support.h"
#include "platform/paths.h"

namespace velmora {
namespace {

using qt::FromQt;
using qt::ToQt;

// What a desktop's window frame takes above a window, in pixels.
constexpr int kTitleBar = 40;

// A form's colours are Windows colour values (0x00BBGGRR); the system
// colours (negative) and black backgrounds keep the desktop's own.
bool ToColour(int32_t value, QColor* colour) {
  if (value <= 0) return false;
  *colour = QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
  return true;
}

class FormWindow : public qt::DesktopWindow {
 public:
  std::function<void()> on_close;
  std::function<bool()> on_escape;  // true: the key closed the form

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && on_escape && on_escape()) {
      event->accept();
      return;
    }
    QWidget::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    // The form decides whether it closes (its close query may refuse).
    if (on_close) on_close();
    event->ignore();
  }
};

// A scroll area (a preview, a scroll box) tells the room it has each time it
// is resized: its viewport less a vertical scroll bar, whatever bars its
// content brings now (else a zoom that brings or removes a bar would resize
// the room and refit the page).
class RoomArea : public QScrollArea {
 public:
  std::function<void(QSize)> on_room;

  // The size its content takes: its own, or the viewport's where that is
  // larger, less the bars the content brings.
  QSize Holding(QSize content) const {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize room = maximumViewportSize();
    if (content.height() > room.height()) room.rwidth() -= bar;
    if (content.width() > room.width()) room.rheight() -= bar;
    return content.expandedTo(room);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    if (!on_room) return;
    QSize room = maximumViewportSize();
    room.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    on_room(room);
  }
};

struct ControlView {
  ControlKind kind = ControlKind::Panel;
  QWidget* widget = nullptr;
  QLayout* layout = nullptr;        // for containers: where children go
  QStackedWidget* pages = nullptr;  // for the page control
  QLabel* picture = nullptr;        // for the preview: the page image
  std::string rendered;             // for the preview: what the image shows
  bool coloured = false;
  // For a column of controls: the rows of those placed side by side, and
  // the places they were arranged for.
  std::vector<QHBoxLayout*> rows;
  std::string arranged;
};

struct FormView {
  FormModel* model = nullptr;
  FormWindow* widget = nullptr;
  QLayout* root = nullptr;
  // A form of panels: the first is a column on the left, the others stack
  // on its right (a strip of buttons above the pages).
  QVBoxLayout* beside_column = nullptr;
  std::map<std::string, ControlView> controls;  // by upper-case name
  bool syncing = false;
  bool gone = false;  // its window went away from outside
};

}  // namespace

int WindowsKeyCode(int key, bool keypad) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9 && !keypad) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    default: return 0;
  }
}

struct QtFormsFrontEnd::Impl : public QObject {
  std::map<const FormModel*, std::unique_ptr<FormView>> views;
  FormView* running = nullptr;  // the form waiting for an action
  QEventLoop* loop = nullptr;
  std::deque<FormAction> pending;
  bool close_asked = false;
  qt::Waiting waiting;
  QTemporaryDir work;  // pages rendered for the preview

  FormView* Find(const FormModel& form) const {
    auto v = views.find(&form);
    return v == views.end() ? nullptr : v->second.get();
  }

  void Log(const std::string& utf8) { waiting.Log(utf8); }

  // A form's window that goes away, however it goes, leaves the form as its
  // title bar's button would; the form may refuse and is then drawn again.
  void Gone(FormView* view) {
    view->gone = true;
    if (view != running || !loop) return;
    close_asked = true;
    loop->quit();
  }

  qt::DestroyedWindowWatch destroyed{[this](WId id) {
    for (auto& [form, view] : views)
      if (view->widget->internalWinId() == id) Gone(view.get());
  }};

  // A new window for a form whose window went away.
  void Rebuild(FormModel& form);

  // An action of the user on the running form: the edits typed so far go
  // first, so that a button sees what was typed before it was pressed.
  void Act(FormView* view, FormAction action) {
    if (view != running || view->syncing || !loop) return;
    TakeEdits(view);
    pending.push_back(std::move(action));
    loop->quit();
  }

  void TakeEdits(FormView* view) {
    for (auto& [key, c] : view->controls) {
      if (c.kind != ControlKind::Edit) continue;
      const FormControl* model = view->model->Find(key);
      if (!model) continue;
      const std::string text = FromQt(static_cast<QLineEdit*>(c.widget)->text());
      if (text != model->caption)
        pending.push_back({FormAction::Kind::Set, model->name, text});
    }
  }

  FormView* Create(FormModel& form);
  ControlView* Build(FormView* view, FormControl& control);
  bool PlaceBesideList(FormView* view, const FormControl& preview, QWidget* widget);
  void Sync(FormView* view);
  // The model's width and height of a control are its room on screen,
  // taken once the layout has settled.
  std::function<void(QSize)> TellRoom(FormView* view, const std::string& name) {
    return [this, form = view->model, name](QSize size) {
      QTimer::singleShot(0, this, [this, form, name, size] {
        if (views.count(form)) form->Resized(name, size.width(), size.height());
      });
    };
  }
  void Arrange(FormView* view, const std::string& key, ControlView& container);
  void SyncPreview(ControlView& c, const FormControl& model);
  bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace {

// Whether a control is or holds one that takes the room there is (pages,
// preview, lists).
bool Grows(FormModel& form, const FormControl& control) {
  switch (control.kind) {
    case ControlKind::Pages:
    case ControlKind::Preview:
    case ControlKind::CheckList:
    case ControlKind::List:
      return true;
    default:
      break;
  }
  for (FormControl* child : form.Children(control.name))
    if (Grows(form, *child)) return true;
  return false;
}

// Adds to a box above its closing stretch, if it has one.
void AddToBox(QLayout* layout, QWidget* widget, int stretch) {
  auto* box = qobject_cast<QBoxLayout*>(layout);
  if (!box) {
    layout->addWidget(widget);
    return;
  }
  const int last = box->count() - 1;
  if (last >= 0 && box->itemAt(last)->spacerItem())
    box->insertWidget(last, widget, stretch);
  else
    box->addWidget(widget, stretch);
}

}  // namespace

// A preview whose parent already holds a panel with a list (its page list)
// goes on that panel's right, the two in one row.
bool QtFormsFrontEnd::Impl::PlaceBesideList(FormView* view, const FormControl& preview,
                                            QWidget* widget) {
  ControlView* parent = &view->controls[UpperAscii(preview.parent)];
  auto* box = qobject_cast<QBoxLayout*>(parent->layout);
  if (!box) return false;
  for (FormControl* sibling : view->model->Children(preview.parent)) {
    if (sibling->kind != ControlKind::Panel) continue;
    bool holds_list = false;
    for (FormControl* ch : view->model->Children(sibling->name))
      if (ch->kind == ControlKind::CheckList || ch->kind == ControlKind::List) holds_list = true;
    auto built = view->controls.find(UpperAscii(sibling->name));
    if (!holds_list || built == view->controls.end()) continue;
    QWidget* list_panel = built->second.widget;
    const int at = box->indexOf(list_panel);
    if (at < 0) continue;
    box->removeWidget(list_panel);
    auto* row = new QHBoxLayout;
    row->addWidget(list_panel);
    row->addWidget(widget, 1);
    box->insertLayout(at, row, 1);
    return true;
  }
  return false;
}

FormView* QtFormsFrontEnd::Impl::Create(FormModel& form) {
  auto owned = std::make_unique<FormView>();
  FormView* view = owned.get();
  view->model = &form;
  view->widget = new FormWindow;
  view->widget->setObjectName(QString::fromStdString(form.name()));
  view->widget->on_close = [this, view] {
    if (view != running || !loop) return;
    close_asked = true;
    loop->quit();
  };
  // A dialog without shortcuts of its own closes on Escape as on its title
  // bar's button; a form with shortcuts decides what Escape does.
  view->widget->on_gone = [this, view] { Gone(view); };
  view->widget->on_escape = [this, view] {
    if (view != running || !loop || view->model->OnKey) return false;
    close_asked = true;
    loop->quit();
    return true;
  };
  // A column of steps beside the rest when the form is made of panels, else
  // one control under the other.
  bool only_panels = true;
  for (FormControl* c : form.Children(""))
    if (c->kind != ControlKind::Panel && c->kind != ControlKind::Pages) only_panels = false;
  if (only_panels) {
    auto* row = new QHBoxLayout(view->widget);
    view->beside_column = new QVBoxLayout;
    row->addLayout(view->beside_column, 1);
    view->root = row;
  } else {
    view->root = new QVBoxLayout(view->widget);
  }
  views[&form] = std::move(owned);
  Sync(view);
  return view;
}

ControlView* QtFormsFrontEnd::Impl::Build(FormView* view, FormControl& control) {
  const std::string key = UpperAscii(control.name);
  if (auto found = view->controls.find(key); found != view->controls.end()) return &found->second;

  // The parent first, so that the control goes into its box.
  QLayout* into = view->root;
  ControlView* parent = nullptr;
  if (!control.parent.empty()) {
    if (FormControl* p = view->model->Find(control.parent)) {
      parent = Build(view, *p);
      into = parent->layout;
    }
  }

  ControlView c;
  c.kind = control.kind;
  const QString caption = ToQt(control.caption);
  const std::string name = control.name;
  switch (control.kind) {
    case ControlKind::Panel:
    case ControlKind::Frame: {
      auto* frame = new QFrame;
      bool only_buttons = true;
      int children = 0;
      for (FormControl* ch : view->model->Children(control.name)) {
        ++children;
        if (ch->kind != ControlKind::Button) only_buttons = false;
      }
      // A bar of many buttons wraps in rows; anything else stacks from the
      // top, over a stretch that takes the room left (wrapped labels keep
      // the height their width needs).
      if (only_buttons && children > 3) {
        c.layout = new QGridLayout(frame);
      } else {
        c.layout = new QVBoxLayout(frame);
      }
      c.layout->setContentsMargins(4, 4, 4, 4);
      if (!control.caption.empty()) {
        auto* title = new QLabel(caption);
        title->setObjectName(QString::fromStdString(name + "_caption"));
        c.layout->addWidget(title);
      }
      if (auto* box = qobject_cast<QVBoxLayout*>(c.layout)) box->addStretch();
      // Its closing stretch would make any panel take height; one that holds
      // nothing that grows keeps to its contents (the column of a form of
      // panels excepted, which runs the form's height).
      const bool column = control.parent.empty() && view->beside_column &&
                          view->root->count() == 1;
      if (!column && !Grows(*view->model, control) && !control.scrolls)
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
      c.widget = frame;
      if (control.scrolls) {
        auto* area = new RoomArea;
        area->on_room = TellRoom(view, name);
        area->setWidget(frame);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        c.widget = area;
      }
      break;
    }
    case ControlKind::Pages: {
      c.pages = new QStackedWidget;
      c.widget = c.pages;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(caption);
      QObject::connect(button, &QPushButton::clicked, [this, view, name] {
        Act(view, {FormAction::Kind::Click, name, ""});
      });
      c.widget = button;
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::Radio: {
      QAbstractButton* box = control.kind == ControlKind::CheckBox
                                 ? static_cast<QAbstractButton*>(new QCheckBox(caption))
                                 : static_cast<QAbstractButton*>(new QRadioButton(caption));
      QObject::connect(box, &QAbstractButton::clicked, [this, view, name](bool on) {
        Act(view, {on ? FormAction::Kind::Check : FormAction::Kind::Uncheck, name, ""});
      });
      c.widget = box;
      break;
    }
    case ControlKind::Label: {
      c.widget = new qt::WrappedLabel(caption);
      break;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(caption);
      QObject::connect(edit, &QLineEdit::returnPressed, [this, view] {
        if (view != running || !loop) return;
        TakeEdits(view);
        if (!pending.empty()) loop->quit();
      });
      c.widget = edit;
      break;
    }
    case ControlKind::Gauge: {
      auto* bar = new QProgressBar;
      c.widget = bar;
      break;
    }
    case ControlKind::CheckList:
    case ControlKind::List: {
      auto* list = new QListWidget;
      list->setMinimumWidth(220);
      // A plain list (documents, choices) leaves the height to the page
      // list and the preview.
      if (control.kind == ControlKind::List) list->setMaximumHeight(110);
      const bool ticks = control.kind == ControlKind::CheckList;
      QObject::connect(list, &QListWidget::currentRowChanged, [this, view, name](int row) {
        if (row >= 0) Act(view, {FormAction::Kind::Select, name, std::to_string(row + 1)});
      });
      if (ticks) {
        QObject::connect(list, &QListWidget::itemChanged, [this, view, name, list](QListWidgetItem* item) {
          const bool on = item->checkState() == Qt::Checked;
          Act(view, {on ? FormAction::Kind::Check : FormAction::Kind::Uncheck,
                     name + "," + std::to_string(list->row(item) + 1), ""});
        });
      }
      c.widget = list;
      break;
    }
    case ControlKind::Preview: {
      auto* scroll = new RoomArea;
      // The page fits what the user sees.
      scroll->on_room = TellRoom(view, name);
      c.picture = new QLabel;
      c.picture->setObjectName(QString::fromStdString(name + "_page"));
      c.picture->setAlignment(Qt::AlignCenter);
      scroll->setWidget(c.picture);
      scroll->setWidgetResizable(true);
      scroll->setMinimumSize(300, 300);
      c.widget = scroll;
      break;
    }
    case ControlKind::Picture:
    case ControlKind::Animation: {
      // No image data in the model: a place of the control's size.
      auto* place = new QLabel;
      c.widget = place;
      break;
    }
  }
  c.widget->setObjectName(QString::fromStdString(key));

  const int stretch = control.kind == ControlKind::Pages || control.kind == ControlKind::Preview ||
                              control.scrolls ||
                              (control.parent.empty() && Grows(*view->model, control))
                          ? 1
                          : 0;
  if (parent && parent->pages) {
    parent->pages->addWidget(c.widget);
  } else if (auto* grid = qobject_cast<QGridLayout*>(into)) {
    const int n = grid->count();
    grid->addWidget(c.widget, n / 6, n % 6);
  } else if (control.kind == ControlKind::Preview && parent && PlaceBesideList(view, control, c.widget)) {
    // The page list and the page it shows side by side.
  } else if ((!into || into == view->root) && view->beside_column) {
    if (view->root->count() == 1) {
      static_cast<QBoxLayout*>(view->root)->insertWidget(0, c.widget);
    } else {
      view->beside_column->addWidget(c.widget, stretch);
    }
  } else {
    // A control under a control that holds none goes in the form itself.
    AddToBox(into ? into : view->root, c.widget, stretch);
  }
  return &(view->controls[key] = c);
}

void QtFormsFrontEnd::Impl::SyncPreview(ControlView& c, const FormControl& model) {
  const int pages = model.canvas ? model.canvas->PageCount() : 0;
  const std::string shown = std::to_string(reinterpret_cast<uintptr_t>(model.canvas)) + "/" +
                            std::to_string(pages) + "/" + std::to_string(model.page) + "/" +
                            std::to_string(model.zoom);
  if (shown == c.rendered) return;
  c.rendered = shown;
  const QString file = work.filePath("page.png");
  if (work.isValid() && RenderPreviewPng(model, file.toStdString())) {
    QPixmap page(file);
    c.picture->setPixmap(page);
    // The page's room at once: a smaller page would else sit centred in
    // the room the larger one took, and be cut.
    if (auto* area = dynamic_cast<RoomArea*>(c.widget)) c.picture->resize(area->Holding(page.size()));
  } else {
    c.picture->setPixmap(QPixmap());
    c.picture->setText(pages ? "" : "Aucune page");
  }
}

// Controls the form placed at the same height inside a column go side by
// side, in the order of their left edges (the chapter groups, a row of
// buttons); the others stay one under the other. Done again whenever the
// form moves them.
void QtFormsFrontEnd::Impl::Arrange(FormView* view, const std::string& key, ControlView& container) {
  auto* column = qobject_cast<QVBoxLayout*>(container.layout);
  if (!column) return;
  std::vector<std::pair<FormControl*, QWidget*>> children;
  std::map<int, int> at_top;  // how many children each height holds
  std::string places;
  for (FormControl* child : view->model->Children(key)) {
    auto built = view->controls.find(UpperAscii(child->name));
    if (built == view->controls.end()) continue;
    QWidget* widget = built->second.widget;
    bool placed = column->indexOf(widget) >= 0;
    for (QHBoxLayout* row : container.rows) placed = placed || row->indexOf(widget) >= 0;
    if (!placed) return;  // placed elsewhere (beside a list): left as it is
    children.emplace_back(child, widget);
    if (child->top != 0) ++at_top[child->top];
    places += child->name + ":" + std::to_string(child->top) + ":" + std::to_string(child->left) + ";";
  }
  if (places == container.arranged) return;
  const bool had_rows = !container.rows.empty();
  bool side_by_side = false;
  for (const auto& [top, n] : at_top) side_by_side = side_by_side || n > 1;
  container.arranged = places;
  if (!side_by_side && !had_rows) return;
  for (const auto& [child, widget] : children) {
    column->removeWidget(widget);
    for (QHBoxLayout* row : container.rows) row->removeWidget(widget);
  }
  for (QHBoxLayout* row : container.rows) {
    column->removeItem(row);
    delete row;
  }
  container.rows.clear();
  // Each row's controls by their left edges, the row where its first one is.
  std::map<int, std::vector<std::pair<int, QWidget*>>> row_of;
  for (const auto& [child, widget] : children)
    if (child->top != 0 && at_top[child->top] > 1) row_of[child->top].emplace_back(child->left, widget);
  for (const auto& [child, widget] : children) {
    if (child->top == 0 || at_top[child->top] < 2) {
      AddToBox(column, widget, 0);
      continue;
    }
    auto members = row_of.find(child->top);
    if (members == row_of.end()) continue;  // its row is already in place
    std::stable_sort(members->second.begin(), members->second.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto* row = new QHBoxLayout;
    for (const auto& [left, member] : members->second) row->addWidget(member, 0, Qt::AlignTop);
    const int last = column->count() - 1;
    column->insertLayout(last >= 0 && column->itemAt(last)->spacerItem() ? last : column->count(), row);
    container.rows.push_back(row);
    row_of.erase(members);
  }
  for (QHBoxLayout* row : container.rows) row->addStretch();
}

void QtFormsFrontEnd::Impl::Sync(FormView* view) {
  FormModel& form = *view->model;
  view->syncing = true;
  view->widget->setWindowTitle(ToQt(form.caption));
  // Controls the code added since, then every control's state.
  std::vector<FormControl*> all;
  std::vector<std::string> stack = {""};
  while (!stack.empty()) {
    const std::string parent = stack.back();
    stack.pop_back();
    std::vector<FormControl*> children = form.Children(parent);
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->name);
    for (FormControl* ch : children) all.push_back(ch);
  }
  for (FormControl* control : all) Build(view, *control);
  // Controls the code removed. Deleting a container deletes the widgets inside
  // it, which may be removed controls too: each is deleted only while alive.
  std::vector<QPointer<QWidget>> removed;
  for (auto it = view->controls.begin(); it != view->controls.end();) {
    if (!form.Find(it->first)) {
      removed.emplace_back(it->second.widget);
      it = view->controls.erase(it);
    } else {
      ++it;
    }
  }
  for (const QPointer<QWidget>& w : removed) delete w.data();
  for (auto& [key, c] : view->controls) Arrange(view, key, c);

  for (auto& [key, c] : view->controls) {
    const FormControl& m = *form.Find(key);
    const QString caption = ToQt(m.caption);
    // The page control shows its pages by index, whatever their own flags.
    const FormControl* parent = m.parent.empty() ? nullptr : form.Find(m.parent);
    const bool page_of_stack = parent && parent->kind == ControlKind::Pages;
    if (!page_of_stack) c.widget->setVisible(m.visible);
    c.widget->setEnabled(m.enabled);
    QColor colour;
    if (ToColour(m.colour, &colour) && m.kind == ControlKind::Gauge) {
      // A gauge's colour is its bar's, on the light ground its figure reads on.
      QPalette palette = c.widget->palette();
      palette.setColor(QPalette::Highlight, colour);
      palette.setColor(QPalette::HighlightedText, colour.lightness() < 128 ? Qt::white : Qt::black);
      c.widget->setPalette(palette);
    } else if (ToColour(m.colour, &colour)) {
      QPalette palette = c.widget->palette();
      palette.setColor(QPalette::Window, colour);
      palette.setColor(QPalette::Base, colour);
      c.widget->setPalette(palette);
      c.widget->setAutoFillBackground(true);
      c.coloured = true;
    }
    QFont font = c.widget->font();
    font.setBold(m.bold);
    if (m.fontSize > 0) font.setPointSize(m.fontSize);
    c.widget->setFont(font);
    switch (m.kind) {
      case ControlKind::Pages: {
        if (m.pageIndex >= 0 && m.pageIndex < c.pages->count()) c.pages->setCurrentIndex(m.pageIndex);
        break;
      }
      case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(c.widget);
        button->setText(caption);
        // On a coloured panel a button is drawn flat, in its own font colour.
        const ControlView* p = parent ? &view->controls[UpperAscii(parent->name)] : nullptr;
        if (p && p->coloured) {
          button->setFlat(true);
          QColor text, panel;
          // Without a font colour of its own: white on a dark panel.
          const bool own = ToColour(m.fontColour, &text);
          if (!own && ToColour(parent->colour, &panel) && panel.lightness() < 128)
            text = Qt::white;
          if (own || text.isValid()) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, text);
            button->setPalette(palette);
          }
        }
        break;
      }
      case ControlKind::CheckBox:
      case ControlKind::Radio: {
        auto* box = static_cast<QAbstractButton*>(c.widget);
        box->setText(caption);
        box->setChecked(m.checked);
        break;
      }
      case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(c.widget);
        label->setText(caption);
        QColor text;
        if (ToColour(m.fontColour, &text)) {
          QPalette palette = label->palette();
          palette.setColor(QPalette::WindowText, text);
          label->setPalette(palette);
        }
        break;
      }
      case ControlKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(c.widget);
        if (edit->text() != caption) edit->setText(caption);
        break;
      }
      case ControlKind::Gauge: {
        auto* bar = static_cast<QProgressBar*>(c.widget);
        // No count of steps yet: the bar shows the work going on, never a still 0 %.
        bar->setRange(0, std::max(m.maximum, 0));
        bar->setValue(std::clamp(m.position, 0, std::max(m.maximum, 0)));
        break;
      }
      case ControlKind::CheckList:
      case ControlKind::List: {
        auto* list = static_cast<QListWidget*>(c.widget);
        const QSignalBlocker block(list);
        list->clear();
        for (const CheckListItem& item : m.items) {
          // A row its owner drew (a font height set) is shown as drawn: its
          // text, indent, weight, font and row heights.
          const bool drawn = item.fontHeight > 0;
          const std::string& text = drawn && !item.drawnText.empty() ? item.drawnText : item.text;
          const int indent = drawn ? item.textLeft / 4 : item.level * 4;
          auto* row = new QListWidgetItem(QString(indent, ' ') + ToQt(text));
          if (m.kind == ControlKind::CheckList) {
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(item.checked ? Qt::Checked : Qt::Unchecked);
          }
          QFont font = row->font();
          font.setBold(drawn ? item.bold : item.header);
          if (drawn) font.setPixelSize(item.fontHeight);
          row->setFont(font);
          if (drawn && item.height > 0) row->setSizeHint(QSize(0, item.height + 2));
          list->addItem(row);
        }
        if (m.selected >= 0 && m.selected < list->count()) list->setCurrentRow(m.selected);
        break;
      }
      case ControlKind::Preview:
        SyncPreview(c, m);
        break;
      default:
        break;
    }
  }
  view->syncing = false;
}

// The form sees the keys first, as its own shortcuts; the keys it leaves go
// on to the control. Typing in an edit keeps its letters, digits and signs.
bool QtFormsFrontEnd::Impl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !running || !running->model->OnKey)
    return QObject::eventFilter(watched, event);
  auto* target = qobject_cast<QWidget*>(watched);
  if (!target || target->window() != running->widget) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = WindowsKeyCode(key->key(), key->modifiers() & Qt::KeypadModifier);
  if (code == 0 || code == 9) return false;
  const bool typing = qobject_cast<QLineEdit*>(target) != nullptr;
  if (typing && (code < 112 || code > 123) && code != 13 && code != 27 && code != 33 && code != 34)
    return false;
  bool handled = false;
  try {
    handled = running->model->OnKey(code);
  } catch (const std::exception& e) {
    if (running->model->OnError)
      running->model->OnError(e.what());
    else
      Log(std::string("a shortcut of form ") + running->model->name() + " failed: " + e.what());
    handled = true;
  }
  // A shortcut may change the form whether or not it takes the key: draw
  // it again once the key has also reached its control.
  const FormModel* form = running->model;
  QTimer::singleShot(0, this, [this, form] {
    if (FormView* view = Find(*form); view && view == running) Sync(view);
  });
  if (handled && loop) loop->quit();
  return handled;
}

QtFormsFrontEnd::QtFormsFrontEnd() : impl_(std::make_unique<Impl>()) {}

QtFormsFrontEnd::~QtFormsFrontEnd() {
  for (auto& [form, view] : impl_->views) {
    view->widget->leaving = true;
    delete view->widget;
  }
}

void QtFormsFrontEnd::Impl::Rebuild(FormModel& form) {
  auto v = views.find(&form);
  if (v == views.end()) return;
  if (running == v->second.get()) running = nullptr;
  v->second->widget->leaving = true;
  // Its desktop window may be gone already: the widget goes once idle.
  v->second->widget->deleteLater();
  views.erase(v);
}

void QtFormsFrontEnd::FormShown(FormModel& form) {
  FormView* view = impl_->Find(form);
  if (!view) view = impl_->Create(form);
  // The wizard takes a large window, held to the screen with room for the
  // title bar; a dialog the room its controls need.
  QSize size = view->beside_column ? QSize(1100, 800)
                                   : view->widget->sizeHint().expandedTo(QSize(360, 120));
  if (const QScreen* screen = view->widget->screen()) {
    const QRect room = screen->availableGeometry();
    size = size.boundedTo(room.size() - QSize(0, kTitleBar));
    view->widget->move(room.left() + std::max(0, (room.width() - size.width()) / 2),
                       room.top() + std::max(0, (room.height() - kTitleBar - size.height()) / 2));
  }
  view->widget->resize(size);
  view->widget->show();
  view->widget->WatchDesktopWindow();
}

void QtFormsFrontEnd::FormClosed(FormModel& form) {
  auto v = impl_->views.find(&form);
  if (v == impl_->views.end()) return;
  if (impl_->running == v->second.get()) impl_->running = nullptr;
  v->second->widget->leaving = true;
  delete v->second->widget;
  impl_->views.erase(v);
}

void QtFormsFrontEnd::RunAction(FormModel& form) {
  FormView* view = impl_->Find(form);
  if (!view) {
    FormShown(form);
    view = impl_->Find(form);
  }
  if (impl_->pending.empty() && !impl_->close_asked && !view->gone) {
    impl_->Sync(view);
    view->widget->show();
    view->widget->WatchDesktopWindow();
    view->widget->raise();
    view->widget->activateWindow();
    QEventLoop loop;
    FormView* outer_running = impl_->running;
    QEventLoop* outer_loop = impl_->loop;
    impl_->running = view;
    impl_->loop = &loop;
    qApp->installEventFilter(impl_.get());
    impl_->waiting.Notify(view->widget);
    loop.exec();
    qApp->removeEventFilter(impl_.get());
    impl_->running = outer_running;
    impl_->loop = outer_loop;
    if (outer_running) qApp->installEventFilter(impl_.get());
  }
  if (impl_->close_asked || view->gone) {
    impl_->close_asked = false;
    const bool gone = view->gone;
    if (!form.Close() && gone) {
      impl_->Rebuild(form);
      FormShown(form);
    }
    return;
  }
  if (impl_->pending.empty()) return;  // a shortcut ran: the form is drawn again
  const FormAction action = impl_->pending.front();
  impl_->pending.pop_front();
  std::string why;
  if (!form.Apply(action, &why)) impl_->Log("form " + form.name() + ": " + why);
}

void QtFormsFrontEnd::Repaint(FormModel& form) {
  if (FormView* view = impl_->Find(form)) impl_->Sync(view);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtFormsFrontEnd::ShowMessage(FormModel* owner, MessageKind kind, const std::string& text) {
  FormView* view = owner ? impl_->Find(*owner) : nullptr;
  const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                 : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                : QMessageBox::Information;
  QMessageBox box(icon, owner ? ToQt(owner->caption) : "Velmora", ToQt(text), QMessageBox::Ok,
                  view ? view->widget : nullptr);
  box.setObjectName("message");
  box.button(QMessageBox::Ok)->setObjectName("ok");
  impl_->waiting.Notify(&box);
  box.exec();
}

bool QtFormsFrontEnd::AskYesNo(FormModel* owner, const std::string& question) {
  FormView* view = owner ? impl_->Find(*owner) : nullptr;
  return qt::AskOuiNon(view ? view->widget : nullptr, owner ? ToQt(owner->caption) : "Velmora",
                       question, impl_->waiting);
}

bool QtFormsFrontEnd::AskSaveFile(FormModel* owner, const SaveDialogRequest& request,
                                  std::string* path) {
  FormView* view = owner ? impl_->Find(*owner) : nullptr;
  QFileDialog dialog(view ? view->widget : nullptr, ToQt(request.title));
  dialog.setObjectName("save");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // The form asks before a file is replaced, on every front end alike.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  // "PDF (*.pdf)|*.pdf" as the forms write it: the description and pattern pairs.
  const QStringList parts = ToQt(request.filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + " (" + parts[i + 1] + ")";
  if (filters.isEmpty() && !request.filter.empty()) filters << ToQt(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  // The name as this machine spells it: a Windows spelling would be taken
  // for a name in the current folder.
  if (!request.fileName.empty())
    dialog.selectFile(QString::fromStdString(NativePath(request.fileName)));
  impl_->waiting.Notify(&dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // The program holds paths as it holds texts, in Windows-1252.
  *path = FromQt(dialog.selectedFiles().front());
  return true;
}

QWidget* QtFormsFrontEnd::WidgetOf(const FormModel& form) const {
  const FormView* view = impl_->Find(form);
  return view ? view->widget : nullptr;
}

void QtFormsFrontEnd::SetWaitingHook(std::function<void(QWidget*)> hook) {
  impl_->waiting.hook = std::move(hook);
}

void QtFormsFrontEnd::SetLog(std::function<void(const std::string&)> log) {
  impl_->waiting.log = std::move(log);
}

}  // namespace velmora
