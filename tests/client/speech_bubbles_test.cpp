// The speech bubbles: one window per seat beside it, its outline from the
// picture's pixels, the fade on the bubble's own timer, and the bubbles as
// the table window is minimized and restored.
#include "social/speech_bubbles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "platform/forms/constants.h"
#include "social/social.h"
#include "view/speak_box_form.h"

namespace kelmar {
namespace {

constexpr std::uint32_t kFadeTickMs = 16;

// Relative seat r is seat (2 + r) mod 6, bit 1 << that seat.
std::uint8_t BitOfRelativeSeat(int r) { return static_cast<std::uint8_t>(1 << ((kOwnSeat + r) % 6)); }

class BubbleTest : public ChatFixture {
 protected:
  void SetUp() override { SitDown(); }
  void Say(int relativeSeat, std::uint8_t index = 1) {
    Receive({.SenderSeatBit = BitOfRelativeSeat(relativeSeat),
             .Phrase = true,
             .PhraseId = {1, 1, 1, 1, 0, 0, index}});
  }
  frmSpeakBox* Bubble(int relativeSeat) {
    const auto forms = client->AppForms.WithTag(std::to_string(relativeSeat) + "speak");
    return forms.empty() ? nullptr : dynamic_cast<frmSpeakBox*>(forms.front());
  }
  std::size_t BubbleCount() { return client->AppForms.WithCaption(kSpeakBoxCaption).size(); }
};

// With peak 210, steps 8 and 4 and a hold of 2000.
std::vector<int> ExpectedAlphas() {
  std::vector<int> alphas;
  for (int tick = 1; tick <= 26; ++tick) alphas.push_back(8 * tick);
  for (int tick = 27; tick <= 276; ++tick) alphas.push_back(208);
  for (int alpha = 206; alpha >= 2; alpha -= 4) alphas.push_back(alpha);
  alphas.push_back(2);  // tick 329: -2 is not applied
  return alphas;
}

TEST_F(BubbleTest, FadesInHoldsAndFadesOutTickByTickThenParks) {
  Say(2);
  frmSpeakBox* box = Bubble(2);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Visible);
  EXPECT_TRUE(box->TopMost);
  EXPECT_EQ(box->labPhrase.Caption.Get(), "规矩");
  std::vector<int> alphas;
  for (int tick = 1; tick <= 329; ++tick) {
    loop.Advance(kFadeTickMs);
    alphas.push_back(box->Alpha.Get());
  }
  EXPECT_EQ(alphas, ExpectedAlphas());
  EXPECT_EQ(alphas.size(), 329u);
  EXPECT_FALSE(box->tmrFadeIn.Enabled);
  EXPECT_EQ(box->labPhrase.Caption.Get(), "");
  EXPECT_DOUBLE_EQ(box->Left.Get(), -2 * box->Width.Get());
  loop.Advance(10 * kFadeTickMs);
  EXPECT_EQ(box->Alpha.Get(), 2);
}

struct PlaceCase {
  const char* Name;
  float Scale;
  int Seat;
  double Left, Top;  // from the table window's own Left and Top
  double Width, Height;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.Name; }

constexpr double kSmall = 0.78125;
const PlaceCase kPlaceCases[] = {
    {"Seat0", 1.0f, 0, 1500, 8550, 174 * 15, 92 * 15},
    {"Seat1", 1.0f, 1, 1050, 4100, 198 * 15, 92 * 15},
    {"Seat2", 1.0f, 2, 550, 1050, 208 * 15, 104 * 15},
    {"Seat3", 1.0f, 3, 6150, 1050, 208 * 15, 104 * 15},
    {"Seat4", 1.0f, 4, 10800, 1050, 208 * 15, 104 * 15},
    {"Seat5", 1.0f, 5, 11400, 4100, 208 * 15, 104 * 15},
    {"Seat0Small", 0.78125f, 0, 1500 * kSmall, 8550 * kSmall, 174 * 15, 92 * 15},
    {"Seat1Small", 0.78125f, 1, 1050 * kSmall, 4100 * kSmall, 198 * 15, 92 * 15},
    {"Seat4Small", 0.78125f, 4, 10800 * kSmall, 1050 * kSmall, 208 * 15, 104 * 15},
    {"Seat5Small", 0.78125f, 5, 10200 * kSmall, 4100 * kSmall, 208 * 15, 104 * 15},
};

class BubblePlaceTest : public BubbleTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BubblePlaceTest, StandsBesideItsSeat) {
  const PlaceCase& c = GetParam();
  client->Connection.ScaleX = c.Scale;
  client->Connection.ScaleY = c.Scale;
  Say(c.Seat);
  frmSpeakBox* box = Bubble(c.Seat);
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->Left.Get(), Form().Left.Get() + c.Left);
  EXPECT_DOUBLE_EQ(box->Top.Get(), Form().Top.Get() + c.Top);
  EXPECT_DOUBLE_EQ(box->Width.Get(), c.Width);
  EXPECT_DOUBLE_EQ(box->Height.Get(), c.Height);
  ASSERT_TRUE(box->Region.Get());
  EXPECT_FALSE(box->Region.Get()->Contains(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Bubbles, BubblePlaceTest, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BubbleTest, ASecondPhraseReusesTheWindowAndFadesAgainFromTheStart) {
  Say(3);
  loop.Advance(100 * kFadeTickMs);
  Say(3, 2);
  EXPECT_EQ(BubbleCount(), 1u);
  frmSpeakBox* box = Bubble(3);
  EXPECT_EQ(box->labPhrase.Caption.Get(), "越规矩越好");
  loop.Advance(kFadeTickMs);
  EXPECT_EQ(box->Alpha.Get(), 8);
  Say(4);
  EXPECT_EQ(BubbleCount(), 2u);
}

TEST_F(BubbleTest, NoBubbleWhileMinimizedOrForAnIdThatNamesNoPhrase) {
  Form().WindowState = kWindowMinimized;
  Say(2);
  Form().WindowState = kWindowNormal;
  Receive({.SenderSeatBit = BitOfRelativeSeat(2), .Phrase = true, .PhraseId = {1, 1, 1, 1, 0, 1, 6}});
  EXPECT_EQ(BubbleCount(), 0u);
}

TEST_F(BubbleTest, RestoringTheTableLeavesAFadingBubbleTransparentUntilItsSeatSpeaks) {
  Say(1);
  loop.Advance(10 * kFadeTickMs);
  frmSpeakBox* box = Bubble(1);
  Form().WindowState = kWindowMinimized;
  Form().Resize();
  EXPECT_FALSE(box->Visible);
  Form().WindowState = kWindowNormal;
  Form().Resize();
  EXPECT_TRUE(box->Visible);
  EXPECT_TRUE(box->TopMost);
  loop.Advance(10 * kFadeTickMs);
  EXPECT_EQ(box->Alpha.Get(), 0);
  Say(1);
  loop.Advance(kFadeTickMs);
  EXPECT_EQ(box->Alpha.Get(), 8);
}

// 5 x 3: '.' transparent, '#' bubble. The last column's bubble pixels are
// left out; a run inside a row ends at the first transparent pixel.
constexpr const char* kRows[] = {
    ".###.",
    "##.##",
    "....#",
};

TEST(BubbleRegion, HoldsTheBubbleRunsButNeverTheLastColumn) {
  Picture picture;
  picture.Width = 5;
  picture.Height = 3;
  for (const char* row : kRows) {
    for (const char* p = row; *p; ++p) picture.Pixels.push_back(*p == '.' ? 0x00000000u : 0xFFFFFFFFu);
  }
  constexpr Colour kBack = Rgb(255, 0, 255);
  const WindowRegion region = BubbleRegion(picture, kBack, kBack);
  std::vector<std::vector<int>> rects;
  for (const RegionRect& r : region.Rects()) rects.push_back({r.Left, r.Top, r.Right, r.Bottom});
  EXPECT_EQ(rects, (std::vector<std::vector<int>>{{1, 0, 4, 1}, {0, 1, 2, 2}, {3, 1, 4, 2}}));
  EXPECT_FALSE(region.Contains(4, 1));
  EXPECT_FALSE(region.Contains(4, 2));
}

}  // namespace
}  // namespace kelmar
