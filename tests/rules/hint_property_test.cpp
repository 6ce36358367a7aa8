// Over many random hands and every cursor a turn can reach: each press
// ends, raises only cards in the hand, and raises a play the rules check
// accepts against the play it was asked to beat.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "hint_test_support.h"
#include "rules/hint.h"
#include "rules/rules.h"

namespace kelmar {
namespace {

using namespace testing_play;

class HintProperty : public testing::Test {
 protected:
  // Draws are taken straight from the engine so the hands are the same on
  // every standard library.
  int Below(int limit) { return static_cast<int>(rng_() % static_cast<unsigned>(limit)); }

  // Nine or fewer cards from one deck: three to two in four suits, with one
  // three ranking above the two, and the jokers.
  std::vector<int> DealtHand() {
    std::vector<int> deck;
    for (int value = 3; value <= kTwo; ++value) {
      for (int suit = 0; suit < (value == 3 ? 3 : 4); ++suit) deck.push_back(value);
    }
    deck.insert(deck.end(), {kHighThree, kSmallJoker, kBigJoker});
    std::vector<int> hand;
    for (int n = Below(kHandSize + 1); n > 0; --n) {
      const int pick = Below(static_cast<int>(deck.size()));
      hand.push_back(deck[pick]);
      deck.erase(deck.begin() + pick);
    }
    std::sort(hand.begin(), hand.end());
    return hand;
  }

  // Hands rich in fillers and runs, which the larger counts need.
  std::vector<int> FillerHand() {
    std::vector<int> hand;
    const int naturalValues[] = {3 + Below(12), 3 + Below(12)};
    for (int n = Below(kHandSize + 1); n > 0; --n) {
      hand.push_back(Below(2) ? kTwo + Below(4) : naturalValues[Below(2)]);
    }
    std::sort(hand.begin(), hand.end());
    return hand;
  }

  // The play to beat: count cards whose lowest is valueToBeat, the others
  // anything from there up (wild cards keep their own faces on the wire).
  LastPlay TableOf(int count, int valueToBeat) {
    LastPlay play;
    play.LastPlayType = static_cast<std::int16_t>(count);
    play.LastPlayCount = static_cast<std::int16_t>(count);
    for (int k = 0; k < std::min(count, kHandSize); ++k) {
      const int value = k == 0 ? valueToBeat : valueToBeat + Below(kBigJoker - valueToBeat + 1);
      play.LastPlayCards[k] = value + (1 << Below(4)) * 65536;
    }
    return play;
  }

  // expectedCount 0: any group size (a lead).
  void CheckPress(const SeatRecord& own, const HintResult& result, const LastPlay& table, int expectedCount) {
    if (result.Outcome != HintOutcome::Raise) {
      EXPECT_EQ(result.RaisedCount, 0);
      return;
    }
    ASSERT_GT(result.RaisedCount, 0);
    if (expectedCount > 0) {
      ASSERT_EQ(result.RaisedCount, expectedCount);
    }
    const int n = own.CardsHeld;
    std::vector<int> slots;
    for (int k = 0; k < result.RaisedCount; ++k) {
      const int slot = HandOrderSlot(n, result.Raised[k]);
      ASSERT_GE(slot, 0) << "raised past the top card";
      ASSERT_LT(slot, n) << "raised below the lowest card";
      slots.push_back(slot);
    }
    std::sort(slots.begin(), slots.end());
    ASSERT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end()) << "a card raised twice";

    // Gathered in slot order, as the play path takes the raised cards.
    PlayCards selected{};
    for (std::size_t k = 0; k < slots.size(); ++k) selected[k] = own.Slots[slots[k]].Value;
    RulesResults rules;
    const SelectionCheck check = CheckSelectedPlay(static_cast<int>(slots.size()), selected, table, rules);
    EXPECT_TRUE(check.Accepted) << "type " << check.Type << " against count " << table.LastPlayCount;
  }

  std::mt19937 rng_{20240611u};
};

TEST_F(HintProperty, EveryFollowPressEndsInsideTheHandWithAnAcceptedPlay) {
  constexpr int kHands = 1500;
  constexpr int kPresses = 6;
  const int oddCounts[] = {0, 10, 12, -1};
  for (int h = 0; h < kHands; ++h) {
    const std::vector<int> values = h % 2 ? FillerHand() : DealtHand();
    const SeatRecord own = OwnSeat(values);
    for (int count = 1; count <= kHandSize + 1; ++count) {
      const int c = count <= kHandSize ? count : oddCounts[Below(4)];
      const LastPlay table = TableOf(c, 3 + Below(16));
      for (bool sent : {false, true}) {
        for (int start = 0; start < kHandSize; ++start) {
          HintInput hand = ReadHintInput(own, static_cast<std::int16_t>(start), sent);
          for (int press = 0; press < kPresses; ++press) {
            const HintResult result =
                SuggestBeatingPlay(hand, table.LastPlayType, table.LastPlayCount, table.LastPlayCards);
            SCOPED_TRACE(testing::Message() << "hand " << h << " count " << c << " start " << start
                                            << " sent " << sent << " press " << press);
            CheckPress(own, result, table, c);
            // Every cursor the search leaves is a start inside a hand of nine.
            EXPECT_GE(result.HintCursor, 0);
            EXPECT_LT(result.HintCursor, kHandSize);
            if (HasFailure()) return;
            if (result.Outcome == HintOutcome::Pass) break;
            hand.HintCursor = result.HintCursor;
          }
        }
      }
    }
  }
}

TEST_F(HintProperty, EveryLeadPressRaisesAHeldGroup) {
  LastPlay freeLead;
  for (int h = 0; h < 1500; ++h) {
    const std::vector<int> values = h % 2 ? FillerHand() : DealtHand();
    const SeatRecord own = OwnSeat(values);
    for (int cursor = -1; cursor <= 12; ++cursor) {
      const HintResult result = SuggestLeadPlay(ReadHintInput(own, static_cast<std::int16_t>(cursor), false));
      SCOPED_TRACE(testing::Message() << "hand " << h << " cursor " << cursor);
      ASSERT_NE(result.Outcome, HintOutcome::Pass);
      ASSERT_EQ(result.Outcome == HintOutcome::Raise, !values.empty());
      CheckPress(own, result, freeLead, 0);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace kelmar
