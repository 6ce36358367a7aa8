#pragma once
// Text inside the program is UTF-8; the wire and the files carry GBK (code
// page 936). These helpers are the only place the two meet.
//
// Conversions never fail: a character GBK cannot hold becomes "?", and bytes
// that are not valid GBK decode to U+FFFD. The euro sign, which code page 936
// holds as the lone byte 0x80, is written as "?" too: on the wire every byte
// >= 0x80 starts a two-byte character, so a lone 0x80 would swallow the next
// byte. A "character" here is one UTF-8
// sequence; a stray byte of broken UTF-8 counts as one character (it would
// be sent as "?").
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelmar {

std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

// Bytes of the UTF-8 character at pos: 1 for a byte that starts no valid
// sequence, 0 at the end of the text.
std::size_t Utf8CharLen(std::string_view utf8, std::size_t pos);
// True when every byte belongs to a well-formed UTF-8 character.
bool IsValidUtf8(std::string_view text);
// Characters of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);
// Length of the text in GBK bytes, as it would go on the wire.
std::size_t AnsiByteLen(std::string_view utf8);

// The text up to the first zero byte of the field. A byte >= 0x80 and the
// byte after it are one character; a lead byte in the field's last byte has
// no second half and is dropped.
std::string ReadGbkField(std::span<const std::uint8_t> field);
// Writes the text as GBK from the field's first byte, as many whole
// characters as fit, and zero-fills the rest. Returns the text bytes written.
std::size_t WriteGbkField(std::span<std::uint8_t> field, std::string_view utf8);

// The first n characters of the text.
std::string LeftChars(std::string_view utf8, std::size_t n);
// The longest leading run of whole characters whose GBK length is at most
// maxBytes.
std::string CutToAnsiBytes(std::string_view utf8, std::size_t maxBytes);

// True when the first character is one GBK byte. An empty text has no
// double-byte character and gives true.
bool IsSingleByteChar(std::string_view utf8);

// The text with each control character (U+0001..U+001F, U+007F..U+009F)
// and each line or paragraph separator as one blank, so that it shows on
// one row and keeps its columns. A zero byte stays, for the callers that
// end the text there.
std::string BlankControls(std::string_view utf8);

// Blanks in front of the text until it is width characters long.
std::string PadLeft(std::string_view utf8, int width);

// The lines a list box gets for the text: the text is cut at its first zero
// character, then split so that each line holds width columns (a single-byte
// character is one column, a double-byte one two; a double-byte character may
// step one column over). Each line begins with one blank. A width below 1
// gives one character a line.
std::vector<std::string> WrapText(std::string_view utf8, int width);

}  // namespace kelmar
