// The props plug-in's start, its notices and the bank button, and the
// treasure-chest round that ends a hand in chest mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "chest_fixture.h"
#include "shared/messages/hand.h"
#include "social/social.h"
#include "view/main_form.h"
#include "view/talk_form.h"

namespace kelmar {
namespace {

// The defaults describe a start in which everything succeeds and the plug-in has chests, so a row
// names just what it changes and the state it then expects. An empty spoil means the good layout
// is used as it is.
struct StartCase {
  const char* what;
  bool loggedIn = true;
  bool libraryThere = true;
  bool objectMade = true;
  bool acceptInit = true;
  bool chestMode = true;
  std::function<void(ChestLayout&)> spoil = {};
  PropPluginMode state = PropPluginMode::RunningWithChests;
};

// GoogleTest prints a failing parameter through this; without it the output would be the struct's
// raw bytes.
std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.what; }

class PropsStartTest : public ChestFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PropsStartTest, TheFirstPlayerInformationStartsThePluginOrLeavesThePropsOff) {
  const StartCase& c = GetParam();
  // The conditions must be set before the player information is dispatched, since that message is
  // what starts the plug-in.
  client->Connection.LoggedIn = c.loggedIn;
  loader.libraryThere = c.libraryThere;
  loader.objectMade = c.objectMade;
  // The loader runs this inside Create, before the client holds the object, so Initdll and
  // GetBaoInfo already meet the changed values. Capturing c by reference is sound because the
  // parameter outlives the fixture's loader.
  loader.prepare = [&c](ChestPlugin& plugin) {
    plugin.acceptInit = c.acceptInit;
    plugin.chestMode = c.chestMode;
    if (c.spoil) c.spoil(plugin.layout);
  };
  Dispatch(PlayerInfoMsg(SixSeats()[0], 1));
  SocialState& s = client->Social;
  EXPECT_EQ(s.PropPluginState, c.state);
  EXPECT_TRUE(Form().Bank.Visible);
  EXPECT_TRUE(Form().KeyPreview);
  const bool runs = c.state == PropPluginMode::Running || c.state == PropPluginMode::RunningWithChests;
  EXPECT_EQ(s.PropPolling, runs);
  // The 25 chest images have indexes 0 to 24, so the last one existing stands for the whole set
  // having been loaded, and its absence for a start that failed or was undone.
  EXPECT_EQ(Form().ImgProp.Exists(24), runs);
  if (runs) {
    EXPECT_FALSE(Form().ImgProp[24].Visible);
    EXPECT_FALSE(Form().ImgProp[24].Enabled);
    ASSERT_NE(loader.plugin, nullptr);
    // The recorded call lists the name, the kind, the game, the size and the init code, in that
    // order. It must be the first call the plug-in gets.
    EXPECT_EQ(loader.plugin->calls[0], "Initdll player DLL kelmar 1 0");
  }
  // Before the login reply the start gives up before it registers any library.
  if (!c.loggedIn) {
    EXPECT_TRUE(loader.registered.empty());
  } else if (c.libraryThere) {
    EXPECT_EQ(loader.registered.front(), "/opt/kelmar/plugin/tools/PropDll.so");
  }
  // A bad chest layout stops the plug-in it started.
  if (c.spoil) {
    EXPECT_EQ(loader.plugin->Count("InitExit 0"), 1);
  }
  // Initdll refusing drops the object; a later start makes it anew.
  if (!c.acceptInit) {
    EXPECT_EQ(s.PropPlugin, nullptr);
  }

  // What the next player information does: try again only from state 0.
  const std::size_t created = loader.created.size();
  Dispatch(PlayerInfoMsg(SixSeats()[1], 1));
  // NotRunning allows another try, SwitchedOff does not. With no object or a refusing Initdll the
  // next player information calls Create once more; before the login reply it does not, because
  // that condition still holds.
  const bool triesAgain = c.state == PropPluginMode::NotRunning && c.loggedIn;
  EXPECT_EQ(loader.created.size(), created + (triesAgain ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PropsStartTest,
    ::testing::Values(
        StartCase{"chest mode"}, StartCase{.what = "plain props", .chestMode = false, .state = PropPluginMode::Running},
        StartCase{.what = "before the login reply", .loggedIn = false, .state = PropPluginMode::NotRunning},
        StartCase{.what = "no library", .libraryThere = false, .state = PropPluginMode::SwitchedOff},
        StartCase{.what = "no object", .objectMade = false, .state = PropPluginMode::NotRunning},
        StartCase{.what = "Initdll refuses", .acceptInit = false, .state = PropPluginMode::NotRunning},
        StartCase{.what = "24 chest slots",
                  .spoil = [](ChestLayout& l) { l.ChestSlotXY.pop_back(); },
                  .state = PropPluginMode::SwitchedOff},
        StartCase{.what = "five seat points",
                  .spoil = [](ChestLayout& l) { l.SeatChestPoint.pop_back(); },
                  .state = PropPluginMode::SwitchedOff},
        StartCase{.what = "no frames",
                  .spoil = [](ChestLayout& l) { l.ChestAnimTiming = {60, 0}; },
                  .state = PropPluginMode::SwitchedOff},
        StartCase{.what = "no interval",
                  .spoil = [](ChestLayout& l) { l.ChestAnimTiming = {-5, 10}; },
                  .state = PropPluginMode::SwitchedOff},
        StartCase{.what = "a chest of no size",
                  .spoil = [](ChestLayout& l) { l.ChestSize = {0, 30}; },
                  .state = PropPluginMode::SwitchedOff},
        StartCase{.what = "a slot far off the table",
                  .spoil = [](ChestLayout& l) { l.ChestSlotXY[7] = {2000000000, 5}; },
                  .state = PropPluginMode::SwitchedOff}),
    [](const ::testing::TestParamInfo<StartCase>& info) {
      // Test names take letters, digits and underscores, so chest mode becomes chest_mode. The
      // cast to unsigned char is needed because isalnum is undefined for negative values other
      // than EOF.
      std::string name;
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

class PropsTest : public ChestFixture {};

TEST_F(PropsTest, AStoppedPluginIsStartedAgainWithTheSameObject) {
  ChestPlugin& plugin = SeatWithPlugin();
  EXPECT_EQ(loader.registered, (std::vector<std::string>{"/opt/kelmar/plugin/tools/PropDll.so",
                                                         "/opt/kelmar/plugin/tools/QVSHOW.so",
                                                         "/opt/kelmar/plugin/tools/updateFun.so"}));
  EXPECT_EQ(plugin.Count("GetBaoInfo"), 1) << "seated players after the first do not start it again";
  // This stop unloads the chest images but keeps the object. The next player information therefore
  // leaves the Create count at 1 while GetBaoInfo is asked a second time.
  ExitProps(*client, 0);
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::NotRunning);
  EXPECT_FALSE(Form().ImgProp.Exists(1));
  Dispatch(PlayerInfoMsg(SixSeats()[2], 1));
  EXPECT_EQ(loader.created.size(), 1u);
  EXPECT_EQ(plugin.Count("GetBaoInfo"), 2);
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::RunningWithChests);
}

TEST_F(PropsTest, TheTablesPropsOffStopsARunningPluginAndAHeldBoardIsDrawnOnce) {
  ChestPlugin& plugin = SeatWithPlugin();
  // GetScoreInfo now answers 0, so the end of the hand keeps waiting and the score board is held
  // back until something releases it.
  plugin.scoreReady = false;
  EndHand();
  loop.Advance(2 * kTickMs);
  ASSERT_EQ(client->Table.HandsPlayed, 0) << "the board waits for the plug-in's score";
  // The ordinary message is parsed, given the flag and packed again, so nothing but PropsOff
  // differs from the player information that normally arrives.
  msg::PlayerInfo propsOff = msg::PlayerInfo::Parse(PlayerInfoMsg(SixSeats()[3], 1));
  propsOff.PropsOff = true;
  Dispatch(FromServer(propsOff, 0x2020));
  EXPECT_EQ(plugin.Count("InitExit 0"), 1);
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::SwitchedOff);
  EXPECT_FALSE(client->Social.PropPolling);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  // Switching off released the held board. Ten more ticks show that the pump does not draw it a
  // second time.
  loop.Advance(10 * kTickMs);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  // Off for the rest of the run.
  Dispatch(PlayerInfoMsg(SixSeats()[4], 1));
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::SwitchedOff);
}

TEST_F(PropsTest, TheBankButtonOpensTheWarehouseOnlyWhileThePluginRuns) {
  ChestPlugin& plugin = SeatWithPlugin();
  Form().Bank.Click();
  EXPECT_EQ(plugin.Count("setbankstate 0"), 1);
  // The button stays visible after the props are off, but its click no longer reaches the plug-in,
  // so the count keeps its value of 1.
  SwitchPropsOff(*client);
  Form().Bank.Click();
  EXPECT_EQ(plugin.Count("setbankstate 0"), 1);
  EXPECT_TRUE(Form().Bank.Visible);
}

TEST_F(PropsTest, ANoticeWithATimeoutHidesItselfAndOneWithoutStays) {
  struct Case {
    const char* what;
    // The style holds, in order, the interval in ms, the number of ticks, the font size, the
    // colour and the alignment. The notice hides itself after interval times ticks, 100 x 3 = 300
    // ms, and stays when either is 0 or the style is too short.
    std::vector<std::int32_t> style;
    bool shownAfterASecond;
    double fontSize;
  };
  SeatWithPlugin();
  Label& notice = Form().LbProp;
  const double designFont = notice.FontSize;
  for (const Case& c : {Case{"100 ms x 3", {100, 3, 12, 0x00FF00, kAlignCenter}, false, 12},
                        Case{"no interval", {0, 3, 12, 0x00FF00, kAlignCenter}, true, 12},
                        Case{"no ticks", {100, 0, 12, 0x00FF00, kAlignCenter}, true, 12},
                        Case{"a style cut short", {100}, true, designFont},
                        Case{"a font beyond reason", {0, 0, 100000, 0, 7}, true, designFont}}) {
    SCOPED_TRACE(c.what);
    // The label is reused from case to case. Putting the design font back lets the last two cases
    // show that a missing or absurd size leaves the font alone.
    notice.FontSize = designFont;
    std::string text = "道具到账";
    // The geometry is width, height, left and top, in that order: here 200 wide and 40 high at
    // 300, 250.
    std::vector<std::int32_t> geometry{200, 40, 300, 250};
    std::vector<std::int32_t> style = c.style;
    ShowPropNotice(*client, text, geometry, style);
    EXPECT_TRUE(notice.Visible);
    EXPECT_EQ(notice.Caption, "道具到账");
    EXPECT_EQ(notice.Left, 300);
    EXPECT_EQ(notice.Width, 200);
    EXPECT_EQ(notice.FontSize, c.fontSize);
    // Colour and alignment are compared just for a full style with the sane font size; the short
    // style has no such entries, and the last case carries other values.
    if (c.style.size() == 5 && c.style[2] == 12) {
      EXPECT_EQ(notice.ForeColor, 0x00FF00u);
      EXPECT_EQ(notice.Alignment, kAlignCenter);
    }
    // 250 ms is still short of the 300 ms timeout, so the notice shows in each case. The 750 ms
    // that follow make up the full second.
    loop.Advance(250);
    EXPECT_TRUE(notice.Visible);
    loop.Advance(750);
    EXPECT_EQ(notice.Visible, c.shownAfterASecond);
    notice.Visible = false;
  }
  // A place or size off any table is held at the table's 16-bit bounds.
  std::string text = "x";
  // Values are clamped: 2000000000 and 40000 become 32767, and -2000000000 becomes -32767. A
  // negative size has 0 as its lower bound, so the height of -5 ends as 0.
  std::vector<std::int32_t> far{2000000000, -5, -2000000000, 40000};
  std::vector<std::int32_t> none;
  ShowPropNotice(*client, text, far, none);
  EXPECT_EQ(notice.Width, 32767);
  EXPECT_EQ(notice.Height, 0);
  EXPECT_EQ(notice.Left, -32767);
  EXPECT_EQ(notice.Top, 32767);
}

class ChestRoundTest : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    // The plug-in must be running before a hand ends. The pointer is borrowed from the loader, as
    // the client owns the object.
    plugin = &SeatWithPlugin();
    // A fixed seed makes the random picks of chests repeat from run to run; the tests still accept
    // any chest of the seat's own five.
    client->Connection.Rnd.seed(7);
  }

  // Runs the loop for ms, noting every new caption of the notice.
  void Watch(std::uint32_t ms) {
    // Steps of 10 ms catch a caption that lasts at least that long. Only a change from the last
    // noted caption is added, so the list shows their order and not how long they stayed.
    for (std::uint32_t t = 0; t < ms; t += 10) {
      loop.Advance(10);
      const std::string caption = Form().LbProp.Caption;
      if (captions.empty() || captions.back() != caption) captions.push_back(caption);
    }
  }

  std::vector<std::string> TalkLines() {
    // Find yields null when there is no log window, and the result is then an empty list.
    Talk* log = client->AppForms.Find<Talk>();
    return log ? log->Text1.Items() : std::vector<std::string>{};
  }

  ChestPlugin* plugin = nullptr;
  std::vector<std::string> captions;
};

TEST_F(ChestRoundTest, TheOwnSeatWinsWaitsFiveSecondsThenOpensAChestAndCountsItsGold) {
  // Row 0 of the score items holds a label for each seat, and row 1, used in other tests, the
  // prizes. The space after 我 is part of the label and returns in the captions.
  plugin->scoreItems[0][0] = "我 ";
  plugin->scoreAmounts[0] = 1000;
  EndHand();
  loop.Advance(kTickMs);
  // One winning seat brings out five chests, the first row of the layout: x = 100 + 60 * k, so 100
  // to 340. They are enabled because the winner is the user, who may click one.
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const Image& chest = Form().ImgProp[k];
    EXPECT_TRUE(chest.Visible);
    EXPECT_TRUE(chest.Enabled);
    EXPECT_EQ(chest.Left, 100 + 60 * k);
    EXPECT_EQ(chest.Width, 40);
  }
  EXPECT_FALSE(Form().ImgProp[5].Visible);
  const Label& notice = Form().LbProp;
  // The text line has nine Chinese characters, each two half-widths of 14: 9 * 2 * 14 = 252. Half
  // of that, 126, is taken from the centre 512, which puts the left edge at 386.
  EXPECT_EQ(notice.Width, 9 * 2 * 14);
  EXPECT_EQ(notice.Left, 512 - 9 * 14);
  EXPECT_EQ(notice.ForeColor, 255u);

  // The first caption is noted before the loop runs, so the 5 is in the list even if the text
  // changes within the first step.
  captions.push_back(notice.Caption);
  Watch(8000);
  // After the countdown the gold rises over ten frames in steps of 1000 / 10 = 100. The amount is
  // padded to the four digits of 1000 so the text keeps its width, and the last frame shows the
  // full sum, which is why 900 is not seen.
  const std::vector<std::string> expected{
      "请选择一个宝箱打开\n5", "请选择一个宝箱打开\n4", "请选择一个宝箱打开\n3", "请选择一个宝箱打开\n2",
      "请选择一个宝箱打开\n1", "请选择一个宝箱打开\n0", "",  // the count starts
      "我    0金币", "我  100金币", "我  200金币", "我  300金币", "我  400金币", "我  500金币",
      "我  600金币", "我  700金币", "我  800金币", "我 1000金币"};
  EXPECT_EQ(captions, expected);

  // ChestOwner is indexed by seat and holds the chest's index. Nobody clicked, so the chest was
  // drawn at random from the five on show.
  const std::int16_t picked = client->Social.ChestOwner[0];
  ASSERT_GE(picked, 0);
  ASSERT_LE(picked, 4);
  EXPECT_EQ(plugin->Count("ShowGif 1 on"), 1);
  EXPECT_EQ(plugin->Count("ShowGif 1 off"), 1);
  // The opened chest has moved to the own seat; the others are gone.
  const Image& opened = Form().ImgProp[picked];
  EXPECT_TRUE(opened.Visible);
  EXPECT_EQ(opened.Left, 50);
  EXPECT_EQ(opened.Top, 600);
  EXPECT_EQ(opened.Width, 60);
  for (int k = 0; k < 5; ++k) {
    if (k != picked) {
      EXPECT_FALSE(Form().ImgProp[k].Visible) << k;
    }
  }
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  EXPECT_EQ(plugin->Count("initshownext off"), 1);
  const std::vector<std::string> talk = TalkLines();
  EXPECT_NE(std::find(talk.begin(), talk.end(), " 我 1000金币"), talk.end());
}

TEST_F(ChestRoundTest, OnlyTheFirstOfTwoQuickClicksOpensAndALateOneDoesNothing) {
  // A prize without gold is enough for the seat to count as a winner and to get its chests.
  plugin->scoreItems[1][0] = "一张改名卡";
  EndHand();
  loop.Advance(kTickMs);
  // The second click comes before the loop runs again, so the choice must be fixed by the first
  // click itself and not by the move that follows it.
  Form().ImgProp.Click(3);
  Form().ImgProp.Click(1);
  EXPECT_EQ(client->Social.ChestOwner[0], 3);
  Watch(3000);
  EXPECT_EQ(plugin->Count("ShowGif 1 on"), 1);
  EXPECT_TRUE(Form().ImgProp[3].Visible);
  EXPECT_EQ(Form().ImgProp[3].Left, 50);
  // The round is past the pick by now: this click must neither open another chest nor bring a
  // second board.
  Form().ImgProp.Click(2);
  Watch(6000);
  EXPECT_EQ(plugin->Count("ShowGif 1 on"), 1);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  EXPECT_EQ(captions.back(), "一张改名卡");
  // The countdown stopped at its next second once the pick was made.
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "请选择一个宝箱打开\n4"), 0);
}

TEST_F(ChestRoundTest, OnlySeatsTwoAndFiveWonTheirChestsOpenAfterThreeSeconds) {
  plugin->scoreItems[0][2] = "乙";
  plugin->scoreAmounts[2] = 500;
  plugin->scoreItems[0][5] = "戊";
  plugin->scoreAmounts[5] = 300;
  EndHand();
  loop.Advance(kTickMs);
  // Two winners bring out two rows of five, ten chests. They are disabled because the own seat won
  // nothing and the user just watches.
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Form().ImgProp[k].Visible);
    EXPECT_FALSE(Form().ImgProp[k].Enabled);
  }
  EXPECT_FALSE(Form().ImgProp[10].Visible);
  // The winners take their rows in seat order: seat 2 picks from chests 0 to 4, seat 5 from chests
  // 5 to 9.
  const std::int16_t second = client->Social.ChestOwner[2];
  const std::int16_t fifth = client->Social.ChestOwner[5];
  EXPECT_GE(second, 0);
  EXPECT_LE(second, 4);
  EXPECT_GE(fifth, 5);
  EXPECT_LE(fifth, 9);

  captions.push_back(Form().LbProp.Caption);
  // 2950 ms stops just short of the three seconds after which the others' chests open, so no
  // animation may have started yet.
  Watch(2950);
  EXPECT_EQ(captions, (std::vector<std::string>{"请等待其他玩家打开宝箱\n5", "请等待玩家打开宝箱\n4",
                                                "请等待玩家打开宝箱\n3", "请等待玩家打开宝箱\n2"}));
  // The two chests move to the opening point one after the other.
  EXPECT_EQ(plugin->Count("ShowGif 1 on"), 0);
  Watch(400);
  EXPECT_EQ(plugin->Count("ShowGif 1 on"), 1);
  Watch(3000);
  // Once opened, the chests go to their owners' points, x = 50 + 150 * seat: 350 for seat 2 and
  // 800 for seat 5. One animation served both chests, as the count of 1 above shows.
  EXPECT_EQ(Form().ImgProp[second].Left, 350);
  EXPECT_EQ(Form().ImgProp[fifth].Left, 800);
  EXPECT_EQ(captions.back(), "乙500金币\n戊300金币");
  EXPECT_EQ(client->Table.HandsPlayed, 1);
}

TEST_F(ChestRoundTest, NoSeatWonAndTheBoardComesAtOnce) {
  EndHand();
  loop.Advance(kTickMs);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  EXPECT_EQ(plugin->Count("initshownext off"), 1);
  EXPECT_FALSE(Form().ImgProp[0].Visible);
  EXPECT_FALSE(client->Social.ChestCountdownOn);
}

TEST_F(ChestRoundTest, GoldThatIsNoNumberSwitchesThePropsOffAndTheBoardComesWithoutIt) {
  // NaN, infinity and a huge negative number cannot be shown as gold. Each one gets a fresh client
  // and plug-in from SetUp, because the previous amount has switched the props off for good.
  for (const double amount : {std::nan(""), HUGE_VAL, -1e300}) {
    SCOPED_TRACE(amount);
    SetUp();
    plugin->scoreItems[0][0] = "我";
    // The bad amount belongs to seat 3 while the label is seat 0's, so the amounts are checked for
    // seats without a label too.
    plugin->scoreAmounts[3] = amount;
    EndHand();
    loop.Advance(kTickMs);
    EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::SwitchedOff);
    EXPECT_EQ(plugin->Count("InitExit 0"), 1);
    EXPECT_FALSE(Form().ImgProp.Exists(1));
    EXPECT_EQ(client->Table.HandsPlayed, 1);
    // The refused amount must not stay in the client's state; the other seats' score goes with it
    // and the board is drawn without gold.
    EXPECT_EQ(client->Social.ScoreInfoAmounts[3], 0);
    loop.Advance(10 * kTickMs);
    EXPECT_EQ(client->Table.HandsPlayed, 1);
  }
}

TEST_F(ChestRoundTest, TheResultNoticeIsSizedForItsWidestLine) {
  struct Case {
    const char* what;
    ScoreInfoAmountArray amounts;
    // The first label is eight half-widths; four digits and the four of 金币 make 16, and 16 * 14 =
    // 224. In the second case the prize of ten Chinese characters is the widest line with 20, four
    // more are added, and 24 * 14 = 336.
    ScoreInfoItemArray items;
    double width;
    double height;
  };
  ScoreInfoItemArray eightBytes{};
  eightBytes[0][0] = "seat0:  ";
  ScoreInfoItemArray withPrizes = eightBytes;
  withPrizes[1][0] = "一把好牌啊啊啊啊啊啊|小喇叭";
  withPrizes[1][3] = "飞机";
  for (const Case& c : {Case{"one seat with gold", {1000}, eightBytes, 224, 50},
                        Case{"gold and prizes", {1000, 0, 0, 20}, withPrizes, (20 + 4) * 14, 7 * 30}}) {
    SCOPED_TRACE(c.what);
    client->Social.ScoreInfoAmounts = c.amounts;
    client->Social.ScoreInfoItems = c.items;
    client->Social.ChestAnimFrames = 10;
    // Frame -1 comes before the count: it sets up the notice's size, place and colour, so it can
    // be measured without running a round.
    ShowChestResult(*client, -1);
    EXPECT_EQ(Form().LbProp.Width, c.width);
    EXPECT_EQ(Form().LbProp.Height, c.height);
    EXPECT_EQ(Form().LbProp.Left, 512 - c.width / 2);
    EXPECT_EQ(Form().LbProp.ForeColor, 65535u);
  }
}

TEST_F(ChestRoundTest, PropsSwitchedOffInTheMiddleOfASlideStopItAndTheBoardIsDrawnOnce) {
  plugin->scoreItems[0][0] = "我";
  plugin->scoreAmounts[0] = 50;
  EndHand();
  loop.Advance(kTickMs);
  Form().ImgProp.Click(2);
  // The move has begun but the chest has not arrived. Switching off now must stop the slide timer
  // as well as unload the images the timer would move.
  loop.Advance(60);  // two steps into the move
  msg::PlayerInfo propsOff = msg::PlayerInfo::Parse(PlayerInfoMsg(SixSeats()[3], 1));
  propsOff.PropsOff = true;
  Dispatch(FromServer(propsOff, 0x2020));
  EXPECT_FALSE(Form().ImgProp.Exists(2 + 5));
  EXPECT_FALSE(Form().TimerSlide.Enabled);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  // Enough time for the whole sequence to have finished: neither the opening animation nor a
  // second board may come from a step left over.
  Watch(3000);
  EXPECT_EQ(plugin->Count("ShowGif 1 on"), 0);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  EXPECT_FALSE(Form().LbProp.Visible);
}

TEST_F(ChestRoundTest, ATableClosedDuringTheCountStopsThePluginOnceTheBoardIsDrawn) {
  plugin->scoreItems[0][0] = "我";
  plugin->scoreAmounts[0] = 50;
  EndHand();
  loop.Advance(kTickMs);
  Form().ImgProp.Click(0);
  Watch(300);
  // This makes sure the gold count is running when the close arrives; otherwise the test would
  // pass without meeting the case it is for.
  ASSERT_TRUE(client->Social.ChestAnimOn);
  Dispatch(ClosedMsg("散桌"));
  Watch(3000);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  // The stop waits until the round has drawn its board and then happens once. The state is
  // NotRunning and not SwitchedOff, so a later table can start the plug-in again.
  EXPECT_EQ(plugin->Count("InitExit 0"), 1);
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::NotRunning);
}

// Initdll's size: 1 for a table drawn at its full height, 2 for any other.
TEST_F(PropsTest, InitdllIsToldTheScreenSize) {
  struct Case {
    float ScaleX, ScaleY;
    std::string Call;
  };
  // The height alone decides: a full ScaleY gives 1 even with a reduced ScaleX, and a full ScaleX
  // does not save a reduced ScaleY from 2. 0.78125 is 600 / 768.
  for (const Case& c : {Case{1.0f, 1.0f, "Initdll player DLL kelmar 1 0"},
                        Case{0.78125f, 0.78125f, "Initdll player DLL kelmar 2 0"},
                        Case{1.0f, 0.78125f, "Initdll player DLL kelmar 2 0"},
                        Case{0.78125f, 1.0f, "Initdll player DLL kelmar 1 0"}}) {
    SCOPED_TRACE(c.Call + " at " + std::to_string(c.ScaleX) + " x " + std::to_string(c.ScaleY));
    // Initdll gets the size when the plug-in starts, so each case needs a new client, with the
    // scales set before the table is seated.
    SetUp();
    client->Connection.ScaleX = c.ScaleX;
    client->Connection.ScaleY = c.ScaleY;
    ChestPlugin& plugin = SeatWithPlugin();
    ASSERT_FALSE(plugin.calls.empty());
    EXPECT_EQ(plugin.calls[0], c.Call);
  }
}

TEST_F(PropsTest, ADealClearsTheChestsAndTheNoticeAndTellsThePluginANewHandComes) {
  ChestPlugin& plugin = SeatWithPlugin();
  // Chest 3 is visible and enabled, chest 0 just enabled, so the deal has to clear both flags
  // whatever the other one says.
  Form().ImgProp[3].Visible = true;
  Form().ImgProp[3].Enabled = true;
  Form().ImgProp[0].Enabled = true;
  Form().LbProp.Caption = "道具到账";
  Form().LbProp.Visible = true;
  client->Social.ScoreInfoAmounts[2] = 500;
  client->Social.ScoreInfoLines[4] = "x";
  Dispatch(FromServer(msg::Deal{1, msg::WireCards{}, 1}));
  EXPECT_EQ(plugin.Count("initshownext on"), 1);
  EXPECT_EQ(plugin.Count("initshownext off"), 0);
  for (int k : {0, 3}) {
    EXPECT_FALSE(Form().ImgProp[k].Visible) << k;
    EXPECT_FALSE(Form().ImgProp[k].Enabled) << k;
  }
  EXPECT_TRUE(Form().ImgProp.Exists(24)) << "hidden, not unloaded";
  EXPECT_FALSE(Form().LbProp.Visible);
  EXPECT_EQ(Form().LbProp.Caption.Get(), "");
  EXPECT_EQ(client->Social.ScoreInfoAmounts[2], 0);
  EXPECT_EQ(client->Social.ScoreInfoLines[4], "");
}

TEST_F(PropsTest, AChestClickOutsideChestModeUnloadsTheChestsAndOpensNone) {
  // PropsTest does not seat the table in SetUp, so there is still time to turn chest mode off
  // before the plug-in is made.
  loader.prepare = [](ChestPlugin& p) { p.chestMode = false; };
  ChestPlugin& plugin = SeatWithPlugin();
  ASSERT_EQ(client->Social.PropPluginState, PropPluginMode::Running);
  ASSERT_TRUE(Form().ImgProp.Exists(24));
  Form().ImgProp[0].Visible = true;
  Form().ImgProp[0].Enabled = true;
  Form().ImgProp.Click(0);
  // Images 1 to 24 are unloaded, but element 0 stays in the array, so it is hidden and disabled
  // instead.
  for (int k = 1; k <= 24; ++k) EXPECT_FALSE(Form().ImgProp.Exists(k)) << k;
  EXPECT_FALSE(Form().ImgProp[0].Visible);
  EXPECT_FALSE(Form().ImgProp[0].Enabled);
  EXPECT_FALSE(client->Social.ChestChosen);
  // -1 means that the seat has no chest. The three seconds that follow give a slide or an opening
  // the time to show up if the click had started one.
  EXPECT_EQ(client->Social.ChestOwner[0], -1);
  loop.Advance(3000);
  EXPECT_EQ(plugin.Count("ShowGif 1 on"), 0);
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::Running);
}

// The result's lines in the chat log: the first gold line carries "金币",
// and only when nothing came before it; every prize is a line of its own.
TEST_F(ChestRoundTest, OnlyTheFirstLineOfTheResultInTheChatLogCarriesTheGoldWord) {
  struct Case {
    const char* what;
    ScoreInfoAmountArray amounts;
    // Labels and prizes are given as pairs of seat and text, so a case lists just the seats it
    // uses; both go into the score items below.
    std::vector<std::pair<int, std::string>> labels, prizes;
    std::vector<std::string> log;
    std::string shown;
  };
  for (const Case& c : {
           Case{"one seat", {0, 0, 500}, {{2, "乙"}}, {}, {" 乙500金币"}, "乙500金币"},
           Case{"two seats",
                {1000, 0, 0, 20},
                {{0, "我"}, {3, "丁"}},
                {},
                {" 我1000金币", " 丁  20"},
                "我1000金币\n丁  20金币"},
           Case{"gold and prizes",
                {300, 0, 40},
                {{0, "我"}, {2, "乙"}},
                {{0, "改名卡|小喇叭"}},
                {" 我300金币", " 改名卡", " 小喇叭", " 乙 40"},
                "我300金币\n改名卡\n小喇叭\n乙 40金币"},
           Case{"a prize first",
                {0, 0, 500},
                {{2, "乙"}},
                {{1, "飞机"}},
                {" 飞机", " 乙500"},
                "飞机\n乙500金币"},
       }) {
    SCOPED_TRACE(c.what);
    // The log window outlives a case, so lines of the previous one must go before the new ones are
    // compared.
    if (Talk* log = client->AppForms.Find<Talk>()) log->Text1.Clear();
    SocialState& s = client->Social;
    s.ScoreInfoAmounts = c.amounts;
    s.ScoreInfoItems = {};
    for (const auto& [seat, label] : c.labels) s.ScoreInfoItems[0][static_cast<std::size_t>(seat)] = label;
    for (const auto& [seat, prize] : c.prizes) s.ScoreInfoItems[1][static_cast<std::size_t>(seat)] = prize;
    s.ChestAnimFrames = 10;
    ShowChestResult(*client, -1);
    // With ten frames, frame 10 is the end of the count: the caption has its final amounts and the
    // result is written to the log. Frame -1 has to come first to set the notice up.
    ShowChestResult(*client, 10);
    // The log and the notice differ on purpose in these rows: log lines start with a space and
    // drop 金币 after the first line, while each gold line of the notice keeps it. Amounts are
    // padded to the widest, so 20 beside 1000 has two spaces before it, and a | splits one prize
    // text into two lines.
    EXPECT_EQ(TalkLines(), c.log);
    EXPECT_EQ(Form().LbProp.Caption.Get(), c.shown);
  }
}

}  // namespace
}  // namespace kelmar
