#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/forms/region.h"

namespace kelmar {
namespace {

// 4 x 3: '.' transparent (shows the back colour), 'k' the key colour painted
// opaque, '#' bubble. Runs touch the last column and the first.
constexpr const char* kRows[] = {
    ".##.",
    "#k##",
    "##.#",
};

PicturePtr Fixture() {
  auto picture = std::make_shared<Picture>();
  picture->Width = 4;
  picture->Height = 3;
  for (const char* row : kRows) {
    for (const char* p = row; *p; ++p) {
      picture->Pixels.push_back(*p == '.' ? 0x00000000u : *p == 'k' ? 0xFFFF00FFu : 0xFFFFFFFFu);
    }
  }
  return picture;
}

TEST(FormsRegion, ARegionFromAPictureHoldsExactlyItsNonTransparentPixels) {
  constexpr Colour kKey = Rgb(255, 0, 255);
  const WindowRegion region = RegionFromPicture(*Fixture(), kKey, kKey);

  int area = 0;
  for (const RegionRect& r : region.Rects()) area += (r.Right - r.Left) * (r.Bottom - r.Top);
  int inside = 0;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool expected = kRows[y][x] == '#';
      inside += expected;
      EXPECT_EQ(region.Contains(x, y), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(area, inside);  // no pixel counted twice
  EXPECT_EQ(region.Rects().size(), 5u);
  EXPECT_FALSE(region.Contains(4, 0));
  EXPECT_FALSE(region.Contains(-1, 1));
}

TEST(FormsRegion, TransparentPixelsCountAsTheBackColour) {
  // With another back colour the transparent pixels are part of the window.
  const WindowRegion region = RegionFromPicture(*Fixture(), Rgb(255, 0, 255), kBlack);
  EXPECT_TRUE(region.Contains(0, 0));
  EXPECT_FALSE(region.Contains(1, 1));
}

}  // namespace
}  // namespace kelmar
