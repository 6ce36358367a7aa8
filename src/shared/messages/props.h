#pragma once
// The props messages, the plug-in's business: the client reads only what
// decides where they go. The plug-in builds a prop command (code 45 from the
// client) whole; the props message (code 44 from the server) and the props
// score (code 46 from the server) are read by the plug-in alone. Parse never fails; Build sets the code and the fields below
// and leaves every other byte 0 and the token to the sender.
#include <cstdint>

#include "shared/net_message.h"

namespace kelmar::msg {

struct PropCommand {
  // The classes a hand's end holds back until the next deal.
  static constexpr int kHeldClass1 = 129;
  static constexpr int kHeldClass2 = 386;

  std::uint16_t SubCode = 0;  // highest byte first

  int Class() const { return SubCode / 8; }

  static PropCommand Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const PropCommand&, const PropCommand&) = default;
};

struct PropMessage {
  static PropMessage Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const PropMessage&, const PropMessage&) = default;
};

struct PropScore {
  static PropScore Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const PropScore&, const PropScore&) = default;
};

}  // namespace kelmar::msg
