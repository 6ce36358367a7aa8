#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "connection/pump.h"
#include "connection/server_dispatch.h"
#include "dispatch_fixture.h"

namespace kelmar {
namespace {

std::vector<std::uint8_t> Wire(const std::vector<NetMessage>& messages) {
  std::vector<std::uint8_t> bytes;
  for (const NetMessage& m : messages) bytes.insert(bytes.end(), m.Bytes().begin(), m.Bytes().end());
  return bytes;
}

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
  // The first waits for receive's next run, the rest follow at once.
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

TEST_F(PumpReceiveTest, AnArrivalSwitchesReceiveOnAndLeavesTheCountOfARunningTask) {
  struct Case {
    bool on;
    int counter;
    int counterAfter;
  };
  // Off it starts counting from 0; on, its count goes on, so that arrivals
  // closer than two ticks never hold it back.
  for (const Case& t : {Case{false, 1, 0}, Case{true, 1, 1}, Case{true, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << t.on << " " << t.counter);
    client->Connection.Timers[kReceiveTask] = SoftTimer{t.on, t.counter};
    socket.ServerSends(Wire({ServerMsg(77, 0x0505)}));
    loop.Advance(0);
    ASSERT_EQ(client->Transport.RecvRing.Waiting(), kNetMessageSize);
    EXPECT_TRUE(client->Connection.Timers[kReceiveTask].On);
    EXPECT_EQ(client->Connection.Timers[kReceiveTask].Counter, t.counterAfter);
    client->Transport.RecvRing.Reset();
  }
}

// Tokens from first on, one per message.
std::vector<NetMessage> Numbered(std::uint16_t first, int count) {
  std::vector<NetMessage> messages;
  for (int i = 0; i < count; ++i) messages.push_back(ServerMsg(77, static_cast<std::uint16_t>(first + i)));
  return messages;
}

// A message every n ms for 60 s, each in its own arrival. Up to one a
// tick each waits at most two ticks; a faster stream builds a backlog that
// waits in the socket once the ring is full and is worked off at one a
// tick. Nothing is lost, nothing ends the client.
struct StreamCase {
  std::uint64_t everyMs;
  bool backlog;
};

class PumpStreamTest : public PumpReceiveTest, public testing::WithParamInterface<StreamCase> {};

TEST_P(PumpStreamTest, ASteadyStreamIsDispatchedWholeAndInOrder) {
  const StreamCase stream = GetParam();
  constexpr std::uint64_t kStreamMs = 60000;
  constexpr std::uint64_t kStepMs = 10;  // finer than a tick, so no dispatch goes unseen
  constexpr std::uint16_t kFirst = 1000;
  const int count = static_cast<int>((kStreamMs + stream.everyMs - 1) / stream.everyMs);
  const std::vector<NetMessage> messages = Numbered(kFirst, count);
  const std::uint64_t start = loop.Now();
  std::vector<std::uint16_t> dispatched;
  std::uint64_t longestWait = 0;
  std::size_t mostInSocket = 0;
  const auto step = [&] {
    loop.Advance(kStepMs);
    mostInSocket = std::max(mostInSocket, socket.BytesReceived());
    const std::uint16_t token = TokenOf(client->Transport.ServerToken);
    if (token < kFirst || (!dispatched.empty() && dispatched.back() == token)) return;
    dispatched.push_back(token);
    const std::uint64_t sentAt = start + (token - kFirst) * stream.everyMs;
    longestWait = std::max(longestWait, loop.Now() - sentAt);
  };
  ASSERT_NO_THROW({
    for (std::uint64_t t = 0; t < kStreamMs; t += kStepMs) {
      if (t % stream.everyMs == 0) socket.ServerSends(Wire({messages[t / stream.everyMs]}));
      step();
    }
    for (int steps = 0; dispatched.size() < messages.size() && steps < 20 * count; ++steps) step();
  });
  std::vector<std::uint16_t> expected;
  for (const NetMessage& m : messages) expected.push_back(TokenOf(m.ServerToken()));
  EXPECT_EQ(dispatched, expected);
  EXPECT_EQ(socket.BytesReceived(), 0u);
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u);
  EXPECT_EQ(socket.State(), kSockConnected);
  if (stream.backlog) {
    EXPECT_GT(mostInSocket, 0u);
  } else {
    EXPECT_LE(longestWait, 2 * kTickMs);
    EXPECT_EQ(mostInSocket, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMs, PumpStreamTest,
                         testing::Values(StreamCase{20, true}, StreamCase{50, false}, StreamCase{70, false}),
                         [](const testing::TestParamInfo<StreamCase>& info) {
                           return std::to_string(info.param.everyMs) + "ms";
                         });

TEST_F(PumpReceiveTest, AThousandMessagesInOneWriteAreReadAsTheRingMakesRoom) {
  const std::vector<NetMessage> messages = Numbered(3000, 1000);
  const std::size_t total = messages.size() * kNetMessageSize;
  socket.ServerSends(Wire(messages));
  ASSERT_NO_THROW(loop.Advance(0));
  // The ring takes what it has room for, the rest stays in the socket.
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 34815u);
  EXPECT_EQ(socket.BytesReceived(), total - 34815u);

  std::vector<std::uint16_t> dispatched;
  ASSERT_NO_THROW({
    for (int ticks = 0; dispatched.size() < messages.size() && ticks < 3000; ++ticks) {
      loop.Advance(kTickMs);
      const std::uint16_t token = TokenOf(client->Transport.ServerToken);
      if (token < 3000 || (!dispatched.empty() && dispatched.back() == token)) continue;
      dispatched.push_back(token);
      // Each message taken makes room for as many bytes from the socket.
      const std::size_t readSoFar = total - socket.BytesReceived();
      EXPECT_EQ(readSoFar, std::min(total, 34815u + dispatched.size() * kNetMessageSize));
    }
  });
  std::vector<std::uint16_t> expected;
  for (const NetMessage& m : messages) expected.push_back(TokenOf(m.ServerToken()));
  EXPECT_EQ(dispatched, expected);
  EXPECT_EQ(socket.BytesReceived(), 0u);
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u);
  EXPECT_TRUE(SysCommandsToLobby().empty());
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
