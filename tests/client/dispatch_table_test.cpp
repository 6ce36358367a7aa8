// Every code of the server's messages reaches its one handler, and every
// message but the reconnect reply leaves its token for the next command.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "shared/messages/coins.h"
#include "shared/messages/hand.h"
#include "table/table.h"

namespace kelmar {
namespace {

// Runs a table of cases through the dispatcher, one message per case, to pin down the effect of
// each message code. The runner starts a recording plug-in, lets Arrange shape the client and Fill
// build the message, stamps code and token on it, dispatches it and hands over to Expect. A
// handler is recognised by its traces in the client, on the socket or in the list of codes the
// plug-in received. The stored server token is checked after each case too, with the reconnect
// reply as the exception.
struct Env {
  // The members are references into the running fixture, so an Env must not outlive the test body
  // that builds it.
  Client& client;
  FakeSocket& socket;
  RecordingPlugin& plugin;
};

// The three functions run in the order Arrange, Fill, Expect, which differs from the order of the
// fields.
struct DispatchCase {
  const char* Name;
  // Stamped on the message after Fill, so it wins over a code that Fill has set.
  std::uint8_t Code;
  // May change the message in place or replace it entirely; code and token are added later in
  // either case.
  std::function<void(NetMessage&)> Fill;
  std::function<void(Env&)> Arrange;
  std::function<void(Env&)> Expect;
};

void Nothing(NetMessage&) {}
void AsIs(Env&) {}
// Undoes the Running state set by the runner but keeps the plug-in object, so Expect can still
// check that it received nothing.
void PluginOff(Env& env) { env.client.Social.PropPluginState = PropPluginMode::NotRunning; }

// Several cases may share one code: they cover the branches a handler takes on sub-code, chat kind
// or plug-in state.
const DispatchCase kCases[] = {
    {"Deal", kDealMessage, Nothing, AsIs,
     [](Env& env) {
       EXPECT_TRUE(env.client.Play.HandInProgress);
       EXPECT_EQ(env.client.Connection.InGame, 1);
     }},
    {"TurnOfTheOwnSeat", kTurnMessage,
     [](NetMessage& m) {
       msg::Turn turn;
       // The turn goes to a seat bit, not an index. Arrange gives the user bit 4, so the two match
       // and MyTurn becomes true.
       turn.NextSeatBit = 4;
       turn.TrickState = 1;
       m = turn.Build();
     },
     [](Env& env) { env.client.Play.custom[0].seat = 4; },
     [](Env& env) {
       EXPECT_TRUE(env.client.Play.MyTurn);
       EXPECT_TRUE(env.client.Connection.Timers[kTurnTimerTask].On);
     }},
    {"HandResultRow", kHandResultRow, Nothing,
     [](Env& env) { env.client.Connection.Timers[kTurnTimerTask].On = true; },
     [](Env& env) {
       EXPECT_TRUE(env.client.Connection.HandOver);
       // Arrange had this timer running, so the row of results must be what stopped it.
       EXPECT_FALSE(env.client.Connection.Timers[kTurnTimerTask].On);
       EXPECT_EQ(env.client.Table.ResultRowCount, 1);
     }},
    {"TableStartInformation", kTableStatusMessage, [](NetMessage& m) { m.SetSubCode(0); },
     [](Env& env) { env.client.Connection.StatusIntroPending = true; },
     [](Env& env) {
       // Sub-code 0 uses up the pending introduction, so a second such message would find the flag
       // already down.
       EXPECT_FALSE(env.client.Connection.StatusIntroPending);
       EXPECT_TRUE(env.client.Table.ShufflePending);
     }},
    {"TableStatusOfNoInterest", kTableStatusMessage, [](NetMessage& m) { m.SetSubCode(2); },
     [](Env& env) { env.client.Connection.StatusIntroPending = true; },
     [](Env& env) {
       // Sub-code 2 must leave the introduction pending, or the start information that follows
       // would be ignored.
       EXPECT_TRUE(env.client.Connection.StatusIntroPending);
       EXPECT_FALSE(env.client.Table.ShufflePending);
     }},
    {"LoginReply", kLoginReply,
     [](NetMessage& m) {
       msg::LoginReply reply;
       reply.Result = msg::LoginReply::kAccepted;
       // The limit 5 and the seconds 20 differ so that swapping the two fields would be noticed.
       reply.TimeoutLimit = 5;
       reply.TurnSeconds = 20;
       m = reply.Build();
     },
     [](Env& env) { env.client.Connection.LoggedIn = false; },
     [](Env& env) {
       EXPECT_TRUE(env.client.Connection.LoggedIn);
       EXPECT_EQ(env.client.Connection.TurnSeconds, 20);
       EXPECT_EQ(env.client.Connection.TimeoutLimit, 5);
     }},
    {"ChatLine", kChatMessage, [](NetMessage& m) { m = ChatOfKind(3).Build(); }, AsIs,
     [](Env& env) { EXPECT_TRUE(env.plugin.received.empty()); }},
    {"PropsNoticeInChat", kChatMessage, [](NetMessage& m) { m = ChatOfKind(272).Build(); }, AsIs,
     [](Env& env) { EXPECT_EQ(env.plugin.received, std::vector<std::uint8_t>{kChatMessage}); }},
    {"PropsNoticeWithoutPlugin", kChatMessage, [](NetMessage& m) { m = ChatOfKind(260).Build(); },
     PluginOff, [](Env& env) { EXPECT_TRUE(env.plugin.received.empty()); }},
    {"PlayerInfo", kPlayerInfoMessage,
     [](NetMessage& m) {
       Seat seat;
       // The account is what ends up as the seat's name in custom, while the nickname goes into
       // the caption.
       seat.Account = "me";
       m = PlayerInfoMsg(seat, 1);
       m.SetCode(kPlayerInfoMessage);
     },
     AsIs,
     [](Env& env) {
       EXPECT_EQ(env.client.Play.custom[0].name, "me");
       EXPECT_EQ(env.client.Main().Nid[0].Caption, "[新手] nick");
     }},
    {"PlayerLeft", kPlayerLeftMessage, [](NetMessage& m) { m = PlayerLeftMsg("p2"); },
     [](Env& env) { env.client.Play.custom[2].name = "p2"; },
     [](Env& env) {
       EXPECT_TRUE(env.client.Play.custom[2].name.empty());
       // A departure makes the introduction pending again, the same flag that the start
       // information above uses up.
       EXPECT_TRUE(env.client.Connection.StatusIntroPending);
     }},
    {"TableClosed", kTableClosedMessage, [](NetMessage& m) { m = ClosedMsg("closed"); }, AsIs,
     [](Env& env) {
       EXPECT_EQ(OtherExitForm(env.client).Label1.Caption, "closed");
       // Closing the table also drops the link from the client's side; the notice alone would not
       // be enough.
       EXPECT_EQ(env.socket.State(), kSockClosed);
       EXPECT_TRUE(env.client.Table.ReturnToLobby);
     }},
    {"PlayerReady", kPlayerReadyMessage,
     [](NetMessage& m) { m = PlayerReadyMsg("p3"); },
     [](Env& env) {
       // The message carries an account and no index, so the name must be planted at index 3 for
       // the mark to appear there.
       env.client.Play.custom[3].name = "p3";
       env.client.Main().Nid[3].Caption = "[x] p3";
     },
     [](Env& env) { EXPECT_TRUE(env.client.Main().OK[3].Visible); }},
    {"ReconnectReply", kReconnectReply, [](NetMessage& m) { m = msg::ReconnectReply{msg::ReconnectReply::kAccepted}.Build(); },
     [](Env& env) { env.client.Connection.ReconnectPending = true; },
     [](Env& env) { EXPECT_TRUE(env.client.Connection.Reconnected); }},
    {"PropMessage44", kPropMessage, Nothing, AsIs,
     [](Env& env) { EXPECT_EQ(env.plugin.received, std::vector<std::uint8_t>{44}); }},
    {"PropMessage45", 45, Nothing, AsIs,
     [](Env& env) { EXPECT_EQ(env.plugin.received, std::vector<std::uint8_t>{45}); }},
    {"UnknownCode17", 17, Nothing, AsIs,
     [](Env& env) { EXPECT_EQ(env.plugin.received, std::vector<std::uint8_t>{17}); }},
    {"UnknownCode255", 255, Nothing, AsIs,
     [](Env& env) { EXPECT_EQ(env.plugin.received, std::vector<std::uint8_t>{255}); }},
    {"UnknownCodeWithoutPlugin", 0, Nothing, PluginOff,
     [](Env& env) { EXPECT_TRUE(env.plugin.received.empty()); }},
    {"PropScore", kPropScoreMessage, Nothing, AsIs,
     [](Env& env) {
       // This code has two effects: the client notes the score and the plug-in still gets the
       // message.
       EXPECT_TRUE(env.client.Table.PropScoreReceived);
       EXPECT_EQ(env.plugin.received, std::vector<std::uint8_t>{46});
     }},
    {"PropScoreWithoutPlugin", kPropScoreMessage, Nothing, PluginOff,
     [](Env& env) {
       // Without a running plug-in the note is not made either, so nothing later counts on a score
       // that nobody handled.
       EXPECT_FALSE(env.client.Table.PropScoreReceived);
       EXPECT_TRUE(env.plugin.received.empty());
     }},
    {"OwnCoins", kOwnCoinsMessage, [](NetMessage& m) { m = msg::OwnCoins{false, 250}.Build(); },
     [](Env& env) { env.client.Connection.Players[0].Coins = 1000; },
     [](Env& env) {
       // The amount is a change and not a new balance. With the flag false it is added: 1000 + 250
       // = 1250.
       EXPECT_EQ(env.client.Connection.Players[0].Coins, 1250);
       EXPECT_EQ(env.client.Main().Cash[0].Caption, "1250金币");
     }},
    {"PlayerCoins", kPlayerCoinsMessage,
     [](NetMessage& m) { m = msg::PlayerCoins{true, 400, "p4"}.Build(); },
     [](Env& env) {
       env.client.Play.custom[4].name = "p4";
       // Name and account are both set to p4, the key by which the message names its player.
       env.client.Connection.Players[4].Account = "p4";
       env.client.Connection.Players[4].Coins = 1000;
     },
     [](Env& env) {
       // With the flag true the amount is taken away: 1000 - 400 = 600.
       EXPECT_EQ(env.client.Connection.Players[4].Coins, 600);
       EXPECT_EQ(env.client.Main().Cash[4].Caption, "600金币");
     }},
};

class DispatchTableTest : public DispatchFixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTableTest, TheCodesHandlerRunsAndTheTokenIsKeptUnlessItIsAReconnectReply) {
  const DispatchCase& test = GetParam();
  // Must come before Arrange, because PluginOff has to have the last word on the plug-in's state.
  RecordingPlugin& plugin = RunPlugin();
  Env env{*client, socket, plugin};
  test.Arrange(env);
  NetMessage msg;
  test.Fill(msg);
  // Code and token are written after Fill, since many Fill functions assign a whole new message
  // and would wipe them.
  msg.SetCode(test.Code);
  msg.SetServerToken({0x5A, test.Code});

  // An ASSERT, because the checks in Expect mean nothing once the client has ended.
  ASSERT_TRUE(DispatchSurvives(msg));

  test.Expect(env);
  // The first token byte is the low one and the second the high one. Code 17 is 0x11, so its token
  // reads 0x115A; as the code is part of it, a token left from another message would not match.
  // The reconnect reply must leave 0x0101 instead of the bytes it carried.
  const std::uint16_t expectedToken = test.Code == kReconnectReply ? 0x0101 : (test.Code << 8 | 0x5A);
  EXPECT_EQ(TokenOf(client->Transport.ServerToken), expectedToken);
}

// The case name goes into the test name, so a failure tells which of the cases sharing a code
// broke.
INSTANTIATE_TEST_SUITE_P(EveryCode, DispatchTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kelmar
