#pragma once
// The play command (code 7, byte 15 = 2) for an accepted selection, and the
// order its cards go out and are shown in.
//
//   17       the card count c          18  the play type
//   20..     one flag nibble a card, in the sorted order
//   32 + 4k  card k as a WireCard, its stands-for byte filled for every card
//            with a wild nibble
#include <cstddef>
#include <cstdint>

#include "rules/rules.h"
#include "shared/net_message.h"

namespace kelmar {

inline constexpr std::size_t kPlayCountOffset = 17;
inline constexpr std::size_t kPlayTypeOffset = 18;
inline constexpr std::size_t kPlayFlagsOffset = 20;
inline constexpr std::size_t kPlayCardsOffset = 32;

struct PlayCommandBuild {
  NetMessage Command;
  // The cards with their pictures in the order of the command's cards.
  PlayEntries Entries{};
  int Count = 0;
};

// selection: the count raised cards in slot order; rules: as the check of
// this selection left them. A wild card is sent standing for the play's
// lowest value: the comparison's DecidingValue when the play beat one, else
// (a free lead) the lowest value of the sorted cards.
PlayCommandBuild BuildPlayCommand(std::uint8_t ownSeatBit, const PlayEntries& selection, int count, int type,
                                  bool beats, const RulesResults& rules);

// The stands-for byte the command carries for card k of its final order.
std::uint8_t SentStandsFor(const NetMessage& command, int k);

}  // namespace kelmar
