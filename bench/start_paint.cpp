// From the start of a process to its first painted window: the client (its
// composition on the Qt host, with the fakes for the network, the lobby and
// the screen) against an empty Qt window made by this same program, so both
// load the same libraries. Goal: the client under twice the empty window.
// Each timed run is a fresh process, started by this program with --child;
// the time runs from the start of the child to the end of its first paint.
// Run: bench_start_paint (reports medians and their ratio).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/start.h"
#include "host/qt_event_loop.h"
#include "host/qt_forms_host.h"
#include "platform/prop_plugin.h"
#include "state/client.h"
#include "support/fake_instance_lock.h"
#include "support/fake_screen.h"
#include "support/fake_socket.h"
#include "support/recording_message_box.h"
#include "support/recording_window_system.h"

extern char** environ;

namespace kelmar {
namespace {

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Reports the end of the first paint of any window, then ends at once.
class FirstPaintApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    const bool paint = event->type() == QEvent::Paint;
    const bool result = QApplication::notify(receiver, event);
    if (paint && receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow()) {
      std::printf("%lld\n", static_cast<long long>(NowNs()));
      std::fflush(stdout);
      std::_Exit(0);
    }
    return result;
  }
};

int RunEmptyWindow(int argc, char** argv) {
  FirstPaintApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 768);
  window.show();
  return app.exec();
}

int RunClient(int argc, char** argv) {
  FirstPaintApplication app(argc, argv);
  QtFormsHost host;
  QtEventLoop loop;
  FakeSocket socket{loop};
  RecordingWindowSystem windows;
  windows.AddWindow("Wendrowe", 200);
  RecordingMessageBox box;
  FakeScreen screen;
  FakeInstanceLock lock;
  NullPropPluginLoader plugins;
  Client client({loop, socket, windows, box, screen, lock, plugins, &host},
                "bench$secret$127.0.0.1$8000$北京$");
  StartClient(client);
  return app.exec();
}

std::string self;
std::map<std::string, std::vector<double>> samples;

// Milliseconds from the spawn of the child to the end of its first paint;
// negative when it failed.
double TimeChild(const char* mode) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string flag = std::string("--child=") + mode;
  char* args[] = {self.data(), const_cast<char*>(flag.c_str()), nullptr};
  pid_t pid = 0;
  const std::int64_t start = NowNs();
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  std::string line;
  char buffer[64];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    line.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(std::atoll(line.c_str()) - start) / 1e6;
}

void BM_StartToFirstPaint(benchmark::State& state, const char* mode) {
  for (auto _ : state) {
    const double ms = TimeChild(mode);
    if (ms < 0) return state.SkipWithError("the child did not paint");
    samples[mode].push_back(ms);
    state.SetIterationTime(ms / 1e3);
  }
}
BENCHMARK_CAPTURE(BM_StartToFirstPaint, EmptyWindow, "empty")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, Client, "client")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace
}  // namespace kelmar

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 2 && std::strcmp(argv[1], "--child=empty") == 0) return kelmar::RunEmptyWindow(1, argv);
  if (argc >= 2 && std::strcmp(argv[1], "--child=client") == 0) return kelmar::RunClient(1, argv);
  // The children's Qt wants a runtime folder of its own.
  std::string runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    char folder[] = "/tmp/kelmar-bench-XXXXXX";
    if (mkdtemp(folder)) {
      runtime = folder;
      setenv("XDG_RUNTIME_DIR", folder, 1);
    }
  }
  kelmar::self = "/proc/self/exe";
  char path[4096];
  if (const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1); n > 0)
    kelmar::self.assign(path, n);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double empty = kelmar::Median(kelmar::samples["empty"]);
  const double client = kelmar::Median(kelmar::samples["client"]);
  if (empty > 0 && client > 0)
    std::printf(
        "start to first paint, medians: empty window %.1f ms, client %.1f ms, ratio %.2f (goal under 2)\n",
        empty, client, client / empty);
  if (!runtime.empty()) rmdir(runtime.c_str());
  return 0;
}
