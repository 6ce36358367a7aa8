// A whole table's life with the real programs: the lobby stand-in starts the
// real client, which logs in at the table server, is seated with the five
// bots, plays a hand through its turn clock, sends its ready when the ready
// countdown runs out, and shows the closed-table notice when the server
// closes the table. The client's window runs on a real X server (Xvfb),
// where the notice is looked for as a window; what the seats and the notice
// show is the unit tests' (tests/client/dispatch_*).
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
// A hand played by the turn clock alone: a few seconds a turn, then the
// ready countdown of 12 seconds.
constexpr double kHandLimit = 150.0;

bool HasLineStartingWith(ChildProcess& child, Stream stream, const std::string& prefix, double limit) {
  return child.WaitForLineStartingWith(stream, prefix, limit).has_value();
}

int CountLinesStartingWith(ChildProcess& child, Stream stream, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : child.Lines(stream)) n += line.starts_with(prefix) ? 1 : 0;
  return n;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class TableLifeE2eTest : public VirtualScreenTest {
 protected:
  static void SetUpTestSuite() { BecomeSubreaper(); }
};

TEST_F(TableLifeE2eTest, LogsInIsSeatedSendsItsReadyAndShowsTheClosedTableNotice) {
  const EnvOverrides& env = Env();

  int port = 0;
  // Short turns and one timeout before auto-play keep the hand short.
  std::unique_ptr<ChildProcess> server =
      StartTableServer({"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0", "--seed", "7",
                        "--turn-seconds", "2", "--timeout-limit", "1"},
                       env, port);
  ASSERT_TRUE(server) << "the table server did not come up";

  ClientPid client;
  ChildProcess lobby({.Args = {kLobbyPath, "--client", kKelmarPath, "--launch-line",
                               "e2e$tkt-1$127.0.0.1$" + std::to_string(port) + "$上海$"},
                      .Env = env});
  const std::optional<std::string> started =
      lobby.WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
  ASSERT_TRUE(started.has_value());
  client.Pid = std::stoi(started->substr(19));

  // Logged in and seated with the five bots.
  ASSERT_TRUE(HasLineStartingWith(*server, Stream::Err, "recv code=18 login name=e2e", kLimit));
  ASSERT_TRUE(HasLineStartingWith(*server, Stream::Err, "send code=16 table-status sub=0", kLimit));
  EXPECT_EQ(CountLinesStartingWith(*server, Stream::Err, "send code=20 player-info"), 6);
  int connected = 0;
  const std::string accepted = GotPosted(0x303, client.Pid);
  EXPECT_TRUE(lobby.WaitForLine(
      Stream::Out, [&](const std::string& l) { return l == accepted && ++connected == 2; }, kLimit))
      << "the lobby heard of no accepted login";
  // The sixth seated player brings the table window to the front and
  // minimizes the lobby.
  EXPECT_TRUE(lobby.WaitForLine(
      Stream::Out,
      [&](const std::string& l) {
        return l == "got sent 0x112 0xf020 0 from pid " + std::to_string(client.Pid);
      },
      kLimit));

  // The hand: the turn clock plays for the client; after the six result
  // rows the ready countdown sends the client's ready.
  server->WriteLine("deal");
  ASSERT_TRUE(HasLineStartingWith(*server, Stream::Err, "send code=1 deal", kLimit));
  ASSERT_TRUE(HasLineStartingWith(*server, Stream::Err, "recv code=16 ready seat=0", kHandLimit))
      << "the client sent no ready after the hand; the server's log:\n"
      << Joined(server->Lines(Stream::Err));
  EXPECT_EQ(CountLinesStartingWith(*server, Stream::Err, "send code=9 result"), 6);

  // The server closes the table: the client closes its link and shows the
  // notice, a window captioned "退出".
  server->WriteLine("close-table 服务器维护，牌桌关闭");
  ASSERT_TRUE(HasLineStartingWith(*server, Stream::Err,
                                  "send code=22 table-closed reason=服务器维护，牌桌关闭", kLimit));
  EXPECT_TRUE(HasLineStartingWith(*server, Stream::Err, "the client closed its link", kLimit));
  bool noticeShown = false;
  for (int attempt = 0; attempt < 100 && !noticeShown; ++attempt) {
    const std::optional<std::string> found =
        RunForOutput({kXdotoolPath, "search", "--onlyvisible", "--name", "^退出$"}, env, 5.0);
    noticeShown = found.has_value() && !found->empty();
    if (!noticeShown) usleep(100 * 1000);
  }
  EXPECT_TRUE(noticeShown) << "no closed-table notice on the screen";

  lobby.WriteLine("quit");
  EXPECT_TRUE(lobby.WaitForExit(kLimit).has_value());
  server->WriteLine("quit");
  EXPECT_TRUE(server->WaitForExit(kLimit).has_value());
}

}  // namespace
}  // namespace kelmar
