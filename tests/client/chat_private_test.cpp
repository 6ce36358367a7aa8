// Private lines by an avatar click: the prefix the click writes, a click on
// another player that readdresses the line, and the clicks that only note
// the seat.
#include <gtest/gtest.h>

#include <string>

#include "chat_fixture.h"
#include "play/play.h"
#include "social/social.h"

namespace kelmar {
namespace {

using PrivateLineTest = ChatFixture;

// Relative seat 2 is the fourth seat, whose bit is 1 << 4 = 16. The prefix 你对玩家4说 ： has eight
// characters, so the caret at its end is 8: positions count characters, not bytes.
TEST_F(PrivateLineTest, AClickOnAPlayerStartsAPrivateLineWithTheCaretAtItsEnd) {
  SitDown();
  ShowInvalidPlayNotice(*client);
  User().ClickAvatar(2);
  SocialState& s = client->Social;
  EXPECT_EQ(Form().Chat.Text, "你对玩家4说 ：");
  EXPECT_EQ(Form().Chat.SelStart, 8);
  EXPECT_EQ(Form().ActiveControl(), &Form().Chat);
  EXPECT_TRUE(s.PrivateChat);
  EXPECT_EQ(s.ClickedSeatBit, 16);
  EXPECT_EQ(s.PrivateTargetSeatBit, 16);
  EXPECT_FALSE(client->AppForms.Find<ChuPai>()->Visible);
}

// The second click swaps the prefix and keeps what follows it: eight prefix characters plus the
// five of hello put the caret at 13, and relative seat 3 gives bit 1 << 5 = 32.
TEST_F(PrivateLineTest, AClickOnAnotherPlayerKeepsTheTypedText) {
  SitDown();
  User().ClickAvatar(2);
  User().Type("hello");
  User().ClickAvatar(3);
  EXPECT_EQ(Form().Chat.Text, "你对玩家5说 ：hello");
  EXPECT_EQ(client->Social.PrivateTargetSeatBit, 32);
  EXPECT_EQ(Form().Chat.SelStart, 13);
}

// A nickname with a full-width colon in it: the text kept and the text sent
// is what follows the prefix, not what follows the first colon.
TEST_F(PrivateLineTest, ANicknameWithAColonKeepsThePrefixWhole) {
  SitDown();
  client->Connection.Players[2].Nickname = "甲：乙";
  User().ClickAvatar(2);
  User().Type("hello");
  EXPECT_EQ(Form().Chat.Text, "你对甲：乙说 ：hello");
  User().ClickAvatar(3);
  EXPECT_EQ(Form().Chat.Text, "你对玩家5说 ：hello");
  User().ClickAvatar(2);
  User().Enter();
  const std::vector<NetMessage> sent = SentChat();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(msg::Chat::Parse(sent[0]).Text, "玩家2对甲：乙说 ：hello");
  EXPECT_EQ(msg::Chat::Parse(sent[0]).TargetSeatBit, 0);
}

// Without its leading 你 the text no longer starts with the prefix the click wrote, so the cut
// falls back to the first full-width colon. With no colon there is nothing to cut, and the whole
// text follows the new prefix.
TEST_F(PrivateLineTest, AnEditedPrefixIsReplacedFromTheFirstColon) {
  SitDown();
  User().ClickAvatar(2);
  Form().Chat.Text = "对玩家4说 ：hello";
  User().ClickAvatar(3);
  EXPECT_EQ(Form().Chat.Text, "你对玩家5说 ：hello");
  Form().Chat.Text = "no colon";
  User().ClickAvatar(2);
  EXPECT_EQ(Form().Chat.Text, "你对玩家4说 ：no colon");
}

TEST_F(PrivateLineTest, ClicksThatOnlyNoteTheSeat) {
  struct Case {
    const char* Name;
    int Avatar;
    std::string Box;
    bool EmptySeat;
  };
  const Case cases[] = {
      {"the own avatar", 0, "", false},
      {"a public line already typed", 2, "abc", false},
      {"an empty seat", 2, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SitDown();
    if (c.EmptySeat) client->Connection.Players[c.Avatar].Nickname.clear();
    Form().Chat.Text = c.Box;
    User().ClickAvatar(c.Avatar);
    EXPECT_EQ(Form().Chat.Text, c.Box);
    EXPECT_FALSE(client->Social.PrivateChat);
    // The clicked seat is noted even though no private line starts, while the private target stays
    // 0; the two fields must not be taken for one another.
    EXPECT_EQ(client->Social.ClickedSeatBit, client->Play.custom[c.Avatar].seat);
    EXPECT_EQ(client->Social.PrivateTargetSeatBit, 0);
  }
}

TEST_F(PrivateLineTest, ADoubleClickWritesThePrefixWithoutFocusCaretOrNotice) {
  SitDown();
  ShowInvalidPlayNotice(*client);
  // The caret is put at 0 first, so that a move to the prefix's end, as a single click makes,
  // would show.
  Form().Chat.SelStart = 0;
  User().DoubleClickAvatar(3);
  EXPECT_EQ(Form().Chat.Text, "你对玩家5说 ：");
  EXPECT_EQ(Form().Chat.SelStart, 0);
  EXPECT_NE(Form().ActiveControl(), &Form().Chat);
  EXPECT_TRUE(client->Social.PrivateChat);
  EXPECT_EQ(client->Social.PrivateTargetSeatBit, 32);
  EXPECT_TRUE(client->AppForms.Find<ChuPai>()->Visible);
}

TEST_F(PrivateLineTest, ThePluginsPrivateChatRequestClicksTheAvatar) {
  SitDown();
  // The argument is a relative seat: the user sits at 2, so 4 leads to (2 + 4) % 6 = 0, 玩家0. The
  // values 6 and -1 tried below lie just outside 0 to 5.
  Tou_Click(*client, 4);
  EXPECT_EQ(Form().Chat.Text, "你对玩家0说 ：");
  // Outside the seats nothing happens.
  Form().Chat.Text.clear();
  client->Social.PrivateChat = false;
  Tou_Click(*client, 6);
  Tou_Click(*client, -1);
  EXPECT_EQ(Form().Chat.Text, "");
}

}  // namespace
}  // namespace kelmar
