/*
 * Feeds turn messages to a client that has been dealt a hand and compares its play flags, table
 * images and clock with what is expected. SetUp plants marker values in the shared play and
 * connection state, so a field the handler leaves alone can be told from one it writes. A message
 * names the acting seat, the next seat and a trick state, and an empty card list makes it a pass.
 * Tests that depend on an earlier play or on visible images set these up before sending the
 * message under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards_fixture.h"
#include "platform/forms/colour.h"

namespace kelmar {
namespace {

// Differs from the turn lengths 1, 15 and 25 expected below, so finding 10 afterwards shows the
// handler wrote nothing. The cursor 7 (against 0) and the type 3 (against 0 and 1) work the same
// way.
constexpr std::int16_t kUntouchedSeconds = 10;
constexpr std::int16_t kUntouchedCursor = 7;
constexpr std::int16_t kUntouchedType = 3;

class TurnFixture : public CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    // The deal comes before the markers, so nothing it writes to these fields can replace them.
    Deal(MixedHand());
    PlayState& play = client->Play;
    client->Connection.TurnSeconds = kUntouchedSeconds;
    play.HintCursor = kUntouchedCursor;
    // Starts true so that the handler's clearing of it can be seen.
    play.OwnPlaySent = true;
    play.Last.LastPlayType = kUntouchedType;
  }

  // Seat 3 shows a play of two cards (items 0 and 1) from earlier.
  void SeatThreeShowsAPlay() {
    Turn(TurnMessage(3, 4, 0, {MakeCardValue(6, kSpades), MakeCardValue(6, kHearts)}));
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(Form().cardImage3[0].Visible);
    ASSERT_TRUE(Form().cardImage3[1].Visible);
  }
};

// One turn message: the trick state, whether the turn is the user's and
// whether the acting seat played one card (else it passed), with what the
// flags, the play bar, the trick and the clock show afterwards.
struct TurnStateCase {
  // States 0, 5 and 8 let the user play or pass, 1 and 9 start a new trick, 10 clears the trick
  // without offering buttons, and 11 and 200 offer no buttons and leave the trick standing.
  int State;
  bool OwnTurn;
  bool Played;
  // True just for the user's own turn in states 1 and 9.
  bool MustLead;
  bool PlayAndHint;  // play and hint buttons shown and enabled, hint cursor 0
  // Goes with an own turn in states 0, 5 and 8; whoever leads a trick cannot pass.
  bool PassButton;
  // State 0 sets 15 and state 1 sets 25; the other states keep the planted 10.
  std::int16_t TurnSeconds;
  // Clearing the trick wins over recording the play: with one card played, state 9 gives 0 while
  // state 8 gives 1. A pass that clears nothing keeps the planted 3.
  std::int16_t LastPlayType;  // a one-card play records type 1
  bool TrickCleared;          // seat 3's earlier play hidden
};

constexpr std::int16_t kKeptSeconds = kUntouchedSeconds;
constexpr std::int16_t kKeptType = kUntouchedType;

// A new trick frees the lead even when the message also reports a play.
constexpr TurnStateCase kTurnStates[] = {
    // State, own, played: lead, play+hint, pass, seconds, play type, cleared.
    {0, true, true, false, true, true, 15, 1, false},
    {0, true, false, false, true, true, 15, kKeptType, false},
    {0, false, true, false, false, false, 15, 1, false},
    {0, false, false, false, false, false, 15, kKeptType, false},
    {1, true, true, true, true, false, 25, 0, true},
    {1, true, false, true, true, false, 25, 0, true},
    {1, false, true, false, false, false, 25, 0, true},
    {1, false, false, false, false, false, 25, 0, true},
    {5, true, true, false, true, true, kKeptSeconds, 1, false},
    {5, true, false, false, true, true, kKeptSeconds, kKeptType, false},
    {5, false, true, false, false, false, kKeptSeconds, 1, false},
    {5, false, false, false, false, false, kKeptSeconds, kKeptType, false},
    {8, true, true, false, true, true, kKeptSeconds, 1, false},
    {8, true, false, false, true, true, kKeptSeconds, kKeptType, false},
    {8, false, true, false, false, false, kKeptSeconds, 1, false},
    {8, false, false, false, false, false, kKeptSeconds, kKeptType, false},
    {9, true, true, true, true, false, kKeptSeconds, 0, true},
    {9, true, false, true, true, false, kKeptSeconds, 0, true},
    {9, false, true, false, false, false, kKeptSeconds, 0, true},
    {9, false, false, false, false, false, kKeptSeconds, 0, true},
    {10, true, true, false, false, false, kKeptSeconds, 0, true},
    {10, true, false, false, false, false, kKeptSeconds, 0, true},
    {10, false, true, false, false, false, kKeptSeconds, 0, true},
    {10, false, false, false, false, false, kKeptSeconds, 0, true},
    {11, true, true, false, false, false, kKeptSeconds, 1, false},
    {11, true, false, false, false, false, kKeptSeconds, kKeptType, false},
    {11, false, true, false, false, false, kKeptSeconds, 1, false},
    {11, false, false, false, false, false, kKeptSeconds, kKeptType, false},
    {200, true, true, false, false, false, kKeptSeconds, 1, false},
    {200, true, false, false, false, false, kKeptSeconds, kKeptType, false},
    {200, false, true, false, false, false, kKeptSeconds, 1, false},
    {200, false, false, false, false, false, kKeptSeconds, kKeptType, false},
};

// Takes WithParamInterface rather than TestWithParam because the fixture already brings in
// testing::Test, which must not be inherited twice.
class TurnStateTest : public TurnFixture, public testing::WithParamInterface<TurnStateCase> {};

TEST_P(TurnStateTest, FlagsPlayBarTrickAndClockFollowTheTrickState) {
  const TurnStateCase& k = GetParam();
  SeatThreeShowsAPlay();
  // Seat 3's play was itself a state-0 turn message, which set the seconds to 15 and cleared
  // OwnPlaySent, so the markers have to be planted again.
  client->Connection.TurnSeconds = kUntouchedSeconds;
  client->Play.HintCursor = kUntouchedCursor;
  client->Play.Last.LastPlayType = kUntouchedType;
  client->Play.OwnPlaySent = true;

  // The actor sits just before the next seat, and neither is seat 3. Seat 3's cards can therefore
  // vanish just through the trick being cleared.
  const int actor = k.OwnTurn ? 5 : 1;
  const int next = k.OwnTurn ? 0 : 2;
  std::vector<CardValue> cards;
  if (k.Played) cards.push_back(MakeCardValue(11, kClubs));
  Turn(TurnMessage(actor, next, k.State, cards, 17));

  const PlayState& play = client->Play;
  const ConnectionState& c = client->Connection;
  EXPECT_FALSE(play.OwnPlaySent);
  EXPECT_EQ(play.MyTurn, k.OwnTurn);
  EXPECT_EQ(play.CanPlay, k.OwnTurn);
  EXPECT_EQ(play.MustAct, k.OwnTurn);
  EXPECT_EQ(play.MustLead, k.MustLead);
  EXPECT_EQ(play.HintCursor, k.PlayAndHint ? 0 : kUntouchedCursor);
  EXPECT_EQ(c.TurnSeconds, k.TurnSeconds);
  EXPECT_EQ(play.Last.LastPlayType, k.LastPlayType);
  for (int button = 0; button <= 1; ++button) {
    EXPECT_EQ(Form().Operation[button].Visible, k.PlayAndHint) << button;
    EXPECT_EQ(Form().Operation[button].Enabled, k.PlayAndHint) << button;
  }
  EXPECT_EQ(Form().Operation[2].Visible, k.PassButton);
  // Seat 3's play disappears with the trick; its table entries stay.
  EXPECT_EQ(Form().cardImage3[0].Visible, !k.TrickCleared);
  // Hiding the images must not reset the count of the two cards seat 3 played.
  EXPECT_EQ(play.TrickCards[3][kTrickCountEntry], 2);

  // A counter of 0 means the countdown starts afresh with this message. Its 17 seconds come from
  // the message and are separate from TurnSeconds.
  EXPECT_TRUE(c.Timers[kTurnTimerTask].On);
  EXPECT_EQ(c.Timers[kTurnTimerTask].Counter, 0);
  EXPECT_EQ(c.CountdownSeconds, 17);
  EXPECT_EQ(Form().Number.Caption, "17");
  EXPECT_EQ(Form().Number.ForeColor, Rgb(0, 255, 0));
  EXPECT_TRUE(Form().Number.Visible);
  EXPECT_TRUE(Form().Time_Img.Visible);
}

INSTANTIATE_TEST_SUITE_P(States, TurnStateTest, testing::ValuesIn(kTurnStates),
                         [](const testing::TestParamInfo<TurnStateCase>& info) {
                           // Test names must be unique and alphanumeric; the row {10, true, false,
                           // ...} becomes State10OwnPass.
                           return "State" + std::to_string(info.param.State) +
                                  (info.param.OwnTurn ? "Own" : "Other") +
                                  (info.param.Played ? "Play" : "Pass");
                         });

TEST_F(TurnFixture, ClockStandsBesideTheSeatWhoseTurnItIs) {
  // The clock is 81 x 38; the side seats' frames stand at Top 300.
  const Image& clock = Form().Time_Img;
  // The expected places depend on this size: Top 262 for seats 1 and 5 is the frames' 300 less the
  // height 38.
  ASSERT_EQ(clock.Width, 81);
  ASSERT_EQ(clock.Height, 38);
  struct Place {
    double Left;
    double Top;
  };
  const Place places[kSeatCount] = {{752, 528}, {40.5, 262},  {16.2, 130},
                                    {390, 95},  {821.5, 130}, {902.5, 262}};
  for (int next = 0; next < kSeatCount; ++next) {
    // Adding 5 modulo 6 gives the seat before: next 0 has actor 5, next 3 has actor 2.
    Turn(TurnMessage((next + 5) % kSeatCount, next, 0));
    EXPECT_DOUBLE_EQ(clock.Left, places[next].Left) << next;
    EXPECT_DOUBLE_EQ(clock.Top, places[next].Top) << next;
    EXPECT_DOUBLE_EQ(Form().Number.Left, clock.Left + 48) << next;
    EXPECT_DOUBLE_EQ(Form().Number.Top, clock.Top + 5) << next;
  }
}

TEST_F(TurnFixture, CountdownComesFromTheMessageWithTwentyForNoneAndOneWhenHidden) {
  struct Case {
    std::uint8_t Byte255;
    bool AutoPlayMinimized;
    std::int16_t Seconds;
  };
  // 0 and 1 both fall back to 20, while 2 is the smallest value taken as it is. Minimized
  // auto-play overrides the message, turning 30 into 1.
  const Case cases[] = {{0, false, 20},  {1, false, 20},    {2, false, 2},
                        {30, false, 30}, {255, false, 255}, {30, true, 1}};
  for (const Case& k : cases) {
    client->Connection.AutoPlayMinimized = k.AutoPlayMinimized;
    Turn(TurnMessage(1, 2, 0, {}, k.Byte255));
    EXPECT_EQ(client->Connection.CountdownSeconds, k.Seconds) << int{k.Byte255};
    EXPECT_EQ(Form().Number.Caption, std::to_string(k.Seconds));
  }
}

TEST_F(TurnFixture, AutoPlayTakesOneSecondTurns) {
  client->Connection.AutoPlay = true;
  // State 1 would otherwise set 25 seconds.
  Turn(TurnMessage(5, 0, 1));
  EXPECT_EQ(client->Connection.TurnSeconds, 1);
}

TEST_F(TurnFixture, TheFirstTurnOfAHandShowsNoPassMark) {
  // No cards are played here either, yet state 1 must not count as a pass; the same kind of
  // message in state 0 brings up a bubble in the next test.
  Turn(TurnMessage(3, 4, 1));
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_FALSE(Form().imgGuo[seat].Visible) << seat;
}

TEST_F(TurnFixture, APassShowsTheSeatsBubbleAndHidesItsPlay) {
  // Picture ids by relative seat; entry 0 is not read, since the loop starts at seat 1.
  const int bubbles[] = {0, 232, 232, 235, 238, 238};
  SeatThreeShowsAPlay();
  for (int seat = 1; seat < kSeatCount; ++seat) {
    Turn(TurnMessage(seat, (seat + 1) % kSeatCount, 0));
    // Checking the other seats too proves that each pass takes away the bubble of the one before.
    for (int other = 0; other < kSeatCount; ++other) {
      EXPECT_EQ(Form().imgGuo[other].Visible, other == seat) << seat << " " << other;
    }
    EXPECT_EQ(ShownId(Form().imgGuo[seat]), bubbles[seat]);
  }
  EXPECT_FALSE(Form().cardImage3[0].Visible);
  EXPECT_FALSE(Form().cardImage3[1].Visible);
}

TEST_F(TurnFixture, TheOwnPassShowsNoBubbleButHidesTheOwnPlay) {
  SeatThreeShowsAPlay();
  PlayState& play = client->Play;
  // Item indexes come first and the count last: items 6 and 7, count 2.
  play.TrickCards[0] = {6, 7, 0, 0, 0, 0, 0, 0, 0, 2};
  Form().cardImage0[6].Visible = true;
  Form().cardImage0[7].Visible = true;
  Turn(TurnMessage(0, 1, 0));
  EXPECT_FALSE(Form().imgGuo[0].Visible);
  EXPECT_FALSE(Form().cardImage0[6].Visible);
  EXPECT_FALSE(Form().cardImage0[7].Visible);
}

TEST_F(TurnFixture, WhenTheTurnComesBackTheOwnPlayBecomesThePreviousOne) {
  PlayState& play = client->Play;
  play.PrevTrickCards[0] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  play.TrickCards[0] = {6, 7, 0, 0, 0, 0, 0, 0, 0, 2};
  // Item 1 belongs to the older play, 6 and 7 to the latest; both plays must leave the table when
  // the turn returns.
  for (int item : {1, 6, 7}) Form().cardImage0[item].Visible = true;
  Form().imgQvkuang0[1].Visible = true;
  Turn(TurnMessage(5, 0, 0));
  EXPECT_EQ(play.PrevTrickCards[0][0], 6);
  EXPECT_EQ(play.PrevTrickCards[0][1], 7);
  EXPECT_EQ(play.PrevTrickCards[0][kTrickCountEntry], 2);
  for (int item : {1, 6, 7}) EXPECT_FALSE(Form().cardImage0[item].Visible) << item;
  EXPECT_FALSE(Form().imgQvkuang0[1].Visible);
}

TEST_F(TurnFixture, LeadersSeeTheOpponentsRemainingHands) {
  PlayState& play = client->Play;
  play.custom[1].CardsHeld = 4;
  play.custom[3].CardsHeld = 0;
  play.custom[5].CardsHeld = 7;
  struct Case {
    int Next;
    int State;
    // Entries 0, 2 and 4 are not read. With 4, 0 and 7 cards held, the own lead shows seats 1 and
    // 5, and partner 2's lead shows seat 1 alone, as 7 is over five and seat 3 has none.
    bool Shown[6];  // shanImage of seats 1, 3, 5 (by index)
    bool FaceDown[6];
  };
  // The own lead shows every opponent still holding cards; a partner's
  // state-1 lead only those holding five or fewer.
  const Case cases[] = {
      {0, 1, {false, true, false, false, false, true}, {false, false, false, false, false, false}},
      {2, 1, {false, true, false, false, false, false}, {false, false, false, true, false, true}},
      {4, 0, {false, false, false, false, false, false}, {false, true, false, true, false, true}},
  };
  for (const Case& k : cases) {
    for (int seat : {1, 3, 5}) {
      // Reset for each case, or hands revealed by the previous one would still show.
      Form().shanImage[seat].Visible = false;
      OpponentFaceDown(seat).Visible = true;
    }
    Turn(TurnMessage((k.Next + 5) % kSeatCount, k.Next, k.State));
    for (int seat : {1, 3, 5}) {
      EXPECT_EQ(Form().shanImage[seat].Visible, k.Shown[seat]) << k.Next << " " << seat;
      EXPECT_EQ(OpponentFaceDown(seat).Visible, k.FaceDown[seat]) << k.Next << " " << seat;
    }
  }
}

TEST_F(TurnFixture, TheHandsLastPlayHidesTheFramesAndTheOwnTurnTheFaceDownHands) {
  for (int seat = 0; seat < kSeatCount; ++seat) (*FrameRowOf(seat))[4].Visible = true;
  Turn(TurnMessage(5, 0, 10));
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_FALSE((*FrameRowOf(seat))[4].Visible) << seat;
  for (int seat : {1, 3, 5}) EXPECT_FALSE(OpponentFaceDown(seat).Visible) << seat;
  // State 10 still makes it the user's turn, but without a play button.
  EXPECT_TRUE(client->Play.MyTurn);
  EXPECT_FALSE(Form().Operation[0].Visible);
}

TEST_F(TurnFixture, ATurnOfAnotherSeatLeavesMyTurnButEndsTheRightToPlay) {
  client->Play.MyTurn = true;
  client->Play.CanPlay = true;
  client->Play.MustAct = true;
  Turn(TurnMessage(0, 1, 0));
  // The handler does not clear MyTurn for another seat; the table's rows for other seats find it
  // false because it started so.
  EXPECT_TRUE(client->Play.MyTurn);
  EXPECT_FALSE(client->Play.CanPlay);
  EXPECT_FALSE(client->Play.MustAct);
}

// A next-seat byte that is not the own seat bit but maps to relative seat 0
// (5, 6 and 7 halve down to the own seat 2) is nobody's turn here: it must
// not start an own turn with a stale hint cursor and play bar.
TEST_F(TurnFixture, OnlyTheOwnSeatBitGivesTheOwnTurn) {
  for (std::uint8_t nextByte : {std::uint8_t{5}, std::uint8_t{6}, std::uint8_t{7}, std::uint8_t{0}}) {
    // Built as a valid own lead, then given another next-seat byte, so that byte alone decides the
    // outcome.
    msg::Turn turn = msg::Turn::Parse(TurnMessage(5, 0, 1));
    turn.NextSeatBit = nextByte;
    Turn(FromServer(turn));
    const PlayState& play = client->Play;
    EXPECT_FALSE(play.MyTurn) << int{nextByte};
    EXPECT_FALSE(play.CanPlay) << int{nextByte};
    EXPECT_FALSE(play.MustAct) << int{nextByte};
    EXPECT_FALSE(play.MustLead) << int{nextByte};
    EXPECT_EQ(play.HintCursor, kUntouchedCursor) << int{nextByte};
    EXPECT_FALSE(Form().Operation[0].Visible) << int{nextByte};
  }
  // With the own seat not known, no byte gives the own turn.
  client->Play.custom[0].seat = 0;
  // Byte 0 equals the unset own seat, so a match between the two must not be enough to give the
  // turn.
  for (std::uint8_t nextByte : {std::uint8_t{0}, std::uint8_t{1}}) {
    msg::Turn turn = msg::Turn::Parse(TurnMessage(5, 0, 0));
    turn.NextSeatBit = nextByte;
    Turn(FromServer(turn));
    EXPECT_FALSE(client->Play.MyTurn) << int{nextByte};
  }
}

}  // namespace
}  // namespace kelmar
