// A canned phrase chosen by a real double click in the real client's phrase
// window on a real X server reaches the table server, and a bot's phrase
// shows as a speech bubble window beside its seat. What the phrases and
// bubbles hold is the unit tests' (tests/client/phrases_test.cpp,
// speech_bubbles_test.cpp).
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

class PhraseRoundTripTest : public RealWindowTest {};

TEST_F(PhraseRoundTripTest, ADoubleClickedPhraseReachesTheServerAndABotsPhraseShowsAsABubble) {
  int port = 0;
  std::unique_ptr<ChildProcess> server = StartTableServer(
      {"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0", "--seed", "7"}, Env(), port);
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
  // The first phrase button lies at 640..697 x 659..672; the phrase window
  // then stands at 30 % of the table's width and 66 % of its height, its
  // list 8 and 16 pixels in, the first phrase on the list's first line.
  ASSERT_TRUE(ClickAt(table, 668, 665));
  usleep(500 * 1000);
  ASSERT_TRUE(Xdo({"mousemove", "--window", table, "360", "530"}));
  ASSERT_TRUE(Xdo({"click", "--repeat", "2", "--delay", "60", "1"}));
  const std::optional<std::string> sent = server->WaitForLine(
      Stream::Err,
      [](const std::string& l) {
        return l.starts_with("recv code=19 chat seat=0 private=0 target=- phrase=1") && l.ends_with("11000");
      },
      kLimit);
  EXPECT_TRUE(sent.has_value()) << "the double-clicked phrase did not reach the server";

  server->WriteLine("phrase 2 1111001");
  EXPECT_TRUE(server->WaitForLineStartingWith(Stream::Err, "send code=19 chat seat=", kLimit));
  EXPECT_FALSE(WaitForWindow("speakbox").empty()) << "the bot's phrase showed no bubble";

  lobby.WriteLine("quit");
  EXPECT_TRUE(lobby.WaitForExit(kLimit).has_value());
  server->WriteLine("drop");
  EXPECT_TRUE(WaitForOrphanExit(client.Pid, kLimit).has_value());
  server->WriteLine("quit");
  EXPECT_TRUE(server->WaitForExit(kLimit).has_value());
}

}  // namespace
}  // namespace kelmar
