#include "table/table.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "platform/window_system.h"
#include "play/play.h"

namespace kelmar {

frmOtherExit& OtherExitForm(Client& client) {
  return client.AppForms.Get<frmOtherExit>([&client](frmOtherExit& form) {
    form.imgOK.Click = [&client] { frmOtherExit_imgOK_Click(client); };
    form.imgCancel.Click = [&client] { frmOtherExit_imgCancel_Click(client); };
  });
}

void frmOtherExit_imgOK_Click(Client& client) {
  client.Connection.TableCleared = false;
  ResetTable(client);
  ResetHandData(client);
  ClearTable(client);
  client.AppForms.Unload<frmOtherExit>();
  MainForm& form = client.Main();
  if (!client.Windows.FindWindow(LobbyWindowCaption(client))) client.Loop.End();
  form.WindowState = kWindowMinimized;
  RestoreLobbyWindow(client);
  form.OK[0].Picture = nullptr;
}

void frmOtherExit_imgCancel_Click(Client& client) {
  client.Table.ReturnToLobby = true;
  client.AppForms.Unload<frmOtherExit>();
}

}  // namespace kelmar
