#include "social/social.h"

#include "state/client.h"
#include "platform/forms/form.h"

namespace kelmar {

void HideSpeakBoxes(Client& client) {
  for (Form* box : client.AppForms.WithCaption(kSpeakBoxCaption)) box->Visible = false;
}

void ShowSpeakBoxes(Client& client) {
  // The bubble's own fade timer is stopped by the bubble form once it exists.
  for (Form* box : client.AppForms.WithCaption(kSpeakBoxCaption)) {
    box->Alpha = 0;
    box->Visible = true;
    box->TopMost = true;
  }
}

}  // namespace kelmar
