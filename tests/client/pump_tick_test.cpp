// The pump after a tick that left or reset the table, and the lobby's
// messages that arrive while a tick waits for the connection.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "client_fixture.h"
#include "connection/pump.h"
#include "platform/prop_plugin.h"

namespace kelmar {
namespace {

constexpr std::uint8_t kOwnSeatBit = 1;

class PumpTickTest : public ClientFixture {
 protected:
  // Runs once, this far into the virtual time from now, from the event loop.
  void At(std::uint32_t afterMs, std::function<void()> work) {
    const TimerId id = loop.CreateTimer([this, work = std::move(work)] {
      loop.SetTimer(once_, 0, false);
      work();
    });
    once_ = id;
    loop.SetTimer(id, afterMs, true);
  }

  NetMessage OwnOutOfCoins() {
    NetMessage notice = ServerMsg(kTableStatusMessage, 0x1616);
    notice.SetSubCode(3);
    notice.SetSeatBit(kOwnSeatBit);
    return notice;
  }

  TimerId once_{};
};

TEST_F(PumpTickTest, ATickThatLeavesOrResetsTheTableSwitchesThePumpOnAgain) {
  enum class Way { OwnOutOfCoins, ReceiveWatchdog };
  struct Case {
    const char* what;
    Way way;
  };
  for (const Case& c : {Case{"own out-of-coins notice", Way::OwnOutOfCoins},
                        Case{"the receive watchdog", Way::ReceiveWatchdog}}) {
    SCOPED_TRACE(c.what);
    client.reset();
    StartLoggedIn();
    client->Play.custom[0].seat = kOwnSeatBit;
    if (c.way == Way::OwnOutOfCoins) {
      socket.ServerSends(Wire({OwnOutOfCoins()}));
    } else {
      client->Play.HandInProgress = true;
      client->Connection.RecvWatchdog = kRecvWatchdogLimit - 1;
      client->Connection.Timers[kReceiveTask] = SoftTimer{true, 0};
    }
    loop.Advance(2 * kTickMs);
    ASSERT_EQ(socket.State(), kSockClosed) << "the table was left";
    EXPECT_TRUE(Form().TimerBong.Enabled);
    EXPECT_FALSE(client->Connection.Timers[kLinkCheckTask].On);
    EXPECT_FALSE(Form().TimerKeepAlive.Enabled);
  }
}

// The plug-in outlives a table closed during its round-end show: the pump
// still has to show the held sixth row and then end the plug-in.
TEST_F(PumpTickTest, AHeldResultRowIsStillShownAfterTheTableClosedUnderIt) {
  StartLoggedIn();
  client->Play.custom[0].seat = kOwnSeatBit;
  SocialState& s = client->Social;
  s.PropPlugin = std::make_unique<NullPropPlugin>();
  s.PropPluginState = PropPluginMode::Running;
  s.PropPolling = true;
  TableState& table = client->Table;
  table.PropShowPhase = PropShow::RowHeld;
  table.ResultRowCount = 5;  // the other five seats' rows are in; the own one is held
  table.HeldResultRow.SetCode(kHandResultRow);
  table.HeldResultRow.SetSeatBit(kOwnSeatBit);
  table.ScoreStepPending = true;
  table.PropScoreReceived = true;  // the plug-in has no score ready yet: the step waits
  socket.ServerSends(Wire({OwnOutOfCoins()}));
  loop.Advance(2 * kTickMs);
  ASSERT_EQ(socket.State(), kSockClosed);
  ASSERT_EQ(s.PropPluginState, PropPluginMode::Running);
  ASSERT_TRUE(table.ScoreStepPending);

  table.PropScoreReceived = false;  // the step shows the row at the next tick
  loop.Advance(2 * kTickMs);
  EXPECT_FALSE(table.ScoreStepPending);
  EXPECT_EQ(s.PropPluginState, PropPluginMode::NotRunning) << "the close waited for the show";
  EXPECT_FALSE(s.PropPolling);
}

TEST_F(PumpTickTest, TheIdleMessageInsideTheConnectWaitResetsTheTableWithoutALogin) {
  ASSERT_TRUE(Start());  // the server neither accepts nor refuses
  At(4 * kTickMs + 1000, [this] { FromLobby(LobbyMsgIdle); });
  loop.Advance(4 * kTickMs);
  EXPECT_LT(loop.Now(), 4 * kTickMs + 2000) << "the wait ended with the reset";
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(client->Connection.AwaitingLoginReply);
  EXPECT_FALSE(client->Connection.Timers[kConnectTask].On);
  EXPECT_FALSE(client->Connection.Timers[kLinkCheckTask].On);
  EXPECT_TRUE(Form().TimerBong.Enabled);
  // Nothing comes up later on its own.
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  loop.Advance(30000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(socket.ConnectAttempts().size(), 1u);
}

TEST_F(PumpTickTest, TheConnectMessageInsideTheConnectWaitLogsInOnceOnTheNewSocket) {
  ASSERT_TRUE(Start());
  const int closes = socket.CloseCount();
  At(4 * kTickMs + 1000, [this] {
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    FromLobby(LobbyMsgConnect);
  });
  loop.Advance(4 * kTickMs);
  loop.Advance(20 * kTickMs);
  EXPECT_EQ(socket.CloseCount(), closes + 1) << "the waiting attempt was closed";
  EXPECT_EQ(socket.ConnectAttempts().size(), 2u);
  EXPECT_EQ(socket.State(), kSockConnected);
  EXPECT_EQ(Sent(), std::vector<NetMessage>{client->Connection.LoginMessage});
  EXPECT_TRUE(client->Connection.AwaitingLoginReply);
  EXPECT_FALSE(client->Connection.Timers[kConnectTask].On);
  EXPECT_TRUE(client->Connection.Timers[kLinkCheckTask].On);
  EXPECT_TRUE(Form().TimerBong.Enabled);
}

}  // namespace
}  // namespace kelmar
