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

// The seats a line names, as the receiving table sees them: 0 is the user.
// The target is that of a private line; one that names no seated player
// (a table that does not send it) is the user.
struct ChatSeats {
  int Sender = 0;
  int Target = 0;
};

ChatSeats SeatsOf(const Client& client, const msg::Chat& chat, std::uint8_t senderBit) {
  const std::uint8_t ownBit = client.Play.custom[0].seat;
  ChatSeats seats{.Sender = RelativeSeatOfBit(senderBit, ownBit)};
  const std::uint8_t targetBit = chat.TargetSeatBit & kSeatBitMask;
  if (chat.Private && targetBit != 0) {
    const int target = RelativeSeatOfBit(targetBit, ownBit);
    if (!client.Connection.Players[target].Nickname.empty()) seats.Target = target;
  }
  return seats;
}

// Who wrote the line, and to whom when it is private.
std::string ChatPrefix(const Client& client, const msg::Chat& chat, const ChatSeats& seats) {
  const auto nickname = [&](int relativeSeat) -> const std::string& {
    return client.Connection.Players[relativeSeat].Nickname;
  };
  if (!chat.Private) return seats.Sender == 0 ? std::string("你说道： ") : nickname(seats.Sender) + "说道： ";
  if (seats.Sender == 0) return "你对" + nickname(seats.Target) + "说： ";
  if (seats.Target == 0) return nickname(seats.Sender) + "对你说： ";
  return nickname(seats.Sender) + "对" + nickname(seats.Target) + "说： ";
}

// A typed private line's text names both players itself, "P1对P2说 ：hi".
// The names are taken from the seats instead, so only the sender's own
// names come off; any other text is the body as it stands, and so a line
// cannot pass for another player's or for one without sender.
std::string PrivateLineBody(const Client& client, const std::string& text, const ChatSeats& seats) {
  constexpr std::string_view kSays = "说 ：";
  const std::string& sender = client.Connection.Players[seats.Sender].Nickname;
  const std::string names = sender + "对";
  if (sender.empty() || !text.starts_with(names)) return text;
  // The target's real nickname first, so that one holding the words
  // "说 ：" comes off whole.
  const std::string named = names + client.Connection.Players[seats.Target].Nickname + std::string(kSays);
  if (text.starts_with(named)) return text.substr(named.size());
  const std::size_t says = text.find(kSays, names.size());
  if (says == std::string::npos) return text;
  return text.substr(says + kSays.size());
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
  std::string line =
      chat.Phrase ? ReceivePhrase(client, chat, RelativeSeatOfBit(senderBit, client.Play.custom[0].seat))
                  : chat.Text;
  const bool systemLine = senderBit == 0;
  if (!systemLine) {
    const ChatSeats seats = SeatsOf(client, chat, senderBit);
    if (chat.Private && !chat.Phrase) line = PrivateLineBody(client, line, seats);
    line = ChatPrefix(client, chat, seats) + line;
  }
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
