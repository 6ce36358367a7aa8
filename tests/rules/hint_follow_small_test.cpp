// Following plays of one to four cards, and the counts that pass at once.
#include <gtest/gtest.h>

#include "hint_test_support.h"
#include "rules/hint.h"

namespace kelmar {
namespace {

using namespace testing_play;

class SmallFollowTest : public FollowPressTest {};

TEST_P(SmallFollowTest, StepsThroughTheBeatingPlays) {
  const FollowCase& c = GetParam();
  EXPECT_EQ(Pressed(c), c.Presses);
}

const FollowCase kSmallCases[] = {
    // One card.
    {"SinglesFromLowestBeating",
     {4, 6, 6, 9, J, J, K, T2, SJ},
     1,
     10,
     0,
     {Raises({4}, 5), Raises({5}, 6), Raises({6}, 7), Raises({7}, 8), Raises({8}, 0), Raises({4}, 5)}},
    {"SingleNothingBeatsPasses", {10, J, Q, K, A}, 1, 14, 0, {Passes()}},
    {"SingleLaterPressFindsNothing", {3, 4, 5}, 1, 9, 1, {NothingAt(1), NothingAt(1)}},
    {"SingleCursorPastTheHand", {3, 4, Q}, 1, 9, 5, {NothingAt(5)}},

    // Two cards.
    {"PairsWithSingleAndFiller",
     {4, 6, 6, 9, J, J, K, T2, SJ},
     2,
     7,
     0,
     {Raises({3, 7}, 4), Raises({4, 5}, 6), Raises({6, 7}, 7), Raises({7, 8}, 0), Raises({3, 7}, 4)}},
    {"PairsAcrossAFullHand",
     {6, 7, 7, 8, 8, 9, 9, J, J},
     2,
     7,
     0,
     {Raises({3, 4}, 5), Raises({5, 6}, 7), Raises({7, 8}, 0), Raises({3, 4}, 5)}},
    {"ShortHandRunsOffTheEnd",
     {5, 5, 9, 9, Q, Q, A},
     2,
     4,
     0,
     {Raises({0, 1}, 2), Raises({2, 3}, 4), Raises({4, 5}, 6), NothingAt(6), NothingAt(6)}},
    {"LastResortTopCards", {5, 6, 7, 10, T2}, 2, 9, 0, {Raises({3, 4}, 0), Raises({3, 4}, 0)}},
    {"PairNothingBeatsPasses", {5, 6, 7, 8, 9}, 2, 9, 0, {Passes()}},
    {"OneCardAgainstAPair", {A}, 2, 3, 0, {Passes()}},
    // A filler not above the value to beat would lower the play below it.
    {"SingleWithFillerAboveTheValue", {T2, H3, SJ, BJ}, 2, 16, 0, {Raises({2, 3}, 0)}},
    {"TwoFillersBeatAPairOfAces", {3, T2, SJ}, 2, A, 0, {Raises({1, 2}, 0)}},
    {"FillersNotAboveAPairOfTwosPass", {3, T2, SJ}, 2, T2, 0, {Passes()}},
    // From a cursor above 0 with nothing beating, the search wraps once and
    // stops instead of circling for ever.
    {"NothingBeatsFromACursorEnds", {3, 3, 5, 5, 7, 7, 9, 10, J}, 2, 12, 4, {NothingAt(4), NothingAt(4)}},

    // Three cards.
    {"TriplesWithFillers",
     {5, 5, 8, 8, 8, Q, A, T2, T2},
     3,
     6,
     0,
     {Raises({2, 3, 4}, 5), Raises({5, 7, 8}, 6), Raises({6, 7, 8}, 0), Raises({2, 3, 4}, 5)}},
    {"TripleThenNothing",
     {6, 9, 9, Q, Q, Q, K},
     3,
     10,
     0,
     {Raises({3, 4, 5}, 6), NothingAt(6), NothingAt(6)}},
    {"TripleNothingBeatsPasses", {6, 9, 9, Q, Q, Q, K}, 3, 12, 0, {Passes()}},
    {"TripleFoundAgainAfterTheWrap",
     {9, 9, 9, 10, J, Q, K, A, A},
     3,
     8,
     0,
     {Raises({0, 1, 2}, 3), Raises({0, 1, 2}, 3), Raises({0, 1, 2}, 3)}},
    {"TripleNothingBeatsFromACursorEnds", {3, 4, 4, 5, 6, 7, 8, 9, 10}, 3, 12, 2, {NothingAt(2)}},
    {"PairAndFillerLastResort", {4, 9, 9, T2}, 3, 8, 0, {Raises({1, 2, 3}, 0)}},

    // Four cards.
    {"FourLastResortPairAndFillers", {4, 4, 8, 9, 9, T2, H3}, 4, 5, 0, {Raises({3, 4, 5, 6}, 0)}},
    {"FourSingleAndThreeFillers", {3, 7, T2, T2, SJ}, 4, 5, 0, {Raises({1, 2, 3, 4}, 0)}},
    {"FourOfAKindThenTriplePlusFiller",
     {6, 6, 6, 6, 8, 8, 8, BJ},
     4,
     5,
     0,
     {Raises({0, 1, 2, 3}, 4), Raises({4, 5, 6, 7}, 0)}},
    {"FourNothingBeatsFromACursorEnds", {3, 3, 3, 4, 4, 4, 5, 5, 5}, 4, 9, 3, {NothingAt(3)}},
    {"FewerCardsThanTheCountPass", {9, T2, SJ}, 4, 3, 2, {Passes()}},

    // Nine cards and counts no play has.
    {"NineCardsPass", {3, 3, 3, 3, T2, T2, H3, SJ, BJ}, 9, 3, 0, {Passes()}},
    {"CountZeroPasses", {3, 4}, 0, 3, 0, {Passes()}},
    {"CountTenPasses", {3, 4}, 10, 3, 0, {Passes()}},
    {"WireCountAboveNinePasses", {Q, K}, 40, 3, 0, {Passes()}},
    {"NegativeCountPasses", {Q, K}, -2, 3, 0, {Passes()}},
};

INSTANTIATE_TEST_SUITE_P(Follow, SmallFollowTest, testing::ValuesIn(kSmallCases), CaseName);

TEST(FollowEntry, ValueToBeatIsTheLowestNonZeroCard) {
  const HintInput hand = HandOf({3, 4});
  // 9, 9 and a two standing in for a 9: the two's own value does not count.
  std::array<CardValue, kHandSize> cards{};
  cards[0] = 15 + 4 * 65536;
  cards[1] = 9 + 8 * 65536;
  cards[2] = 9 + 1 * 65536;
  EXPECT_EQ(ReadFollowEntry(hand, 3, cards).ValueToBeat, 9);
  // Zero entries are skipped, entries past the count are not read.
  cards[1] = 0;
  cards[3] = 4 + 65536;
  EXPECT_EQ(ReadFollowEntry(hand, 3, cards).ValueToBeat, 9);
  // A count from the wire above nine reads the nine cards and no further.
  cards.fill(12 + 65536);
  cards[8] = 5 + 65536;
  EXPECT_EQ(ReadFollowEntry(hand, 200, cards).ValueToBeat, 5);
}

TEST(FollowHint, PressUnderAutoPlayStartsAtTheUsersCursor) {
  // The user pressed once (cursor 4); the timeout's press goes on from there.
  const std::vector<int> hand = {4, 6, 6, 9, J, J, K, T2, SJ};
  const auto cards = PlayOf(2, 7);
  const HintResult first = SuggestBeatingPlay(HandOf(hand, 0), 2, 2, cards);
  ASSERT_EQ(first.HintCursor, 4);
  EXPECT_EQ(Observed(SuggestBeatingPlay(HandOf(hand, first.HintCursor), 2, 2, cards)), Raises({4, 5}, 6));
}

}  // namespace
}  // namespace kelmar
