#pragma once
// The play command (msg::PlayCommand) for an accepted selection, and the
// order its cards go out and are shown in: one flag nibble a card in the
// sorted order, then the cards, the stands-for byte filled for every card
// with a wild nibble.
#include <cstddef>
#include <cstdint>

#include "rules/rules.h"
#include "shared/net_message.h"

namespace kelmar {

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
