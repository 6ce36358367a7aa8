#include "transport/ring_trim.h"

#include <vector>

namespace kelmar {

void DropPartialMessage(MessageRing& ring) {
  if (ring.Waiting() % kNetMessageSize == 0) return;
  std::vector<NetMessage> whole;
  NetMessage message;
  while (ring.TakeMessage(message)) whole.push_back(message);
  ring.Reset();
  for (const NetMessage& m : whole) ring.PutMessage(m);
}

}  // namespace kelmar
