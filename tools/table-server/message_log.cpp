#include "table-server/message_log.h"

#include <cstdio>
#include <span>

#include "shared/messages/chat.h"
#include "shared/seats.h"
#include "shared/text.h"
#include "table-server/client_messages.h"

namespace kelmar {
namespace {

std::string Seat(const NetMessage& message, std::size_t offset) {
  const std::uint8_t bit = message.U8(offset) & kSeatBitMask;
  return bit == 0 ? std::string("-") : std::to_string(SeatFromBit(bit));
}

std::string Token(const NetMessage& message) {
  char text[8];
  const TokenBytes token = message.ServerToken();
  std::snprintf(text, sizeof text, "%02x%02x", token[0], token[1]);
  return text;
}

// Account names are one byte per character; anything but plain ASCII is
// shown as an escape so the log stays one line.
std::string Printable(const NetMessage& message, std::size_t first, std::size_t size) {
  std::string text;
  for (std::size_t i = first; i < first + size; ++i) {
    const std::uint8_t byte = message.U8(i);
    if (byte == 0) break;
    if (byte > 0x20 && byte < 0x7F) {
      text.push_back(static_cast<char>(byte));
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      text += escape;
    }
  }
  return text;
}

// A chat line's fields; control characters in the text become escapes, so
// the log stays one line.
std::string ChatFields(const NetMessage& message) {
  const msg::Chat chat = msg::Chat::Parse(message);
  std::string text;
  for (char c : chat.Text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
      text += escape;
    } else {
      text.push_back(c);
    }
  }
  const auto seat = [](std::uint8_t bit) {
    bit &= kSeatBitMask;
    return bit == 0 ? std::string("-") : std::to_string(SeatFromBit(bit));
  };
  return " chat seat=" + seat(chat.SenderSeatBit) + " private=" + (chat.Private ? "1" : "0") +
         " target=" + seat(chat.TargetSeatBit) + (chat.Phrase ? " phrase" : " text=" + text);
}

std::vector<CardValue> Cards(const NetMessage& message, std::size_t first, int count) {
  std::vector<CardValue> cards;
  for (int k = 0; k < count && k < kHandSize; ++k)
    cards.push_back(CardFromWire(ReadWireCard(message, first + 4 * k)));
  return cards;
}

std::string Received(const NetMessage& message) {
  const std::string code = "recv code=" + std::to_string(message.Code());
  switch (message.Code()) {
    case kLoginMessage:
      return code + " login name=" + Printable(message, 16, 16);
    case kReconnectMessage:
      return code + " reconnect name=" + Printable(message, 16, 16) +
             " game=" + std::to_string(message.GameNumber()) + " token=" + Token(message);
    case kKeepAliveMessage:
      return code + " keep-alive seat=" + Seat(message, 6);
    case kChatMessage:
      return code + ChatFields(message);
    case kReadyMessage:
      if (message.SubCode() == kReadySubCode)
        return code + " ready seat=" + Seat(message, 6) + " token=" + Token(message);
      if (message.SubCode() == kLeaveSubCode) return code + " leave seat=" + Seat(message, 6);
      break;
    case kPlayCommand:
      if (message.SubCode() == kPlaySubCode) {
        return code + " play seat=" + Seat(message, 6) + " count=" + std::to_string(message.U8(17)) +
               " type=" + std::to_string(message.U8(18)) + " cards=" + CardsText(PlayCommandCards(message)) +
               " token=" + Token(message);
      }
      if (message.SubCode() == kPassSubCode)
        return code + " pass seat=" + Seat(message, 6) + " token=" + Token(message);
      break;
    default:
      break;
  }
  return code + " sub=" + std::to_string(message.SubCode()) + " seat=" + Seat(message, 6);
}

std::string Sent(const NetMessage& message) {
  const std::string code = "send code=" + std::to_string(message.Code());
  switch (message.Code()) {
    case kLoginReply:
      return code + " login-reply result=" + std::to_string(message.SubCode()) +
             " timeout-limit=" + std::to_string(message.U8(10) - 1) +
             " turn=" + std::to_string(message.U8(11));
    case kPlayerInfoMessage:
      return code + " player-info seat=" + Seat(message, 226) + " account=" + Printable(message, 168, 16) +
             " coins=" + std::to_string(message.U64LE(96)) + " ready=" + std::to_string(message.U8(208));
    case kTableStatusMessage:
      return code + " table-status sub=" + std::to_string(message.SubCode()) +
             " round-finished=" + std::to_string(message.U8(26));
    case kPlayerReadyMessage:
      return code + " player-ready account=" + Printable(message, 16, 16);
    case kDealMessage:
      return code + " deal seat=" + Seat(message, 6) + " game=" + std::to_string(message.GameNumber()) +
             " cards=" + CardsText(Cards(message, 16, kHandSize));
    case kTurnMessage:
      return code + " turn actor=" + Seat(message, 6) + " next=" + Seat(message, 11) +
             " state=" + std::to_string(message.SubCode()) +
             " cards=" + CardsText(Cards(message, 20, message.U8(17))) +
             " seconds=" + std::to_string(message.U8(255));
    case kHandResultRow:
      return code + " result seat=" + Seat(message, 6) + " place=" + std::to_string(message.U8(56)) +
             " outcome=" + std::to_string(message.U8(76)) + " round=" + std::to_string(message.U8(77)) +
             " final=" + (message.U8(66) == 1 ? "+" : "-") + std::to_string(message.U64LE(67)) +
             " left=" + CardsText(Cards(message, 20, message.U8(16)));
    case kTableClosedMessage:
      return code + " table-closed reason=" +
             ReadGbkField(std::span<const std::uint8_t>(message.Bytes()).subspan(16, 200));
    case kReconnectReply:
      return code + " reconnect-reply result=" + std::to_string(message.SubCode());
    case kChatMessage:
      return code + ChatFields(message);
    default:
      return code + " sub=" + std::to_string(message.SubCode());
  }
}

}  // namespace

std::string CardText(CardValue card) {
  static constexpr char kValues[] = "???3456789TJQKA23";
  const std::uint8_t value = ValueOf(card);
  std::string text;
  if (value == kSmallJoker) {
    text = "SJ";
  } else if (value == kBigJoker) {
    text = "BJ";
  } else {
    text.push_back(value < sizeof kValues - 1 ? kValues[value] : '?');
    switch (SuitBitOf(card) & 0x0F) {
      case kDiamonds:
        text.push_back('D');
        break;
      case kClubs:
        text.push_back('C');
        break;
      case kHearts:
        text.push_back('H');
        break;
      case kSpades:
        text.push_back('S');
        break;
      default:
        text.push_back('?');
        break;
    }
  }
  if (IsWild(card)) text.push_back('*');
  if (StandsForOf(card) != 0) text += "=" + std::to_string(StandsForOf(card));
  return text;
}

std::string CardsText(const std::vector<CardValue>& cards) {
  if (cards.empty()) return "-";
  std::string text;
  for (CardValue card : cards) {
    if (!text.empty()) text.push_back(',');
    text += CardText(card);
  }
  return text;
}

std::string DescribeMessage(const NetMessage& message, Direction direction) {
  return direction == Direction::Received ? Received(message) : Sent(message);
}

}  // namespace kelmar
