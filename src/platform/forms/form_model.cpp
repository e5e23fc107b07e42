#include "platform/forms/form_model.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>

#include "platform/host/scenario.h"
#include "platform/user_actions.h"

namespace velmora {
namespace {

FormFrontEnd* g_frontEnd = nullptr;

std::string UpperField(const std::string& s) {
  std::string u = s;
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// "12" -> 12; anything else -> -1.
int RowNumber(const std::string& text) {
  if (text.empty() || text.size() > 6) return -1;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  return std::atoi(text.c_str());
}

// The row of a list named by its text: the row whose text is the label
// (spaces around it and the case of letters aside), else the only row that
// holds it; -1 with the reason when no row, or more than one, fits.
int RowLabelled(const FormControl& list, const std::string& label, std::string* why) {
  auto trimmed = [](const std::string& t) {
    const std::size_t b = t.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    return t.substr(b, t.find_last_not_of(" \t") - b + 1);
  };
  const std::string wanted = UpperField(trimmed(label));
  int exact = -1, partial = -1, partials = 0;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const std::string text = UpperField(trimmed(list.items[i].text));
    if (text == wanted && exact < 0) exact = static_cast<int>(i) + 1;
    if (!wanted.empty() && text.find(wanted) != std::string::npos) {
      partial = static_cast<int>(i) + 1;
      ++partials;
    }
  }
  if (exact > 0) return exact;
  if (partials == 1) return partial;
  *why = partials == 0 ? "list " + list.name + " has no row \"" + label + "\""
                       : "list " + list.name + " has " + std::to_string(partials) +
                             " rows holding \"" + label + "\"";
  return -1;
}

// "1,2,3,4" -> four numbers (signs allowed); false otherwise.
bool FourNumbers(const std::string& text, int out[4]) {
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = text.find(',', start);
    if ((i < 3) != (comma != std::string::npos)) return false;
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos
                                                                      : comma - start);
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    while (!part.empty() && part.back() == ' ') part.pop_back();
    const bool negative = !part.empty() && part[0] == '-';
    const int n = RowNumber(negative ? part.substr(1) : part);
    if (n < 0) return false;
    out[i] = negative ? -n : n;
    start = comma + 1;
  }
  return true;
}

}  // namespace

std::vector<std::string> DescribeDrawn(const FormControl& c) {
  std::vector<std::string> lines;
  if (c.kind == ControlKind::CheckList || c.kind == ControlKind::List) {
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const CheckListItem& item = c.items[i];
      std::string line = static_cast<int>(i) == c.selected ? "> " : "  ";
      if (c.kind == ControlKind::CheckList) line += item.checked ? "[x] " : "[ ] ";
      line += (item.bold ? "B" : "R") + std::to_string(item.fontHeight) + " h" +
              std::to_string(item.height) + " ";
      line += std::string(static_cast<std::size_t>(std::max(0, item.textLeft / 4)), ' ');
      line += item.drawnText.empty() ? item.text : item.drawnText;
      lines.push_back(line);
    }
    return lines;
  }
  if (c.kind == ControlKind::Preview) {
    lines.push_back("page " + std::to_string(c.page) + " zoom " + std::to_string(c.zoom) +
                    " width " + std::to_string(c.width));
    return lines;
  }
  std::string line = c.caption;
  if (!c.visible) line += " (hidden)";
  if (!c.enabled) line += " (disabled)";
  if (c.left != 0 || c.top != 0 || c.width != 0 || c.height != 0)
    line += " at " + std::to_string(c.left) + "," + std::to_string(c.top) + " size " +
            std::to_string(c.width) + "x" + std::to_string(c.height);
  lines.push_back(line);
  return lines;
}

void InstallFormFrontEnd(FormFrontEnd* frontEnd) { g_frontEnd = frontEnd; }
FormFrontEnd* InstalledFormFrontEnd() { return g_frontEnd; }

FormModel::FormModel(std::string name, std::string caption_)
    : caption(std::move(caption_)), name_(std::move(name)) {}

std::string FormModel::Key(const std::string& name) const { return UpperField(name); }

FormControl& FormModel::Add(const std::string& name, ControlKind kind, const std::string& parent,
                            const std::string& caption_) {
  if (FormControl* c = Find(name)) return *c;
  auto c = std::make_unique<FormControl>();
  c->name = name;
  c->kind = kind;
  c->parent = parent;
  c->caption = caption_;
  FormControl* raw = c.get();
  controls_.push_back(std::move(c));
  byName_[Key(name)] = raw;
  return *raw;
}

FormControl* FormModel::Find(const std::string& name) {
  auto it = byName_.find(Key(name));
  return it == byName_.end() ? nullptr : it->second;
}

const FormControl* FormModel::Find(const std::string& name) const {
  auto it = byName_.find(Key(name));
  return it == byName_.end() ? nullptr : it->second;
}

FormControl& FormModel::operator[](const std::string& name) {
  FormControl* c = Find(name);
  // A control the code names but never added: a fault of the form's own
  // code, so it is added hidden rather than crashing a user's session.
  if (!c) {
    c = &Add(name, ControlKind::Panel);
    c->visible = false;
  }
  return *c;
}

const FormControl& FormModel::operator[](const std::string& name) const {
  static const FormControl none{};
  const FormControl* c = Find(name);
  return c ? *c : none;
}

std::vector<FormControl*> FormModel::Children(const std::string& parent) {
  std::vector<FormControl*> out;
  const std::string p = Key(parent);
  for (auto& c : controls_)
    if (Key(c->parent) == p) out.push_back(c.get());
  return out;
}

bool FormModel::Shown(const std::string& name) const {
  const FormControl* c = Find(name);
  int depth = 0;
  while (c && depth++ < 64) {
    if (!c->visible) return false;
    if (c->parent.empty()) return true;
    c = Find(c->parent);
  }
  return false;
}

void FormModel::Reparent(const std::string& name, const std::string& parent) {
  if (FormControl* c = Find(name)) c->parent = parent;
}

void FormModel::Remove(const std::string& name) {
  const std::string k = Key(name);
  auto it = byName_.find(k);
  if (it == byName_.end()) return;
  FormControl* c = it->second;
  byName_.erase(it);
  handlers_.erase(k);
  controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                 [c](const std::unique_ptr<FormControl>& p) { return p.get() == c; }),
                  controls_.end());
}

void FormModel::OnClick(const std::string& name, std::function<void()> handler) {
  handlers_[Key(name)].click = std::move(handler);
}
void FormModel::OnCheck(const std::string& name, std::function<void(bool)> handler) {
  handlers_[Key(name)].check = std::move(handler);
}
void FormModel::OnCheckItem(const std::string& name, std::function<void(int, bool)> handler) {
  handlers_[Key(name)].checkItem = std::move(handler);
}
void FormModel::OnSelect(const std::string& name, std::function<void(int)> handler) {
  handlers_[Key(name)].select = std::move(handler);
}
void FormModel::OnChange(const std::string& name,
                         std::function<void(const std::string&)> handler) {
  handlers_[Key(name)].change = std::move(handler);
}
void FormModel::OnMouse(const std::string& name,
                        std::function<void(MousePhase, int, int)> handler) {
  handlers_[Key(name)].mouse = std::move(handler);
}

void FormModel::OnResize(const std::string& name, std::function<void()> handler) {
  handlers_[Key(name)].resize = std::move(handler);
}

void FormModel::Resized(const std::string& name, int width, int height) {
  FormControl* c = Find(name);
  if (!c || (c->width == width && c->height == height)) return;
  c->width = width;
  c->height = height;
  auto it = handlers_.find(Key(name));
  if (it != handlers_.end() && it->second.resize) {
    auto handler = it->second.resize;
    handler();
  }
}

void FormModel::Click(const std::string& name) {
  auto it = handlers_.find(Key(name));
  if (it != handlers_.end() && it->second.click) {
    auto handler = it->second.click;  // the handler may rebind or remove itself
    handler();
  }
}

bool FormModel::Apply(const FormAction& action, std::string* why) {
  CountUserAction();
  auto fail = [&](const std::string& text) {
    if (why) *why = text;
    return false;
  };
  if (action.kind == FormAction::Kind::Key) {
    const int code = RowNumber(action.value.empty() ? action.control : action.value);
    if (code < 0) return fail("a key is given by its key code");
    if (OnKey) OnKey(code);
    return true;
  }
  std::string name = action.control;
  int row = -1;
  const std::size_t comma = name.find(',');
  if (comma != std::string::npos) {
    row = RowNumber(name.substr(comma + 1));
    name = name.substr(0, comma);
    if (row < 1) return fail("a list row is numbered from 1");
  }
  FormControl* c = Find(name);
  if (!c) return fail("form " + name_ + " has no control " + name);
  if (!Shown(name)) return fail("control " + name + " is not shown");
  if (!c->enabled) return fail("control " + name + " is disabled");
  const Bound* h = nullptr;
  if (auto it = handlers_.find(Key(name)); it != handlers_.end()) h = &it->second;
  Bound bound = h ? *h : Bound{};  // a handler may rebind the control

  switch (action.kind) {
    case FormAction::Kind::Click:
      if (c->kind != ControlKind::Button && c->kind != ControlKind::Picture &&
          c->kind != ControlKind::Panel && c->kind != ControlKind::Label)
        return fail("control " + name + " is not a button");
      if (bound.click) bound.click();
      return true;
    case FormAction::Kind::Check:
    case FormAction::Kind::Uncheck: {
      const bool on = action.kind == FormAction::Kind::Check;
      if (!action.value.empty() && c->kind != ControlKind::CheckList)
        return fail("control " + name + " has no rows");
      if (c->kind == ControlKind::CheckList) {
        if (!action.value.empty()) {
          if (row > 0) return fail("a list row is given by its number or by its text");
          std::string notFound;
          row = RowLabelled(*c, action.value, &notFound);
          if (row < 1) return fail(notFound);
        }
        if (row < 1 || row > static_cast<int>(c->items.size()))
          return fail("list " + name + " has no row " + std::to_string(row));
        if (c->items[row - 1].checked == on) return true;
        c->items[row - 1].checked = on;
        if (bound.checkItem) bound.checkItem(row - 1, on);
        return true;
      }
      if (c->kind == ControlKind::Radio) {
        if (!on) return fail("a radio button is unticked by ticking another");
        if (c->checked) return true;
        for (FormControl* s : Children(c->parent))
          if (s->kind == ControlKind::Radio) s->checked = false;
        c->checked = true;
        if (bound.check) bound.check(true);
        return true;
      }
      if (c->kind != ControlKind::CheckBox) return fail("control " + name + " has no tick");
      if (c->checked == on) return true;
      c->checked = on;
      if (bound.check) bound.check(on);
      return true;
    }
    case FormAction::Kind::Set:
      if (c->kind != ControlKind::Edit) return fail("control " + name + " is not an edit");
      c->caption = action.value;
      if (bound.change) bound.change(action.value);
      return true;
    case FormAction::Kind::Select: {
      if (c->kind != ControlKind::CheckList && c->kind != ControlKind::List)
        return fail("control " + name + " is not a list");
      int r = RowNumber(action.value);
      if (r < 0) {
        std::string notFound;
        r = RowLabelled(*c, action.value, &notFound);
        if (r < 1) return fail(notFound);
      }
      if (r < 1 || r > static_cast<int>(c->items.size()))
        return fail("list " + name + " has no row " + action.value);
      c->selected = r - 1;
      if (bound.select) bound.select(r - 1);
      return true;
    }
    case FormAction::Kind::Drag: {
      int p[4];
      if (!FourNumbers(action.value, p))
        return fail("a drag is given as grabbed X,Y then released X,Y");
      if (!bound.mouse) return fail("control " + name + " cannot be dragged");
      bound.mouse(MousePhase::Press, p[0], p[1]);
      bound.mouse(MousePhase::Move, p[2], p[3]);
      bound.mouse(MousePhase::Release, p[2], p[3]);
      return true;
    }
    case FormAction::Kind::Key:
      break;
  }
  return fail("unknown action");
}

void FormModel::ShowModal() {
  modal_ = true;
  closed_ = false;
  FormFrontEnd* fe = g_frontEnd;
  if (fe) fe->FormShown(*this);
  auto guarded = [this](const std::function<void()>& run) {
    try {
      run();
    } catch (const ScenarioMismatch&) {
      throw;
    } catch (const std::exception& e) {
      if (!OnError) throw;
      OnError(e.what());
    }
  };
  if (OnShow) guarded(OnShow);
  while (!closed_) {
    if (!fe) {
      Close();
      if (!closed_) break;  // refused with nobody to act: leave anyway
      continue;
    }
    guarded([&] { fe->RunAction(*this); });
  }
  closed_ = true;
  modal_ = false;
  if (fe) fe->FormClosed(*this);
}

bool FormModel::Close() {
  if (OnCloseQuery && !OnCloseQuery()) return false;
  closed_ = true;
  return true;
}

bool FormModel::FilesChosenInDialogs() { return g_frontEnd && g_frontEnd->ChoosesFilesInDialogs(); }

void FormModel::Repaint() {
  if (g_frontEnd) g_frontEnd->Repaint(*this);
}

void FormModel::Message(MessageKind kind, const std::string& text) {
  if (g_frontEnd) g_frontEnd->ShowMessage(this, kind, text);
}

bool FormModel::Question(const std::string& text) {
  const bool yes = g_frontEnd ? g_frontEnd->AskYesNo(this, text) : false;
  CountUserAction();
  return yes;
}

bool FormModel::SaveFile(const SaveDialogRequest& request, std::string* path) {
  return g_frontEnd ? g_frontEnd->AskSaveFile(this, request, path) : false;
}

}  // namespace velmora
