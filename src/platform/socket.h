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

// The numbers OnError reports, as the classic socket control numbered them.
enum SocketError : int {
  kSockErrBadAddress = 10049,  // no usable remote host or port
  kSockErrNetwork = 10050,     // any other failure of the network
  kSockErrTimedOut = 10060,
  kSockErrRefused = 10061,
  kSockErrHostNotFound = 11001,
};

class Socket {
 public:
  virtual ~Socket() = default;

  std::string RemoteHost;
  int RemotePort = 0;

  // kSockConnected only while the link is up: a peer that closes makes it
  // kSockClosed before OnClose is raised, a failure kSockError.
  virtual int State() const = 0;
  // Connects to RemoteHost:RemotePort. A refused or unreachable peer ends in
  // kSockError (never waits for ever). A connection still open is dropped
  // first.
  virtual void Connect() = 0;
  // Idempotent, and safe from inside the socket's own event handlers. Bytes
  // already handed to SendData still go out; no event of the old connection
  // is raised after it.
  virtual void Close() = 0;
  // Queues bytes for sending; false when the socket is not connected or the
  // write failed. Never raises a signal.
  virtual bool SendData(const std::uint8_t* data, std::size_t size) = 0;
  bool SendData(const std::vector<std::uint8_t>& bytes) { return SendData(bytes.data(), bytes.size()); }
  // Moves at most maxBytes of the waiting received bytes into out
  // (replacing its content) and returns their count. The rest stays waiting
  // in the socket, which holds the peer back while it is full. Bytes that
  // arrived before the peer closed stay readable until Close or Connect.
  virtual std::size_t GetData(std::vector<std::uint8_t>& out, std::size_t maxBytes) = 0;
  std::size_t GetData(std::vector<std::uint8_t>& out) { return GetData(out, SIZE_MAX); }
  // The bytes waiting to be read, whether or not DataArrival has told of
  // them yet.
  virtual std::size_t BytesReceived() const = 0;

  // Events, raised from the event loop. DataArrival tells of new bytes, with
  // the number then waiting; bytes left unread are not told of again.
  std::function<void(std::size_t bytesTotal)> DataArrival;
  std::function<void()> OnClose;    // the peer closed the connection
  std::function<void()> OnConnect;  // the connection is up
  std::function<void(int number, const std::string& description)> OnError;
};

}  // namespace kelmar
