/*
 * Plays both the socket and the server behind it: the program's calls change state_ at once, while
 * what the server does is wrapped by PostForThisConnection and run later by the loop. Each such
 * event looks at state_ only when it runs, so a test may call AcceptConnect and then ServerSends
 * in a row without turning the loop in between, as long as the loop runs posted work in order.
 */
#include "support/fake_socket.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kelmar {

template <typename F>
void FakeSocket::PostForThisConnection(F event) {
  loop_.Post([this, alive = std::weak_ptr<char>(alive_), connection = connection_, event = std::move(event)] {
    // alive is tested first because connection_ may be read only while the socket exists. With
    // connection 1 captured, a Close makes connection_ 2 and the event does nothing.
    if (!alive.expired() && connection == connection_) event();
  });
}

void FakeSocket::Connect() {
  ++connection_;
  inbound_.clear();
  state_ = kSockConnecting;
  attempts_.push_back({RemoteHost, RemotePort, loop_.Seconds()});
  if (mode_ == ConnectMode::kAccept) AcceptConnect();
  if (mode_ == ConnectMode::kRefuse) RefuseConnect();
}

void FakeSocket::Close() {
  ++connection_;
  inbound_.clear();
  state_ = kSockClosed;
  ++closeCount_;
}

bool FakeSocket::SendData(const std::uint8_t* data, std::size_t size) {
  if (state_ != kSockConnected || sendFails_) return false;
  writes_.emplace_back(data, data + size);
  writeTimes_.push_back(loop_.Seconds());
  return true;
}

std::size_t FakeSocket::GetData(std::vector<std::uint8_t>& out, std::size_t maxBytes) {
  const std::size_t count = std::min(maxBytes, inbound_.size());
  out.assign(inbound_.begin(), inbound_.begin() + static_cast<std::ptrdiff_t>(count));
  inbound_.erase(inbound_.begin(), inbound_.begin() + static_cast<std::ptrdiff_t>(count));
  return count;
}

void FakeSocket::AcceptConnect() {
  PostForThisConnection([this] {
    if (state_ != kSockConnecting) return;
    state_ = kSockConnected;
    if (OnConnect) OnConnect();
  });
}

void FakeSocket::RefuseConnect() {
  PostForThisConnection([this] {
    if (state_ != kSockConnecting) return;
    state_ = kSockError;
    if (OnError) OnError(kSockErrRefused, "Connection refused");
  });
}

void FakeSocket::ServerSends(const std::vector<std::uint8_t>& bytes) {
  PostForThisConnection([this, bytes] {
    if (state_ != kSockConnected) return;
    inbound_.insert(inbound_.end(), bytes.begin(), bytes.end());
    if (DataArrival && !inbound_.empty()) DataArrival(inbound_.size());
  });
}

void FakeSocket::ServerCloses() {
  PostForThisConnection([this] {
    if (state_ != kSockConnected) return;
    // inbound_ and connection_ stay as they are, so bytes that arrived before the close can still
    // be read through GetData.
    state_ = kSockClosed;
    if (OnClose) OnClose();
  });
}

std::vector<std::uint8_t> FakeSocket::SentBytes() const {
  std::vector<std::uint8_t> all;
  for (const auto& w : writes_) all.insert(all.end(), w.begin(), w.end());
  return all;
}

}  // namespace kelmar
