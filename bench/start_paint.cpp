// From the start of a process to its first painted window: the client (its
// composition on the Qt host, with the fakes for the network, the lobby and
// the screen) against an empty Qt window made by this same program, so both
// load the same libraries. Goal: the client under twice the empty window.
// Each timed run is a fresh process, started by this program with --child;
// the time runs from the start of the child to the end of its first paint.
// Run: bench_start_paint (reports the medians and their ratio).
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
#include <memory>
#include <string>
#include <vector>

#include "app/start.h"
#include "host/qt_event_loop.h"
#include "host/qt_forms_host.h"
#include "platform/prop_plugin.h"
#include "state/client.h"
#include "support/fake_services.h"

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
  FakeSystemServices fakes;
  fakes.windows.AddWindow("Wendrowe", 200);
  ClientServices services = fakes.ServicesOn(loop, socket);
  services.Host = &host;
  Client client(services, "bench$secret$127.0.0.1$8000$北京$");
  StartClient(client);
  return app.exec();
}

std::string self;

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

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The two by turns, so that whatever else the machine does falls on both;
// the time of an iteration is the client's.
void BM_StartToFirstPaint(benchmark::State& state) {
  std::vector<double> empty;
  std::vector<double> client;
  for (auto _ : state) {
    const double e = TimeChild("empty");
    const double c = TimeChild("client");
    if (e < 0 || c < 0) return state.SkipWithError("a child did not paint");
    empty.push_back(e);
    client.push_back(c);
    state.SetIterationTime(c / 1e3);
  }
  state.counters["empty_ms"] = Median(empty);
  state.counters["client_ms"] = Median(client);
  state.counters["ratio"] = Median(client) / Median(empty);
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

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
  if (!runtime.empty()) rmdir(runtime.c_str());
  return 0;
}
