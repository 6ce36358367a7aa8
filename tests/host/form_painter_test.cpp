// What a form looks like rendered offscreen: every control where its fields
// put it, in z-order, with stretching, transparency and clipping.
#include <gtest/gtest.h>

#include "host/form_screenshot.h"
#include "picture_helpers.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

namespace kelmar {
namespace {

constexpr Colour kFormBack = Rgb(10, 20, 30);
// Pictures are filled with 0xAARRGGBB words, while pixels read back are compared as Colour values.
// Each colour is therefore written in both forms, and the two must stay the same.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kYellow = 0xFFFFFF00;
constexpr Colour kRedColour = Rgb(255, 0, 0);
constexpr Colour kYellowColour = Rgb(255, 255, 0);

// A 200 x 150 pixel form in twips, with a borderless picture box in pixels.
struct PaintForm : Form {
  PictureBox box{*this};

  // The box covers x 100 to 179 and y 50 to 129 of the form. Tests that place controls in it write
  // their probes as 100 + x and 50 + y, so moving the box here means changing those too.
  PaintForm() {
    Width = 200 * kTwipsPerPixel;
    Height = 150 * kTwipsPerPixel;
    BackColor = kFormBack;
    // Without a border the inside of the box starts at its own corner, which the probes rely on.
    box.BorderStyle = 0;
    box.ScaleMode = kScalePixels;
    box.BackColor = Rgb(0, 0, 255);
    box.Left = 100 * kTwipsPerPixel;
    box.Top = 50 * kTwipsPerPixel;
    box.Width = 80 * kTwipsPerPixel;
    box.Height = 80 * kTwipsPerPixel;
  }
};

TEST(FormPainter, ImageOnTheFormIsPlacedInTwipsAndTakesItsPictureSize) {
  PaintForm form;
  Image image(form);
  image.Left = 10 * kTwipsPerPixel;
  image.Top = 20 * kTwipsPerPixel;
  // No width or height is set, so the size comes from the picture: it covers x 10 to 13 and y 20
  // to 22. The probes take both ends of that and the first pixels beyond.
  image.Picture = SolidPicture(4, 3, kRed);

  const QImage shot = RenderFormToImage(form);
  EXPECT_EQ(ColourAt(shot, 10, 20), kRedColour);
  EXPECT_EQ(ColourAt(shot, 13, 22), kRedColour);
  EXPECT_EQ(ColourAt(shot, 14, 22), kFormBack);
  EXPECT_EQ(ColourAt(shot, 13, 23), kFormBack);
  EXPECT_EQ(ColourAt(shot, 9, 20), kFormBack);
}

TEST(FormPainter, StretchedImageFillsItsSizeAndUnstretchedShowsThePictureOnce) {
  PaintForm form;
  Image stretched(form.box);
  stretched.Stretch = true;
  stretched.Picture = SolidPicture(2, 2, kRed);
  stretched.Left = 0;
  stretched.Top = 0;
  stretched.Width = 20;
  stretched.Height = 10;
  Image plain(form.box);
  plain.Picture = SolidPicture(2, 2, kYellow);
  plain.Left = 0;
  plain.Top = 30;
  plain.Width = 20;  // a size larger than the picture shows the picture unscaled
  plain.Height = 10;

  const QImage shot = RenderFormToImage(form);
  const Colour boxBack = Rgb(0, 0, 255);
  // The stretched image is 20 by 10, so its last pixel is at 19, 9 and column 20 is the box again.
  EXPECT_EQ(ColourAt(shot, 100 + 19, 50 + 9), kRedColour);
  EXPECT_EQ(ColourAt(shot, 100 + 20, 50 + 9), boxBack);
  EXPECT_EQ(ColourAt(shot, 100 + 1, 80 + 1), kYellowColour);
  // The picture is two pixels wide, so the third column already shows the box although the image's
  // Width is 20.
  EXPECT_EQ(ColourAt(shot, 100 + 2, 80 + 1), boxBack);
  EXPECT_EQ(ColourAt(shot, 100 + 19, 80 + 9), boxBack);
}

TEST(FormPainter, TransparentPixelsOfAPictureShowWhatLiesBelow) {
  PaintForm form;
  Image below(form.box);
  below.Picture = SolidPicture(10, 10, kYellow);
  Image above(form.box);
  // The hole is centred: 4 of 10 pixels leave 3 on each side, so it spans 3 to 6 in both
  // directions. The probes at 4, 4 and 5, 5 fall into it, and 2, 5 is still on the red rim.
  above.Picture = PictureWithHole(10, 4, kRed);

  const QImage shot = RenderFormToImage(form);
  EXPECT_EQ(ColourAt(shot, 100 + 0, 50 + 0), kRedColour);
  EXPECT_EQ(ColourAt(shot, 100 + 4, 50 + 4), kYellowColour);
  EXPECT_EQ(ColourAt(shot, 100 + 5, 50 + 5), kYellowColour);
  EXPECT_EQ(ColourAt(shot, 100 + 2, 50 + 5), kRedColour);
}

TEST(FormPainter, ZOrderPutsAControlInFrontOrBehind) {
  PaintForm form;
  Image first(form.box);
  first.Picture = SolidPicture(10, 10, kRed);
  Image second(form.box);
  second.Picture = SolidPicture(10, 10, kYellow);
  // Both images cover this pixel. With no ZOrder call yet, the control made later lies in front.
  EXPECT_EQ(ColourAt(RenderFormToImage(form), 105, 55), kYellowColour);
  first.ZOrder(kBringToFront);
  EXPECT_EQ(ColourAt(RenderFormToImage(form), 105, 55), kRedColour);
  first.ZOrder(kSendToBack);
  EXPECT_EQ(ColourAt(RenderFormToImage(form), 105, 55), kYellowColour);
}

TEST(FormPainter, OpaqueLabelFillsItsBackColourAndTransparentOneShowsTheImageBelow) {
  PaintForm form;
  Image image(form.box);
  image.Picture = SolidPicture(60, 40, kYellow);
  Label transparent(form.box);
  transparent.BackStyle = kBackTransparent;
  transparent.Caption = "出牌";
  transparent.ForeColor = Rgb(255, 0, 0);
  transparent.FontSize = 12;
  transparent.Width = 60;
  transparent.Height = 20;
  Label opaque(form);
  opaque.BackStyle = kBackOpaque;
  opaque.BackColor = Rgb(0, 200, 0);
  opaque.Caption = "x";
  opaque.Left = 10 * kTwipsPerPixel;
  opaque.Top = 100 * kTwipsPerPixel;
  opaque.Width = 50 * kTwipsPerPixel;
  opaque.Height = 20 * kTwipsPerPixel;

  const QImage shot = RenderFormToImage(form);
  // Where the caption has no ink, the picture below shows through.
  EXPECT_EQ(ColourAt(shot, 100 + 58, 50 + 18), kYellowColour);
  // Counts the pixels that are mostly ink. The yellow below is as strong in red as the caption is,
  // so only green tells them apart: it is 255 on bare yellow and 0 on full ink. A smoothed edge
  // counts only if more than half of it is ink.
  int reddish = 0;
  for (int y = 50; y < 70; ++y)
    for (int x = 100; x < 160; ++x)
      if (qRed(shot.pixel(x, y)) > 200 && qGreen(shot.pixel(x, y)) < 120) ++reddish;
  EXPECT_GT(reddish, 10) << "the caption is drawn in its fore colour";
  // The label covers x 10 to 59 and y 100 to 119. This probe is near its far corner, clear of the
  // short caption, and the next one is just outside.
  EXPECT_EQ(ColourAt(shot, 58, 118), Rgb(0, 200, 0));
  EXPECT_EQ(ColourAt(shot, 60, 118), kFormBack);
}

TEST(FormPainter, LabelCaptionIsCutAtTheLabelsEdge) {
  PaintForm form;
  form.BackColor = kWhite;
  Label label(form);
  label.BackStyle = kBackTransparent;
  label.ForeColor = kBlack;
  // At 12 points a character is about 16 pixels wide, so the ten of them need about 160 while the
  // label has 20. Uncut, the caption would put ink all over the strip scanned below.
  label.Caption = "一二三四五六七八九十";
  label.FontSize = 12;
  label.Width = 20 * kTwipsPerPixel;
  label.Height = 20 * kTwipsPerPixel;

  const QImage shot = RenderFormToImage(form);
  for (int y = 0; y < 20; ++y)
    for (int x = 20; x < 60; ++x) ASSERT_EQ(ColourAt(shot, x, y), kWhite) << x << "," << y;
}

TEST(FormPainter, AutoSizeLabelTakesItsCaptionsSize) {
  PaintForm form;
  Label label(form.box);
  label.AutoSize = true;
  label.Caption = "金币 12000";
  label.Width = 2;
  label.Height = 2;
  // Rendered only for its effect on the label: the size is worked out during painting, so it has
  // to be read after this call. The same goes for the second caption further down.
  RenderFormToImage(form);
  EXPECT_GT(label.Width, 40);
  EXPECT_LT(label.Width, 120);
  EXPECT_GE(label.Height, 12);
  EXPECT_LE(label.Height, 20);
  const double oneLine = label.Height;
  label.Caption = "金币\r\n12000";
  RenderFormToImage(form);
  // Two lines need twice the height of one; the pixel taken off leaves room for rounding.
  EXPECT_GE(label.Height, 2 * oneLine - 1);
}

TEST(FormPainter, PictureBoxCutsOffItsControlsAndHidesThemWithItself) {
  PaintForm form;
  Image image(form.box);
  image.Picture = SolidPicture(40, 10, kRed);
  image.Left = 60;  // reaches 20 pixels past the box's right edge

  QImage shot = RenderFormToImage(form);
  // The image spans 60 to 99 inside a box 80 wide, so column 79 is the last one to be seen.
  EXPECT_EQ(ColourAt(shot, 100 + 79, 50 + 5), kRedColour);
  EXPECT_EQ(ColourAt(shot, 100 + 80, 50 + 5), kFormBack);

  // The image's own Visible is not touched; it has to vanish because the box that holds it does.
  form.box.Visible = false;
  shot = RenderFormToImage(form);
  EXPECT_EQ(ColourAt(shot, 100 + 70, 50 + 5), kFormBack);
}

TEST(FormPainter, PictureBoxBorderMovesItsInsideByOnePixel) {
  PaintForm form;
  form.box.BorderStyle = 1;
  Image image(form.box);
  image.Picture = SolidPicture(2, 2, kRed);

  const QImage shot = RenderFormToImage(form);
  EXPECT_EQ(ColourAt(shot, 100, 50), kBlack);
  // The control still has place 0, 0, but the border takes the box's outermost pixel, so the
  // picture covers 101 to 102 across and 51 to 52 down.
  EXPECT_EQ(ColourAt(shot, 101, 51), kRedColour);
  EXPECT_EQ(ColourAt(shot, 102, 52), kRedColour);
  EXPECT_EQ(ColourAt(shot, 103, 53), Rgb(0, 0, 255));
}

TEST(FormPainter, BackgroundPictureAndPaintedPartsLieUnderTheControls) {
  PaintForm form;
  form.Picture = SolidPicture(50, 50, kYellow);
  // Pixels 1..4 of a red picture with a hole at 2..3, stretched onto 20..39.
  form.PaintPicture(PictureWithHole(6, 2, kRed), 20 * 15.0, 0, 20 * 15.0, 20 * 15.0, 1 * 15.0, 1 * 15.0,
                    4 * 15.0, 4 * 15.0);
  // With no source part given the whole picture is used, here one pixel stretched to 10 by 10. It
  // lies at y 60 to 69, below the 50 rows of the background picture.
  form.PaintPicture(SolidPicture(1, 1, kRed), 0, 60 * 15.0, 10 * 15.0, 10 * 15.0);

  const QImage shot = RenderFormToImage(form);
  EXPECT_EQ(ColourAt(shot, 5, 5), kYellowColour);
  // The background picture is shown once at its own size, neither repeated nor stretched over the
  // form.
  EXPECT_EQ(ColourAt(shot, 60, 5), kFormBack);
  // The hole of the source part lets the background picture through.
  EXPECT_EQ(ColourAt(shot, 30, 10), kYellowColour);
  // Four source pixels fill 20, so each becomes 5 by 5. This probe falls on source pixel 1, 1,
  // which is red, while the hole lands on x 25 to 34 and y 5 to 14.
  EXPECT_EQ(ColourAt(shot, 21, 1), kRedColour);
  EXPECT_EQ(ColourAt(shot, 5, 65), kRedColour);
  EXPECT_EQ(ColourAt(shot, 10, 65), kFormBack);
}

// Place and size are rounded each on its own, not the two edges. The left image runs from 10 for 2
// pixels and ends before 12, although 10.5 + 2.5 is 13. The right one runs from 22 for 4 and ends
// before 26, although 21.5 + 3.5 is 25. Rounding halves up would give 11 and 3 for the left one.
TEST(FormPainter, FractionalPlacesRoundHalfToEven) {
  PaintForm form;
  Image left(form.box);
  left.Picture = SolidPicture(1, 1, kRed);
  left.Stretch = true;
  left.Left = 10.5;  // pixel 10
  left.Top = 0;
  left.Width = 2.5;  // 2 pixels
  left.Height = 1;
  Image right(form.box);
  right.Picture = SolidPicture(1, 1, kYellow);
  right.Stretch = true;
  right.Left = 21.5;  // pixel 22
  right.Top = 0;
  right.Width = 3.5;  // 4 pixels
  right.Height = 1;

  const QImage shot = RenderFormToImage(form);
  const Colour boxBack = Rgb(0, 0, 255);
  EXPECT_EQ(ColourAt(shot, 100 + 9, 50), boxBack);
  EXPECT_EQ(ColourAt(shot, 100 + 10, 50), kRedColour);
  EXPECT_EQ(ColourAt(shot, 100 + 11, 50), kRedColour);
  EXPECT_EQ(ColourAt(shot, 100 + 12, 50), boxBack);
  EXPECT_EQ(ColourAt(shot, 100 + 21, 50), boxBack);
  EXPECT_EQ(ColourAt(shot, 100 + 22, 50), kYellowColour);
  EXPECT_EQ(ColourAt(shot, 100 + 25, 50), kYellowColour);
  EXPECT_EQ(ColourAt(shot, 100 + 26, 50), boxBack);
}

TEST(FormPainter, ScreenshotDrawsListAndTextBoxesWithTheirBackColour) {
  PaintForm form;
  ListBox list(form.box);
  list.BackColor = Rgb(1, 2, 3);
  list.Width = 30;
  list.Height = 30;
  TextBox text(form);
  text.BackColor = Rgb(4, 5, 6);
  text.Width = 30 * kTwipsPerPixel;
  text.Height = 10 * kTwipsPerPixel;

  const QImage shot = RenderFormToImage(form);
  // This probe is one pixel in from the list's far corner. The next one is the very last pixel of
  // the text box, so its back colour has to reach the edge.
  EXPECT_EQ(ColourAt(shot, 100 + 28, 50 + 28), Rgb(1, 2, 3));
  EXPECT_EQ(ColourAt(shot, 29, 9), Rgb(4, 5, 6));
}

TEST(FormPainter, ScreenshotDrawsAButtonAsARaisedFace) {
  PaintForm form;
  CommandButton button(form);
  button.BackColor = Rgb(7, 8, 9);
  button.Left = 10 * kTwipsPerPixel;
  button.Top = 20 * kTwipsPerPixel;
  button.Width = 40 * kTwipsPerPixel;
  button.Height = 20 * kTwipsPerPixel;

  const QImage shot = RenderFormToImage(form);
  // The button covers x 10 to 49 and y 20 to 39. Its first corner is light and its last one dark,
  // which makes it look raised, and two pixels in the face has the button's own colour.
  EXPECT_EQ(ColourAt(shot, 10, 20), Rgb(255, 255, 255));
  EXPECT_EQ(ColourAt(shot, 49, 39), Rgb(64, 64, 64));
  EXPECT_EQ(ColourAt(shot, 12, 22), Rgb(7, 8, 9));
  EXPECT_EQ(ColourAt(shot, 9, 19), kFormBack);
}

}  // namespace
}  // namespace kelmar
