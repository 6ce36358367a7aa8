/*
 * Drives the mouse handlers of the own cards and of the table picture and checks what follows:
 * cards raised or lowered, sounds loaded, commands sent, boards closed. The tests deal a known
 * hand through the fixture, set the turn and login state directly on the client, and then fire
 * MouseDown on the controls. Card items are numbered in the order of the Deal list.
 */
#include <gtest/gtest.h>

#include "own_hand_fixture.h"
#include "platform/forms/constants.h"
#include "view/talk_form.h"
#include "view/score_forms.h"
#include "shared/messages/hand.h"

namespace kelmar {
namespace {

class CardClicksTest : public OwnHandFixture {
 protected:
  void Press(int item, int button) { Form().cardImage0[item].MouseDown(button, 0, 10, 10); }
  std::string Effect(const char* file) { return client->Connection.ProgramFolder + file; }
};

TEST_F(CardClicksTest, ALeftClickRaisesAHandCardByAFifthOfItsHeightAndTheNextLowersIt) {
  Deal({Natural(13), Natural(9), Natural(4)});
  // Outside the own turn as well as on it.
  for (bool ownTurn : {false, true}) {
    SCOPED_TRACE(ownTurn);
    // Both flags change together, so the two passes cover a seat that may play and one that may
    // not.
    client->Play.MyTurn = client->Play.CanPlay = ownTurn;
    const std::int16_t top = client->Play.OwnHandTop;
    Press(1, kLeftButton);
    // Tops grow downwards, so a raised card has the smaller value: its resting top less a fifth of
    // its height.
    EXPECT_DOUBLE_EQ(Picture(1).Top, top - Picture(1).Height / 5);
    EXPECT_EQ(client->Table.SoundPath, Effect("/../common/pk/sys020.wav"));
    EXPECT_EQ(client->Table.SoundFileLoaded, client->Table.SoundPath);
    EXPECT_EQ(client->Table.SoundFileVolume, 0);
    Press(1, kLeftButton);
    EXPECT_EQ(Picture(1).Top, top);
    EXPECT_EQ(client->Table.SoundPath, Effect("/../common/pk/sys030.wav"));
    // A card raised by the hint counts as raised and is lowered too.
    Picture(2).Top = top - 20;
    // The card has to land on OwnHandTop itself, however far above it the card was put.
    Press(2, kLeftButton);
    EXPECT_EQ(Picture(2).Top, top);
  }
  // Raising and lowering stay local: after both passes nothing has been sent.
  EXPECT_TRUE(Commands().empty());
}

TEST_F(CardClicksTest, ClicksMakeNoSoundWhileTheCardSoundsAreOff) {
  Deal({Natural(13), Natural(9)});
  client->Table.SoundOn = false;
  // Emptied first, so that a file name left from earlier cannot be mistaken for a sound loaded by
  // the click.
  client->Table.SoundFileLoaded.clear();
  Press(0, kLeftButton);
  EXPECT_TRUE(IsRaised(0));
  EXPECT_TRUE(client->Table.SoundFileLoaded.empty());
}

TEST_F(CardClicksTest, OnlyCardsStillInTheHandAnswerTheLeftButton) {
  Deal({Natural(13), Natural(13, kHearts), Natural(4)});
  OwnTurn();
  FreeLead();
  Raise({0, 1});
  Press(0, kRightButton);  // plays the pair
  // The rest means something only if the pair really left the hand, 3 - 2 = 1, so a failure stops
  // the test here.
  ASSERT_EQ(client->Play.custom[0].CardsHeld, 1);
  // Read after the play, as the click is to be compared with where the played card lies now.
  const double playedTop = Picture(0).Top;
  Press(0, kLeftButton);
  EXPECT_EQ(Picture(0).Top, playedTop);
  // The middle and other buttons do nothing either.
  Press(2, kMiddleButton);
  EXPECT_FALSE(IsRaised(2));
}

// The three flags in the middle are the state before the click; plays is the expected outcome.
struct RightClickCase {
  const char* what;
  bool canPlay;
  bool myTurn;
  bool loggedIn;
  bool plays;
};

TEST_F(CardClicksTest, ARightClickPlaysTheRaisedCardsOnlyOnTheOwnTurnWhileLoggedIn) {
  const RightClickCase cases[] = {
      {"own turn", true, true, true, true},
      {"the turn's play already made", false, true, true, false},
      {"another seat's turn", true, false, true, false},
      {"the link is down", true, true, false, false},
  };
  enum Where { kOnCard, kOnTable, kOnSmallTable };
  for (Where where : {kOnCard, kOnTable, kOnSmallTable}) {
    for (const RightClickCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << " at " << where);
      // A successful play uses up a card, so each of the 3 x 4 = 12 combinations starts from a new
      // hand.
      NewHand();
      Deal({Natural(13), Natural(9), Natural(4)});
      OwnTurn();
      FreeLead();
      // Written after OwnTurn and FreeLead, so that the values of the case are the ones in force
      // at the click.
      client->Play.CanPlay = c.canPlay;
      client->Play.MyTurn = c.myTurn;
      client->Connection.LoggedIn = c.loggedIn;
      Raise({1});
      // The click falls on card 0 while card 1 is the raised one; this separates the card clicked
      // from the cards played.
      if (where == kOnCard) Press(0, kRightButton);
      if (where == kOnTable) Form().Pic1.MouseDown(kRightButton, 0, 500, 300);
      if (where == kOnSmallTable) Form().Pic2.MouseDown(kRightButton, 0, 500, 300);
      // Restored so that the next combination does not begin with the link down.
      client->Connection.LoggedIn = true;
      const std::vector<NetMessage> sent = Commands();
      EXPECT_EQ(sent.size(), c.plays ? 1u : 0u);
      EXPECT_EQ(client->Play.custom[0].CardsHeld, c.plays ? 2 : 3);
      if (c.plays) {
        // The 9 is the raised card 1; a 13 here would mean that the clicked card had been played
        // instead.
        EXPECT_EQ(msg::PlayCommand::Parse(sent[0]).Cards[0].Value, 9);
      }
    }
  }
}

TEST_F(CardClicksTest, AnyClickOnTheTableClosesTheBoardsTheChatLogAndTheNoticeAndFocusesTheChatBox) {
  Form().Visible = true;
  for (int button : {kLeftButton, kRightButton}) {
    SCOPED_TRACE(button);
    client->Get<Score>().Visible = true;
    client->Get<Hero>().Visible = true;
    client->Get<Talk>().Visible = true;
    ShowInvalidPlayNotice(*client);
    Form().Pic1.MouseDown(button, 0, 500, 300);
    EXPECT_FALSE(client->Get<Score>().Visible);
    EXPECT_FALSE(client->Get<Hero>().Visible);
    EXPECT_FALSE(client->Get<Talk>().Visible);
    // Find gives null for a form that was never loaded, so this relies on the notice having been
    // shown above.
    EXPECT_FALSE(client->AppForms.Find<ChuPai>()->Visible);
    EXPECT_EQ(Form().ActiveControl(), &Form().Chat);
    // Takes the focus away from the chat box again; otherwise the second pass could succeed on the
    // focus left by the first.
    Form().Pic1.SetFocus();
  }
}

TEST_F(CardClicksTest, ARightClickOnTheTableWhileTheLinkIsDownKeepsTheBoardsOpen) {
  Deal({Natural(13), Natural(9)});
  // With the own turn set, the missing login is what makes this right click differ from one that
  // plays.
  OwnTurn();
  client->Connection.LoggedIn = false;
  client->Get<Score>().Visible = true;
  Form().Pic1.MouseDown(kRightButton, 0, 500, 300);
  EXPECT_TRUE(client->Get<Score>().Visible);
}

TEST_F(CardClicksTest, TheTableClickDoesNotLoadBoardsThatWereNeverShown) {
  Form().Pic1.MouseDown(kLeftButton, 0, 500, 300);
  // Find is used because it can report a missing form as null, while Get returns a reference and
  // cannot.
  EXPECT_EQ(client->AppForms.Find<Score>(), nullptr);
  EXPECT_EQ(client->AppForms.Find<Talk>(), nullptr);
  EXPECT_EQ(client->AppForms.Find<ChuPai>(), nullptr);
}

}  // namespace
}  // namespace kelmar
