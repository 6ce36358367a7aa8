/*
 * Picks the cards for a bot's turn in up to three steps. The hint code proposes a play, the rules
 * check it, and if there is none or it fails, single cards are tried from the low end of the hand.
 * The chosen cards are then put into the order and form of a play command. An empty vector means
 * "nothing found" between the steps and a pass in the end result.
 */
#include "table-server/bot.h"

#include <algorithm>

#include "rules/hint.h"
#include "rules/rules.h"

namespace kelmar {
namespace {

// An empty play fails here, which is what sends ChooseBotPlay on to the single cards when the hint
// gave nothing. The size test also keeps the copy within the fixed array.
bool PassesRules(const std::vector<CardValue>& cards, const LastPlay& toBeat) {
  if (cards.empty() || cards.size() > static_cast<std::size_t>(kHandSize)) return false;
  PlayCards selected{};
  std::copy(cards.begin(), cards.end(), selected.begin());
  RulesResults results;
  return CheckSelectedPlay(static_cast<int>(cards.size()), selected, toBeat, results).Accepted;
}

std::vector<CardValue> HintedPlay(const std::vector<CardValue>& hand, const LastPlay& toBeat) {
  SeatRecord own;
  const int n = std::min<int>(static_cast<int>(hand.size()), kHandSize);
  own.CardsHeld = static_cast<std::int16_t>(n);
  for (int k = 0; k < n; ++k) own.Slots[k].Value = hand[k];
  const HintInput input = ReadHintInput(own, 0, false);
  const HintResult hint =
      toBeat.LastPlayType == 0
          ? SuggestLeadPlay(input)
          : SuggestBeatingPlay(input, toBeat.LastPlayType, toBeat.LastPlayCount, toBeat.LastPlayCards);
  std::vector<CardValue> cards;
  if (hint.Outcome != HintOutcome::Raise) return cards;
  std::vector<bool> taken(n, false);
  for (int k = 0; k < hint.RaisedCount; ++k) {
    const int index = hint.Raised[k];
    if (index < 0 || index >= n) return {};
    // The hint counts cards in its own order, so each index is mapped back to a slot of the hand.
    // An index out of range or a slot named twice drops the whole hint instead of playing part of
    // it.
    const int slot = HandOrderSlot(n, index);
    if (taken[slot]) return {};
    taken[slot] = true;
    cards.push_back(hand[slot]);
  }
  return cards;
}

std::vector<CardValue> LowestSingle(const std::vector<CardValue>& hand, const LastPlay& toBeat) {
  // The hand is high to low: walk it from its end.
  for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
    if (PassesRules({*it}, toBeat)) return {*it};
  }
  return {};
}

}  // namespace

std::vector<CardValue> AsSentPlay(const std::vector<CardValue>& cards) {
  PlayEntries entries{};
  const int n = std::min<int>(static_cast<int>(cards.size()), kHandSize);
  for (int k = 0; k < n; ++k) entries[k].Card = cards[k];
  if (n > 1) SortCards(n, entries);
  std::uint8_t lowest = ValueOf(entries[0].Card);
  // Wild cards count with their own value too, so a play made only of them takes the lowest of
  // those.
  for (int k = 0; k < n; ++k) {
    const std::uint8_t value = ValueOf(entries[k].Card);
    if (value != 0 && value < lowest) lowest = value;
  }
  std::vector<CardValue> sent;
  for (int k = 0; k < n; ++k) {
    const CardValue card = entries[k].Card;
    const std::uint8_t standsFor = HasWildNibble(card) ? lowest : 0;
    // Byte 1 holds the stands-for value. With a five and a wild two, lowest is 5, so the two goes
    // out with 5 in that byte and the five with 0.
    sent.push_back(static_cast<CardValue>((CardBits(card) & 0xFFFF00FFu) | (std::uint32_t{standsFor} << 8)));
  }
  return sent;
}

std::vector<CardValue> ChooseBotPlay(const std::vector<CardValue>& hand, const LastPlay& toBeat) {
  std::vector<CardValue> cards = HintedPlay(hand, toBeat);
  if (!PassesRules(cards, toBeat)) cards = LowestSingle(hand, toBeat);
  if (cards.empty()) return cards;
  return AsSentPlay(cards);
}

}  // namespace kelmar
