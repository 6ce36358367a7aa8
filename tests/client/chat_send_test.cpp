// What the chat box and the toolbar's send button put on the wire: typed
// lines, private lines by an avatar click, the 800 ms limit with its
// notice, the spectator's Enter and the hidden command.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chat_fixture.h"

namespace kelmar {
namespace {

constexpr const char* kTooFast = "（发送消息太快！）";

// Relative seat 2 is seat 4: bit 16, nicknamed 玩家4; the user is 玩家2.
// A private line names its target only in its text: bytes 7 and 8 stay 0.
const WireBytes kPrivateLine = {{5, 1}, {6, kOwnSeatBit}};
// The text field starts at byte 16 and travels in GBK, while the literals here are UTF-8, so
// Chinese text must be converted before its bytes are compared.
WireBytes PrivateText(const std::string& text) { return Chars(16, Utf8ToGbk(text)); }
// A public line leaves byte 5 at 0, where a private one has 1; the own seat's bit is in byte 6 of
// both.
const WireBytes kPublic = {{6, kOwnSeatBit}};

// One row: Act plays the user, then the messages, the log and the box are compared with the row.
// Also has an empty default, so a row without a further check can leave it out and still be
// called.
struct SendCase {
  const char* Name;
  bool Spectator;
  std::function<void(ChatUser&)> Act;
  std::vector<WireBytes> Sent;  // the chat messages, in order, without code and token
  std::vector<std::string> Log;
  std::string BoxAfter;
  std::function<void(Client&)> Also = [](Client&) {};
};

// GoogleTest finds this by argument lookup and prints the row's name where it would otherwise dump
// the struct's bytes.
void PrintTo(const SendCase& c, std::ostream* os) { *os << c.Name; }

const SendCase kSendCases[] = {
    {"PublicLine", false, [](ChatUser& u) { u.TypeLine("hi"); }, {kPublic + Chars(16, "hi")}, {}, ""},
    {"PrivateLineCarriesBothNamesAndNoTargetSeat",
     false,
     [](ChatUser& u) {
       u.ClickAvatar(2);
       u.TypeLine("hi");
     },
     {kPrivateLine + PrivateText("玩家2对玩家4说 ：hi")},
     {},
     "",
     [](Client& c) { EXPECT_FALSE(c.Social.PrivateChat); }},
    {"SecondEnterWithin800msIsRefusedWithTheNotice",
     false,
     [](ChatUser& u) {
       // At 500 ms the limit still holds: the line is lost, since the box is emptied and the
       // notice in the log is the one trace of it.
       u.TypeLine("one");
       u.Wait(500);
       u.TypeLine("two");
     },
     {kPublic + Chars(16, "one")},
     {kTooFast},
     ""},
    {"EnterAfter900msIsTaken",
     false,
     [](ChatUser& u) {
       u.TypeLine("one");
       u.Wait(900);
       u.TypeLine("two");
     },
     {kPublic + Chars(16, "one"), kPublic + Chars(16, "two")},
     {},
     ""},
    {"RefusedEnterDoesNotRestartTheLimit",
     false,
     [](ChatUser& u) {
       // The third line comes 500 + 350 = 850 ms after the first but 350 ms after the refused one.
       // It goes out, so the limit runs from the last Enter that was taken.
       u.TypeLine("one");
       u.Wait(500);
       u.TypeLine("two");
       u.Wait(350);
       u.TypeLine("three");
     },
     {kPublic + Chars(16, "one"), kPublic + Chars(16, "three")},
     {kTooFast},
     ""},
    {"EmptyEnterArmsTheLimitAndSendsNothing",
     false,
     [](ChatUser& u) {
       // An Enter on an empty box counts as taken although nothing goes out, which is why the line
       // typed 100 ms later meets the notice.
       u.Enter();
       u.Wait(100);
       u.TypeLine("hi");
     },
     {},
     {kTooFast},
     ""},
    {"RefusedEnterOnAnEmptyBoxAddsNoNotice",
     false,
     [](ChatUser& u) {
       u.TypeLine("one");
       u.Wait(100);
       u.Enter();
     },
     {kPublic + Chars(16, "one")},
     {},
     ""},
    {"PrivateEnterOnAnEmptyBoxEndsThePrivateLineAndSendsNothing",
     false,
     [](ChatUser& u) {
       // Clearing the box leaves private mode on until Enter ends it. That Enter also arms the
       // limit, so 900 ms must pass before the next line, which then goes out as a public one.
       u.ClickAvatar(2);
       u.Form().Chat.Text.clear();
       u.Enter();
       u.Wait(900);
       u.TypeLine("hi");
     },
     {kPublic + Chars(16, "hi")},
     {},
     ""},
    {"PrivatePrefixAloneIsALineToo",
     false,
     [](ChatUser& u) {
       u.ClickAvatar(2);
       u.Enter();
     },
     {kPrivateLine + PrivateText("玩家2对玩家4说 ：")},
     {},
     "",
     [](Client& c) { EXPECT_FALSE(c.Social.PrivateChat); }},
    {"TheBoxsFirstCharacterAlwaysMakesWayForTheOwnNickname",
     false,
     [](ChatUser& u) {
       // Sending replaces the first character, normally the 你 of the prefix, by the own nickname
       // without looking at what it is: hey you loses its h.
       u.ClickAvatar(2);
       u.Form().Chat.Text = "hey you";
       u.Enter();
     },
     {kPrivateLine + PrivateText("玩家2ey you")},
     {},
     ""},
    {"HiddenCommandSwitchesAutoPlayOffAndSendsTheSleepyLine",
     false,
     [](ChatUser& u) {
       // TurnSeconds starts at 1 so that the reset to 10 can be seen. The typed word itself does
       // not go out; the fixed line takes its place.
       u.client.Connection.AutoPlay = true;
       u.client.Connection.TurnSeconds = 1;
       u.TypeLine("boodvnakem");
     },
     {kPublic + Chars(16, Utf8ToGbk("想睡觉啦! Zzz..."))},
     {},
     "",
     [](Client& c) {
       EXPECT_FALSE(c.Connection.AutoPlay);
       EXPECT_EQ(c.Connection.TurnSeconds, 10);
     }},
    {"HiddenCommandWithACapitalIsSentAsTyped",
     false,
     [](ChatUser& u) {
       u.client.Connection.AutoPlay = true;
       u.TypeLine("boodvnakeM");
     },
     {kPublic + Chars(16, "boodvnakeM")},
     {},
     "",
     [](Client& c) { EXPECT_TRUE(c.Connection.AutoPlay); }},
    {"HiddenCommandInAPrivateLineIsText",
     false,
     [](ChatUser& u) {
       u.client.Connection.AutoPlay = true;
       u.ClickAvatar(2);
       u.TypeLine("boodvnakem");
     },
     {kPrivateLine + PrivateText("玩家2对玩家4说 ：boodvnakem")},
     {},
     "",
     [](Client& c) { EXPECT_TRUE(c.Connection.AutoPlay); }},
    {"SpectatorEnterNeitherSendsNorArmsNorEmpties",
     true,
     [](ChatUser& u) { u.TypeLine("hi"); },
     {},
     {},
     "hi",
     [](Client& c) { EXPECT_TRUE(c.Social.ChatAllowed); }},
    {"SpectatorToolbarSendStillSends",
     true,
     [](ChatUser& u) {
       // The spectator's Enter leaves hi in the box, and the toolbar button then sends that same
       // text.
       u.TypeLine("hi");
       u.Toolbar(kChatSendButton);
     },
     {kPublic + Chars(16, "hi")},
     {},
     ""},
    {"ToolbarSendIgnoresTheLimit",
     false,
     [](ChatUser& u) {
       // The first line's Enter has just armed the limit and no time passes, yet the button sends.
       // ChatAllowed is still false afterwards, so the button does not lift the limit either.
       u.TypeLine("one");
       u.Type("two");
       u.Toolbar(kChatSendButton);
     },
     {kPublic + Chars(16, "one"), kPublic + Chars(16, "two")},
     {},
     "",
     [](Client& c) { EXPECT_FALSE(c.Social.ChatAllowed); }},
    {"ToolbarSendOfAPrivateLine",
     false,
     [](ChatUser& u) {
       // ChatAllowed is still true after the send: the button does not arm the limit, unlike
       // Enter.
       u.ClickAvatar(2);
       u.Type("hi");
       u.Toolbar(kChatSendButton);
     },
     {kPrivateLine + PrivateText("玩家2对玩家4说 ：hi")},
     {},
     "",
     [](Client& c) { EXPECT_TRUE(c.Social.ChatAllowed); }},
    {"ToolbarSendMakesNoHiddenCommand",
     false,
     [](ChatUser& u) {
       u.client.Connection.AutoPlay = true;
       u.Type("boodvnakem");
       u.Toolbar(kChatSendButton);
     },
     {kPublic + Chars(16, "boodvnakem")},
     {},
     "",
     [](Client& c) { EXPECT_TRUE(c.Connection.AutoPlay); }},
    {"ToolbarSendOfAnEmptyBoxSendsNothing",
     false,
     [](ChatUser& u) { u.Toolbar(kChatSendButton); },
     {},
     {},
     ""},
};

class ChatSendTest : public ChatFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(ChatSendTest, SendsTheBytesOfTheTable) {
  const SendCase& c = GetParam();
  SitDown();
  client->Connection.SpectatorMode = c.Spectator;
  ChatUser user = User();
  c.Act(user);
  std::vector<WireBytes> sent;
  // Both sides are reduced to their nonzero bytes, so a row need not list the zero ones, and a
  // byte sent where the row has none still fails the comparison.
  for (const NetMessage& m : SentChat()) sent.push_back(NonZero(m));
  std::vector<WireBytes> expected;
  for (const WireBytes& bytes : c.Sent) expected.push_back(NonZero(WithBytes(SentChatBytes(bytes))));
  EXPECT_EQ(sent, expected);
  // Nothing sent is written to the log: the own lines come back from the
  // server.
  EXPECT_EQ(user.Log(), c.Log);
  EXPECT_EQ(Form().Chat.Text, c.BoxAfter);
  c.Also(*client);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Lines, ChatSendTest, ::testing::ValuesIn(kSendCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ChatFixture, TheNoticeScrollsTheLogToItsEndAndAKeyEmptiesALogOfMoreThan100Lines) {
  SitDown();
  ChatUser user = User();
  ListBox& log = client->Get<Talk>().Text1;
  for (int i = 0; i < 100; ++i) log.AddItem("line");
  user.TypeLine("one");
  user.TypeLine("two");
  ASSERT_EQ(log.ListCount(), 101);
  EXPECT_EQ(log.List(100), kTooFast);
  EXPECT_EQ(log.TopIndex, 100);
  user.Type("x");  // any key, not only Enter
  EXPECT_EQ(log.ListCount(), 0);
  log.AddItem("kept");
  for (int i = 0; i < 99; ++i) log.AddItem("line");
  user.Type("y");  // 100 lines are no more than 100
  EXPECT_EQ(log.ListCount(), 100);
}

TEST_F(ChatFixture, TheChatBoxFocusIsPublished) {
  SitDown();
  Form().Chat.GotFocus();
  EXPECT_TRUE(client->Social.ChatFocused);
  Form().Chat.LostFocus();
  EXPECT_FALSE(client->Social.ChatFocused);
}

}  // namespace
}  // namespace kelmar
