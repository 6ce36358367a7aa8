/*
 * Ties a client to its services and its socket: the constructor sets the socket's handlers, Start
 * wires the main form and then loads it, and the destructor takes the handlers off again.
 */
#include "client/client.h"

#include "client/main_form.h"
#include "client/wire_main_form.h"
#include "connection/framing.h"
#include "connection/startup.h"
#include "platform/socket.h"

namespace kelmar {

Client::Client(const ClientServices& services, std::string launchLine)
    : Loop(services.Loop),
      Winsock1(services.Winsock1),
      Windows(services.Windows),
      MsgBox(services.MsgBox),
      Display(services.Display),
      Lock(services.Lock),
      Plugins(services.Plugins),
      LaunchLine(std::move(launchLine)),
      AppForms(services.Loop, services.Host) {
  // The handlers capture this, so the object must stay at its address until the destructor clears
  // them.
  Winsock1.DataArrival = [this](std::size_t bytesTotal) { Winsock1_DataArrival(*this, bytesTotal); };
  Winsock1.OnClose = [this] { Winsock1_Close(*this); };
}

Client::~Client() {
  // The socket may outlive the client; its events must not reach a dead one.
  Winsock1.DataArrival = nullptr;
  Winsock1.OnClose = nullptr;
  // Reset in the body, while all other members still exist; they are destroyed only after it ends.
  Connection.TableWindow.reset();
}

MainForm& Client::Main() { return AppForms.Get<MainForm>(); }

void Client::Start() {
  MainForm& form = Main();
  WireMainForm(*this, form);
  MainForm_Load(*this);
}

}  // namespace kelmar
