#pragma once
// Building hands and plays to beat for the hint and rules tests, and running
// a row of hint presses the way a turn does: each press starts from the
// cursor the last one left. The follow-hint case tables share one case type
// and fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "rules/hint.h"
#include "shared/cards.h"
#include "shared/seat_record.h"

namespace kelmar::testing_play {

// Card values: J 11, Q 12, K 13, A 14, the two 15, the high three 16, jokers.
inline constexpr int J = 11, Q = 12, K = 13, A = 14, T2 = 15, H3 = 16, SJ = 17, BJ = 18;

// The deal marks the filler values as the wild cards; the hint tells them
// apart by value alone, and the rules check by the wild nibble.
inline CardValue DealtCard(int value, int suitIndex) {
  const auto v = static_cast<std::uint8_t>(value);
  const std::uint8_t suit =
      value >= kSmallJoker ? kDiamonds : static_cast<std::uint8_t>(1 << (suitIndex & 3));
  return MakeCardValue(v, suit, 0, 0, value >= kLowestFiller ? 1 : 0);
}

// The own seat holding the ascending values, slots high to low as the hand
// order keeps them; equal values get suits in slot order so slots differ.
inline SeatRecord OwnSeat(const std::vector<int>& ascending) {
  SeatRecord own;
  const int n = static_cast<int>(ascending.size());
  own.CardsHeld = static_cast<std::int16_t>(n);
  for (int i = 0; i < n; ++i) {
    const int slot = n - 1 - i;
    own.Slots[slot].Value = DealtCard(ascending[i], 3 - (i & 3));
    own.Slots[slot].PictureItem = static_cast<std::int16_t>(slot);
  }
  return own;
}

inline HintInput HandOf(const std::vector<int>& ascending, int cursor = 0, bool ownPlaySent = false) {
  return ReadHintInput(OwnSeat(ascending), static_cast<std::int16_t>(cursor), ownPlaySent);
}

// A play to beat of count cards all of one value, as the wire gives it:
// value + suit bit * 65536.
inline std::array<CardValue, kHandSize> PlayOf(int count, int value) {
  std::array<CardValue, kHandSize> cards{};
  for (int k = 0; k < std::min(count, kHandSize); ++k) cards[k] = value + (1 << (k & 3)) * 65536;
  return cards;
}

// One press as a test states it: the raised hand order indices (sorted), the
// cursor after it, or a pass.
struct Press {
  std::vector<int> Raised;
  int Cursor = 0;
  bool Passes = false;
  friend bool operator==(const Press&, const Press&) = default;
};

inline Press Raises(std::vector<int> raised, int cursor) { return {std::move(raised), cursor, false}; }
inline Press NothingAt(int cursor) { return {{}, cursor, false}; }
inline Press Passes() { return {{}, 0, true}; }

inline void PrintTo(const Press& press, std::ostream* out) {
  if (press.Passes) {
    *out << "pass";
    return;
  }
  *out << "raise {";
  for (std::size_t k = 0; k < press.Raised.size(); ++k) *out << (k ? " " : "") << press.Raised[k];
  *out << "} cursor " << press.Cursor;
}

inline Press Observed(const HintResult& result) {
  if (result.Outcome == HintOutcome::Pass) return Passes();
  Press press;
  press.Raised.assign(result.Raised.begin(), result.Raised.begin() + result.RaisedCount);
  std::sort(press.Raised.begin(), press.Raised.end());
  press.Cursor = result.HintCursor;
  return press;
}

// Presses the follow hint presses.size() times, each from the cursor the
// last press left; a pass ends the turn, so nothing follows it.
inline std::vector<Press> PressFollow(HintInput hand, int count, int valueToBeat, std::size_t presses) {
  std::vector<Press> seen;
  const auto cards = PlayOf(count, valueToBeat);
  for (std::size_t k = 0; k < presses; ++k) {
    const HintResult result = SuggestBeatingPlay(hand, count, count, cards);
    seen.push_back(Observed(result));
    if (result.Outcome == HintOutcome::Pass) break;
    hand.HintCursor = result.HintCursor;
  }
  return seen;
}

// A row of follow-hint presses against a play to beat of Count cards of
// ValueToBeat, from Cursor, and what each press gives.
struct FollowCase {
  const char* Name;
  std::vector<int> Hand;  // ascending: the position is the hand order index
  int Count;
  int ValueToBeat;
  int Cursor;
  std::vector<Press> Presses;
  bool OwnPlaySent = false;
};

inline std::string CaseName(const ::testing::TestParamInfo<FollowCase>& info) { return info.param.Name; }
inline void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.Name; }

class FollowPressTest : public ::testing::TestWithParam<FollowCase> {
 protected:
  // What the case's presses give, one after the other.
  static std::vector<Press> Pressed(const FollowCase& c) {
    return PressFollow(HandOf(c.Hand, c.Cursor, c.OwnPlaySent), c.Count, c.ValueToBeat, c.Presses.size());
  }
};

}  // namespace kelmar::testing_play
