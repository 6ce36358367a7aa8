#include "platform/forms/web_browser.h"

#include "platform/forms/form.h"
#include "platform/forms/forms.h"
#include "platform/forms/forms_host.h"
#include "shared/web_address.h"

namespace kelmar {

WebBrowser::WebBrowser() : WebBrowser(nullptr) {}

WebBrowser::WebBrowser(Container& container) : WebBrowser(&container) {}

WebBrowser::WebBrowser(Container* container) : Control(ControlKind::WebBrowser, container) {}

void WebBrowser::Navigate(const std::string& url) {
  const std::string page = WebPageAddress(url);
  if (page.empty()) return;
  LocationURL = page;
  Form* form = ParentForm();
  if (form && !form->Unloaded() && form->Owner() && form->Owner()->Host()) {
    form->Owner()->Host()->Navigate(*this, page);
  }
}

}  // namespace kelmar
