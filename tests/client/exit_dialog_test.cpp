// The quit confirmation: staying, and the leave with its waits, connected or
// not, with the props plug-in on or off, and with the lobby gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "connection/connection.h"
#include "dispatch_fixture.h"
#include "platform/forms/constants.h"
#include "platform/forms/raise.h"
#include "table/table.h"
#include "view/reconnect_form.h"

namespace kelmar {
namespace {

// What the plug-in was told, kept by the test: the table's reset releases
// the plug-in itself.
struct PluginLog {
  // One entry per call, in call order, so its size also counts how often the plug-in was told.
  std::vector<bool> updates;
  // Runs parallel to updates: the number of socket writes at the moment of each call. A 0 proves
  // that the call came before the leave.
  std::vector<std::size_t> writesAtUpdate;
  // Optional hook that runs inside the plug-in call, which lets a test change things just before
  // the wait that follows.
  std::function<void()> onUpdate;
};

class LeavingPlugin : public NullPropPlugin {
 public:
  // Keeps references, so the log and the socket have to outlive the plug-in, which the client
  // owns.
  LeavingPlugin(PluginLog& log, const FakeSocket& socket) : log_(log), socket_(socket) {}
  void UpdataMyProp(bool flag) override {
    log_.updates.push_back(flag);
    log_.writesAtUpdate.push_back(socket_.Writes().size());
    if (log_.onUpdate) log_.onUpdate();
  }

 private:
  PluginLog& log_;
  const FakeSocket& socket_;
};

class ExitDialogTest : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    SeatTable(0);
    // The hand, the cleared flag and the picture are set to the opposite of what a finished leave
    // must show.
    client->Play.HandInProgress = true;
    client->Connection.TableCleared = true;
    Form().OK[0].Picture = Form().OK[1].Picture.Get();
    ExitForm(*client).Visible = true;
    // Seating may have produced traffic; dropping it lets the tests count messages from zero.
    socket.ClearSent();
    windows.Delivered.clear();
  }

  // Hides the base fixture's helper of the same name, so these tests get the plug-in that logs to
  // the test's own record.
  void RunPlugin() {
    client->Social.PropPlugin = std::make_unique<LeavingPlugin>(plugin, socket);
    client->Social.PropPluginState = PropPluginMode::Running;
  }

  // The click runs the whole leave, waits included, before it returns, so time can be measured
  // around this call.
  void Confirm() { RaiseClick(ExitForm(*client).pbCloseMe); }

  std::vector<NetMessage> LeaveMessages() const {
    std::vector<NetMessage> leaves;
    for (const NetMessage& m : Sent()) {
      // Compares all the bytes, so a leave with a token or another seat bit would not be counted.
      if (m.Bytes() == BuildLeaveMessage(1).Bytes()) leaves.push_back(m);
    }
    return leaves;
  }

  void ExpectBackInTheLobby() {
    EXPECT_EQ(client->AppForms.Find<frmExit>(), nullptr);
    EXPECT_FALSE(client->Play.HandInProgress);
    EXPECT_FALSE(client->Connection.TableCleared);
    EXPECT_TRUE(client->Play.custom[3].name.empty());
    // Asks for "not connected" instead of "closed", because the link may also have been dropped by
    // the server.
    EXPECT_NE(socket.State(), kSockConnected);
    EXPECT_EQ(Form().WindowState, kWindowMinimized);
    EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
    EXPECT_EQ(Form().OK[0].Picture.Get(), nullptr);
  }

  PluginLog plugin;
};

TEST_F(ExitDialogTest, TheDialogHasItsCaptionQuestionAndButtons) {
  frmExit& dialog = ExitForm(*client);
  EXPECT_EQ(dialog.Caption, "退出");
  EXPECT_EQ(dialog.Label1.Caption, "您真的要退出吗？");
  EXPECT_EQ(dialog.Alpha, 200);
  ASSERT_NE(dialog.pbCloseMe.Picture.Get(), nullptr);
  EXPECT_EQ(dialog.pbCloseMe.Left, 56);
  EXPECT_EQ(dialog.pbCancel.Left, 192);
  EXPECT_EQ(dialog.pbCloseMe.Width, 70);
  EXPECT_EQ(dialog.pbCloseMe.Height, 29);
}

TEST_F(ExitDialogTest, StayingChangesNothingButTheDialog) {
  RaiseClick(ExitForm(*client).pbCancel);
  EXPECT_EQ(client->AppForms.Find<frmExit>(), nullptr);
  EXPECT_TRUE(client->Play.HandInProgress);
  EXPECT_TRUE(client->Connection.TableCleared);
  EXPECT_EQ(socket.State(), kSockConnected);
  // Staying must not send anything, as the hand is still being played.
  EXPECT_TRUE(socket.Writes().empty());
  EXPECT_EQ(client->Play.custom[3].name, "p3");
  EXPECT_TRUE(windows.Delivered.empty());
}

struct LeaveCase {
  const char* Name;
  bool Connected;
  bool PluginOn;
  // A lower limit built by adding: plug-in and leave give 250 + 400 = 650, a lost link with the
  // plug-in on gives 250, and a lost link alone gives 0.
  std::uint64_t MinWaitMs;  // the plug-in's 0.25 s and the leave's 0.4 s
};

class LeaveSequenceTest : public ExitDialogTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveSequenceTest, TellsThePluginThenTheServerThenResetsAndRestoresTheLobby) {
  const LeaveCase& k = GetParam();
  if (k.PluginOn) RunPlugin();
  if (!k.Connected) {
    // The link is dropped before the clock is read, so whatever the loop does about it stays out
    // of the measured wait.
    socket.ServerCloses();
    loop.Advance(0);
  }
  const std::uint64_t start = loop.Now();
  Confirm();
  const std::uint64_t waited = loop.Now() - start;
  EXPECT_GE(waited, k.MinWaitMs);
  // The slack of 100 ms is smaller than either wait, so an extra one fails. For 650 the range is
  // 650 to 749.
  EXPECT_LT(waited, k.MinWaitMs + 100);
  EXPECT_EQ(LeaveMessages().size(), k.Connected ? 1u : 0u);
  EXPECT_EQ(Sent().size(), LeaveMessages().size());  // nothing else goes out
  if (k.PluginOn) {
    // One call with false is expected whether or not the link is up.
    EXPECT_EQ(plugin.updates, std::vector<bool>{false});
    EXPECT_EQ(plugin.writesAtUpdate, std::vector<std::size_t>{0});  // before the leave
  }
  ExpectBackInTheLobby();
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveSequenceTest,
                         ::testing::Values(LeaveCase{"ConnectedPluginOff", true, false, 400},
                                           LeaveCase{"ConnectedPluginOn", true, true, 650},
                                           LeaveCase{"NotConnectedPluginOff", false, false, 0},
                                           LeaveCase{"NotConnectedPluginOn", false, true, 250}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.Name; });

TEST_F(ExitDialogTest, WithTheLobbyGoneTheLeaveEndsTheClientAfterTellingTheServer) {
  windows.RemoveWindow("Wendrowe");
  EXPECT_THROW(Confirm(), ProgramEnded);
  // The missing lobby is noticed late: the server has been told and the seats are empty before the
  // program ends.
  EXPECT_EQ(LeaveMessages().size(), 1u);
  EXPECT_TRUE(client->Play.custom[3].name.empty());
}

// Each runs in the first wait that lets events through: the leave's own
// 0.4 s, or the plug-in's 0.25 s before it.
TEST_F(ExitDialogTest, ASecondClickDuringTheLeaveWaitLeavesOnlyOnce) {
  // Posted before the first click, so it is already queued when that click starts to wait and runs
  // nested inside it.
  loop.Post([this] { Confirm(); });
  Confirm();
  EXPECT_EQ(LeaveMessages().size(), 1u);
  ExpectBackInTheLobby();
}

TEST_F(ExitDialogTest, ASecondClickDuringThePluginWaitLeavesOnlyOnce) {
  RunPlugin();
  plugin.onUpdate = [this] {
    plugin.onUpdate = nullptr;
    loop.Post([this] { Confirm(); });
  };
  Confirm();
  EXPECT_EQ(LeaveMessages().size(), 1u);
  // The nested click must not tell the plug-in a second time either, so the guard has to be in
  // place before the plug-in is called.
  EXPECT_EQ(plugin.updates.size(), 1u);
  ExpectBackInTheLobby();
}

TEST_F(ExitDialogTest, ALinkFoundDownDuringThePluginWaitStartsNoReconnect) {
  RunPlugin();
  Form().TimerBong.Enabled = true;
  // The link check is armed, so the broken link would be noticed during the wait if the leave did
  // not prevent it.
  client->Connection.Timers[kLinkCheckTask] = SoftTimer{true, 0};
  plugin.onUpdate = [this] { socket.ServerCloses(); };
  Confirm();
  EXPECT_EQ(client->AppForms.Find<frmReconnect>(), nullptr);
  // Counted after the leave and compared again 20 seconds of loop time later, which also catches a
  // reconnect that was merely delayed.
  const std::size_t attempts = socket.ConnectAttempts().size();
  loop.Advance(20000);
  EXPECT_EQ(socket.ConnectAttempts().size(), attempts);
  ExpectBackInTheLobby();
}

TEST_F(ExitDialogTest, TheReadyTimeoutHidesTheDialogAndANewHandUnloadsIt) {
  // Hiding keeps the form loaded, which is why Find must still return it.
  HideExitDialog(*client);
  ASSERT_NE(client->AppForms.Find<frmExit>(), nullptr);
  EXPECT_FALSE(ExitForm(*client).Visible);
  UnloadShownExitDialog(*client);  // hidden: stays loaded
  ASSERT_NE(client->AppForms.Find<frmExit>(), nullptr);
  // Shown again because unloading depends on visibility: the same call that just left the hidden
  // form alone now has to remove it.
  ExitForm(*client).Visible = true;
  UnloadShownExitDialog(*client);
  EXPECT_EQ(client->AppForms.Find<frmExit>(), nullptr);
}

}  // namespace
}  // namespace kelmar
