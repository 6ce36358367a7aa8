#include <gtest/gtest.h>

#include <string>

#include "play/card_pictures.h"
#include "shared/picture_ids.h"

namespace kelmar {
namespace {

constexpr double kSmallScreen = 0.78125;
constexpr std::uint8_t kSuitBits[] = {kDiamonds, kClubs, kHearts, kSpades};

PictureIds Load(double scaleX) {
  PictureIds ids;
  LoadPictureIds(ids, scaleX);
  return ids;
}

// The picture a card shows, as the id text of its code; "" when it has none.
std::string PictureOf(const PictureIds& ids, CardValue card) {
  const int code = CardPictureCode(card);
  return IsDrawableCardCode(code) ? ids.CardPictureIds[static_cast<std::size_t>(code)] : "";
}

// Per value, in suit order diamonds, clubs, hearts, spades: the picture code
// and the small set's id; 0 where the card has no picture. The jokers exist
// in diamonds only.
struct FaceRow {
  std::uint8_t Value;
  int Code[4];
  int SmallId[4];
};

constexpr FaceRow kFaces[] = {
    {3, {3, 19, 35, 51}, {303, 316, 329, 342}},
    {4, {4, 20, 36, 52}, {304, 317, 330, 343}},
    {5, {5, 21, 37, 53}, {305, 318, 331, 344}},
    {6, {6, 22, 38, 54}, {306, 319, 332, 345}},
    {7, {7, 23, 39, 55}, {307, 320, 333, 346}},
    {8, {8, 24, 40, 56}, {308, 321, 334, 347}},
    {9, {9, 25, 41, 57}, {309, 322, 335, 348}},
    {10, {10, 26, 42, 58}, {310, 323, 336, 349}},
    {11, {11, 27, 43, 59}, {311, 324, 337, 350}},
    {12, {12, 28, 44, 60}, {312, 325, 338, 351}},
    {13, {13, 29, 45, 61}, {313, 326, 339, 352}},
    // Ace and two lead each suit's small run.
    {kAce, {14, 30, 46, 62}, {301, 314, 327, 340}},
    {kTwo, {15, 31, 47, 63}, {302, 315, 328, 341}},
    // Drawn with the three's face.
    {kHighThree, {3, 19, 35, 51}, {303, 316, 329, 342}},
    {kSmallJoker, {16, 0, 0, 0}, {353, 0, 0, 0}},
    {kBigJoker, {17, 0, 0, 0}, {354, 0, 0, 0}},
};

TEST(CardPictureCode, EveryValueAndSuitInBothLayouts) {
  const PictureIds large = Load(1.0);
  const PictureIds small = Load(kSmallScreen);
  for (const FaceRow& row : kFaces) {
    for (int s = 0; s < 4; ++s) {
      const CardValue card = MakeCardValue(row.Value, kSuitBits[s]);
      SCOPED_TRACE(testing::Message() << "value " << int{row.Value} << " suit " << s);
      if (row.Code[s] == 0) {
        EXPECT_FALSE(IsDrawableCardCode(CardPictureCode(card)));
        continue;
      }
      EXPECT_EQ(CardPictureCode(card), row.Code[s]);
      EXPECT_EQ(PictureOf(large, card), std::to_string(row.Code[s]));
      EXPECT_EQ(PictureOf(small, card), std::to_string(row.SmallId[s]));
    }
  }
}

TEST(CardPictureCode, SuitNibbleAloneChoosesTheSuit) {
  // No suit draws as diamonds; the high bits of the suit byte are ignored;
  // the stands-for, flag and wild fields take no part.
  EXPECT_EQ(CardPictureCode(MakeCardValue(9, 0)), 9);
  EXPECT_EQ(CardPictureCode(MakeCardValue(9, 0x40 | kHearts)), 32 + 9);
  EXPECT_EQ(CardPictureCode(MakeCardValue(kTwo, kSpades, 7, 3, 1)), 48 + 15);
  EXPECT_EQ(CardPictureCode(kSmallJoker, kDiamonds), 16);
}

TEST(CardPictureCode, ExactlyTheFilledPicturesAreDrawable) {
  const PictureIds large = Load(1.0);
  const PictureIds small = Load(kSmallScreen);
  for (int code = 0; code < 64; ++code) {
    EXPECT_EQ(IsDrawableCardCode(code), !large.CardPictureIds[code].empty()) << code;
    EXPECT_EQ(IsDrawableCardCode(code), !small.CardPictureIds[code].empty()) << code;
  }
  EXPECT_TRUE(IsDrawableCardCode(kCardBackCode));
  EXPECT_EQ(large.CardPictureIds[kCardBackCode], "18");
  EXPECT_EQ(small.CardPictureIds[kCardBackCode], "18");
}

TEST(CardPictureCode, CodesPastTheTableAndValuesNoCardHasAreRefused) {
  // 64..127 pass the low-digit test but have no entry in the 64 pictures.
  for (int code = 64; code <= 300; ++code) EXPECT_FALSE(IsDrawableCardCode(code)) << code;
  EXPECT_FALSE(IsDrawableCardCode(-1));
  for (int value = 0; value <= 255; ++value) {
    if (value >= 3 && value <= kBigJoker) continue;
    for (std::uint8_t suit : kSuitBits) {
      // Under the plain rule clubs 0..2 would show a joker or the back, and
      // diamonds 19 and up another card's face.
      const int code = CardPictureCode(MakeCardValue(static_cast<std::uint8_t>(value), suit));
      EXPECT_FALSE(IsDrawableCardCode(code)) << value << " " << int{suit};
    }
  }
}

}  // namespace
}  // namespace kelmar
