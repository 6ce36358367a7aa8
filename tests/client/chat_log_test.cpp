// The chat log window: shown over the table and hidden again by the click
// area over the ticker's arrows and the toolbar's chat button, hidden by
// its close strip and by Alt then C in its list.
#include <gtest/gtest.h>

#include "chat_fixture.h"
#include "connection/connection.h"
#include "platform/forms/raise.h"

namespace kelmar {
namespace {

using ChatLogTest = ChatFixture;

TEST_F(ChatLogTest, ShownOverTheTableByTheWindowsOrTheTablesSize) {
  struct Case {
    int Width;
    int Height;
    double Top;  // twips
    double Left;
  };
  // The table window at 1500, 750 twips; on 1280 x 1024 the table lies
  // inside the frame at 120, 300.
  const Case cases[] = {
      {1280, 1024, 750 + 300 + 0.66 * 11520, 1500 + 120 + 0.30 * 15360},
      {1024, 768, 750 + 0.66 * 11520, 1500 + 0.30 * 15360},
      {800, 600, 750 + 0.60 * 9000, 1500 + 0.27 * 12000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
    screen.Width = c.Width;
    screen.Height = c.Height;
    SitDown();
    Form().Left = 1500;
    Form().Top = 750;
    RaiseClick(Form().Lbchat);
    Talk& talk = client->Get<Talk>();
    EXPECT_TRUE(talk.Visible);
    EXPECT_TRUE(talk.TopMost);
    EXPECT_DOUBLE_EQ(talk.Top, c.Top);
    EXPECT_DOUBLE_EQ(talk.Left, c.Left);
    EXPECT_EQ(talk.Caption, "聊天");
    RaiseClick(Form().Lbchat);
    EXPECT_FALSE(talk.Visible);
  }
}

TEST_F(ChatLogTest, TheToolbarsChatButtonTogglesItAndHidesThePhrases) {
  SitDown();
  huifu& phrases = client->Get<huifu>();
  phrases.Visible = true;
  User().Toolbar(kChatLogButton);
  EXPECT_FALSE(phrases.Visible);
  EXPECT_TRUE(client->Get<Talk>().Visible);
  User().Toolbar(kChatLogButton);
  EXPECT_FALSE(client->Get<Talk>().Visible);
}

TEST_F(ChatLogTest, TheCloseStripAndAltThenCHideIt) {
  SitDown();
  RaiseClick(Form().Lbchat);
  Talk& talk = client->Get<Talk>();
  RaiseClick(talk.Label1);
  EXPECT_FALSE(talk.Visible);

  const auto keyDown = [&](int code) {
    int key = code;
    talk.Text1.KeyDown(key, 0);
  };
  talk.Visible = true;
  keyDown(18);
  keyDown(65);  // any other key in between resets the chord
  keyDown(67);
  EXPECT_TRUE(talk.Visible);
  keyDown(65);
  keyDown(18);
  keyDown(67);
  EXPECT_FALSE(talk.Visible);
  EXPECT_EQ(client->Social.AltCLatch, (std::array<std::int16_t, 2>{0, 0}));
}

TEST_F(ChatLogTest, TheLogFillsWhileHiddenAndLeavingTheTableEmptiesIt) {
  SitDown();
  Receive({.SenderSeatBit = 16, .Text = "hi"});
  EXPECT_FALSE(client->Get<Talk>().Visible);
  EXPECT_EQ(client->Get<Talk>().Text1.ListCount(), 1);
  ResetTable(*client);
  EXPECT_EQ(client->Get<Talk>().Text1.ListCount(), 0);
}

}  // namespace
}  // namespace kelmar
