// The toolbar `AnNiu`: what a click on each button does.
#include "play/play.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "view/table_buttons.h"
#include "view/talk_form.h"

namespace kelmar {

void AnNiu_Click(Client& client, int index) {
  HideInvalidPlayNotice(client);
  switch (index) {
    case kChatSendButton:
      SendChatButton_Click(client);
      break;
    case kChatLogButton:
      if (huifu* phrases = client.AppForms.Find<huifu>(); phrases && phrases->Visible)
        phrases->Visible = false;
      ToggleChatLog(client);
      break;
    case kSettingsButton:
      ToggleSettingsDialog(client);
      break;
    case kScoreButton:
      ToggleScoreBoard(client);
      break;
    case kHandHistoryButton:
      ToggleHeroBoard(client);
      break;
    default:
      // The other buttons answer here once their windows exist.
      break;
  }
}

}  // namespace kelmar
