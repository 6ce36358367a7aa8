#pragma once
// A TCP client socket with the shape the game code expects of it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelmar {

enum SocketState : int {
  kSockClosed = 0,
  kSockConnecting = 6,
  kSockConnected = 7,
  kSockError = 9,
};

class Socket {
 public:
  virtual ~Socket() = default;

  std::string RemoteHost;
  int RemotePort = 0;

  virtual int State() const = 0;
  // Connects to RemoteHost:RemotePort. A refused or unreachable peer ends in
  // kSockError (never waits for ever).
  virtual void Connect() = 0;
  virtual void Close() = 0;
  // Queues bytes for sending; false when the socket is not connected or the
  // write failed. Never raises a signal.
  virtual bool SendData(const std::uint8_t* data, std::size_t size) = 0;
  bool SendData(const std::vector<std::uint8_t>& bytes) { return SendData(bytes.data(), bytes.size()); }
  // Moves all waiting received bytes into out (replacing its content) and
  // returns their count.
  virtual std::size_t GetData(std::vector<std::uint8_t>& out) = 0;
  virtual std::size_t BytesReceived() const = 0;

  // Events, raised from the event loop.
  std::function<void(std::size_t bytesTotal)> DataArrival;
  std::function<void()> OnClose;    // the peer closed the connection
  std::function<void()> OnConnect;  // the connection is up
  std::function<void(int number, const std::string& description)> OnError;
};

}  // namespace kelmar
