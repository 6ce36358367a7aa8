// The speech bubbles: one window per seat beside it, its outline from the
// picture's pixels, the fade on the bubble's own timer, and the bubbles as
// the table window is minimized and restored.
#include "social/speech_bubbles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chat_fixture.h"
#include "platform/forms/constants.h"
#include "platform/forms/forms_host.h"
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
  // Index 0 is before the first tick.
  std::vector<int> alphas{box->Alpha.Get()};
  std::vector<bool> running{box->tmrFadeIn.Enabled};
  for (int tick = 1; tick <= 329; ++tick) {
    loop.Advance(kFadeTickMs);
    alphas.push_back(box->Alpha.Get());
    running.push_back(box->tmrFadeIn.Enabled);
  }
  EXPECT_EQ(std::vector<int>(alphas.begin() + 1, alphas.end()), ExpectedAlphas());
  // Rises by the fade-in step to just below the peak...
  EXPECT_EQ(alphas[1], 8);
  EXPECT_EQ(alphas[2], 16);
  EXPECT_EQ(alphas[26], 208);
  // ...holds there while the counter passes peak + hold...
  for (int tick = 27; tick <= 276; ++tick) EXPECT_EQ(alphas[tick], 208) << "tick " << tick;
  // ...then falls by the fade-out step from the peak.
  EXPECT_EQ(alphas[277], 206);
  EXPECT_EQ(alphas[278], 202);
  EXPECT_EQ(alphas[328], 2);
  EXPECT_TRUE(running[328]);
  // The peak's next step (-2) is no alpha: the bubble keeps 2 and stops.
  EXPECT_EQ(alphas[329], 2);
  EXPECT_FALSE(running[329]);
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

// Where each bubble stands when it is first shown, before it is moved
// beside its seat.
class FirstShowHost : public FormsHost {
 public:
  void FormShown(Form& form) override {
    if (form.Caption.Get() == kSpeakBoxCaption) shown.push_back({form.Left.Get(), form.Top.Get()});
  }
  std::vector<std::pair<double, double>> shown;
};

struct FirstPlaceCase {
  const char* Name;
  double Sx, Sy;
  int Seat;
  // Place from the table window's own Left (L) and Top (T), or off the
  // screen by the bubble's own Width (W) and Height (H):
  // Left = l + wl x W + ll x L, Top = t + ht x H + tt x T.
  double l, wl, ll;
  double t, ht, tt;
  double LabelLeft, LabelTop;
};

void PrintTo(const FirstPlaceCase& c, std::ostream* os) { *os << c.Name; }

constexpr double kSx = 0.78125;
constexpr double kSy = 0.75;
const FirstPlaceCase kFirstPlaceCases[] = {
    {"Seat0", 1, 1, 0, 0, -1, 0, 8550, 0, 1, 260, 180},
    {"Seat1", 1, 1, 1, 0, -1, 0, 3000 + 1100, 0, 1, 570, 350},
    {"Seat2", 1, 1, 2, -500, -1, 0, 0, -1, 0, 570, 620},
    {"Seat3", 1, 1, 3, 6150, 0, 1, 0, -1, 0, 450, 620},
    {"Seat4", 1, 1, 4, 10800, 0, 1, 0, -1, 0, 370, 620},
    {"Seat5", 1, 1, 5, 11400, 0, 1, 3000 + 1100, 0, 1, 270, 470},
    {"Seat0Small", kSx, kSy, 0, 0, -1, 0, 8550 * kSy, 0, 1, 260 * kSx, 180 * kSy},
    {"Seat1Small", kSx, kSy, 1, 0, -1, 0, 3000 * kSy + 1100 * kSx, 0, 1, 620 * kSx, 350 * kSy + 50 * kSx},
    {"Seat2Small", kSx, kSy, 2, -500 * kSx, -1, 0, 0, -1, 0, 570 * kSx, 620 * kSy + 50 * kSx},
    {"Seat3Small", kSx, kSy, 3, 6150 * kSx, 0, 1, 0, -1, 0, 450 * kSx, 620 * kSy + 50 * kSx},
    {"Seat4Small", kSx, kSy, 4, 10800 * kSx, 0, 1, 0, -1, 0, 470 * kSx, 620 * kSy + 50 * kSx},
    {"Seat5Small", kSx, kSy, 5, 10200 * kSx, 0, 1, 3000 * kSy + 1100 * kSx, 0, 1, 270 * kSx,
     470 * kSy + 50 * kSx},
};

class BubbleFirstPlaceTest : public BubbleTest, public ::testing::WithParamInterface<FirstPlaceCase> {
 protected:
  void SetUp() override {
    BubbleTest::SetUp();
    client->AppForms.SetHost(&host);
  }
  void TearDown() override { client->AppForms.SetHost(nullptr); }
  FirstShowHost host;
};

TEST_P(BubbleFirstPlaceTest, ANewBubbleAndItsLabelFirstStandWhereItsSeatPutsThem) {
  const FirstPlaceCase& c = GetParam();
  client->Connection.ScaleX = static_cast<float>(c.Sx);
  client->Connection.ScaleY = static_cast<float>(c.Sy);
  Form().Left = 900;
  Form().Top = 600;
  Say(c.Seat);
  frmSpeakBox* box = Bubble(c.Seat);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(host.shown.size(), 1u);
  const double w = box->Width.Get();
  const double h = box->Height.Get();
  EXPECT_DOUBLE_EQ(host.shown[0].first, c.l + c.wl * w + c.ll * 900);
  EXPECT_DOUBLE_EQ(host.shown[0].second, c.t + c.ht * h + c.tt * 600);
  EXPECT_DOUBLE_EQ(box->labPhrase.Left.Get(), c.LabelLeft);
  EXPECT_DOUBLE_EQ(box->labPhrase.Top.Get(), c.LabelTop);
  // The seat's next phrase moves the bubble but leaves its label.
  loop.Advance(kFadeTickMs);
  Say(c.Seat, 2);
  EXPECT_EQ(host.shown.size(), 1u);
  EXPECT_DOUBLE_EQ(box->labPhrase.Left.Get(), c.LabelLeft);
  EXPECT_DOUBLE_EQ(box->labPhrase.Top.Get(), c.LabelTop);
}

INSTANTIATE_TEST_SUITE_P(Bubbles, BubbleFirstPlaceTest, ::testing::ValuesIn(kFirstPlaceCases),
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
