/*
 * Starts the peer programs as child processes and hands them over once they can be reached. The
 * versions that choose a port draw a random one that can be bound, start the program on it and try
 * again with another if that fails. A peer that doesn't come up is killed as its PeerProcess is
 * destroyed.
 */
#include "loopback_peers.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <random>

namespace kelmar {

namespace {

constexpr int kFirstPort = 20000;
constexpr int kLastPort = 32767;
constexpr int kTries = 8;

bool Accepts(int port) {
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  const bool up = probe.waitForConnected(200);
  probe.abort();
  return up;
}

}  // namespace

bool PortIsFree(int port) {
  QTcpServer server;
  // The listening socket closes on return, so another program can still take the port afterwards;
  // the callers' retries cover that.
  return server.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
}

int FreeLowPort() {
  // Static, so later calls continue the sequence instead of seeding again.
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> pick(kFirstPort, kLastPort);
  for (int k = 0; k < 100; ++k) {
    const int port = pick(random);
    if (PortIsFree(port)) return port;
  }
  return 0;
}

std::unique_ptr<PeerProcess> StartTableServerOn(EventLoop& loop, const QStringList& options, int port) {
  QStringList args{QStringLiteral("--port"), QString::number(port)};
  args += options;
  auto server = std::make_unique<PeerProcess>(
      QStringLiteral(KELMAR_BINARY_DIR "/tools/table-server/table-server"), args);
  if (server->WaitForLine(loop, "listening on " + std::to_string(port), 10.0)) return server;
  return nullptr;
}

std::unique_ptr<PeerProcess> StartMicrosocksOn(EventLoop& loop, const std::string& user,
                                               const std::string& password, int port) {
  QStringList args{QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                   QString::number(port)};
  if (!user.empty()) {
    args += {QStringLiteral("-u"), QString::fromStdString(user), QStringLiteral("-P"),
             QString::fromStdString(password)};
  }
  auto proxy = std::make_unique<PeerProcess>(kMicrosocksPath, args);
  // Readiness is found by connecting. The wait also ends when the proxy exits, and Running() is
  // asked again because a different program may be what accepted on that port.
  if (WaitUntil(
          loop, [&] { return !proxy->Running() || Accepts(port); }, 10.0) &&
      proxy->Running())
    return proxy;
  return nullptr;
}

std::unique_ptr<PeerProcess> StartTableServer(EventLoop& loop, const QStringList& options, int& port) {
  for (int k = 0; k < kTries; ++k) {
    // After a failure, port holds the last one tried.
    port = FreeLowPort();
    if (auto server = StartTableServerOn(loop, options, port)) return server;
  }
  return nullptr;
}

std::unique_ptr<PeerProcess> StartMicrosocks(EventLoop& loop, const std::string& user,
                                             const std::string& password, int& port) {
  for (int k = 0; k < kTries; ++k) {
    port = FreeLowPort();
    if (auto proxy = StartMicrosocksOn(loop, user, password, port)) return proxy;
  }
  return nullptr;
}

}  // namespace kelmar
