#include "state/client.h"

#include "platform/environment.h"
#include "platform/socket.h"
#include "platform/sound_device.h"
#include "view/main_form.h"

namespace kelmar {

Client::Client(const ClientServices& services, std::string launchLine)
    : Loop(services.Loop),
      Winsock1(services.Winsock1),
      Windows(services.Windows),
      MsgBox(services.MsgBox),
      Display(services.Display),
      Lock(services.Lock),
      Plugins(services.Plugins),
      Disk(services.Disk),
      Env(services.Env),
      Sound(services.Sound),
      Desktop(services.Desktop),
      LaunchLine(std::move(launchLine)),
      AppForms(services.Loop, services.Host) {
  Connection.ProgramFolder = Env.ProgramFolder();
}

Client::~Client() {
  PumpWatch.reset();
  // The socket may outlive the client; its events must not reach a dead one.
  Winsock1.DataArrival = nullptr;
  Winsock1.OnClose = nullptr;
  // So may the sound device, and what it learns later.
  Sound.OpenFailedLater = nullptr;
  Connection.TableWindow.reset();
}

MainForm& Client::Main() { return AppForms.Get<MainForm>(); }

}  // namespace kelmar
