// The table server relays every chat line to the table: the client hears
// its own line back, named by the seat it came from.
#include <gtest/gtest.h>

#include "shared/messages/chat.h"
#include "table-server/message_log.h"
#include "table-server/table_core.h"
#include "table_client_script.h"

namespace kelmar {
namespace {

// The client sits at seat 2, whose bit is 1 << 2 = 4. Whatever seat a line claims, the relay must
// carry 4 and leave the other fields as sent.
TEST(TableServerChat, EveryLineComesBackFromTheSendersSeatAndPropsNoticesAreNot) {
  TableConfig config;
  config.ClientSeat = 2;
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "t"));
  // Login produces replies of its own; draining them here leaves each case's outbox with nothing
  // but the answer to its chat message.
  core.TakeOutbox();

  struct Case {
    const char* Name;
    msg::Chat Sent;
    bool Relayed;
  };
  const Case cases[] = {
      {"a public line", {.SenderSeatBit = 4, .Text = "大家好"}, true},
      {"a private line", {.Private = true, .SenderSeatBit = 4, .TargetSeatBit = 16, .Text = "hi"}, true},
      {"a line that claims another seat", {.SenderSeatBit = 1, .Text = "I am seat 0"}, true},
      {"a line that claims to be the system's", {.SenderSeatBit = 0, .Text = "系统"}, true},
      {"a canned phrase", {.SenderSeatBit = 4, .Phrase = true, .PhraseId = {1, 1, 1, 2, 0, 1, 7}}, true},
      {"a props notice", {.SenderSeatBit = 4, .Kind = 272}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    core.Receive(c.Sent.Build());
    const std::vector<NetMessage> out = core.TakeOutbox();
    if (!c.Relayed) {
      EXPECT_TRUE(out.empty());
      continue;
    }
    // The size is asserted because out[0] is read below.
    ASSERT_EQ(out.size(), 1u);
    msg::Chat expected = c.Sent;
    // This changes the expectation just for the rows that claim sender bit 1 or 0; the others
    // already carry 4.
    expected.SenderSeatBit = 4;
    EXPECT_EQ(msg::Chat::Parse(out[0]), expected);
    EXPECT_EQ(out[0].ServerToken(), kServerToken);
  }
}

// The log turns seat bits into seat numbers, so 4 shows as seat 2 and 16 as seat 4, and an empty
// target shows as a dash. The line break in the text is written as \x0a, which keeps one message
// to one log line.
TEST(TableServerChat, TheLogShowsTheLineOnOneLine) {
  NetMessage line =
      msg::Chat{.Private = true, .SenderSeatBit = 4, .TargetSeatBit = 16, .Text = "a\nb"}.Build();
  EXPECT_EQ(DescribeMessage(line, Direction::Received),
            "recv code=19 chat seat=2 private=1 clicked=- target=4 text=a\\x0ab");
  // Text beyond ASCII is not escaped.
  EXPECT_EQ(DescribeMessage(msg::Chat{.SenderSeatBit = 1, .Text = "你好"}.Build(), Direction::Sent),
            "send code=19 chat seat=0 private=0 clicked=- target=- text=你好");
  // A seat byte that is no single seat bit shows as it is.
  EXPECT_EQ(DescribeMessage(msg::Chat{.SenderSeatBit = 1, .ClickedSeatBit = 0x40, .TargetSeatBit = 6}.Build(),
                            Direction::Received),
            "recv code=19 chat seat=0 private=0 clicked=0x40 target=0x06 text=");
}

}  // namespace
}  // namespace kelmar
