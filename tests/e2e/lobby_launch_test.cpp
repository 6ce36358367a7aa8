// The real client started by the lobby stand-in: it connects to a loopback
// server, logs in, tells the lobby, and ends once the lobby's window is gone.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"
#include "platform/window_endpoint_wire.h"

namespace kelmar {
namespace {

using Stream = ChildProcess::Stream;

// Limits of the waits; no check depends on how long one takes.
constexpr double kLimit = 20.0;
constexpr std::size_t kMessageSize = 272;

// The client is the lobby's child; once the lobby has ended it is ours to
// wait for (we are the subreaper), and to kill should the test fail first.
class LobbyLaunchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BecomeSubreaper(); }

  static std::string LaunchLine(int port) {
    return "e2e$tkt-4711$127.0.0.1$" + std::to_string(port) + "$上海$";
  }

  // Starts the lobby with the client; the client's pid, 0 when it did not start.
  static pid_t StartClient(ChildProcess& lobby) {
    const std::optional<std::string> started =
        lobby.WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
    return started ? std::stoi(started->substr(19)) : 0;
  }

  static bool HasLine(ChildProcess& child, const std::string& wanted) {
    return child
        .WaitForLine(
            Stream::Out, [&](const std::string& line) { return line == wanted; }, kLimit)
        .has_value();
  }

  static void ExpectEndedWithCode0(std::optional<int> status, const char* what) {
    ASSERT_TRUE(status.has_value()) << what << " still runs";
    ASSERT_NE(*status, -1) << what << " was reaped by another process";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << what << " ended with status " << *status;
  }

  TempDir runtime_;
};

TEST_F(LobbyLaunchTest, SendsTheLoginTellsTheLobbyAndEndsWhenTheLobbyGoes) {
  ASSERT_FALSE(runtime_.Path().empty());
  LoopbackListener server;
  ASSERT_NE(server.Port(), 0) << "no loopback port was free";

  ClientPid client;
  ChildProcess lobby(
      {.Args = {kLobbyPath, "--client", kKelmarPath, "--launch-line", LaunchLine(server.Port())},
       .Env = OffscreenEnv(runtime_)});
  ASSERT_TRUE(lobby.WaitForLineStartingWith(Stream::Out, "ready pid ", kLimit));
  client.Pid = StartClient(lobby);
  ASSERT_NE(client.Pid, 0);

  ASSERT_TRUE(server.Accept(kLimit)) << "the client never connected";
  const std::vector<std::uint8_t> login = server.Read(kMessageSize, kLimit);
  ASSERT_EQ(login.size(), kMessageSize);
  std::array<std::uint8_t, kMessageSize> expected{};
  expected[3] = 18;
  expected[14] = 1;
  const std::string name = "e2e", ticket = "tkt-4711";
  std::copy(name.begin(), name.end(), expected.begin() + 16);
  std::copy(ticket.begin(), ticket.end(), expected.begin() + 32);
  for (std::size_t i = 0; i < kMessageSize; ++i) {
    EXPECT_EQ(login[i], expected[i]) << "login byte " << i;
  }

  // Start-up restores the lobby window; the connect task posts "connecting"
  // and, once the socket is up, "connected".
  const int pid = client.Pid;
  EXPECT_TRUE(HasLine(lobby, "got sent 0x112 0xf120 0 from pid " + std::to_string(pid)));
  EXPECT_TRUE(HasLine(lobby, GotPosted(0x16, pid)));
  EXPECT_TRUE(HasLine(lobby, GotPosted(0x303, pid)));

  // A lost link before any login reply is only watched while the lobby is
  // there; with the lobby gone the client ends.
  server.CloseClient();
  lobby.WriteLine("quit");
  ExpectEndedWithCode0(lobby.WaitForExit(kLimit), "the lobby");
  ExpectEndedWithCode0(WaitForOrphanExit(client.Pid, kLimit), "the client");
}

TEST_F(LobbyLaunchTest, LogsInAtTheTableServerAndEndsWhenTheLinkDropsWithTheLobbyGone) {
  ASSERT_FALSE(runtime_.Path().empty());
  int port = 0;
  std::unique_ptr<ChildProcess> server =
      StartTableServer({"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0", "--seed", "7"},
                       OffscreenEnv(runtime_), port);
  ASSERT_TRUE(server) << "the table server did not come up";

  ClientPid client;
  ChildProcess lobby({.Args = {kLobbyPath, "--client", kKelmarPath, "--launch-line", LaunchLine(port)},
                      .Env = OffscreenEnv(runtime_)});
  client.Pid = StartClient(lobby);
  ASSERT_NE(client.Pid, 0);

  EXPECT_TRUE(server->WaitForLineStartingWith(Stream::Err, "recv code=18 login name=e2e", kLimit));
  // Once at the connect, once more when the login reply was accepted.
  const std::string connected = GotPosted(0x303, client.Pid);
  int seen = 0;
  EXPECT_TRUE(lobby.WaitForLine(
      Stream::Out, [&](const std::string& line) { return line == connected && ++seen == 2; }, kLimit))
      << "the lobby heard of no accepted login";
  // Logged in, the client keeps the link with keep-alives every 5 seconds.
  EXPECT_TRUE(server->WaitForLineStartingWith(Stream::Err, "recv code=24", kLimit));

  // A connected client notices by itself that the lobby has gone; a link
  // that drops then changes nothing.
  lobby.WriteLine("quit");
  ExpectEndedWithCode0(lobby.WaitForExit(kLimit), "the lobby");
  server->WriteLine("drop");
  ExpectEndedWithCode0(WaitForOrphanExit(client.Pid, kLimit), "the client");
  server->WriteLine("quit");
  ExpectEndedWithCode0(server->WaitForExit(kLimit), "the table server");
}

// Told by the lobby to leave, the client rests between tables: no link, no
// pump. It still notices within seconds that the lobby has gone, ends, and
// lets go of the second-copy lock.
TEST_F(LobbyLaunchTest, BetweenTablesItEndsSoonAfterTheLobbyAndFreesTheLock) {
  ASSERT_FALSE(runtime_.Path().empty());
  int port = 0;
  std::unique_ptr<ChildProcess> server = StartTableServer(
      {"--stdin-commands", "--bot-delay-ms", "0", "--seed", "7"}, OffscreenEnv(runtime_), port);
  ASSERT_TRUE(server) << "the table server did not come up";

  ClientPid client;
  ChildProcess lobby({.Args = {kLobbyPath, "--client", kKelmarPath, "--launch-line", LaunchLine(port)},
                      .Env = OffscreenEnv(runtime_)});
  client.Pid = StartClient(lobby);
  ASSERT_NE(client.Pid, 0);
  ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "recv code=24", kLimit)) << "never logged in";

  lobby.WriteLine("post 0x400");
  ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "recv code=16 leave", kLimit))
      << "the client did not leave the table";
  // Resting: longer than the watch takes, and it runs on.
  usleep(3'000'000);
  ASSERT_FALSE(WaitForOrphanExit(client.Pid, 0.0).has_value()) << "the client ended while its lobby was there";

  const auto lobbyGone = std::chrono::steady_clock::now();
  lobby.WriteLine("quit");
  ExpectEndedWithCode0(lobby.WaitForExit(kLimit), "the lobby");
  ExpectEndedWithCode0(WaitForOrphanExit(client.Pid, kLimit), "the client");
  // The bound, with a second for the processes on a busy machine.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - lobbyGone).count(), 6.0);

  const std::string lockPath = WindowEndpointFolder(runtime_.Path(), getuid()) + "/kelmar.lock";
  const int lock = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  EXPECT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0) << "the second-copy lock is still held";
  ::close(lock);
  server->WriteLine("quit");
}

}  // namespace
}  // namespace kelmar
