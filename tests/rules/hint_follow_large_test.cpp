// Following plays of five to eight cards with fillers.
#include <gtest/gtest.h>

#include "hint_test_support.h"
#include "rules/hint.h"

namespace kelmar {
namespace {

using namespace testing_play;

class LargeFollowTest : public FollowPressTest {};

TEST_P(LargeFollowTest, StepsThroughTheFillerPlays) {
  const FollowCase& c = GetParam();
  // The same hand and play give different results from press to press, so the whole sequence is
  // compared: each press goes on from the cursor the one before it left.
  EXPECT_EQ(Pressed(c), c.Presses);
}

// After the name come the hand, the count, the value to beat, the starting cursor and the expected
// presses. Raises names the raised hand positions and the cursor left behind. In TwoPlaysAlternate
// five cards must beat a 6: three fillers leave two naturals to find, and the nines start at
// position 2. The first press raises 2 to 6 and leaves cursor 3, the next raises 3 to 7 and leaves
// 4, and then the search is back at the first play.
const FollowCase kLargeCases[] = {
    {"NoFillerPasses5", {3, 4, 5, 6, 7, 8, 9, 10, J}, 5, 3, 0, {Passes()}},
    {"NoFillerPasses8", {3, 4, 5, 6, 7, 8, 9, 10, J}, 8, 3, 0, {Passes()}},
    {"FillersNotAboveTheValuePass", {Q, Q, T2, T2, T2, T2}, 6, 15, 0, {Passes()}},
    {"NoPairAboveTheValuePasses", {9, 9, 9, T2, T2}, 5, 10, 0, {Passes()}},
    {"MoreThanFourNaturalsNeededPass", {8, 8, 8, T2}, 5, 3, 0, {Passes()}},
    // A found group passes on no press; no group passes on every press.
    {"LaterPressWithoutGroupPasses", {9, 9, 9, T2, T2}, 5, 10, 3, {Passes()}},
    {"TwoPlaysAlternate",
     {5, 5, 9, 9, 9, T2, T2, SJ},
     5,
     6,
     0,
     {Raises({2, 3, 4, 5, 6}, 3), Raises({3, 4, 5, 6, 7}, 4), Raises({2, 3, 4, 5, 6}, 3),
      Raises({3, 4, 5, 6, 7}, 4)}},
    {"OwnPlaySentRestartsAtTheGroup",
     {5, 5, 9, 9, 9, T2, T2, SJ},
     5,
     6,
     3,
     {Raises({2, 3, 4, 5, 6}, 3), Raises({2, 3, 4, 5, 6}, 3)},
     true},
    {"SixFillersOfferedFirst",
     {3, 6, 6, T2, T2, T2, H3, SJ, BJ},
     6,
     5,
     0,
     {Raises({3, 4, 5, 6, 7, 8}, 1), Raises({1, 2, 3, 4, 5, 6}, 2), Raises({2, 3, 4, 5, 6, 7}, 3),
      Raises({3, 4, 5, 6, 7, 8}, 0), Raises({3, 4, 5, 6, 7, 8}, 1)}},
    {"SevenAlternates",
     {3, 6, 6, T2, T2, T2, H3, SJ, BJ},
     7,
     5,
     0,
     {Raises({1, 2, 3, 4, 5, 6, 7}, 2), Raises({2, 3, 4, 5, 6, 7, 8}, 1), Raises({1, 2, 3, 4, 5, 6, 7}, 2)}},
    {"WholeHandEveryPress",
     {7, 7, 7, 7, T2, SJ},
     6,
     5,
     0,
     {Raises({0, 1, 2, 3, 4, 5}, 0), Raises({0, 1, 2, 3, 4, 5}, 0)}},
    {"EightAlternates",
     {7, T2, T2, T2, T2, T2, H3, SJ, BJ},
     8,
     6,
     0,
     {Raises({0, 1, 2, 3, 4, 5, 6, 7}, 1), Raises({1, 2, 3, 4, 5, 6, 7, 8}, 0),
      Raises({0, 1, 2, 3, 4, 5, 6, 7}, 1)}},
    {"FiveFillersFoundAtTheFirstFiller",
     {4, T2, T2, T2, H3, SJ},
     5,
     9,
     0,
     {Raises({1, 2, 3, 4, 5}, 2), Raises({1, 2, 3, 4, 5}, 2), Raises({1, 2, 3, 4, 5}, 2)}},
    // The one way a search finds nothing: five cards, a press after the first.
    {"FiveCardHandThenNothing",
     {9, 9, T2, T2, T2},
     5,
     7,
     0,
     {Raises({0, 1, 2, 3, 4}, 1), NothingAt(1), NothingAt(1)}},
    // Five fillers tested above the first filler, raised from the lowest.
    {"FiveFillersRaisedFromTheLowest",
     {3, T2, T2, T2, H3, SJ, BJ},
     5,
     9,
     2,
     {Raises({1, 2, 3, 4, 5}, 3), Raises({1, 2, 3, 4, 5}, 2), Raises({1, 2, 3, 4, 5}, 3)}},
};

INSTANTIATE_TEST_SUITE_P(Follow, LargeFollowTest, testing::ValuesIn(kLargeCases), CaseName);

struct GroupCase {
  const char* Name;
  std::vector<int> Hand;
  int Count;
  int ValueToBeat;
  // Needed beside the start position, because 0 is the start both when no group exists and when
  // the fillers alone make up the play.
  bool Found;
  int Start;
};

// The naturals needed are the count less the fillers in hand. For seven cards with six fillers
// that is one, and the lowest card above 5 is the 6 at position 1. For five cards with two jokers
// it is three, and the run of four eights is reported at its first card. Six cards with one filler
// would need five naturals, which is refused although the hand holds five sixes.
TEST(FollowEntry, FindsTheLowestGroupTheFillersComplete) {
  const GroupCase cases[] = {
      {"PairForThreeFillers", {5, 5, 9, 9, 9, T2, T2, SJ}, 5, 6, true, 2},
      {"FillersAlone", {3, 6, 6, T2, T2, T2, H3, SJ, BJ}, 6, 5, true, 0},
      {"SingleForSixFillers", {3, 6, 6, T2, T2, T2, H3, SJ, BJ}, 7, 5, true, 1},
      {"LongerRunFoundAtItsLowestCard", {4, 8, 8, 8, 8, SJ, BJ}, 5, 6, true, 1},
      {"FillersNotAboveTheValue", {Q, Q, T2, T2, T2, T2}, 6, 15, false, 0},
      {"TooManyNaturalsNeeded", {6, 6, 6, 6, 6, T2}, 6, 3, false, 0},
      {"FewerCardsThanTheCount", {8, 8, 8, T2}, 5, 3, false, 0},
      {"SmallCountsNeverLook", {8, 8, T2}, 3, 3, false, 0},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const FollowEntry entry = ReadFollowEntry(HandOf(c.Hand), c.Count, PlayOf(c.Count, c.ValueToBeat));
    EXPECT_EQ(entry.GroupFound, c.Found);
    EXPECT_EQ(entry.GroupStart, c.Start);
  }
}

}  // namespace
}  // namespace kelmar
