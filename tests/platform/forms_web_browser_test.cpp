/*
 * Checks that a browser control hands navigation to the host, reports progress through its events
 * and lies above images in the same container. No page is loaded: the host only notes the address,
 * and the test raises the events itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/forms_host.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/raise.h"
#include "platform/forms/web_browser.h"
#include "support/virtual_loop.h"

namespace kelmar {
namespace {

struct PanelForm : Form {
  PictureBox Table{*this};
  Image Bird{Table};
  WebBrowser Panel{Table};
  std::vector<std::string> Events;

  PanelForm() {
    // Hidden for the event test. Browser events still arrive, unlike mouse input, which hidden
    // controls do not get.
    Panel.Visible = false;
    Panel.DownloadComplete = [this] { Events.push_back("download"); };
    Panel.DocumentComplete = [this](const std::string& url) { Events.push_back("document " + url); };
    Panel.NavigateError = [this](const std::string& url, int status) {
      Events.push_back("error " + url + " " + std::to_string(status));
    };
  }
};

class NavigationHost : public FormsHost {
 public:
  std::vector<std::string> Urls;
  void Navigate(WebBrowser&, const std::string& url) override { Urls.push_back(url); }
};

TEST(FormsWebBrowser, NavigationGoesToTheHostAndItsEventsReachAHiddenPanel) {
  VirtualLoop loop;
  NavigationHost host;
  Forms forms{loop, &host};
  PanelForm& form = forms.Get<PanelForm>();

  form.Panel.Navigate("http://ads.example/a");
  RaiseDownloadComplete(form.Panel);
  RaiseNavigateError(form.Panel, "http://ads.example/a", 404);
  RaiseDocumentComplete(form.Panel, "http://ads.example/a");

  EXPECT_EQ(host.Urls, (std::vector<std::string>{"http://ads.example/a"}));
  EXPECT_EQ(form.Panel.LocationURL, "http://ads.example/a");
  // An error does not end the sequence; the document event still follows it.
  EXPECT_EQ(form.Events, (std::vector<std::string>{"download", "error http://ads.example/a 404",
                                                   "document http://ads.example/a"}));
}

TEST(FormsWebBrowser, AWindowedPanelLiesAboveThePictureBeneathIt) {
  PanelForm form;
  // Bringing an image to the front raises it only among the controls without a window of their
  // own. The browser has one and stays on top, so the order remains Bird, Panel.
  form.Bird.ZOrder(kBringToFront);
  EXPECT_EQ(form.Table.Children(), (std::vector<Control*>{&form.Bird, &form.Panel}));
}

}  // namespace
}  // namespace kelmar
