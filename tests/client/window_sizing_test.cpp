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
  float scale;
};

TEST_F(WindowSizingTest, TheWindowFillsASmallScreenAndIsFramedOnALargeOne) {
  const ScreenCase cases[] = {
      {1024, 768, 15360, 11520, 0, 0, 1.0f},       {1280, 1024, 15600, 11940, 120, 300, 1.0f},
      {800, 600, 12000, 9000, 0, 0, 0.78125f},     {1024, 600, 15360, 9000, 0, 0, 0.78125f},
      {1920, 700, 15600, 10500, 120, 0, 0.78125f}, {1000, 900, 15000, 11940, 0, 300, 0.78125f},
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
    // The table is the window less the frame.
    EXPECT_EQ(form.Pic1.Width, c.windowWidth - 2 * c.tableLeft);
    EXPECT_EQ(form.Pic1.Height, c.windowHeight - (c.tableTop > 0 ? 420 : 0));
    EXPECT_EQ(client->Connection.ScaleX, c.scale);
    EXPECT_EQ(client->Connection.ScaleY, c.scale);
    // The bottom panel stands on the table's bottom edge.
    EXPECT_DOUBLE_EQ(form.imgDilan.Top + form.imgDilan.Height, form.Pic1.Height / 15);
    EXPECT_DOUBLE_EQ(form.ImageMR.Left, 938 * c.scale);
    EXPECT_DOUBLE_EQ(form.name2.Top, 300 * c.scale + 86 * c.scale);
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
  const double designSize = MainForm().Location.FontSize;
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
    ASSERT_TRUE(Start(std::string("n$t$h$1$") + c.location + "$"));
    EXPECT_EQ(Form().Location.FontSize, c.fontSize);
    EXPECT_EQ(Form().Location.Caption, c.location);
    client.reset();
  }
}

}  // namespace
}  // namespace kelmar
