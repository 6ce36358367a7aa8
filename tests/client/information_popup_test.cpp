// The player-information popup over the avatars: where it opens per seat and
// screen, what it shows for the side seats and the others, and what opens
// and closes it; the wealth badge's tooltip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "platform/forms/raise.h"
#include "table/table.h"

namespace kelmar {
namespace {

// The offsets are nonzero and all different, so a popup placed without one of them, or with a left
// taken for a top, lands on another number than the tests expect.
constexpr double kWindowLeft = 1500;
constexpr double kWindowTop = 900;
constexpr double kTableLeft = 120;
constexpr double kTableTop = 300;
constexpr double kTableWidth = 15360;
constexpr double kTableHeight = 11520;

class InformationPopupTest : public DispatchFixture {
 protected:
  // Nicknames are not set here: the 玩家0, 玩家1 and so on that the tests expect come from the base
  // fixture.
  void SetUp() override {
    DispatchFixture::SetUp();
    SeatTable(0);
    MainForm& form = Form();
    form.Left = kWindowLeft;
    form.Top = kWindowTop;
    form.Pic1.Left = kTableLeft;
    form.Pic1.Top = kTableTop;
    form.Pic1.Width = kTableWidth;
    form.Pic1.Height = kTableHeight;
    for (int i = 0; i < kSeatCount; ++i) {
      // Each number starts from a base of its own, so a value in the wrong row or from the wrong
      // seat is noticed: seat 3 has 103 points, 203 credit, 13 logins, 23 disconnects, 33 wins and
      // 43 losses.
      PlayerInfo& p = client->Connection.Players[i];
      p.Sex = static_cast<std::uint8_t>(i % 2);
      p.HomeArea = "城" + std::to_string(i);
      p.Title = "衔" + std::to_string(i);
      p.LevelText = "级" + std::to_string(i);
      p.Points = 100 + i;
      p.Credit = 200 + i;
      p.Coins = 1234567 + i;
      p.Logins = 10 + i;
      p.Disconnects = 20 + i;
      p.Wins = 30 + i;
      p.Losses = 40 + i;
    }
  }

  Information* Popup() { return client->AppForms.Find<Information>(); }
  // A popup never loaded and one loaded but hidden both count as not shown. Captions and Values
  // follow the pointer without this check, so a test opens the popup before it calls them.
  bool Shown() { return Popup() && Popup()->Visible; }

  std::vector<std::string> Captions() {
    Information& p = *Popup();
    return {p.Label1.Caption, p.Label2.Caption, p.Label3.Caption, p.Label4.Caption, p.Label5.Caption,
            p.Label6.Caption, p.Label7.Caption, p.Label8.Caption, p.Label9.Caption};
  }
  std::vector<std::string> Values() {
    std::vector<std::string> values;
    for (int k = 0; k < kInformationRows; ++k) values.push_back(Popup()->Inf[k].Caption);
    return values;
  }
};

struct PlaceCase {
  const char* Name;
  int Seat;
  float ScaleX;
  double Dx;  // from the window's left plus the table's
  double Dy;  // from the window's top plus the table's
};

class PopupPlaceTest : public InformationPopupTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PopupPlaceTest, OpensBesideTheSeat) {
  const PlaceCase& k = GetParam();
  client->Connection.ScaleX = k.ScaleX;
  // ScaleX is set first because the position is worked out when the popup opens. TopMiddle, for
  // example, should stand at 1500 + 120 + 5120 = 6740 from the left and 900 + 300 + 1267.2 =
  // 2467.2 from the top.
  Tou_MouseMove(*client, k.Seat, 0, 0, 0, 0);
  ASSERT_TRUE(Shown());
  EXPECT_DOUBLE_EQ(Popup()->Left, kWindowLeft + kTableLeft + k.Dx);
  EXPECT_DOUBLE_EQ(Popup()->Top, kWindowTop + kTableTop + k.Dy);
}

// Only the own seat is tried at both scales, where its height moves from 0.42 to 0.3 of the
// table's. TopRight runs at the small scale and keeps the 0.11 of the top row.
INSTANTIATE_TEST_SUITE_P(
    Seats, PopupPlaceTest,
    ::testing::Values(PlaceCase{"OwnLarge", 0, 1.0f, 0, 0.42 * kTableHeight},
                      PlaceCase{"OwnSmall", 0, 0.78125f, 0, 0.3 * kTableHeight},
                      PlaceCase{"Left", 1, 1.0f, 0, 0.48 * kTableHeight},
                      PlaceCase{"TopLeft", 2, 1.0f, 0, 0.11 * kTableHeight},
                      PlaceCase{"TopMiddle", 3, 1.0f, 5120, 0.11 * kTableHeight},
                      PlaceCase{"TopRight", 4, 0.78125f, 10240, 0.11 * kTableHeight},
                      PlaceCase{"Right", 5, 1.0f, 0.78 * kTableWidth, 0.48 * kTableHeight}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.Name; });

TEST_F(InformationPopupTest, TheTopRowSplitsAnOddWidthInWholeTwips) {
  Form().Pic1.Width = 15361;  // 2 x 15361 = 30722, a third of it 10240 and a fraction
  Tou_MouseMove(*client, 4, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(Popup()->Left, kWindowLeft + kTableLeft + 10240);
}

TEST_F(InformationPopupTest, TheSideSeatsShowTitleCoinsAndLevelAndTheOthersGetTheirCaptionsBack) {
  Tou_MouseMove(*client, 1, 0, 0, 0, 0);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"玩家昵称", "头    衔", "当前现金", "积    分", "当前级别",
                                                  "登录次数", "掉线次数", "胜场次数", "败场次数"}));
  EXPECT_EQ(Values(), (std::vector<std::string>{"玩家1", "衔1", "1234568", "101", "级1", "11", "21", "31", "41"}));

  // The popup has to be hidden between seats, since one that is open ignores a move over another
  // seat.
  HideInformationPopup(*client);
  Tou_MouseMove(*client, 3, 0, 0, 0, 0);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"玩家昵称", "性    别", "所 在 地", "积    分", "信 用 度",
                                                  "登录次数", "掉线次数", "胜场次数", "败场次数"}));
  EXPECT_EQ(Values(), (std::vector<std::string>{"玩家3", "男", "城3", "103", "203", "13", "23", "33", "43"}));

  HideInformationPopup(*client);
  Tou_MouseMove(*client, 5, 0, 0, 0, 0);
  EXPECT_EQ(Popup()->Label2.Caption, "头    衔");
  HideInformationPopup(*client);
  Tou_MouseMove(*client, 2, 0, 0, 0, 0);
  EXPECT_EQ(Popup()->Inf[1].Caption, "女");  // Sex 0
  EXPECT_EQ(Popup()->Label5.Caption, "信 用 度");
}

TEST_F(InformationPopupTest, AnOpenPopupKeepsItsSeatAndAnEmptySeatOpensNothing) {
  Tou_MouseMove(*client, 3, 0, 0, 0, 0);
  const double left = Popup()->Left;
  Tou_MouseMove(*client, 4, 0, 0, 0, 0);
  EXPECT_EQ(Popup()->Inf[0].Caption, "玩家3");
  EXPECT_DOUBLE_EQ(Popup()->Left, left);

  HideInformationPopup(*client);
  // An empty nickname is what marks the seat as empty; its other fields stay filled in.
  client->Connection.Players[4].Nickname.clear();
  Tou_MouseMove(*client, 4, 0, 0, 0, 0);
  EXPECT_FALSE(Shown());
  Tou_MouseMove(*client, 6, 0, 0, 0, 0);
  Tou_MouseMove(*client, -1, 0, 0, 0, 0);
  EXPECT_FALSE(Shown());
}

TEST_F(InformationPopupTest, TheSeatLabelsOpenItAndTheTableAndPanelsCloseIt) {
  struct Opener {
    const char* Name;
    Control* Over;
    int Seat;
  };
  MainForm& form = Form();
  // name1 and name2 are single labels tied to seats 1 and 5, while the array controls pass on
  // their index as the seat.
  const std::vector<Opener> openers = {
      {"Tou", &form.Tou[0], 0},   {"Nid", &form.Nid[2], 2},     {"Cash", &form.Cash[3], 3},
      {"Level", &form.Level[4], 4}, {"name1", &form.name1, 1}, {"name2", &form.name2, 5},
  };
  const std::vector<Control*> closers = {&form.Pic1, &form.imgDinglan, &form.imgDilan};
  for (std::size_t i = 0; i < openers.size(); ++i) {
    SCOPED_TRACE(openers[i].Name);
    RaiseMouseMove(*openers[i].Over, 0, 0, 10, 10);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Popup()->Inf[0].Caption, "玩家" + std::to_string(openers[i].Seat));
    // Six openers over three closers use each closer twice: Tou and Level end on Pic1, Nid and
    // name1 on imgDinglan, Cash and name2 on imgDilan. The next opener needs the popup closed to
    // show its own seat.
    RaiseMouseMove(*closers[i % closers.size()], 0, 0, 10, 10);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(InformationPopupTest, ThePopupIsTranslucentWithValuesThatSizeThemselves) {
  Tou_MouseMove(*client, 0, 0, 0, 0, 0);
  EXPECT_EQ(Popup()->Alpha, 200);
  EXPECT_EQ(Popup()->Width, 3300);
  EXPECT_TRUE(Popup()->Inf[8].AutoSize);
  EXPECT_EQ(Popup()->Inf[8].FontSize, 12);
  EXPECT_EQ(Popup()->Label9.Top, 600 + 480 * 8);
}

TEST_F(InformationPopupTest, TheWealthBadgeTipNamesTheMultipleWhileTheRoomHasOne) {
  MainForm& form = Form();
  client->Connection.WealthMultiple = 0;
  // A marker text: with a multiple of 0 the handler must leave it standing, even though the badge
  // and its label are visible.
  form.Imgwealth.ToolTipText = "before";
  form.lbwealth.Caption = "3";
  form.Imgwealth.Visible = true;
  form.lbwealth.Visible = true;
  RaiseMouseMove(form.Imgwealth, 0, 0, 0, 0);
  EXPECT_EQ(form.Imgwealth.ToolTipText, "before");
  client->Connection.WealthMultiple = 3;
  // Moving over the label alone has to write the tip of both controls, as the two together make up
  // the badge.
  RaiseMouseMove(form.lbwealth, 0, 0, 0, 0);
  EXPECT_EQ(form.Imgwealth.ToolTipText, "财富加倍 ×3");
  EXPECT_EQ(form.lbwealth.ToolTipText, "财富加倍 ×3");
}

}  // namespace
}  // namespace kelmar
