// Chat lines from the server: who wrote them to whom, from the seats the
// message names; the word filter over the whole line; the chat log, the
// ticker and the chat button's blink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "social/chat_internal.h"
#include "social/social.h"

namespace kelmar {
namespace {

// At this table the user is seat 2 (bit 4); relative seat 2 is seat 4 (bit
// 16, 玩家4), relative seat 3 is seat 5 (bit 32, 玩家5).
struct ShownCase {
  const char* Name;
  msg::Chat Chat;
  std::vector<std::string> Log;
  std::vector<std::string> Ticker0;
  bool Blinks;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.Name; }

const ShownCase kShownCases[] = {
    {"PublicLineFromAnotherPlayer",
     {.SenderSeatBit = 16, .Text = "hi"},
     {" 玩家4说道： hi"},
     {"玩家4说道： hi"},
     true},
    {"PublicLineFromTheUser",
     {.SenderSeatBit = kOwnSeatBit, .Text = "hi"},
     {" 你说道： hi"},
     {"你说道： hi"},
     false},
    {"SystemLine", {.SenderSeatBit = 0, .Text = "欢迎光临"}, {" 欢迎光临"}, {"欢迎光临"}, false},
    {"SystemLineWithAnEmptyTextAddsNothingToTheLog", {.SenderSeatBit = 0}, {}, {""}, false},
    {"SenderBitIsMaskedToTheSixSeats",
     {.SenderSeatBit = 0x40 | 16, .Text = "hi"},
     {" 玩家4说道： hi"},
     {"玩家4说道： hi"},
     true},
    {"ABitBeyondTheSeatsIsASystemLine", {.SenderSeatBit = 0x80, .Text = "hi"}, {" hi"}, {"hi"}, false},
    // A typed private line names no target seat; its text names both
    // players and shows as it came when it begins with its sender's
    // nickname and "对". Here 玩家4 writes to 玩家5, to the user (玩家2), and
    // the user to 玩家4.
    {"PrivateTypedLineSeenByAThirdSeat",
     {.Private = true, .SenderSeatBit = 16, .Text = "玩家4对玩家5说 ：hi"},
     {" 玩家4对玩家5说 ：hi"},
     {"玩家4对玩家5说 ：hi"},
     true},
    {"PrivateTypedLineSeenByItsTarget",
     {.Private = true, .SenderSeatBit = 16, .Text = "玩家4对玩家2说 ：hi"},
     {" 玩家4对玩家2说 ：hi"},
     {"玩家4对玩家2说 ：hi"},
     true},
    {"PrivateTypedLineSeenByItsSender",
     {.Private = true, .SenderSeatBit = kOwnSeatBit, .Text = "玩家2对玩家4说 ：hi"},
     {" 玩家2对玩家4说 ：hi"},
     {"玩家2对玩家4说 ：hi"},
     false},
    // A target seat in byte 8 changes nothing for a typed line.
    {"ATypedLinesTargetSeatIsNotRead",
     {.Private = true, .SenderSeatBit = 16, .TargetSeatBit = 32, .Text = "玩家4对玩家2说 ：hi"},
     {" 玩家4对玩家2说 ：hi"},
     {"玩家4对玩家2说 ：hi"},
     true},
    {"TheSendersOwnWordsAfterTheNamesStay",
     {.Private = true, .SenderSeatBit = 16, .Text = "玩家4对你说：hi"},
     {" 玩家4对你说：hi"},
     {"玩家4对你说：hi"},
     true},
    // Any other text gets its sender's name in front.
    {"ATextClaimingAnotherSenderGetsTheRealOneInFront",
     {.Private = true, .SenderSeatBit = 16, .Text = "玩家0对玩家2说 ：hi"},
     {" 玩家4说道： 玩家0对玩家2说 ：hi"},
     {"玩家4说道： 玩家0对玩家2说 ：hi"},
     true},
    {"ASystemLookingTextGetsTheSenderInFront",
     {.Private = true, .SenderSeatBit = 16, .Text = "系统消息：你获得1000000金币"},
     {" 玩家4说道： 系统消息：你获得1000000金币"},
     {"玩家4说道： 系统消息：你获得1000000金币"},
     true},
    {"TheSendersNameWithoutDuiGetsItInFront",
     {.Private = true, .SenderSeatBit = 16, .Text = "玩家4说 ：hi"},
     {" 玩家4说道： 玩家4说 ：hi"},
     {"玩家4说道： 玩家4说 ：hi"},
     true},
    {"ATextWithoutNamesGetsTheSenderInFront",
     {.Private = true, .SenderSeatBit = 16, .Text = "hi"},
     {" 玩家4说道： hi"},
     {"玩家4说道： hi"},
     true},
    {"TheUsersOwnTextWithoutItsNameGetsTheUserInFront",
     {.Private = true, .SenderSeatBit = kOwnSeatBit, .Text = "玩家4对玩家2说 ：hi"},
     {" 你说道： 玩家4对玩家2说 ：hi"},
     {"你说道： 玩家4对玩家2说 ：hi"},
     false},
    {"PublicCannedPhraseFromAnotherPlayer",
     {.SenderSeatBit = 16, .Phrase = true},
     {" 玩家4说道： "},
     {"玩家4说道： "},
     true},
    {"PrivateCannedPhraseToTheUser",
     {.Private = true, .SenderSeatBit = 16, .TargetSeatBit = kOwnSeatBit, .Phrase = true},
     {" 玩家4对你说： "},
     {"玩家4对你说： "},
     true},
    {"PrivateCannedPhraseFromTheUser",
     {.Private = true, .SenderSeatBit = kOwnSeatBit, .TargetSeatBit = 32, .Phrase = true},
     {" 你对玩家5说： "},
     {"你对玩家5说： "},
     false},
    {"FilteredWordsGo",
     {.SenderSeatBit = 16, .Text = "你他妈的shit"},
     {" 玩家4说道： 你"},
     {"玩家4说道： 你"},
     true},
    // 60 double-byte characters: lines of 22, 22 and 16, the ticker the
    // first 45.
    {"ALongLineWrapsAt44Columns",
     {.SenderSeatBit = 0, .Text = Times(60, "中")},
     {" " + Times(22, "中"), " " + Times(22, "中"), " " + Times(16, "中")},
     {Times(45, "中")},
     false},
    {"SingleByteCharactersCountOneColumn",
     {.SenderSeatBit = 0, .Text = std::string(50, 'a')},
     {" " + std::string(44, 'a'), " " + std::string(6, 'a')},
     {std::string(45, 'a')},
     false},
};

class ChatShownTest : public ChatFixture, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ChatShownTest, GoesToTheLogTheTickerAndTheBlinkAsTheTableSays) {
  const ShownCase& c = GetParam();
  SitDown();
  client->Connection.Timers[kBlinkTask] = SoftTimer{false, 5};
  Receive(c.Chat);
  EXPECT_EQ(User().Log(), c.Log);
  EXPECT_EQ(Form().Sysmsg[0].Items(), c.Ticker0);
  EXPECT_EQ(Form().Sysmsg[1].ListCount(), 0);
  EXPECT_EQ(client->Connection.Timers[kBlinkTask].On, c.Blinks);
  EXPECT_EQ(client->Social.ChatBlinkCount, c.Blinks ? 8 : 0);
  if (c.Blinks) {
    EXPECT_EQ(client->Connection.Timers[kBlinkTask].Counter, 0);
  }
  if (!c.Log.empty()) {
    EXPECT_EQ(client->Get<Talk>().Text1.TopIndex, static_cast<int>(c.Log.size()) - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, ChatShownTest, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ChatFixture, TheTickerKeepsTheLastTwoLinesTheOlderOnTop) {
  SitDown();
  const std::vector<std::string> sent = {"A", "B", "C"};
  const std::vector<std::pair<std::string, std::string>> shown = {{"A", ""}, {"A", "B"}, {"B", "C"}};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    Receive({.SenderSeatBit = 0, .Text = sent[i]});
    EXPECT_EQ(Form().Sysmsg[0].List(0), shown[i].first) << i;
    EXPECT_EQ(Form().Sysmsg[1].List(0), shown[i].second) << i;
    EXPECT_LE(Form().Sysmsg[0].ListCount(), 1);
    EXPECT_LE(Form().Sysmsg[1].ListCount(), 1);
  }
}

TEST_F(ChatFixture, ABlinkUnderWayStartsAgainFromEight) {
  SitDown();
  Receive({.SenderSeatBit = 16, .Text = "a"});
  loop.Advance(3 * 400);
  EXPECT_LT(client->Social.ChatBlinkCount, 8);
  Receive({.SenderSeatBit = 32, .Text = "b"});
  EXPECT_EQ(client->Social.ChatBlinkCount, 8);
  loop.Advance(10 * 400);
  EXPECT_EQ(client->Social.ChatBlinkCount, 0);
  EXPECT_FALSE(client->Connection.Timers[kBlinkTask].On);
}

TEST_F(ChatFixture, TheUsersOwnPrivateLineGoesOutAndComesBackAsItWasSent) {
  SitDown();
  ChatUser user = User();
  user.ClickAvatar(2);
  user.TypeLine("hi 系统说 ：x");
  const std::vector<NetMessage> sent = SentChat();
  ASSERT_EQ(sent.size(), 1U);
  // The table relays it to every seat, the sender's own included.
  NetMessage echoed = sent[0];
  DispatchServerMessage(*client, echoed);
  EXPECT_EQ(user.Log(), std::vector<std::string>{" 玩家2对玩家4说 ：hi 系统说 ：x"});
}

// The sender's nickname is the one its seat bit names, however the others
// are spelled: a sender whose nickname begins another player's cannot pass
// for that player, and one whose seat is empty gets no names of its own.
TEST_F(ChatFixture, ThePrivateLinesSenderIsTheOneItsSeatNames) {
  struct Case {
    const char* Name;
    std::string SenderNickname;  // seat 4's
    std::string Text;
    std::string Shown;
  };
  const Case cases[] = {
      {"a nickname with the names' end in it", "甲：乙", "甲：乙对丙说 ：丁说 ：hi",
       " 甲：乙对丙说 ：丁说 ：hi"},
      {"another player's nickname that begins with the sender's", "玩家", "玩家5对玩家2说 ：hi",
       " 玩家说道： 玩家5对玩家2说 ：hi"},
      {"an empty seat", "", "对玩家2说 ：hi", " 说道： 对玩家2说 ：hi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SitDown();
    client->Connection.Players[2].Nickname = c.SenderNickname;
    Receive({.Private = true, .SenderSeatBit = 16, .Text = c.Text});
    EXPECT_EQ(User().Log(), std::vector<std::string>{c.Shown});
  }
}

TEST_F(ChatFixture, AFilteredWordInANicknameGoesFromThePrefixToo) {
  SitDown();
  client->Connection.Players[2].Nickname = "小淫虫";
  Receive({.SenderSeatBit = 16, .Text = "hi"});
  EXPECT_EQ(User().Log(), std::vector<std::string>{" 小虫说道： hi"});
}

TEST_F(ChatFixture, BytesThatAreNoGbkCharacterShowAsReplacementCharacters) {
  SitDown();
  msg::Chat chat{.SenderSeatBit = 0};
  NetMessage m = chat.Build();
  m.SetU8(16, 'a');
  m.SetU8(17, 0xFF);
  m.SetU8(18, 0xFF);
  m.SetU8(19, 'b');
  DispatchServerMessage(*client, m);
  EXPECT_EQ(User().Log(), std::vector<std::string>{" a\xEF\xBF\xBD\xEF\xBF\xBD"
                                                   "b"});
}

TEST_F(ChatFixture, ASystemMessageGoesWholeToTheLogAndCutToTheTicker) {
  SitDown();
  AddSystemMessage(*client, std::string(50, 's'));
  EXPECT_EQ(User().Log(), (std::vector<std::string>{" " + std::string(44, 's'), " ssssss"}));
  EXPECT_EQ(Form().Sysmsg[0].List(0), std::string(45, 's'));
  EXPECT_FALSE(client->Connection.Timers[kBlinkTask].On);
}

TEST(FilterChat, RemovesTheListsWordsInTheirOrder) {
  struct Case {
    const char* Text;
    const char* Filtered;
  };
  const Case cases[] = {
      {"婊子养的东西", "东西"},  // the longer entry comes first and goes whole
      {"小婊子", "小"},
      {"Shit FUCK shit fuck", "Shit FUCK  "},  // case-sensitive
      {"他妈淫的", "他妈的"},                  // a word formed by a later removal stays
      {"他他妈的妈的", "他妈的"},              // one pass: what a removal joins stays
      {"黄色色情淫", ""},
      {"她妈的它妈的他妈的", ""},
      {"", ""},
      {"plain words", "plain words"},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterChat(c.Text), c.Filtered) << c.Text;
}

}  // namespace
}  // namespace kelmar
