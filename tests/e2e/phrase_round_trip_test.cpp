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
  Seated seated;
  ASSERT_NO_FATAL_FAILURE(SeatClient(seated, "7", kLimit));
  ChildProcess& server = *seated.Server;
  const std::string& table = seated.Table;
  // The first phrase button lies at 640..697 x 659..672; the phrase window
  // then stands at 30 % of the table's width and 66 % of its height, its
  // list 8 and 16 pixels in, the first phrase on the list's first line.
  ASSERT_TRUE(ClickAt(table, 668, 665));
  usleep(500 * 1000);
  ASSERT_TRUE(Xdo({"mousemove", "--window", table, "360", "530"}));
  ASSERT_TRUE(Xdo({"click", "--repeat", "2", "--delay", "60", "1"}));
  const std::optional<std::string> sent = server.WaitForLine(
      Stream::Err,
      [](const std::string& l) {
        return l.starts_with("recv code=19 chat seat=0 private=0 clicked=- target=- phrase=1") &&
               l.ends_with("11000");
      },
      kLimit);
  EXPECT_TRUE(sent.has_value()) << "the double-clicked phrase did not reach the server";

  server.WriteLine("phrase 2 1111001");
  EXPECT_TRUE(server.WaitForLineStartingWith(Stream::Err, "send code=19 chat seat=", kLimit));
  EXPECT_FALSE(WaitForWindow("speakbox").empty()) << "the bot's phrase showed no bubble";

  EndSeated(seated, kLimit);
}

}  // namespace
}  // namespace kelmar
