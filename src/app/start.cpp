/*
 * Hooks up the socket, the pump watch and the table window before MainForm_Load, so that events
 * raised during the start-up find their handlers. They hold the client by reference and must not
 * outlive it.
 */
#include "app/start.h"

#include "app/wire_main_form.h"
#include "connection/pump.h"
#include "connection/socket_events.h"
#include "connection/startup.h"
#include "platform/socket.h"
#include "state/client.h"

namespace kelmar {

void StartClient(Client& client) {
  client.Winsock1.DataArrival = [&client](std::size_t bytesTotal) {
    Winsock1_DataArrival(client, bytesTotal);
  };
  client.Winsock1.OnClose = [&client] { Winsock1_Close(client); };
  client.PumpWatch = WatchPump(client);
  WireMainForm(client, client.Main());
  MainForm_Load(client);
}

}  // namespace kelmar
