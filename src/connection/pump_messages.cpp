#include "connection/connection.h"

namespace kelmar {

namespace {

NetMessage Build(std::uint8_t code, std::uint8_t seatBit, std::uint8_t subCode) {
  NetMessage msg;
  msg.SetCode(code);
  msg.SetSeatBit(seatBit);
  msg.SetSubCode(subCode);
  return msg;
}

}  // namespace

NetMessage BuildKeepAliveMessage(std::uint8_t ownSeatBit) { return Build(kKeepAliveMessage, ownSeatBit, 0); }

NetMessage BuildReadyMessage(std::uint8_t ownSeatBit) {
  return Build(kReadyMessage, ownSeatBit, kReadySubCode);
}

NetMessage BuildPassCommand(std::uint8_t ownSeatBit) { return Build(kPassCommand, ownSeatBit, kPassSubCode); }

}  // namespace kelmar
