#pragma once
// The socket of the tests. The test plays the server: it accepts or refuses
// the connection, sends bytes in the chunks it chooses and closes. Each of
// these reaches the program as an event posted on the loop, as it would from
// the network; events of a connection that the program has closed since are
// dropped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/socket.h"

namespace kelmar {

class FakeSocket final : public Socket {
 public:
  enum class ConnectMode { kManual, kAccept, kRefuse };
  struct ConnectAttempt {
    std::string Host;
    int Port = 0;
    double AtSeconds = 0;  // on the loop's clock
  };

  explicit FakeSocket(EventLoop& loop) : loop_(loop) {}

  int State() const override { return state_; }
  void Connect() override;
  void Close() override;
  using Socket::SendData;
  bool SendData(const std::uint8_t* data, std::size_t size) override;
  using Socket::GetData;
  std::size_t GetData(std::vector<std::uint8_t>& out, std::size_t maxBytes) override;
  std::size_t BytesReceived() const override { return inbound_.size(); }

  // kManual (the default) leaves a connect waiting for AcceptConnect or
  // RefuseConnect; the others answer every connect by themselves.
  void SetConnectMode(ConnectMode mode) { mode_ = mode; }
  void AcceptConnect();
  void RefuseConnect();
  // One arrival: one DataArrival event with everything then waiting. What
  // the program does not read waits for later reads.
  void ServerSends(const std::vector<std::uint8_t>& bytes);
  void ServerCloses();
  // While set, SendData fails and records nothing.
  void SetSendFails(bool fails) { sendFails_ = fails; }

  const std::vector<ConnectAttempt>& ConnectAttempts() const { return attempts_; }
  // One entry per successful SendData.
  const std::vector<std::vector<std::uint8_t>>& Writes() const { return writes_; }
  // When each of those was written, on the loop's clock.
  const std::vector<double>& WriteTimes() const { return writeTimes_; }
  std::vector<std::uint8_t> SentBytes() const;
  void ClearSent() {
    writes_.clear();
    writeTimes_.clear();
  }
  int CloseCount() const { return closeCount_; }

 private:
  // Posts an event that happens only if the connection is still the one of
  // now when the loop runs it.
  template <typename F>
  void PostForThisConnection(F event);

  EventLoop& loop_;
  int state_ = kSockClosed;
  // Counts connections, so that events of an older one can be told apart.
  std::uint64_t connection_ = 0;
  ConnectMode mode_ = ConnectMode::kManual;
  bool sendFails_ = false;
  std::vector<std::uint8_t> inbound_;
  std::vector<ConnectAttempt> attempts_;
  std::vector<std::vector<std::uint8_t>> writes_;
  std::vector<double> writeTimes_;
  int closeCount_ = 0;
  // Posted events die with the socket.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace kelmar
