#include "host/web_panel.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>

#include "host/font_configuration.h"
#include "host/program_folder.h"
#include "host/web_page_module.h"
#include "platform/forms/raise.h"
#include "platform/forms/web_browser.h"

namespace kelmar {

namespace {

// The name the page view goes by among the panel's children.
constexpr const char* kPageViewName = "kelmar-web-page";

bool engineStarted = false;

// Loaded once, from the program's own folder only, and kept for the rest of
// the run: the engine cannot be unloaded. nullptr when it cannot be had.
const KelmarWebPageModule* WebPageModule() {
  static bool tried = false;
  static const KelmarWebPageModule* module = nullptr;
  if (tried) return module;
  tried = true;
  const std::string folder = ProgramFolder();
  if (!folder.starts_with('/')) return nullptr;
  // The engine's sandbox refuses to run as root; only then is it switched off
  // (once the font configuration, which reads the environment, is read).
  WaitForFontConfiguration();
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  const std::string path = folder == "/" ? folder + kWebPageModuleFile : folder + "/" + kWebPageModuleFile;
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "kelmar: no web pages: %s\n", ::dlerror());
    std::fflush(stderr);
    return nullptr;
  }
  using Entry = const KelmarWebPageModule* (*)();
  auto entry = reinterpret_cast<Entry>(::dlsym(handle, kWebPageModuleEntry));
  module = entry ? entry() : nullptr;
  if (module && (!module->MakeView || !module->Load)) module = nullptr;
  return module;
}

QWidget* ViewOf(const QWidget& panel) {
  return panel.findChild<QWidget*>(kPageViewName, Qt::FindDirectChildrenOnly);
}

Qt::ContextMenuPolicy MenuPolicy(const WebBrowser& browser) {
  return browser.ContextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu;
}

void PageLoaded(void* context, int ok, const char* url) {
  WebBrowser& browser = *static_cast<WebBrowser*>(context);
  const std::string address = url ? url : "";
  if (!ok) RaiseNavigateError(browser, address, 0);
  RaiseDownloadComplete(browser);
  RaiseDocumentComplete(browser, address);
}

QWidget* EnsureView(QWidget& panel, WebBrowser& browser) {
  if (QWidget* view = ViewOf(panel)) return view;
  const KelmarWebPageModule* module = WebPageModule();
  if (!module) return nullptr;
  engineStarted = true;
  // The view lives inside the panel's widget, which goes before the control.
  QWidget* view = module->MakeView(&panel, PageLoaded, &browser);
  if (!view) return nullptr;
  view->setObjectName(kPageViewName);
  view->setContextMenuPolicy(MenuPolicy(browser));
  return view;
}

}  // namespace

void PrepareWebPanels() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The windows paint in software. On X, without a GL integration the
  // shared context fails at once instead of starting a GL driver with its
  // threads for the whole run, and the engine, loaded later, composes its
  // pages in software as well. Set only where the user set nothing.
  if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
}

void LoadWebPage(QWidget& panel, WebBrowser& browser, const std::string& url) {
  if (QWidget* view = EnsureView(panel, browser)) {
    WebPageModule()->Load(view, url.c_str());
    return;
  }
  // No engine: the page fails as an unreachable one would, later, from the
  // loop, and the panel stays as it was.
  QMetaObject::invokeMethod(
      &panel, [&browser, url] { PageLoaded(&browser, 0, url.c_str()); }, Qt::QueuedConnection);
}

void SyncWebPageMenu(QWidget& panel, const WebBrowser& browser) {
  QWidget* view = ViewOf(panel);
  if (!view) return;
  const Qt::ContextMenuPolicy policy = MenuPolicy(browser);
  if (view->contextMenuPolicy() != policy) view->setContextMenuPolicy(policy);
}

bool WebEngineStarted() { return engineStarted; }

}  // namespace kelmar
