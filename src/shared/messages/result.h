#pragma once
// One row of a finished hand's result (code 9), one for each seat. The
// amounts are unsigned magnitudes with a sign byte apart, kept as sent: a
// sign byte is 1 for positive and may hold values that mean neither sign.
// Parse reads the fields whatever byte 3 holds and never fails; Build sets
// the code, leaves every other byte 0 and the token to the sender.
#include <cstdint>
#include <string>

#include "shared/messages/fields.h"
#include "shared/net_message.h"

namespace kelmar::msg {

struct HandResultRow {
  static constexpr std::uint8_t kPositive = 1;
  static constexpr std::uint8_t kCountedInCoins = 1;  // else in gold bars

  std::uint8_t SeatBit = 0;     // the seat this row describes
  std::uint32_t BaseStake = 0;  // sent highest byte first
  std::uint8_t CoinKind = 0;
  std::uint8_t CardsLeft = 0;
  WireCards LeftCards{};
  std::uint8_t Place = 0;
  std::uint8_t TotalSign = 0;
  std::uint64_t TotalAmount = 0;  // the round's total so far
  std::uint8_t FinalSign = 0;     // also the subtotal's
  std::uint64_t FinalAmount = 0;  // this hand's coins won or lost
  std::uint8_t LevelNumber = 0;   // 1..40
  std::uint8_t HandOutcome = 0;   // 1 won, 2 lost, 0 drawn
  std::uint8_t RoundOutcome = 0;  // 0 the round goes on, 1 won, 2 lost
  std::uint64_t Subtotal = 0;
  std::uint8_t CoinCap = 0;  // non-zero: the coin cap was reached
  // Twenty bytes of GBK; a lead byte in the last one takes the byte after.
  std::string ResultText{};

  static HandResultRow Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const HandResultRow&, const HandResultRow&) = default;
};

}  // namespace kelmar::msg
