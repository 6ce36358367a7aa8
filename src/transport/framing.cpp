#include "transport/framing.h"

#include <cstdint>
#include <vector>

#include "platform/socket.h"

namespace kelmar {

namespace {

template <class Ring>
bool PutAll(Ring& ring, const std::vector<std::uint8_t>& bytes) {
  for (std::uint8_t byte : bytes) {
    if (!ring.Put(byte)) return false;
  }
  return true;
}

}  // namespace

void ResetRingBuffers(TransportState& transport) {
  transport.RecvRing.Reset();
  transport.SendRing.Reset();
}

Arrival TakeArrival(TransportState& transport, Socket& socket) {
  std::vector<std::uint8_t> bytes;
  socket.GetData(bytes);
  if (bytes.empty()) return Arrival::Nothing;
  if (transport.ProxyDone) return PutAll(transport.RecvRing, bytes) ? Arrival::GameBytes : Arrival::RingFull;
  return PutAll(transport.ProxyBuffer, bytes) ? Arrival::ProxyBytes : Arrival::RingFull;
}

}  // namespace kelmar
