#pragma once
// The web panels' pages, shown by the browser engine inside the panel's
// widget. The engine is a module of its own (host/web_page_module.h), loaded
// with the first page any panel loads, so a run that never loads a page
// never maps it. Loading never waits: the page's events come later from
// Qt's loop, as a page that loaded (DownloadComplete, DocumentComplete) or
// one that failed (NavigateError, then DownloadComplete and DocumentComplete
// with the engine's error page). Without the module every page fails so.
#include <string>

class QWidget;

namespace kelmar {

class WebBrowser;

// Before the QApplication is made: what the engine, loaded later on
// demand, needs of the application (shared GL contexts, composition in
// software). Loads nothing.
void PrepareWebPanels();

// Loads url into the panel's widget, making the page view on first use.
void LoadWebPage(QWidget& panel, WebBrowser& browser, const std::string& url);
// The page's right-click menu as the control wants it; nothing before the
// first page.
void SyncWebPageMenu(QWidget& panel, const WebBrowser& browser);
// Whether this process has started the engine.
bool WebEngineStarted();

}  // namespace kelmar
