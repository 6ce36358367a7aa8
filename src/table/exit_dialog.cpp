/*
 * Takes the player away from the table, either through the exit dialog or through the notice
 * frmOtherExit. Both ways clear the table and then bring the lobby window back, but only the exit
 * dialog first lets the props plug-in finish and sends the leave message. They share the
 * LeavingTable mark, so while one leave is under way a click on either dialog does nothing.
 */
#include "table/table.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "platform/socket.h"
#include "platform/window_system.h"
#include "play/play.h"
#include "shared/numeric.h"
#include "transport/general.h"

namespace kelmar {

namespace {

constexpr int kTranslucentAlpha = 200;
constexpr float kPluginWaitSeconds = 0.25f;

// Clears the mark of a leave under way however the leave ends, the end of
// the program included.
class LeaveScope {
 public:
  explicit LeaveScope(TableState& table) : table_(table) { table_.LeavingTable = true; }
  // A copy would clear the mark on its own destruction, with the leave still running.
  LeaveScope(const LeaveScope&) = delete;
  LeaveScope& operator=(const LeaveScope&) = delete;
  ~LeaveScope() { table_.LeavingTable = false; }

 private:
  TableState& table_;
};

// The flag is lowered first, so the three calls run with the table marked as not yet cleared.
void ClearTheTable(Client& client) {
  client.Connection.TableCleared = false;
  ResetTable(client);
  ResetHandData(client);
  ClearTable(client);
}

// The lobby takes the screen back; without it the client ends.
void BackToTheLobby(Client& client) {
  MainForm& form = client.Main();
  if (!client.Windows.FindWindow(LobbyWindowCaption(client))) client.Loop.End();
  form.WindowState = kWindowMinimized;
  RestoreLobbyWindow(client);
  form.OK[0].Picture = nullptr;
}

}  // namespace

frmExit& ExitForm(Client& client) {
  return client.AppForms.Get<frmExit>([&client](frmExit& form) {
    form.Load = [&client, &form] { frmExit_Load(client, form); };
    form.pbCloseMe.Click = [&client] { frmExit_pbCloseMe_Click(client); };
    form.pbCancel.Click = [&client] { frmExit_pbCancel_Click(client); };
  });
}

void frmExit_Load(Client& client, frmExit& form) {
  form.Alpha = kTranslucentAlpha;
  // The picture ids are kept as text and become resource numbers only here.
  const auto& ids = client.Play.Ids.DialogPictureIds;
  LoadResPicture(TextToInt16(ids[0]), "GIF", form.pbCloseMe);
  LoadResPicture(TextToInt16(ids[2]), "GIF", form.pbCancel);
}

void frmExit_pbCloseMe_Click(Client& client) {
  TableState& table = client.Table;
  if (table.LeavingTable) return;
  const LeaveScope leaving(table);
  ConnectionState& c = client.Connection;
  SocialState& s = client.Social;
  // A link found down while this waits must not start a reconnect to the
  // table being left.
  c.Timers[kLinkCheckTask] = SoftTimer{false, 0};
  if (s.PropPluginRuns() && s.PropPlugin) {
    s.PropPlugin->UpdataMyProp(false);
    // Events run during this quarter second, so a second click can arrive; the LeavingTable test
    // above turns it away.
    WaitSeconds(client.Loop, kPluginWaitSeconds);
  }
  client.Play.HandInProgress = false;
  // Without a connection no leave message goes out, but the table is cleared and the lobby
  // restored all the same.
  if (client.Winsock1.State() == kSockConnected) SendLeave(client);
  ClearTheTable(client);
  BackToTheLobby(client);
  client.AppForms.Unload<frmExit>();
}

void frmExit_pbCancel_Click(Client& client) { client.AppForms.Unload<frmExit>(); }

// Find yields null when the dialog is not loaded, so asking here does not create one. The hidden
// form stays loaded, unlike in UnloadShownExitDialog.
void HideExitDialog(Client& client) {
  frmExit* dialog = client.AppForms.Find<frmExit>();
  if (dialog && dialog->Visible) dialog->Visible = false;
}

// A dialog that is loaded but hidden is left as it is.
void UnloadShownExitDialog(Client& client) {
  frmExit* dialog = client.AppForms.Find<frmExit>();
  if (dialog && dialog->Visible) client.AppForms.Unload(*dialog);
}

void frmOtherExit_imgOK_Click(Client& client) {
  TableState& table = client.Table;
  if (table.LeavingTable) return;
  const LeaveScope leaving(table);
  ClearTheTable(client);
  client.AppForms.Unload<frmOtherExit>();
  BackToTheLobby(client);
}

// The player stays at the closed table; the flag makes the ready button the way back to the lobby.
void frmOtherExit_imgCancel_Click(Client& client) {
  client.Table.ReturnToLobby = true;
  client.AppForms.Unload<frmOtherExit>();
}

}  // namespace kelmar
