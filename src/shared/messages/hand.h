#pragma once
// The play of a hand: the server's deal and turn report, the client's play
// and pass. Cards travel as WireCards, nine places each, read and written
// whole; only the count says how many of them mean anything. Parse reads
// the fields whatever byte 3 holds and never fails; Build sets the code,
// leaves every other byte 0 and the token to the sender.
#include <array>
#include <cstdint>

#include "shared/messages/fields.h"
#include "shared/net_message.h"

namespace kelmar::msg {

// Code 1: the receiver's nine cards and the hand's number.
struct Deal {
  std::uint8_t SeatBit = 0;  // not used by the client
  WireCards Cards{};
  std::int32_t GameNumber = 0;

  static Deal Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const Deal&, const Deal&) = default;
};

// Code 6, after every play or pass. The seat bits are kept as sent: the
// actor's is masked by its reader, the next seat's compared whole.
struct Turn {
  std::uint8_t ActorSeatBit = 0;
  std::uint8_t NextSeatBit = 0;
  std::uint8_t TrickState = 0;
  std::uint8_t PlayedCount = 0;  // 0 = the actor passed
  std::uint8_t PlayType = 0;
  WireCards Cards{};
  std::uint8_t Seconds = 0;  // of the turn now beginning

  static Turn Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const Turn&, const Turn&) = default;
};

// Code 7 with sub-code 2. Flags holds each card's flag nibble in the order
// the cards were sorted, before a play of wild cards only is rotated; Cards
// is the final order.
struct PlayCommand {
  std::uint8_t SeatBit = 0;
  std::uint8_t Count = 0;
  std::uint8_t PlayType = 0;
  std::array<std::uint8_t, kHandSize> Flags{};
  WireCards Cards{};

  static PlayCommand Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const PlayCommand&, const PlayCommand&) = default;
};

// Code 7 with sub-code 1.
struct Pass {
  std::uint8_t SeatBit = 0;

  static Pass Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const Pass&, const Pass&) = default;
};

}  // namespace kelmar::msg
