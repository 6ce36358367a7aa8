#pragma once
// Reading the texts and numbers of the server's messages. Every text is GBK
// on the wire; every reader stays inside the 272 bytes and turns bytes that
// are not valid GBK into U+FFFD, so no text of the server can break one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/net_message.h"

namespace kelmar {

// A field of one byte a character: the bytes up to the first zero. A name
// written in GBK reads as that name.
std::string ReadByteText(const NetMessage& msg, std::size_t first, std::size_t size);

// A field of single- and double-byte characters, up to the first zero that
// is not the second half of a character; a lead byte in the field's last
// byte has no second half and is dropped.
std::string ReadCharText(const NetMessage& msg, std::size_t first, std::size_t size);

// From first while the position is below end: a zero ends the text, a byte
// of 0x80 or more takes the byte after it, even the byte at end.
std::string ReadTextBefore(const NetMessage& msg, std::size_t first, std::size_t end);

// Eight bytes, lowest first, as an unsigned amount held in a double: read
// from the highest byte down, as the amounts were always computed.
double ReadAmount(const NetMessage& msg, std::size_t offset);

// Four bytes, lowest first, of a number that is never negative: a value
// beyond the signed 32-bit range reads as the largest one.
std::int32_t ReadCount(const NetMessage& msg, std::size_t offset);

// An amount as the table shows it: whole, in plain decimal digits.
std::string AmountText(double amount);

// A count that must not wrap: one step up or down, held at the 16-bit ends.
std::int16_t StepCount(std::int16_t count, int step);

}  // namespace kelmar
