#pragma once
// What the table server puts into its props messages for the test plug-in.
// The client hands these messages on whole and reads none of it; only the
// server and the plug-in agree on it. Texts are UTF-8, NUL-ended inside
// their field; numbers lowest byte first. Bytes 260..271 (token, game
// number) stay the sender's.
//
//   code 44, a props message: byte 8 what it is (1 a system line, 2 a
//            notice), bytes 16..255 the text.
//   code 46, the props score of a hand, sent before its result rows: for
//            each seat s (0..5, as the server numbers them) a block at
//            8 + 40 s: the gold won (4 bytes), the label shown before it
//            (16 bytes), the prizes won, separated by "|" (20 bytes). A
//            seat that won nothing has a block of zeros.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelmar::props_wire {

using Bytes = std::array<std::uint8_t, 272>;

inline constexpr std::uint8_t kPropMessageCode = 44;
inline constexpr std::uint8_t kPropScoreCode = 46;
inline constexpr std::size_t kCodeOffset = 3;

inline constexpr std::uint8_t kSystemLine = 1;
inline constexpr std::uint8_t kNotice = 2;
inline constexpr std::size_t kWhatOffset = 8;
inline constexpr std::size_t kTextOffset = 16;
inline constexpr std::size_t kTextSize = 240;

inline constexpr int kSeats = 6;
inline constexpr std::size_t kScoreOffset = 8;
inline constexpr std::size_t kSeatBlockSize = 40;
inline constexpr std::size_t kLabelOffset = 4;
inline constexpr std::size_t kLabelSize = 16;
inline constexpr std::size_t kPrizesOffset = 20;
inline constexpr std::size_t kPrizesSize = 20;

struct SeatScore {
  std::uint32_t Gold = 0;
  std::string Label;
  std::string Prizes;
};
using Score = std::array<SeatScore, kSeats>;

// The text cut to size - 1 bytes, not inside a character, then a 0.
inline void WriteText(Bytes& bytes, std::size_t offset, std::size_t size, std::string_view text) {
  std::size_t n = text.size() < size ? text.size() : size - 1;
  while (n > 0 && n < text.size() && (static_cast<std::uint8_t>(text[n]) & 0xC0) == 0x80) --n;
  for (std::size_t k = 0; k < size; ++k) bytes[offset + k] = k < n ? static_cast<std::uint8_t>(text[k]) : 0;
}

inline std::string ReadText(const Bytes& bytes, std::size_t offset, std::size_t size) {
  std::string text;
  for (std::size_t k = 0; k < size && bytes[offset + k] != 0; ++k)
    text += static_cast<char>(bytes[offset + k]);
  return text;
}

inline void WritePropMessage(Bytes& bytes, std::uint8_t what, std::string_view text) {
  bytes[kCodeOffset] = kPropMessageCode;
  bytes[kWhatOffset] = what;
  WriteText(bytes, kTextOffset, kTextSize, text);
}

inline void WritePropScore(Bytes& bytes, const Score& score) {
  bytes[kCodeOffset] = kPropScoreCode;
  for (int s = 0; s < kSeats; ++s) {
    const std::size_t block = kScoreOffset + kSeatBlockSize * static_cast<std::size_t>(s);
    for (std::size_t k = 0; k < 4; ++k)
      bytes[block + k] = static_cast<std::uint8_t>(score[s].Gold >> (8 * k));
    WriteText(bytes, block + kLabelOffset, kLabelSize, score[s].Label);
    WriteText(bytes, block + kPrizesOffset, kPrizesSize, score[s].Prizes);
  }
}

inline Score ReadPropScore(const Bytes& bytes) {
  Score score;
  for (int s = 0; s < kSeats; ++s) {
    const std::size_t block = kScoreOffset + kSeatBlockSize * static_cast<std::size_t>(s);
    for (std::size_t k = 0; k < 4; ++k) score[s].Gold |= std::uint32_t{bytes[block + k]} << (8 * k);
    score[s].Label = ReadText(bytes, block + kLabelOffset, kLabelSize);
    score[s].Prizes = ReadText(bytes, block + kPrizesOffset, kPrizesSize);
  }
  return score;
}

}  // namespace kelmar::props_wire
