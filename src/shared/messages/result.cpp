/*
 * Copies one seat's result row between a message and its struct, field by field at fixed offsets.
 * Values are stored as sent: no sign is applied to an amount and no range is checked, so that is
 * left to whoever uses the row. Parse and Build list the fields in the same order, and a new field
 * needs a line in both.
 */
#include "shared/messages/result.h"

namespace kelmar::msg {

namespace {

constexpr std::size_t kBaseStakeOffset = 8;
constexpr std::size_t kCardsLeftOffset = 16;
constexpr std::size_t kLeftCardsOffset = 20;
constexpr std::size_t kPlaceOffset = 56;
constexpr std::size_t kTotalSignOffset = 57;
// Eight bytes, 58..65, with the next sign byte directly behind; the final amount likewise fills
// 67..74 up to the level.
constexpr std::size_t kTotalAmountOffset = 58;
constexpr std::size_t kFinalSignOffset = 66;
constexpr std::size_t kFinalAmountOffset = 67;
constexpr std::size_t kLevelOffset = 75;
constexpr std::size_t kHandOutcomeOffset = 76;
constexpr std::size_t kRoundOutcomeOffset = 77;
constexpr std::size_t kSubtotalOffset = 79;
constexpr std::size_t kCoinCapOffset = 87;
// Bytes 96..115; byte 116 is read only when 115 is a lead byte.
constexpr Field kResultText{96, 20};

}  // namespace

HandResultRow HandResultRow::Parse(const NetMessage& message) {
  HandResultRow row;
  row.SeatBit = message.SeatBit();
  // Highest byte first, unlike the amounts below: a stake of 1000 is sent as 0, 0, 3, 232.
  row.BaseStake = message.U32BE(kBaseStakeOffset);
  row.CoinKind = message.SubCode();
  row.CardsLeft = message.U8(kCardsLeftOffset);
  row.LeftCards = ReadWireCards(message, kLeftCardsOffset);
  row.Place = message.U8(kPlaceOffset);
  row.TotalSign = message.U8(kTotalSignOffset);
  row.TotalAmount = message.U64LE(kTotalAmountOffset);
  row.FinalSign = message.U8(kFinalSignOffset);
  row.FinalAmount = message.U64LE(kFinalAmountOffset);
  row.LevelNumber = message.U8(kLevelOffset);
  row.HandOutcome = message.U8(kHandOutcomeOffset);
  row.RoundOutcome = message.U8(kRoundOutcomeOffset);
  row.Subtotal = message.U64LE(kSubtotalOffset);
  row.CoinCap = message.U8(kCoinCapOffset);
  row.ResultText = ReadCharTextPastEnd(message, kResultText);
  return row;
}

NetMessage HandResultRow::Build() const {
  NetMessage message;
  message.SetCode(kHandResultRow);
  message.SetSeatBit(SeatBit);
  message.SetU32BE(kBaseStakeOffset, BaseStake);
  message.SetSubCode(CoinKind);
  message.SetU8(kCardsLeftOffset, CardsLeft);
  WriteWireCards(message, kLeftCardsOffset, LeftCards);
  message.SetU8(kPlaceOffset, Place);
  message.SetU8(kTotalSignOffset, TotalSign);
  message.SetU64LE(kTotalAmountOffset, TotalAmount);
  message.SetU8(kFinalSignOffset, FinalSign);
  message.SetU64LE(kFinalAmountOffset, FinalAmount);
  message.SetU8(kLevelOffset, LevelNumber);
  message.SetU8(kHandOutcomeOffset, HandOutcome);
  message.SetU8(kRoundOutcomeOffset, RoundOutcome);
  message.SetU64LE(kSubtotalOffset, Subtotal);
  message.SetU8(kCoinCapOffset, CoinCap);
  // Writes whole characters within the twenty bytes, so a last character that Parse completed from
  // byte 116 does not fit and is left out.
  WriteText(message, kResultText, ResultText);
  return message;
}

}  // namespace kelmar::msg
