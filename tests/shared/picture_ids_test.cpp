/*
 * Checks the tables of picture ids that LoadPictureIds fills for a given horizontal scale. Card
 * and toolbar ids depend on whether the scale is exactly 1.0, while the other tables are the same
 * at both scales tested. Further tests load over a used object and look up each nonempty id as an
 * embedded GIF. Ids are decimal text, and an empty string marks a slot without a picture.
 */
#include "shared/picture_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources.h"

namespace kelmar {
namespace {

// Stands for the scaled case; 0.999999 selects the small set just as well.
constexpr double kSmallScreen = 0.78125;

// Starts from a new object, so what a test sees comes from this one load.
PictureIds Load(double scaleX) {
  PictureIds ids;
  LoadPictureIds(ids, scaleX);
  return ids;
}

TEST(PictureIds, CardFacesFollowTheScreen) {
  const PictureIds large = Load(1.0);
  const PictureIds small = Load(kSmallScreen);
  // Per suit (diamonds, clubs, hearts, spades), values three to king, ace
  // and two: the picture codes, which the large set uses as ids, and the
  // small set's ids, whose run in each suit starts with ace and two.
  const int codes[4][13] = {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                            {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31},
                            {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47},
                            {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}};
  // Each suit takes 13 consecutive ids from 301 + 13 * s, with ace and two first. The columns run
  // from three to king, then ace and two, so for clubs the ace in column 11 is 314 and the three
  // in column 0 is 316.
  const int smallIds[4][13] = {{303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 301, 302},
                               {316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 314, 315},
                               {329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 327, 328},
                               {342, 343, 344, 345, 346, 347, 348, 349, 350, 351, 352, 340, 341}};
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 13; ++k) {
      const int code = codes[s][k];
      EXPECT_EQ(large.CardPictureIds[code], std::to_string(code));
      // The k + 3 in the failure text is the card value, so an ace shows as 14 and a two as 15.
      EXPECT_EQ(small.CardPictureIds[code], std::to_string(smallIds[s][k])) << s << " " << k + 3;
    }
  }
  struct Special {
    int Code;
    const char* Large;
    const char* Small;
  };
  // The jokers and the back sit at 16 to 18, between the diamonds and the clubs. The last two rows
  // repeat cards of the loop above as plain literals, a check that does not depend on the column
  // order.
  const Special specials[] = {
      {16, "16", "353"},  // small joker
      {17, "17", "354"},  // big joker
      {18, "18", "18"},   // the back, one picture for both screens
      {62, "62", "340"},  // ace of spades
      {35, "35", "329"},  // three of hearts (also a value-16 three)
  };
  for (const Special& sp : specials) {
    EXPECT_EQ(large.CardPictureIds[sp.Code], sp.Large) << sp.Code;
    EXPECT_EQ(small.CardPictureIds[sp.Code], sp.Small) << sp.Code;
  }
  // These codes lie before the diamonds and in the gaps between the later suits, so no card uses
  // them.
  for (int empty : {0, 1, 2, 32, 33, 34, 48, 49, 50}) {
    EXPECT_EQ(large.CardPictureIds[empty], "") << empty;
    EXPECT_EQ(small.CardPictureIds[empty], "") << empty;
  }
}

TEST(PictureIds, ToolbarKeepsTheSendPairOnAScaledScreen) {
  const PictureIds large = Load(1.0);
  const PictureIds small = Load(kSmallScreen);
  const char* const kLarge[20] = {"150", "151", "152", "153", "154", "155", "156", "157", "158", "159",
                                  "160", "161", "162", "163", "164", "165", "166", "167", "168", "169"};
  // The first two ids are shared with the large set. From index 2 on the id is 281 + k, so 2 gives
  // 283 and 19 gives 300.
  const char* const kSmall[20] = {"150", "151", "283", "284", "285", "286", "287", "288", "289", "290",
                                  "291", "292", "293", "294", "295", "296", "297", "298", "299", "300"};
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(large.ToolbarPictureIds[k], kLarge[k]) << k;
    EXPECT_EQ(small.ToolbarPictureIds[k], kSmall[k]) << k;
  }
  EXPECT_EQ(small.ToolbarPictureIds[1], "151");
  EXPECT_EQ(small.ToolbarPictureIds[2], "283");
  EXPECT_EQ(small.ToolbarPictureIds[19], "300");
  // Only exactly 1.0 counts as the large screen.
  EXPECT_EQ(Load(0.999999).ToolbarPictureIds[2], "283");
  EXPECT_EQ(Load(0.999999).CardPictureIds[3], "303");
}

TEST(PictureIds, TablesThatDoNotDependOnTheScreen) {
  for (double scale : {1.0, kSmallScreen}) {
    const PictureIds ids = Load(scale);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(ids.PhrasePictureIds[i], std::to_string(100 + i));
      EXPECT_EQ(ids.PhraseHoverPictureIds[i], std::to_string(102 + i));
    }
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(ids.LeftCountPictureIds[i], std::to_string(260 + i));
      EXPECT_EQ(ids.TopCountPictureIds[i], std::to_string(260 + i));
      EXPECT_EQ(ids.RightCountPictureIds[i], std::to_string(260 + i));
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ids.PlacePictureIds[i], std::to_string(360 + i));
    // Slot 0 has no picture and some ids serve two slots, so the table is compared whole instead
    // of by a formula.
    EXPECT_EQ(ids.PassPictureIds, (std::array<std::string, 6>{"", "232", "232", "235", "238", "238"}));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ids.DialogPictureIds[i], std::to_string(170 + i));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(ids.PlayBarPictureIds[i], std::to_string(178 + i));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ids.FacePictureIds[i], std::to_string(240 + i));
    EXPECT_EQ(ids.ReadyPictureIds, (std::array<std::string, 4>{"280", "281", "282", "280"}));
    EXPECT_EQ(ids.HandMarkPictureId, "1");
  }
}

TEST(PictureIds, LoadingAgainLeavesNoStaleEntry) {
  PictureIds ids = Load(kSmallScreen);
  // Slot 0 is empty in both sets. A load that wrote only the used slots would leave this planted
  // value behind.
  ids.CardPictureIds[0] = "999";
  ids.PassPictureIds[0] = "999";
  LoadPictureIds(ids, 1.0);
  EXPECT_EQ(ids.CardPictureIds[0], "");
  EXPECT_EQ(ids.PassPictureIds[0], "");
  // Held 340 after the first load, so this shows that used slots are replaced as well.
  EXPECT_EQ(ids.CardPictureIds[62], "62");
}

// Every id any table names is a picture the program carries.
TEST(PictureIds, EveryIdIsAnEmbeddedPicture) {
  for (double scale : {1.0, kSmallScreen}) {
    const PictureIds ids = Load(scale);
    std::vector<std::string> all(ids.CardPictureIds.begin(), ids.CardPictureIds.end());
    // Generic because the tables are arrays of different lengths.
    auto add = [&all](const auto& table) { all.insert(all.end(), table.begin(), table.end()); };
    add(ids.PlacePictureIds);
    add(ids.LeftCountPictureIds);
    add(ids.TopCountPictureIds);
    add(ids.RightCountPictureIds);
    add(ids.ToolbarPictureIds);
    add(ids.DialogPictureIds);
    add(ids.PlayBarPictureIds);
    add(ids.PassPictureIds);
    add(ids.FacePictureIds);
    add(ids.ReadyPictureIds);
    add(ids.PhrasePictureIds);
    add(ids.PhraseHoverPictureIds);
    all.push_back(ids.HandMarkPictureId);
    int named = 0;
    for (const std::string& id : all) {
      // Empty slots must be skipped before std::stoi, which throws on an empty string.
      if (id.empty()) continue;
      ++named;
      EXPECT_NE(LoadResourcePicture(std::stoi(id), "GIF"), nullptr) << id << " at scale " << scale;
    }
    // The terms follow the order in which the tables were added. The 55 are 4 * 13 faces, two
    // jokers and the back; the 15 are three count tables of five; the 5 are the six pass slots
    // less the empty one. A new table or a newly filled slot must be counted here, and an id lost
    // to an empty string makes the sum fail.
    EXPECT_EQ(named, 55 + 6 + 15 + 20 + 8 + 15 + 5 + 20 + 4 + 2 + 2 + 1);
  }
}

}  // namespace
}  // namespace kelmar
