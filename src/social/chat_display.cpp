// A chat line from the server: who wrote it to whom, put in front from the
// seats the message names, the word filter over the whole line, then the
// chat log, the ticker and the chat button's blink.
#include <string>

#include "connection/connection.h"
#include "shared/messages/chat.h"
#include "shared/seats.h"
#include "shared/text.h"
#include "social/chat_internal.h"
#include "social/social.h"
#include "state/client.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

constexpr std::size_t kTickerChars = 45;
constexpr std::int16_t kChatBlinkSteps = 8;

// The canned phrases' texts come with their lists; until then a phrase
// shows its prefix alone.
std::string PhraseText(const msg::Chat& /*chat*/) { return {}; }

// Who wrote the line, and to whom when it is private, as the receiving
// table sees its seats: 0 is the user. A typed private line is treated as
// a private phrase is, so that its text never decides whose name shows.
std::string ChatPrefix(const Client& client, const msg::Chat& chat, std::uint8_t senderBit) {
  const std::uint8_t ownBit = client.Play.custom[0].seat;
  const auto nickname = [&](int relativeSeat) -> const std::string& {
    return client.Connection.Players[relativeSeat].Nickname;
  };
  const int sender = RelativeSeatOfBit(senderBit, ownBit);
  const std::uint8_t targetBit = chat.TargetSeatBit & kSeatBitMask;
  // A private line that names no target shows its sender as a public one.
  if (!chat.Private || targetBit == 0) {
    return sender == 0 ? std::string("你说道： ") : nickname(sender) + "说道： ";
  }
  const int target = RelativeSeatOfBit(targetBit, ownBit);
  if (sender == 0) return "你对" + nickname(target) + "说： ";
  if (target == 0) return nickname(sender) + "对你说： ";
  return nickname(sender) + "对" + nickname(target) + "说： ";
}

}  // namespace

void AddTickerLine(MainForm& form, const std::string& text) {
  ListBox& older = form.Sysmsg[0];
  ListBox& newer = form.Sysmsg[1];
  if (newer.ListCount() == 0) {
    ListBox& line = older.ListCount() == 0 ? older : newer;
    line.Clear();
    line.AddItem(text);
    return;
  }
  const std::string moved = newer.List(0);
  older.Clear();
  older.AddItem(moved);
  newer.Clear();
  newer.AddItem(text);
}

void ShowChatMessage(Client& client, NetMessage& msg) {
  const msg::Chat chat = msg::Chat::Parse(msg);
  const std::uint8_t senderBit = chat.SenderSeatBit & kSeatBitMask;
  // Bytes that are no GBK character show as U+FFFD.
  std::string line = chat.Phrase ? PhraseText(chat) : chat.Text;
  const bool systemLine = senderBit == 0;
  if (!systemLine) line = ChatPrefix(client, chat, senderBit) + line;
  line = FilterChat(std::move(line));
  AddToChatLog(client, line);
  AddTickerLine(client.Main(), LeftChars(line, kTickerChars));
  if (!systemLine && RelativeSeatOfBit(senderBit, client.Play.custom[0].seat) != 0) {
    client.Social.ChatBlinkCount = kChatBlinkSteps;
    StartBlinkTask(client);
  }
}

void AddSystemMessage(Client& client, const std::string& text) {
  AddToChatLog(client, text);
  AddTickerLine(client.Main(), LeftChars(text, kTickerChars));
}

}  // namespace kelmar
