#include "host/qt_forms_host.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <atomic>
#include <system_error>
#include <vector>

#include "host/font_configuration.h"
#include "host/form_painter.h"
#include "host/form_window.h"
#include "host/web_panel.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/web_browser.h"

namespace kelmar {

namespace {

// Qt lists the fonts at the first text it measures or draws (once the font
// configuration is read, see font_configuration.h), and starts its painting
// threads at the first picture it blends through a clip of many rectangles
// (a window's surface around its child widgets). The first host does both
// on a thread of its own, while the forms are built, rather than on the way
// to the first paint. The font database and painting on images may be used
// from any thread.
void WarmUpQt() {
  WaitForFontConfiguration();
  QFontDatabase::families();
  // Enough lines, and a clip in two parts, for Qt to share the blend out.
  constexpr int kLines = 1024;
  QImage target(1, kLines, QImage::Format_ARGB32_Premultiplied);
  target.fill(0);
  QImage source(1, kLines, QImage::Format_RGB32);
  source.fill(0);
  QPainter painter(&target);
  painter.setClipRegion(QRegion(0, 0, 1, kLines / 2) + QRegion(0, kLines / 2 + 1, 1, kLines / 2 - 1));
  painter.drawImage(QPoint(0, 0), source);
}

void StartWarmUp(std::thread& warmUp) {
  // Fonts need the GUI application, which the host is made after.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  static std::atomic<bool> started = false;
  if (started.exchange(true)) return;
  try {
    warmUp = std::thread(WarmUpQt);
  } catch (const std::system_error&) {
    // Qt does it all when first needed.
  }
}

}  // namespace

QtFormsHost::QtFormsHost() {
  StartWarmUp(warmUp_);
  // Everything a handler changed shows once the loop has nothing left to do.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    idle_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { Sync(); });
  }
}

QtFormsHost::~QtFormsHost() {
  QObject::disconnect(idle_);
  for (auto& [form, window] : windows_) delete window.data();
  if (warmUp_.joinable()) warmUp_.join();
}

FormWindow* QtFormsHost::Find(const Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.data();
}

FormWindow& QtFormsHost::Ensure(Form& form) {
  if (FormWindow* window = Find(form)) return *window;
  auto* window = new FormWindow(form, *this);
  windows_[&form] = window;
  return *window;
}

void QtFormsHost::FormShown(Form& form) {
  // Its pictures decode while the window and its widgets are made.
  prefetch_.Decode(PicturesToDecode(form));
  Ensure(form).ShowForm();
}

void QtFormsHost::FormHidden(Form& form) {
  if (FormWindow* window = Find(form)) window->HideForm();
}

void QtFormsHost::FormUnloaded(Form& form) {
  std::erase_if(pendingPages_, [&form](const auto& page) { return page.first->ParentForm() == &form; });
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  if (FormWindow* window = it->second.data()) window->Detach();
  windows_.erase(it);
}

void QtFormsHost::WindowStateChanged(Form& form) {
  if (FormWindow* window = Find(form)) window->ApplyWindowState();
}

void QtFormsHost::TopMostWritten(Form& form) {
  if (FormWindow* window = Find(form)) window->ApplyTopMost();
}

void QtFormsHost::FormZOrder(Form& form, int position) {
  FormWindow* window = Find(form);
  if (!window) return;
  if (position == kSendToBack) {
    window->lower();
  } else {
    window->raise();
  }
}

void QtFormsHost::SystemMove(Form& form) {
  if (FormWindow* window = Find(form)) window->BeginSystemMove();
}

void QtFormsHost::FocusChanged(Form& form, Control* control) {
  FormWindow* window = Find(form);
  if (!window) return;
  // The control may be new since the last sync and have no widget yet.
  window->Sync();
  window->FocusControl(control);
}

void QtFormsHost::Navigate(WebBrowser& browser, const std::string& url) {
  Form* form = browser.ParentForm();
  if (!form) return;
  // The page loads once the panel has its widget, at this sync or a later one.
  pendingPages_[&browser] = url;
  Ensure(*form);
  Sync();
}

void QtFormsHost::LoadPendingPages() {
  for (auto it = pendingPages_.begin(); it != pendingPages_.end();) {
    WebBrowser& browser = *it->first;
    FormWindow* window = browser.ParentForm() ? Find(*browser.ParentForm()) : nullptr;
    if (window) window->MakeWaitingWidgets();  // the page needs its panel now
    QWidget* panel = window ? window->WidgetOf(&browser) : nullptr;
    if (!panel) {
      ++it;
      continue;
    }
    const std::string url = it->second;
    it = pendingPages_.erase(it);
    LoadWebPage(*panel, browser, url);
  }
}

void QtFormsHost::Sync() {
  if (syncing_) return;
  syncing_ = true;
  std::vector<QPointer<FormWindow>> windows;
  windows.reserve(windows_.size());
  for (const auto& [form, window] : windows_) windows.push_back(window);
  for (const QPointer<FormWindow>& window : windows) {
    if (window) window->Sync();
  }
  LoadPendingPages();
  syncing_ = false;
}

QWidget* QtFormsHost::WindowOf(const Form& form) const { return Find(form); }

QWidget* QtFormsHost::WidgetOf(const Control& control) const {
  const Form* form = control.ParentForm();
  FormWindow* window = form ? Find(*form) : nullptr;
  if (!window) return nullptr;
  window->MakeWaitingWidgets();
  return window->WidgetOf(&control);
}

}  // namespace kelmar
