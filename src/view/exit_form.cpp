#include "view/exit_form.h"

#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

void StaticLabel(Label& label, const char* text, double left, double top, double width) {
  label.Caption = text;
  label.Left = left;
  label.Top = top;
  label.Width = width;
  label.Height = 22;
  label.FontName = kDefaultFontName;
  label.FontSize = 14.25;
  label.FontBold = true;
  label.ForeColor = Rgb(255, 255, 192);
  label.BackStyle = kBackTransparent;
}

void Button(Image& button, double left, double top) {
  button.Left = left;
  button.Top = top;
  button.Width = 70;
  button.Height = 29;
  button.MousePointer = kPointerCustom;
  button.MouseIcon = HandCursor();
}

}  // namespace

frmExit::frmExit(const std::function<void(frmExit&)>& wire) {
  Name = "frmExit";
  Caption = kExitCaption;
  ScaleMode = kScalePixels;
  Width = 317 * kTwipsPerPixel;
  Height = 181 * kTwipsPerPixel;
  Picture = LoadFormPicture(FormPicture::kExitBackground);

  StaticLabel(Label2, kRunningHandWarning, 32, 32, 265);
  StaticLabel(Label1, kExitQuestion, 48, 64, 233);
  Button(pbCloseMe, 56, 112);
  Button(pbCancel, 192, 112);
  if (wire) wire(*this);
}

}  // namespace kelmar
