// The two web panels on a host that plays the browser from a script: what
// each panel shows after a page loads or fails, that only web pages are
// navigated, and the shuffle caption's cycle.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "connection/connection.h"
#include "connection/table_status.h"
#include "dispatch_fixture.h"
#include "platform/forms/forms_host.h"
#include "platform/forms/raise.h"
#include "platform/forms/web_browser.h"
#include "table/table.h"

namespace kelmar {
namespace {

constexpr const char* kGoodPage = "http://ads.example/p";
constexpr const char* kBadPage = "http://gone.example/p";

// Loads every page as a browser would, on the loop: a page it knows
// completes; any other fails and then completes with the error page.
class ScriptedWebHost : public FormsHost {
 public:
  explicit ScriptedWebHost(EventLoop& loop) : loop_(loop) {}
  void Navigate(WebBrowser& browser, const std::string& url) override {
    navigations.emplace_back(&browser, url);
    const bool loads = pages.count(url) != 0;
    loop_.Post([&browser, url, loads] {
      if (!loads) RaiseNavigateError(browser, url, 404);
      RaiseDownloadComplete(browser);
      RaiseDocumentComplete(browser, loads ? url : "about:error");
    });
  }

  std::set<std::string> pages{kGoodPage, std::string(kGoodPage) + ".gamead"};
  std::vector<std::pair<WebBrowser*, std::string>> navigations;

 private:
  EventLoop& loop_;
};

class WebPanelsTest : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    client->AppForms.SetHost(&host);
    Form().Bird.Left = 700;
    Form().Bird.Top = 20;
  }
  void TearDown() override { client->AppForms.SetHost(nullptr); }

  void LoginWithAdvert(const std::string& url) {
    msg::LoginReply reply;
    reply.Result = msg::LoginReply::kAccepted;
    reply.TurnSeconds = 15;
    reply.AdPageUrl = url;
    Dispatch(FromServer(reply, 0x0101));
    loop.Advance(0);
  }

  void ShowShuffle() {
    ShowShuffleScreen(*client, Form());
    loop.Advance(0);
  }

  ScriptedWebHost host{loop};
};

TEST_F(WebPanelsTest, TheAdvertShowsOverItsPictureWithoutAMenu) {
  LoginWithAdvert(kGoodPage);
  ASSERT_EQ(host.navigations.size(), 1u);
  EXPECT_EQ(host.navigations[0].first, &Form().WebBrowser1);
  EXPECT_TRUE(Form().WebBrowser1.Visible);
  EXPECT_EQ(Form().WebBrowser1.Left, 702);
  EXPECT_EQ(Form().WebBrowser1.Top, 22);
  EXPECT_FALSE(Form().WebBrowser1.ContextMenu);
  EXPECT_FALSE(client->Table.WebPanel1Failed);
}

// Each row: the panel's page loads or fails, in order; then whether the
// panel is visible and remembers a failure.
struct PanelCase {
  const char* Name;
  std::vector<const char*> Advert;   // login replies' addresses
  std::vector<const char*> Shuffle;  // shuffle screens' advert addresses
  bool AdvertVisible;
  bool AdvertFailed;
  bool ShuffleVisible;
  bool ShuffleFailed;
};

class WebPanelStateTest : public WebPanelsTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(WebPanelStateTest, EndsInItsState) {
  const PanelCase& k = GetParam();
  for (const char* url : k.Advert) LoginWithAdvert(url);
  for (const char* url : k.Shuffle) {
    client->Table.ShufflePageUrl = std::string(url) + ".gamead";
    ShowShuffle();
  }
  if (!k.Advert.empty()) {
    EXPECT_EQ(Form().WebBrowser1.Visible, k.AdvertVisible);
    EXPECT_EQ(client->Table.WebPanel1Failed, k.AdvertFailed);
  }
  if (!k.Shuffle.empty()) {
    EXPECT_EQ(Form().WebBrowser2.Visible, k.ShuffleVisible);
    EXPECT_EQ(client->Table.WebPanel2Failed, k.ShuffleFailed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WebPanelStateTest,
    ::testing::Values(PanelCase{"AdvertLoads", {kGoodPage}, {}, true, false, false, false},
                      // Hidden, and its error page completing does not bring it back.
                      PanelCase{"AdvertFails", {kBadPage}, {}, false, true, false, false},
                      // A later address makes it visible at once; its page's completion
                      // leaves it as it is.
                      PanelCase{"AdvertFailsThenLoads", {kBadPage, kGoodPage}, {}, true, true, false, false},
                      PanelCase{"ShuffleLoads", {}, {kGoodPage}, false, false, true, false},
                      PanelCase{"ShuffleFails", {}, {kBadPage}, false, false, false, true},
                      // Shown at every show, hidden again when its page completes.
                      PanelCase{
                          "ShuffleFailsThenLoads", {}, {kBadPage, kGoodPage}, false, false, false, true}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return info.param.Name; });

TEST_F(WebPanelsTest, OnlyWebPagesAreNavigatedInEitherPanel) {
  const std::vector<std::string> refused = {"file:///etc/passwd",
                                            "javascript:alert(1)",
                                            "about:blank",
                                            "ftp://host/x",
                                            "http://",
                                            "http:///x",
                                            "http://a b/",
                                            "http://a\\b/",
                                            ""};
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    Form().WebBrowser1.Navigate(url);
    Form().WebBrowser2.Navigate(url);
    client->Table.ShufflePageUrl = url;
    ShowShuffle();
  }
  EXPECT_TRUE(host.navigations.empty());
  EXPECT_TRUE(Form().WebBrowser1.LocationURL.empty());
  EXPECT_FALSE(Form().WebBrowser2.Visible);

  const std::vector<std::pair<std::string, std::string>> loaded = {
      {"http://a.example/x", "http://a.example/x"},
      {"HTTPS://a.example/", "HTTPS://a.example/"},
      {"a.example:8080/x", "http://a.example:8080/x"}};  // no scheme: an http page
  for (const auto& [url, page] : loaded) {
    Form().WebBrowser2.Navigate(url);
    ASSERT_FALSE(host.navigations.empty());
    EXPECT_EQ(host.navigations.back().second, page);
    EXPECT_EQ(Form().WebBrowser2.LocationURL, page);
  }
}

TEST_F(WebPanelsTest, TheShuffleCaptionCyclesEvery300Milliseconds) {
  ShowShuffle();
  std::vector<std::string> captions{Form().LblShuffle.Caption};
  for (int i = 0; i < 5; ++i) {
    loop.Advance(300);
    captions.push_back(Form().LblShuffle.Caption);
  }
  const std::string base = "正在随机换座中";
  EXPECT_EQ(captions, (std::vector<std::string>{base + "..", base + "..", base + "...", base + "....",
                                                base + ".....", base + ".."}));
}

// Each way the seat-shuffle screen goes down: a table just seated (the user
// at seat 0) shows it, then one message or the leave takes it down.
struct HideCase {
  const char* Name;
  void (*TakeDown)(WebPanelsTest&);
};

class ShuffleScreenHideTest : public WebPanelsTest, public ::testing::WithParamInterface<HideCase> {
 public:
  using WebPanelsTest::Dispatch;
  Client& TheClient() { return *client; }
};

TEST_P(ShuffleScreenHideTest, TakesTheScreenDownAndStopsTheCaption) {
  SeatTable(0);
  LoginWithAdvert(kGoodPage);
  ShowShuffle();
  ASSERT_TRUE(Form().TimerShuffle.Enabled);
  ASSERT_TRUE(Form().WebBrowser2.Visible);
  client->Table.ShufflePending = true;

  GetParam().TakeDown(*this);
  loop.Advance(0);
  EXPECT_FALSE(Form().TimerShuffle.Enabled);
  EXPECT_FALSE(Form().LblShuffle.Visible);
  EXPECT_FALSE(Form().ImgShuffle.Visible);
  EXPECT_FALSE(Form().WebBrowser2.Visible);
  EXPECT_FALSE(client->Table.ShufflePending);
  // No tick moves the caption on any more.
  const std::string caption = Form().LblShuffle.Caption;
  loop.Advance(1200);
  EXPECT_EQ(Form().LblShuffle.Caption, caption);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ShuffleScreenHideTest,
    ::testing::Values(
        HideCase{"LeavingTheTable",
                 [](WebPanelsTest& t) { SendLeave(static_cast<ShuffleScreenHideTest&>(t).TheClient()); }},
        HideCase{"PlayerInfo",
                 [](WebPanelsTest& t) {
                   Seat newcomer = SixSeats()[3];
                   newcomer.Nickname = "newcomer";
                   static_cast<ShuffleScreenHideTest&>(t).Dispatch(PlayerInfoMsg(newcomer, 1));
                 }},
        HideCase{"PlayerLeft",
                 [](WebPanelsTest& t) {
                   static_cast<ShuffleScreenHideTest&>(t).Dispatch(PlayerLeftMsg(SixSeats()[2].Account));
                 }},
        HideCase{"AnotherSeatOutOfCoins",
                 [](WebPanelsTest& t) {
                   msg::TableStatus notice;
                   notice.Kind = 3;
                   notice.OutOfCoinsSeats = 1 << 4;
                   static_cast<ShuffleScreenHideTest&>(t).Dispatch(StatusMsg(notice));
                 }}),
    [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kelmar
