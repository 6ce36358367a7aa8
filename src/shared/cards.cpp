/*
 * Converts a card between its number and its four message bytes by shifts, so the machine's byte
 * order plays no part; the two message functions combine these conversions with one little-endian
 * 32-bit access.
 */
#include "shared/cards.h"

#include "shared/net_message.h"

namespace kelmar {

CardValue CardFromWire(const WireCard& wire) {
  // Value 14, suit bit 8 and flag byte 0x10 give 0x1008000E. Widening to unsigned first keeps a
  // flag byte of 0x80 or more out of a signed shift.
  return static_cast<CardValue>(std::uint32_t{wire.Value} | (std::uint32_t{wire.StandsFor} << 8) |
                                (std::uint32_t{wire.SuitBit} << 16) | (std::uint32_t{wire.FlagByte} << 24));
}

WireCard WireFromCard(CardValue card) {
  const std::uint32_t bits = CardBits(card);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

WireCard ReadWireCard(const NetMessage& message, std::size_t offset) {
  return WireFromCard(static_cast<CardValue>(message.U32LE(offset)));
}

void WriteWireCard(NetMessage& message, std::size_t offset, const WireCard& wire) {
  message.SetU32LE(offset, static_cast<std::uint32_t>(CardFromWire(wire)));
}

}  // namespace kelmar
