#pragma once
// The card side of the game state: the seats' card records, the play to
// beat, the cards shown in front of each seat, the flags of one own turn and
// the picture-id tables.
#include <array>
#include <cstdint>

#include "shared/picture_ids.h"
#include "rules/rules.h"
#include "shared/seat_record.h"
#include "shared/seats.h"

namespace kelmar {

struct PlayState {
  // `custom`: by relative seat, 0 the own seat.
  std::array<SeatRecord, kSeatCount> custom{};
  LastPlay Last;
  TrickTable TrickCards{};
  TrickTable PrevTrickCards{};
  // Cards each of relative seats 1..5 has played this hand; element 0 unused.
  std::array<std::int16_t, kSeatCount> PlayedCardCount{};
  // The resting Top of the own hand; a card above it is raised.
  std::int16_t OwnHandTop = 0;

  bool MyTurn = false;
  bool CanPlay = false;
  bool MustAct = false;
  bool MustLead = false;
  std::int16_t HintCursor = 0;
  bool OwnPlaySent = false;
  std::int16_t FinishCount = 0;
  bool SortArmed = false;
  bool LastTrickAllowed = false;
  bool HandInProgress = false;
  // What the last rules check left for the play command.
  RulesResults Rules;

  PictureIds Ids;

  // --- The deal ----------------------------------------------------------------
  // The hand's number from the deal, sent back when reconnecting into it.
  std::int32_t GameNumber = 0;
};

}  // namespace kelmar
