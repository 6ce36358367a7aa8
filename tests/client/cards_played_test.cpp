/*
 * Sends turns in which seats play cards, then checks what ShowPlayedCards leaves on the table:
 * card rows, frames, remaining hands, finishing places and the play to beat. Every test starts
 * from a fresh deal, which gives each seat nine cards. A seat's plays use up its nine picture
 * items in order, so the position of a play depends on the ones before it. Later tests send
 * counts, cards and seats outside the normal range and pin down which numbers may still change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cards_fixture.h"
#include "platform/forms/constants.h"
#include "play/card_pictures.h"
#include "play/play.h"
#include "play/show_played_cards.h"

namespace kelmar {
namespace {

class PlayedFixture : public CardsFixture {
 protected:
  // The base part must run first, since it creates and seats the client that receives the deal.
  void SetUp() override {
    CardsFixture::SetUp();
    Deal(MixedHand());
  }

  // The turn after `seat`'s play: the next seat follows in the same trick.
  void Plays(int seat, const std::vector<CardValue>& cards, int trickState = 0) {
    // The next seat wraps around, so after seat 5 comes the own seat 0.
    Turn(TurnMessage(seat, (seat + 1) % kSeatCount, trickState, cards));
  }

  // Hearts in rising order with no wild cards: Naturals(2, 9) is the nine and the ten.
  static std::vector<CardValue> Naturals(int count, int lowest = 3) {
    std::vector<CardValue> cards;
    for (int j = 0; j < count; ++j)
      cards.push_back(MakeCardValue(static_cast<std::uint8_t>(lowest + j), kHearts));
    return cards;
  }
};

// Card j of a play of n from a seat: every third card stands in for
// another value (framed); a wild card standing for its own value and a
// natural card are not framed.
CardValue PlayedCard(int j) {
  // Card 4, for example, is the two of spades standing for 7: it shows the two's face and gets a
  // frame. Card 5 is the eight of clubs standing for 8, so it gets none.
  const std::uint8_t value = static_cast<std::uint8_t>(3 + j);
  switch (j % 3) {
    case 1:
      return MakeCardValue(kTwo, kSpades, value, 0, 1);
    case 2:
      return MakeCardValue(value, kClubs, value, 0, 1);
    default:
      return MakeCardValue(value, kDiamonds);
  }
}

// What PlayedCard(j) shows and records: its picture code on the large
// screen and its entry in the play to beat (value + suit bit * 65536).
constexpr int kPlayedCode[9] = {3, 63, 21, 6, 63, 24, 9, 63, 27};
// A wild card is recorded by its own value and not by the one it stands for: the two of spades
// gives 15 + 8 x 65536 = 524303 in cards 1, 4 and 7 alike.
constexpr std::int32_t kPlayedRecord[9] = {65539,  524303, 131077, 65542, 524303,
                                           131080, 65545,  524303, 131083};

// How far left of the row anchor a play of n cards starts: the top seat is
// centred on it, the right seats end left of it, the left seats start at it.
constexpr double kTopShift[10] = {0, -45, -54.9, -64.8, -74.7, -84.6, -94.5, -104.4, -114.3, -124.2};
// Entry n is -(90 + 19.8 x (n - 1)), twice the top seat's shift: five cards give -169.2 here and
// -84.6 there. Entry 0 is a filler, as a play has at least one card.
constexpr double kRightShift[10] = {0, -90, -109.8, -129.6, -149.4, -169.2, -189, -208.8, -228.6, -248.4};
// The cards of a play overlap, each 17.6 pixels right of the last.
constexpr double kCardStep = 17.6;

using PlayCase = std::tuple<int, int>;  // relative seat, cards played

class PlayedLayoutTest : public PlayedFixture, public testing::WithParamInterface<PlayCase> {};

TEST_P(PlayedLayoutTest, CardsLieInFrontOfTheSeatWithFramesOnTheWildOnes) {
  const auto [seat, count] = GetParam();
  std::vector<CardValue> cards;
  for (int j = 0; j < count; ++j) cards.push_back(PlayedCard(j));
  Plays(seat, cards);

  const PlayState& play = client->Play;
  const SeatRecord& record = play.custom[seat];
  // Seats 1 and 2 are on the left, 3 is at the top, and 4 and 5 are on the right.
  const double shift = seat <= 2 ? 0 : seat == 3 ? kTopShift[count] : kRightShift[count];
  for (int j = 0; j < count; ++j) {
    SCOPED_TRACE(j);
    const Image& card = CardRowOf(seat)[j];
    EXPECT_TRUE(card.Visible);
    EXPECT_EQ(ShownId(card), kPlayedCode[j]);
    EXPECT_NEAR(card.Left, record.CardRowLeft + shift + j * kCardStep, 1e-9);
    EXPECT_EQ(card.Top, record.CardRowTop);
    EXPECT_EQ(card.Width, 80);
    EXPECT_EQ(card.Height, 108);
    const Image& frame = (*FrameRowOf(seat))[j];
    EXPECT_EQ(frame.Visible, j % 3 == 1);
    if (frame.Visible) {
      EXPECT_EQ(frame.Left, card.Left);
      EXPECT_EQ(frame.Top, card.Top);
    }
    // This is the seat's first play of the hand, so card j uses picture item j.
    EXPECT_EQ(play.TrickCards[seat][j], j);
    EXPECT_EQ(play.Last.LastPlayCards[j], kPlayedRecord[j]);
  }
  EXPECT_EQ(play.TrickCards[seat][kTrickCountEntry], count);
  // The type equals the count only because TurnMessage fills both from the number of cards.
  EXPECT_EQ(play.Last.LastPlayType, count);
  EXPECT_EQ(play.Last.LastPlayCount, count);
  EXPECT_EQ(play.Last.LastPlaySeat, seat);
  EXPECT_EQ(record.CardsHeld, 9 - count);
  EXPECT_EQ(play.PlayedCardCount[seat], count);
  // Nine cards empty the hand. Nobody has finished before, so the seat takes first place and its
  // mark shows picture 360.
  EXPECT_EQ(Form().MC_img[seat].Visible, count == 9);
  if (count == 9) {
    EXPECT_EQ(record.FinishingPlace, 1);
    EXPECT_EQ(ShownId(Form().MC_img[seat]), 360);
  }
  EXPECT_EQ(client->Table.SoundPath, "./../common/pk/sys070.wav");
}

// Range leaves out its end, so this runs seats 1 to 5 with 1 to 9 cards each, 45 tests in all,
// with names such as Seat3Cards5.
INSTANTIATE_TEST_SUITE_P(SeatsAndCounts, PlayedLayoutTest,
                         testing::Combine(testing::Range(1, 6), testing::Range(1, 10)),
                         [](const testing::TestParamInfo<PlayCase>& info) {
                           return "Seat" + std::to_string(std::get<0>(info.param)) + "Cards" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_F(PlayedFixture, ASingleCardLiesAtTheAnchorCentredOrLeftOfIt) {
  const double expected[] = {0, 0, 0, -45, -90, -90};
  for (int seat = 1; seat < kSeatCount; ++seat) {
    Plays(seat, {MakeCardValue(9, kSpades)});
    EXPECT_DOUBLE_EQ(CardRowOf(seat)[0].Left, client->Play.custom[seat].CardRowLeft + expected[seat]) << seat;
  }
}

// The first item of a play is the number of cards the seat has already played: 3 cards, then 2,
// then 1 take items 0 to 2, 3 to 4, and 5.
TEST_F(PlayedFixture, ASeatsNextPlayTakesTheNextPicturesAndKeepsTheLastAsPrevious) {
  Plays(2, Naturals(3));
  Plays(2, Naturals(2, 9));
  const PlayState& play = client->Play;
  for (int item : {0, 1, 2}) EXPECT_FALSE(CardRowOf(2)[item].Visible) << item;
  for (int item : {3, 4}) EXPECT_TRUE(CardRowOf(2)[item].Visible) << item;
  EXPECT_EQ(play.PrevTrickCards[2][kTrickCountEntry], 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(play.PrevTrickCards[2][k], k);
  EXPECT_EQ(play.TrickCards[2][0], 3);
  EXPECT_EQ(play.TrickCards[2][1], 4);
  EXPECT_EQ(play.TrickCards[2][kTrickCountEntry], 2);
  // The play before last goes even while the previous-round view shows it.
  for (int item : {0, 1, 2}) CardRowOf(2)[item].Visible = true;
  Plays(2, Naturals(1, 12));
  for (int item : {0, 1, 2, 3, 4}) EXPECT_FALSE(CardRowOf(2)[item].Visible) << item;
  EXPECT_TRUE(CardRowOf(2)[5].Visible);
}

// Entries past LastPlayCount are left over from earlier plays and must not be read as part of the
// current one. Here the five of hearts remains in entry 1 behind a single ten.
TEST_F(PlayedFixture, ASingleCardReplacesOnlyTheFirstCardToBeat) {
  Plays(1, Naturals(3, 4));
  Plays(2, {MakeCardValue(10, kSpades)});
  const LastPlay& last = client->Play.Last;
  EXPECT_EQ(last.LastPlayCards[0], 10 + kSpades * 65536);
  EXPECT_EQ(last.LastPlayCards[1], 5 + kHearts * 65536);
  EXPECT_EQ(last.LastPlayCount, 1);
  EXPECT_EQ(last.LastPlaySeat, 2);
}

// Seat 2 goes from nine cards to seven, which still shows the back, and then to five, which shows
// fan 264. Seat 4 drops straight to three and shows 262, so the id falls by one with each card
// fewer.
TEST_F(PlayedFixture, PartnersFanTheirLastFiveCardsAndOpponentsStayFaceDown) {
  Plays(2, Naturals(2));
  EXPECT_EQ(ShownId(Form().shanImage[2]), kCardBackCode);
  EXPECT_TRUE(Form().shanImage[2].Visible);
  Plays(2, Naturals(2, 6));
  const Image& fan = Form().shanImage[2];
  EXPECT_EQ(ShownId(fan), 264);
  EXPECT_TRUE(fan.Visible);
  EXPECT_FALSE(fan.Stretch);
  // The fan is shown at its picture's own width, so the control has to follow when the picture
  // changes.
  EXPECT_EQ(fan.Width, fan.Picture->Width);
  Plays(4, Naturals(6));
  EXPECT_EQ(ShownId(Form().shanImage[4]), 262);

  Plays(3, Naturals(7));
  EXPECT_EQ(client->Play.custom[3].CardsHeld, 2);
  EXPECT_FALSE(Form().shanImage[3].Visible);
  EXPECT_TRUE(OpponentFaceDown(3).Visible);
  EXPECT_EQ(ShownId(OpponentFaceDown(3)), kCardBackCode);
}

// Later in the stacking order of their common container.
testing::AssertionResult Above(const Control& upper, const Control& lower) {
  // Positions in two different child lists say nothing about each other, so controls without a
  // common owner count as a failure.
  if (upper.Owner() == nullptr || upper.Owner() != lower.Owner())
    return testing::AssertionFailure() << upper.Name << " and " << lower.Name << " lie in different containers";
  const std::vector<Control*>& order = upper.Owner()->Children();
  const auto at = [&order](const Control& c) { return std::find(order.begin(), order.end(), &c) - order.begin(); };
  if (at(upper) > at(lower)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << upper.Name << " lies below " << lower.Name;
}

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlap(const Control& a, const Control& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

// The right seat's card back and plays reach into the start of its
// right-aligned name; neither may hide it, on either screen.
TEST_F(PlayedFixture, TheSideSeatsNamesLieAboveTheirCardPicturesOnBothScreens) {
  struct Screen {
    int Width;
    int Height;
  };
  for (const Screen screenSize : {Screen{1024, 768}, Screen{800, 600}}) {
    SCOPED_TRACE(screenSize.Width);
    // The screen size is set before the client starts, so the client from the pass before is
    // dropped and a new one is built for each size.
    client.reset();
    Seat(screenSize.Width, screenSize.Height);
    Deal(MixedHand());
    MainForm& form = Form();
    ASSERT_TRUE(form.duishouImage5.Visible);
    // Shows that the stacking order matters at all: without this overlap the checks that follow
    // would prove nothing about the visible name.
    EXPECT_TRUE(Overlap(form.duishouImage5, form.name2)) << "the back reaches into the name";
    EXPECT_TRUE(Above(form.name2, form.duishouImage5));
    EXPECT_TRUE(Above(form.name1, form.duishouImage1));
    Plays(5, Naturals(5));
    Plays(1, Naturals(5, 8));
    for (int j = 0; j < 5; ++j) {
      SCOPED_TRACE(j);
      EXPECT_TRUE(Above(form.name2, CardRowOf(5)[j]));
      EXPECT_TRUE(Above(form.name1, CardRowOf(1)[j]));
      EXPECT_TRUE(Above(form.name2, (*FrameRowOf(5))[j]));
      EXPECT_TRUE(Above(form.name1, (*FrameRowOf(1))[j]));
    }
  }
}

// Places follow the order in which hands run out, not the seat order: seat 1, then seat 4, then
// seat 3, which needs two plays (5 + 4 = 9). Third place shows picture 362, two after the 360 of
// first place.
TEST_F(PlayedFixture, PlayingOutGivesTheNextPlace) {
  Plays(1, Naturals(9));
  Plays(4, Naturals(9));
  Plays(3, Naturals(5));
  Plays(3, Naturals(4, 9));
  const PlayState& play = client->Play;
  EXPECT_EQ(play.FinishCount, 3);
  EXPECT_EQ(play.custom[1].FinishingPlace, 1);
  EXPECT_EQ(play.custom[4].FinishingPlace, 2);
  EXPECT_EQ(play.custom[3].FinishingPlace, 3);
  EXPECT_EQ(ShownId(Form().MC_img[3]), 362);
  EXPECT_TRUE(Form().MC_img[3].Visible);
  EXPECT_FALSE(Form().shanImage[3].Visible);
  // A finished opponent also loses the picture of the face-down hand.
  EXPECT_EQ(OpponentFaceDown(3).Picture, nullptr);
  EXPECT_FALSE(Form().shanImage[4].Visible);
}

TEST_F(PlayedFixture, TheOwnPlayComingBackOnlySounds) {
  // The echo of an own play must leave the trick row, the play to beat and the card count
  // untouched, or the play would be counted twice.
  PlayState& play = client->Play;
  play.Last.LastPlayType = 2;
  play.Last.LastPlayCount = 2;
  const TrickTable before = play.TrickCards;
  client->Table.SoundPath.clear();
  Plays(0, Naturals(2), 0);
  EXPECT_EQ(client->Table.SoundPath, "./../common/pk/sys070.wav");
  EXPECT_EQ(play.TrickCards, before);
  EXPECT_EQ(play.Last.LastPlayType, 2);
  EXPECT_EQ(play.custom[0].CardsHeld, 9);

  client->Table.SoundOn = false;
  client->Table.SoundPath.clear();
  // Calls ShowPlayedCards directly with the sound switched off. The sound path stays empty, while
  // trick state 9 still sets LastPlayType to 0.
  NetMessage msg = TurnMessage(0, 1, 9, Naturals(2));
  ShowPlayedCards(*client, msg::Turn::Parse(msg));
  EXPECT_EQ(client->Table.SoundPath, "");
  EXPECT_EQ(play.Last.LastPlayType, 0);
}

// After seven cards, items 7 and 8 are left, so the third card of the next play has no picture.
// The seat's counts stay at 7 played and 2 held, while LastPlayCount takes the 3 from the message.
TEST_F(PlayedFixture, APlayPastTheSeatsNinePicturesShowsWhatFitsAndCountsNothing) {
  Plays(5, Naturals(7));
  Plays(5, Naturals(3, 10));
  const PlayState& play = client->Play;
  EXPECT_TRUE(CardRowOf(5)[7].Visible);
  EXPECT_TRUE(CardRowOf(5)[8].Visible);
  EXPECT_EQ(play.TrickCards[5][0], 7);
  EXPECT_EQ(play.TrickCards[5][1], 8);
  // The counts stay those of the play before.
  EXPECT_EQ(play.TrickCards[5][kTrickCountEntry], 7);
  EXPECT_EQ(play.PlayedCardCount[5], 7);
  EXPECT_EQ(play.custom[5].CardsHeld, 2);
  EXPECT_EQ(play.Last.LastPlayCount, 3);
}

TEST_F(PlayedFixture, ACountByteBeyondNineCardsStaysInsideTheTables) {
  // TurnMessage derives both counts from the cards, so the message is parsed, altered and packed
  // again to make the counts disagree with them.
  msg::Turn turn = msg::Turn::Parse(TurnMessage(4, 5, 0, Naturals(9)));
  turn.PlayedCount = 255;
  turn.PlayType = 255;
  Turn(FromServer(turn));
  const PlayState& play = client->Play;
  for (int item = 0; item < 9; ++item) EXPECT_TRUE(CardRowOf(4)[item].Visible) << item;
  // None of the 255 cards is booked on the seat: it still holds nine, even though nine pictures
  // are shown.
  EXPECT_EQ(play.PlayedCardCount[4], 0);
  EXPECT_EQ(play.custom[4].CardsHeld, 9);
  EXPECT_EQ(play.Last.LastPlayCount, 255);
}

// A play of more cards than the seat holds (the server and the client out of
// step, or the hand's data reset by a reconnect) leaves the seat with no
// cards, never a negative count, and finishes it once.
TEST_F(PlayedFixture, APlayOfMoreCardsThanTheSeatHoldsFinishesItOnce) {
  PlayState& play = client->Play;
  play.custom[3].CardsHeld = 2;
  Plays(3, Naturals(4));
  EXPECT_EQ(play.custom[3].CardsHeld, 0);
  EXPECT_EQ(play.FinishCount, 1);
  EXPECT_EQ(play.custom[3].FinishingPlace, 1);
  // The seat is already empty, so another play must not finish it again. A place is given when a
  // play takes a seat from some cards to none.
  Plays(3, Naturals(1, 9));
  EXPECT_EQ(play.custom[3].CardsHeld, 0);
  EXPECT_EQ(play.FinishCount, 1);

  // The reset sets CardsHeld to 0, so seat 2 plays without having held anything and gets neither a
  // place nor a mark.
  ResetHandData(*client);
  Plays(2, Naturals(3));
  EXPECT_EQ(play.custom[2].CardsHeld, 0);
  EXPECT_EQ(play.FinishCount, 1);
  EXPECT_FALSE(Form().MC_img[2].Visible);
}

// There are six seats, so a seventh finish is still counted but has no picture to show. Seats 6
// and -1 lie outside the table and do not even raise the count.
TEST_F(PlayedFixture, ASeventhFinishHasNoPlaceMark) {
  PlayState& play = client->Play;
  play.FinishCount = 6;
  Form().MC_img[2].Picture = nullptr;
  ShowFinishPlace(*client, 2);
  EXPECT_EQ(play.FinishCount, 7);
  EXPECT_EQ(play.custom[2].FinishingPlace, 7);
  EXPECT_FALSE(Form().MC_img[2].Visible);
  EXPECT_EQ(Form().MC_img[2].Picture, nullptr);
  ShowFinishPlace(*client, 6);
  ShowFinishPlace(*client, -1);
  EXPECT_EQ(play.FinishCount, 7);
}

TEST_F(PlayedFixture, AnImpossibleCardIsPlacedWithItsOldPictureAndTheLobbyComesBack) {
  const auto old = std::make_shared<Picture>();
  CardRowOf(1)[1].Picture = old;
  // Drops earlier window messages, so the two restores counted below come from this play, one for
  // each impossible card.
  windows.Delivered.clear();
  Plays(1, {MakeCardValue(9, kSpades), MakeCardValue(kSmallJoker, kClubs), MakeCardValue(40, kHearts)});
  EXPECT_EQ(LobbyRestores(), 2);
  EXPECT_EQ(Form().WindowState, kWindowMinimized);
  const Image& joker = CardRowOf(1)[1];
  // Compares the picture object itself: the refused card is placed and made visible but keeps what
  // the item held before.
  EXPECT_EQ(joker.Picture, old);
  EXPECT_TRUE(joker.Visible);
  EXPECT_EQ(client->Play.TrickCards[1][kTrickCountEntry], 3);
  EXPECT_EQ(client->Play.Last.LastPlayCards[2], 40 + kHearts * 65536);
  // A refused card does not spoil its neighbours: the nine of spades still gets its face, 48 + 9 =
  // 57.
  EXPECT_EQ(ShownId(CardRowOf(1)[0]), 57);
}

}  // namespace
}  // namespace kelmar
