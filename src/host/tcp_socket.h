#pragma once
// The socket on a non-blocking POSIX TCP socket, watched by Qt Core's socket
// notifiers. Every event reaches the program through the event loop's Post,
// never from inside a notifier, so a handler may close, reconnect or destroy
// the socket. A host name is resolved on a short-lived thread of its own, so
// the loop never waits for the resolver.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/socket.h"

class QObject;
class QSocketNotifier;
class QTimer;

namespace kelmar {

class TcpSocket final : public Socket {
 public:
  // A connect that has not succeeded by then ends in kSockError.
  static constexpr int kConnectTimeoutMs = 10000;
  // How long a closed connection may go on sending what was handed to it.
  static constexpr int kLingerMs = 5000;
  // What is read from the system ahead of the program; past it the bytes
  // stay with the system and the peer is held back.
  static constexpr std::size_t kReadAheadBytes = 34816;

  explicit TcpSocket(EventLoop& loop, int connectTimeoutMs = kConnectTimeoutMs);
  ~TcpSocket() override;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  int State() const override { return state_; }
  void Connect() override;
  void Close() override;
  using Socket::SendData;
  bool SendData(const std::uint8_t* data, std::size_t size) override;
  using Socket::GetData;
  std::size_t GetData(std::vector<std::uint8_t>& out, std::size_t maxBytes) override;
  std::size_t BytesReceived() const override { return inbound_.size() - inboundStart_; }

 private:
  struct Link;
  struct Lookup;
  struct Failure {
    int Number;
    std::string Text;
  };
  enum class Flushed { All, Waiting, Broken };

  // Lets go of the connection: none of its events reach the program any
  // more. With linger, bytes it still has to send go out before it closes.
  void Release(bool linger);
  // Release with linger, and the connection's received bytes and connect
  // timer gone: what both Connect and Close begin with.
  void EndConnection();
  void Fail(int number, std::string description);
  // Posts an event that happens only if the connection is still the one of
  // now when the loop runs it.
  template <typename F>
  void Raise(F event);
  void RaiseArrival();

  void StartLookup(const std::string& host);
  void OnLookupDone();
  void ConnectNext();
  void Linked();
  void OnReadable(QSocketNotifier* notifier);
  void OnWritable(QSocketNotifier* notifier);
  Flushed Flush(Link& link, int& error);
  void PeerClosed();
  void LinkFailed(int error);
  void Watch(Link& link, int fd);
  void DropLingering(std::uint64_t id);

  EventLoop& loop_;
  int connectTimeoutMs_;
  // Parent of the notifiers and timers, and the context of every connection
  // to their signals: nothing of theirs reaches a destroyed socket.
  std::unique_ptr<QObject> owner_;
  QTimer* connectTimer_ = nullptr;
  std::unique_ptr<Link> link_;
  // Closed connections still sending what was handed to them.
  std::vector<std::unique_ptr<Link>> lingering_;
  std::uint64_t nextLinkId_ = 1;
  int state_ = kSockClosed;
  std::uint64_t connection_ = 0;
  // Read ahead of the program, from inboundStart_ on; kept once the peer
  // has closed.
  std::vector<std::uint8_t> inbound_;
  std::size_t inboundStart_ = 0;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace kelmar
