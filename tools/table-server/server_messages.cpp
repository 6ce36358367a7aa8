/*
 * Turns seats, cards and results into NetMessage objects for TableCore to send. A function usually
 * fills a message struct and lets its Build lay out the bytes, while the two props messages are
 * written through props_wire straight into the message. Helpers first cut card lists and ints down
 * to what the fields carry, so a number that is too large ends at the limit instead of wrapping.
 * No state is kept between calls, and TableCore::Send stamps the token afterwards.
 */
#include "table-server/server_messages.h"

#include <algorithm>

#include "shared/messages/hand.h"
#include "shared/messages/login.h"
#include "shared/messages/result.h"
#include "shared/messages/seating.h"
#include "shared/messages/table.h"
#include "table-server/hand_play.h"
#include "test-plugin/props_wire.h"

namespace kelmar {
namespace {

// The first nine cards; the places after them stay empty.
msg::WireCards ToWireCards(const std::vector<CardValue>& cards) {
  msg::WireCards wire{};
  const std::size_t n = std::min(cards.size(), wire.size());
  for (std::size_t k = 0; k < n; ++k) wire[k] = WireFromCard(cards[k]);
  return wire;
}

// Capped before the cast, since a bare cast would wrap: 256 cards would read as 0, which means a
// pass in a turn message.
std::uint8_t CardCount(const std::vector<CardValue>& cards) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(cards.size(), kHandSize));
}

// Saturates at both ends: -5 becomes 0 and 300 becomes 255, where a plain cast would give 251 and
// 44.
std::uint8_t ClampByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

NetMessage LoginReplyMessage(std::uint8_t result, int turnSeconds, int timeoutLimit, std::string_view adUrl) {
  msg::LoginReply reply;
  reply.Result = result;
  reply.TurnSeconds = ClampByte(turnSeconds);
  reply.TimeoutLimit = static_cast<std::int16_t>(std::clamp(timeoutLimit, -1, 254));
  reply.AdPageUrl = std::string(adUrl);
  return reply.Build();
}

NetMessage PlayerInfoMessage(const SeatProfile& profile, std::uint8_t ownSeatBit, std::uint8_t seatBit,
                             bool ready, bool propsOn) {
  msg::PlayerInfo info;
  info.OwnSeatBit = ownSeatBit;
  info.Nickname = profile.Nickname;
  info.FaceCode = profile.FaceCode;
  info.Sex = profile.Sex;
  info.HomeArea = profile.HomeArea;
  info.Points = profile.Points;
  info.Coins = profile.Coins;
  info.LevelText = LevelTitle(profile.Level);
  info.Logins = profile.Logins;
  info.Wins = profile.Wins;
  info.Losses = profile.Losses;
  info.Account = profile.Account;
  info.Title = profile.Title;
  info.Ready = ready;
  info.SeatBit = seatBit;
  // The wire field says the opposite of the parameter, so propsOn = false sets the flag.
  info.PropsOff = !propsOn;
  return info.Build();
}

NetMessage PropMessageFor(std::uint8_t what, std::string_view text) {
  NetMessage message;
  props_wire::WritePropMessage(message.Bytes(), what, text);
  return message;
}

NetMessage PropScoreMessage(const std::array<SeatProfile, kSeatCount>& profiles, int winningTeam) {
  constexpr std::uint32_t kChestGold = 500;
  props_wire::Score score;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Seats of the other team keep their default entry in score; the array is indexed by seat, so
    // the winners are not packed together.
    if (TeamOf(seat) != winningTeam) continue;
    score[seat] = {kChestGold, profiles[seat].Nickname + "：", "鲜花x2"};
  }
  NetMessage message;
  props_wire::WritePropScore(message.Bytes(), score);
  return message;
}

NetMessage TableStartInfoMessage(bool roundFinished) {
  msg::TableStatus status;
  status.RoundFinished = roundFinished ? 1 : 0;
  return status.Build();
}

NetMessage PlayerReadyMessage(std::string_view account) {
  msg::PlayerReady ready;
  ready.Ready = true;
  ready.Account = std::string(account);
  return ready.Build();
}

NetMessage DealMessage(std::uint8_t ownSeatBit, const std::vector<CardValue>& hand, std::int32_t gameNumber) {
  return msg::Deal{ownSeatBit, ToWireCards(hand), gameNumber}.Build();
}

NetMessage TurnMessage(std::uint8_t actorBit, std::uint8_t nextBit, int trickState, int playType,
                       const std::vector<CardValue>& cards, int seconds) {
  msg::Turn turn;
  turn.ActorSeatBit = actorBit;
  turn.NextSeatBit = nextBit;
  turn.TrickState = ClampByte(trickState);
  turn.PlayedCount = CardCount(cards);
  // A pass has no play type, so whatever the caller hands over is dropped when there are no cards.
  // PlayedCount must be set before this line reads it.
  turn.PlayType = turn.PlayedCount == 0 ? 0 : ClampByte(playType);
  turn.Cards = ToWireCards(cards);
  turn.Seconds = ClampByte(seconds);
  return turn.Build();
}

NetMessage HandResultRowMessage(std::uint8_t seatBit, std::uint32_t baseStake, int level,
                                const SeatResult& result) {
  msg::HandResultRow row;
  row.SeatBit = seatBit;
  // Keeps the top bit clear, so the stake stays positive even when read as a signed 32-bit number.
  row.BaseStake = std::min<std::uint32_t>(baseStake, 0x7FFFFFFF);
  row.CoinKind = msg::HandResultRow::kCountedInCoins;
  row.CardsLeft = CardCount(result.LeftCards);
  row.LeftCards = ToWireCards(result.LeftCards);
  row.Place = result.Place;
  // Sign and amount travel in separate fields: a loss of 100 is sign 0 with amount 100, not a
  // negative number.
  row.TotalSign = result.TotalPositive ? msg::HandResultRow::kPositive : 0;
  row.TotalAmount = result.TotalAmount;
  row.FinalSign = result.FinalPositive ? msg::HandResultRow::kPositive : 0;
  row.FinalAmount = result.FinalAmount;
  // The row carries the level as a number, unlike the player information, which carries the
  // LevelTitle text. Level 0 goes out as 1 and level 50 as 40.
  row.LevelNumber = ClampByte(std::clamp(level, 1, 40));
  row.HandOutcome = result.HandOutcome;
  row.RoundOutcome = result.RoundOutcome;
  row.Subtotal = result.TotalAmount;  // shown only in rooms with a wealth multiple
  row.ResultText = result.ResultText;
  return row.Build();
}

NetMessage TableClosedMessage(std::string_view reason) { return msg::TableClosed{std::string(reason)}.Build(); }

NetMessage ReconnectReplyMessage(std::uint8_t result) { return msg::ReconnectReply{result}.Build(); }

}  // namespace kelmar
