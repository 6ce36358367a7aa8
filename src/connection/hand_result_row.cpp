/*
 * Treats the hand as over from its first result row, then passes each row to the table's board
 * code, which shows the row completing the board separately.
 */
#include "connection/hand_result_row.h"

#include <initializer_list>

#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

void HideOtherSeatsCards(MainForm& form) {
  for (ControlArray<Image>* cards :
       {&form.cardImage1, &form.cardImage2, &form.cardImage3, &form.cardImage4, &form.cardImage5}) {
    for (int i = 0; i < kHandSize; ++i) (*cards)[i].Visible = false;
  }
}

}  // namespace

void HandleHandResultRow(Client& client, NetMessage& row) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  // HandOver lets this part run once per hand; ResetTable and a login reply set it back to false.
  if (!c.HandOver) {
    c.HeldPropArmed1 = true;
    c.HeldPropArmed2 = true;
    for (NetMessage& held : c.HeldPropCommand) held.Clear();
    c.HandOver = true;
    // The first row of a hand: rows an earlier hand left short never
    // complete this one's board.
    ResetResultRows(client.Table);
  }
  form.Time_Img.Visible = false;
  form.Number.Visible = false;
  c.Timers[kTurnTimerTask] = SoftTimer{false, 0};
  client.Play.HandInProgress = false;
  ClearScoreLists(client, 0, kScoreLists - 1);
  HideOtherSeatsCards(form);

  // Asked before the row is shown, because the answer decides which of the two calls takes it.
  if (!CompletesResultBoard(client)) {
    ShowHandResult(client, row);
  } else {
    ShowLastResultRow(client, row);
  }
  // Player information messages count up from 0 again after a result row.
  c.SeatedCount = 0;
}

}  // namespace kelmar
