/*
 * Hands the lobby's window messages to a logged-in client and checks what it answers, sends and
 * resets. LobbyMsgInHand and LobbyMsgConnected are questions that get an answer, and the same
 * constants serve as answers; LobbyMsgIdle and LobbyMsgConnect are orders that leave the table or
 * connect anew. The fixture logs in and sets a known seat bit, so that a leave can be compared as
 * a whole message. Since records of sent and delivered messages add up, tests with several cases
 * clear them before each question.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client_fixture.h"
#include "platform/forms/constants.h"
#include "shared/numeric.h"

namespace kelmar {
namespace {

constexpr std::uint8_t kOwnSeatBit = 8;

class LobbyMessagesTest : public ClientFixture {
 protected:
  void SetUp() override {
    StartLoggedIn();
    client->Play.custom[0].seat = kOwnSeatBit;
  }

  // Stops at the first leave found. A wrong seat bit or a stray token fails the test there, though
  // the result is still true.
  bool LeaveWasSent() {
    for (const NetMessage& m : Sent()) {
      if (m.Code() == kLeaveMessage && m.SubCode() == kLeaveSubCode) {
        NetMessage expected;
        expected.SetCode(kLeaveMessage);
        expected.SetSeatBit(kOwnSeatBit);
        EXPECT_EQ(m, expected);  // no token
        return true;
      }
    }
    return false;
  }

  bool TableWasReset() {
    return socket.State() == kSockClosed && !Form().TimerBong.Enabled &&
           Form().WindowState == kWindowMinimized && !client->Connection.Timers[kLinkCheckTask].On;
  }
};

TEST_F(LobbyMessagesTest, TheStatusQuestionIsAnsweredInHandOrIdle) {
  for (bool inHand : {true, false}) {
    SCOPED_TRACE(inHand);
    windows.Delivered.clear();
    client->Play.HandInProgress = inHand;
    FromLobby(LobbyMsgInHand);
    EXPECT_EQ(ToLobby(), std::vector<std::uint32_t>{inHand ? LobbyMsgInHand : LobbyMsgIdle});
    // This question only asks: unlike LobbyMsgConnected, it leaves an idle table as it is.
    EXPECT_EQ(socket.State(), kSockConnected);
  }
}

struct ConnectedCase {
  const char* what;
  bool awaitingLogin;
  bool inHand;
  bool connected;
  std::uint32_t answer;
  bool leaves;
};

TEST_F(LobbyMessagesTest, TheConnectedQuestionLeavesAnIdleTable) {
  const ConnectedCase cases[] = {
      {"logging in", true, false, true, LobbyMsgLoggingIn, false},
      {"in a hand", false, true, true, LobbyMsgInHand, false},
      {"idle and connected", false, false, true, LobbyMsgIdle, true},
      {"idle and not connected", false, false, false, LobbyMsgIdle, true},
  };
  for (const ConnectedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The idle cases close the socket and reset the table, so each case gets a new client.
    client.reset();
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    StartLoggedIn();
    client->Play.custom[0].seat = kOwnSeatBit;
    client->Connection.AwaitingLoginReply = c.awaitingLogin;
    client->Play.HandInProgress = c.inHand;
    if (!c.connected) socket.ServerCloses();
    // Lets the close arrive without moving the clock. The login traffic is cleared only after
    // this, so what is read later was caused by the question.
    loop.Advance(0);
    socket.ClearSent();
    windows.Delivered.clear();
    FromLobby(LobbyMsgConnected);
    EXPECT_EQ(ToLobby(), std::vector<std::uint32_t>{c.answer});
    // Without a connection no leave can go out, but the table is reset all the same.
    EXPECT_EQ(LeaveWasSent(), c.leaves && c.connected);
    EXPECT_EQ(TableWasReset(), c.leaves);
  }
}

TEST_F(LobbyMessagesTest, TheIdleMessageLeavesEvenDuringAHandAndIsNotAnswered) {
  client->Play.HandInProgress = true;
  FromLobby(LobbyMsgIdle);
  EXPECT_TRUE(LeaveWasSent());
  EXPECT_TRUE(TableWasReset());
  EXPECT_FALSE(client->Play.HandInProgress);
  EXPECT_TRUE(ToLobby().empty());
}

TEST_F(LobbyMessagesTest, TheConnectMessageConnectsAfreshOnAnOpenSocket) {
  client->Play.HandInProgress = false;
  // Bytes left over from the old connection. They must be gone after the reconnect, or they would
  // be read as the start of the new stream.
  socket.ServerSends(std::vector<std::uint8_t>(100, 1));
  loop.Advance(0);
  ASSERT_EQ(client->Transport.RecvRing.Waiting(), 100u);
  client->Table.ToolbarState[2] = true;
  Form().Time_Img.Visible = true;
  Form().Number.Visible = true;
  const int closes = socket.CloseCount();
  const std::size_t attempts = socket.ConnectAttempts().size();

  FromLobby(LobbyMsgConnect);
  EXPECT_EQ(socket.CloseCount(), closes + 1);
  ASSERT_EQ(socket.ConnectAttempts().size(), attempts + 1);
  EXPECT_EQ(socket.ConnectAttempts().back().Host, "127.0.0.1");
  EXPECT_EQ(socket.ConnectAttempts().back().Port, 8000);
  EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u);
  EXPECT_TRUE(Form().TimerBong.Enabled);
  EXPECT_TRUE(client->Connection.Timers[kConnectTask].On);
  EXPECT_FALSE(client->Table.ToolbarState[2]);
  EXPECT_FALSE(Form().Time_Img.Visible);
  EXPECT_FALSE(Form().Number.Visible);
  ASSERT_TRUE(Form().AnNiu[2].Picture);
  // Button 2 goes back to entry 4 of the picture ids, not entry 2.
  EXPECT_EQ(Form().AnNiu[2].Picture->ResourceId, TextToInt16(client->Play.Ids.ToolbarPictureIds[4]));

  // The connect task logs in again on the new connection.
  socket.ClearSent();
  loop.Advance(4 * kTickMs);
  ASSERT_FALSE(Sent().empty());
  EXPECT_EQ(Sent()[0], client->Connection.LoginMessage);
}

TEST_F(LobbyMessagesTest, MessagesFromAnyoneButTheLobbyChangeNothing) {
  client->Play.HandInProgress = false;
  const std::size_t attempts = socket.ConnectAttempts().size();
  for (std::uint32_t msg : {LobbyMsgInHand, LobbyMsgConnected, LobbyMsgIdle, LobbyMsgConnect}) {
    SCOPED_TRACE(msg);
    FromLobby(msg, kStrangerPid);
    // Not even this program itself stands in for the lobby.
    FromLobby(msg, windows.OwnPid);
  }
  EXPECT_TRUE(ToLobby().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(socket.State(), kSockConnected);
  EXPECT_EQ(socket.ConnectAttempts().size(), attempts);
  EXPECT_EQ(Form().WindowState, kWindowNormal);
}

TEST_F(LobbyMessagesTest, WithTheLobbyGoneTheQuestionsAreDroppedAndTheTableKept) {
  windows.RemoveWindow("Wendrowe");
  // With no hand running, LobbyMsgConnected would make the client leave if the lobby were there to
  // be answered.
  client->Play.HandInProgress = false;
  FromLobby(LobbyMsgConnected);
  FromLobby(LobbyMsgInHand);
  EXPECT_TRUE(ToLobby().empty());
  EXPECT_EQ(socket.State(), kSockConnected);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace kelmar
