/*
 * Carries a prop command's 16-bit sub-code in both directions; the other two messages are sent as
 * a bare code, and their Parse ignores its input.
 */
#include "shared/messages/props.h"

namespace kelmar::msg {

namespace {

constexpr std::size_t kSubCodeOffset = 8;

}  // namespace

// Bytes 4 and 8 read as 4 * 256 + 8 = 1032, which is class 129.
PropCommand PropCommand::Parse(const NetMessage& message) { return {message.U16BE(kSubCodeOffset)}; }

NetMessage PropCommand::Build() const {
  NetMessage message;
  message.SetCode(kPropCommand);
  message.SetU16BE(kSubCodeOffset, SubCode);
  return message;
}

PropMessage PropMessage::Parse(const NetMessage& /*message*/) { return {}; }

NetMessage PropMessage::Build() const {
  NetMessage message;
  message.SetCode(kPropMessage);
  return message;
}

PropScore PropScore::Parse(const NetMessage& /*message*/) { return {}; }

NetMessage PropScore::Build() const {
  NetMessage message;
  message.SetCode(kPropScoreMessage);
  return message;
}

}  // namespace kelmar::msg
