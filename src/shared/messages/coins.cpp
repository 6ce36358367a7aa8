/*
 * Reads and builds two coin-change messages that share a sign byte at 16 and an eight-byte amount
 * at 17; PlayerCoins adds an account text from byte 25. Both Change methods get their sign from
 * one helper.
 */
#include "shared/messages/coins.h"

#include "shared/messages/fields.h"

namespace kelmar::msg {

namespace {

constexpr std::size_t kSignOffset = 16;
constexpr std::size_t kAmountOffset = 17;
constexpr Field kAccount{25, 17};

// The amount is unsigned, so the minus is applied after conversion to double: 5 taken away gives
// -5.
double Signed(bool takenAway, std::uint64_t amount) {
  const double value = AmountAsDouble(amount);
  return takenAway ? -value : value;
}

}  // namespace

double OwnCoins::Change() const { return Signed(TakenAway, Amount); }

OwnCoins OwnCoins::Parse(const NetMessage& message) {
  // Any non-zero sign byte reads as taken away, while Build writes 1, so a byte of 2 is not
  // reproduced.
  return {message.U8(kSignOffset) != 0, message.U64LE(kAmountOffset)};
}

NetMessage OwnCoins::Build() const {
  NetMessage message;
  message.SetCode(kOwnCoinsMessage);
  message.SetU8(kSignOffset, TakenAway ? 1 : 0);
  message.SetU64LE(kAmountOffset, Amount);
  return message;
}

double PlayerCoins::Change() const { return Signed(TakenAway, Amount); }

PlayerCoins PlayerCoins::Parse(const NetMessage& message) {
  return {message.U8(kSignOffset) != 0, message.U64LE(kAmountOffset), ReadCharTextPastEnd(message, kAccount)};
}

NetMessage PlayerCoins::Build() const {
  NetMessage message;
  message.SetCode(kPlayerCoinsMessage);
  message.SetU8(kSignOffset, TakenAway ? 1 : 0);
  message.SetU64LE(kAmountOffset, Amount);
  WriteText(message, kAccount, Account);
  return message;
}

}  // namespace kelmar::msg
