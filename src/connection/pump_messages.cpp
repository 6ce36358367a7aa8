/*
 * Builds the pump's keep-alive, ready and pass messages, each from nothing but the seat bit passed
 * in; sending them is left to the caller.
 */
#include "connection/connection.h"

#include "shared/messages/hand.h"
#include "shared/messages/login.h"
#include "shared/messages/seating.h"

namespace kelmar {

NetMessage BuildKeepAliveMessage(std::uint8_t ownSeatBit) { return msg::KeepAlive{ownSeatBit}.Build(); }

NetMessage BuildReadyMessage(std::uint8_t ownSeatBit) { return msg::Ready{ownSeatBit}.Build(); }

NetMessage BuildPassCommand(std::uint8_t ownSeatBit) { return msg::Pass{ownSeatBit}.Build(); }

}  // namespace kelmar
