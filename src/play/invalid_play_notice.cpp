/*
 * Builds the small notice window and offers calls to show and hide it. The constructor sets up the
 * text and an invisible close label over the painted tab, while the position waits for Load, when
 * the table window's place is known. Closing only hides the form, so it can be shown again without
 * being rebuilt.
 */
#include "play/play.h"

#include "state/client.h"
#include "view/main_form.h"
#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

// The background picture's size, 178 x 63 pixels.
constexpr double kWidthTwips = 2670;
// Both sizes count 15 twips to a pixel: 178 * 15 = 2670 and 63 * 15 = 945.
constexpr double kHeightTwips = 945;
// The close tab painted in the picture's top right corner, in pixels.
constexpr double kCloseLeft = 160;
constexpr double kCloseTop = 3;
constexpr double kCloseSize = 15;
// Right of the warning sign the picture carries at its left.
constexpr double kTextLeft = 44;
// The close area ends at 3 + 15 = 18 pixels down, so text starting at 22 does not cover it,
// although the two overlap sideways.
constexpr double kTextTop = 22;
constexpr double kTextWidth = 128;
constexpr double kTextHeight = 20;

constexpr double Twips(double pixels) { return pixels * kTwipsPerPixel; }

}  // namespace

ChuPai::ChuPai(MainForm& table) : table_(table) {
  Name = "ChuPai";
  Caption = "出牌非法";
  Width = kWidthTwips;
  Height = kHeightTwips;
  Picture = LoadFormPicture(FormPicture::kInvalidPlayBackground);

  Label2.Name = "Label2";
  Label2.Caption = "不符合规则！";
  Label2.BackStyle = kBackTransparent;
  Label2.Alignment = kAlignCenter;
  Label2.ForeColor = Rgb(150, 30, 20);
  Label2.FontSize = 12;
  Label2.FontBold = true;
  Label2.Left = Twips(kTextLeft);
  Label2.Top = Twips(kTextTop);
  Label2.Width = Twips(kTextWidth);
  Label2.Height = Twips(kTextHeight);

  Label1.Name = "Label1";
  Label1.BackStyle = kBackTransparent;
  Label1.Left = Twips(kCloseLeft);
  Label1.Top = Twips(kCloseTop);
  Label1.Width = Twips(kCloseSize);
  Label1.Height = Twips(kCloseSize);
  Label1.MousePointer = kPointerCustom;
  Label1.MouseIcon = HandCursor();
  Label1.Click = [this] { Visible = false; };

  Load = [this] {
    // Half the difference in size centres the notice: over a table 12000 wide, it starts (12000 -
    // 2670) / 2 = 4665 from the table's left edge.
    Left = table_.Left + (table_.Width - Width) / 2;
    Top = table_.Top + (table_.Height - Height) / 2;
    Visible = true;
    TopMost = true;
    Label2.ZOrder(kBringToFront);
    Label1.ZOrder(kBringToFront);
  };
}

void ShowInvalidPlayNotice(Client& client) { client.AppForms.Get<ChuPai>(client.Main()).Visible = true; }

void HideInvalidPlayNotice(Client& client) {
  ChuPai* notice = client.AppForms.Find<ChuPai>();
  if (notice && notice->Visible) notice->Visible = false;
}

}  // namespace kelmar
