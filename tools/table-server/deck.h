#pragma once
// The 54 cards and how they are dealt: nine to each of the six seats.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "shared/cards.h"
#include "shared/seats.h"

namespace kelmar {

inline constexpr int kDeckSize = 54;

using Deck = std::array<CardValue, kDeckSize>;
using SeatHands = std::array<std::vector<CardValue>, kSeatCount>;

// The twos and the jokers are the game's wild cards; they are dealt with a
// wild nibble of 1 and no stands-for value.
bool IsWildValue(std::uint8_t value);

// Three to two in the four suits, then the small and the big joker (no suit).
Deck OrderedDeck();

// Fisher-Yates on the engine's raw output, so that a seed gives the same deal
// with every standard library.
void ShuffleDeck(Deck& deck, std::mt19937& engine);

// Cards 9s .. 9s + 8 go to seat s, in deck order.
SeatHands DealHands(const Deck& deck);

// High to low by value, then by suit bit: the order a hand is kept in.
void SortHighFirst(std::vector<CardValue>& cards);

// The card with its stands-for byte cleared: what identifies a card of the
// deck whatever value a play lets it stand for.
constexpr CardValue DeckIdentity(CardValue card) {
  return static_cast<CardValue>(CardBits(card) & 0xFFFF00FFu);
}

}  // namespace kelmar
