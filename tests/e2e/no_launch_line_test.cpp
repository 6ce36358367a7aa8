// Started without a launch line, the real client shows its warning in a
// real message box on a real X server and ends once the box is answered,
// leaving the lobby alone. The test answers the box as a user would, with
// the Enter key.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"
#include "host/window_endpoint_name.h"
#include "platform/window_endpoint_wire.h"

namespace kelmar {
namespace {

using Stream = ChildProcess::Stream;

constexpr double kLimit = 20.0;

bool AnyLineStartsWith(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) return true;
  }
  return false;
}

class NoLaunchLineTest : public VirtualScreenTest {
 protected:
  // The warning box, a shown window titled 警告, while the client runs; ""
  // when none came in time.
  std::string WaitForWarningBox(ChildProcess& lobby) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (lobby.Running() && std::chrono::steady_clock::now() < deadline) {
      const std::optional<std::string> found =
          RunForOutput({kXdotoolPath, "search", "--onlyvisible", "--name", "^警告$"}, Env(), 5.0);
      if (found && !found->empty()) return FirstWord(*found);
      usleep(200'000);
    }
    return {};
  }
};

TEST_F(NoLaunchLineTest, ShowsTheWarningBoxAndEndsWhenItIsAnswered) {
  const EnvOverrides& env = Env();

  ChildProcess lobby({.Args = {kLobbyPath, "--client", kKelmarPath, "--exit-with-client"}, .Env = env});
  const std::optional<std::string> started =
      lobby.WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
  ASSERT_TRUE(started.has_value());
  const std::string clientPid = started->substr(19);

  // The box is a shown window of the client's with the warning's title.
  const std::string window = WaitForWarningBox(lobby);
  ASSERT_FALSE(window.empty()) << "no window titled 警告 appeared";
  const std::optional<std::string> owner = RunForOutput({kXdotoolPath, "getwindowpid", window}, env, 5.0);
  ASSERT_TRUE(owner.has_value());
  EXPECT_EQ(FirstWord(*owner), clientPid);

  // The box waits for its answer: the client runs on, has no table window
  // and has not touched the lobby window.
  EXPECT_FALSE(AnyLineStartsWith(lobby.Lines(Stream::Out), "client ended"));
  const std::string folder = WindowEndpointFolder(runtime.Path(), getuid());
  EXPECT_FALSE(std::filesystem::exists(WindowEndpointPath(folder, "Vostrel")));
  EXPECT_FALSE(AnyLineStartsWith(lobby.Lines(Stream::Out), "got "));

  // Enter presses the box's one button. A key that comes before the box
  // takes input is lost, so it is pressed again until the client ends.
  std::optional<std::string> ended;
  const auto endDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ended && std::chrono::steady_clock::now() < endDeadline) {
    RunForOutput({kXdotoolPath, "key", "--window", window, "Return"}, env, 5.0);
    ended = lobby.WaitForLineStartingWith(Stream::Out, "client ended", 1.0);
  }
  ASSERT_TRUE(ended.has_value()) << "the client did not end after the box was answered";
  // Not started by the lobby is a failed start for whoever launched it.
  EXPECT_EQ(*ended, "client ended 1");
  EXPECT_TRUE(lobby.WaitForExit(kLimit).has_value());
  EXPECT_FALSE(AnyLineStartsWith(lobby.Lines(Stream::Out), "got "));
}

// A launcher's timeout ends the waiting box as a failed start.
TEST_F(NoLaunchLineTest, AnEndingSignalEndsTheWaitingBoxAsAFailedStart) {
  const EnvOverrides& env = Env();
  ChildProcess lobby({.Args = {kLobbyPath, "--client", kKelmarPath, "--exit-with-client"}, .Env = env});
  const std::optional<std::string> started =
      lobby.WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
  ASSERT_TRUE(started.has_value());
  const pid_t clientPid = std::stoi(started->substr(19));

  ASSERT_FALSE(WaitForWarningBox(lobby).empty()) << "no window titled 警告 appeared";

  ASSERT_EQ(kill(clientPid, SIGTERM), 0);
  EXPECT_EQ(lobby.WaitForLineStartingWith(Stream::Out, "client ended", kLimit),
            std::optional<std::string>("client ended 1"));
  EXPECT_TRUE(lobby.WaitForExit(kLimit).has_value());
}

}  // namespace
}  // namespace kelmar
