#pragma once
// The six result rows of a finished hand from a compact table of outcomes:
// one SeatOutcome per seat (seat s is bit 1 << s), everything a test does not
// name left as a plain won hand inside a round.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "shared/messages/result.h"
#include "shared/seats.h"

namespace kelmar::test {

struct SeatOutcome {
  std::uint8_t Hand = 1;   // 1 won, 2 lost, 0 drawn
  std::uint8_t Round = 0;  // 0 the round goes on, 1 won, 2 lost
  std::uint8_t FinalSign = 1;
  std::uint64_t Final = 100;
  std::uint8_t TotalSign = 1;
  std::uint64_t Total = 100;
  std::uint8_t Place = 1;
  std::uint8_t CardsLeft = 0;  // the row names this many cards, at most nine of them real
  std::uint8_t Level = 3;
  std::string Text{};  // the result text, shown when the round is over
  std::uint8_t CoinKind = 1;
};

using HandOutcomes = std::array<SeatOutcome, kSeatCount>;

// The row of seat s, as fields to change further. Its remaining cards are
// the threes, fours, ... of diamonds, as many as it holds.
inline msg::HandResultRow ResultRowFields(int seat, const SeatOutcome& o, std::uint32_t baseStake = 100) {
  msg::HandResultRow row;
  row.SeatBit = static_cast<std::uint8_t>(1 << seat);
  row.BaseStake = baseStake;
  row.CoinKind = o.CoinKind;
  row.CardsLeft = o.CardsLeft;
  for (int j = 0; j < std::min<int>(o.CardsLeft, kHandSize); ++j) {
    row.LeftCards[static_cast<std::size_t>(j)] = WireCard{static_cast<std::uint8_t>(3 + j), 0, 1, 0};
  }
  row.Place = o.Place;
  row.TotalSign = o.TotalSign;
  row.TotalAmount = o.Total;
  row.FinalSign = o.FinalSign;
  row.FinalAmount = o.Final;
  row.LevelNumber = o.Level;
  row.HandOutcome = o.Hand;
  row.RoundOutcome = o.Round;
  row.Subtotal = o.Final;
  row.ResultText = o.Text;
  return row;
}

inline NetMessage ResultRowOf(int seat, const SeatOutcome& o, std::uint32_t baseStake = 100) {
  return ResultRowFields(seat, o, baseStake).Build();
}

// All six, in seat order.
inline std::array<NetMessage, kSeatCount> SixResultRows(const HandOutcomes& outcomes,
                                                        std::uint32_t baseStake = 100) {
  std::array<NetMessage, kSeatCount> rows;
  for (int s = 0; s < kSeatCount; ++s)
    rows[static_cast<std::size_t>(s)] = ResultRowOf(s, outcomes[s], baseStake);
  return rows;
}

// Every seat with the same outcome.
inline HandOutcomes AllSeats(const SeatOutcome& outcome) {
  HandOutcomes outcomes;
  outcomes.fill(outcome);
  return outcomes;
}

}  // namespace kelmar::test
