/*
 * Checks how the own hand is sorted and redrawn, first by calling RedrawHand on hands laid out
 * directly in the slots, then through real deals, turns and plays. Slots hold card values and the
 * number of a picture item. Sorting moves the values while the items stay with their slots, so
 * pictures have to be redrawn and raised positions carried along. The last test confirms that the
 * order survives the removal of played cards and that the hint code reads the same hand in
 * ascending order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards_fixture.h"
#include "play/card_pictures.h"
#include "play/hand_order.h"
#include "rules/hint.h"
#include "play/play.h"

namespace kelmar {
namespace {

// Above the large screen's hand top of 565. A picture that lies higher than the hand marks a
// selected card.
constexpr double kRaisedTop = 545;

// Position among the owner's children, where a later child lies on top. The control must have an
// owner; a control missing from the list would give the list's size.
int ZIndex(const Control& control) {
  const auto& children = control.Owner()->Children();
  return static_cast<int>(std::find(children.begin(), children.end(), &control) - children.begin());
}

// RaisedSlots refers to slots before the sort and RaisedAfter to slots after it, since a raise
// belongs to the card and not to the slot.
struct SortCase {
  const char* Name;
  std::vector<CardValue> Cards;
  std::vector<int> RaisedSlots;
  std::vector<CardValue> Sorted;
  std::vector<int> RaisedAfter;
};

class RedrawHandTest : public CardsFixture, public testing::WithParamInterface<SortCase> {
 protected:
  // The hand in slots 0.., shown by items 0.., each picture marked so that a
  // redraw shows.
  void Hold(const SortCase& k) {
    // Writes the record and the form directly, without a deal, because a deal would already sort
    // the hand.
    SeatRecord& own = client->Play.custom[0];
    own.CardsHeld = static_cast<std::int16_t>(k.Cards.size());
    for (std::size_t slot = 0; slot < k.Cards.size(); ++slot) {
      own.Slots[slot] = {k.Cards[slot], static_cast<std::int16_t>(slot)};
      Image& picture = Form().cardImage0[static_cast<int>(slot)];
      picture.Picture = Marker(static_cast<int>(slot));
      picture.Top = client->Play.OwnHandTop;
      picture.Visible = true;
    }
    // Comes after the loop, which puts every picture back to the normal top.
    for (int slot : k.RaisedSlots) Form().cardImage0[slot].Top = kRaisedTop;
  }
  PicturePtr Marker(int slot) {
    // Built once per slot and then reused, so a later comparison with Marker(slot) tests for the
    // very same picture object.
    if (!markers_[slot]) {
      auto marker = std::make_shared<Picture>();
      marker->ResourceId = 9000 + slot;
      markers_[slot] = marker;
    }
    return markers_[slot];
  }
  // Indexed by slot, so a case may hold at most kHandSize cards.
  PicturePtr markers_[kHandSize];
};

TEST_P(RedrawHandTest, SortsHighToLowRedrawingOnlyTheMovedCards) {
  const SortCase& k = GetParam();
  Hold(k);
  RedrawHand(*client);
  const SeatRecord& own = client->Play.custom[0];
  const int n = static_cast<int>(k.Cards.size());
  for (int slot = 0; slot < n; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(own.Slots[slot].Value, k.Sorted[slot]);
    EXPECT_EQ(own.Slots[slot].PictureItem, slot);
    const Image& picture = Form().cardImage0[slot];
    // A card that ends where it began must keep its marker. In the hand 5, 7, 9 of hearts the 7
    // stays in slot 1 and keeps it, while slots 0 and 2 get new faces.
    if (k.Sorted[slot] == k.Cards[slot]) {
      EXPECT_EQ(picture.Picture, Marker(slot));
    } else {
      EXPECT_EQ(ShownId(picture), CardPictureCode(k.Sorted[slot]));
    }
    const bool raised = std::count(k.RaisedAfter.begin(), k.RaisedAfter.end(), slot) > 0;
    EXPECT_EQ(picture.Top, raised ? kRaisedTop : client->Play.OwnHandTop);
    EXPECT_TRUE(picture.Visible);
    // The cards overlap, so each one must lie above its left neighbour for the corners to stay
    // readable.
    if (slot > 0) {
      EXPECT_GT(ZIndex(picture), ZIndex(Form().cardImage0[slot - 1]));
    }
  }
}

const CardValue k5C = MakeCardValue(5, kClubs);
const CardValue k5S = MakeCardValue(5, kSpades);
const CardValue kKH = MakeCardValue(13, kHearts);
const CardValue k2D = MakeCardValue(kTwo, kDiamonds);
const CardValue kAS = MakeCardValue(kAce, kSpades);

INSTANTIATE_TEST_SUITE_P(
    Hands, RedrawHandTest,
    testing::Values(
        SortCase{
            "TwoAboveAceAndHigherSuitFirst", {k5C, kKH, k5S, k2D, kAS}, {}, {k2D, kAS, kKH, k5S, k5C}, {}},
        // The 7 passes through two slots; the raise follows it.
        SortCase{"ARaisedCardStaysRaised",
                 {MakeCardValue(5, kHearts), MakeCardValue(7, kHearts), MakeCardValue(9, kHearts)},
                 {1},
                 {MakeCardValue(9, kHearts), MakeCardValue(7, kHearts), MakeCardValue(5, kHearts)},
                 {1}},
        SortCase{"TwoRaisedCardsKeepTheirTops", {k5C, kKH}, {0, 1}, {kKH, k5C}, {0, 1}},
        SortCase{"OneCardIsNotRedrawn", {kKH}, {}, {kKH}, {}},
        SortCase{"AnOrderedHandIsNotRedrawn", {kAS, kKH, k5S, k5C}, {3}, {kAS, kKH, k5S, k5C}, {3}},
        SortCase{"JokersAndTheHighThreeLead",
                 {MakeCardValue(3, kSpades), MakeCardValue(kSmallJoker, kDiamonds), k2D,
                  MakeCardValue(kBigJoker, kDiamonds), MakeCardValue(kHighThree, kClubs)},
                 {},
                 {MakeCardValue(kBigJoker, kDiamonds), MakeCardValue(kSmallJoker, kDiamonds),
                  MakeCardValue(kHighThree, kClubs), k2D, MakeCardValue(3, kSpades)},
                 {}},
        // A wild card sorts by its own value, whatever it stands for.
        SortCase{"AWildCardSortsByItsOwnValue",
                 {kAS, MakeCardValue(kTwo, kHearts, 7, 0, 1)},
                 {},
                 {MakeCardValue(kTwo, kHearts, 7, 0, 1), kAS},
                 {}}),
    [](const testing::TestParamInfo<SortCase>& info) { return info.param.Name; });

// The last two calls pass numbers outside the nine slots. With no cards held they must not show
// anything, and item 0 is hidden beforehand to reveal it if they do.
TEST_F(CardsFixture, RedrawOfNoCardsTouchesNothing) {
  client->Play.custom[0].CardsHeld = 0;
  Form().cardImage0[0].Visible = false;
  RedrawHand(*client);
  RedrawHand(*client, 0, -3, 0);
  RedrawHand(*client, 0, 40, 12);
  EXPECT_FALSE(Form().cardImage0[0].Visible);
}

TEST_F(CardsFixture, SlotsWithoutAPictureAreSortedWithoutDrawing) {
  SeatRecord& own = client->Play.custom[0];
  own.CardsHeld = 3;
  // Slot 0 has no picture and slot 1 names item 40, past the nine in the row, so neither can be
  // drawn. The values are sorted all the same: the five of clubs ends in slot 2, whose item 1 then
  // shows it.
  own.Slots[0] = {k5C, kNoPicture};
  own.Slots[1] = {kKH, 40};
  own.Slots[2] = {kAS, 1};
  RedrawHand(*client);
  EXPECT_EQ(own.Slots[0].Value, kAS);
  EXPECT_EQ(own.Slots[1].Value, kKH);
  EXPECT_EQ(own.Slots[2].Value, k5C);
  EXPECT_EQ(ShownId(Form().cardImage0[1]), CardPictureCode(k5C));
}

void ExpectHandOrder(const SeatRecord& own) {
  for (int slot = 1; slot < own.CardsHeld; ++slot) {
    EXPECT_TRUE(HandOrderBefore(own.Slots[slot - 1].Value, own.Slots[slot].Value)) << slot;
  }
  // The hint input runs the opposite way to the slots, lowest first. Equal neighbours are allowed
  // there.
  const HintInput hint = ReadHintInput(own, 0, false);
  for (int i = 1; i < own.CardsHeld; ++i) EXPECT_LE(hint.HandValues[i - 1], hint.HandValues[i]) << i;
}

TEST_F(CardsFixture, EveryPlayKeepsTheHandOrder) {
  Deal(MixedHand());
  const SeatRecord& own = client->Play.custom[0];
  ExpectHandOrder(own);
  // A single king, then the pair of fives, each on a free lead.
  for (const std::vector<int>& raise : {std::vector<int>{4}, std::vector<int>{5, 6}}) {
    // Seat 5 passes and trick state 1 gives the own seat a free lead, so either play is accepted
    // whatever was played before.
    Turn(TurnMessage(5, 0, 1));
    const int before = own.CardsHeld;
    // Raising the pictures is all the selection there is: PlaySelectedCards is told nothing else.
    // After sorting, slot 4 holds the king; once it is gone the fives stand in slots 5 and 6.
    for (int slot : raise) OwnPicture(slot).Top = client->Play.OwnHandTop - 24;
    PlaySelectedCards(*client);
    ASSERT_EQ(own.CardsHeld, before - static_cast<int>(raise.size()));
    ExpectHandOrder(own);
    Turn(TurnMessage(0, 1, 0));
  }
  // With the king and both fives gone, the nine follows the ace in slot 4 and the three of clubs
  // closes the hand in slot 5.
  EXPECT_EQ(own.Slots[4].Value, MakeCardValue(9, kDiamonds));
  EXPECT_EQ(own.Slots[5].Value, MakeCardValue(3, kClubs));
}

}  // namespace
}  // namespace kelmar
