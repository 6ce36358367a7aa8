/*
 * Converts the login, keep-alive and reconnect messages and their replies to and from bytes. Login
 * writes its two texts raw and overlapping, so the order of writes counts. Reconnect reuses Login
 * in both directions and only then adds its own code, token and game number.
 */
#include "shared/messages/login.h"

#include <algorithm>

#include "shared/messages/fields.h"
#include "shared/text.h"

namespace kelmar::msg {

namespace {

constexpr std::size_t kLoginFlagOffset = 14;
constexpr std::uint8_t kLoginFlag = 1;
constexpr std::size_t kNameOffset = 16;
constexpr Field kNameField{kNameOffset, 16};
constexpr std::size_t kTicketOffset = 32;
// Runs to the message's end: 272 - 32 = 240 bytes, the same as kMaxTicketChars.
constexpr Field kTicketField{kTicketOffset, kNetMessageSize - kTicketOffset};

constexpr std::size_t kTimeoutLimitOffset = 10;
constexpr std::size_t kTurnSecondsOffset = 11;
constexpr Field kAdPageField{16, 100};

// No terminator and no zero fill: whatever follows stays.
void WriteRaw(NetMessage& message, std::size_t offset, std::string_view utf8) {
  // Nothing is cut here, so the caller's limits must hold: 16 + 256 and 32 + 240 both end exactly
  // at 272.
  const std::string gbk = Utf8ToGbk(utf8);
  for (std::size_t i = 0; i < gbk.size(); ++i) message.SetU8(offset + i, static_cast<std::uint8_t>(gbk[i]));
}

}  // namespace

Login Login::Parse(const NetMessage& message) {
  return {ReadByteText(message, kNameField), ReadByteText(message, kTicketField)};
}

NetMessage Login::Build() const {
  NetMessage message;
  message.SetCode(kLoginMessage);
  message.SetU8(kLoginFlagOffset, kLoginFlag);
  WriteRaw(message, kNameOffset, Name);
  // Written second so that the ticket wins from byte 32 on: a 20-character name loses its last
  // four characters to a ticket of four or more.
  WriteRaw(message, kTicketOffset, Ticket);
  return message;
}

LoginReply LoginReply::Parse(const NetMessage& message) {
  LoginReply reply;
  reply.Result = message.SubCode();
  reply.TurnSeconds = message.U8(kTurnSecondsOffset);
  // A sent 0 reads as -1 and 255 as 254, hence the signed type wider than a byte.
  reply.TimeoutLimit = static_cast<std::int16_t>(message.U8(kTimeoutLimitOffset) - 1);
  reply.AdPageUrl = ReadByteText(message, kAdPageField);
  return reply;
}

NetMessage LoginReply::Build() const {
  NetMessage message;
  message.SetCode(kLoginReply);
  // The sum is an int, so it is clamped before narrowing: -1 goes out as 0, and 300 as 255 instead
  // of wrapping to 45.
  message.SetU8(kTimeoutLimitOffset, static_cast<std::uint8_t>(std::clamp(TimeoutLimit + 1, 0, 255)));
  message.SetU8(kTurnSecondsOffset, TurnSeconds);
  message.SetSubCode(Result);
  WriteText(message, kAdPageField, AdPageUrl);
  return message;
}

KeepAlive KeepAlive::Parse(const NetMessage& message) { return {message.SeatBit()}; }

NetMessage KeepAlive::Build() const {
  NetMessage message;
  message.SetCode(kKeepAliveMessage);
  message.SetSeatBit(SeatBit);
  return message;
}

Reconnect Reconnect::Parse(const NetMessage& message) {
  return {Login::Parse(message), message.ServerToken(), message.GameNumber()};
}

NetMessage Reconnect::Build() const {
  NetMessage message = Credentials.Build();
  // Must follow Credentials.Build(), which has already set the login's code.
  message.SetCode(kReconnectMessage);
  message.SetServerToken(Token);
  message.SetGameNumber(GameNumber);
  return message;
}

ReconnectReply ReconnectReply::Parse(const NetMessage& message) { return {message.SubCode()}; }

NetMessage ReconnectReply::Build() const {
  NetMessage message;
  message.SetCode(kReconnectReply);
  message.SetSubCode(Result);
  return message;
}

}  // namespace kelmar::msg
