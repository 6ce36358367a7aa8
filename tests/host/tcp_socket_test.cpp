/*
 * Drives a TcpSocket against loopback peers and checks which events it raises, in which state and
 * with which bytes. Most tests share a fixture whose handlers log events as text and collect
 * incoming bytes; ConnectedPeer brings up the connection and hands out the server's end. Client,
 * Qt server and timers run on one thread, so nothing moves unless a wait runs the loop, and many
 * wait conditions do the reading or sending themselves. The later tests use raw sockets or
 * parameter tables for a full listen queue, a slow reader, resets, host names and abandoned
 * lookups.
 */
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
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "host/qt_event_loop.h"
#include "wait_until.h"

namespace kelmar {
namespace {

// Byte i is seed + 7 * i cut to eight bits: seed 3 gives 3, 10, 17 and so on, reaching 255 at i =
// 36 and wrapping to 6 at i = 37. As 7 is odd, the values repeat only after 256 bytes, so swapped
// or shifted pieces show up in a comparison.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// A port on loopback that nobody listens on.
int RefusedPort() {
  // Port 0 lets the system choose a free port; closing the probe leaves that port without a
  // listener. The result is 0 if the probe could not listen.
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  const int port = probe.serverPort();
  probe.close();
  return port;
}

// Runs the loop for a while, to show that nothing more happens meanwhile.
void RunFor(EventLoop& loop, std::uint32_t ms) {
  bool over = false;
  const TimerId t = loop.CreateTimer([&] { over = true; });
  loop.SetTimer(t, ms, true);
  // An EXPECT, not an ASSERT: an early return would skip DestroyTimer and leave a timer whose
  // callback refers to the local flag.
  EXPECT_TRUE(WaitUntil(loop, [&] { return over; }));
  loop.DestroyTimer(t);
}

// The first vector is taken by value, so the caller's own copy stays as it was.
std::vector<std::uint8_t> Joined(std::vector<std::uint8_t> first, const std::vector<std::uint8_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class TcpSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The port is chosen by the system, so RemotePort can be set only after listen has succeeded.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    socket.RemoteHost = "127.0.0.1";
    socket.RemotePort = server.serverPort();
    // The handlers log the state as it is during the event, not afterwards, so an expected text
    // such as "connect in state 7" also checks that the state changes before the handler is
    // called.
    socket.OnConnect = [this] { events.push_back("connect in state " + std::to_string(socket.State())); };
    socket.OnClose = [this] { events.push_back("close in state " + std::to_string(socket.State())); };
    socket.OnError = [this](int number, const std::string&) {
      events.push_back("error " + std::to_string(number) + " in state " + std::to_string(socket.State()));
    };
    // Takes whatever is there at each arrival, so the socket is left empty. Tests about unread
    // bytes must replace this handler.
    socket.DataArrival = [this](std::size_t total) {
      lastTotal = total;
      std::vector<std::uint8_t> bytes;
      socket.GetData(bytes);
      received.insert(received.end(), bytes.begin(), bytes.end());
    };
  }

  // Connects and returns the server's end of the connection.
  QTcpSocket* ConnectedPeer() {
    // The state is still connecting right after Connect, even on loopback, because the outcome is
    // delivered by the loop. The wait needs both ends: the client can be connected before the Qt
    // server has queued its side, and nextPendingConnection would then return null. The returned
    // socket belongs to the server, so tests do not delete it.
    socket.Connect();
    EXPECT_EQ(socket.State(), kSockConnecting);
    EXPECT_TRUE(
        WaitUntil(loop, [&] { return socket.State() != kSockConnecting && server.hasPendingConnections(); }));
    EXPECT_EQ(socket.State(), kSockConnected);
    return server.nextPendingConnection();
  }

  // The loop is declared before the socket that is built on it, and so is destroyed after it.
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
  // The condition itself collects what has come so far, since one readAll may return only part of
  // the 272 bytes.
  ASSERT_TRUE(WaitUntil(loop, [&] {
    atServer += peer->readAll();
    return atServer.size() >= 272;
  }));
  EXPECT_EQ(std::vector<std::uint8_t>(atServer.begin(), atServer.end()), message);

  // Two chunks, as a server may send one message.
  const std::vector<std::uint8_t> reply = Pattern(544, 11);
  peer->write(reinterpret_cast<const char*>(reply.data()), 100);
  peer->flush();
  // Waiting for the first 100 bytes before writing the other 444 keeps the two chunks from merging
  // into one arrival.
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
  // Replaces the fixture's handler, which would empty the socket. At most 272 bytes are taken for
  // each arrival, so the rest has to wait.
  socket.DataArrival = [&](std::size_t) {
    ++arrivals;
    take();
  };
  const std::vector<std::uint8_t> sent = Pattern(200 * 272, 9);
  peer->write(reinterpret_cast<const char*>(sent.data()), static_cast<qint64>(sent.size()));
  peer->flush();
  ASSERT_TRUE(WaitUntil(loop, [&] { return arrivals > 0; }));
  // Arrivals alone need not bring enough calls to take, so the condition also polls BytesReceived.
  // The 54400 bytes need at least 200 reads of 272.
  ASSERT_TRUE(WaitUntil(loop, [&] {
    if (socket.BytesReceived() > 0) take();
    return received.size() >= sent.size();
  }));
  EXPECT_EQ(received, sent);
  // Fewer arrivals than messages shows that bytes left unread are not announced again for each
  // message.
  EXPECT_LT(arrivals, 200);
  EXPECT_EQ(socket.BytesReceived(), 0u);
}

TEST_F(TcpSocketTest, PeerCloseRaisesOnCloseAfterTheLastBytes) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  // The classic close handler: close the socket from inside its own event.
  socket.OnClose = [this] {
    // The text is built before Close is called, so the 0 in it is the state the peer's close has
    // already set. The 5 shows that "hello" was delivered first. The second Close must do nothing,
    // and no further event may follow it.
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
  // This handler logs nothing, so the second entry in events can only be the new connect.
  // RemoteHost and RemotePort keep their values from SetUp and need not be set again.
  socket.OnClose = [this] {
    socket.Close();
    socket.Connect();
  };
  first->abort();
  // Both conditions matter: the client's connect event may come before the server has the second
  // connection ready to hand out.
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
  // The loop has not run since the peer wrote and closed, so the socket has reported neither the
  // data nor the close. Close must discard both.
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
  // 4 << 20 is 4194304 bytes, far more than one message, so that part of it is likely still
  // waiting when Close follows with no run of the loop in between.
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

// The first sends after the abort may still succeed, because the reset has to come back before a
// write can fail. Writing to a reset connection raises SIGPIPE by default, which would end the
// whole test process.
TEST_F(TcpSocketTest, SendingToAPeerThatIsGoneFailsWithoutASignal) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  peer->abort();
  const std::vector<std::uint8_t> message = Pattern(272, 1);
  // Keep writing until the loss shows; the process must survive it.
  ASSERT_TRUE(WaitUntil(loop, [&] { return !socket.SendData(message); }));
  ASSERT_TRUE(WaitUntil(loop, [&] { return socket.State() != kSockConnected; }));
}

// Numbers lists the acceptable error numbers; the test wants exactly one error, and it must be one
// of these.
struct FailCase {
  const char* Name;
  std::string Host;
  int Port;  // 0: a refused port
  std::vector<int> Numbers;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.Name; }

class TcpSocketFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(TcpSocketFailure, EndsInErrorStateWithoutHanging) {
  const FailCase& c = GetParam();
  QtEventLoop loop;
  TcpSocket socket(loop);
  socket.RemoteHost = c.Host;
  // The refused port is picked while the test runs, as the table of cases is built before any test
  // starts.
  socket.RemotePort = c.Port != 0 ? c.Port : RefusedPort();
  std::vector<int> errors;
  int connects = 0;
  socket.OnError = [&](int number, const std::string&) { errors.push_back(number); };
  socket.OnConnect = [&] { ++connects; };
  socket.Connect();
  // Even a missing host or an impossible port leaves the state at connecting here: failures are
  // also reported from the loop, never from inside Connect.
  EXPECT_EQ(socket.State(), kSockConnecting);
  ASSERT_TRUE(WaitUntil(loop, [&] { return socket.State() != kSockConnecting; }));
  EXPECT_EQ(socket.State(), kSockError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(std::find(c.Numbers.begin(), c.Numbers.end(), errors[0]), c.Numbers.end()) << errors[0];
  EXPECT_EQ(connects, 0);
  // The error state refuses data just as the closed state does, and Close must lead out of it to
  // closed.
  EXPECT_FALSE(socket.SendData({1}));
  socket.Close();
  EXPECT_EQ(socket.State(), kSockClosed);
}

// Names under .invalid are reserved and never resolve, but a resolver may say so or give no
// answer, hence two accepted numbers. 70000 is above the highest TCP port, 65535.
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
  // The port in address is still 0, so bind lets the system choose one; getsockname writes it back
  // for both connects below.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  // On Linux a backlog of 0 still admits one connection. The filler takes that place and nobody
  // accepts it, so the socket's own connect gets no answer.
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
  // Starts with one byte in it, to show that GetData empties the vector even when there is nothing
  // to read.
  std::vector<std::uint8_t> out{1};
  EXPECT_EQ(socket.GetData(out), 0u);
  EXPECT_TRUE(out.empty());
}

// A peer on plain sockets with a small receive buffer that reads only when
// told to, so that what the program sends piles up in its socket.
class SlowReader {
 public:
  SlowReader() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The small buffer is set on the listener before listen, because accepted connections inherit
    // it and the window offered to the sender depends on it.
    const int small = 16384;
    ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(listener_, 1) == 0 &&
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      // Stays 0 if bind, listen or getsockname fails, which the test checks before connecting.
      port_ = ntohs(address.sin_port);
    }
  }
  ~SlowReader() {
    if (connection_ >= 0) ::close(connection_);
    ::close(listener_);
  }
  int Port() const { return port_; }
  // The program's connect is in the queue by now.
  bool Accept() {
    // The kernel completes the handshake without accept, so the program can already be connected.
    // The accepted socket must not block: a blocking read would stop the loop on this same thread,
    // and with it the sender being waited for.
    connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return connection_ >= 0;
  }
  // Reads until the program's side has closed.
  bool ReadToEnd(EventLoop& loop, std::vector<std::uint8_t>& got) {
    return WaitUntil(loop, [&] {
      std::uint8_t bytes[65536];
      for (;;) {
        const ssize_t n = ::recv(connection_, bytes, sizeof bytes, 0);
        if (n > 0) {
          got.insert(got.end(), bytes, bytes + n);
          continue;
        }
        // A return of 0 means the sender has closed. With EAGAIN or EINTR the condition is false,
        // so the loop runs and can send more. Other errors also end the wait, and the caller's
        // comparison of the bytes then decides.
        return n == 0 || (errno != EAGAIN && errno != EINTR);
      }
    });
  }

 private:
  int listener_ = -1;
  int connection_ = -1;
  int port_ = 0;
};

// What the system does not take at once waits in the socket and goes out
// in order as the peer reads, also once the program has closed.
TEST_F(TcpSocketTest, APeerThatReadsOnlyLaterGetsAllThatWasSentBeforeTheClose) {
  SlowReader peer;
  ASSERT_NE(peer.Port(), 0);
  // Leads the fixture's socket to the slow reader instead of the Qt server from SetUp.
  socket.RemotePort = peer.Port();
  socket.Connect();
  ASSERT_TRUE(WaitUntil(loop, [&] { return socket.State() != kSockConnecting; }));
  ASSERT_EQ(socket.State(), kSockConnected);
  ASSERT_TRUE(peer.Accept());

  // Together 5242880 bytes against a small receive buffer, so much of it has to queue. Different
  // seeds make a mix-up of the two blocks visible.
  const std::vector<std::uint8_t> first = Pattern(4 << 20, 1);
  const std::vector<std::uint8_t> second = Pattern(1 << 20, 2);
  ASSERT_TRUE(socket.SendData(first));
  ASSERT_TRUE(socket.SendData(second));
  RunFor(loop, 100);
  // Close sets the state at once and refuses new data, yet the queued bytes still have to go out
  // while the loop runs. The program's own close raises no OnClose, so events keeps only the
  // connect.
  socket.Close();
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_FALSE(socket.SendData({1}));
  RunFor(loop, 100);

  std::vector<std::uint8_t> got;
  ASSERT_TRUE(peer.ReadToEnd(loop, got)) << "the closed connection never ended";
  EXPECT_EQ(got, Joined(first, second));
  EXPECT_EQ(events, (std::vector<std::string>{"connect in state 7"}));
}

// A program that does not read holds the peer back: the socket reads up to
// its limit and no further until the program takes what it holds.
TEST_F(TcpSocketTest, ReadingAheadStopsAtItsLimitUntilTheProgramReads) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  int arrivals = 0;
  // Counts only and reads nothing, so the socket fills up to its limit.
  socket.DataArrival = [&](std::size_t) { ++arrivals; };
  const std::vector<std::uint8_t> sent = Pattern(16 << 20, 4);
  peer->write(reinterpret_cast<const char*>(sent.data()), static_cast<qint64>(sent.size()));
  ASSERT_TRUE(WaitUntil(loop, [&] { return socket.BytesReceived() == TcpSocket::kReadAheadBytes; }));
  RunFor(loop, 200);
  EXPECT_EQ(socket.BytesReceived(), TcpSocket::kReadAheadBytes);
  // Bytes still in the peer's Qt buffer show that the system stopped taking them, so the pressure
  // reaches the sender.
  EXPECT_GT(peer->bytesToWrite(), 0) << "the peer was not held back";
  const int arrivalsWhileFull = arrivals;

  ASSERT_TRUE(WaitUntil(
      loop,
      [&] {
        // Each check takes at most 4096 bytes and then lets the loop refill the socket, so 16 MiB
        // needs at least 4096 rounds; hence the longer limit given to this wait.
        std::vector<std::uint8_t> bytes;
        socket.GetData(bytes, 4096);
        received.insert(received.end(), bytes.begin(), bytes.end());
        return received.size() >= sent.size();
      },
      60.0));
  EXPECT_EQ(received, sent);
  EXPECT_GT(arrivals, arrivalsWhileFull) << "reading went on once the program had taken the bytes";
}

TEST_F(TcpSocketTest, CloseFromInsideDataArrivalEndsEveryEventOfTheConnection) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  int arrivals = 0;
  socket.DataArrival = [&](std::size_t) {
    ++arrivals;
    // The five bytes are not read before Close, and BytesReceived is 0 at the end: the program's
    // own close drops unread bytes, while a close by the peer keeps them.
    socket.Close();
  };
  peer->write("first", 5);
  peer->flush();
  ASSERT_TRUE(WaitUntil(loop, [&] { return arrivals > 0; }));
  peer->write("second", 6);
  peer->disconnectFromHost();
  RunFor(loop, 200);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"connect in state 7"}));
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_EQ(socket.BytesReceived(), 0u);
}

// However the peer goes, what it sent before stays readable, is told of
// once more, and the close follows.
enum class Leaving { Closes, ResetsSeenByARead, ResetsSeenByASend };

struct LeaveCase {
  const char* Name;
  Leaving How;
};

// Built on WithParamInterface rather than TestWithParam, because TcpSocketTest already brings in
// the GoogleTest base class, which may be there only once.
class TcpSocketPeerLeaves : public TcpSocketTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TcpSocketPeerLeaves, ItsLastBytesStayReadableUntilTheClose) {
  QTcpSocket* peer = ConnectedPeer();
  ASSERT_NE(peer, nullptr);
  std::vector<std::string> seen;
  // Notes the total but leaves the bytes unread. "hello" gives "data 5", the peer's leaving gives
  // "data 5" again for the same bytes, and then comes "close in state 0 with 5".
  socket.DataArrival = [&](std::size_t total) { seen.push_back("data " + std::to_string(total)); };
  socket.OnClose = [&] {
    seen.push_back("close in state " + std::to_string(socket.State()) + " with " +
                   std::to_string(socket.BytesReceived()));
  };
  peer->write("hello", 5);
  peer->flush();
  ASSERT_TRUE(WaitUntil(loop, [&] { return !seen.empty(); }));

  if (GetParam().How == Leaving::Closes) {
    peer->disconnectFromHost();
  } else {
    // Lingering switched on with a time of zero makes the close send a reset instead of an orderly
    // end.
    const linger reset{1, 0};
    ::setsockopt(static_cast<int>(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    peer->abort();
  }
  if (GetParam().How == Leaving::ResetsSeenByASend) {
    ::usleep(50 * 1000);  // the reset is in, and the loop has not run since
    // Running the loop instead of sleeping could let a read find the reset first, and the case
    // would no longer test the send.
    EXPECT_FALSE(socket.SendData({1, 2, 3}));
  }
  ASSERT_TRUE(WaitUntil(loop, [&] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"data 5", "data 5", "close in state 0 with 5"}));
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(socket.GetData(bytes), 5u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "hello");
  EXPECT_FALSE(socket.SendData({1}));
}

INSTANTIATE_TEST_SUITE_P(Ways, TcpSocketPeerLeaves,
                         ::testing::Values(LeaveCase{"closes", Leaving::Closes},
                                           LeaveCase{"resets_seen_by_a_read", Leaving::ResetsSeenByARead},
                                           LeaveCase{"resets_seen_by_a_send", Leaving::ResetsSeenByASend}),
                         [](const auto& info) { return std::string(info.param.Name); });

// RemoteHost may be an address or a name; either ends in the same events.
struct HostCase {
  const char* Name;
  std::string Host;
  bool Listening;
  std::vector<std::string> Outcomes;  // any one of them
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << c.Name; }

class TcpSocketHost : public ::testing::TestWithParam<HostCase> {};

TEST_P(TcpSocketHost, ConnectsOrReportsTheNumberAndText) {
  const HostCase& c = GetParam();
  QtEventLoop loop;
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  const int port = server.serverPort();
  // Closing the server after its port has been read gives a port that refuses connections.
  if (!c.Listening) server.close();
  TcpSocket socket(loop);
  socket.RemoteHost = c.Host;
  socket.RemotePort = port;
  std::vector<std::string> outcomes;
  socket.OnConnect = [&] { outcomes.push_back("connect"); };
  socket.OnError = [&](int number, const std::string& text) {
    outcomes.push_back("error " + std::to_string(number) + " " + text);
  };
  socket.Connect();
  EXPECT_EQ(socket.State(), kSockConnecting);
  ASSERT_TRUE(WaitUntil(loop, [&] { return !outcomes.empty(); }));
  // Gives a second event time to show up; exactly one outcome is allowed, whichever way the
  // connect ends.
  RunFor(loop, 50);
  ASSERT_EQ(outcomes.size(), 1u) << outcomes.back();
  EXPECT_NE(std::find(c.Outcomes.begin(), c.Outcomes.end(), outcomes[0]), c.Outcomes.end()) << outcomes[0];
  EXPECT_EQ(socket.State(), outcomes[0] == "connect" ? kSockConnected : kSockError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TcpSocketHost,
    ::testing::Values(HostCase{"address", "127.0.0.1", true, {"connect"}},
                      HostCase{"name", "localhost", true, {"connect"}},
                      HostCase{"address_in_white_space", " 127.0.0.1\t", true, {"connect"}},
                      HostCase{"refused_address", "127.0.0.1", false, {"error 10061 Connection refused"}},
                      HostCase{"refused_name", "localhost", false, {"error 10061 Connection refused"}},
                      HostCase{"unknown_name",
                               "no-such-host.invalid",
                               true,
                               {"error 11001 Host not found", "error 10060 Connection timed out"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A name is looked up on a thread; a socket closed, reconnected or
// destroyed meanwhile never hears of the answer. The name leads to a
// refused port, so an answer let through would end in an error.
struct LookupCase {
  const char* Name;
  // Gets the owning pointer by reference, so that a case can destroy the socket. As a plain
  // function pointer it takes only lambdas without captures, which is why the port is passed in.
  void (*Meanwhile)(std::unique_ptr<TcpSocket>& socket, int listeningPort);
  std::vector<std::string> Events;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.Name; }

class TcpSocketPendingLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(TcpSocketPendingLookup, TheAnswerOfAnAbandonedLookupIsDropped) {
  QtEventLoop loop;
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  auto socket = std::make_unique<TcpSocket>(loop);
  socket->RemoteHost = "localhost";
  socket->RemotePort = RefusedPort();
  std::vector<std::string> events;
  socket->OnConnect = [&] { events.push_back("connect"); };
  socket->OnError = [&](int number, const std::string&) {
    events.push_back("error " + std::to_string(number));
  };
  socket->Connect();
  // Runs straight after Connect with no turn of the loop between, so the lookup's answer cannot
  // have been delivered yet.
  GetParam().Meanwhile(socket, server.serverPort());
  // Leaves time for the lookup thread to finish and for a stale answer to come through the loop.
  RunFor(loop, 300);
  EXPECT_EQ(events, GetParam().Events);
  // The pointer is empty in the destroyed case. Otherwise no expected events means the socket was
  // closed, and the reconnected case must end connected, with no error from the first target.
  if (socket) {
    EXPECT_EQ(socket->State(), GetParam().Events.empty() ? kSockClosed : kSockConnected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TcpSocketPendingLookup,
    ::testing::Values(LookupCase{"closed", [](std::unique_ptr<TcpSocket>& s, int) { s->Close(); }, {}},
                      LookupCase{"destroyed", [](std::unique_ptr<TcpSocket>& s, int) { s.reset(); }, {}},
                      LookupCase{"reconnected_to_an_address",
                                 [](std::unique_ptr<TcpSocket>& s, int port) {
                                   s->RemoteHost = "127.0.0.1";
                                   s->RemotePort = port;
                                   s->Connect();
                                 },
                                 {"connect"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kelmar
