/*
 * Builds the notice form from the outside in: the window with its background, the label for the
 * reason, then the two picture buttons. The wire callback runs last, so it finds both buttons
 * placed and drawn.
 */
#include "view/other_exit_form.h"

#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

constexpr int kTranslucentAlpha = 200;

// The fixed 70 x 30 size ties the buttons to the positions passed in: the first spans 48 to 118,
// which leaves 50 pixels before the second at 168.
void Button(Image& button, FormPicture picture, double left, double top) {
  button.Stretch = true;
  button.Picture = LoadFormPicture(picture);
  button.Left = left;
  button.Top = top;
  button.Width = 70;
  button.Height = 30;
  button.MousePointer = kPointerCustom;
  button.MouseIcon = HandCursor();
}

}  // namespace

frmOtherExit::frmOtherExit(const std::function<void(frmOtherExit&)>& wire) {
  Name = "frmOtherExit";
  Caption = kOtherExitCaption;
  ScaleMode = kScalePixels;
  Width = 319 * kTwipsPerPixel;
  Height = 180 * kTwipsPerPixel;
  Picture = LoadFormPicture(FormPicture::kExitBackground);
  Alpha = kTranslucentAlpha;

  Label1.Left = 32;
  Label1.Top = 40;
  Label1.Width = 257;
  Label1.Height = 44;
  Label1.FontName = kDefaultFontName;
  Label1.FontSize = 14.25;
  Label1.ForeColor = Rgb(255, 255, 192);
  Label1.BackStyle = kBackTransparent;
  Label1.WordWrap = true;

  Button(imgOK, FormPicture::kBackToLobby, 48, 112);
  Button(imgCancel, FormPicture::kViewTable, 168, 112);
  // The default argument is an empty function, and calling that would throw
  // std::bad_function_call.
  if (wire) wire(*this);
}

}  // namespace kelmar
