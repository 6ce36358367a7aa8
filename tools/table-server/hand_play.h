#pragma once
// One hand between the six seats: whose turn it is, the play to beat, the
// tricks and the finishing places. Seats are absolute (0..5); seats of one
// parity form a team, so partners and opponents alternate.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "shared/seat_record.h"
#include "table-server/deck.h"

namespace kelmar {

// The trick states a turn message carries.
inline constexpr int kTrickFollow = 0;     // the trick goes on
inline constexpr int kTrickLead = 1;       // a new trick, led by its winner
inline constexpr int kTrickLeadOn = 9;     // a new trick, led by the next seat: the winner has played out
inline constexpr int kTrickHandOver = 10;  // the hand's last play

enum class PlayRefusal : std::uint8_t {
  None,
  HandOver,
  NotYourTurn,
  BadCount,
  NotHeld,
  NotAPlay,
  DoesNotBeat,
  MustLead,  // a pass on a free lead
};

std::string_view RefusalText(PlayRefusal refusal);

inline constexpr int TeamOf(int seat) { return seat % 2; }

class HandPlay {
 public:
  HandPlay(const SeatHands& hands, int leader);

  int TurnSeat() const { return turn_; }
  // The state of the trick at the turn now beginning; kTrickHandOver once
  // the hand has ended.
  int TrickState() const { return trickState_; }
  bool Over() const { return winningTeam_ >= 0; }
  int WinningTeam() const { return winningTeam_; }
  // LastPlaySeat holds an absolute seat; type 0 is a free lead.
  const LastPlay& ToBeat() const { return toBeat_; }
  const std::vector<CardValue>& Hand(int seat) const { return hands_[seat]; }
  // 1..6; 0 while the seat still plays and the hand goes on.
  int Place(int seat) const { return places_[seat]; }

  // cards as a play command carries them (stands-for values allowed). The
  // play type is left in playType when the play is taken.
  PlayRefusal Play(int seat, const std::vector<CardValue>& cards, int& playType);
  PlayRefusal Pass(int seat);

 private:
  PlayRefusal CheckPlay(int seat, const std::vector<CardValue>& cards, std::vector<std::size_t>& handIndexes,
                        int& playType) const;
  void Finish(int seat);
  void PlaceTheRest(int lastActor);
  void Advance(int actor);

  SeatHands hands_;
  std::array<int, kSeatCount> places_{};
  int finished_ = 0;
  int turn_ = 0;
  int lastPlayer_ = 0;
  int trickState_ = kTrickLead;
  int winningTeam_ = -1;
  LastPlay toBeat_{};
};

}  // namespace kelmar
