// The toolbar's start button of the real client on a real X server: a click
// on it says "ready" to the table server, which deals the hand on that
// alone. The button's states and messages are the unit tests'
// (tests/client/toolbar_test.cpp).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"

namespace kelmar {
namespace {

using Stream = ChildProcess::Stream;

constexpr double kLimit = 20.0;

class StartButtonTest : public RealWindowTest {};

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

TEST_F(StartButtonTest, AClickOnStartSendsTheReadyAndTheServerDeals) {
  int port = 0;
  std::unique_ptr<ChildProcess> server = StartTableServer(
      {"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0", "--seed", "11"}, Env(), port);
  ASSERT_TRUE(server) << "the table server did not come up";

  ClientPid client;
  ChildProcess lobby({.Args = {kLobbyPath, "--client", kKelmarPath, "--launch-line",
                               "e2e$tkt-1$127.0.0.1$" + std::to_string(port) + "$上海$"},
                      .Env = Env()});
  const std::optional<std::string> started =
      lobby.WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
  ASSERT_TRUE(started.has_value());
  client.Pid = std::stoi(started->substr(19));
  ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "send code=16 table-status", kLimit));
  EXPECT_TRUE(lobby.WaitForLine(
      Stream::Out,
      [&](const std::string& l) {
        return l == "got sent 0x112 0xf020 0 from pid " + std::to_string(client.Pid);
      },
      kLimit));

  const std::string table = WaitForWindow("Vostrel");
  ASSERT_FALSE(table.empty()) << "no table window on the screen";
  // Seated, the table waits: nobody has said ready and nothing is dealt.
  usleep(1500 * 1000);
  EXPECT_FALSE(HasLineStartingWith(server->Lines(Stream::Err), "recv code=16 ready"));
  EXPECT_FALSE(HasLineStartingWith(server->Lines(Stream::Err), "send code=1 deal"));

  // The start button (开始) lies at 718, 699, 60 x 30 of the 1024 x 768 table.
  ASSERT_TRUE(ClickAt(table, 748, 714));
  EXPECT_TRUE(server->WaitForLineStartingWith(Stream::Err, "recv code=16 ready seat=0", kLimit))
      << "the click did not say ready";
  EXPECT_TRUE(server->WaitForLineStartingWith(Stream::Err, "send code=1 deal", kLimit))
      << "the server did not deal on the ready";

  lobby.WriteLine("quit");
  EXPECT_TRUE(lobby.WaitForExit(kLimit).has_value());
  server->WriteLine("drop");
  EXPECT_TRUE(WaitForOrphanExit(client.Pid, kLimit).has_value());
  server->WriteLine("quit");
  EXPECT_TRUE(server->WaitForExit(kLimit).has_value());
}

}  // namespace
}  // namespace kelmar
