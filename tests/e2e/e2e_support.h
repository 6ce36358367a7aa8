#pragma once
// What the end-to-end tests share: the programs under test, a private
// runtime folder per test, loopback ports the launch line can carry, and
// the table server as a child.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/child_process.h"

namespace kelmar {

inline const std::string kKelmarPath = KELMAR_BINARY_DIR "/bin/kelmar";
inline const std::string kLobbyPath = KELMAR_BINARY_DIR "/tools/lobby/lobby";
inline const std::string kTableServerPath = KELMAR_BINARY_DIR "/tools/table-server/table-server";

// Test servers listen in 20000..32767, below the kernel's own choices for
// port 0, so that no connection the machine makes takes their port. Ports
// are tried from a random point of this range.
inline constexpr int kLowPortFirst = 20000;
inline constexpr int kLowPortLast = 32767;
int RandomLowPort();
int NextLowPort(int port);

// A folder of our own, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The environment of every program of a run: its own runtime folder (window
// endpoints and the second-copy lock), no sound device, no real screen.
EnvOverrides OffscreenEnv(const TempDir& runtime);

// A TCP listener on 127.0.0.1 that stands in for the game server.
class LoopbackListener {
 public:
  LoopbackListener();
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  // 0 when no port of the range could be had.
  int Port() const { return port_; }
  // Waits for the client; false at the limit.
  bool Accept(double limitSeconds);
  // Reads exactly count bytes from the client; fewer when it closed or the
  // limit passed.
  std::vector<std::uint8_t> Read(std::size_t count, double limitSeconds);
  void CloseClient();

 private:
  int listenFd_ = -1;
  int clientFd_ = -1;
  int port_ = 0;
};

// The table server on a port of the low range, started with the options
// given; nullptr when it would not come up. port is where it listens.
std::unique_ptr<ChildProcess> StartTableServer(const std::vector<std::string>& options,
                                               const EnvOverrides& env, int& port);

inline const std::string kXvfbPath = "/usr/bin/Xvfb";
inline const std::string kXdotoolPath = "/usr/bin/xdotool";

// Xvfb and xdotool are installed, or why the test cannot run.
::testing::AssertionResult ScreenToolsInstalled();

// Xvfb at 1024x768 on a free display of its own choosing, and the
// environment that runs a program of this run on it.
struct VirtualScreen {
  std::unique_ptr<ChildProcess> Server;
  EnvOverrides Env;
};
// nullopt when Xvfb did not come up within the limit.
std::optional<VirtualScreen> StartVirtualScreen(const TempDir& runtime, double limitSeconds);

// A test with a private runtime folder and a screen of its own.
class VirtualScreenTest : public ::testing::Test {
 protected:
  static constexpr double kScreenLimitSeconds = 20.0;

  void SetUp() override {
    ASSERT_TRUE(ScreenToolsInstalled());
    ASSERT_FALSE(runtime.Path().empty());
    screen = StartVirtualScreen(runtime, kScreenLimitSeconds);
    ASSERT_TRUE(screen.has_value()) << "Xvfb did not come up";
  }
  // What runs a program on the screen.
  const EnvOverrides& Env() const { return screen->Env; }

  TempDir runtime;
  std::optional<VirtualScreen> screen;
};

// The client a lobby stand-in started: killed at the end of its test if it
// is still running, so no test leaves a client behind.
struct ClientPid {
  pid_t Pid = 0;
  ~ClientPid() { KillOrphan(Pid); }
};

// The first word of a tool's output (xdotool prints window ids and pids).
inline std::string FirstWord(const std::string& text) { return text.substr(0, text.find_first_of(" \n")); }

// The lobby quits, the table server drops the link, the client it started
// ends, and the server quits.
inline void EndLobbyAndServer(ChildProcess& lobby, ChildProcess& server, pid_t client, double limitSeconds) {
  lobby.WriteLine("quit");
  EXPECT_TRUE(lobby.WaitForExit(limitSeconds).has_value());
  server.WriteLine("drop");
  EXPECT_TRUE(WaitForOrphanExit(client, limitSeconds).has_value());
  server.WriteLine("quit");
  EXPECT_TRUE(server.WaitForExit(limitSeconds).has_value());
}

// The real client's window on the virtual screen, driven with xdotool.
class RealWindowTest : public VirtualScreenTest {
 protected:
  static void SetUpTestSuite() { BecomeSubreaper(); }

  bool Xdo(const std::vector<std::string>& args) {
    std::vector<std::string> line = {kXdotoolPath};
    line.insert(line.end(), args.begin(), args.end());
    return RunForOutput(line, Env(), 10.0).has_value();
  }
  // The first shown window with the title, "" when none came in time.
  std::string WaitForWindow(const std::string& title) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::optional<std::string> found =
          RunForOutput({kXdotoolPath, "search", "--onlyvisible", "--name", "^" + title + "$"}, Env(), 5.0);
      if (found && !found->empty()) return FirstWord(*found);
      usleep(100 * 1000);
    }
    return {};
  }
  // A click at a point of the table window, in its pixels.
  bool ClickAt(const std::string& window, int x, int y) {
    return Xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y)}) &&
           Xdo({"click", "1"});
  }

  // The table server (bots at once, the seed given), and the client the
  // lobby stand-in starts on it, seated at the full table: the sixth player
  // brings the table window to the front, which maps it anew, and then
  // minimizes the lobby, so from then on the window keeps the keyboard.
  struct Seated {
    std::unique_ptr<ChildProcess> Server;
    std::unique_ptr<ChildProcess> Lobby;
    ClientPid Client;
    std::string Table;  // the table window
  };
  void SeatClient(Seated& seated, const std::string& seed, double limitSeconds) {
    int port = 0;
    seated.Server = StartTableServer(
        {"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0", "--seed", seed}, Env(), port);
    ASSERT_TRUE(seated.Server) << "the table server did not come up";
    seated.Lobby = std::make_unique<ChildProcess>(
        ChildProcess::Options{.Args = {kLobbyPath, "--client", kKelmarPath, "--launch-line",
                                       "e2e$tkt-1$127.0.0.1$" + std::to_string(port) + "$上海$"},
                              .Env = Env()});
    const std::optional<std::string> started =
        seated.Lobby->WaitForLineStartingWith(ChildProcess::Stream::Out, "client started pid ", limitSeconds);
    ASSERT_TRUE(started.has_value());
    seated.Client.Pid = std::stoi(started->substr(19));
    ASSERT_TRUE(seated.Server->WaitForLineStartingWith(ChildProcess::Stream::Err, "send code=16 table-status",
                                                       limitSeconds));
    const std::string minimized = "got sent 0x112 0xf020 0 from pid " + std::to_string(seated.Client.Pid);
    EXPECT_TRUE(seated.Lobby->WaitForLine(
        ChildProcess::Stream::Out, [&](const std::string& l) { return l == minimized; }, limitSeconds));
    seated.Table = WaitForWindow("Vostrel");
    ASSERT_FALSE(seated.Table.empty()) << "no table window on the screen";
  }
  // The lobby quits, the server drops the link, the client ends, the server
  // quits.
  void EndSeated(Seated& seated, double limitSeconds) {
    EndLobbyAndServer(*seated.Lobby, *seated.Server, seated.Client.Pid, limitSeconds);
  }
};

// The lobby's line for a message that reached its window.
std::string GotPosted(std::uint32_t msg, int fromPid);

}  // namespace kelmar
