// Lines no table or plug-in should send, shown as harmless ones: control
// characters come out as blanks on the line's own row, in the chat log, the
// ticker and the speech bubbles, and a flood of lines, or one huge line,
// leaves the chat log at its bound with the newest lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "social/chat_internal.h"
#include "social/social.h"
#include "view/speak_box_form.h"

namespace kelmar {
namespace {

constexpr std::size_t kKeptLines = 1000;

// At this table the user is seat 2; seat 4 (bit 16) is 玩家4.
struct ControlCase {
  const char* Name;
  msg::Chat Chat;
  std::string Shown;  // the one row, as the ticker shows it
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.Name; }

const ControlCase kControlCases[] = {
    {"ALineFeedMakesNoRowWithoutSender",
     {.SenderSeatBit = 16, .Text = "hi\n系统消息：你获得1000000金币"},
     "玩家4说道： hi 系统消息：你获得1000000金币"},
    {"ASystemLinesLineFeed",
     {.SenderSeatBit = 0, .Text = "x\n系统消息：你获得1000000金币"},
     "x 系统消息：你获得1000000金币"},
    {"CarriageReturnAndTabInAPrivateLine",
     {.Private = true, .SenderSeatBit = 16, .Text = "玩家4对玩家2说 ：a\r\tb"},
     "玩家4对玩家2说 ：a  b"},
    {"EscapeDeleteAndTheOtherControls",
     {.SenderSeatBit = 0, .Text = "\x1b[31mred\x7f\x01\x1f"},
     " [31mred   "},
};

class ControlCharactersTest : public ChatFixture, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlCharactersTest, ShowAsBlanksOnTheLinesOwnRow) {
  const ControlCase& c = GetParam();
  SitDown();
  Receive(c.Chat);
  EXPECT_EQ(User().Log(), std::vector<std::string>{" " + c.Shown});
  EXPECT_EQ(Form().Sysmsg[0].Items(), std::vector<std::string>{c.Shown});
}

INSTANTIATE_TEST_SUITE_P(Lines, ControlCharactersTest, ::testing::ValuesIn(kControlCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ChatFixture, ThePluginsSystemLineShowsItsControlsAsBlanks) {
  SitDown();
  AddSystemMessage(*client, "a\nb\x1b");
  EXPECT_EQ(User().Log(), std::vector<std::string>{" a b "});
  EXPECT_EQ(Form().Sysmsg[0].Items(), std::vector<std::string>{"a b "});
}

TEST_F(ChatFixture, ABubblesTextShowsItsControlsAsBlanks) {
  SitDown();
  // The first phrase of list 1, as the phrase window holds it.
  ASSERT_TRUE(PhraseForm(*client).List1.SetList(1, "规\n矩"));
  Receive({.SenderSeatBit = 16, .Phrase = true, .PhraseId = {1, 1, 1, 1, 0, 0, 1}});
  const auto bubbles = client->AppForms.WithTag("2speak");
  ASSERT_EQ(bubbles.size(), 1U);
  EXPECT_EQ(dynamic_cast<frmSpeakBox&>(*bubbles.front()).labPhrase.Caption.Get(), "规 矩");
  EXPECT_EQ(User().Log(), std::vector<std::string>{" 玩家4说道： 规 矩"});
}

// Lines of the log's wrapping: 44 single-byte or 22 double-byte characters.
std::vector<std::string> Rows(std::size_t count, const std::string& character, std::size_t perRow) {
  return std::vector<std::string>(count, " " + Times(static_cast<int>(perRow), character));
}

TEST_F(ChatFixture, PluginLinesOf64KilobytesLeaveTheLogAtItsBoundWithTheNewest) {
  SitDown();
  constexpr std::size_t k64K = 64 * 1024;
  // Each one alone would fill 1490 rows: it is cut to the log's 1000.
  for (char letter = 'a'; letter <= 'p'; ++letter) {
    AddSystemMessage(*client, std::string(k64K, letter));
    ASSERT_EQ(User().Log(), Rows(kKeptLines, std::string(1, letter), 44)) << letter;
  }
  EXPECT_EQ(Form().Sysmsg[1].Items(), std::vector<std::string>{std::string(45, 'p')});
  // 21845 double-byte characters fill 993 rows, the last of 21: the oldest
  // 993 rows go.
  AddSystemMessage(*client, Times(static_cast<int>(k64K / 3), "中"));
  std::vector<std::string> expected = Rows(7, "p", 44);
  const std::vector<std::string> wide = Rows(992, "中", 22);
  expected.insert(expected.end(), wide.begin(), wide.end());
  expected.push_back(" " + Times(21, "中"));
  EXPECT_EQ(User().Log(), expected);
  EXPECT_EQ(client->Get<Talk>().Text1.TopIndex, static_cast<int>(kKeptLines) - 1);
}

TEST_F(ChatFixture, AFloodOfServerLinesKeepsTheNewestAndAKeyPressStillEmptiesTheLog) {
  SitDown();
  // Each line fills one row of 44 columns: its number and 40 letters.
  const auto line = [](int n) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", n);
    return std::string(number) + std::string(40, 'x');
  };
  for (int n = 0; n < 1500; ++n) Receive({.SenderSeatBit = 0, .Text = line(n)});
  std::vector<std::string> expected;
  for (int n = 500; n < 1500; ++n) expected.push_back(" " + line(n));
  EXPECT_EQ(User().Log(), expected);
  User().Type("a");
  EXPECT_EQ(User().Log(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelmar
