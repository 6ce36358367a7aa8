// A chat line typed into the real client's chat box on a real X server
// goes to the table server and comes back: Enter sends it, a second Enter
// within 800 ms is refused, the toolbar's send button sends without the
// limit, and the toolbar's chat button shows the chat log as a window of
// its own. What the lines look like in the log is the unit tests'
// (tests/client/chat_*).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"

namespace kelmar {
namespace {

using Stream = ChildProcess::Stream;

constexpr double kLimit = 20.0;

class ChatRoundTripTest : public RealWindowTest {};

TEST_F(ChatRoundTripTest, TypedLinesGoThroughTheTableServerAndComeBack) {
  Seated seated;
  ASSERT_NO_FATAL_FAILURE(SeatClient(seated, "7", kLimit));
  ChildProcess& server = *seated.Server;
  const std::string& table = seated.Table;
  // The chat box lies at 312..562 x 732..765 of the 1024 x 768 table.
  ASSERT_TRUE(ClickAt(table, 430, 748));
  ASSERT_TRUE(Xdo({"windowfocus", "--sync", table}));

  // Two lines at once: the second comes within 800 ms of the first.
  ASSERT_TRUE(Xdo({"type", "--delay", "30", "hello table"}));
  // One run of keys, well inside the 800 ms.
  ASSERT_TRUE(Xdo({"key", "--delay", "5", "Return", "t", "o", "o", "space", "s", "o", "o", "n", "Return"}));
  const std::string echoed = "chat seat=0 private=0 clicked=- target=- text=hello table";
  EXPECT_TRUE(server.WaitForLineStartingWith(Stream::Err, "recv code=19 " + echoed, kLimit))
      << "the typed line did not reach the server";
  EXPECT_TRUE(server.WaitForLineStartingWith(Stream::Err, "send code=19 " + echoed, kLimit))
      << "the server did not send the line back";

  // After the limit a line goes again; the toolbar's send button (573, 730,
  // 50 x 30) sends at once, limit or not.
  usleep(1200 * 1000);
  ASSERT_TRUE(Xdo({"type", "--delay", "30", "second line"}));
  ASSERT_TRUE(Xdo({"key", "Return"}));
  ASSERT_TRUE(Xdo({"type", "--delay", "30", "by button"}));
  ASSERT_TRUE(ClickAt(table, 598, 745));
  EXPECT_TRUE(server.WaitForLineStartingWith(
      Stream::Err, "recv code=19 chat seat=0 private=0 clicked=- target=- text=by button", kLimit));
  std::vector<std::string> received;
  for (const std::string& line : server.Lines(Stream::Err)) {
    if (line.starts_with("recv code=19 ")) received.push_back(line.substr(line.find("text=") + 5));
  }
  EXPECT_EQ(received, (std::vector<std::string>{"hello table", "second line", "by button"}));

  // The toolbar's chat button (648, 699, 60 x 30) shows the chat log.
  ASSERT_TRUE(ClickAt(table, 678, 714));
  EXPECT_FALSE(WaitForWindow("聊天").empty()) << "the chat log did not show";

  EndSeated(seated, kLimit);
}

// A click on another player's avatar starts a private line; what reaches
// the server names both players in its text and no seat in bytes 7 and 8.
TEST_F(ChatRoundTripTest, APrivateLineByAnAvatarClickNamesNoSeat) {
  Seated seated;
  ASSERT_NO_FATAL_FAILURE(SeatClient(seated, "7", kLimit));
  ChildProcess& server = *seated.Server;
  const std::string& table = seated.Table;
  // The avatar of the seat across the table lies at 350..420 x 15..77; the
  // click gives the chat box the focus.
  ASSERT_TRUE(ClickAt(table, 385, 46));
  ASSERT_TRUE(Xdo({"windowfocus", "--sync", table}));
  ASSERT_TRUE(Xdo({"type", "--delay", "30", "hi"}));
  ASSERT_TRUE(Xdo({"key", "Return"}));
  const std::optional<std::string> sent = server.WaitForLine(
      Stream::Err, [](const std::string& l) { return l.starts_with("recv code=19 chat "); }, kLimit);
  ASSERT_TRUE(sent.has_value()) << "the private line did not reach the server";
  const std::string fields = "recv code=19 chat seat=0 private=1 clicked=- target=- text=";
  EXPECT_TRUE(sent->starts_with(fields)) << *sent;
  const std::string text = sent->substr(std::min(sent->size(), fields.size()));
  EXPECT_TRUE(text.starts_with("e2e对机器人")) << text;
  EXPECT_TRUE(text.ends_with("说 ：hi")) << text;

  EndSeated(seated, kLimit);
}

}  // namespace
}  // namespace kelmar
