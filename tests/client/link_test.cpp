/*
 * Runs the client against a fake socket, a fake lobby window and a clock the test moves, and
 * checks the link from the first connect through login and keep-alives to its loss. SetConnectMode
 * has to be chosen before the connect it is to answer; StartLoggedIn skips ahead to a client that
 * is already in. Nothing queued or received takes effect until loop.Advance runs the tasks. The
 * tests then read the result from what the socket was given, what reached the lobby and which task
 * timers are still on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client_fixture.h"
#include "connection/connection.h"
#include "connection/pump.h"
#include "platform/forms/constants.h"

namespace kelmar {
namespace {

using LinkTest = ClientFixture;

int CountCode(const std::vector<NetMessage>& messages, std::uint8_t code) {
  int n = 0;
  for (const NetMessage& m : messages) n += m.Code() == code ? 1 : 0;
  return n;
}

TEST_F(LinkTest, TheKeepAliveGoesEveryFiveSecondsWithTheLastToken) {
  StartLoggedIn();
  client->Play.custom[0].seat = 2;
  loop.Advance(5000 + kTickMs);
  std::vector<NetMessage> sent = Sent();
  ASSERT_EQ(CountCode(sent, kKeepAliveMessage), 1);
  EXPECT_EQ(sent.back().SeatBit(), 2);
  EXPECT_EQ(TokenOf(sent.back().ServerToken()), 0x0101);

  // A chat message is enough to renew the token: the client keeps the one the server sent last,
  // and the keep-alives after it carry that.
  socket.ServerSends(Wire({ServerMsg(kChatMessage, 0x2222)}));
  loop.Advance(10000);
  sent = Sent();
  ASSERT_EQ(CountCode(sent, kKeepAliveMessage), 3);
  EXPECT_EQ(TokenOf(sent.back().ServerToken()), 0x2222);
}

TEST_F(LinkTest, NoKeepAliveGoesBeforeTheLogin) {
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  ASSERT_TRUE(Start());
  loop.Advance(12000);
  EXPECT_EQ(CountCode(Sent(), kKeepAliveMessage), 0);
  EXPECT_EQ(CountCode(Sent(), kLoginMessage), 1);
}

TEST_F(LinkTest, TheConnectTaskLogsInOnceConnectedAndTellsTheLobby) {
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  ASSERT_TRUE(Start());
  loop.Advance(4 * kTickMs);
  EXPECT_EQ(Sent(), std::vector<NetMessage>{client->Connection.LoginMessage});
  EXPECT_EQ(ToLobby(), (std::vector<std::uint32_t>{WM_SYSCOMMAND, LobbyMsgConnect, LobbyMsgConnected}));
  EXPECT_TRUE(client->Connection.AwaitingLoginReply);
  EXPECT_TRUE(client->Connection.Timers[kLinkCheckTask].On);
  EXPECT_FALSE(client->Connection.Timers[kConnectTask].On);
}

TEST_F(LinkTest, AConnectionThatNeverComesIsGivenUpAndTheClientCarriesOn) {
  // The server never answers the connect.
  ASSERT_TRUE(Start());
  // Four ticks are asked for, but the connect task's wait moves the clock itself, so Now() ends
  // about kConnectWaitSeconds later. The bounds below allow less than a second of overrun.
  loop.Advance(4 * kTickMs);
  const std::uint64_t waitEnded = loop.Now();
  EXPECT_GE(waitEnded, 4 * kTickMs + static_cast<std::uint64_t>(kConnectWaitSeconds * 1000));
  EXPECT_LT(waitEnded, 4 * kTickMs + static_cast<std::uint64_t>(kConnectWaitSeconds * 1000) + 1000);
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(client->Connection.AwaitingLoginReply);
  EXPECT_EQ(ToLobby(), (std::vector<std::uint32_t>{WM_SYSCOMMAND, LobbyMsgConnect}));
  EXPECT_FALSE(client->Connection.Timers[kConnectTask].On);
  EXPECT_TRUE(client->Connection.Timers[kLinkCheckTask].On);

  // The pump goes on, the link check watches without a login to restore,
  // and the lobby's next connect logs in.
  loop.Advance(2000);
  EXPECT_TRUE(Form().TimerBong.Enabled);
  EXPECT_TRUE(client->Connection.Timers[kLinkCheckTask].On);
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  FromLobby(LobbyMsgConnect);
  loop.Advance(4 * kTickMs);
  EXPECT_EQ(Sent(), std::vector<NetMessage>{client->Connection.LoginMessage});
}

TEST_F(LinkTest, ARefusedConnectionEndsTheWaitAtOnce) {
  socket.SetConnectMode(FakeSocket::ConnectMode::kRefuse);
  ASSERT_TRUE(Start());
  loop.Advance(4 * kTickMs);
  // A wait of even one more tick would show here, so the refusal must end it without using up
  // time.
  EXPECT_LT(loop.Now(), 5 * kTickMs);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(client->Connection.Timers[kConnectTask].On);
  EXPECT_TRUE(client->Connection.Timers[kLinkCheckTask].On);
}

TEST_F(LinkTest, ALostLinkAfterTheLoginOpensTheReconnect) {
  StartLoggedIn();
  socket.ServerCloses();
  loop.Advance(2 * kTickMs);
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_FALSE(client->Connection.LoggedIn);
  EXPECT_FALSE(client->Connection.Timers[kLinkCheckTask].On);
}

TEST_F(LinkTest, ALostLinkWithTheLobbyGoneEndsTheClient) {
  StartLoggedIn();
  // The lobby's window must be gone before the client notices the lost link, as it then ends
  // instead of reconnecting.
  windows.RemoveWindow("Wendrowe");
  socket.ServerCloses();
  EXPECT_THROW(loop.Advance(2 * kTickMs), ProgramEnded);
}

TEST_F(LinkTest, SendingOnAClosedOrFailingSocketDropsTheMessageAndGoesOn) {
  StartLoggedIn();
  // Keep-alives would also pass through the ring and Sent(), so they are turned off to leave the
  // command alone on its way.
  Form().TimerKeepAlive.Enabled = false;
  // The failing send comes first because the close is not taken back within the loop. The second
  // pass lets sends succeed again, so that only the closed socket can cause the drop.
  for (bool closeFirst : {false, true}) {
    SCOPED_TRACE(closeFirst);
    if (closeFirst) {
      socket.SetSendFails(false);
      socket.ServerCloses();
      loop.Advance(0);
    } else {
      socket.SetSendFails(true);
    }
    NetMessage msg;
    msg.SetCode(kPlayCommand);
    SendCommand(*client, msg);
    ASSERT_NO_THROW(loop.Advance(4 * kTickMs));
    EXPECT_EQ(client->Transport.SendRing.Waiting(), 0u);
    EXPECT_FALSE(client->Connection.Timers[kSendTask].On);
    EXPECT_TRUE(Sent().empty());
  }
  // Leaving with the socket gone sends nothing and still resets.
  ASSERT_NO_THROW(SendLeave(*client));
  ASSERT_NO_THROW(ResetTable(*client));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LinkTest, ALoginThatCannotBeWrittenLeavesTheLinkToTheLinkCheck) {
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  socket.SetSendFails(true);
  ASSERT_TRUE(Start());
  ASSERT_NO_THROW(loop.Advance(10 * kTickMs));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(client->Connection.Timers[kLinkCheckTask].On);
}

TEST_F(LinkTest, ALeaveQueuedByThePluginHidesTheTableAndRestoresTheLobby) {
  StartLoggedIn();
  NetMessage leave = BuildLeaveMessage(1);
  SendCommand(*client, leave);
  loop.Advance(kTickMs);
  EXPECT_EQ(CountCode(Sent(), kLeaveMessage), 1);
  // Writing out a leave has effects of its own, whoever queued it: the own window is minimized and
  // the lobby is told to restore. That second step is why the same leave ends the program below,
  // once the lobby is gone.
  EXPECT_EQ(Form().WindowState, kWindowMinimized);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});

  windows.RemoveWindow("Wendrowe");
  SendCommand(*client, leave);
  EXPECT_THROW(loop.Advance(kTickMs), ProgramEnded);
}

// A lobby busy past the answer limit is still there: the deal's minimize
// and the queued leave's restore take 0 for the answer and the client plays on.
TEST_F(LinkTest, ALobbyThatAnswersLateIsBusyNotGone) {
  struct Case {
    const char* what;
    bool deal;  // else the plug-in queues a leave
    std::uint32_t command;
  };
  for (const Case& c : {Case{"the deal", true, SC_MINIMIZE}, Case{"a queued leave", false, SC_RESTORE}}) {
    SCOPED_TRACE(c.what);
    // The old client goes before the next one starts, and the lobby answers until the login is
    // done, so the late answer touches only what follows.
    client.reset();
    windows.SetAnswering("Wendrowe", true);
    StartLoggedIn();
    windows.SetAnswering("Wendrowe", false);
    if (c.deal) {
      Form().WindowState = kWindowMinimized;  // the deal brings it back
      socket.ServerSends(Wire({ServerMsg(kDealMessage, 2)}));
    } else {
      NetMessage leave = BuildLeaveMessage(1);
      SendCommand(*client, leave);
    }
    ASSERT_NO_THROW(loop.Advance(4 * kTickMs));
    const std::vector<std::uint32_t> commands = SysCommandsToLobby();
    EXPECT_NE(std::find(commands.begin(), commands.end(), c.command), commands.end());
    EXPECT_TRUE(Form().TimerBong.Enabled);
    // Still alive: the link check and the keep-alive carry on.
    ASSERT_NO_THROW(loop.Advance(5000));
  }
}

// Byte 100 carries a tag that tells which commands went out and in what order. msg:: still finds
// the namespace here, because a name before :: is never looked up as a variable.
NetMessage PropCommand(std::uint16_t subCode, std::uint8_t tag) {
  NetMessage msg = msg::PropCommand{subCode}.Build();
  msg.SetU8(100, tag);
  return msg;
}

TEST_F(LinkTest, TheHandsEndParksOnePropCommandOfEachClassUntilTheDeal) {
  StartLoggedIn();
  Form().TimerKeepAlive.Enabled = false;
  socket.ServerSends(Wire({ServerMsg(kHandResultRow, 1)}));
  loop.Advance(2 * kTickMs);
  ASSERT_TRUE(client->Connection.HeldPropArmed1);
  ASSERT_TRUE(client->Connection.HeldPropArmed2);

  // 1035 takes one hold and 1032 then passes; 3090 takes the other and 3095 passes; 1040 passes
  // with both used. Only tags 1 and 3 stay behind.
  for (NetMessage msg : {PropCommand(1035, 1), PropCommand(1032, 2), PropCommand(3090, 3),
                         PropCommand(3095, 4), PropCommand(1040, 5)}) {
    SendCommand(*client, msg);
  }
  loop.Advance(10 * kTickMs);
  std::vector<std::uint8_t> tags;
  for (const NetMessage& m : Sent()) tags.push_back(m.U8(100));
  // The first of each class waits; the second of it goes, the flag being used.
  EXPECT_EQ(tags, (std::vector<std::uint8_t>{2, 4, 5}));

  // Cleared so that the next list holds only what the deal released, in the order it was parked.
  socket.ClearSent();
  socket.ServerSends(Wire({ServerMsg(kDealMessage, 2)}));
  loop.Advance(10 * kTickMs);
  tags.clear();
  for (const NetMessage& m : Sent()) tags.push_back(m.U8(100));
  EXPECT_EQ(tags, (std::vector<std::uint8_t>{1, 3}));
}

}  // namespace
}  // namespace kelmar
