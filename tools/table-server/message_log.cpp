/*
 * Turns one wire message into one line of log text. DescribeMessage picks Received or Sent by
 * direction; each of those switches on the message code, parses the body with the matching type
 * and joins the fields as key=value pairs. A code without a case still gives a line with its bare
 * numbers. Names and chat text are escaped on the way, and nothing is kept between calls.
 */
#include "table-server/message_log.h"

#include <cstdio>

#include "shared/messages/chat.h"
#include "shared/messages/hand.h"
#include "shared/messages/login.h"
#include "shared/messages/result.h"
#include "shared/messages/seating.h"
#include "shared/messages/table.h"
#include "shared/seats.h"
#include "shared/text.h"
#include "test-plugin/props_wire.h"

namespace kelmar {
namespace {

// Bits outside the seat mask are dropped silently here, unlike in ChatSeat; when no seat bit is
// left the result is "-".
std::string Seat(std::uint8_t seatBit) {
  const std::uint8_t bit = seatBit & kSeatBitMask;
  return bit == 0 ? std::string("-") : std::to_string(SeatFromBit(bit));
}

// Two bytes as four lowercase hex digits with leading zeros kept, so 0x0a and 0xff read "0aff".
std::string Token(const NetMessage& message) {
  char text[8];
  const TokenBytes token = message.ServerToken();
  std::snprintf(text, sizeof text, "%02x%02x", token[0], token[1]);
  return text;
}

// Account names are one byte per character; anything but plain ASCII is
// shown as an escape of its wire byte so the log stays one line.
std::string Printable(std::string_view utf8) {
  std::string text;
  // The name is UTF-8 in memory, so it is turned into GBK first; a two-byte character then gives
  // two escapes, such as \xc4\xe3.
  for (char c : Utf8ToGbk(utf8)) {
    // Where char is signed, 0xC4 would otherwise be negative, fail the range test for the wrong
    // reason and widen to ffffffc4 in the escape.
    const std::uint8_t byte = static_cast<std::uint8_t>(c);
    // The space (0x20) is escaped too, so a name stays one word in a line whose fields are parted
    // by spaces.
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

// A phrase id's bytes, each as its decimal value.
std::string PhraseDigits(const msg::Chat& chat) {
  std::string digits;
  for (std::uint8_t d : chat.PhraseId) {
    // A byte above 9 goes in parentheses so that it can't be read as two digits: 1, 12, 3 gives
    // "1(12)3".
    digits += d <= 9 ? std::string(1, static_cast<char>('0' + d)) : "(" + std::to_string(d) + ")";
  }
  return digits;
}

// A chat message's seat byte: "-" for 0, the seat of one seat bit, else the
// byte itself, so that a stray bit shows.
std::string ChatSeat(std::uint8_t byte) {
  if (byte == 0) return "-";
  // byte & (byte - 1) clears the lowest set bit, so 0 means a single bit: 0x04 & 0x03 is 0, while
  // 0x06 & 0x05 leaves 0x04 and the byte is shown as "0x06". Zero would pass this test as well,
  // which is why it is handled first.
  if ((byte & kSeatBitMask) == byte && (byte & (byte - 1)) == 0) return std::to_string(SeatFromBit(byte));
  char text[8];
  std::snprintf(text, sizeof text, "0x%02x", byte);
  return text;
}

// A chat line's fields; control characters in the text become escapes, so
// the log stays one line.
std::string ChatFields(const NetMessage& message) {
  const msg::Chat chat = msg::Chat::Parse(message);
  std::string text;
  for (char c : chat.Text) {
    // Bytes from 0x80 up pass unchanged, so text beyond ASCII stays readable. The unsigned cast is
    // needed for that: as signed values they would compare below 0x20 and be escaped.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
      text += escape;
    } else {
      text.push_back(c);
    }
  }
  // The sender goes through Seat, the clicked and target seats through ChatSeat, so stray bits
  // show only in the latter two. A phrase prints its id in place of the text.
  return " chat seat=" + Seat(chat.SenderSeatBit) + " private=" + (chat.Private ? "1" : "0") +
         " clicked=" + ChatSeat(chat.ClickedSeatBit) + " target=" + ChatSeat(chat.TargetSeatBit) +
         (chat.Phrase ? " phrase=" + PhraseDigits(chat) : " text=" + text);
}

// Stops at kHandSize whatever count the message states, so a count field can't drive the read
// beyond a full hand. A count of 0 gives an empty list, which CardsText shows as "-".
std::vector<CardValue> Cards(const msg::WireCards& wire, int count) {
  std::vector<CardValue> cards;
  for (int k = 0; k < count && k < kHandSize; ++k)
    cards.push_back(CardFromWire(wire[static_cast<std::size_t>(k)]));
  return cards;
}

// A case returns as soon as it knows the message; a subcode it doesn't know breaks out to the
// general line at the end. Login and reconnect print chosen fields only: dumping the whole body
// here would put the ticket in the log.
std::string Received(const NetMessage& message) {
  const std::string code = "recv code=" + std::to_string(message.Code());
  switch (message.Code()) {
    case kLoginMessage:
      return code + " login name=" + Printable(msg::Login::Parse(message).Name);
    case kReconnectMessage:
      return code + " reconnect name=" + Printable(msg::Reconnect::Parse(message).Credentials.Name) +
             " game=" + std::to_string(message.GameNumber()) + " token=" + Token(message);
    case kKeepAliveMessage:
      return code + " keep-alive seat=" + Seat(message.SeatBit()) + " token=" + Token(message);
    case kChatMessage:
      // Prop notices share the chat code and can be told apart only after parsing, so they are
      // tested before the message is shown as chat.
      if (const msg::Chat chat = msg::Chat::Parse(message); chat.IsPropNotice())
        return code + " props-notice kind=" + std::to_string(chat.Kind) + " seat=" + Seat(message.SeatBit());
      return code + ChatFields(message);
    case kReadyMessage:
      if (message.SubCode() == kReadySubCode)
        return code + " ready seat=" + Seat(message.SeatBit()) + " token=" + Token(message);
      if (message.SubCode() == kLeaveSubCode) return code + " leave seat=" + Seat(message.SeatBit());
      break;
    case kPlayCommand:
      if (message.SubCode() == kPlaySubCode) {
        // The count is logged as the client sent it while the card list is capped, so a count
        // above kHandSize stands beside at most kHandSize cards.
        const msg::PlayCommand play = msg::PlayCommand::Parse(message);
        return code + " play seat=" + Seat(play.SeatBit) + " count=" + std::to_string(play.Count) +
               " type=" + std::to_string(play.PlayType) +
               " cards=" + CardsText(Cards(play.Cards, play.Count)) + " token=" + Token(message);
      }
      if (message.SubCode() == kPassSubCode)
        return code + " pass seat=" + Seat(message.SeatBit()) + " token=" + Token(message);
      break;
    default:
      break;
  }
  return code + " sub=" + std::to_string(message.SubCode()) + " seat=" + Seat(message.SeatBit());
}

// Unlike in Received, no case breaks out of the switch: an unknown code ends in the default, which
// shows the subcode but no seat.
std::string Sent(const NetMessage& message) {
  const std::string code = "send code=" + std::to_string(message.Code());
  switch (message.Code()) {
    case kLoginReply: {
      const msg::LoginReply reply = msg::LoginReply::Parse(message);
      return code + " login-reply result=" + std::to_string(reply.Result) +
             " timeout-limit=" + std::to_string(reply.TimeoutLimit) +
             " turn=" + std::to_string(reply.TurnSeconds);
    }
    case kPlayerInfoMessage: {
      const msg::PlayerInfo info = msg::PlayerInfo::Parse(message);
      return code + " player-info seat=" + Seat(info.SeatBit) + " account=" + Printable(info.Account) +
             " coins=" + std::to_string(info.Coins) + " ready=" + std::to_string(info.Ready ? 1 : 0);
    }
    case kTableStatusMessage:
      return code + " table-status sub=" + std::to_string(message.SubCode()) +
             " round-finished=" + std::to_string(msg::TableStatus::Parse(message).RoundFinished);
    case kPlayerReadyMessage:
      return code + " player-ready account=" + Printable(msg::PlayerReady::Parse(message).Account);
    case kDealMessage: {
      const msg::Deal deal = msg::Deal::Parse(message);
      return code + " deal seat=" + Seat(deal.SeatBit) + " game=" + std::to_string(deal.GameNumber) +
             " cards=" + CardsText(Cards(deal.Cards, kHandSize));
    }
    case kTurnMessage: {
      const msg::Turn turn = msg::Turn::Parse(message);
      return code + " turn actor=" + Seat(turn.ActorSeatBit) + " next=" + Seat(turn.NextSeatBit) +
             " state=" + std::to_string(turn.TrickState) +
             " cards=" + CardsText(Cards(turn.Cards, turn.PlayedCount)) +
             " seconds=" + std::to_string(turn.Seconds);
    }
    case kHandResultRow: {
      // Sign and magnitude are separate fields; any sign other than kPositive prints as a minus,
      // so an amount of 0 can read "-0".
      const msg::HandResultRow row = msg::HandResultRow::Parse(message);
      return code + " result seat=" + Seat(row.SeatBit) + " place=" + std::to_string(row.Place) +
             " outcome=" + std::to_string(row.HandOutcome) + " round=" + std::to_string(row.RoundOutcome) +
             " final=" + (row.FinalSign == msg::HandResultRow::kPositive ? "+" : "-") +
             std::to_string(row.FinalAmount) + " left=" + CardsText(Cards(row.LeftCards, row.CardsLeft));
    }
    case kTableClosedMessage:
      return code + " table-closed reason=" + msg::TableClosed::Parse(message).Reason;
    // The answer is the subcode itself, so no body is parsed.
    case kReconnectReply:
      return code + " reconnect-reply result=" + std::to_string(message.SubCode());
    case kChatMessage:
      return code + ChatFields(message);
    case kPropMessage:
      // Read straight from the raw bytes at an offset that props_wire defines, not through a msg
      // type.
      return code + " props-message what=" + std::to_string(message.Bytes()[props_wire::kWhatOffset]);
    case kPropScoreMessage: {
      std::string gold;
      for (const props_wire::SeatScore& seat : props_wire::ReadPropScore(message.Bytes()))
        gold += (gold.empty() ? "" : ",") + std::to_string(seat.Gold);
      return code + " props-score gold=" + gold;
    }
    default:
      return code + " sub=" + std::to_string(message.SubCode());
  }
}

}  // namespace

std::string CardText(CardValue card) {
  // Indexed by card value: the question marks fill 0 to 2, 10 is T, 14 is A, 15 is 2, and 16
  // prints as 3 just as value 3 does.
  static constexpr char kValues[] = "???3456789TJQKA23";
  const std::uint8_t value = ValueOf(card);
  std::string text;
  if (value == kSmallJoker) {
    text = "SJ";
  } else if (value == kBigJoker) {
    text = "BJ";
  } else {
    // sizeof counts the closing zero byte, so the valid indexes are 0 to 16 and a larger value
    // prints "?".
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
  // Appended as a number, not as a card letter: a card standing for 11 ends in "=11", not "=J".
  if (StandsForOf(card) != 0) text += "=" + std::to_string(StandsForOf(card));
  return text;
}

std::string CardsText(const std::vector<CardValue>& cards) {
  // The dash keeps an empty list visible as a field value.
  if (cards.empty()) return "-";
  std::string text;
  for (CardValue card : cards) {
    if (!text.empty()) text.push_back(',');
    text += CardText(card);
  }
  return text;
}

// A wrong direction still gives a line, but a code without a case on that side loses its named
// fields.
std::string DescribeMessage(const NetMessage& message, Direction direction) {
  return direction == Direction::Received ? Received(message) : Sent(message);
}

}  // namespace kelmar
