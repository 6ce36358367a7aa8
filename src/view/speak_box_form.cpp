#include "view/speak_box_form.h"

#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

// The classic window timer's granularity: the shortest period it runs at.
constexpr int kFadeTickMs = 16;

}  // namespace

frmSpeakBox::frmSpeakBox() {
  Name = "frmSpeakBox";
  Caption = "speakbox";
  BorderStyle = kBorderNone;
  // No colour of the bubbles, so what the pictures leave out shows it.
  BackColor = Rgb(255, 0, 255);
  for (int k = 0; k < 6; ++k) {
    imgSpeakBox[k].Picture = LoadFormPicture(kSpeakBoxPictures[static_cast<std::size_t>(k)]);
    imgSpeakBox[k].Visible = false;
  }
  picSplash.Name = "picSplash";
  picSplash.AutoSize = true;
  picSplash.Visible = false;
  labPhrase.Name = "labPhrase";
  labPhrase.Width = 2100;
  labPhrase.Height = 750;
  labPhrase.FontName = "宋体";
  labPhrase.FontSize = 10.5;
  labPhrase.BackStyle = kBackTransparent;
  labPhrase.WordWrap = true;
  tmrFadeIn.Name = "tmrFadeIn";
  tmrFadeIn.Interval = kFadeTickMs;
  tmrFadeIn.Enabled = false;
}

}  // namespace kelmar
