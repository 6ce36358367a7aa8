#pragma once
// Keeps a message ring on a message boundary when its connection is gone.
#include "shared/byte_ring.h"

namespace kelmar {

// Drops the bytes of a message that will never be completed, keeping the
// whole messages before them in their order, so that the first byte of a
// new connection starts a message.
void DropPartialMessage(MessageRing& ring);

}  // namespace kelmar
