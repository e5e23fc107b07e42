// The headless form model: what a form of the wizard or of its dialogs holds
// (controls by name, their captions, ticks, visibility, the lists with ticks,
// the gauge, the page control, the preview's page and zoom) and the handlers
// its code binds to them. A front end draws the model and turns the user's
// input into actions; the scripted one reads them from the scenario. Nothing
// here draws.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class ReportCanvas;

enum class ControlKind {
  Panel,
  Button,     // buttons, speed buttons and menu items: clicked
  CheckBox,   // ticked or unticked
  Radio,      // ticked; the others of the same parent untick
  Label,
  Edit,       // text the user types
  Gauge,
  Pages,      // page control whose tabs are never shown: pages by index
  CheckList,  // list with ticks, header items and a selected row
  List,       // plain list with a selected row
  Preview,    // pages of a report canvas, one page at a time
  Frame,      // a help frame or other inserted frame
  Picture,
  Animation,
};

struct CheckListItem {
  std::string text;
  bool checked = false;
  bool header = false;  // drawn bold, higher
  int tag = 0;          // the owner's datum (a page number, an index)
  std::string code;     // the owner's datum (a document code)
  int level = 0;
  // How the owner draws the row (0: the front end's default): its height, the
  // font height, and where the text starts inside the row, in pixels.
  int height = 0;
  int fontHeight = 0;
  int textLeft = 0;
  int textTop = 0;
  bool bold = false;
  std::string drawnText;  // the text as drawn when it differs from `text`
};

struct FormControl {
  std::string name;
  ControlKind kind = ControlKind::Panel;
  std::string parent;   // "" for the form itself
  std::string caption;  // caption of a button, text of a label or an edit
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  int32_t colour = 0;
  int32_t fontColour = 0;
  bool bold = false;
  int fontSize = 0;
  int left = 0, top = 0, width = 0, height = 0;
  // A panel whose content scrolls where the form has less room than it needs.
  bool scrolls = false;
  // Gauge: position and maximum; page control: the page shown.
  int position = 0;
  int maximum = 100;
  int pageIndex = 0;
  bool running = false;  // animation
  std::vector<CheckListItem> items;
  int selected = -1;  // 0-based, -1 none
  // Preview: the canvas shown (not owned), the page (1-based, 0 none), zoom %.
  const ReportCanvas* canvas = nullptr;
  int page = 0;
  int zoom = 100;
};

// One action of the user on a form.
struct FormAction {
  enum class Kind { Click, Check, Uncheck, Set, Select, Key, Drag };
  Kind kind = Kind::Click;
  std::string control;  // as written; a check-list row is "<list>,<row>" (row from 1)
  // Set, Select (row from 1, or the row's text), Check and Uncheck of a list
  // row given by its text, Key (key code); Drag "GX,GY,TX,TY": the point
  // grabbed inside the control, then where the mouse is released, in the
  // form's client coordinates.
  std::string value;
};

// The mouse on a control that can be dragged: pressed (at a point of the
// control), moved and released (at points of the form's client area).
enum class MousePhase { Press, Move, Release };

// The control as its owner drew it, one line per row for a list ("> " marks
// the selected row; the tick, the style as B<font height> or R<font height>,
// the row height, the text), one line for any other control.
std::vector<std::string> DescribeDrawn(const FormControl& control);

enum class MessageKind { Information, Warning, Error };

struct SaveDialogRequest {
  std::string title;
  std::string fileName;  // proposed
  std::string filter;
};

class FormModel;

// What needs a user while forms are shown. Texts are Windows-1252.
class FormFrontEnd {
 public:
  virtual ~FormFrontEnd() = default;
  virtual void FormShown(FormModel&) {}
  virtual void FormClosed(FormModel&) {}
  // Waits for the user's next action on the modal form and applies it
  // (FormModel::Apply).
  virtual void RunAction(FormModel& form) = 0;
  virtual void ShowMessage(FormModel* owner, MessageKind kind, const std::string& text) = 0;
  virtual bool AskYesNo(FormModel* owner, const std::string& question) = 0;
  // False when the user cancels; otherwise the chosen file.
  virtual bool AskSaveFile(FormModel* owner, const SaveDialogRequest& request,
                           std::string* path) = 0;
  // Whether the user chooses where a file goes in a save dialog of its own
  // (a desktop), rather than by typing its name in the form.
  virtual bool ChoosesFilesInDialogs() const { return false; }
  // The form asks to be drawn again now (a long operation shows progress).
  virtual void Repaint(FormModel&) {}
};

// The front end forms use; null until one is installed (forms then show
// nothing, messages are dropped, questions answer no and dialogs cancel).
void InstallFormFrontEnd(FormFrontEnd* frontEnd);
FormFrontEnd* InstalledFormFrontEnd();

class FormModel {
 public:
  FormModel(std::string name, std::string caption);
  virtual ~FormModel() = default;
  FormModel(const FormModel&) = delete;
  FormModel& operator=(const FormModel&) = delete;

  const std::string& name() const { return name_; }
  std::string caption;

  // Controls keep the order they were added in (the order of their parent's
  // children). Adding a name twice returns the existing control.
  FormControl& Add(const std::string& name, ControlKind kind, const std::string& parent = "",
                   const std::string& caption = "");
  // Null when the form has no such control (names compare regardless of case).
  FormControl* Find(const std::string& name);
  const FormControl* Find(const std::string& name) const;
  // The control, which must exist.
  FormControl& operator[](const std::string& name);
  const FormControl& operator[](const std::string& name) const;
  std::vector<FormControl*> Children(const std::string& parent);
  // Visible, and every parent up to the form visible too.
  bool Shown(const std::string& name) const;
  // Moves a control under another parent ("" takes it out of every parent).
  void Reparent(const std::string& name, const std::string& parent);
  void Remove(const std::string& name);

  // Handlers bound to controls.
  void OnClick(const std::string& name, std::function<void()> handler);
  // Called after the tick changed; for a check list with the row (0-based).
  void OnCheck(const std::string& name, std::function<void(bool)> handler);
  void OnCheckItem(const std::string& name, std::function<void(int, bool)> handler);
  void OnSelect(const std::string& name, std::function<void(int)> handler);
  void OnChange(const std::string& name, std::function<void(const std::string&)> handler);
  void OnMouse(const std::string& name, std::function<void(MousePhase, int, int)> handler);
  // Called once the control has taken a new size on screen (see Resized).
  void OnResize(const std::string& name, std::function<void()> handler);
  // Key presses anywhere on the form; returns true when the key was handled.
  std::function<bool(int)> OnKey;
  // Asked before the form closes; false refuses the close.
  std::function<bool()> OnCloseQuery;
  // Run when the modal display starts, before the first action.
  std::function<void()> OnShow;
  // Sees every error that a handler lets out while the form is modal (a
  // scenario mismatch excepted); without it the error goes on.
  std::function<void(const std::string&)> OnError;

  // Applies a user's action: the control must exist, be shown and enabled
  // and be of a kind the action fits; says why not otherwise.
  bool Apply(const FormAction& action, std::string* why);
  // What the code does as the user would (a handler pressing a button).
  void Click(const std::string& name);
  // A front end gave the control this size (a preview its viewport): the
  // control takes it, and its handler runs when the size changed.
  void Resized(const std::string& name, int width, int height);

  // Modal display: asks the front end for actions until Close() succeeds.
  // Without a front end the form opens and closes at once.
  void ShowModal();
  // Asks the form to close; OnCloseQuery may refuse. True when it closes.
  bool Close();
  bool IsModal() const { return modal_; }
  bool Closed() const { return closed_; }
  void Repaint();

  // Messages and dialogs on behalf of this form, through the front end.
  void Message(MessageKind kind, const std::string& text);
  bool Question(const std::string& text);
  bool SaveFile(const SaveDialogRequest& request, std::string* path);
  // The front end's ChoosesFilesInDialogs (false without one).
  static bool FilesChosenInDialogs();

 private:
  struct Bound {
    std::function<void()> click;
    std::function<void(bool)> check;
    std::function<void(int, bool)> checkItem;
    std::function<void(int)> select;
    std::function<void(const std::string&)> change;
    std::function<void(MousePhase, int, int)> mouse;
    std::function<void()> resize;
  };
  std::string Key(const std::string& name) const;

  std::string name_;
  std::vector<std::unique_ptr<FormControl>> controls_;
  std::map<std::string, FormControl*> byName_;
  std::map<std::string, Bound> handlers_;
  bool modal_ = false;
  bool closed_ = false;
};

}  // namespace velmora
