// Window endpoints between this test and the lobby stand-in, a real second
// process: lookup, posted and sent messages, the sender's pid, the owner
// check, and windows that have gone in each way a process can go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "host/local_window_system.h"
#include "host/qt_event_loop.h"
#include "host/runtime_folder.h"
#include "lobby_process.h"
#include "host/window_endpoint_name.h"
#include "platform/window_endpoint_wire.h"
#include "runtime_dir_fixture.h"
#include "wait_until.h"

namespace kelmar {
namespace {

const std::string kLobby = "Wendrowe";
const std::string kTable = "Vostrel";

// The lobby process ends its "got" lines with the sender's pid in decimal, so tests append this to
// the line they expect.
std::string Pid() { return std::to_string(::getpid()); }

class WindowEndpoints : public RuntimeDirTest {
 protected:
  // Declared before windows_, so the loop is built first and destroyed last.
  QtEventLoop loop_;
  LocalWindowSystem windows_;
};

TEST_F(WindowEndpoints, LobbyWindowIsFoundAndHearsPostedAndSentMessages) {
  LobbyProcess lobby({});  // its default caption
  const int lobbyPid = lobby.WaitReady(loop_);
  ASSERT_NE(lobbyPid, 0);

  EXPECT_TRUE(windows_.FindWindow(kLobby));
  EXPECT_FALSE(windows_.FindWindow("Wendrowe2"));
  EXPECT_EQ(windows_.OwnerPid(kLobby), lobbyPid);

  EXPECT_TRUE(windows_.PostMessage(kLobby, LobbyMsgConnected, 0, 0));
  // A post brings back no answer, so the only proof of arrival is the line the lobby prints, which
  // reaches this process while the loop runs.
  EXPECT_TRUE(lobby.WaitForLine(loop_, "got posted 0x303 0 0 from pid " + Pid()));

  struct Case {
    std::uint32_t WParam;
    const char* Line;
  };
  for (const Case& c : {Case{SC_RESTORE, "got sent 0x112 0xf120 0 from pid "},
                        Case{SC_MINIMIZE, "got sent 0x112 0xf020 0 from pid "}}) {
    // Unlike the post above, the outcome and the lobby's answer are in hand when this returns. The
    // printed line travels separately and still has to be waited for.
    SendResult result = windows_.SendMessage(kLobby, WM_SYSCOMMAND, c.WParam, 0);
    EXPECT_EQ(result.Outcome, SendOutcome::Answered);
    EXPECT_EQ(result.Answer, 0);
    EXPECT_TRUE(lobby.WaitForLine(loop_, c.Line + Pid()));
  }
}

TEST_F(WindowEndpoints, TableWindowTellsTheLobbyFromOtherSenders) {
  std::vector<WindowMessage> got;
  std::vector<bool> fromLobby;  // asked inside the handler, as the table window does
  // The returned object stands for the open endpoint, so it is kept in a variable for the whole
  // test. The handler's 0x465 is the answer to a sent message, and the lobby prints it in decimal
  // as 1125.
  auto table = windows_.Listen(kTable, [&](const WindowMessage& m) {
    got.push_back(m);
    fromLobby.push_back(windows_.IsOwnedBySender(kLobby, m.SenderPid));
    return 0x465;
  });
  ASSERT_TRUE(table);
  LobbyProcess lobby({"--caption", QString::fromStdString(kLobby)});
  const int lobbyPid = lobby.WaitReady(loop_);
  ASSERT_NE(lobbyPid, 0);

  lobby.Command("send 0x303");
  ASSERT_TRUE(lobby.WaitForLine(loop_, "sent 0x303 answer 1125"));
  lobby.Command("post 0x400 5 6");
  // The sent message was already recorded as got[0], so the post makes the count 2.
  ASSERT_TRUE(WaitUntil(loop_, [&] { return got.size() == 2; }));
  EXPECT_EQ(got[0].Kind, WindowMessageKind::Sent);
  EXPECT_EQ(got[0].Msg, LobbyMsgConnected);
  EXPECT_EQ(got[1].Kind, WindowMessageKind::Posted);
  EXPECT_EQ(got[1].Msg, LobbyMsgIdle);
  EXPECT_EQ(got[1].WParam, 5u);
  EXPECT_EQ(got[1].LParam, 6u);
  // Both vectors grow by one in each handler call, so index i means the same message in both.
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].SenderPid, lobbyPid);
    EXPECT_TRUE(fromLobby[i]);
  }

  // Another program of the same user sending the lobby's numbers.
  LobbyProcess stranger({"--caption", "Stranger", "--table-caption", QString::fromStdString(kTable)});
  const int strangerPid = stranger.WaitReady(loop_);
  ASSERT_NE(strangerPid, 0);
  stranger.Command("post 0x400");
  ASSERT_TRUE(WaitUntil(loop_, [&] { return got.size() == 3; }));
  // The message itself gets through; only the sender's pid tells it from the lobby's own. The
  // handler therefore has to ask for the owner before it trusts a number such as 0x400.
  EXPECT_EQ(got[2].SenderPid, strangerPid);
  EXPECT_FALSE(fromLobby[2]);
  // The lobby's caption with another live pid is refused, and so is a real pid with a caption that
  // no window holds.
  EXPECT_FALSE(windows_.IsOwnedBySender(kLobby, ::getpid()));
  EXPECT_FALSE(windows_.IsOwnedBySender("Nobody", strangerPid));
}

// The lobby waits in its send while our handler sends back to it: each side
// must serve the other while it waits, as window messages always have.
TEST_F(WindowEndpoints, SendsInBothDirectionsAtOnceDoNotBlock) {
  // Lives outside the handler so that the inner result can be checked after the outer send has
  // finished.
  SendResult nested;
  auto table = windows_.Listen(kTable, [&](const WindowMessage&) {
    // Runs while the lobby is still blocked in its "send 0x303". The handler returns 1 only when
    // this inner send was answered, so the lobby's line "answer 1" proves that both sends
    // completed.
    nested = windows_.SendMessage(kLobby, WM_SYSCOMMAND, SC_RESTORE, 0);
    return nested.Outcome == SendOutcome::Answered ? 1 : -1;
  });
  ASSERT_TRUE(table);
  LobbyProcess lobby({});
  ASSERT_NE(lobby.WaitReady(loop_), 0);

  lobby.Command("send 0x303");
  ASSERT_TRUE(lobby.WaitForLine(loop_, "sent 0x303 answer 1"));
  EXPECT_EQ(nested.Answer, 0);
  EXPECT_TRUE(lobby.WaitForLine(loop_, "got sent 0x112 0xf120 0 from pid " + Pid()));
}

// Quits is a command, StdinCloses ends the lobby's input, and Killed gives the process no chance
// to clean up.
enum class Ending { Quits, StdinCloses, Killed };

class GoneWindow : public WindowEndpoints, public ::testing::WithParamInterface<Ending> {};

TEST_P(GoneWindow, IsNotFoundAndItsCaptionCanBeTakenAgain) {
  LobbyProcess lobby({});
  ASSERT_NE(lobby.WaitReady(loop_), 0);
  ASSERT_TRUE(windows_.FindWindow(kLobby));
  switch (GetParam()) {
    case Ending::Quits:
      lobby.Command("quit");
      break;
    case Ending::StdinCloses:
      lobby.Process().closeWriteChannel();
      break;
    case Ending::Killed:
      lobby.Process().kill();
      break;
  }
  ASSERT_TRUE(lobby.WaitForExit(loop_));
  std::string path = WindowEndpointPath(WindowEndpointFolderPath(), kLobby);
  // True is expected for Killed alone; for the other two endings the file must be gone.
  EXPECT_EQ(std::filesystem::exists(path), GetParam() == Ending::Killed)
      << "a window that closes takes its socket file with it; a killed one leaves it stale";

  // These four checks hold for all three endings, so after a kill the leftover socket file must
  // not pass for a window. A send reports Refused here, not Unanswered.
  EXPECT_FALSE(windows_.FindWindow(kLobby));
  EXPECT_FALSE(windows_.PostMessage(kLobby, LobbyMsgIdle, 0, 0));
  EXPECT_EQ(windows_.SendMessage(kLobby, WM_SYSCOMMAND, SC_RESTORE, 0).Outcome, SendOutcome::Refused);
  EXPECT_EQ(windows_.OwnerPid(kLobby), std::nullopt);

  // Listening must succeed even where the killed process left its file at the same path. This
  // process then owns the caption, and its send to itself is answered by its own handler with 3.
  auto again = windows_.Listen(kLobby, [](const WindowMessage&) { return 3; });
  ASSERT_TRUE(again);
  EXPECT_EQ(windows_.SendMessage(kLobby, LobbyMsgInHand, 0, 0).Answer, 3);
  EXPECT_EQ(windows_.OwnerPid(kLobby), ::getpid());
}

INSTANTIATE_TEST_SUITE_P(AllEndings, GoneWindow,
                         ::testing::Values(Ending::Quits, Ending::StdinCloses, Ending::Killed));

// A process that still holds its endpoint but no longer answers is busy,
// not gone: the sender stops waiting, takes 0 and still finds the window.
TEST_F(WindowEndpoints, SenderGivesUpOnAWindowThatDoesNotAnswer) {
  LobbyProcess lobby({});
  const int lobbyPid = lobby.WaitReady(loop_);
  ASSERT_NE(lobbyPid, 0);
  // SIGSTOP freezes the process without ending it, so its sockets stay open but nothing reads
  // them.
  ASSERT_EQ(::kill(lobbyPid, SIGSTOP), 0);

  SendResult late = windows_.SendMessage(kLobby, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(late.Outcome, SendOutcome::Unanswered);
  EXPECT_EQ(late.Answer, 0);
  EXPECT_TRUE(windows_.FindWindow(kLobby));
  EXPECT_FALSE(windows_.Listen(kLobby, [](const WindowMessage&) { return 0; }))
      << "a stopped window still holds its caption";

  ::kill(lobbyPid, SIGCONT);
}

}  // namespace
}  // namespace kelmar
