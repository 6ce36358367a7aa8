#include <gtest/gtest.h>

#include <vector>

#include "client_fixture.h"
#include "connection/pump.h"
#include "connection/server_dispatch.h"
#include "dispatch_fixture.h"

namespace kelmar {
namespace {

// Records which message the dispatcher took last at every tick, by its
// token.
class PumpReceiveTest : public ClientFixture {
 protected:
  void SetUp() override { StartLoggedIn(); }

  // Token after each of the next n ticks.
  std::vector<std::uint16_t> TokensOverTicks(int n) {
    std::vector<std::uint16_t> tokens;
    for (int i = 0; i < n; ++i) {
      loop.Advance(kTickMs);
      tokens.push_back(TokenOf(client->Transport.ServerToken));
    }
    return tokens;
  }
};

TEST_F(PumpReceiveTest, MessagesArrivingTogetherAreDispatchedOneATickAfterTheFirst) {
  socket.ServerSends(
      Wire({ServerMsg(kChatMessage, 11), ServerMsg(kChatMessage, 12), ServerMsg(kChatMessage, 13)}));
  loop.Advance(0);
  // The arrival restarts receive's count: the first waits two ticks, the
  // rest follow at once.
  EXPECT_EQ(TokensOverTicks(4), (std::vector<std::uint16_t>{0x0101, 11, 12, 13}));
}

TEST_F(PumpReceiveTest, ASingleMessageWaitsAtMostTwoTicks) {
  for (int offset = 0; offset < 3; ++offset) {
    SCOPED_TRACE(offset);
    const std::uint16_t token = static_cast<std::uint16_t>(20 + offset);
    loop.Advance(static_cast<std::uint64_t>(offset) * 17);
    socket.ServerSends(Wire({ServerMsg(kChatMessage, token)}));
    const std::uint64_t arrived = loop.Now();
    loop.Advance(0);
    while (TokenOf(client->Transport.ServerToken) != token) {
      loop.Advance(1);
      ASSERT_LE(loop.Now() - arrived, 2 * kTickMs);
    }
  }
}

TEST_F(PumpReceiveTest, AMessageSplitInTwoArrivalsIsCutOnlyOnceWhole) {
  const std::vector<std::uint8_t> bytes = Wire({ServerMsg(kChatMessage, 0x4242)});
  socket.ServerSends({bytes.begin(), bytes.begin() + 100});
  loop.Advance(0);
  TokensOverTicks(5);
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 100u);
  EXPECT_EQ(TokenOf(client->Transport.ServerToken), 0x0101);
  socket.ServerSends({bytes.begin() + 100, bytes.end()});
  loop.Advance(0);
  TokensOverTicks(2);
  EXPECT_EQ(TokenOf(client->Transport.ServerToken), 0x4242);
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u);
}

TEST_F(PumpReceiveTest, AFullReceiveRingRestoresTheLobbyAndEnds) {
  // 34815 bytes waiting fill the ring; the byte after them ends the client.
  socket.ServerSends(std::vector<std::uint8_t>(34815, 0x07));
  loop.Advance(0);
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 34815u);
  socket.ServerSends({0x07});
  EXPECT_THROW(loop.Advance(0), ProgramEnded);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
}

TEST_F(PumpReceiveTest, AHandWhoseWatchdogFindsTheLobbyGoneEndsTheClient) {
  client->Play.HandInProgress = true;
  client->Connection.RecvWatchdog = kRecvWatchdogLimit - 1;
  client->Connection.Timers[kReceiveTask] = SoftTimer{true, 0};
  windows.RemoveWindow("Wendrowe");
  EXPECT_THROW(loop.Advance(2 * kTickMs), ProgramEnded);
}

TEST_F(PumpReceiveTest, ReceiveKeepsTheTokenOfEveryMessageButTheReconnectReply) {
  socket.ServerSends(Wire({ServerMsg(77, 0x3333), ServerMsg(kReconnectReply, 0x4444)}));
  loop.Advance(0);
  TokensOverTicks(3);
  EXPECT_EQ(TokenOf(client->Transport.ServerToken), 0x3333);
}

// The hand's result rows, one per seat: the first makes the hand over, the
// sixth (shown at once without the props plug-in) ends it.
std::vector<NetMessage> ResultRows(std::uint16_t firstToken) {
  std::vector<NetMessage> rows;
  for (std::uint16_t i = 0; i < 6; ++i) {
    rows.push_back(ServerMsg(kHandResultRow, firstToken + i));
    rows.back().SetSeatBit(static_cast<std::uint8_t>(1 << i));
  }
  return rows;
}

std::vector<std::uint8_t> Wire(const std::vector<NetMessage>& messages) {
  std::vector<std::uint8_t> bytes;
  for (const NetMessage& m : messages) bytes.insert(bytes.end(), m.Bytes().begin(), m.Bytes().end());
  return bytes;
}

std::vector<std::uint16_t> Distinct(const std::vector<std::uint16_t>& tokens) {
  std::vector<std::uint16_t> out;
  for (std::uint16_t t : tokens) {
    if (out.empty() || out.back() != t) out.push_back(t);
  }
  return out;
}

TEST_F(PumpReceiveTest, APlayerWhoLeftAfterTheHandsEndWaitsForTheResultBoard) {
  // The order the server sends: the rows, then the seat that left.
  std::vector<NetMessage> messages = ResultRows(31);
  messages.push_back(ServerMsg(kPlayerLeftMessage, 40));
  messages.push_back(ServerMsg(kChatMessage, 41));
  socket.ServerSends(Wire(messages));
  loop.Advance(0);
  EXPECT_EQ(Distinct(TokensOverTicks(12)),
            (std::vector<std::uint16_t>{0x0101, 31, 32, 33, 34, 35, 36, 40, 41}));
  EXPECT_FALSE(client->Connection.HandOver);
}

TEST_F(PumpReceiveTest, APlayerWhoLeftBeforeTheLastRowCannotStallTheRing) {
  // Only the sixth row, behind the held message, can end the hand.
  std::vector<NetMessage> rows = ResultRows(51);
  std::vector<NetMessage> messages(rows.begin(), rows.begin() + 5);
  messages.push_back(ServerMsg(kPlayerLeftMessage, 60));
  messages.push_back(rows[5]);
  messages.push_back(ServerMsg(kChatMessage, 61));
  socket.ServerSends(Wire(messages));
  loop.Advance(0);
  const std::vector<std::uint16_t> order = Distinct(TokensOverTicks(20));
  // The rows go on; the held seat goes first once the hand is over.
  EXPECT_EQ(order, (std::vector<std::uint16_t>{0x0101, 51, 52, 53, 54, 55, 56, 60, 61}));
  EXPECT_FALSE(client->Connection.HandOver);
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u);
  EXPECT_TRUE(client->Connection.HeldLeftMessages.empty());
}

// The chair of "p3" is left after the hand's first row and spoken of again
// before the last: the set-aside leave goes out first, so the later message
// is not undone by it.
TEST_F(PumpReceiveTest, ASetAsideLeaveGoesOutBeforeALaterMessageAboutTheSamePlayerOrChair) {
  Seat again = SixSeats()[3];
  Seat newcomer = SixSeats()[3];
  newcomer.Account = "q3";
  newcomer.Nickname = "新人";
  struct Case {
    const char* what;
    NetMessage later;
    const char* chairHolds;  // the account in seat 3 at the end
  };
  const Case cases[] = {
      {"the same player seated again", PlayerInfoMsg(again, 1), "p3"},
      {"another player in the same chair", PlayerInfoMsg(newcomer, 1), "q3"},
      {"the same player ready", PlayerReadyMsg("p3"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    client.reset();
    StartLoggedIn();
    for (const Seat& seat : SixSeats()) {
      NetMessage info = PlayerInfoMsg(seat, 1);
      DispatchServerMessage(*client, info);
    }
    Form().OK[3].Visible = false;
    std::vector<NetMessage> rows = ResultRows(51);
    std::vector<NetMessage> messages{rows[0], PlayerLeftMsg("p3"), c.later};
    messages.insert(messages.end(), rows.begin() + 1, rows.end());
    socket.ServerSends(Wire(messages));
    loop.Advance(0);
    const std::uint16_t before = TokenOf(client->Transport.ServerToken);
    const std::uint16_t later = TokenOf(c.later.ServerToken());
    EXPECT_EQ(Distinct(TokensOverTicks(20)),
              (std::vector<std::uint16_t>{before, 51, 0x2121, later, 52, 53, 54, 55, 56}));
    EXPECT_EQ(client->Play.custom[3].name, c.chairHolds);
    EXPECT_FALSE(Form().OK[3].Visible) << "the ready mark of a player who left";
    EXPECT_TRUE(client->Connection.HeldLeftMessages.empty());
  }
}

// A plug-in whose round-end show holds the last row until the test lets
// it go.
class ShowingPlugin : public NullPropPlugin {
 public:
  std::int16_t GetScoreInfo(ScoreInfoLineArray&, ScoreInfoAmountArray&, ScoreInfoItemArray&) override {
    return ready ? 1 : 0;
  }
  bool ready = false;
};

TEST_F(PumpReceiveTest, WhileThePluginsShowHoldsTheHandEverythingWaitsBehindTheLeftPlayer) {
  auto plugin = std::make_unique<ShowingPlugin>();
  ShowingPlugin& show = *plugin;
  client->Social.PropPlugin = std::move(plugin);
  client->Social.PropPluginState = PropPluginMode::Running;
  client->Social.PropPolling = true;

  // The plug-in's score message comes before the last row.
  std::vector<NetMessage> rows = ResultRows(71);
  std::vector<NetMessage> messages(rows.begin(), rows.begin() + 5);
  messages.push_back(ServerMsg(kPropScoreMessage, 77));
  messages.push_back(rows[5]);
  messages.push_back(ServerMsg(kPlayerLeftMessage, 80));
  messages.push_back(ServerMsg(kChatMessage, 81));
  socket.ServerSends(Wire(messages));
  loop.Advance(0);
  EXPECT_EQ(Distinct(TokensOverTicks(20)), (std::vector<std::uint16_t>{0x0101, 71, 72, 73, 74, 75, 77, 76}));
  EXPECT_TRUE(client->Connection.HandOver);
  EXPECT_EQ(client->Table.PropShowPhase, PropShow::RowHeld);
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 2 * kNetMessageSize);

  show.ready = true;
  const std::vector<std::uint16_t> after = Distinct(TokensOverTicks(6));
  EXPECT_EQ(after, (std::vector<std::uint16_t>{76, 80, 81}));
  EXPECT_EQ(client->Table.PropShowPhase, PropShow::BoardShown);
}

TEST_F(PumpReceiveTest, AHandWithoutMessagesForTooLongLosesItsTableAndSaysSo) {
  client->Play.HandInProgress = true;
  client->Connection.RecvWatchdog = kRecvWatchdogLimit - 2;
  client->Connection.Timers[kReceiveTask] = SoftTimer{true, 0};
  loop.Advance(4 * kTickMs);
  EXPECT_EQ(Form().Sysmsg[0].Items(), std::vector<std::string>{"已经与服务器断开连接，请重新入座！"});
  EXPECT_EQ(Form().WindowState, kWindowMinimized);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_TRUE(Form().TimerBong.Enabled) << "the tick that reset the table switches the pump on again";
  EXPECT_FALSE(client->Play.HandInProgress);
}

}  // namespace
}  // namespace kelmar
