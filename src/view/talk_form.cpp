#include "view/talk_form.h"

#include "platform/form_pictures.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

void SmallWindow(Form& form, const char* name, FormPicture background) {
  form.Name = name;
  form.ScaleMode = kScalePixels;
  form.Width = 320 * kTwipsPerPixel;
  form.Height = 180 * kTwipsPerPixel;
  form.Picture = LoadFormPicture(background);
}

}  // namespace

Talk::Talk() {
  SmallWindow(*this, "Talk", FormPicture::kTalkBackground);
  Text1.Left = 10;
  Text1.Top = 10;
  Text1.Width = 300;
  Text1.Height = 160;
}

huifu::huifu() { SmallWindow(*this, "huifu", FormPicture::kPhraseBackground); }

}  // namespace kelmar
