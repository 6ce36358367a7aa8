/*
 * Checks which selections of cards form one group, when such a group beats the play on the table,
 * how cards are sorted for showing, and which pictures belong to cards still held. Small builders
 * make natural cards, wild cards and table plays, and one table of cases sends them through
 * CheckSelectedPlay. The tests after it call IsSameRankSet, BeatsPlay, SortCards and
 * IsHandCardImage directly. Some of them preset an output or add an entry past the count, so that
 * a value wrongly kept or wrongly touched shows up.
 */
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmar {
namespace {

// The wild nibble stays at its default, which the rules count as natural. A two or a joker built
// here is therefore natural too, whatever its value.
CardValue Natural(int value, std::uint8_t suit = kSpades) {
  return MakeCardValue(static_cast<std::uint8_t>(value), suit);
}
// Any value can be marked wild, not only the fillers; Wild(4) makes a wild card the lowest of its
// group.
CardValue Wild(int value, std::uint8_t suit = kHearts) {
  return MakeCardValue(static_cast<std::uint8_t>(value), suit, 0, 0, 1);
}
// A check for any non-zero nibble would take 2 for a wild card. The cases expect it to count as
// natural: a 15 with this 15 is a pair, a 7 with it is nothing.
CardValue WithNibble(int value, int nibble) {
  return MakeCardValue(static_cast<std::uint8_t>(value), kClubs, 0, 0, static_cast<std::uint8_t>(nibble));
}

// Entries without a card stay zero, and cards beyond the array are dropped. The count is not kept
// here, so callers pass it beside the array.
PlayCards Cards(const std::vector<CardValue>& list) {
  PlayCards cards{};
  for (std::size_t k = 0; k < list.size() && k < cards.size(); ++k) cards[k] = list[k];
  return cards;
}

// The play on the table as the wire keeps it: value + suit bit * 65536.
LastPlay ToBeat(int type, int count, const std::vector<int>& values) {
  LastPlay play;
  // Type and count are taken as given, not derived from values, so a case can claim 12 cards and
  // list only two.
  play.LastPlayType = static_cast<std::int16_t>(type);
  play.LastPlayCount = static_cast<std::int16_t>(count);
  for (std::size_t k = 0; k < values.size() && k < play.LastPlayCards.size(); ++k) {
    play.LastPlayCards[k] = values[k] + kDiamonds * 65536;
  }
  return play;
}

// Type 0 marks the free lead. A case with type 0 and a count of 12 is still accepted, so the count
// does not decide it.
const LastPlay kFreeLead = ToBeat(0, 0, {});

// Type is the number of cards for a valid group and 0 for anything else. It is expected for
// refused plays too: a pair of nines against a pair of nines is type 2 and not accepted.
struct CheckCase {
  const char* Name;
  std::vector<CardValue> Selection;
  LastPlay Table;
  int Type;
  bool Accepted;
};

std::string CaseName(const testing::TestParamInfo<CheckCase>& info) { return info.param.Name; }
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.Name; }

class SelectionCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(SelectionCheckTest, ClassifiesAndCompares) {
  const CheckCase& c = GetParam();
  RulesResults results;
  // The count comes from the list, so the ten-card case really asks about 10. Its cards are all
  // the same wild card, which leaves the size as the one reason for type 0.
  const SelectionCheck check =
      CheckSelectedPlay(static_cast<int>(c.Selection.size()), Cards(c.Selection), c.Table, results);
  EXPECT_EQ(check.Type, c.Type);
  EXPECT_EQ(check.Accepted, c.Accepted);
}

// In a follow the lowest face on each side decides. 9, 9 and a wild 15 count as 9, which beats 8,
// 8, 8 but not 9, 9, 9. A table of 9 and 0 counts as 9, so a pair of sixes loses; taking the 0 as
// lowest would let it win. Two different natural values give type 0 even beside a wild card, as in
// 9, 9, 10 and a wild two.
const CheckCase kCheckCases[] = {
    // Free leads: any valid play goes.
    {"SingleNatural", {Natural(7)}, kFreeLead, 1, true},
    {"SingleWild", {Wild(kTwo)}, kFreeLead, 1, true},
    {"SingleBigJoker", {Natural(kBigJoker, kDiamonds)}, kFreeLead, 1, true},
    {"TwoNaturalsOfDifferentValues", {Natural(7), Natural(8)}, kFreeLead, 0, false},
    {"NaturalWithTwoWilds", {Natural(7), Wild(kTwo), Wild(kSmallJoker)}, kFreeLead, 3, true},
    {"FourWildsAlone", {Wild(kTwo), Wild(kTwo), Wild(kHighThree), Wild(kSmallJoker)}, kFreeLead, 4, true},
    {"PairOneOtherAndWild", {Natural(9), Natural(9, kHearts), Natural(10), Wild(kTwo)}, kFreeLead, 0, false},
    {"JokersNotMarkedWild",
     {Natural(kSmallJoker, kDiamonds), Natural(kBigJoker, kDiamonds)},
     kFreeLead,
     0,
     false},
    {"JokersMarkedWild", {Wild(kSmallJoker, kDiamonds), Wild(kBigJoker, kDiamonds)}, kFreeLead, 2, true},
    {"WildNibbleTwoIsNatural", {Natural(7), WithNibble(kTwo, 2)}, kFreeLead, 0, false},
    {"WildNibbleTwoPairsWithItsValue", {Natural(kTwo), WithNibble(kTwo, 2)}, kFreeLead, 2, true},
    {"NineCardsFourNaturalsFiveWilds",
     {Natural(8, kSpades), Natural(8, kHearts), Natural(8, kClubs), Natural(8, kDiamonds), Wild(kTwo),
      Wild(kTwo, kSpades), Wild(kHighThree), Wild(kSmallJoker, kDiamonds), Wild(kBigJoker, kDiamonds)},
     kFreeLead,
     9,
     true},
    {"NineCardsOfMixedValues",
     {Natural(3), Natural(4), Natural(5), Natural(6), Natural(7), Natural(8), Natural(9), Natural(10),
      Natural(11)},
     kFreeLead,
     0,
     false},
    {"TenCards", std::vector<CardValue>(10, Wild(kTwo)), kFreeLead, 0, false},

    // Following: same type and a strictly higher lowest value.
    {"PairDoesNotBeatEqualPair", {Natural(9), Natural(9, kHearts)}, ToBeat(2, 2, {9, 9}), 2, false},
    {"HigherPairBeats", {Natural(10), Natural(10, kHearts)}, ToBeat(2, 2, {9, 9}), 2, true},
    {"TripleNeverBeatsPair",
     {Natural(14), Natural(14, kHearts), Natural(14, kClubs)},
     ToBeat(2, 2, {9, 9}),
     3,
     false},
    {"PairNeverBeatsSingle", {Natural(14), Natural(14, kHearts)}, ToBeat(1, 1, {3}), 2, false},
    {"NaturalsDecideOverHigherWilds",
     {Natural(9), Natural(9, kHearts), Wild(kTwo)},
     ToBeat(3, 3, {8, 8, 8}),
     3,
     true},
    {"EqualNaturalsWithWildsDoNotBeat",
     {Natural(9), Natural(9, kHearts), Wild(kTwo)},
     ToBeat(3, 3, {9, 9, 9}),
     3,
     false},
    // The wild card's own face value counts, not what it stands for.
    {"LowWildCardLowersThePlay",
     {Natural(10), Natural(10, kHearts), Wild(4)},
     ToBeat(3, 3, {8, 8, 8}),
     3,
     false},
    {"AllWildByLowestFace",
     {Wild(kTwo), Wild(kTwo, kSpades), Wild(kSmallJoker)},
     ToBeat(3, 3, {14, 14, 14}),
     3,
     true},
    {"AllWildEqualToTable",
     {Wild(kTwo), Wild(kTwo, kSpades), Wild(kSmallJoker)},
     ToBeat(3, 3, {15, 15, 15}),
     3,
     false},
    {"HighThreeAboveTheTwo", {Natural(kHighThree)}, ToBeat(1, 1, {15}), 1, true},
    {"TwoBelowTheHighThree", {Natural(kTwo)}, ToBeat(1, 1, {16}), 1, false},
    {"BigJokerOverSmallJoker", {Natural(kBigJoker, kDiamonds)}, ToBeat(1, 1, {17}), 1, true},
    // The table's lowest value skips zero entries.
    {"ZeroEntryOnTableSkipped", {Natural(6), Natural(6, kHearts)}, ToBeat(2, 2, {9, 0}), 2, false},
    {"NineCardFollow",
     {Natural(8, kSpades), Natural(8, kHearts), Natural(8, kClubs), Natural(8, kDiamonds), Wild(kTwo),
      Wild(kTwo, kSpades), Wild(kHighThree), Wild(kSmallJoker, kDiamonds), Wild(kBigJoker, kDiamonds)},
     ToBeat(9, 9, {7, 7, 7, 7, 15, 15, 15, 16, 17}),
     9,
     true},
    {"InvalidSelectionOnFollow", {Natural(10), Natural(11)}, ToBeat(2, 2, {3, 3}), 0, false},
    // A count above nine from the wire: refused, never read past the table.
    {"WireCountAboveNineRefused", {Natural(10), Natural(10, kHearts)}, ToBeat(2, 12, {9, 9}), 2, false},
    {"WireCountAboveNineOnFreeLead", {Natural(10), Natural(10, kHearts)}, ToBeat(0, 12, {9, 9}), 2, true},
};

INSTANTIATE_TEST_SUITE_P(Rules, SelectionCheckTest, testing::ValuesIn(kCheckCases), CaseName);

TEST(SameRankSet, CountsWildAndNaturalCards) {
  RulesResults results;
  // With 7 left over from before, a count that was added up instead of set afresh would come out
  // as 9.
  results.WildCount = 7;
  EXPECT_TRUE(IsSameRankSet(3, Cards({Natural(9), Wild(kTwo), Wild(kTwo, kSpades)}), results));
  EXPECT_EQ(results.WildCount, 2);
  EXPECT_EQ(results.NaturalCount, 1);
  // Only the first count cards are looked at.
  EXPECT_TRUE(IsSameRankSet(2, Cards({Natural(9), Natural(9, kHearts), Natural(4)}), results));
  // The 2 from the call before must be gone as well. Had the 4 in third place been read, the nines
  // would no longer be a set.
  EXPECT_EQ(results.WildCount, 0);
  EXPECT_EQ(results.NaturalCount, 2);
}

TEST(BeatsPlay, DecidingValueOnlyFromPlaysOfOneType) {
  RulesResults results;
  // 42 is above every card value, so finding it afterwards shows that plays of different types
  // record nothing, even though 14 is higher than 9.
  results.DecidingValue = 42;
  const PlayCards triple = Cards({Natural(14), Natural(14, kHearts), Natural(14, kClubs)});
  const PlayCards pair = Cards({Natural(9), Natural(9, kHearts)});
  EXPECT_FALSE(BeatsPlay(triple, 3, 3, pair, 2, 2, results));
  EXPECT_EQ(results.DecidingValue, 42);

  // The faces are 17, 15 and 15, so the deciding value is the lowest one, 15, and not that of the
  // first card.
  EXPECT_TRUE(BeatsPlay(Cards({Wild(kSmallJoker), Wild(kTwo), Wild(kTwo, kSpades)}), 3, 3,
                        Cards({Natural(5), Natural(5), Natural(5)}), 3, 3, results));
  EXPECT_EQ(results.DecidingValue, 15);

  // Equal lowest values still record the own value.
  EXPECT_FALSE(BeatsPlay(pair, 2, 2, pair, 2, 2, results));
  EXPECT_EQ(results.DecidingValue, 9);
}

struct SortCase {
  const char* Name;
  std::vector<CardValue> In;
  std::vector<CardValue> Out;
};

// Natural cards come first, by suit. Wild cards follow from high to low value, and the suit
// decides only between equal values.
TEST(SortCards, OrdersNaturalsBySuitThenWildsByValue) {
  const SortCase cases[] = {
      {"NaturalsBySuit",
       {Natural(7, kClubs), Natural(7, kSpades), Natural(7, kDiamonds)},
       {Natural(7, kSpades), Natural(7, kClubs), Natural(7, kDiamonds)}},
      {"WildsByValue",
       {Wild(15, kHearts), Wild(17, kDiamonds), Wild(15, kHearts)},
       {Wild(17, kDiamonds), Wild(15, kHearts), Wild(15, kHearts)}},
      {"WildsBySuitWithinValue",
       {Wild(15, kDiamonds), Wild(15, kSpades), Wild(16, kClubs)},
       {Wild(16, kClubs), Wild(15, kSpades), Wild(15, kDiamonds)}},
      {"NaturalsBeforeWilds",
       {Wild(kTwo, kSpades), Natural(9, kHearts), Wild(kBigJoker, kDiamonds), Natural(9, kSpades)},
       {Natural(9, kSpades), Natural(9, kHearts), Wild(kBigJoker, kDiamonds), Wild(kTwo, kSpades)}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.Name);
    PlayEntries entries{};
    for (std::size_t k = 0; k < c.In.size(); ++k) {
      // Pictures are numbered from 10 by input position, so PictureItem - 10 leads back to the
      // card it started with. Two equal wild cards may end in either order, since cards are
      // compared and not positions.
      entries[k] = {c.In[k], static_cast<std::int16_t>(10 + k)};
    }
    // Being natural, this card would move ahead of the wild ones if the sort ran one entry too
    // far.
    entries[c.In.size()] = {Natural(3), 99};  // past the count: untouched
    SortCards(static_cast<int>(c.In.size()), entries);
    for (std::size_t k = 0; k < c.Out.size(); ++k) {
      EXPECT_EQ(entries[k].Card, c.Out[k]) << k;
      // The picture travels with its card.
      EXPECT_EQ(c.In[entries[k].PictureItem - 10], entries[k].Card) << k;
    }
    EXPECT_EQ(entries[c.In.size()].PictureItem, 99);
  }
}

// With three cards held only slots 0 to 2 count, so picture 7 in slot 2 is a hand card and picture
// 2 in slot 3 is not.
TEST(IsHandCardImage, OnlyPicturesOfCardsStillHeld) {
  SeatRecord own;
  own.CardsHeld = 3;
  own.Slots[0].PictureItem = 4;
  own.Slots[1].PictureItem = 0;
  own.Slots[2].PictureItem = 7;
  own.Slots[3].PictureItem = 2;  // played: its picture shows the own play
  EXPECT_TRUE(IsHandCardImage(own, 4));
  EXPECT_TRUE(IsHandCardImage(own, 7));
  EXPECT_FALSE(IsHandCardImage(own, 2));
  // The slots keep their pictures 4, 0 and 7; an empty hand has to be told by CardsHeld alone.
  own.CardsHeld = 0;
  for (int item = 0; item < kHandSize; ++item) EXPECT_FALSE(IsHandCardImage(own, item)) << item;
}

}  // namespace
}  // namespace kelmar
