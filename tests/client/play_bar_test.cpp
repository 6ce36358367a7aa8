/*
 * Clicks the buttons of the play bar and checks the hand, the turn state, the pictures, the sounds
 * and the commands that result. The tests share the hand fixture and set flags such as MyTurn,
 * SortArmed and LastTrickAllowed directly before a click, because these decide whether a button
 * acts at all. Time moves only when a test advances the loop, which drives both the turn clock and
 * the three-second view of the last trick.
 */
#include "play/play_bar.h"

#include <gtest/gtest.h>

#include "own_hand_fixture.h"
#include "shared/numeric.h"
#include "shared/messages/hand.h"

namespace kelmar {
namespace {

class PlayBarTest : public OwnHandFixture {
 protected:
  void Click(int button) { Form().Operation[button].Click(); }
  std::string Effect(const char* file) { return client->Connection.ProgramFolder + file; }
  // Puts the focus elsewhere, to see whether a click gives it to the chat box.
  void FocusAway() {
    // The form is shown before the focus is set, and the focus goes to the table picture so that a
    // later move to the chat box is visible.
    Form().Visible = true;
    Form().Pic1.SetFocus();
  }
  bool ChatFocused() { return Form().ActiveControl() == &Form().Chat; }
};

// Nine runs: all six buttons without the login, then buttons 0 to 2 with it. Every state a working
// button would change is set beforehand, so an unwanted effect shows.
TEST_F(PlayBarTest, TheTurnButtonsOutsideTheOwnTurnOrWithoutTheLoginOnlyHideTheNotice) {
  for (bool loggedIn : {false, true}) {
    for (int button = 0; button <= 5; ++button) {
      // Outside the own turn only the turn buttons 0..2 are shut.
      if (loggedIn && button > 2) continue;
      SCOPED_TRACE(testing::Message() << "button " << button << " logged in " << loggedIn);
      NewHand();
      Deal({Natural(13), Natural(9), Natural(9, kHearts), Natural(4)});
      OwnTurn();
      client->Play.MyTurn = false;
      client->Play.SortArmed = true;
      client->Play.LastTrickAllowed = true;
      client->Connection.TimeoutCount = 2;
      client->Connection.LoggedIn = loggedIn;
      Raise({1});
      ShowInvalidPlayNotice(*client);
      FocusAway();
      Click(button);
      // Restored right after the click, so the next run prepares its hand logged in.
      client->Connection.LoggedIn = true;
      EXPECT_FALSE(client->AppForms.Find<ChuPai>()->Visible);
      EXPECT_EQ(RaisedItems(), std::vector<int>{1});
      EXPECT_EQ(client->Connection.TimeoutCount, 2);
      EXPECT_TRUE(client->Play.SortArmed);
      EXPECT_TRUE(client->Play.LastTrickAllowed);
      EXPECT_FALSE(ChatFocused());
      EXPECT_TRUE(Commands().empty());
    }
  }
}

// Slot 2 holds the 4, which is the value the parsed command must carry.
TEST_F(PlayBarTest, PlayPlaysTheRaisedCardsAndForgivesTheTimeouts) {
  Deal({Natural(13), Natural(9), Natural(4)});
  OwnTurn();
  FreeLead();
  client->Connection.TimeoutCount = 2;
  Raise({2});
  FocusAway();
  Click(kPlayButton);
  EXPECT_EQ(client->Connection.TimeoutCount, 0);
  EXPECT_TRUE(ChatFocused());
  const std::vector<NetMessage> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(msg::PlayCommand::Parse(sent[0]).Cards[0].Value, 4);
}

TEST_F(PlayBarTest, PassSendsExactlyOnePassAndEndsTheOwnTurnAtOnce) {
  Deal({Natural(13), Natural(9), Natural(4)});
  OwnTurn();
  ToBeat({Natural(14)});
  client->Connection.TimeoutCount = 1;
  Raise({0, 2});
  // Cleared so that the check below can tell whether the pass gave the button its picture again.
  Form().Operation[0].Picture = nullptr;
  Click(kPassButton);

  EXPECT_EQ(client->Table.SoundFileLoaded, Effect("/../common/pk/sys080.wav"));
  EXPECT_EQ(client->Connection.TimeoutCount, 0);
  EXPECT_TRUE(RaisedItems().empty());
  const PlayState& play = client->Play;
  EXPECT_FALSE(play.MyTurn);
  EXPECT_FALSE(play.CanPlay);
  EXPECT_FALSE(client->Connection.Timers[kTurnTimerTask].On);
  EXPECT_FALSE(Form().Number.Visible);
  EXPECT_FALSE(Form().Time_Img.Visible);
  for (int button = 0; button <= 2; ++button) {
    SCOPED_TRACE(button);
    const Image& bar = Form().Operation[button];
    EXPECT_FALSE(bar.Visible);
    EXPECT_FALSE(bar.Enabled);
    ASSERT_TRUE(bar.Picture.Get());
    // The ids come in groups of three for each button, and the first of a group is the one shown
    // now: index 0, 3 or 6.
    EXPECT_EQ(bar.Picture->ResourceId, TextToInt16(play.Ids.PlayBarPictureIds[3 * button]));
  }
  const std::vector<NetMessage> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Expected(kPassSubCode));

  // The clock that the pass stopped never runs out into a second pass.
  loop.Advance(20000);
  // The pass was already taken out by the earlier call to Commands, so anything found here would
  // have been sent by the clock.
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(client->Connection.TimeoutCount, 0);
}

// On a free lead the hint takes both fours, not a single one, and the 13 raised by the user goes
// down first.
TEST_F(PlayBarTest, HintLowersTheUsersCardsAndRaisesItsOwnWithItsSound) {
  Deal({Natural(13), Natural(9), Natural(4), Natural(4, kHearts)});
  OwnTurn();
  FreeLead();
  Raise({0});
  Click(kHintButton);
  EXPECT_EQ(client->Table.SoundFileLoaded, Effect("/../common/pk/sys110.wav"));
  EXPECT_EQ(RaisedItems(), (std::vector<int>{2, 3}));
  // A raised card lies 20 above the hand's line.
  EXPECT_EQ(Picture(2).Top, client->Play.OwnHandTop - 20);
  EXPECT_TRUE(Commands().empty());
}

// No turn is opened here, and the first click finds nothing raised, which must change nothing.
TEST_F(PlayBarTest, RestoreLowersEveryRaisedCardAtAnyTime) {
  Deal({Natural(13), Natural(9), Natural(4)});
  Click(kRestoreButton);
  EXPECT_TRUE(RaisedItems().empty());
  Raise({0, 2});
  Click(kRestoreButton);
  EXPECT_TRUE(RaisedItems().empty());
  EXPECT_EQ(Picture(0).Top, client->Play.OwnHandTop);
}

TEST_F(PlayBarTest, SortAlternatesBetweenSortingAndArmingWhileAHandIsPlayed) {
  Deal({Natural(4), Natural(13), Natural(9)});
  client->Play.SortArmed = true;
  Click(kSortButton);
  EXPECT_FALSE(client->Play.SortArmed);
  EXPECT_EQ(HandCards(), (std::vector<CardValue>{Natural(13), Natural(9), Natural(4)}));

  // Puts a 3 in front of the 9 and the 4, so a sort on the next click would show by moving it.
  client->Play.custom[0].Slots[0].Value = Natural(3);
  Click(kSortButton);
  EXPECT_TRUE(client->Play.SortArmed);
  EXPECT_EQ(ValueOf(HandCards()[0]), 3);  // only armed: no sort

  // SortArmed is still true, so during a hand this click would sort; the 3 staying in front shows
  // that the missing hand alone stops it.
  client->Play.HandInProgress = false;
  Click(kSortButton);
  EXPECT_TRUE(client->Play.SortArmed);
  EXPECT_EQ(ValueOf(HandCards()[0]), 3);
}

TEST_F(PlayBarTest, LastTrickShowsThePreviousPlaysForThreeSecondsOnce) {
  Form().Visible = true;
  PlayState& play = client->Play;
  play.LastTrickAllowed = true;
  // Seat 3 shows its item 4 now and showed items 1, 2 before; the own seat
  // shows item 6 and showed item 5.
  play.TrickCards[3][0] = 4;
  play.TrickCards[3][kTrickCountEntry] = 1;
  play.PrevTrickCards[3][0] = 1;
  play.PrevTrickCards[3][1] = 2;
  play.PrevTrickCards[3][kTrickCountEntry] = 2;
  play.TrickCards[0][0] = 6;
  play.TrickCards[0][kTrickCountEntry] = 1;
  play.PrevTrickCards[0][0] = 5;
  play.PrevTrickCards[0][kTrickCountEntry] = 1;
  // The current plays start out visible and the previous ones hidden, so the click has to swap
  // both groups at both seats.
  Form().cardImage3[4].Visible = true;
  Form().cardImage0[6].Visible = true;

  // Lists seat 3's items 1, 2 and 4 and then the own seat's items 5 and 6, the order used by now
  // and before.
  auto shown = [&] {
    return std::vector<bool>{Form().cardImage3[1].Visible, Form().cardImage3[2].Visible,
                             Form().cardImage3[4].Visible, Form().cardImage0[5].Visible,
                             Form().cardImage0[6].Visible};
  };
  const std::vector<bool> now = {false, false, true, false, true};
  const std::vector<bool> before = {true, true, false, true, false};

  Click(kLastTrickButton);
  EXPECT_EQ(shown(), before);
  EXPECT_FALSE(play.LastTrickAllowed);
  loop.Advance(1000);
  // Hiding one picture by hand exposes a second press: if it acted, the picture would be shown
  // again.
  Form().cardImage3[1].Visible = false;  // a press within the view does nothing
  Click(kLastTrickButton);
  EXPECT_FALSE(Form().cardImage3[1].Visible);
  Form().cardImage3[1].Visible = true;

  // With the 1000 already passed this reaches 3000, and one tick more lets the timer fire.
  loop.Advance(2000 + kTickMs);
  EXPECT_EQ(shown(), now);
  EXPECT_TRUE(play.LastTrickAllowed);
  EXPECT_FALSE(Form().Timerformer.Enabled);

  // The button works again once the view has ended, as the timer gave the permission back.
  Click(kLastTrickButton);
  EXPECT_EQ(shown(), before);
  loop.Advance(3000 + kTickMs);
  EXPECT_EQ(shown(), now);

  // Outside a hand the button does nothing.
  play.HandInProgress = false;
  Click(kLastTrickButton);
  EXPECT_EQ(shown(), now);
  EXPECT_TRUE(play.LastTrickAllowed);
}

// The row claims 200 cards and holds -1 and 40 as items. The view must open and close again all
// the same, which the returned permission shows.
TEST_F(PlayBarTest, TrickEntriesThatNameNoCardPictureAreLeftAlone) {
  PlayState& play = client->Play;
  play.LastTrickAllowed = true;
  play.TrickCards[2][0] = -1;
  play.TrickCards[2][1] = 40;
  play.TrickCards[2][kTrickCountEntry] = 200;
  play.PrevTrickCards[2][0] = 9;
  play.PrevTrickCards[2][kTrickCountEntry] = 1;
  Click(kLastTrickButton);
  loop.Advance(3000 + kTickMs);
  EXPECT_TRUE(play.LastTrickAllowed);
}

}  // namespace
}  // namespace kelmar
