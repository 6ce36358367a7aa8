/*
 * Pins down how coordinates become whole pixels: halves go to the even neighbour, and position and
 * size are rounded separately.
 */
#include "host/pixel_rounding.h"

#include <gtest/gtest.h>

namespace kelmar {
namespace {

TEST(PixelRounding, HalvesGoToTheEvenPixel) {
  const struct {
    double In;
    int Out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {71.875, 72}, {99.49, 99}, {599.5, 600}};
  for (const auto& c : cases) EXPECT_EQ(RoundToPixel(c.In), c.Out) << c.In;
}

TEST(PixelRounding, EachSideOfARectangleIsRoundedOnItsOwn) {
  // 0.78125 of the design: 85 x 0.78125 = 66.40625, 938 x 0.78125 = 732.8125.
  EXPECT_EQ(PixelRect(732.8125, 234.375, 66.40625, 67.1875, 1.0), QRect(733, 234, 66, 67));
  // Divided by 15: 10.5, 1.5, 2.5 and 2 become 10, 2, 2 and 2. Rounding the right edge, 13, would
  // give width 3.
  EXPECT_EQ(PixelRect(157.5, 22.5, 15.0 * 2.5, 30, 15.0), QRect(10, 2, 2, 2));
  EXPECT_EQ(PixelRect(0, 0, -30, 10, 1.0), QRect(0, 0, 0, 10));
}

}  // namespace
}  // namespace kelmar
