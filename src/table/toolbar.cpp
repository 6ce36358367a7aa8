// The toolbar `AnNiu`: what a click on each button does.
#include "play/play.h"
#include "state/client.h"
#include "table/table.h"
#include "view/table_buttons.h"

namespace kelmar {

void AnNiu_Click(Client& client, int index) {
  HideInvalidPlayNotice(client);
  switch (index) {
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
