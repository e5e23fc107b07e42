// What the Qt front ends share: text conversion at the screen's edge, the
// hook tests act through while a front end waits, the log, the yes/no box.
#pragma once

#include <QLabel>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace velmora::qt {

// The program's Windows-1252 texts to and from the screen's Unicode.
QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);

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

// A question with "Oui" (the default, Enter) and "Non" (Escape); the box is
// named "OUINON", its buttons "yes" and "no".
bool AskOuiNon(QWidget* parent, const QString& title, const std::string& question,
               Waiting& waiting);

}  // namespace velmora::qt
