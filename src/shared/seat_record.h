#pragma once
// The per-seat records of the table, kept by relative seat: the card side
// (SeatRecord, in `custom`), the player's details (PlayerInfo, in `Players`),
// the play to beat and the tables of cards shown in front of each seat.
#include <array>
#include <cstdint>
#include <string>

#include "shared/cards.h"
#include "shared/seats.h"

namespace kelmar {

inline constexpr std::int16_t kNoPicture = -1;

struct CardSlot {
  CardValue Value = 0;
  // The item of the seat's card-image array that shows this card.
  std::int16_t PictureItem = kNoPicture;
};

struct SeatRecord {
  std::string name;       // account name; empty = empty seat
  std::uint8_t seat = 0;  // seat bit 1..32; 0 = not known
  std::int16_t CardRowLeft = 0;
  std::int16_t CardRowTop = 0;
  // For the own seat slots 0 .. CardsHeld - 1 are the hand, highest first;
  // values at or above the count are stale.
  std::array<CardSlot, kHandSize> Slots{};
  std::int16_t CardsHeld = 0;
  std::int16_t FinishingPlace = 0;  // 1..6 once the seat has played out
  std::int16_t HandsWon = 0;
  std::int16_t HandsLost = 0;
  std::int16_t HandsDrawn = 0;
};

// Texts are UTF-8 here; the eight-byte amounts are unsigned integers held as
// doubles (exact up to 2^53).
struct PlayerInfo {
  std::string Nickname;
  std::string FaceCode;
  std::uint8_t Sex = 0;  // non-zero = male
  std::string HomeArea;
  double Points = 0;
  double Credit = 0;
  double Coins = 0;
  double Extra1 = 0;
  std::string LevelText;
  double Extra2 = 0;
  double Extra3 = 0;
  double Extra4 = 0;
  std::int32_t Logins = 0;
  std::int32_t Disconnects = 0;
  std::int32_t Wins = 0;
  std::int32_t Losses = 0;
  std::string Account;
  std::string Title;
  std::string ExtraText1;
  std::string ExtraText2;
  double TailNumber = 0;
};

// The play that must be beaten. Its cards carry only value and suit
// (value + suit nibble * 65536); entries past the count are 0 or stale.
struct LastPlay {
  std::int16_t LastPlayType = 0;  // 0 = free lead, else the play's card count
  std::int16_t LastPlayCount = 0;
  std::array<CardValue, kHandSize> LastPlayCards{};
  std::int16_t LastPlaySeat = 0;  // relative seat
};

// The type of `TrickCards` and `PrevTrickCards`: card-image items shown in
// front of each relative seat, in play order; entry kTrickCountEntry holds
// how many there are.
inline constexpr int kTrickEntries = 10;
inline constexpr int kTrickCountEntry = 9;
using TrickTable = std::array<std::array<std::int16_t, kTrickEntries>, kSeatCount>;

}  // namespace kelmar
