// Character counting, cutting, padding and wrapping of UTF-8 texts.
#include "shared/text.h"

namespace kelmar {
namespace {

bool IsContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return b >= low && b <= high;
}

// GBK bytes of the one character at the front of the text.
std::size_t AnsiCharLen(std::string_view utf8Char) {
  // ASCII is one byte in GBK too, which spares the conversion for the commonest characters.
  if (utf8Char.size() == 1 && static_cast<unsigned char>(utf8Char[0]) < 0x80) return 1;
  return Utf8ToGbk(utf8Char).size();
}

}  // namespace

std::size_t Utf8CharLen(std::string_view utf8, std::size_t pos) {
  if (pos >= utf8.size()) return 0;
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(utf8[pos + k]); };
  const unsigned char lead = at(0);
  std::size_t length = 1;
  // The second byte's range excludes overlong forms and surrogates.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    // A higher second byte after F4 would pass U+10FFFF, the last code point.
    if (lead == 0xF4) high = 0x8F;
  } else {
    // ASCII ends here, and so do bytes that can start no sequence: stray continuations, C0, C1 and
    // F5 upwards.
    return 1;
  }
  // The length is tested first, so the second byte is read only when it exists. A broken sequence
  // gives up just its lead byte: E4 41 counts as a stray E4 and then "A".
  if (pos + length > utf8.size() || !IsContinuation(at(1), low, high)) return 1;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(at(k))) return 1;
  }
  return length;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = Utf8CharLen(text, pos);
    // Length 1 means either ASCII or a broken byte, and the high bit tells them apart.
    if (length == 1 && static_cast<unsigned char>(text[pos]) >= 0x80) return false;
    pos += length;
  }
  return true;
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  // Before the end of the text the length is at least 1, so loops that step this way always
  // finish.
  for (std::size_t pos = 0; pos < utf8.size(); pos += Utf8CharLen(utf8, pos)) ++count;
  return count;
}

std::size_t AnsiByteLen(std::string_view utf8) { return Utf8ToGbk(utf8).size(); }

std::string LeftChars(std::string_view utf8, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t taken = 0; taken < n && pos < utf8.size(); ++taken) pos += Utf8CharLen(utf8, pos);
  return std::string(utf8.substr(0, pos));
}

std::string CutToAnsiBytes(std::string_view utf8, std::size_t maxBytes) {
  std::size_t pos = 0;
  std::size_t bytes = 0;
  while (pos < utf8.size()) {
    const std::size_t length = Utf8CharLen(utf8, pos);
    bytes += AnsiCharLen(utf8.substr(pos, length));
    // The character's bytes are added before the test and pos moves after it, so a double-byte
    // character that would cross the limit is left out whole: "a" and one such character cut to 2
    // bytes give "a".
    if (bytes > maxBytes) break;
    pos += length;
  }
  return std::string(utf8.substr(0, pos));
}

bool IsSingleByteChar(std::string_view utf8) {
  if (utf8.empty()) return true;
  return AnsiCharLen(utf8.substr(0, Utf8CharLen(utf8, 0))) == 1;
}

std::string BlankControls(std::string_view utf8) {
  std::string text;
  // Enough for the whole result, since a control of one to three bytes shrinks to one blank and
  // the rest is copied.
  text.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t length = Utf8CharLen(utf8, pos);
    const std::string_view c = utf8.substr(pos, length);
    const auto first = static_cast<unsigned char>(c[0]);
    const bool c0 = length == 1 && ((first >= 0x01 && first < 0x20) || first == 0x7F);
    // U+0080..U+009F, and U+2028 and U+2029, which break a row too.
    const bool c1 = length == 2 && first == 0xC2 && static_cast<unsigned char>(c[1]) < 0xA0;
    const bool separator = c == "\u2028" || c == "\u2029";
    if (c0 || c1 || separator) {
      text.push_back(' ');
    } else {
      text.append(c);
    }
    pos += length;
  }
  return text;
}

std::string PadLeft(std::string_view utf8, int width) {
  const std::size_t count = CharCount(utf8);
  // A negative width has to be caught before the cast, which would turn it into a huge count.
  if (width <= 0 || count >= static_cast<std::size_t>(width)) return std::string(utf8);
  return std::string(static_cast<std::size_t>(width) - count, ' ') + std::string(utf8);
}

std::vector<std::string> WrapText(std::string_view utf8, int width) {
  // With no zero byte find returns npos, and substr then keeps the whole text.
  utf8 = utf8.substr(0, utf8.find('\0'));
  std::vector<std::string> lines;
  std::size_t lineStart = 0;
  int columns = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t length = Utf8CharLen(utf8, pos);
    columns += IsSingleByteChar(utf8.substr(pos, length)) ? 1 : 2;
    pos += length;
    // Tested after the character is added, so a line holds at least one. At width 3 two
    // double-byte characters share a line of 4 columns. The end of the text closes a short last
    // line, and an empty text gives no lines.
    if (pos == utf8.size() || columns >= width) {
      // The leading blank is not counted in columns.
      lines.push_back(" " + std::string(utf8.substr(lineStart, pos - lineStart)));
      lineStart = pos;
      columns = 0;
    }
  }
  return lines;
}

}  // namespace kelmar
