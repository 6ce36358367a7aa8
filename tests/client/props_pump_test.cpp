#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "table/table.h"
#include "view/exit_form.h"
#include "view/information_form.h"
#include "view/talk_form.h"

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

// The bytes of a message, as the plug-in hands them over.
std::vector<std::uint8_t> BytesOf(const NetMessage& msg) { return {msg.Bytes().begin(), msg.Bytes().end()}; }

TEST_F(PropsPumpTest, EachItemIsCarriedOutByItsKindWhenItsDataFits) {
  NetMessage command;
  command.SetCode(kPropCommand);
  command.SetU8(100, 9);
  const std::vector<std::uint8_t> whole = BytesOf(command);
  const std::vector<std::uint8_t> short271(whole.begin(), whole.end() - 1);
  plugin->items = {
      {0, "道具系统提示", {}, {}},
      {0, "", {}, {}},
      {1, "notice", {}, {10, 20, 30, 40}},
      {1, "three numbers", {}, {10, 20, 30}},
      {2, "", short271, {}},
      {2, "", whole, {}},
  };
  loop.Advance(2 * kTickMs);
  EXPECT_EQ(plugin->fetched, 6);
  EXPECT_EQ(Form().Sysmsg[1].Items(), std::vector<std::string>{"道具系统提示"});
  EXPECT_EQ(Form().LbProp.Caption, "notice");
  EXPECT_EQ(Form().LbProp.Left, 30);
  const std::vector<NetMessage> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].U8(100), 9);
  EXPECT_EQ(TokenOf(sent[0].ServerToken()), 0x0101);
}

// A prop notice as the plug-in builds it: a chat message of a props kind,
// its own text in the text field.
NetMessage PropNotice(std::uint32_t kind) {
  NetMessage msg = ChatOfKind(kind).Build();
  msg.SetU8(6, 0x04);
  msg.SetU8(16, 'g');
  msg.SetU8(17, 'o');
  return msg;
}

TEST_F(PropsPumpTest, EveryWholeMessageThePluginBuiltGoesOutAsItBuiltIt) {
  NetMessage command;
  command.SetCode(kPropCommand);
  command.SetU8(8, 0x20);
  command.SetU8(100, 9);
  NetMessage ready;
  ready.SetCode(kReadyMessage);
  ready.SetSubCode(kReadySubCode);
  ready.SetU8(6, 0x04);
  NetMessage stranger;
  stranger.SetCode(99);
  stranger.SetU8(271, 0x5A);
  const std::vector<NetMessage> wanted = {command, PropNotice(272), PropNotice(260), ready, stranger};
  std::vector<std::uint8_t> long273 = BytesOf(command);
  long273.push_back(1);
  client->Social.ChatLine = "typed";
  plugin->items = {{2, "", BytesOf(wanted[0]), {}}, {2, "", long273, {}},
                   {2, "", BytesOf(wanted[1]), {}}, {2, "", {}, {}},
                   {2, "", BytesOf(wanted[2]), {}}, {2, "", BytesOf(wanted[3]), {}},
                   {2, "", BytesOf(wanted[4]), {}}};
  loop.Advance(10 * kTickMs);
  const std::vector<NetMessage> sent = Sent();
  ASSERT_EQ(sent.size(), wanted.size()) << "only whole 272-byte messages are items";
  for (std::size_t k = 0; k < wanted.size(); ++k) {
    SCOPED_TRACE(k);
    NetMessage expected = wanted[k];
    expected.SetServerToken(TokenOf(0x0101));
    EXPECT_EQ(sent[k].Bytes(), expected.Bytes());
  }
  // A prop notice carries the plug-in's text, never the typed line.
  EXPECT_EQ(client->Social.ChatLine, "typed");
}

TEST_F(PropsPumpTest, ASeatClickTakesTheTextRoundedHalfToEvenAndOpensAPrivateLineToSeatsOneToFive) {
  struct Case {
    const char* Text;
    int Seat;  // -1: no private line
  };
  for (int k = 0; k < kSeatCount; ++k) {
    client->Connection.Players[k].Nickname = "p" + std::to_string(k);
    client->Play.custom[k].seat = static_cast<std::uint8_t>(1 << ((k + 2) % kSeatCount));
  }
  const Case cases[] = {{"1", 1},  {"5", 5},    {"2.5", 2},  {"3.5", 4}, {"4.4", 4}, {"1.6", 2}, {"0", -1},
                        {"6", -1}, {"0.5", -1}, {"5.5", -1}, {"-1", -1}, {"x", -1},  {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    SocialState& s = client->Social;
    s.PrivateChat = false;
    s.PrivateTargetSeatBit = 0;
    Form().Chat.Text = "";
    plugin->items = {{3, c.Text, {}, {}}};
    loop.Advance(kTickMs);
    if (c.Seat < 0) {
      EXPECT_FALSE(s.PrivateChat);
      EXPECT_EQ(Form().Chat.Text.Get(), "");
    } else {
      EXPECT_TRUE(s.PrivateChat);
      EXPECT_EQ(s.PrivateTargetSeatBit, client->Play.custom[c.Seat].seat);
      EXPECT_NE(Form().Chat.Text.Get().find("p" + std::to_string(c.Seat)), std::string::npos)
          << Form().Chat.Text.Get();
    }
  }
}

TEST_F(PropsPumpTest, AKeyItemIsTheTablesKeyDownWithTheTextRoundedHalfToEven) {
  struct Case {
    const char* What;
    std::vector<const char*> Texts;
    bool ExitShown;
    bool ChatLogShown;
  };
  const Case cases[] = {
      {"Esc opens the exit dialog", {"27"}, true, false},
      {"26.6 is Esc", {"26.6"}, true, false},
      {"26.5 is 26, no key of the table", {"26.5"}, false, false},
      {"27.5 is 28", {"27.5"}, false, false},
      {"Alt then C shows the chat log", {"18", "67"}, false, true},
      {"C alone does not", {"67"}, false, false},
      {"a key beyond 16 bits is dropped, the next one still counts", {"18", "65603", "67"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetUp();
    for (const char* text : c.Texts) plugin->items.push_back({4, text, {}, {}});
    loop.Advance(kTickMs);
    frmExit* exit = client->AppForms.Find<frmExit>();
    Talk* log = client->AppForms.Find<Talk>();
    EXPECT_EQ(exit && exit->Visible, c.ExitShown);
    EXPECT_EQ(log && log->Visible, c.ChatLogShown);
    EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::Running);
  }
}

TEST_F(PropsPumpTest, AnItemOfAnotherKindDoesNothing) {
  for (std::int16_t kind : {std::int16_t{-1}, std::int16_t{6}, std::int16_t{17}}) {
    SCOPED_TRACE(kind);
    SetUp();
    NetMessage command;
    command.SetCode(kPropCommand);
    client->Connection.Players[2].Nickname = "partner";
    plugin->items = {{kind, "2", BytesOf(command), {10, 20, 30, 40}}};
    const auto ticker0 = Form().Sysmsg[0].Items();
    const auto ticker1 = Form().Sysmsg[1].Items();
    loop.Advance(3 * kTickMs);
    EXPECT_EQ(plugin->fetched, 1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Form().Sysmsg[0].Items(), ticker0);
    EXPECT_EQ(Form().Sysmsg[1].Items(), ticker1);
    EXPECT_FALSE(Form().LbProp.Visible);
    EXPECT_FALSE(client->Social.PrivateChat);
    Information* popup = client->AppForms.Find<Information>();
    EXPECT_FALSE(popup && popup->Visible);
    EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::Running);
  }
}

TEST_F(PropsPumpTest, TheInformationRequestOpensThePopupOfAnOccupiedSeatInRange) {
  struct Case {
    const char* Text;
    int Seat;  // -1: nothing opens
  };
  client->Connection.Players[0].Nickname = "own";
  client->Connection.Players[2].Nickname = "partner";
  for (const Case& k : {Case{"6", -1}, Case{"-1", -1}, Case{"3", -1}, Case{"2", 2}, Case{"", 0}, Case{"x", 0},
                        Case{"2.5", 2}, Case{"1.5", 2}, Case{"0.5", 0}, Case{"5.5", -1}}) {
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

TEST_F(PropsPumpTest, AKeyCodeBeyondSixteenBitsIsDroppedAndThePropsRunOn) {
  for (const char* text : {"40000", "-1e9", "1e300"}) {
    SCOPED_TRACE(text);
    SetUp();
    plugin->items = {{4, text, {}, {}}, {0, "after", {}, {}}};
    loop.Advance(kTickMs);
    EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::Running);
    EXPECT_TRUE(client->Social.PropPolling);
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_EQ(plugin->fetched, 2) << "the item after it is still taken";
    EXPECT_EQ(Form().Sysmsg[1].Items(), std::vector<std::string>{"after"});
  }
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
