#pragma once
// A web panel. Navigate hands the address to the host, which loads the page
// and raises the events; a test raises them itself. A page that fails to
// load raises NavigateError, then DocumentComplete with the error page.
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace kelmar {

class WebBrowser : public Control {
 public:
  WebBrowser();  // detached
  explicit WebBrowser(Container& container);

  // The address last navigated to.
  std::string LocationURL;

  // Only web pages (http and https; an address without a scheme is an http
  // one) are loaded; any other address is ignored and leaves the panel as
  // it was.
  void Navigate(const std::string& url);
  // False once the page's right-click menu is taken away.
  bool ContextMenu = true;

  std::function<void()> DownloadComplete;
  std::function<void(const std::string& url)> DocumentComplete;
  std::function<void(const std::string& url, int statusCode)> NavigateError;

 private:
  explicit WebBrowser(Container* container);
};

}  // namespace kelmar
