/*
 * Translates between a chat message's bytes and the Chat fields, and puts a typed line into an
 * existing message. Parse and Build use the same offsets, so a layout change must keep both in
 * step. Byte 16 starts either the text or the phrase id, and the flag at byte 11 decides which.
 */
#include "shared/messages/chat.h"

#include <algorithm>

#include "shared/messages/fields.h"
#include "shared/text.h"

namespace kelmar::msg {

namespace {

constexpr std::size_t kPrivateOffset = 5;
constexpr std::size_t kClickedSeatOffset = 7;
constexpr std::size_t kTargetSeatOffset = 8;
constexpr std::size_t kPhraseFlagOffset = 11;
constexpr std::uint8_t kPhraseFlag = 1;
constexpr Field kText{16, 200};
constexpr std::size_t kPhraseIdOffset = 16;
constexpr std::size_t kKindOffset = 236;

}  // namespace

Chat Chat::Parse(const NetMessage& message) {
  Chat chat;
  chat.Private = message.U8(kPrivateOffset) == 1;
  chat.SenderSeatBit = message.SeatBit();
  chat.ClickedSeatBit = message.U8(kClickedSeatOffset);
  chat.TargetSeatBit = message.U8(kTargetSeatOffset);
  chat.Phrase = message.U8(kPhraseFlagOffset) == kPhraseFlag;
  // Only a flag of exactly 1 selects the id; the member not selected keeps its default.
  if (chat.Phrase) {
    for (std::size_t k = 0; k < chat.PhraseId.size(); ++k) chat.PhraseId[k] = message.U8(kPhraseIdOffset + k);
  } else {
    chat.Text = ReadCharTextPastEnd(message, kText);
  }
  chat.Kind = message.U32BE(kKindOffset);
  return chat;
}

NetMessage Chat::Build() const {
  NetMessage message;
  message.SetCode(kChatMessage);
  message.SetU8(kPrivateOffset, Private ? 1 : 0);
  message.SetSeatBit(SenderSeatBit);
  message.SetU8(kClickedSeatOffset, ClickedSeatBit);
  message.SetU8(kTargetSeatOffset, TargetSeatBit);
  if (Phrase) {
    message.SetU8(kPhraseFlagOffset, kPhraseFlag);
    for (std::size_t k = 0; k < PhraseId.size(); ++k) message.SetU8(kPhraseIdOffset + k, PhraseId[k]);
  } else {
    WriteText(message, kText, LeftChars(Text, kTextMaxChars));
  }
  message.SetU32BE(kKindOffset, Kind);
  return message;
}

// Leaves the phrase flag alone, so it suits a typed message only: on a phrase it would overwrite
// the id while the flag still announces one.
void WriteChatLine(NetMessage& message, std::string_view utf8) {
  const std::string gbk = Utf8ToGbk(LeftChars(utf8, Chat::kTextMaxChars));
  auto& bytes = message.Bytes();
  // 100 characters take at most 200 bytes, so the text always fits.
  const std::size_t end = std::min(kText.Offset + gbk.size(), kNetMessageSize);
  std::copy_n(gbk.begin(), end - kText.Offset, bytes.begin() + kText.Offset);
  // A 10-byte text ends at 26, so bytes 26 to 271 become 0, including the kind at 236.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(end), bytes.end(), 0);
}

}  // namespace kelmar::msg
