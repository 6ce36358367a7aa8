#pragma once
// The browser engine lives in a module of its own, loaded by the host with
// the first page (host/web_panel.cpp), so a run that shows no page never
// maps the engine's libraries. The module is found beside the program and
// gives one table of plain functions; the page view it makes is a widget
// like any other to the host.
class QWidget;

extern "C" {

// A page finished loading into a view: ok is 0 when it failed; url is the
// page's address (UTF-8), valid during the call only.
using KelmarWebPageLoaded = void (*)(void* context, int ok, const char* url);

struct KelmarWebPageModule {
  // Makes the page view that fills panel (a child widget of it); loaded is
  // called with context after each page, as long as the view lives.
  QWidget* (*MakeView)(QWidget* panel, KelmarWebPageLoaded loaded, void* context);
  // Loads url into a view that MakeView made. Returns at once.
  void (*Load)(QWidget* view, const char* url);
};

// The module's one entry point.
const KelmarWebPageModule* kelmar_web_page_module();
}

namespace kelmar {

inline constexpr const char* kWebPageModuleFile = "kelmar-web.so";
inline constexpr const char* kWebPageModuleEntry = "kelmar_web_page_module";

}  // namespace kelmar
