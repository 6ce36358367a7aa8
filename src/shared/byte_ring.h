#pragma once
// A fixed byte ring with a read and a write index. One place is always left
// empty, so a ring of N bytes holds at most N - 1: when the write index would
// meet the read index the ring is full and Put refuses the byte, leaving what
// is queued intact. What a full ring means is the caller's decision.
#include <array>
#include <cstddef>
#include <cstdint>

#include "shared/net_message.h"

namespace kelmar {

template <std::size_t N>
class ByteRing {
 public:
  static_assert(N >= 2 && N <= UINT32_MAX);
  static constexpr std::size_t kSize = N;

  std::size_t Waiting() const { return (write_ + N - read_) % N; }
  std::size_t Free() const { return N - 1 - Waiting(); }
  std::uint32_t ReadIndex() const { return read_; }
  std::uint32_t WriteIndex() const { return write_; }

  // False when the ring is full; the byte is then not stored.
  bool Put(std::uint8_t byte);
  // All 272 bytes or none.
  bool PutMessage(const NetMessage& message);
  // The k-th waiting byte from the read index, 0 when fewer are waiting.
  std::uint8_t Peek(std::size_t k) const;
  // Copies the next 272 bytes when that many are waiting; Peek leaves them
  // queued, Take consumes them. Both leave the message alone otherwise.
  bool PeekMessage(NetMessage& message) const;
  bool TakeMessage(NetMessage& message);
  // Empties the ring by its indexes; the contents are not cleared.
  void Reset();

 private:
  std::array<std::uint8_t, N> bytes_{};
  std::uint32_t read_ = 0;
  std::uint32_t write_ = 0;
};

// 128 messages; a message never wraps past the end while reads stay aligned.
inline constexpr std::size_t kMessageRingSize = 128 * kNetMessageSize;
inline constexpr std::size_t kProxyBufferSize = 1024;

// `RecvRing` and `SendRing`.
using MessageRing = ByteRing<kMessageRingSize>;
// `ProxyBuffer`: the proxy's replies until the SOCKS5 handshake is done.
using ProxyRing = ByteRing<kProxyBufferSize>;

extern template class ByteRing<kMessageRingSize>;
extern template class ByteRing<kProxyBufferSize>;

}  // namespace kelmar
