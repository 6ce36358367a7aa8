/*
 * Drives the retries after a lost link through two timers on one hidden form. Loading it zeroes
 * the counters and starts TimerReconnect, which runs the countdown and then hands over to
 * TimerCount. Each TimerCount tick either finds the link restored and unloads the form, gives up,
 * stops because no hand is in progress, or makes one attempt through SendReconnect.
 */
#include "connection/reconnect_form.h"

#include <string>

#include "state/client.h"
#include "connection/connection.h"
#include "shared/program_title.h"
#include "connection/reconnect.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "platform/message_box.h"
#include "platform/socket.h"
#include "shared/numeric.h"

namespace kelmar {

namespace {

constexpr int kTranslucentAlpha = 200;
void ShowCountdown(Client& client, frmReconnect& form) {
  form.lbTime.Caption = std::to_string(client.Connection.ReconnectCountdown) + kReconnectCountdownSuffix;
}

}  // namespace

void WireReconnectForm(Client& client, frmReconnect& form) {
  // The handlers keep references, so the client must outlive the loaded form.
  form.Load = [&form, &client] { frmReconnect_Load(client, form); };
  form.TimerReconnect.Timer = [&form, &client] { frmReconnect_TimerReconnect_Timer(client, form); };
  form.TimerCount.Timer = [&form, &client] { frmReconnect_TimerCount_Timer(client, form); };
}

void frmReconnect_Load(Client& client, frmReconnect& form) {
  ConnectionState& c = client.Connection;
  form.Alpha = kTranslucentAlpha;
  const auto& ids = client.Play.Ids.DialogPictureIds;
  for (PictureBox* button : {&form.pbReconnect, &form.pbCancel}) {
    button->Width = 65;
    button->Height = 30;
  }
  LoadResPicture(TextToInt16(ids[0]), "GIF", form.pbReconnect);
  LoadResPicture(TextToInt16(ids[2]), "GIF", form.pbCancel);
  c.ReconnectAttempts = 0;
  c.ReconnectCountdown = 0;
  ShowCountdown(client, form);
  form.TimerReconnect.Enabled = true;
  form.TimerCount.Enabled = false;
}

void frmReconnect_TimerReconnect_Timer(Client& client, frmReconnect& form) {
  ConnectionState& c = client.Connection;
  // Load leaves the countdown at 0, so the first tick makes it -1 and hands over at once. Starting
  // from 3, the ticks would give 2, 1 and 0, handing over on the third.
  --c.ReconnectCountdown;
  ShowCountdown(client, form);
  if (c.ReconnectCountdown >= 1) return;
  form.TimerReconnect.Enabled = false;
  c.ReconnectCountdown = 0;
  ShowCountdown(client, form);
  form.TimerCount.Enabled = true;
  form.Visible = false;
}

void frmReconnect_TimerCount_Timer(Client& client, frmReconnect& form) {
  ConnectionState& c = client.Connection;
  if (form.AttemptUnderWay) return;
  if (client.Winsock1.State() == kSockConnected) {
    // Connected to the proxy is not yet through to the server: its handshake
    // ends by itself, in success, a refusal or its time limit.
    if (!client.Transport.ProxyDone) return;
    form.TimerCount.Enabled = false;
    client.AppForms.Unload(form);
    return;
  }
  // With the limit at 21, the counts 0 to 20 each allow an attempt; the tick that finds 21 gives
  // up.
  if (c.ReconnectAttempts >= kMaxReconnectAttempts) {
    form.TimerCount.Enabled = false;
    client.MsgBox.Show(kReconnectGaveUpText, kProgramTitle, kMbOkOnly);
    RestoreLobbyWindow(client);
    client.Loop.End();
  }
  if (!client.Play.HandInProgress) {
    // The form stays loaded with both timers off, the state that LoadReconnectForm replaces with a
    // fresh form at the next loss.
    form.TimerCount.Enabled = false;
    return;
  }
  ++c.ReconnectAttempts;
  // Makes a tick that fires while SendReconnect is still running return early, so attempts do not
  // overlap.
  form.AttemptUnderWay = true;
  SendReconnect(client);
  form.AttemptUnderWay = false;
}

}  // namespace kelmar
