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

// Per value, for suit index s: the code is 16 s + Face; the small set's id
// is SmallBase + 13 s. The jokers exist in diamonds only.
struct FaceRow {
  std::uint8_t Value;
  int Face;
  int SmallBase;
  bool DiamondsOnly;
};

constexpr FaceRow kFaces[] = {
    {3, 3, 303, false},           {4, 4, 304, false},
    {5, 5, 305, false},           {6, 6, 306, false},
    {7, 7, 307, false},           {8, 8, 308, false},
    {9, 9, 309, false},           {10, 10, 310, false},
    {11, 11, 311, false},         {12, 12, 312, false},
    {13, 13, 313, false},         {kAce, 14, 301, false},       // ace and two lead each suit's small run
    {kTwo, 15, 302, false},       {kHighThree, 3, 303, false},  // drawn with the three's face
    {kSmallJoker, 16, 353, true}, {kBigJoker, 17, 354, true},
};

TEST(CardPictureCode, EveryValueAndSuitInBothLayouts) {
  const PictureIds large = Load(1.0);
  const PictureIds small = Load(kSmallScreen);
  for (const FaceRow& row : kFaces) {
    for (int s = 0; s < 4; ++s) {
      const CardValue card = MakeCardValue(row.Value, kSuitBits[s]);
      SCOPED_TRACE(testing::Message() << "value " << int{row.Value} << " suit " << s);
      if (row.DiamondsOnly && s > 0) {
        EXPECT_FALSE(IsDrawableCardCode(CardPictureCode(card)));
        continue;
      }
      const int code = 16 * (row.DiamondsOnly ? 0 : s) + row.Face;
      EXPECT_EQ(CardPictureCode(card), code);
      EXPECT_EQ(PictureOf(large, card), std::to_string(code));
      EXPECT_EQ(PictureOf(small, card), std::to_string(row.SmallBase + (row.DiamondsOnly ? 0 : 13 * s)));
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
