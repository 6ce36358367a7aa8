/*
 * Returns the main form's prop controls and the stored score info to a blank state.
 */
#include "social/social.h"

#include "state/client.h"
#include "view/main_form.h"

namespace kelmar {

void HidePropIcons(Client& client) {
  MainForm& form = client.Main();
  for (int index : form.ImgProp.Indices()) {
    Image& picture = form.ImgProp[index];
    picture.Visible = false;
    picture.Enabled = false;
  }
  form.LbProp.Caption.clear();
  form.LbProp.Visible = false;
  SocialState& s = client.Social;
  // The plug-in object may not exist; the score info is cleared either way.
  if (s.PropPlugin) s.PropPlugin->initshownext(true);
  s.ScoreInfoLines = {};
  s.ScoreInfoAmounts = {};
  s.ScoreInfoItems = {};
}

}  // namespace kelmar
