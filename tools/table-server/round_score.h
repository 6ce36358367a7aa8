#pragma once
// The score of a finished hand and of the round of three hands it belongs to.
// Kept simple: each seat of the team that played out first wins the base
// stake, each seat of the other team loses it; after the round's last hand
// the team that won more of its hands wins the round.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "table-server/hand_play.h"

namespace kelmar {

inline constexpr int kHandsPerRound = 3;

inline constexpr std::uint8_t kHandWon = 1;
inline constexpr std::uint8_t kHandLost = 2;
inline constexpr std::uint8_t kRoundGoesOn = 0;
inline constexpr std::uint8_t kRoundWon = 1;
inline constexpr std::uint8_t kRoundLost = 2;

// One seat's line of the result, as its result row carries it.
struct SeatResult {
  std::uint8_t Place = 0;
  std::vector<CardValue> LeftCards;
  bool FinalPositive = false;
  std::uint64_t FinalAmount = 0;  // this hand's coins won or lost
  bool TotalPositive = false;
  std::uint64_t TotalAmount = 0;  // the round's total so far, a magnitude
  std::uint8_t HandOutcome = 0;
  std::uint8_t RoundOutcome = kRoundGoesOn;
  std::string ResultText;  // UTF-8, shown when the round is over
};

using HandResult = std::array<SeatResult, kSeatCount>;

class RoundScore {
 public:
  explicit RoundScore(std::uint32_t baseStake) : baseStake_(baseStake) {}

  std::uint32_t BaseStake() const { return baseStake_; }
  // Hands of the current round already scored (0 between rounds).
  int HandsInRound() const { return handsInRound_; }

  // Scores a hand that is over, and closes the round after its last hand.
  HandResult Score(const HandPlay& hand);

 private:
  std::uint32_t baseStake_;
  int handsInRound_ = 0;
  std::array<int, 2> teamHandsWon_{};
  std::array<std::int64_t, kSeatCount> roundTotal_{};
};

}  // namespace kelmar
