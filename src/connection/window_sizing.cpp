/*
 * Sizes the main window and the table inside it for the screen, then sets the design scale and
 * lays out the images and name labels with it. Window and table sizes are in twips, while the
 * images are placed in pixels. The scale must be set before the layout, and the table's height
 * before the bottom image is placed.
 */
#include "connection/window_sizing.h"

#include "state/client.h"
#include "view/main_form.h"
#include "platform/forms/constants.h"
#include "platform/screen.h"
#include "table/table.h"

namespace kelmar {

namespace {

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
// The framed window and where the table sits in it, in twips.
constexpr double kFramedHeight = 11940;
constexpr double kFramedWidth = 15600;
constexpr double kFrameTop = 300;
constexpr double kFrameLeft = 120;
// The extras cover both sides of the frame: 420 less the 300 at the top leaves 120 below, and 240
// less the 120 at the left leaves 120 at the right.
constexpr double kFrameExtraHeight = 420;
constexpr double kFrameExtraWidth = 240;

}  // namespace

void SizeWindowForScreen(Client& client) {
  MainForm& form = client.Main();
  ConnectionState& c = client.Connection;
  const int width = client.Display.WidthPixels();
  const int height = client.Display.HeightPixels();
  PictureBox& table = form.Pic1;

  form.Top = 0;
  // Height and width are decided separately, so a 1280 x 768 screen is filled from top to bottom
  // but gets the framed width.
  if (height <= kDesignHeight) {
    form.Height = height * kTwipsPerPixel;
    table.Top = 0;
    table.Height = form.Height;
  } else {
    form.Height = kFramedHeight;
    PaintSkinFrame(client);
    table.Top = kFrameTop;
    table.Height = form.Height - kFrameExtraHeight;
  }
  form.Left = 0;
  if (width <= kDesignWidth) {
    form.Width = width * kTwipsPerPixel;
    table.Left = 0;
    table.Width = form.Width;
  } else {
    form.Width = kFramedWidth;
    PaintSkinFrame(client);
    table.Left = kFrameLeft;
    table.Width = form.Width - kFrameExtraWidth;
  }

  // One short side is enough to shrink both directions, and the two scales are always equal.
  // Exactly 1024 x 768 keeps the scale 1.
  const bool small = height < kDesignHeight || width < kDesignWidth;
  c.ScaleX = c.ScaleY = small ? kSmallScreenScale : 1.0f;
  const double sx = c.ScaleX;
  const double sy = c.ScaleY;
  form.shanImage[3].ZOrder(kSendToBack);
  form.shanImage[3].Visible = true;
  if (small) {
    form.Chat.FontSize = 13;
    table.Picture = nullptr;
    const PicturePtr smallTable = form.Pic2.Picture.Get();
    table.PaintPicture(smallTable, 0, 0, form.Pic2.Width, form.Pic2.Height);
    table.ZOrder(kSendToBack);
    form.Sysmsg[0].FontSize = 8;
    form.Sysmsg[1].FontSize = 8;
    form.imgDilan.Stretch = true;
    form.imgDilan.Width = 800;
    form.imgDilan.Height = 117 * sy;
    form.imgDinglan.Stretch = true;
    form.imgDinglan.Width = 800;
    form.imgDinglan.Height = 96 * sy;
  }

  form.imgDinglan.Left = 0;
  form.imgDinglan.Top = 0;
  form.imgDilan.Left = 0;
  // Converts the table's twips to pixels and relies on the image height set above, so that the
  // image ends at the table's lower edge.
  form.imgDilan.Top = table.Height / kTwipsPerPixel - form.imgDilan.Height;
  for (Image* frame : {&form.ImageML, &form.ImageMR}) {
    frame->Stretch = true;
    frame->Top = 300 * sy;
    frame->Width = 85 * sx;
    frame->Height = 86 * sy;
  }
  form.ImageML.Left = 0;
  form.ImageMR.Left = 938 * sy;
  for (Label* name : {&form.name1, &form.name2}) {
    // The names start where the frames end: at scale 1 that is 300 + 86 = 386.
    name->Top = 300 * sy + form.ImageML.Height;
    name->Width = 150;
    name->Height = 60;
  }
  form.name1.Left = 0;
  form.name2.Left = 824 * sy;
}

}  // namespace kelmar
