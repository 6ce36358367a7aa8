#include "host/tcp_socket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/qt_event_loop.h"
#include "wait_until.h"

namespace kelmar {
namespace {

std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// A port on loopback that nobody listens on.
int RefusedPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  const int port = probe.serverPort();
  probe.close();
  return port;
}

class TcpSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    socket.RemoteHost = "127.0.0.1";
    socket.RemotePort = server.serverPort();
    socket.OnConnect = [this] { events.push_back("connect in state " + std::to_string(socket.State())); };
    socket.OnClose = [this] { events.push_back("close in state " + std::to_string(socket.State())); };
    socket.OnError = [this](int number, const std::string&) {
      events.push_back("error " + std::to_string(number) + " in state " + std::to_string(socket.State()));
    };
    socket.DataArrival = [this](std::size_t total) {
      lastTotal = total;
      std::vector<std::uint8_t> bytes;
      socket.GetData(bytes);
      received.insert(received.end(), bytes.begin(), bytes.end());
    };
  }

  // Connects and returns the server's end of the connection.
  QTcpSocket* ConnectedPeer() {
    socket.Connect();
    EXPECT_EQ(socket.State(), kSockConnecting);
    EXPECT_TRUE(
        WaitUntil(loop, [&] { return socket.State() != kSockConnecting && server.hasPendingConnections(); }));
    EXPECT_EQ(socket.State(), kSockConnected);
    return server.nextPendingConnection();
  }

  QtEventLoop loop;
  QTcpServer server;
  TcpSocket socket{loop};
  std::vector<std::string> events;
  std::vector<std::uint8_t> received;
  std::size_t lastTotal = 0;
};

TEST_F(TcpSocketTest, ConnectsThroughConnectingToConnected) {
  ASSERT_NE(ConnectedPeer(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"connect in state 7"}));
}

TEST_F(TcpSocketTest, ExchangesBytesBothWays) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);

  const std::vector<std::uint8_t> message = Pattern(272, 3);
  ASSERT_TRUE(socket.SendData(message));
  QByteArray atServer;
  ASSERT_TRUE(WaitUntil(loop, [&] {
    atServer += peer->readAll();
    return atServer.size() >= 272;
  }));
  EXPECT_EQ(std::vector<std::uint8_t>(atServer.begin(), atServer.end()), message);

  // Two chunks, as a server may send one message.
  const std::vector<std::uint8_t> reply = Pattern(544, 11);
  peer->write(reinterpret_cast<const char*>(reply.data()), 100);
  peer->flush();
  ASSERT_TRUE(WaitUntil(loop, [&] { return received.size() >= 100; }));
  peer->write(reinterpret_cast<const char*>(reply.data()) + 100, 444);
  ASSERT_TRUE(WaitUntil(loop, [&] { return received.size() >= 544; }));
  EXPECT_EQ(received, reply);
  EXPECT_GT(lastTotal, 0u);
  EXPECT_EQ(socket.BytesReceived(), 0u);
}

// A program that reads only what it has room for: one message at an
// arrival, then one more whenever it has made room, as the pump does. The
// bytes left unread are told of once; they stay and are read later, in
// order.
TEST_F(TcpSocketTest, BytesLeftUnreadWaitInTheSocketAndAreReadLater) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  const auto take = [this] {
    std::vector<std::uint8_t> bytes;
    socket.GetData(bytes, 272);
    received.insert(received.end(), bytes.begin(), bytes.end());
  };
  int arrivals = 0;
  socket.DataArrival = [&](std::size_t) {
    ++arrivals;
    take();
  };
  const std::vector<std::uint8_t> sent = Pattern(200 * 272, 9);
  peer->write(reinterpret_cast<const char*>(sent.data()), static_cast<qint64>(sent.size()));
  peer->flush();
  ASSERT_TRUE(WaitUntil(loop, [&] { return arrivals > 0; }));
  ASSERT_TRUE(WaitUntil(loop, [&] {
    if (socket.BytesReceived() > 0) take();
    return received.size() >= sent.size();
  }));
  EXPECT_EQ(received, sent);
  EXPECT_LT(arrivals, 200);
  EXPECT_EQ(socket.BytesReceived(), 0u);
}

TEST_F(TcpSocketTest, PeerCloseRaisesOnCloseAfterTheLastBytes) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  // The classic close handler: close the socket from inside its own event.
  socket.OnClose = [this] {
    events.push_back("close in state " + std::to_string(socket.State()) + " after " +
                     std::to_string(received.size()) + " bytes");
    socket.Close();
    socket.Close();
  };
  peer->write("hello", 5);
  peer->disconnectFromHost();
  ASSERT_TRUE(WaitUntil(loop, [&] { return events.size() == 2; }));
  EXPECT_EQ(events[1], "close in state 0 after 5 bytes");
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_FALSE(socket.SendData({1, 2, 3}));
}

TEST_F(TcpSocketTest, ReconnectsFromInsideItsCloseEvent) {
  QTcpSocket* first = ConnectedPeer();
  ASSERT_NE(first, nullptr);
  socket.OnClose = [this] {
    socket.Close();
    socket.Connect();
  };
  first->abort();
  ASSERT_TRUE(WaitUntil(loop, [&] { return events.size() == 2 && server.hasPendingConnections(); }));
  EXPECT_EQ(events[1], "connect in state 7");
  QTcpSocket* second = server.nextPendingConnection();
  ASSERT_TRUE(socket.SendData({42}));
  ASSERT_TRUE(WaitUntil(loop, [&] { return second->bytesAvailable() > 0; }));
  EXPECT_EQ(second->readAll(), QByteArray(1, 42));
}

TEST_F(TcpSocketTest, NoEventOfAClosedConnectionArrives) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  peer->write("late", 4);
  peer->disconnectFromHost();
  socket.Close();
  bool witness = false;
  const TimerId t = loop.CreateTimer([&] { witness = true; });
  loop.SetTimer(t, 200, true);
  ASSERT_TRUE(WaitUntil(loop, [&] { return witness; }));
  EXPECT_EQ(events.size(), 1u);  // only the connect
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(socket.BytesReceived(), 0u);
}

TEST_F(TcpSocketTest, BytesSentJustBeforeCloseStillArrive) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  const std::vector<std::uint8_t> big = Pattern(4 << 20, 5);
  ASSERT_TRUE(socket.SendData(big));
  socket.Close();
  QByteArray atServer;
  ASSERT_TRUE(WaitUntil(loop, [&] {
    atServer += peer->readAll();
    return atServer.size() >= static_cast<qsizetype>(big.size());
  }));
  EXPECT_EQ(std::vector<std::uint8_t>(atServer.begin(), atServer.end()), big);
}

TEST_F(TcpSocketTest, SendingToAPeerThatIsGoneFailsWithoutASignal) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  peer->abort();
  const std::vector<std::uint8_t> message = Pattern(272, 1);
  // Keep writing until the loss shows; the process must survive it.
  ASSERT_TRUE(WaitUntil(loop, [&] { return !socket.SendData(message); }));
  ASSERT_TRUE(WaitUntil(loop, [&] { return socket.State() != kSockConnected; }));
}

struct FailCase {
  const char* Name;
  std::string Host;
  int Port;  // 0: a refused port
  std::vector<int> Numbers;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.Name; }

class TcpSocketFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(TcpSocketFailure, EndsInErrorStateWithoutHanging) {
  const FailCase& c = GetParam();
  QtEventLoop loop;
  TcpSocket socket(loop);
  socket.RemoteHost = c.Host;
  socket.RemotePort = c.Port != 0 ? c.Port : RefusedPort();
  std::vector<int> errors;
  int connects = 0;
  socket.OnError = [&](int number, const std::string&) { errors.push_back(number); };
  socket.OnConnect = [&] { ++connects; };
  socket.Connect();
  EXPECT_EQ(socket.State(), kSockConnecting);
  ASSERT_TRUE(WaitUntil(loop, [&] { return socket.State() != kSockConnecting; }));
  EXPECT_EQ(socket.State(), kSockError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(std::find(c.Numbers.begin(), c.Numbers.end(), errors[0]), c.Numbers.end()) << errors[0];
  EXPECT_EQ(connects, 0);
  EXPECT_FALSE(socket.SendData({1}));
  socket.Close();
  EXPECT_EQ(socket.State(), kSockClosed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TcpSocketFailure,
    ::testing::Values(
        FailCase{"refused", "127.0.0.1", 0, {kSockErrRefused}},
        FailCase{"unknown_host", "no-such-host.invalid", 80, {kSockErrHostNotFound, kSockErrTimedOut}},
        FailCase{"no_host", "", 80, {kSockErrBadAddress}},
        FailCase{"port_out_of_range", "127.0.0.1", 70000, {kSockErrBadAddress}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A listener whose queue is full lets the next connect hang: the time-out
// must end it.
TEST(TcpSocketTimeout, ConnectThatNeverCompletesEndsInError) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  QtEventLoop loop;
  TcpSocket socket(loop, 300);
  socket.RemoteHost = "127.0.0.1";
  socket.RemotePort = ntohs(address.sin_port);
  std::vector<int> errors;
  socket.OnError = [&](int number, const std::string&) { errors.push_back(number); };
  socket.Connect();
  EXPECT_TRUE(WaitUntil(loop, [&] { return socket.State() != kSockConnecting; }));
  EXPECT_EQ(socket.State(), kSockError);
  EXPECT_EQ(errors, (std::vector<int>{kSockErrTimedOut}));
  ::close(filler);
  ::close(listener);
}

TEST(TcpSocketClosed, SendDataAndCloseAreHarmlessBeforeAnyConnect) {
  QtEventLoop loop;
  TcpSocket socket(loop);
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_FALSE(socket.SendData({1, 2, 3}));
  socket.Close();
  socket.Close();
  std::vector<std::uint8_t> out{1};
  EXPECT_EQ(socket.GetData(out), 0u);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace kelmar
