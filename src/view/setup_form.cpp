/*
 * Sets up the small registry window, its message label and its button, with sizes in twips
 * throughout.
 */
#include "view/setup_form.h"

#include "platform/forms/constants.h"

namespace kelmar {

Form1::Form1(const std::function<void(Form1&)>& wire) {
  Name = "Form1";
  Caption = kSetupCaption;
  BorderStyle = kBorderFixedSingle;
  StartUpPosition = kStartUpWindowsDefault;
  Width = 4530;
  Height = 1245;

  lMessage.Name = "lMessage";
  lMessage.Left = 240;
  lMessage.Top = 120;
  lMessage.Width = 4095;
  lMessage.Height = 375;
  lMessage.Alignment = kAlignCenter;
  lMessage.FontName = kDefaultFontName;
  lMessage.FontSize = 12;

  cmdReg.Name = "cmdReg";
  cmdReg.Left = 1080;
  // The label above ends at 120 + 375 = 495, which leaves 225 twips before the button.
  cmdReg.Top = 720;
  cmdReg.Width = 2295;
  cmdReg.Height = 375;
  cmdReg.Caption = kSetupButtonCaption;
  // Runs last, so the callback finds both controls complete.
  if (wire) wire(*this);
}

}  // namespace kelmar
