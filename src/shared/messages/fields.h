#pragma once
// The encodings that the messages share: where a field lies, the three ways
// a text field is read, the eight-byte amounts and the counters. Every reader
// stays inside the 272 bytes and turns bytes that are not valid GBK into
// U+FFFD, so no text from the other side can break one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/cards.h"
#include "shared/net_message.h"

namespace kelmar::msg {

// A field's first byte and its size in bytes.
struct Field {
  std::size_t Offset;
  std::size_t Size;
};

// One byte a character: the bytes up to the first zero, so that a name
// written in GBK reads as that name.
std::string ReadByteText(const NetMessage& message, Field field);

// Single- and double-byte characters up to the first zero that is not the
// second half of a character; a lead byte in the field's last byte has no
// second half and is dropped.
std::string ReadCharText(const NetMessage& message, Field field);

// The same, except that a lead byte in the field's last byte takes the byte
// after the field as its second half.
std::string ReadCharTextPastEnd(const NetMessage& message, Field field);

// As many whole characters of the text as fit, as GBK from the field's first
// byte; the rest of the field is zero.
void WriteText(NetMessage& message, Field field, std::string_view utf8);

// The number an eight-byte amount stands for, computed as the amounts always
// were: from the highest byte down, in a double (exact up to 2^53).
double AmountAsDouble(std::uint64_t amount);

// Four bytes, lowest first, of a number that is never negative: a value
// beyond the signed 32-bit range reads as the largest one.
std::int32_t ReadCount(const NetMessage& message, std::size_t offset);

// Nine cards from the offset on, four bytes each.
using WireCards = std::array<WireCard, kHandSize>;
WireCards ReadWireCards(const NetMessage& message, std::size_t offset);
void WriteWireCards(NetMessage& message, std::size_t offset, const WireCards& cards);

}  // namespace kelmar::msg
