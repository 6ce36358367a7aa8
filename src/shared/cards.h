#pragma once
// A card as one 32-bit number, and as the four bytes a message carries it in.
//
//   bits  0..7   value (3..13 three to king, 14 ace, 15 two, 16 the three
//                that ranks above the two, 17 small joker, 18 big joker)
//   bits  8..15  the value a wild card stands for (0 for a natural card)
//   bits 16..23  suit bit (1 diamonds, 2 clubs, 4 hearts, 8 spades)
//   bits 24..27  flag nibble, carried unchanged
//   bits 28..31  wild nibble
//
// Values compare as plain numbers. The number keeps the whole bit pattern,
// so a wild nibble of 8 or more makes it negative; read the fields through
// the helpers, never by comparing the whole number.
#include <array>
#include <cstddef>
#include <cstdint>

namespace kelmar {

class NetMessage;

using CardValue = std::int32_t;

inline constexpr int kHandSize = 9;

inline constexpr std::uint8_t kAce = 14;
inline constexpr std::uint8_t kTwo = 15;
inline constexpr std::uint8_t kHighThree = 16;
inline constexpr std::uint8_t kSmallJoker = 17;
inline constexpr std::uint8_t kBigJoker = 18;

inline constexpr std::uint8_t kDiamonds = 1;
inline constexpr std::uint8_t kClubs = 2;
inline constexpr std::uint8_t kHearts = 4;
inline constexpr std::uint8_t kSpades = 8;

constexpr std::uint32_t CardBits(CardValue card) { return static_cast<std::uint32_t>(card); }

constexpr std::uint8_t ValueOf(CardValue card) { return CardBits(card) & 0xFF; }
constexpr std::uint8_t StandsForOf(CardValue card) { return (CardBits(card) >> 8) & 0xFF; }
constexpr std::uint8_t SuitBitOf(CardValue card) { return (CardBits(card) >> 16) & 0xFF; }
constexpr std::uint8_t FlagNibbleOf(CardValue card) { return (CardBits(card) >> 24) & 0x0F; }
constexpr std::uint8_t WildNibbleOf(CardValue card) { return CardBits(card) >> 28; }

// The rules check counts a card as wild only when its wild nibble is exactly
// 1; the play command gives a stands-for value to every card whose wild
// nibble is not 0. The two tests differ on purpose.
constexpr bool IsWild(CardValue card) { return WildNibbleOf(card) == 1; }
constexpr bool HasWildNibble(CardValue card) { return WildNibbleOf(card) != 0; }

constexpr CardValue MakeCardValue(std::uint8_t value, std::uint8_t suitBit, std::uint8_t standsFor = 0,
                                  std::uint8_t flagNibble = 0, std::uint8_t wildNibble = 0) {
  return static_cast<CardValue>(std::uint32_t{value} | (std::uint32_t{standsFor} << 8) |
                                (std::uint32_t{suitBit} << 16) | (std::uint32_t{flagNibble & 0x0Fu} << 24) |
                                (std::uint32_t{wildNibble & 0x0Fu} << 28));
}

// A card inside a message: value, stands-for value, suit bit, flag byte
// (wild nibble high, flag nibble low), which read lowest byte first give the
// CardValue.
struct WireCard {
  std::uint8_t Value = 0;
  std::uint8_t StandsFor = 0;
  std::uint8_t SuitBit = 0;
  std::uint8_t FlagByte = 0;

  friend bool operator==(const WireCard&, const WireCard&) = default;
};

inline constexpr std::size_t kWireCardSize = 4;

CardValue CardFromWire(const WireCard& wire);
WireCard WireFromCard(CardValue card);

// The card at offset..offset+3 of a message; past the message's end it reads
// as an empty card and is not written.
WireCard ReadWireCard(const NetMessage& message, std::size_t offset);
void WriteWireCard(NetMessage& message, std::size_t offset, const WireCard& wire);

}  // namespace kelmar
