// Vostrelsetup: run once at installation, records where the client lies.
#include <QApplication>

#include "host/display_platform.h"
#include "host/file_registry.h"
#include "host/process_environment.h"
#include "host/program_folder.h"
#include "host/qt_event_loop.h"
#include "host/qt_forms_host.h"
#include "host/qt_message_box.h"
#include "setup/setup.h"

int main(int argc, char** argv) {
  kelmar::ChooseDisplayPlatform();
  kelmar::WindowSystemStart windowSystem("Vostrelsetup");
  QApplication app(argc, argv);
  windowSystem.Started();

  // Made after app, since Qt's timers and queued calls need the application object, and destroyed
  // before it.
  kelmar::QtEventLoop loop;
  kelmar::QtMessageBox msgBox;
  kelmar::ProcessEnvironment environment;
  kelmar::FileRegistry registry(kelmar::RegistryFilePath(environment));
  kelmar::QtFormsHost formsHost;  // made before the forms, outlives them

  // Declared last and so destroyed first, while the objects handed to it still exist.
  kelmar::SetupProgram program({loop, registry, msgBox, &formsHost}, kelmar::ProgramFolder());
  program.Start();
  // Qt's loop serves the timers and posted work of loop, and its result becomes the exit code.
  return app.exec();
}
