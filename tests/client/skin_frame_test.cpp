// The painted frame of large screens: the pieces cut from the skin and
// where they go, the title bar's places, its buttons' pictures and actions,
// and the drag area.
#include <gtest/gtest.h>

#include <vector>

#include "client_fixture.h"
#include "platform/forms/constants.h"
#include "platform/forms/raise.h"
#include "table/table.h"
#include "view/exit_form.h"
#include "view/talk_form.h"

namespace kelmar {
namespace {

using SkinFrameTest = ClientFixture;

// The first four numbers are the target rectangle on the form, the last four the source rectangle
// in the skin.
struct Piece {
  double dx, dy, dw, dh, sx, sy, sw, sh;
};

// The eight pieces for a window of w x h twips, in twips; the painted
// image keeps them in pixels.
std::vector<Piece> FramePieces(double w, double h) {
  // Corners keep their size while the edges between them stretch. For 15360 x 11940 the top edge
  // grows from 120 to 15120 wide and the sides from 2880 to 11520 high. The order is the painting
  // order, top row first, which the test compares index by index.
  return {{0, 0, 120, 300, 0, 0, 120, 300},
          {120, 0, w - 240, 300, 120, 0, 120, 300},
          {w - 120, 0, 120, 300, 570, 0, 120, 300},
          {0, 300, 120, h - 420, 0, 300, 120, 2880},
          {w - 120, 300, 120, h - 420, 570, 300, 120, 2880},
          {0, h - 120, 120, 120, 0, 3180, 120, 120},
          {120, h - 120, w - 240, 120, 120, 3180, 120, 120},
          {w - 120, h - 120, 120, 120, 570, 3180, 120, 120}};
}

TEST_F(SkinFrameTest, TheFrameIsPaintedForEachSizeCallWithTheTitleBarPlaced) {
  struct Case {
    int width, height;
    std::vector<std::pair<double, double>> paints;  // window sizes painted for, in order
    double closeLeft, minLeft;
  };
  // The buttons are placed from the right edge of the last width painted: 15600 - 310 = 15290 for
  // close and 15600 - 580 = 15020 for minimize. At 1024 x 768 nothing is painted, so the zeros
  // there are never compared.
  const Case cases[] = {
      {1280, 1024, {{15360, 11940}, {15600, 11940}}, 15290, 15020},
      {1280, 768, {{15600, 11520}}, 15290, 15020},
      {1024, 1024, {{15360, 11940}}, 15050, 14780},
      {1024, 768, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    screen.Width = c.width;
    screen.Height = c.height;
    ASSERT_TRUE(Start());
    MainForm& form = Form();
    std::vector<Piece> expected;
    for (const auto& [w, h] : c.paints) {
      for (const Piece& p : FramePieces(w, h)) expected.push_back(p);
    }
    const auto& ops = form.PaintedImage();
    // Must stop the test on a mismatch, since the loop indexes expected by the position in ops.
    ASSERT_EQ(ops.size(), expected.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
      SCOPED_TRACE(i);
      const Piece& p = expected[i];
      EXPECT_EQ(ops[i].Source, form.Skin.Picture.Get());
      // 15 twips make a pixel, so 120 becomes 8 and 300 becomes 20. All the values divide evenly,
      // which lets the doubles be compared exactly.
      EXPECT_EQ((std::vector<double>{ops[i].DestX, ops[i].DestY, ops[i].DestWidth, ops[i].DestHeight, ops[i].SrcX,
                                     ops[i].SrcY, ops[i].SrcWidth, ops[i].SrcHeight}),
                (std::vector<double>{p.dx / 15, p.dy / 15, p.dw / 15, p.dh / 15, p.sx / 15, p.sy / 15, p.sw / 15,
                                     p.sh / 15}));
    }
    if (!c.paints.empty()) {
      EXPECT_EQ(form.ImgClose[0].Left, c.closeLeft);
      EXPECT_EQ(form.ImgClose[0].Top, 25);
      EXPECT_EQ(form.ImgMin[0].Left, c.minLeft);
      EXPECT_EQ(form.ImgMin[0].Top, 25);
      EXPECT_EQ(form.LbMove.Left, 290);
      EXPECT_EQ(form.LbMove.Top, 0);
      // The drag area ends where the minimize button begins; at a width of 15600 it is 15020 - 290
      // = 14730 wide.
      EXPECT_EQ(form.LbMove.Width, c.minLeft - 290);
      EXPECT_EQ(form.LbMove.Height, 290);
      EXPECT_EQ(form.lcaption.Left, 300);
      EXPECT_EQ(form.lcaption.Top, 25);
      EXPECT_EQ(form.lcaption.ForeColor, kWhite);
      // The window's icon, small, left of the caption.
      EXPECT_EQ(form.ImgIcon.Picture.Get(), form.Icon.Get());
      EXPECT_TRUE(form.ImgIcon.Stretch);
      EXPECT_EQ(form.ImgIcon.Left + form.ImgIcon.Width, 290);
    }
    // The next size needs a new client, because the frame is painted during Start.
    client.reset();
  }
}

TEST_F(SkinFrameTest, TheTitleButtonsShowPressedHoverAndNormalAndActAsTheToolbar) {
  screen.Width = 1280;
  screen.Height = 1024;
  ASSERT_TRUE(Start());
  MainForm& f = Form();
  // Element 0 is the button on show; 1, 2 and 3 hold its normal, hover and pressed pictures.
  Image& close = f.ImgClose[0];
  ASSERT_TRUE(client->Table.ChromeHover);
  RaiseMouseMove(close, 0, 0, 1, 1);
  EXPECT_EQ(close.Picture.Get(), f.ImgClose[2].Picture.Get());
  // An empty picture acts as a marker: if the second move set the hover picture again, it would no
  // longer be null.
  close.Picture = nullptr;
  RaiseMouseMove(close, 0, 0, 1, 1);  // once, until the pointer leaves
  EXPECT_EQ(close.Picture.Get(), nullptr);
  // Moving over the title bar counts as leaving the button, which brings back the normal picture.
  RaiseMouseMove(f.LbMove, 0, 0, 1, 1);
  EXPECT_EQ(close.Picture.Get(), f.ImgClose[1].Picture.Get());
  EXPECT_EQ(f.LbMove.MousePointer.Get(), kPointerArrow);

  RaiseMouseDown(close, kLeftButton, 0, 1, 1);
  EXPECT_EQ(close.Picture.Get(), f.ImgClose[3].Picture.Get());
  RaiseMouseUp(close, kLeftButton, 0, 1, 1);
  // The pointer is still over the button on release, so the hover picture returns and not the
  // normal one.
  EXPECT_EQ(close.Picture.Get(), f.ImgClose[2].Picture.Get());
  RaiseClick(close);
  EXPECT_TRUE(ExitForm(*client).Visible);
  RaiseClick(close);
  EXPECT_FALSE(ExitForm(*client).Visible);

  Talk& talk = client->Get<Talk>();
  talk.Visible = true;
  // Any button but the left must leave the talk window open; a left press hides it and shows the
  // move pointer.
  RaiseMouseDown(f.LbMove, 2, 0, 1, 1);
  EXPECT_TRUE(talk.Visible);
  RaiseMouseDown(f.LbMove, kLeftButton, 0, 1, 1);
  EXPECT_FALSE(talk.Visible);
  EXPECT_EQ(f.LbMove.MousePointer.Get(), kPointerSizeAll);

  RaiseClick(f.ImgMin[0]);
  EXPECT_EQ(f.WindowState, kWindowMinimized);
  EXPECT_TRUE(client->Connection.AutoPlayMinimized);
}

}  // namespace
}  // namespace kelmar
