// kelmar-shot: renders the sample table offscreen and writes it as a PNG.
//   kelmar-shot [FILE]   (default sample-table.png)
#include <QGuiApplication>
#include <cstdio>

#include "host/form_screenshot.h"
#include "sample_table.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sample-table.png");
  kelmar::SampleTable table;
  if (!kelmar::SaveFormScreenshot(table, path)) {
    std::fprintf(stderr, "kelmar-shot: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
