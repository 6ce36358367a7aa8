#include "platform/forms/form.h"
#include "social/social.h"
#include "state/client.h"
#include "view/speak_box_form.h"

namespace kelmar {

void HideSpeakBoxes(Client& client) {
  for (Form* box : client.AppForms.WithCaption(kSpeakBoxCaption)) box->Visible = false;
}

void ShowSpeakBoxes(Client& client) {
  // A bubble caught in its fade stays transparent until its seat speaks
  // again.
  for (Form* box : client.AppForms.WithCaption(kSpeakBoxCaption)) {
    if (auto* bubble = dynamic_cast<frmSpeakBox*>(box)) bubble->tmrFadeIn.Enabled = false;
    box->Alpha = 0;
    box->Visible = true;
    box->TopMost = true;
  }
}

}  // namespace kelmar
