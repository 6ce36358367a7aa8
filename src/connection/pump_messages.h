#pragma once
// The messages the pump builds: every byte not named is 0; the token is
// added by SendCommand.
#include <cstdint>

#include "shared/net_message.h"

namespace kelmar {

NetMessage BuildKeepAliveMessage(std::uint8_t ownSeatBit);
NetMessage BuildReadyMessage(std::uint8_t ownSeatBit);
NetMessage BuildPassCommand(std::uint8_t ownSeatBit);

}  // namespace kelmar
