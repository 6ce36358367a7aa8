#pragma once
// A web panel. Navigate hands the address to the host, which loads the page
// and raises the events; a test raises them itself.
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

  void Navigate(const std::string& url);

  std::function<void()> DownloadComplete;
  std::function<void(const std::string& url)> DocumentComplete;
  std::function<void(const std::string& url, int statusCode)> NavigateError;

 private:
  explicit WebBrowser(Container* container);
};

}  // namespace kelmar
