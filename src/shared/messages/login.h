#pragma once
// The messages that open and keep the link: the login and its reply, the
// keep-alive, and the reconnect request with its reply. Each struct holds
// its message's fields by name. Parse reads the fields whatever byte 3 holds
// and never fails; Build sets the code, leaves every other byte 0 and the
// token to the sender.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/net_message.h"

namespace kelmar::msg {

// Code 18 from the client. The name is written from byte 16 and the ticket
// from byte 32, one byte a character and without terminators, so a name of
// more than 16 characters is overwritten by the ticket. Build writes the
// texts as GBK and does not check them: the caller lets through only
// single-byte characters within the limits.
struct Login {
  static constexpr std::size_t kMaxNameChars = 256;
  static constexpr std::size_t kMaxTicketChars = 240;

  std::string Name{};  // Parse reads no further than byte 31
  std::string Ticket{};

  static Login Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const Login&, const Login&) = default;
};

// Code 18 from the server.
struct LoginReply {
  static constexpr std::uint8_t kAccepted = 1;
  static constexpr std::uint8_t kGameNotStarted = 2;
  static constexpr std::uint8_t kNotVerified = 0;  // as is every other result

  std::uint8_t Result = 0;
  std::uint8_t TurnSeconds = 0;
  // Sent as one more, in one byte: -1..254.
  std::int16_t TimeoutLimit = 0;
  std::string AdPageUrl{};  // up to 100 single-byte characters

  static LoginReply Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const LoginReply&, const LoginReply&) = default;
};

// Code 24 from the client, every five seconds.
struct KeepAlive {
  std::uint8_t SeatBit = 0;

  static KeepAlive Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const KeepAlive&, const KeepAlive&) = default;
};

// Code 28 from the client: the login's bytes under another code, with the
// server's token and the number of the hand to return to.
struct Reconnect {
  Login Credentials;
  TokenBytes Token{};
  std::int32_t GameNumber = 0;

  static Reconnect Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const Reconnect&, const Reconnect&) = default;
};

// Code 29 from the server. Its token bytes are not the server's token.
struct ReconnectReply {
  static constexpr std::uint8_t kAccepted = 1;
  static constexpr std::uint8_t kRefused = 2;  // as is every other result

  std::uint8_t Result = 0;

  static ReconnectReply Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const ReconnectReply&, const ReconnectReply&) = default;
};

}  // namespace kelmar::msg
