/*
 * Starts the client on screens of different sizes and checks the layout it computes. The screen
 * size has to be set before Start, so tests that try several sizes destroy the client after each
 * row and start a new one. Window and table sizes are in twips, 15 to a pixel, while the panels
 * inside are checked in pixels.
 */
#include <gtest/gtest.h>

#include "client_fixture.h"

namespace kelmar {
namespace {

using WindowSizingTest = ClientFixture;

struct ScreenCase {
  int width;
  int height;
  double windowWidth;  // twips
  double windowHeight;
  double tableLeft;
  double tableTop;
  double tableWidth;
  double tableHeight;
  float scale;
  double tableBottom;  // pixels
  double rightFrameLeft;
  double rightNameTop;
};

// At 1280 x 1024 the table keeps 1024 * 15 = 15360 by 11520 twips, and the frame makes the window
// 15600 by 11940. Each direction is decided alone: 1920 x 700 is framed in width but fills the
// height. The scale has two values only: one short side is enough for 800 / 1024 = 0.78125, which
// moves the right frame from 938 to 732.8125.
TEST_F(WindowSizingTest, TheWindowFillsASmallScreenAndIsFramedOnALargeOne) {
  // A frame takes 120 twips at each side and 420 of the height.
  const ScreenCase cases[] = {
      {1024, 768, 15360, 11520, 0, 0, 15360, 11520, 1.0f, 768, 938, 386},
      {1280, 1024, 15600, 11940, 120, 300, 15360, 11520, 1.0f, 768, 938, 386},
      {800, 600, 12000, 9000, 0, 0, 12000, 9000, 0.78125f, 600, 732.8125, 301.5625},
      {1024, 600, 15360, 9000, 0, 0, 15360, 9000, 0.78125f, 600, 732.8125, 301.5625},
      {1920, 700, 15600, 10500, 120, 0, 15360, 10500, 0.78125f, 700, 732.8125, 301.5625},
      {1000, 900, 15000, 11940, 0, 300, 15000, 11520, 0.78125f, 768, 732.8125, 301.5625},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    screen.Width = c.width;
    screen.Height = c.height;
    ASSERT_TRUE(Start());
    MainForm& form = Form();
    EXPECT_EQ(form.Left, 0);
    EXPECT_EQ(form.Top, 0);
    EXPECT_EQ(form.Width, c.windowWidth);
    EXPECT_EQ(form.Height, c.windowHeight);
    EXPECT_EQ(form.Pic1.Left, c.tableLeft);
    EXPECT_EQ(form.Pic1.Top, c.tableTop);
    EXPECT_EQ(form.Pic1.Width, c.tableWidth);
    EXPECT_EQ(form.Pic1.Height, c.tableHeight);
    EXPECT_EQ(client->Connection.ScaleX, c.scale);
    EXPECT_EQ(client->Connection.ScaleY, c.scale);
    // The bottom panel stands on the table's bottom edge.
    EXPECT_DOUBLE_EQ(form.imgDilan.Top + form.imgDilan.Height, c.tableBottom);
    EXPECT_DOUBLE_EQ(form.ImageMR.Left, c.rightFrameLeft);
    EXPECT_DOUBLE_EQ(form.name2.Top, c.rightNameTop);
    client.reset();
  }
}

TEST_F(WindowSizingTest, ASmallScreenShrinksTheFontsAndPanels) {
  screen.Width = 800;
  screen.Height = 600;
  ASSERT_TRUE(Start());
  MainForm& form = Form();
  EXPECT_EQ(form.Chat.FontSize, 13);
  EXPECT_EQ(form.Sysmsg[0].FontSize, 8);
  EXPECT_EQ(form.Sysmsg[1].FontSize, 8);
  EXPECT_EQ(form.imgDilan.Width, 800);
  EXPECT_DOUBLE_EQ(form.imgDilan.Height, 117 * 0.78125);
  EXPECT_TRUE(form.imgDilan.Stretch);
  EXPECT_EQ(form.imgDinglan.Width, 800);
  // The small table picture is painted where the large one was.
  EXPECT_FALSE(form.Pic1.Picture);
  ASSERT_EQ(form.Pic1.PaintedImage().size(), 1u);
}

struct LocationCase {
  int screenWidth;
  const char* location;
  double fontSize;
};

TEST_F(WindowSizingTest, TheLocationFontFollowsTheScreenAndTheTextsLength) {
  // Read from a fresh form, so the rows hold the change from the design size and not a fixed
  // number.
  const double designSize = MainForm().Location.FontSize;
  // Eleven characters lose two points on either screen; ten still keep the full size on the small
  // one.
  const LocationCase cases[] = {
      {1024, "北京", designSize},
      {1024, "一二三四五六七八九十一", designSize - 2},
      {800, "北京", 10},
      {800, "一二三四五六七八九十一", 8},
      {800, "一二三四五六七八九十", 10},
  };
  for (const LocationCase& c : cases) {
    SCOPED_TRACE(c.location);
    screen.Width = c.screenWidth;
    // The location is the fifth field of the start text, each field ending in a dollar sign.
    ASSERT_TRUE(Start(std::string("n$t$h$1$") + c.location + "$"));
    EXPECT_EQ(Form().Location.FontSize, c.fontSize);
    EXPECT_EQ(Form().Location.Caption, c.location);
    client.reset();
  }
}

}  // namespace
}  // namespace kelmar
