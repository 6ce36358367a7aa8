// The host tests share one QApplication, made before any test runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "host/host_signals.h"
#include "host/web_panel.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kelmar::InstallHostSignalHandling();
  ::testing::InitGoogleTest(&argc, argv);
  kelmar::PrepareWebPanels();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
