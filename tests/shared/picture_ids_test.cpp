#include "shared/picture_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources.h"

namespace kelmar {
namespace {

constexpr double kSmallScreen = 0.78125;

PictureIds Load(double scaleX) {
  PictureIds ids;
  LoadPictureIds(ids, scaleX);
  return ids;
}

// Card picture code of value v (3..15) in suit s (0 diamonds .. 3 spades).
int Code(int s, int v) { return 16 * s + v; }

TEST(PictureIds, CardFacesFollowTheScreen) {
  const PictureIds large = Load(1.0);
  const PictureIds small = Load(kSmallScreen);
  for (int s = 0; s < 4; ++s) {
    for (int v = 3; v <= 15; ++v) {
      EXPECT_EQ(large.CardPictureIds[Code(s, v)], std::to_string(Code(s, v)));
      // The small set runs ace, two, three .. king in each suit from 301.
      const int smallId = v == 14 ? 301 + 13 * s : v == 15 ? 302 + 13 * s : 300 + 13 * s + v;
      EXPECT_EQ(small.CardPictureIds[Code(s, v)], std::to_string(smallId)) << s << " " << v;
    }
  }
  struct Special {
    int Code;
    const char* Large;
    const char* Small;
  };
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
  for (int empty : {0, 1, 2, 32, 33, 34, 48, 49, 50}) {
    EXPECT_EQ(large.CardPictureIds[empty], "") << empty;
    EXPECT_EQ(small.CardPictureIds[empty], "") << empty;
  }
}

TEST(PictureIds, ToolbarKeepsTheSendPairOnAScaledScreen) {
  const PictureIds large = Load(1.0);
  const PictureIds small = Load(kSmallScreen);
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(large.ToolbarPictureIds[k], std::to_string(150 + k)) << k;
    EXPECT_EQ(small.ToolbarPictureIds[k], std::to_string(k < 2 ? 150 + k : 281 + k)) << k;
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
  ids.CardPictureIds[0] = "999";
  ids.PassPictureIds[0] = "999";
  LoadPictureIds(ids, 1.0);
  EXPECT_EQ(ids.CardPictureIds[0], "");
  EXPECT_EQ(ids.PassPictureIds[0], "");
  EXPECT_EQ(ids.CardPictureIds[62], "62");
}

// Every id any table names is a picture the program carries.
TEST(PictureIds, EveryIdIsAnEmbeddedPicture) {
  for (double scale : {1.0, kSmallScreen}) {
    const PictureIds ids = Load(scale);
    std::vector<std::string> all(ids.CardPictureIds.begin(), ids.CardPictureIds.end());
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
      if (id.empty()) continue;
      ++named;
      EXPECT_NE(LoadResourcePicture(std::stoi(id), "GIF"), nullptr) << id << " at scale " << scale;
    }
    EXPECT_EQ(named, 55 + 6 + 15 + 20 + 8 + 15 + 5 + 20 + 4 + 2 + 2 + 1);
  }
}

}  // namespace
}  // namespace kelmar
