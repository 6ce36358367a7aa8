#include "table-server/server_messages.h"

#include <algorithm>
#include <span>

#include "shared/text.h"

namespace kelmar {
namespace {

std::span<std::uint8_t> Field(NetMessage& message, std::size_t first, std::size_t size) {
  return std::span<std::uint8_t>(message.Bytes()).subspan(first, size);
}

// One byte per character: the account names and codes are plain ASCII.
void WriteBytes(NetMessage& message, std::size_t first, std::size_t size, std::string_view text) {
  const std::size_t n = std::min(size, text.size());
  for (std::size_t i = 0; i < n; ++i) message.SetU8(first + i, static_cast<std::uint8_t>(text[i]));
}

void WriteCards(NetMessage& message, std::size_t first, const std::vector<CardValue>& cards) {
  const std::size_t n = std::min<std::size_t>(cards.size(), kHandSize);
  for (std::size_t k = 0; k < n; ++k) WriteWireCard(message, first + 4 * k, WireFromCard(cards[k]));
}

std::uint8_t ClampByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

NetMessage LoginReplyMessage(std::uint8_t result, int turnSeconds, int timeoutLimit, std::string_view adUrl) {
  NetMessage message;
  message.SetCode(kLoginReply);
  message.SetU8(10, ClampByte(timeoutLimit + 1));
  message.SetU8(11, ClampByte(turnSeconds));
  message.SetSubCode(result);
  WriteBytes(message, 16, 100, adUrl);
  return message;
}

NetMessage PlayerInfoMessage(const SeatProfile& profile, std::uint8_t ownSeatBit, std::uint8_t seatBit,
                             bool ready) {
  NetMessage message;
  message.SetCode(kPlayerInfoMessage);
  message.SetSeatBit(ownSeatBit);
  WriteGbkField(Field(message, 16, 32), profile.Nickname);
  WriteBytes(message, 48, 16, profile.FaceCode);
  message.SetU8(64, profile.Sex);
  WriteGbkField(Field(message, 72, 8), profile.HomeArea);
  message.SetU64LE(80, profile.Points);
  message.SetU64LE(88, 0);  // credit
  message.SetU64LE(96, profile.Coins);
  WriteGbkField(Field(message, 112, 16), LevelTitle(profile.Level));
  message.SetS32LE(152, profile.Logins);
  message.SetS32LE(160, profile.Wins);
  message.SetS32LE(164, profile.Losses);
  WriteBytes(message, 168, 16, profile.Account);
  WriteGbkField(Field(message, 184, 24), profile.Title);
  message.SetU8(208, ready ? 1 : 0);
  // Byte 226 is both the described seat and the low byte of the tail number.
  message.SetU8(226, seatBit);
  message.SetS32LE(234, 0);
  message.SetU8(255, 1);
  return message;
}

NetMessage TableStartInfoMessage(bool roundFinished) {
  NetMessage message;
  message.SetCode(kTableStatusMessage);
  message.SetSubCode(0);
  message.SetU8(26, roundFinished ? 1 : 0);
  return message;
}

NetMessage PlayerReadyMessage(std::string_view account) {
  NetMessage message;
  message.SetCode(kPlayerReadyMessage);
  message.SetSubCode(1);
  WriteBytes(message, 16, 16, account);
  return message;
}

NetMessage DealMessage(std::uint8_t ownSeatBit, const std::vector<CardValue>& hand, std::int32_t gameNumber) {
  NetMessage message;
  message.SetCode(kDealMessage);
  message.SetSeatBit(ownSeatBit);
  WriteCards(message, 16, hand);
  message.SetGameNumber(gameNumber);
  return message;
}

NetMessage TurnMessage(std::uint8_t actorBit, std::uint8_t nextBit, int trickState, int playType,
                       const std::vector<CardValue>& cards, int seconds) {
  NetMessage message;
  message.SetCode(kTurnMessage);
  message.SetSeatBit(actorBit);
  message.SetU8(11, nextBit);
  message.SetSubCode(ClampByte(trickState));
  const std::uint8_t count = static_cast<std::uint8_t>(std::min<std::size_t>(cards.size(), kHandSize));
  message.SetU8(17, count);
  message.SetU8(18, count == 0 ? 0 : ClampByte(playType));
  WriteCards(message, 20, cards);
  message.SetU8(255, ClampByte(seconds));
  return message;
}

NetMessage HandResultRowMessage(std::uint8_t seatBit, std::uint32_t baseStake, int level,
                                const SeatResult& result) {
  NetMessage message;
  message.SetCode(kHandResultRow);
  message.SetSeatBit(seatBit);
  message.SetU32BE(8, std::min<std::uint32_t>(baseStake, 0x7FFFFFFF));
  message.SetSubCode(1);  // the seat's money is counted in coins
  message.SetU8(16, static_cast<std::uint8_t>(std::min<std::size_t>(result.LeftCards.size(), kHandSize)));
  WriteCards(message, 20, result.LeftCards);
  message.SetU8(56, result.Place);
  message.SetU8(57, result.TotalPositive ? 1 : 0);
  message.SetU64LE(58, result.TotalAmount);
  message.SetU8(66, result.FinalPositive ? 1 : 0);
  message.SetU64LE(67, result.FinalAmount);
  message.SetU8(75, ClampByte(std::clamp(level, 1, 40)));
  message.SetU8(76, result.HandOutcome);
  message.SetU8(77, result.RoundOutcome);
  message.SetU64LE(79, result.TotalAmount);  // the subtotal; shown only in rooms with a wealth multiple
  message.SetU8(87, 0);
  WriteGbkField(Field(message, 96, 20), result.ResultText);
  return message;
}

NetMessage TableClosedMessage(std::string_view reason) {
  NetMessage message;
  message.SetCode(kTableClosedMessage);
  WriteGbkField(Field(message, 16, 200), reason);
  return message;
}

NetMessage ReconnectReplyMessage(std::uint8_t result) {
  NetMessage message;
  message.SetCode(kReconnectReply);
  message.SetSubCode(result);
  return message;
}

}  // namespace kelmar
