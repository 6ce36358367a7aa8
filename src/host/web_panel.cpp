#include "host/web_panel.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>
#include <QtGlobal>

#include "platform/forms/raise.h"
#include "platform/forms/web_browser.h"

namespace kelmar {

namespace {

bool engineStarted = false;

// The engine's sandbox refuses to run as root; only then is it switched off.
void PrepareWebEngine() {
  if (engineStarted) return;
  engineStarted = true;
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QWebEngineView* ViewOf(const QWidget& panel) {
  return panel.findChild<QWebEngineView*>(QString(), Qt::FindDirectChildrenOnly);
}

QWebEngineView& EnsureView(QWidget& panel, WebBrowser& browser) {
  if (QWebEngineView* view = ViewOf(panel)) return *view;
  PrepareWebEngine();
  auto* view = new QWebEngineView(&panel);
  view->setContextMenuPolicy(browser.ContextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
  auto* layout = new QVBoxLayout(&panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  // The view lives inside the panel's widget, which goes before the control.
  QObject::connect(view, &QWebEngineView::loadFinished, view, [view, &browser](bool ok) {
    const std::string url = view->url().toString().toStdString();
    if (!ok) RaiseNavigateError(browser, url, 0);
    RaiseDownloadComplete(browser);
    RaiseDocumentComplete(browser, url);
  });
  return *view;
}

}  // namespace

void PrepareWebPanels() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

void LoadWebPage(QWidget& panel, WebBrowser& browser, const std::string& url) {
  EnsureView(panel, browser).load(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void SyncWebPageMenu(QWidget& panel, const WebBrowser& browser) {
  QWebEngineView* view = ViewOf(panel);
  if (!view) return;
  const Qt::ContextMenuPolicy policy = browser.ContextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu;
  if (view->contextMenuPolicy() != policy) view->setContextMenuPolicy(policy);
}

bool WebEngineStarted() { return engineStarted; }

}  // namespace kelmar
