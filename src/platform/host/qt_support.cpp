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

WrappedLabel::WrappedLabel(const QString& text) : QLabel(text) {
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The height follows the width through the minimum height alone: form
  // layouts mishandle heights that depend on widths beside hidden rows.
  QSizePolicy policy = sizePolicy();
  policy.setHeightForWidth(false);
  setSizePolicy(policy);
}

void WrappedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  const int needed = heightForWidth(width());
  if (needed > 0 && needed != minimumHeight()) setMinimumHeight(needed);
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
