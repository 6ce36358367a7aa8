/*
 * Separates two resets that are easy to confuse. ClearTable hides the pictures, places the card
 * rows for the screen and ends the reconnect counters, but leaves the hand itself alone.
 * ResetHandData drops the hand's counts and picture links and ends the hand in progress. Each test
 * prepares values that must survive next to values that must go.
 */
#include <gtest/gtest.h>

#include "cards_fixture.h"
#include "play/play.h"
#include "shared/numeric.h"

namespace kelmar {
namespace {

class SmallScreenFixture : public CardsFixture {
 protected:
  void SetUp() override { Seat(800, 600); }
};

TEST_F(SmallScreenFixture, ClearTableAnchorsTheCardRowsForTheScreen) {
  ClearTable(*client);
  const PlayState& play = client->Play;
  EXPECT_EQ(play.OwnHandTop, 441);
  // Read after ClearTable, because the rows of seats 0 and 3 are anchored to this picture.
  const double topHand = Form().shanImage[3].Left;
  struct Row {
    int Seat;
    std::int16_t Left;
    std::int16_t Top;
  };
  // Anchors are whole numbers, with halves rounded to the even neighbour. The top seat's row lies
  // 50 x 0.78125 = 39.0625 right of its hand picture.
  const Row rows[] = {{0, RoundHalfEvenInt16(topHand), 325},           {1, 141, 289}, {2, 141, 125},
                      {3, RoundHalfEvenInt16(topHand + 39.0625), 102}, {4, 680, 125}, {5, 680, 281}};
  for (const Row& row : rows) {
    EXPECT_EQ(play.custom[row.Seat].CardRowLeft, row.Left) << row.Seat;
    EXPECT_EQ(play.custom[row.Seat].CardRowTop, row.Top) << row.Seat;
  }
  EXPECT_DOUBLE_EQ(Form().cardImage0[4].Width, 90 * 0.78125);
  EXPECT_DOUBLE_EQ(Form().cardImage0[4].Height, 120 * 0.78125);
}

TEST_F(CardsFixture, ClearTableKeepsTheWealthBadgeOnlyInAWealthRoom) {
  // The badge is filled and shown again on each pass, so the hidden state left by the pass with 0
  // cannot leak into the pass with 3.
  for (std::int32_t multiple : {0, 3}) {
    client->Connection.WealthMultiple = multiple;
    Form().lbwealth.Caption = "3";
    Form().lbwealth.Visible = true;
    Form().Imgwealth.Visible = true;
    ClearTable(*client);
    EXPECT_EQ(Form().lbwealth.Caption, multiple ? "3" : "1");
    EXPECT_EQ(Form().lbwealth.Visible, multiple != 0);
    EXPECT_EQ(Form().Imgwealth.Visible, multiple != 0);
  }
}

// RoundFinished is cleared unless RoundFinishedByStatus is set along with it.
TEST_F(CardsFixture, ClearTableKeepsARoundEndTheTableStatusReported) {
  for (bool byStatus : {false, true}) {
    client->Connection.RoundFinished = true;
    client->Connection.RoundFinishedByStatus = byStatus;
    ClearTable(*client);
    EXPECT_EQ(client->Connection.RoundFinished, byStatus);
  }
}

TEST_F(CardsFixture, ClearTableEndsTheCountersButLeavesTheHandAndThePlayToBeat) {
  Deal(MixedHand());
  PlayState& play = client->Play;
  play.Last.LastPlayType = 2;
  play.Last.LastPlayCount = 2;
  play.Last.LastPlaySeat = 4;
  play.HintCursor = 3;
  client->Connection.ReconnectAttempts = 4;
  client->Connection.ReconnectCountdown = 2;
  ClearTable(*client);
  EXPECT_EQ(client->Connection.ReconnectAttempts, 0);
  EXPECT_EQ(client->Connection.ReconnectCountdown, 0);
  EXPECT_EQ(play.custom[0].CardsHeld, 9);
  // The slots keep their links to the picture items although the items themselves are hidden
  // below.
  EXPECT_EQ(play.custom[0].Slots[0].PictureItem, 0);
  EXPECT_EQ(play.Last.LastPlayType, 2);
  EXPECT_EQ(play.Last.LastPlayCount, 2);
  // Of the play to beat, the seat is cleared while the type and count stay.
  EXPECT_EQ(play.Last.LastPlaySeat, 0);
  EXPECT_EQ(play.HintCursor, 3);
  EXPECT_TRUE(play.HandInProgress);
  for (int item = 0; item < 9; ++item) EXPECT_FALSE(Form().cardImage0[item].Visible) << item;
}

TEST_F(CardsFixture, ResetHandDataDropsPicturesAndCountsButKeepsTheCards) {
  Deal(MixedHand());
  client->Table.SeatHandScore[2] = 40;
  client->Connection.PlayerInfoCount = 6;
  ResetHandData(*client);
  const PlayState& play = client->Play;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(play.custom[seat].CardsHeld, 0) << seat;
    for (const CardSlot& slot : play.custom[seat].Slots) EXPECT_EQ(slot.PictureItem, kNoPicture) << seat;
  }
  // The old value remains in its slot, so CardsHeld decides which slots count and must be checked
  // before a value is used.
  EXPECT_EQ(play.custom[0].Slots[0].Value, MakeCardValue(kBigJoker, kDiamonds));
  EXPECT_EQ(client->Table.SeatHandScore[2], 0);
  EXPECT_EQ(client->Connection.PlayerInfoCount, 0);
  EXPECT_FALSE(play.HandInProgress);
}

}  // namespace
}  // namespace kelmar
