// What the Qt front ends share: text conversion at the screen's edge, the
// hook tests act through while a front end waits, the log, the yes/no box.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QLabel>
#include <QPointer>
#include <QWindow>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QWidget;

namespace velmora::qt {

// The program's Windows-1252 texts to and from the screen's Unicode.
QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);

// Qt's own texts (the file chooser's buttons, columns and places, the
// standard buttons) in French, and French numbers and dates, for the whole
// application; once, after the application is made.
void SpeakFrench();

class Waiting {
 public:
  // Runs the hook with what the front end waits on, once its loop runs.
  void Notify(QWidget* widget);
  void Log(const std::string& utf8) const;

  std::function<void(QWidget*)> hook;
  std::function<void(const std::string&)> log;  // default: standard error
};

// A label whose text wraps, top left, asking for the height its text needs
// at the width it got as its minimum: a layout then never squeezes its last
// lines, nor the rows around it, away.
class WrappedLabel : public QLabel {
 public:
  explicit WrappedLabel(const QString& text = QString());

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// A top-level window of a front end that notices when it goes away without
// the front end taking it down: hidden from outside, or its desktop window
// destroyed (Qt's own, or on X11 by another program; see
// DesktopWindowDestroyed). Minimised, it is still there.
class DesktopWindow : public QWidget {
 public:
  std::function<void()> on_gone;
  bool leaving = false;  // the front end takes it down itself

  // Watches the desktop window under the widget, once there is one.
  void WatchDesktopWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Gone();
  QPointer<QWindow> watched_;
};

// Tells which X11 window another program destroyed (a window manager's
// forced close): Qt itself is not told. Watches while it lives.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
 public:
  explicit DestroyedWindowWatch(std::function<void(WId)> destroyed);
  ~DestroyedWindowWatch() override;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  std::function<void(WId)> destroyed_;
};

// A question with "Oui" (the default, Enter) and "Non" (Escape); the box is
// named "OUINON", its buttons "yes" and "no".
bool AskOuiNon(QWidget* parent, const QString& title, const std::string& question,
               Waiting& waiting);

}  // namespace velmora::qt
