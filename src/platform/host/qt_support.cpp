#include "platform/host/qt_support.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "platform/text_encoding.h"

namespace velmora::qt {

QString ToQt(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string FromQt(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

void Waiting::Notify(QWidget* widget) {
  if (!hook) return;
  QPointer<QWidget> guard(widget);
  QTimer::singleShot(0, [this, guard] {
    if (guard && hook) hook(guard.data());
  });
}

void Waiting::Log(const std::string& utf8) const {
  if (log)
    log(utf8);
  else
    std::cerr << "velmora: " << utf8 << "\n";
}

bool AskOuiNon(QWidget* parent, const QString& title, const std::string& question,
               Waiting& waiting) {
  QMessageBox box(QMessageBox::Question, title, ToQt(question), QMessageBox::NoButton, parent);
  box.setObjectName("OUINON");
  QPushButton* yes = box.addButton("Oui", QMessageBox::YesRole);
  QPushButton* no = box.addButton("Non", QMessageBox::NoRole);
  yes->setObjectName("yes");
  no->setObjectName("no");
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  waiting.Notify(&box);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace velmora::qt
