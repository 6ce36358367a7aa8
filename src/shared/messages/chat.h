#pragma once
// The chat message (code 19, both directions): a typed line, or with its
// phrase flag a canned phrase that carries a seven-digit phrase id in place
// of text. Two kinds are props notices, which belong to the props plug-in.
// Parse reads the fields whatever byte 3 holds and never fails; Build sets
// the code, leaves every other byte 0 and the token to the sender.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/net_message.h"

namespace kelmar::msg {

struct Chat {
  static constexpr std::uint32_t kPropNoticeKind1 = 272;
  static constexpr std::uint32_t kPropNoticeKind2 = 260;
  static constexpr std::size_t kTextMaxChars = 100;

  bool Private = false;
  std::uint8_t SenderSeatBit = 0;   // 0 = a system line
  std::uint8_t ClickedSeatBit = 0;  // a phrase's: the avatar clicked last
  std::uint8_t TargetSeatBit = 0;   // a private phrase's
  bool Phrase = false;
  // A typed line's: up to 100 characters, which take at most bytes
  // 16..215; a lead byte at 215 takes byte 216.
  std::string Text{};
  // A phrase's digits, each a byte 0..9.
  std::array<std::uint8_t, 7> PhraseId{};
  // Highest byte first; a kind with its highest bit set is an ordinary
  // kind, not a props notice.
  std::uint32_t Kind = 0;

  bool IsPropNotice() const { return Kind == kPropNoticeKind1 || Kind == kPropNoticeKind2; }
  // A message that takes the pending typed line as it goes out.
  bool IsTyped() const { return !Phrase && !IsPropNotice(); }

  static Chat Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const Chat&, const Chat&) = default;
};

// Puts the typed text into a chat message as it goes out: its first 100
// characters as GBK from byte 16, and every byte after the text, up to the
// message's end, zero.
void WriteChatLine(NetMessage& message, std::string_view utf8);

}  // namespace kelmar::msg
