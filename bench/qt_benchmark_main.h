#pragma once
// The main of a benchmark that runs on the Qt host: offscreen unless a
// platform is asked for, one application, then the benchmarks.
#include <benchmark/benchmark.h>
#include <QApplication>

namespace kelmar {

inline int RunBenchmarksOnQt(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kelmar
