/*
 * Put advances only the write index and TakeMessage only the read index; the message functions
 * build on Put and PeekMessage, and a refused call moves neither index.
 */
#include "shared/byte_ring.h"

namespace kelmar {

template <std::size_t N>
bool ByteRing<N>::Put(std::uint8_t byte) {
  // At N = 1024, with the write index at 1023 and the read index at 0, next wraps to 0 and the
  // byte is refused with 1023 waiting.
  const std::uint32_t next = static_cast<std::uint32_t>((write_ + 1) % N);
  if (next == read_) return false;
  bytes_[write_] = byte;
  write_ = next;
  return true;
}

template <std::size_t N>
bool ByteRing<N>::PutMessage(const NetMessage& message) {
  // Checked up front because the loop ignores Put's result: a message cut short would misalign the
  // ones after it.
  if (Free() < kNetMessageSize) return false;
  for (std::uint8_t byte : message.Bytes()) Put(byte);
  return true;
}

template <std::size_t N>
std::uint8_t ByteRing<N>::Peek(std::size_t k) const {
  if (k >= Waiting()) return 0;
  return bytes_[(read_ + k) % N];
}

template <std::size_t N>
bool ByteRing<N>::PeekMessage(NetMessage& message) const {
  if (Waiting() < kNetMessageSize) return false;
  // Byte by byte, so that a read index that is not on a message boundary
  // still wraps correctly.
  auto& out = message.Bytes();
  for (std::size_t i = 0; i < kNetMessageSize; ++i) out[i] = bytes_[(read_ + i) % N];
  return true;
}

template <std::size_t N>
bool ByteRing<N>::TakeMessage(NetMessage& message) {
  if (!PeekMessage(message)) return false;
  read_ = static_cast<std::uint32_t>((read_ + kNetMessageSize) % N);
  return true;
}

template <std::size_t N>
void ByteRing<N>::Reset() {
  read_ = 0;
  write_ = 0;
}

template class ByteRing<kMessageRingSize>;
template class ByteRing<kProxyBufferSize>;

}  // namespace kelmar
