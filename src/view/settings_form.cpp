/*
 * Builds the settings dialog: the window, four item pictures in a column, the size of toggle 0 and
 * the two buttons, with the wire callback last. Buttons and toggle get only their size and cursor
 * here, no position.
 */
#include "view/settings_form.h"

#include "platform/form_pictures.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

constexpr int kTranslucentAlpha = 200;

void HandCursorOn(Control& control) {
  control.MousePointer = kPointerCustom;
  control.MouseIcon = HandCursor();
}

}  // namespace

VosSet::VosSet(const std::function<void(VosSet&)>& wire) {
  Name = "VosSet";
  Caption = kSettingsCaption;
  ScaleMode = kScalePixels;
  Width = 221 * kTwipsPerPixel;
  Height = 331 * kTwipsPerPixel;
  Picture = LoadFormPicture(FormPicture::kSettingsBackground);
  Alpha = kTranslucentAlpha;

  // The order must follow the item constants: element 3, the table colour, is kTableColourItem and
  // also the fourth row.
  static constexpr FormPicture kNames[kSettingsItems] = {
      FormPicture::kSettingsMusic, FormPicture::kSettingsSystemSound, FormPicture::kSettingsFunctionSound,
      FormPicture::kSettingsTableColour};
  for (int i = 0; i < kSettingsItems; ++i) {
    Image& name = Image1[i];
    name.Left = 16;
    // Rows are 56 pixels apart, giving tops of 40, 96, 152 and 208; a height of 35 leaves 21
    // pixels between them.
    name.Top = 40 + 56 * i;
    name.Width = 91;
    name.Height = 35;
    name.Stretch = true;
    name.Picture = LoadFormPicture(kNames[i]);
  }
  // The toggle's design size; a state picture gives it its own.
  Command2[0].Width = 64;
  Command2[0].Height = 26;
  HandCursorOn(Command2[0]);
  for (int i : {kSettingsOk, kSettingsCancel}) {
    Command1[i].Width = 70;
    Command1[i].Height = 29;
    HandCursorOn(Command1[i]);
  }
  if (wire) wire(*this);
}

}  // namespace kelmar
