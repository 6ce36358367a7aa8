// The painted window frame of screens larger than the table: corners and
// stretched edges cut from the skin picture, and the title bar with its
// icon, caption, minimise and close buttons and drag area.
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"
#include "view/table_buttons.h"
#include "view/talk_form.h"

namespace kelmar {

namespace {

// In twips: the frame is 8 pixels at the sides and the bottom, 20 at the top.
constexpr double kSide = 120;
constexpr double kTop = 300;
constexpr double kBottom = 120;
// The skin's columns and bands.
constexpr double kRightColumn = 570;
// Height of the skin's side strips. They start at 300, so they end at 300 + 2880 = 3180, where the
// bottom band begins; these values must change together.
constexpr double kMiddleBand = 2880;
constexpr double kBottomBand = 3180;

constexpr double kIconAt = 50;
constexpr double kIconSize = 240;
constexpr double kButtonTop = 25;
constexpr double kCloseFromRight = 70;
constexpr double kButtonGap = 30;
// The icon ends at 50 + 240 = 290, so the drag area starts right beside it and the caption 10
// further on.
constexpr double kMoveLeft = 290;
constexpr double kCaptionLeft = 300;

// Element 0 is the button on screen; elements 1 to 3 only supply the pictures copied into it.
constexpr int kButton = 0;
constexpr int kNormal = 1;
constexpr int kHover = 2;
constexpr int kPressed = 3;

// Lets one set of mouse handlers serve both buttons.
ControlArray<Image>& TitleButton(MainForm& form, bool close) { return close ? form.ImgClose : form.ImgMin; }

}  // namespace

void PaintSkinFrame(Client& client) {
  MainForm& form = client.Main();
  const PicturePtr skin = form.Skin.Picture.Get();
  const double w = form.Width;
  const double h = form.Height;
  // In each call the first four numbers are the target on the form, the last four the source in
  // the skin. Corners keep their size.
  form.PaintPicture(skin, 0, 0, kSide, kTop, 0, 0, kSide, kTop);
  form.PaintPicture(skin, kSide, 0, w - 2 * kSide, kTop, kSide, 0, kSide, kTop);
  form.PaintPicture(skin, w - kSide, 0, kSide, kTop, kRightColumn, 0, kSide, kTop);
  // Edges stretch in one direction only: on a form 12000 high this strip grows from 2880 to 12000
  // - 420 = 11580. The middle is not painted.
  form.PaintPicture(skin, 0, kTop, kSide, h - kTop - kBottom, 0, kTop, kSide, kMiddleBand);
  form.PaintPicture(skin, w - kSide, kTop, kSide, h - kTop - kBottom, kRightColumn, kTop, kSide, kMiddleBand);
  form.PaintPicture(skin, 0, h - kBottom, kSide, kBottom, 0, kBottomBand, kSide, kBottom);
  form.PaintPicture(skin, kSide, h - kBottom, w - 2 * kSide, kBottom, kSide, kBottomBand, kSide, kBottom);
  form.PaintPicture(skin, w - kSide, h - kBottom, kSide, kBottom, kRightColumn, kBottomBand, kSide, kBottom);

  // Without a form icon, ImgIcon is left as it was.
  if (const PicturePtr icon = form.Icon.Get()) {
    form.ImgIcon.Stretch = true;
    form.ImgIcon.Picture = icon;
    form.ImgIcon.Left = kIconAt;
    form.ImgIcon.Top = kIconAt;
    form.ImgIcon.Width = kIconSize;
    form.ImgIcon.Height = kIconSize;
  }
  Image& close = form.ImgClose[kButton];
  // Placed from the right edge inwards: close first, then minimise from close, then the drag area
  // from minimise. Changing that order would use stale positions.
  close.Left = form.ScaleWidth() - close.Width - kCloseFromRight;
  close.Top = kButtonTop;
  close.Picture = form.ImgClose[kNormal].Picture.Get();
  close.ZOrder(kBringToFront);
  Image& minimize = form.ImgMin[kButton];
  minimize.Left = close.Left - minimize.Width - kButtonGap;
  minimize.Top = kButtonTop;
  minimize.Picture = form.ImgMin[kNormal].Picture.Get();
  minimize.ZOrder(kBringToFront);
  form.LbMove.Left = kMoveLeft;
  form.LbMove.Top = 0;
  // Ends where the minimise button starts, so the drag area does not cover the buttons.
  form.LbMove.Width = minimize.Left - kMoveLeft;
  form.LbMove.Height = close.Height + 2 * kButtonTop;
  form.lcaption.Left = kCaptionLeft;
  form.lcaption.Top = kButtonTop;
  form.lcaption.ForeColor = kWhite;
}

// Takes the same path as the exit button. Clicks on the picture-holding elements are ignored, as
// in the handlers below.
void ImgClose_Click(Client& client, int index) {
  if (index == kButton) AnNiu_Click(client, kExitButton);
}

void ImgMin_Click(Client& client, int index) {
  if (index != kButton) return;
  client.Main().WindowState = kWindowMinimized;
  AnNiu_Click(client, kHideButton);
}

void TitleButton_MouseDown(Client& client, bool close, int index) {
  if (index != kButton) return;
  ControlArray<Image>& button = TitleButton(client.Main(), close);
  button[kButton].Picture = button[kPressed].Picture.Get();
}

// ChromeHover must be true for the hover picture to be set, and is cleared at once, so repeated
// moves do not reload it until it is set again.
void TitleButton_MouseMove(Client& client, bool close, int index) {
  if (index != kButton || !client.Table.ChromeHover) return;
  ControlArray<Image>& button = TitleButton(client.Main(), close);
  button[kButton].Picture = button[kHover].Picture.Get();
  client.Table.ChromeHover = false;
}

void TitleButton_MouseUp(Client& client, bool close, int index) {
  if (index != kButton) return;
  ControlArray<Image>& button = TitleButton(client.Main(), close);
  // Goes back to the hover picture, not the normal one.
  button[kButton].Picture = button[kHover].Picture.Get();
}

void LbMove_MouseDown(Client& client, int button) {
  if (button != kLeftButton) return;
  // Find does not create the log, so only one that is already there gets hidden before the move
  // begins.
  if (Talk* log = client.AppForms.Find<Talk>()) log->Visible = false;
  MainForm& form = client.Main();
  form.LbMove.MousePointer = kPointerSizeAll;
  form.BeginSystemMove();
}

void LbMove_MouseMove(Client& client) {
  // Undoes the sizing pointer set by the press, then passes the move on to the form's own handler.
  client.Main().LbMove.MousePointer = kPointerArrow;
  MainForm_MouseMove(client);
}

}  // namespace kelmar
