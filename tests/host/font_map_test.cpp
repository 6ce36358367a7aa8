/*
 * Checks how a font name and a size in points become an installed family and a size in pixels.
 */
#include "host/font_map.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace kelmar {
namespace {

TEST(FontMap, TheChineseSystemFontAndNoNameBecomeTheInstalledCjkFont) {
  EXPECT_EQ(FontFamilyFor("宋体"), QString("WenQuanYi Micro Hei"));
  EXPECT_EQ(FontFamilyFor("SimSun"), QString("WenQuanYi Micro Hei"));
  EXPECT_EQ(FontFamilyFor(""), QString("WenQuanYi Micro Hei"));
  EXPECT_EQ(FontFamilyFor("Arial"), QString("Arial"));
  // QFontInfo tells which font was really matched, so this fails where the family is not
  // installed.
  EXPECT_EQ(QFontInfo(ControlFont("宋体", 9, false)).family(), QString("WenQuanYi Micro Hei"));
}

// Pixels are points times 96 / 72, rounded: 14 points make 18.67 and so 19.
TEST(FontMap, PointsArePixelsAtNinetySixDotsAnInch) {
  const struct {
    double Points;
    int Pixels;
  } cases[] = {{9, 12}, {10.5, 14}, {12, 16}, {14, 19}, {7.5, 10}};
  for (const auto& c : cases)
    EXPECT_EQ(ControlFont("宋体", c.Points, false).pixelSize(), c.Pixels) << c.Points;
  EXPECT_TRUE(ControlFont("宋体", 9, true).bold());
}

}  // namespace
}  // namespace kelmar
