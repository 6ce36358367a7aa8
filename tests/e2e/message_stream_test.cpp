// The real client, seated at the table server, under a steady stream of
// chat lines faster than it handles them (50 a second against its 20): the
// lines it cannot take yet wait with the server and in the link, nothing is
// lost and nothing ends the client. The server numbers the lines by their
// token; every command the client sends carries the token of the last
// message it handled, and its keep-alive every 5 seconds shows how far it
// has come.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"

namespace kelmar {
namespace {

using Stream = ChildProcess::Stream;

constexpr double kLimit = 20.0;
// 30 s of lines at 50 a second.
constexpr int kLines = 1500;
constexpr int kEveryMs = 20;
// Handled at one a tick, 75 s; the limit only keeps a broken run from
// hanging.
constexpr double kStreamLimit = 200.0;

// The token of a keep-alive line as the server logs it: its two bytes in
// hex, lowest first; -1 for any other line.
int KeepAliveToken(const std::string& line) {
  const std::string prefix = "recv code=24 keep-alive seat=0 token=";
  unsigned low = 0;
  unsigned high = 0;
  if (!line.starts_with(prefix) || std::sscanf(line.c_str() + prefix.size(), "%2x%2x", &low, &high) != 2)
    return -1;
  return static_cast<int>(low | high << 8);
}

class MessageStreamE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BecomeSubreaper(); }
  TempDir runtime;
};

TEST_F(MessageStreamE2eTest, FiftyChatLinesASecondForThirtySecondsAreAllHandledAndEndNothing) {
  ASSERT_FALSE(runtime.Path().empty());
  const EnvOverrides env = OffscreenEnv(runtime);
  int port = 0;
  std::unique_ptr<ChildProcess> server = StartTableServer(
      {"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0", "--seed", "7"}, env, port);
  ASSERT_TRUE(server) << "the table server did not come up";

  ClientPid client;
  ChildProcess lobby({.Args = {kLobbyPath, "--client", kKelmarPath, "--launch-line",
                               "e2e$tkt-9$127.0.0.1$" + std::to_string(port) + "$上海$"},
                      .Env = env});
  const std::optional<std::string> started =
      lobby.WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
  ASSERT_TRUE(started.has_value());
  client.Pid = std::stoi(started->substr(19));

  // Seated with the five bots, and the first keep-alive shows the link at rest.
  ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "recv code=18 login name=e2e", kLimit));
  ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "send code=16 table-status", kLimit));
  ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "recv code=24 keep-alive", kLimit));

  server->WriteLine("stream " + std::to_string(kLines) + " " + std::to_string(kEveryMs));
  ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "send stream lines=1500", kLimit));
  const std::optional<std::string> last = server->WaitForLine(
      Stream::Err, [](const std::string& line) { return KeepAliveToken(line) == kLines; }, kStreamLimit);
  EXPECT_TRUE(last.has_value()) << "the client never handled the last line";

  // Handled in order: the tokens the keep-alives carry never go back.
  std::vector<int> tokens;
  for (const std::string& line : server->Lines(Stream::Err)) {
    if (const int token = KeepAliveToken(line); token > 0 && token <= kLines) tokens.push_back(token);
  }
  for (std::size_t i = 1; i < tokens.size(); ++i) EXPECT_LE(tokens[i - 1], tokens[i]) << i;
  EXPECT_EQ(kill(client.Pid, 0), 0) << "the client ended";
  EXPECT_FALSE(server->WaitForLineStartingWith(Stream::Err, "the client closed its link", 0.1).has_value());

  // Without the lobby the client ends once the link drops.
  EndLobbyAndServer(lobby, *server, client.Pid, kLimit);
}

}  // namespace
}  // namespace kelmar
