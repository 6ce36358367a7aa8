#include "view/information_form.h"

#include <array>

#include "platform/form_pictures.h"
#include "platform/forms/constants.h"

namespace kelmar {

Information::Information(const std::function<void(Information&)>& wire) {
  Name = "Information";
  Width = 3300;
  Height = 4965;
  Picture = LoadFormPicture(FormPicture::kInfoBackground);

  const std::array<Label*, kInformationRows> captions = {&Label1, &Label2, &Label3, &Label4, &Label5,
                                                         &Label6, &Label7, &Label8, &Label9};
  const std::array<const char*, kInformationRows> texts = {
      kInfoNicknameCaption, kInfoSexCaption,         kInfoLocalityCaption, kInfoPointsCaption, kInfoCreditCaption,
      kInfoLoginsCaption,   kInfoDisconnectsCaption, kInfoWinsCaption,     kInfoLossesCaption};
  for (int k = 0; k < kInformationRows; ++k) {
    Label& label = *captions[k];
    label.Caption = texts[k];
    label.Left = k == 0 ? 330 : 360;
    label.Top = 600 + 480 * k;
    label.Width = 1275;
    label.Height = 285;
    label.FontName = kDefaultFontName;
    label.FontBold = true;
    label.FontSize = 14.25;
    label.BackStyle = kBackTransparent;
    Label& value = Inf[k];
    value.Left = 1920;
    value.Top = 600 + 480 * k;
    value.Width = 1020;
    value.Height = 225;
  }
  if (wire) wire(*this);
}

}  // namespace kelmar
