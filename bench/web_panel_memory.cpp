// The client's resident memory without a web page and with the advert page
// loaded from a loopback server: the client process alone, and with the
// browser engine's own processes under it. Run: bench_web_panel_memory
// (the counters rss_kb and tree_rss_kb; the time column means nothing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/start.h"
#include "connection/server_dispatch.h"
#include "host/qt_event_loop.h"
#include "host/qt_forms_host.h"
#include "host/web_panel.h"
#include "shared/messages/login.h"
#include "state/client.h"
#include "support/fake_services.h"
#include "view/main_form.h"

namespace kelmar {
namespace {

// Measures resident memory by reading /proc, first for the client alone and then after a login
// reply has made it load a page from PageServer. Both benchmarks drive the one Session that main
// builds and lends them through a global pointer, so they depend on running in the order they are
// registered. Server, client and browser panel share the Qt event loop, and nothing moves on
// unless DoEvents is called. Report takes its readings after the timed loop.
long RssKb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  // Reached when the process has already gone or has no VmRSS line, so it adds nothing to a total.
  return 0;
}

int ParentOf(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The program name stands in parentheses and may itself hold spaces or parentheses, so the
  // fields are counted from the last one. From "42 (a) b) S 7" the rest is "S 7", which gives
  // parent 7.
  const std::size_t close = text.rfind(')');
  // A process that ended since the folder was listed leaves the text empty; -1 files it under a
  // parent the walk never visits.
  if (close == std::string::npos) return -1;
  std::istringstream rest(text.substr(close + 2));
  char state = 0;
  int parent = -1;
  rest >> state >> parent;
  return parent;
}

// This process and every process below it.
long TreeRssKb() {
  std::multimap<int, int> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    children.emplace(ParentOf(name), std::stoi(name));
  }
  long total = 0;
  // Walks down from this process with a stack. Pages shared between processes count once in each,
  // so the total can exceed the memory really occupied.
  std::vector<int> open{static_cast<int>(::getpid())};
  while (!open.empty()) {
    const int pid = open.back();
    open.pop_back();
    total += RssKb(pid);
    const auto [first, last] = children.equal_range(pid);
    for (auto it = first; it != last; ++it) open.push_back(it->second);
  }
  return total;
}

class PageServer {
 public:
  PageServer() {
    // Port 0 lets the system pick a free port, which Url reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* peer = server_.nextPendingConnection()) {
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] {
          // The request is not parsed; whatever is asked for gets the same page.
          peer->readAll();
          const std::string body = "<html><head><title>advert</title></head><body>ad</body></html>";
          const std::string reply = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
          peer->write(reply.data(), static_cast<qint64>(reply.size()));
          // Qt closes the connection only after the bytes still waiting have been written.
          peer->disconnectFromHost();
        });
        // Frees each socket once its connection ends; otherwise it would stay until the server is
        // destroyed.
        QObject::connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
      }
    });
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/ad"; }

 private:
  QTcpServer server_;
};

// One client for both measurements, in this order: the engine, once
// started, stays.
struct Session : FakeSystemServices {
  Session() {
    windows.AddWindow("Wendrowe", 4242);
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    ClientServices services = ServicesOn(loop, socket);
    services.Host = &host;
    client = std::make_unique<Client>(services, "player$secret$127.0.0.1$8000$北京$");
    StartClient(*client);
  }
  // Keeps handling events until the time has passed, so timers and page loading go on meanwhile.
  void RunFor(double seconds) {
    const double start = loop.Seconds();
    while (loop.Seconds() - start < seconds) loop.DoEvents();
  }

  // The order of the members matters: the socket is built on the loop, and the client, declared
  // last, is destroyed first, while the loop, socket and host it uses still exist.
  QtEventLoop loop;
  FakeSocket socket{loop};
  QtFormsHost host;
  std::unique_ptr<Client> client;
};

Session* session = nullptr;

void Report(benchmark::State& state) {
  state.counters["rss_kb"] = static_cast<double>(RssKb(static_cast<int>(::getpid())));
  state.counters["tree_rss_kb"] = static_cast<double>(TreeRssKb());
}

void BM_ClientWithoutPage(benchmark::State& state) {
  for (auto _ : state) session->RunFor(1.0);
  // An engine already running would spoil the figure this case is the baseline for.
  if (WebEngineStarted()) state.SkipWithError("the engine started without a page");
  Report(state);
}
BENCHMARK(BM_ClientWithoutPage)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClientWithLoadedPage(benchmark::State& state) {
  PageServer server;
  bool loaded = false;
  MainForm& form = session->client->Main();
  // A copy of the handler in place, so that the replacement can still run it before noting the
  // load.
  const auto shown = form.WebBrowser1.DocumentComplete;
  form.WebBrowser1.DocumentComplete = [&](const std::string& url) {
    shown(url);
    loaded = true;
  };
  msg::LoginReply reply;
  reply.Result = msg::LoginReply::kAccepted;
  reply.TurnSeconds = 15;
  reply.AdPageUrl = server.Url();
  NetMessage login = reply.Build();
  // Handed straight to the dispatcher, so the fake socket takes no part in this login.
  DispatchServerMessage(*session->client, login);
  for (auto _ : state) {
    // Waits at most 60 seconds for the page, then one second more before memory is read.
    const double start = session->loop.Seconds();
    while (!loaded && session->loop.Seconds() - start < 60) session->loop.DoEvents();
    session->RunFor(1.0);
  }
  if (!loaded) state.SkipWithError("the page did not load");
  Report(state);
}
BENCHMARK(BM_ClientWithLoadedPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmar

int main(int argc, char** argv) {
  // Has to be set before QApplication is constructed, which is when Qt picks its platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kelmar::PrepareWebPanels();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys the session, and its windows with it, while the QApplication still
    // exists.
    kelmar::Session session;
    kelmar::session = &session;
    benchmark::RunSpecifiedBenchmarks();
    kelmar::session = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
