#include "transport/send_command.h"

#include <algorithm>

#include "shared/text.h"

namespace kelmar {

namespace {

// Typed text, as opposed to a canned phrase or a props notice. A kind with
// its highest bit set is no props notice either, so it counts as typed.
bool IsTypedChat(const NetMessage& msg) {
  if (msg.Code() != kChatMessage) return false;
  const std::uint32_t kind = msg.ChatKind();
  if (kind == kPropNoticeKind1 || kind == kPropNoticeKind2) return false;
  return msg.U8(kPhraseFlagOffset) != 1;
}

}  // namespace

CommandQueued QueueCommand(TransportState& transport, NetMessage& msg, std::string& chatLine) {
  if (IsTypedChat(msg)) {
    if (chatLine.empty()) return CommandQueued::NoChatText;
    const std::string gbk = Utf8ToGbk(LeftChars(chatLine, kChatTextMaxChars));
    auto& bytes = msg.Bytes();
    // 100 characters take at most 200 bytes, so the text always fits.
    const std::size_t end = std::min(kChatTextOffset + gbk.size(), kNetMessageSize);
    std::copy_n(gbk.begin(), end - kChatTextOffset, bytes.begin() + kChatTextOffset);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(end), bytes.end(), 0);
    chatLine.clear();
  }
  msg.SetServerToken(transport.ServerToken);
  // A full queue refuses the whole message rather than wrapping onto what
  // is still waiting to go out.
  return transport.SendRing.PutMessage(msg) ? CommandQueued::Queued : CommandQueued::QueueFull;
}

}  // namespace kelmar
