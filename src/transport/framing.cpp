#include "transport/framing.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/socket.h"

namespace kelmar {

namespace {

// Only as many bytes as the ring has room for.
template <class Ring>
bool TakeInto(Ring& ring, Socket& socket) {
  const std::size_t room = ring.Free();
  if (room == 0 || socket.BytesReceived() == 0) return false;
  std::vector<std::uint8_t> bytes;
  socket.GetData(bytes, room);
  for (std::uint8_t byte : bytes) ring.Put(byte);
  return !bytes.empty();
}

}  // namespace

void ResetRingBuffers(TransportState& transport) {
  transport.RecvRing.Reset();
  transport.SendRing.Reset();
}

Arrival TakeArrival(TransportState& transport, Socket& socket) {
  if (transport.ProxyDone) return TakeInto(transport.RecvRing, socket) ? Arrival::GameBytes : Arrival::Nothing;
  return TakeInto(transport.ProxyBuffer, socket) ? Arrival::ProxyBytes : Arrival::Nothing;
}

}  // namespace kelmar
