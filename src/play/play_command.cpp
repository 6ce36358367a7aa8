#include "play/play_command.h"

#include <algorithm>

#include "shared/messages/hand.h"

namespace kelmar {

namespace {

int LowestValue(const PlayEntries& entries, int count) {
  int lowest = ValueOf(entries[0].Card);
  for (int k = 1; k < count; ++k) {
    const int value = ValueOf(entries[k].Card);
    if (value != 0 && value < lowest) lowest = value;
  }
  return lowest;
}

}  // namespace

PlayCommandBuild BuildPlayCommand(std::uint8_t ownSeatBit, const PlayEntries& selection, int count, int type,
                                  bool beats, const RulesResults& rules) {
  PlayCommandBuild build;
  build.Count = std::clamp(count, 0, kHandSize);
  build.Entries = selection;
  const int c = build.Count;
  if (c > 1) SortCards(c, build.Entries);
  const int lowest = c > 0 ? LowestValue(build.Entries, c) : 0;
  const int standsFor = beats ? rules.DecidingValue : lowest;

  msg::PlayCommand command;
  command.SeatBit = ownSeatBit;
  command.Count = static_cast<std::uint8_t>(c);
  command.PlayType = static_cast<std::uint8_t>(type);
  // The flags keep the sorted order; only the cards below are rotated.
  for (int k = 0; k < c; ++k) command.Flags[k] = FlagNibbleOf(build.Entries[k].Card);

  msg::WireCards& wire = command.Cards;
  for (int k = 0; k < c; ++k) {
    wire[k] = WireFromCard(build.Entries[k].Card);
    wire[k].StandsFor = HasWildNibble(build.Entries[k].Card) ? static_cast<std::uint8_t>(standsFor) : 0;
  }
  // A play of wild cards only leads with its lowest cards: they come sorted
  // high first, so each right turn brings one of the lowest to the front.
  if (rules.NaturalCount == 0 && rules.WildCount > 0 && c > 1) {
    int turns = 0;
    for (int k = 0; k < c; ++k) turns += ValueOf(build.Entries[k].Card) == lowest ? 1 : 0;
    for (int r = 0; r < turns; ++r) {
      std::rotate(wire.begin(), wire.begin() + c - 1, wire.begin() + c);
      std::rotate(build.Entries.begin(), build.Entries.begin() + c - 1, build.Entries.begin() + c);
    }
  }
  build.Command = command.Build();
  return build;
}

std::uint8_t SentStandsFor(const NetMessage& command, int k) {
  const msg::WireCards cards = msg::PlayCommand::Parse(command).Cards;
  if (k < 0 || static_cast<std::size_t>(k) >= cards.size()) return 0;
  return cards[static_cast<std::size_t>(k)].StandsFor;
}

}  // namespace kelmar
