#include "table/table.h"

#include <string>

#include "state/client.h"
#include "view/main_form.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "social/social.h"

namespace kelmar {

// Counts the rows and, at the sixth, ends the hand and starts the ready
// countdown; the boards themselves are drawn by the result board once it
// exists.
void ShowHandResult(Client& client, NetMessage& /*row*/) {
  TableState& table = client.Table;
  ConnectionState& c = client.Connection;
  if (++table.ResultRowCount < kSeatCount) return;

  MainForm& form = client.Main();
  table.ToolbarState[kReadyButton] = false;
  c.TableCleared = false;
  ++table.HandsPlayed;
  if (!c.SpectatorMode) {
    c.Timers[kReadyTimerTask] = SoftTimer{true, 0};
    c.CountdownSeconds = kReadyCountdownSeconds;
    form.Number.Caption = std::to_string(kReadyCountdownSeconds);
    form.Number.ForeColor = Rgb(0, 255, 0);
    form.Number.Visible = true;
    form.Time_Img.Visible = true;
    form.Time_Img.ZOrder(kBringToFront);
    form.Number.ZOrder(kBringToFront);
  }
  table.ResultRowCount = 0;
  client.Play.HandInProgress = false;
  c.HandOver = false;
  if (table.CloseAfterPropShow) {
    if (client.Social.PropPluginRuns()) ExitProps(client, 0);
  } else {
    table.PropShowPhase = PropShow::BoardShown;
  }
}

}  // namespace kelmar
