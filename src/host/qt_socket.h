#pragma once
// The socket on QTcpSocket. Every event reaches the program through the
// event loop's Post, never from inside Qt's socket code, so a handler may
// close, reconnect or destroy the socket.
#include <cstddef>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/event_loop.h"
#include "platform/socket.h"

class QObject;
class QTcpSocket;
class QTimer;

namespace kelmar {

class QtSocket final : public Socket {
 public:
  // A connect that has not succeeded by then ends in kSockError.
  static constexpr int kConnectTimeoutMs = 10000;
  // How long a closed connection may go on sending what was handed to it.
  static constexpr int kLingerMs = 5000;
  // What Qt reads ahead of the program; past it the bytes stay with the
  // system and the peer is held back.
  static constexpr qint64 kReadAheadBytes = 34816;

  explicit QtSocket(EventLoop& loop, int connectTimeoutMs = kConnectTimeoutMs);
  ~QtSocket() override;
  QtSocket(const QtSocket&) = delete;
  QtSocket& operator=(const QtSocket&) = delete;

  int State() const override { return state_; }
  void Connect() override;
  void Close() override;
  using Socket::SendData;
  bool SendData(const std::uint8_t* data, std::size_t size) override;
  using Socket::GetData;
  std::size_t GetData(std::vector<std::uint8_t>& out, std::size_t maxBytes) override;
  std::size_t BytesReceived() const override;

 private:
  // Lets go of the Qt socket: no more of its signals reach us. With linger,
  // bytes it still holds are sent before it closes.
  void Release(bool linger);
  void Fail(int number, const char* description);
  // Posts an event that happens only if the connection is still the one of
  // now when the loop runs it.
  template <typename F>
  void Raise(F event);

  void OnQtConnected();
  void OnQtReadyRead();
  void OnQtError(int qtError);
  void OnQtDisconnected();

  EventLoop& loop_;
  int connectTimeoutMs_;
  // Parent of the live and lingering Qt sockets and the context of every
  // connection to them.
  std::unique_ptr<QObject> owner_;
  QTcpSocket* socket_ = nullptr;
  QTimer* connectTimer_ = nullptr;
  int state_ = kSockClosed;
  std::uint64_t connection_ = 0;
  // What came before the peer closed, kept once the Qt socket is gone.
  std::vector<std::uint8_t> inbound_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace kelmar
