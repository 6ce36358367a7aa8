/*
 * Follows a direct link from its loss to the end of the reconnect: the pace and limit of the
 * attempts, the bytes of the request, the server's answer and what the lobby can order afterwards.
 * Most tests start a hand, break the link, and move the loop until an attempt has been made; the
 * socket's connect mode decides whether that attempt succeeds. Attempts() counts from
 * attemptsBefore, so a test that closes the link itself must set that mark. A client that gives up
 * or is refused leaves loop.Advance with ProgramEnded, and the fixture's boxes and messages are
 * read after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "connection/pump.h"
#include "reconnect_fixture.h"
#include "shared/soft_timer.h"

namespace kelmar {
namespace {

using ReconnectTest = ReconnectFixture;

// With an interval of 3000 ms and the notice at 0, the attempts come at about 3000, 6000 and so on
// to 63000 for the 21st, and the client ends at about 66000. The loop's 80000 steps leave room
// beyond that.
TEST_F(ReconnectTest, AttemptsBeginThreeSecondsAfterTheLossThenEveryThreeSecondsAndGiveUpAfterTwentyOne) {
  StartInHand();
  socket.SetConnectMode(FakeSocket::ConnectMode::kRefuse);
  const std::uint64_t lostAt = loop.Now();
  socket.ServerCloses();
  attemptsBefore = socket.ConnectAttempts().size();

  std::uint64_t noticedAt = 0;
  std::vector<std::uint64_t> attemptTimes;
  std::uint64_t endedAt = 0;
  try {
    // Steps of 1 ms date each attempt to the millisecond; a longer step would blur the exact gaps
    // compared below.
    for (std::uint64_t t = 0; t < 80000; ++t) {
      loop.Advance(1);
      if (noticedAt == 0 && ReconnectForm() != nullptr) noticedAt = loop.Now();
      while (attemptTimes.size() < Attempts()) attemptTimes.push_back(loop.Now());
    }
  } catch (const ProgramEnded&) {
    // Catching the exception here keeps the client and the fixture's records open to the checks
    // that follow.
    endedAt = loop.Now();
  }

  ASSERT_NE(noticedAt, 0u) << "the loss was never noticed";
  EXPECT_LE(noticedAt - lostAt, 2 * kTickMs + 1) << "noticed by the link check within its two ticks";
  ASSERT_EQ(attemptTimes.size(), static_cast<std::size_t>(kMaxReconnectAttempts));
  // The form's first timer hands over after 1 ms; the count timer's first
  // tick makes the first attempt, and nothing is tried before it.
  EXPECT_GE(attemptTimes[0] - noticedAt, kAttemptIntervalMs);
  EXPECT_LE(attemptTimes[0] - noticedAt, kAttemptIntervalMs + 2);
  for (std::size_t k = 1; k < attemptTimes.size(); ++k)
    EXPECT_EQ(attemptTimes[k] - attemptTimes[k - 1], kAttemptIntervalMs) << k;
  // So the last attempt comes about 63 s after the loss was noticed.
  EXPECT_GE(attemptTimes.back() - noticedAt, 21 * kAttemptIntervalMs);
  EXPECT_LE(attemptTimes.back() - noticedAt, 21 * kAttemptIntervalMs + 2);
  ASSERT_NE(endedAt, 0u) << "the client gave up";
  EXPECT_EQ(endedAt - attemptTimes.back(), kAttemptIntervalMs) << "at the tick after the last attempt";
  // The list also holds the connect made before the loss, so a reconnect is held to the same host
  // and port as the first link.
  for (const auto& attempt : socket.ConnectAttempts()) {
    EXPECT_EQ(attempt.Host, "127.0.0.1");
    EXPECT_EQ(attempt.Port, 8000);
  }
  ASSERT_EQ(box.Boxes.size(), 1u);
  EXPECT_EQ(box.Boxes[0].Text, "重连失败，请检查您的网络！");
  EXPECT_EQ(SysCommandsToLobby().back(), SC_RESTORE);
  EXPECT_TRUE(SentOfCode(kReconnectMessage).empty()) << "no connection ever came up";
}

TEST_F(ReconnectTest, AnAttemptThatConnectsSendsTheRequestAndEndsTheAttempts) {
  StartInHand();
  socket.SetConnectMode(FakeSocket::ConnectMode::kRefuse);
  LoseLink();
  EXPECT_EQ(Attempts(), 0u);
  ASSERT_TRUE(RunUntil([&] { return Attempts() == 2; }, 2 * kAttemptIntervalMs + kTickMs));
  // The mode must change between the second and the third attempt: the first two are refused and
  // the third is the one that connects.
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  ASSERT_TRUE(RunUntil([&] { return Attempts() == 3; }, kAttemptIntervalMs + kTickMs));
  ASSERT_TRUE(RunUntil([&] { return !SentOfCode(kReconnectMessage).empty(); }, 1000));
  EXPECT_TRUE(SentOfCode(kLoginMessage).empty());
  EXPECT_EQ(Form().Sysmsg[0].List(0), "正在重新连接服务器...");

  // The next tick of the attempts finds the link up and closes the form.
  loop.Advance(kAttemptIntervalMs);
  EXPECT_EQ(ReconnectForm(), nullptr);
  // 70 s is longer than the 66 s or so that a full run of attempts takes, so a timer left running
  // would show up as further attempts or as the end of the client.
  loop.Advance(70000);
  EXPECT_EQ(Attempts(), 3u);
  EXPECT_EQ(SentOfCode(kReconnectMessage).size(), 1u);
  EXPECT_TRUE(box.Boxes.empty());
}

TEST_F(ReconnectTest, TheRequestIsTheLoginWithCode28TheTokenAndTheHandsNumber) {
  struct Case {
    std::int32_t gameNumber;
    std::uint8_t bytes[4];
  };
  // The number is sent as four bytes, lowest first: -2 is 0xFFFFFFFE and becomes FE FF FF FF. Zero
  // and a negative number must pass through unchanged too.
  const Case cases[] = {{kHandNumber, {4, 3, 2, 1}}, {0, {0, 0, 0, 0}}, {-2, {0xFE, 0xFF, 0xFF, 0xFF}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameNumber);
    client.reset();
    StartInHand();
    client->Play.GameNumber = c.gameNumber;
    socket.ServerSends(Wire({ServerMsg(kChatMessage, 0xBEEF)}));  // the last token wins
    // The message must be handled before the link goes, or the request would carry the older login
    // token.
    loop.Advance(2 * kTickMs);
    ASSERT_TRUE(LoseLinkUntilFirstAttempt());
    loop.Advance(5 * kTickMs);
    const std::vector<NetMessage> requests = SentOfCode(kReconnectMessage);
    ASSERT_EQ(requests.size(), 1u);
    const NetMessage& request = requests[0];
    // Starting from the saved login and changing just the code, token and number makes the
    // whole-message comparison catch a stray change in other bytes.
    NetMessage expected = client->Connection.LoginMessage;
    expected.SetCode(28);
    // The token is also sent low byte first: 0xBEEF lies as EF at 260 and BE at 261.
    expected.Bytes()[260] = 0xEF;
    expected.Bytes()[261] = 0xBE;
    for (int k = 0; k < 4; ++k) expected.Bytes()[268 + k] = c.bytes[k];
    EXPECT_EQ(request, expected);
    // The login fields stay as the login had them.
    EXPECT_EQ(request.U8(14), 1);
    EXPECT_EQ(request.U8(16), 'p');
    EXPECT_EQ(request.U8(32), 's');
    // The saved login must keep its own code, because a table ordered later sends this same
    // message again.
    EXPECT_EQ(client->Connection.LoginMessage.Code(), kLoginMessage);
  }
}

TEST_F(ReconnectTest, AnAcceptedReplyLetsTheHandGoOn) {
  StartInHand();
  ASSERT_TRUE(LoseLinkUntilFirstAttempt());
  loop.Advance(5 * kTickMs);
  ASSERT_EQ(SentOfCode(kReconnectMessage).size(), 1u);
  EXPECT_FALSE(client->Connection.LoggedIn);
  socket.ServerSends(Wire({ReconnectReply(1, 0x7777)}));
  loop.Advance(2 * kTickMs);
  const ConnectionState& c = client->Connection;
  EXPECT_TRUE(c.LoggedIn);
  EXPECT_TRUE(c.Reconnected);
  EXPECT_EQ(TokenOf(client->Transport.ServerToken), kLoginToken) << "the reply's token is not taken";
  ASSERT_EQ(Form().Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(Form().Sysmsg[0].List(0), "正在重连服务器，请等待...！");
  EXPECT_EQ(Form().Sysmsg[1].ListCount(), 0);
  EXPECT_TRUE(c.Timers[kLinkCheckTask].On);
  // No login reply is awaited: the lobby hears that a hand is being played.
  EXPECT_FALSE(c.AwaitingLoginReply);
  // Cleared so that ToLobby() shows the answer to the next message alone.
  windows.Delivered.clear();
  FromLobby(LobbyMsgConnected);
  EXPECT_EQ(ToLobby(), std::vector<std::uint32_t>{LobbyMsgInHand});

  // The game goes on on the new link, with the token it had.
  socket.ClearSent();
  loop.Advance(5000);
  const std::vector<NetMessage> keepAlives = SentOfCode(kKeepAliveMessage);
  ASSERT_FALSE(keepAlives.empty());
  EXPECT_EQ(TokenOf(keepAlives.back().ServerToken()), kLoginToken);
  EXPECT_TRUE(box.Boxes.empty());
}

TEST_F(ReconnectTest, ARefusedReplyEndsTheClientAfterItsMessage) {
  for (std::uint8_t answer : {0, 2, 255}) {
    SCOPED_TRACE(int{answer});
    client.reset();
    // The boxes and delivered messages belong to the fixture and outlive client.reset(); left
    // uncleared, the second answer would find two boxes.
    box.Boxes.clear();
    windows.Delivered.clear();
    StartInHand();
    ASSERT_TRUE(LoseLinkUntilFirstAttempt());
    loop.Advance(5 * kTickMs);
    socket.ServerSends(Wire({ReconnectReply(answer)}));
    // The end comes as an exception from inside Advance, so the box and the restore command
    // checked below were recorded before it.
    EXPECT_THROW(loop.Advance(2 * kTickMs), ProgramEnded);
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, "重连服务器失败，退出后请重新入座！");
    EXPECT_EQ(SysCommandsToLobby().back(), SC_RESTORE);
  }
}

// The same answer 2 ends the client in the test above. Here no request is under way, so it must
// change nothing.
TEST_F(ReconnectTest, AReplyToNoRequestOfOursIsIgnored) {
  StartInHand();
  socket.ServerSends(Wire({ReconnectReply(2)}));
  ASSERT_NO_THROW(loop.Advance(2 * kTickMs));
  EXPECT_TRUE(box.Boxes.empty());
  EXPECT_FALSE(client->Connection.Reconnected);
}

TEST_F(ReconnectTest, ALossOutsideAHandOrBeforeTheLoginMakesNoAttempt) {
  // Before any accepted login: only watched.
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  ASSERT_TRUE(Start());
  loop.Advance(4 * kTickMs);
  // The mark is set by hand because this test closes the link itself. The ten seconds that follow
  // would hold three attempts at the usual pace.
  attemptsBefore = socket.ConnectAttempts().size();
  socket.ServerCloses();
  loop.Advance(10000);
  EXPECT_EQ(ReconnectForm(), nullptr);
  EXPECT_EQ(Attempts(), 0u);

  // Between hands: the form is loaded and stops.
  client.reset();
  StartLoggedIn();
  LoseLink();
  loop.Advance(10000);
  EXPECT_EQ(Attempts(), 0u);
  ASSERT_NE(ReconnectForm(), nullptr);
  EXPECT_FALSE(ReconnectForm()->TimerCount.Enabled);
  EXPECT_FALSE(ReconnectForm()->TimerReconnect.Enabled);
  EXPECT_FALSE(ReconnectForm()->Visible);
  EXPECT_FALSE(client->Connection.LoggedIn);
}

TEST_F(ReconnectTest, ALaterLossInAHandStartsTheAttemptsAfresh) {
  StartLoggedIn();
  LoseLink();
  // This runs past the first three-second tick, so the loss between hands is over without an
  // attempt before the lobby seats the client again.
  loop.Advance(4000);
  ASSERT_NE(ReconnectForm(), nullptr);
  // The lobby seats the client again, and this time the link breaks in a hand.
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  FromLobby(LobbyMsgConnect);
  loop.Advance(4 * kTickMs);
  NetMessage reply = ServerMsg(kLoginReply, kLoginToken);
  reply.SetSubCode(1);
  socket.ServerSends(Wire({reply}));
  loop.Advance(2 * kTickMs);
  ASSERT_TRUE(client->Connection.LoggedIn);
  client->Play.HandInProgress = true;
  socket.SetConnectMode(FakeSocket::ConnectMode::kRefuse);
  ASSERT_TRUE(LoseLinkUntilFirstAttempt());
  EXPECT_EQ(client->Connection.ReconnectAttempts, 1);
  loop.Advance(kAttemptIntervalMs);
  EXPECT_EQ(Attempts(), 2u);
}

TEST_F(ReconnectTest, ATableTheLobbyOrdersAfterAReconnectLogsInAgain) {
  StartInHand();
  ASSERT_TRUE(LoseLinkUntilFirstAttempt());
  loop.Advance(5 * kTickMs);
  socket.ServerSends(Wire({ReconnectReply(1)}));
  loop.Advance(2 * kTickMs);
  ASSERT_TRUE(client->Connection.Reconnected);

  // The hand and the table end; the lobby orders the next table.
  FromLobby(LobbyMsgIdle);
  // Drops the reconnect request from the record, so the one message found below can only be the
  // new table's login.
  socket.ClearSent();
  FromLobby(LobbyMsgConnect);
  loop.Advance(4 * kTickMs);
  const std::vector<NetMessage> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], client->Connection.LoginMessage);
  EXPECT_EQ(sent[0].Code(), kLoginMessage);

  // Also while the attempts of a lost link are still unanswered.
  client.reset();
  StartInHand();
  socket.SetConnectMode(FakeSocket::ConnectMode::kRefuse);
  ASSERT_TRUE(LoseLinkUntilFirstAttempt());
  // Connects work again but no reply has set Reconnected: the second state from which a new order
  // must lead to a login and not to a reconnect request.
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  FromLobby(LobbyMsgIdle);
  socket.ClearSent();
  FromLobby(LobbyMsgConnect);
  loop.Advance(4 * kTickMs);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].Code(), kLoginMessage);
}

}  // namespace
}  // namespace kelmar
