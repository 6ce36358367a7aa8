/*
 * Forwards the form's resize, unload and two timer events to free functions, holding the client by
 * reference, so it must outlive those events.
 */
#include "client/wire_main_form.h"

#include "client/client.h"
#include "client/main_form.h"
#include "connection/pump.h"
#include "connection/startup.h"

namespace kelmar {

void WireMainForm(Client& client, MainForm& form) {
  form.Resize = [&client] { MainForm_Resize(client); };
  form.Unload = [&client](int&) { MainForm_Unload(client); };
  form.TimerBong.Timer = [&client] { TimerBong_Timer(client); };
  form.TimerKeepAlive.Timer = [&client] { TimerKeepAlive_Timer(client); };
}

}  // namespace kelmar
