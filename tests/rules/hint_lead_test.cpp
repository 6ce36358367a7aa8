#include <gtest/gtest.h>

#include "hint_test_support.h"
#include "rules/hint.h"

namespace kelmar {
namespace {

using namespace testing_play;

struct LeadCase {
  const char* Name;
  std::vector<int> Hand;  // ascending
  int Cursor;
  Press Expected;
};

std::string CaseName(const testing::TestParamInfo<LeadCase>& info) { return info.param.Name; }
void PrintTo(const LeadCase& c, std::ostream* out) { *out << c.Name; }

class LeadHintTest : public testing::TestWithParam<LeadCase> {};

TEST_P(LeadHintTest, RaisesTheGroupAtTheCursorOnEveryPress) {
  const LeadCase& c = GetParam();
  const HintInput hand = HandOf(c.Hand, c.Cursor);
  // The caller lowers the cards between presses; the same group comes back.
  for (int press = 0; press < 2; ++press) {
    const HintResult result = SuggestLeadPlay(hand);
    EXPECT_EQ(Observed(result), c.Expected) << "press " << press;
    EXPECT_NE(result.Outcome, HintOutcome::Pass);
  }
}

const LeadCase kLeadCases[] = {
    {"FourOfAKind", {5, 5, 5, 5, 9, K}, 0, Raises({0, 1, 2, 3}, 0)},
    {"SingleWhateverFollows", {4, 6, 6, 6}, 0, Raises({0}, 0)},
    {"Triple", {8, 8, 8, J}, 0, Raises({0, 1, 2}, 0)},
    {"OneCard", {9}, 0, Raises({0}, 0)},
    {"TwoEqualCards", {7, 7}, 0, Raises({0, 1}, 0)},
    {"TwoDifferentCards", {7, 9}, 0, Raises({0}, 0)},
    {"TwosButNeverTheJokersTogether", {T2, T2, SJ, BJ}, 0, Raises({0, 1}, 0)},
    {"JokersAlone", {SJ, BJ}, 0, Raises({0}, 0)},
    {"FourIsTheLargestGroup", {6, 6, 6, 6, 6}, 0, Raises({0, 1, 2, 3}, 0)},
    // A cursor an earlier turn left inside the hand: the group from there,
    // which ends at the top card.
    {"StaleCursorInsideTheHand", {3, 4, 4, 8, 8, 8, 9, 9, 9}, 7, Raises({7, 8}, 7)},
    // A cursor past the hand would form a group of cards that are not
    // there; the lowest group is raised instead.
    {"CursorPastTheHand", {4, 4, 9}, 6, Raises({0, 1}, 6)},
    {"NegativeCursor", {4, 9}, -3, Raises({0}, -3)},
    {"EmptyHand", {}, 0, NothingAt(0)},
};

INSTANTIATE_TEST_SUITE_P(Lead, LeadHintTest, testing::ValuesIn(kLeadCases), CaseName);

TEST(LeadHint, RaisedIndicesMapToHeldSlots) {
  const SeatRecord own = OwnSeat({3, 3, 10, Q});
  const HintResult result = SuggestLeadPlay(ReadHintInput(own, 0, false));
  ASSERT_EQ(result.RaisedCount, 2);
  for (int k = 0; k < result.RaisedCount; ++k) {
    const int slot = HandOrderSlot(own.CardsHeld, result.Raised[k]);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, own.CardsHeld);
    EXPECT_EQ(ValueOf(own.Slots[slot].Value), 3);
  }
}

}  // namespace
}  // namespace kelmar
