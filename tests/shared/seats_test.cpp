#include "shared/seats.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace kelmar {
namespace {

TEST(SeatFromBitTest, CountsHalvings) {
  struct Case {
    std::int16_t Bits;
    int Seat;
  };
  const Case cases[] = {
      {1, 0}, {2, 1}, {4, 2},  {8, 3},    {16, 4}, {32, 5},  {0, 0},      {48, 5},
      {3, 1}, {6, 2}, {63, 5}, {0x40, 6}, {-1, 0}, {-32, 0}, {32767, 14}, {INT16_MIN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SeatFromBit(c.Bits), c.Seat) << "bits " << c.Bits;
}

TEST(RelativeSeatTest, FromSeatBits) {
  struct Case {
    std::int16_t SeatBit;
    std::int16_t OwnBit;
    int Relative;
  };
  // clang-format off
  const Case cases[] = {
      {1, 8, 3},   // own seat 3: seat 0 is the top seat
      {16, 8, 1},  // and seat 4 the left middle
      {8, 8, 0},   // the user
      {32, 1, 5},
      {1, 32, 1},
      {4, 0, 2},   // own seat not known yet: the absolute seat
      {48, 1, 5},  // several bits: the highest counts
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(RelativeSeatOfBit(c.SeatBit, c.OwnBit), c.Relative) << c.SeatBit << " seen from " << c.OwnBit;
}

// Every own seat maps the six seats onto the six relative seats, itself to 0.
TEST(RelativeSeatTest, IsAPermutationForEveryOwnSeat) {
  for (int own = 0; own < kSeatCount; ++own) {
    std::set<int> seen;
    for (int seat = 0; seat < kSeatCount; ++seat) seen.insert(RelativeSeat(seat, own));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5})) << "own " << own;
    EXPECT_EQ(RelativeSeat(own, own), 0);
  }
}

// Numbers outside 0..5 (an unmasked bit, a corrupt own seat) still give a
// usable index, the true remainder of (seat - own) by 6.
TEST(RelativeSeatTest, OutOfRangeInputsStayInRange) {
  struct Case {
    int Seat;
    int Own;
    int Relative;
  };
  const Case cases[] = {
      {14, 0, 2}, {0, 14, 4},      {-3, 2, 1},      {6, 0, 0},
      {0, 6, 0},  {INT_MIN, 0, 4}, {0, INT_MIN, 2}, {INT_MAX, INT_MIN, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RelativeSeat(c.Seat, c.Own), c.Relative) << c.Seat << " from " << c.Own;
  EXPECT_EQ(RelativeSeatOfBit(0x40, 1), 0);
  EXPECT_EQ(RelativeSeatOfBit(1, 0x4000), 4);
}

TEST(RelativeSeatTest, OpponentsAndPartners) {
  struct Case {
    int Relative;
    bool Opponent;
    bool Partner;
  };
  const Case cases[] = {
      {0, false, false}, {1, true, false}, {2, false, true},  {3, true, false},
      {4, false, true},  {5, true, false}, {6, false, false}, {-1, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsOpponent(c.Relative), c.Opponent) << c.Relative;
    EXPECT_EQ(IsPartner(c.Relative), c.Partner) << c.Relative;
  }
}

}  // namespace
}  // namespace kelmar
