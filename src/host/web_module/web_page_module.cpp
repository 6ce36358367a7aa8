// The browser engine's side of the web panels: the page view and its load.
#include "host/web_page_module.h"

#include <QString>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>
#include <string>

namespace {

QWidget* MakeView(QWidget* panel, KelmarWebPageLoaded loaded, void* context) {
  auto* view = new QWebEngineView(panel);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  // The view is the context object too, so destroying it ends the callbacks; the raw context
  // pointer must stay valid until then.
  QObject::connect(view, &QWebEngineView::loadFinished, view, [view, loaded, context](bool ok) {
    const std::string url = view->url().toString().toStdString();
    loaded(context, ok ? 1 : 0, url.c_str());
  });
  return view;
}

void Load(QWidget* view, const char* url) {
  // The cast is unchecked, so view must come from MakeView. StrictMode turns a malformed address
  // into an invalid QUrl instead of repairing it.
  static_cast<QWebEngineView*>(view)->load(QUrl(QString::fromUtf8(url), QUrl::StrictMode));
}

constexpr KelmarWebPageModule kModule = {MakeView, Load};

}  // namespace

extern "C" __attribute__((visibility("default"))) const KelmarWebPageModule* kelmar_web_page_module() {
  return &kModule;
}
