/*
 * Checks a card in its forms: four wire bytes, one packed 32-bit number, and the fields read out
 * of that number. One table of cases feeds three parameterised tests, which convert in both
 * directions, take the number apart and reassemble it, and pass the bytes through a NetMessage. A
 * separate test covers offsets too close to the message's end.
 */
#include "shared/cards.h"

#include <gtest/gtest.h>

#include "shared/net_message.h"

namespace kelmar {
namespace {

struct CardCase {
  const char* Name;
  WireCard Wire;  // value, stands-for, suit bit, flag byte
  CardValue Card;
  // The flag byte holds two of these: its low half is FlagNibble, its high half WildNibble, so
  // 0x23 gives 3 and 2.
  std::uint8_t Value, StandsFor, SuitBit, FlagNibble, WildNibble;
  bool Wild, WildNibbleSet;
};

const CardCase kCardCases[] = {
    {"ThreeOfDiamonds", {3, 0, kDiamonds, 0x00}, 0x00010003, 3, 0, 1, 0, 0, false, false},
    {"AceOfSpadesFlagged", {kAce, 0, kSpades, 0x05}, 0x0508000E, 14, 0, 8, 5, 0, false, false},
    {"WildTwoAsKing", {kTwo, 13, kHearts, 0x10}, 0x10040D0F, 15, 13, 4, 0, 1, true, true},
    {"BigJoker", {kBigJoker, 0, kDiamonds, 0x00}, 0x00010012, 18, 0, 1, 0, 0, false, false},
    // Only a wild nibble of exactly 1 is wild to the rules check, but the
    // play command treats any non-zero nibble as one.
    {"WildNibbleTwo", {kHighThree, 0, kClubs, 0x23}, 0x23020010, 16, 0, 2, 3, 2, false, true},
    {"TopBitSet",
     {kSmallJoker, 9, kDiamonds, 0xFF},
     static_cast<CardValue>(0xFF010911u),
     17,
     9,
     1,
     15,
     15,
     false,
     true},
};

class CardFieldTest : public testing::TestWithParam<CardCase> {};

// WildTwoAsKing has the bytes 15, 13, 4, 0x10 and so packs to 0x10040D0F.
TEST_P(CardFieldTest, WireBytesAreTheValueLowestByteFirst) {
  const CardCase& c = GetParam();
  EXPECT_EQ(CardFromWire(c.Wire), c.Card);
  EXPECT_EQ(WireFromCard(c.Card), c.Wire);
}

TEST_P(CardFieldTest, FieldsAndWildTests) {
  const CardCase& c = GetParam();
  EXPECT_EQ(ValueOf(c.Card), c.Value);
  EXPECT_EQ(StandsForOf(c.Card), c.StandsFor);
  EXPECT_EQ(SuitBitOf(c.Card), c.SuitBit);
  EXPECT_EQ(FlagNibbleOf(c.Card), c.FlagNibble);
  EXPECT_EQ(WildNibbleOf(c.Card), c.WildNibble);
  EXPECT_EQ(IsWild(c.Card), c.Wild);
  EXPECT_EQ(HasWildNibble(c.Card), c.WildNibbleSet);
  EXPECT_EQ(MakeCardValue(c.Value, c.SuitBit, c.StandsFor, c.FlagNibble, c.WildNibble), c.Card);
}

// Through a message: the deal carries card k at bytes 16 + 4k.
TEST_P(CardFieldTest, SurvivesAMessage) {
  const CardCase& c = GetParam();
  NetMessage message;
  WriteWireCard(message, 16 + 4 * 8, c.Wire);
  EXPECT_EQ(message.U8(48), c.Wire.Value);
  EXPECT_EQ(message.U8(49), c.Wire.StandsFor);
  EXPECT_EQ(message.U8(50), c.Wire.SuitBit);
  EXPECT_EQ(message.U8(51), c.Wire.FlagByte);
  EXPECT_EQ(CardFromWire(ReadWireCard(message, 48)), c.Card);
}

// The case's Name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cards, CardFieldTest, testing::ValuesIn(kCardCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A card at 269 would need bytes 269..272, but 271 is the last. The read gives an empty card, not
// the three 0x11 bytes in reach, and the write at 270 leaves even 270 and 271 alone.
TEST(WireCardTest, PastTheMessageEndIsEmptyAndNotWritten) {
  NetMessage message;
  message.Bytes().fill(0x11);
  const NetMessage before = message;
  EXPECT_EQ(ReadWireCard(message, 269), WireCard{});
  WriteWireCard(message, 270, WireCard{3, 0, 1, 0});
  EXPECT_EQ(message, before);
}

}  // namespace
}  // namespace kelmar
