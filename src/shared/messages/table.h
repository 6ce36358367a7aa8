#pragma once
// The server's news of the table itself: the table status (code 16 from the
// server; the same code from the client is its ready or leave) and the
// table's closing (code 22). Parse reads the fields whatever byte 3 holds
// and never fails; Build sets the code, leaves every other byte 0 and the
// token to the sender.
#include <cstdint>
#include <string>

#include "shared/net_message.h"

namespace kelmar::msg {

// Kind 0 is the start information of the coming hand, 1 and 2 mean nothing
// to the client, every other kind is the notice that players ran out of
// coins. Each kind has its own fields (byte 11 is ShuffleRoom in the one and
// ChangeRoomSeats in the other); Parse and Build touch those of the message's
// kind only.
struct TableStatus {
  static constexpr std::uint8_t kStartInformation = 0;

  std::uint8_t Kind = kStartInformation;

  // Start information.
  bool ShuffleRoom = false;         // the room shuffles seats
  bool ShowShuffle = false;         // show the seat-shuffle screen now
  std::int32_t WealthMultiple = 0;  // never negative, as a count
  std::uint8_t RoundFinished = 0;   // 1 finished, 0 not, other values change nothing

  // Out of coins: seat bits, several at once.
  std::uint8_t OutOfCoinsSeats = 0;
  std::uint8_t ChangeRoomSeats = 0;  // the others claim the allowance

  static TableStatus Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const TableStatus&, const TableStatus&) = default;
};

// Code 22. The reason lies in bytes 16..215; a double-byte character that
// starts at 215 takes byte 216.
struct TableClosed {
  std::string Reason{};

  static TableClosed Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const TableClosed&, const TableClosed&) = default;
};

}  // namespace kelmar::msg
