// kelmar-shot: renders the sample table, or one of the table's small
// windows, offscreen and writes it as a PNG.
//   kelmar-shot [FILE] [frmExit | frmOtherExit | Information | shuffle]
//   (default sample-table.png, the table)
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "dialog_shots.h"
#include "host/form_screenshot.h"
#include "sample_table.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sample-table.png");
  std::unique_ptr<kelmar::Form> form;
  if (argc > 2) {
    form = kelmar::MakeDialogShot(argv[2]);
    if (!form) {
      std::fprintf(stderr, "kelmar-shot: no window %s\n", argv[2]);
      return 2;
    }
  } else {
    form = std::make_unique<kelmar::SampleTable>();
  }
  if (!kelmar::SaveFormScreenshot(*form, path)) {
    std::fprintf(stderr, "kelmar-shot: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
