// kelmar: the game client, started by the lobby with the launch line.
#include <QApplication>
#include <string>

#include "app/start.h"
#include "connection/startup.h"
#include "host/desktop_shell.h"
#include "host/disk_files.h"
#include "host/display_platform.h"
#include "host/file_instance_lock.h"
#include "host/font_configuration.h"
#include "host/host_signals.h"
#include "host/local_window_system.h"
#include "host/module_sound_device.h"
#include "host/plugin_loader.h"
#include "host/process_environment.h"
#include "host/program_folder.h"
#include "host/qt_event_loop.h"
#include "host/qt_forms_host.h"
#include "host/qt_message_box.h"
#include "host/qt_screen.h"
#include "host/tcp_socket.h"
#include "host/web_panel.h"
#include "state/client.h"
#include "view/main_form.h"

namespace {

// The lobby passes the line as one argument; should it come in pieces,
// they are put back together with single blanks.
std::string JoinLaunchLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string launchLine = JoinLaunchLine(argc, argv);

  kelmar::ChooseDisplayPlatform();
  // Qt sees only the program name: the launch line is the lobby's, and none
  // of it may be taken for one of Qt's own options.
  int qtArgc = 1;
  kelmar::PrepareWebPanels();
  kelmar::WindowSystemStart windowSystem("kelmar");
  // The font configuration is read beside Qt's start. fontconfig reads the
  // environment as it goes, which the lines above have set and Qt's start
  // leaves as it is, but for an X startup notice's DESKTOP_STARTUP_ID, which
  // Qt's X connection takes out: with one, the reading waits for Qt.
  if (!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID")) kelmar::StartReadingFontConfiguration();
  QApplication app(qtArgc, argv);
  windowSystem.Started();
  const kelmar::FontConfigurationReading fonts;  // started here if not above, waited for on the way out
  kelmar::InstallHostSignalHandling();

  kelmar::QtEventLoop loop;
  // The audio libraries load on a thread of their own after the first paint.
  kelmar::ModuleSoundDevice sound(loop, kelmar::ProgramFolder());
  kelmar::TcpSocket socket(loop);
  kelmar::LocalWindowSystem windows;
  kelmar::QtMessageBox msgBox;
  kelmar::QtScreen screen;
  kelmar::FileInstanceLock lock;
  kelmar::DiskFiles files;
  kelmar::ProcessEnvironment environment;
  kelmar::PluginLoader plugins(environment);
  kelmar::DesktopShell desktop;
  kelmar::QtFormsHost formsHost;  // made before the forms, outlives them

  kelmar::Client client(
      {loop, socket, windows, msgBox, screen, lock, plugins, files, environment, sound, &formsHost, &desktop},
      launchLine);
  // A signal during the start-up, also while its message box waits, ends it
  // as a failed start; afterwards it closes the table window as the user
  // would.
  kelmar::TerminationSignals endingSignals;
  endingSignals.OnSignal([&](int) {
    environment.ReportFailure("start-up ended by a signal");
    loop.End(kelmar::kStartupFailedStatus);
  });
  StartClient(client);
  endingSignals.OnSignal([&](int) { client.AppForms.Unload(client.Main()); });
  return app.exec();
}
