#pragma once
// Golden bytes for the message structs: a case gives the values and the
// message's non-zero bytes, and is checked in one or both directions.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/net_message.h"

namespace kelmar {

using WireBytes = std::vector<std::pair<std::size_t, std::uint8_t>>;

inline WireBytes operator+(WireBytes a, const WireBytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Consecutive bytes from at on, one a character of the literal.
inline WireBytes Chars(std::size_t at, std::string_view bytes) {
  WireBytes out;
  for (char c : bytes) out.emplace_back(at++, static_cast<std::uint8_t>(c));
  return out;
}

inline WireBytes Repeat(std::size_t at, std::size_t count, std::uint8_t byte) {
  WireBytes out;
  for (std::size_t i = 0; i < count; ++i) out.emplace_back(at + i, byte);
  return out;
}

// count double-byte characters from at on.
inline WireBytes Pairs(std::size_t at, std::size_t count, std::uint8_t lead, std::uint8_t trail) {
  WireBytes out;
  for (std::size_t i = 0; i < count; ++i) out = out + WireBytes{{at + 2 * i, lead}, {at + 2 * i + 1, trail}};
  return out;
}

inline std::string Times(int count, std::string_view text) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

inline NetMessage WithBytes(const WireBytes& bytes) {
  NetMessage message;
  for (auto [offset, value] : bytes) message.Bytes()[offset] = value;
  return message;
}

// In offset order, so that a difference reads as the bytes that differ.
inline WireBytes NonZero(const NetMessage& message) {
  WireBytes out;
  for (std::size_t i = 0; i < kNetMessageSize; ++i) {
    if (message.Bytes()[i] != 0) out.emplace_back(i, message.Bytes()[i]);
  }
  return out;
}

enum class Way { Both, ParseOnly, BuildOnly };

template <typename M>
struct Golden {
  const char* Name;
  M Value;
  WireBytes Wire;
  Way Direction = Way::Both;
};

template <typename M>
void ExpectGolden(const std::vector<Golden<M>>& cases) {
  for (const Golden<M>& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Direction != Way::BuildOnly) {
      const M parsed = M::Parse(WithBytes(c.Wire));
      // The structs print as raw memory; built back they show the fields
      // that differ as bytes.
      if (!(parsed == c.Value)) {
        ADD_FAILURE() << "Parse gives other values; built back: "
                      << testing::PrintToString(NonZero(parsed.Build()))
                      << "\nexpected, built: " << testing::PrintToString(NonZero(c.Value.Build()));
      }
    }
    if (c.Direction != Way::ParseOnly) {
      EXPECT_EQ(NonZero(c.Value.Build()), NonZero(WithBytes(c.Wire)));
    }
  }
}

}  // namespace kelmar
