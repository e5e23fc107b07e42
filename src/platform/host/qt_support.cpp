#include "platform/host/qt_support.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QTimer>
#include <cstdint>
#include <iostream>
#include <utility>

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

void DesktopWindow::WatchDesktopWindow() {
  if (QWindow* native = windowHandle(); native && native != watched_) {
    native->installEventFilter(this);
    watched_ = native;
  }
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::PlatformSurface &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
    Gone();
  return QWidget::eventFilter(watched, event);
}

void DesktopWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!isMinimized()) Gone();
}

void DesktopWindow::Gone() {
  if (!leaving && on_gone) on_gone();
}

DestroyedWindowWatch::DestroyedWindowWatch(std::function<void(WId)> destroyed)
    : destroyed_(std::move(destroyed)) {
  qApp->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch() { qApp->removeNativeEventFilter(this); }

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  struct DestroyNotify {  // xcb_destroy_notify_event_t
    uint8_t response_type, pad0;
    uint16_t sequence;
    uint32_t event, window;
  };
  constexpr uint8_t kDestroyNotify = 17;
  const auto* e = static_cast<const DestroyNotify*>(message);
  if ((e->response_type & 0x7F) == kDestroyNotify) destroyed_(e->window);
  return false;
}

void SpeakFrench() {
  static bool done = false;
  if (done || !QCoreApplication::instance()) return;
  done = true;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::French), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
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
