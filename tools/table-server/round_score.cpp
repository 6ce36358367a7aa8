/*
 * Turns a finished hand into one result line per seat and carries the round's totals from call to
 * call. The kHandsPerRound-th call also fills in the round's outcome and then resets the counters,
 * so each hand must be scored exactly once.
 */
#include "table-server/round_score.h"

namespace kelmar {

HandResult RoundScore::Score(const HandPlay& hand) {
  HandResult result;
  const int winners = hand.WinningTeam();
  if (winners >= 0) ++teamHandsWon_[winners];
  ++handsInRound_;
  const bool roundOver = handsInRound_ >= kHandsPerRound;
  // Three hands with a winner each can't tie: 2 to 1 gives team 0.
  const int roundWinners = teamHandsWon_[0] > teamHandsWon_[1] ? 0 : 1;

  for (int seat = 0; seat < kSeatCount; ++seat) {
    SeatResult& line = result[seat];
    const bool won = TeamOf(seat) == winners;
    line.Place = static_cast<std::uint8_t>(hand.Place(seat));
    line.LeftCards = hand.Hand(seat);
    line.HandOutcome = won ? kHandWon : kHandLost;
    line.FinalPositive = won;
    line.FinalAmount = baseStake_;
    // Widened before the minus, since negating the unsigned stake would wrap.
    roundTotal_[seat] += won ? std::int64_t{baseStake_} : -std::int64_t{baseStake_};
    line.TotalPositive = roundTotal_[seat] > 0;
    line.TotalAmount =
        static_cast<std::uint64_t>(roundTotal_[seat] < 0 ? -roundTotal_[seat] : roundTotal_[seat]);
    if (roundOver) {
      const bool wonRound = TeamOf(seat) == roundWinners;
      line.RoundOutcome = wonRound ? kRoundWon : kRoundLost;
      line.ResultText = wonRound ? "本局获胜" : "本局落败";
    }
  }

  if (roundOver) {
    handsInRound_ = 0;
    teamHandsWon_ = {};
    roundTotal_ = {};
  }
  return result;
}

}  // namespace kelmar
