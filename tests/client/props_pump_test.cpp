#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "table/table.h"

namespace kelmar {
namespace {

struct Item {
  std::int16_t kind;
  std::string text;
  std::vector<std::uint8_t> message;
  std::vector<std::int32_t> geometry;
};

// Hands out the items the test gives it, and records what the pump asked.
class ScriptedPlugin : public NullPropPlugin {
 public:
  std::int16_t CheckSendBuff() override { return static_cast<std::int16_t>(items.size()); }
  void GetSendBuff(PicturePtr&, std::string& text, std::vector<std::uint8_t>& message, std::int16_t& kind,
                   std::vector<std::int32_t>& geometry, std::vector<std::int32_t>&) override {
    ++fetched;
    if (onFetch) onFetch();
    if (items.empty()) return;
    const Item item = items.front();
    items.pop_front();
    kind = item.kind;
    text = item.text;
    message = item.message;
    geometry = item.geometry;
  }
  void initshownext(bool flag) override { showNext.push_back(flag); }
  void InitExit(std::int16_t& code) override { exits->push_back(code); }
  void FixBuffPos() override { ++fixes; }

  std::deque<Item> items;
  std::function<void()> onFetch;
  int fetched = 0;
  std::vector<bool> showNext;
  // Outlives the plug-in, which the unload releases.
  std::vector<std::int16_t>* exits = nullptr;
  int fixes = 0;
};

class PropsPumpTest : public ClientFixture {
 protected:
  void SetUp() override {
    StartLoggedIn();
    Form().TimerKeepAlive.Enabled = false;
    auto owned = std::make_unique<ScriptedPlugin>();
    plugin = owned.get();
    plugin->exits = &exitCodes;
    client->Social.PropPlugin = std::move(owned);
    client->Social.PropPluginState = PropPluginMode::Running;
    client->Social.PropPolling = true;
  }
  ScriptedPlugin* plugin = nullptr;
  std::vector<std::int16_t> exitCodes;
};

TEST_F(PropsPumpTest, EachItemIsCarriedOutByItsKindWhenItsDataFits) {
  NetMessage command;
  command.SetCode(kPropCommand);
  command.SetU8(100, 9);
  const std::vector<std::uint8_t> whole(command.Bytes().begin(), command.Bytes().end());
  const std::vector<std::uint8_t> short271(whole.begin(), whole.end() - 1);
  NetMessage seating;
  seating.SetCode(kReadyMessage);
  seating.SetSubCode(kReadySubCode);
  const std::vector<std::uint8_t> seatingWhole(seating.Bytes().begin(), seating.Bytes().end());
  plugin->items = {
      {0, "道具系统提示", {}, {}},
      {0, "", {}, {}},
      {1, "notice", {}, {10, 20, 30, 40}},
      {1, "three numbers", {}, {10, 20, 30}},
      {2, "", short271, {}},
      {2, "", whole, {}},
      {3, "9", {}, {}},
      {4, "112", {}, {}},
      {5, "-1", {}, {}},
      {17, "x", whole, {}},
      {2, "", seatingWhole, {}},  // a ready message: never sent for the plug-in
  };
  loop.Advance(2 * kTickMs);
  EXPECT_EQ(plugin->fetched, 11);
  EXPECT_EQ(Form().Sysmsg[1].Items(), std::vector<std::string>{"道具系统提示"});
  EXPECT_EQ(Form().LbProp.Caption, "notice");
  EXPECT_EQ(Form().LbProp.Left, 30);
  const std::vector<NetMessage> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].U8(100), 9);
  EXPECT_EQ(TokenOf(sent[0].ServerToken()), 0x0101);
}

TEST_F(PropsPumpTest, TheInformationRequestOpensThePopupOfAnOccupiedSeatInRange) {
  struct Case {
    const char* Text;
    int Seat;  // -1: nothing opens
  };
  client->Connection.Players[0].Nickname = "own";
  client->Connection.Players[2].Nickname = "partner";
  for (const Case& k :
       {Case{"6", -1}, Case{"-1", -1}, Case{"3", -1}, Case{"2", 2}, Case{"", 0}, Case{"x", 0}}) {
    SCOPED_TRACE(k.Text);
    HideInformationPopup(*client);
    plugin->items = {{5, k.Text, {}, {}}};
    loop.Advance(kTickMs);
    Information* popup = client->AppForms.Find<Information>();
    const bool shown = popup && popup->Visible;
    EXPECT_EQ(shown, k.Seat >= 0);
    if (shown) {
      EXPECT_EQ(popup->Inf[0].Caption, k.Seat == 2 ? "partner" : "own");
    }
  }
}

TEST_F(PropsPumpTest, APluginThatStopsMidwayEndsTheTicksPolling) {
  plugin->items = {{0, "one", {}, {}}, {0, "two", {}, {}}};
  // Stopped between fetches: the second is never asked for.
  plugin->onFetch = [this] { client->Social.PropPluginState = PropPluginMode::NotRunning; };
  loop.Advance(kTickMs);
  EXPECT_EQ(plugin->fetched, 1);
}

TEST_F(PropsPumpTest, WithNothingToFetchTheHeldResultIsStillShown) {
  client->Table.ScoreStepPending = true;
  client->Table.ResultRowCount = 5;  // five rows are in; the held one is the sixth
  loop.Advance(kTickMs);
  EXPECT_EQ(plugin->fetched, 0);
  EXPECT_FALSE(client->Table.ScoreStepPending);
  EXPECT_EQ(client->Table.ResultRowCount, 0);  // the sixth row was taken
  EXPECT_EQ(plugin->showNext, std::vector<bool>{false});
}

TEST_F(PropsPumpTest, TheChestCountdownOpensForTheUserOrWaitsForTheOthers) {
  struct Case {
    const char* what;
    bool ownPick;
    int secondsToEnd;
    const char* caption;
  };
  const Case cases[] = {
      {"own pick: a random chest at 0", true, 5, "请选择一个宝箱打开\n1"},
      {"nothing to pick: the others' at 2", false, 3, "请等待玩家打开宝箱\n3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SocialState& s = client->Social;
    s.OwnChestPick = c.ownPick;
    s.ChestChosen = false;
    s.ChestCountdownOn = true;
    s.ChestSeconds = 5;
    s.ChestTicks = 0;
    loop.Advance(static_cast<std::uint64_t>(c.secondsToEnd) * 1000 - kTickMs);
    EXPECT_TRUE(s.ChestCountdownOn);
    EXPECT_EQ(Form().LbProp.Caption, c.caption);  // the second before the chests open
    loop.Advance(kTickMs);
    EXPECT_FALSE(s.ChestCountdownOn);
  }
}

TEST_F(PropsPumpTest, ResizeTellsThePluginAndUnloadStopsAndReleasesIt) {
  Form().WindowState = kWindowMinimized;
  EXPECT_EQ(plugin->fixes, 0);
  Form().WindowState = kWindowNormal;
  EXPECT_EQ(plugin->fixes, 1);

  EXPECT_THROW(client->AppForms.Unload(Form()), ProgramEnded);
  EXPECT_EQ(exitCodes, std::vector<std::int16_t>{1});
  EXPECT_FALSE(client->Social.PropPlugin);
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::NotRunning);
}

}  // namespace
}  // namespace kelmar

namespace kelmar {
namespace {

TEST_F(PropsPumpTest, AKeyCodeBeyondSixteenBitsSwitchesThePropsOffAndTheGameGoesOn) {
  for (const char* text : {"40000", "-1e9", "1e300"}) {
    SCOPED_TRACE(text);
    SetUp();
    plugin->items = {{4, text, {}, {}}, {0, "after", {}, {}}};
    loop.Advance(kTickMs);
    EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::SwitchedOff);
    EXPECT_FALSE(client->Social.PropPolling);
    EXPECT_EQ(exitCodes.back(), 0);
    EXPECT_EQ(plugin->fetched, 1) << "nothing more is fetched once the props are off";
  }
  // A key code in range is the table's key, as before.
  SetUp();
  plugin->items = {{4, "112", {}, {}}};
  loop.Advance(kTickMs);
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::Running);
}

}  // namespace
}  // namespace kelmar

namespace kelmar {
namespace {

// Claims far more items than it has; the pump asks for a tick's worth.
class BoastingPlugin : public NullPropPlugin {
 public:
  std::int16_t CheckSendBuff() override { return 32767; }
  void GetSendBuff(PicturePtr&, std::string&, std::vector<std::uint8_t>&, std::int16_t&,
                   std::vector<std::int32_t>&, std::vector<std::int32_t>&) override {
    ++fetched;
  }
  int fetched = 0;
};

TEST_F(PropsPumpTest, ATickFetchesAtMostSixtyFourItemsHoweverManyThePluginClaims) {
  auto owned = std::make_unique<BoastingPlugin>();
  BoastingPlugin* boasting = owned.get();
  client->Social.PropPlugin = std::move(owned);
  loop.Advance(kTickMs);
  EXPECT_EQ(boasting->fetched, 64);
  loop.Advance(kTickMs);
  EXPECT_EQ(boasting->fetched, 128);
}

}  // namespace
}  // namespace kelmar
