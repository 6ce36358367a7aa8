#include "transport/send_command.h"

#include "shared/messages/chat.h"

namespace kelmar {

namespace {

// Typed text, as opposed to a canned phrase or a props notice.
bool IsTypedChat(const NetMessage& msg) {
  return msg.Code() == kChatMessage && msg::Chat::Parse(msg).IsTyped();
}

}  // namespace

CommandQueued QueueCommand(TransportState& transport, NetMessage& msg, std::string& chatLine) {
  if (IsTypedChat(msg)) {
    if (chatLine.empty()) return CommandQueued::NoChatText;
    msg::WriteChatLine(msg, chatLine);
    chatLine.clear();
  }
  msg.SetServerToken(transport.ServerToken);
  // A full queue refuses the whole message rather than wrapping onto what
  // is still waiting to go out.
  return transport.SendRing.PutMessage(msg) ? CommandQueued::Queued : CommandQueued::QueueFull;
}

}  // namespace kelmar
