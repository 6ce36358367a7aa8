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
// The target is that of a private phrase; one that names no seated player
// is the user.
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

// Who wrote a public line.
std::string SaidPrefix(const Client& client, int sender) {
  return sender == 0 ? std::string("你说道： ") : client.Connection.Players[sender].Nickname + "说道： ";
}

// Who wrote the line, and to whom when it is private.
std::string ChatPrefix(const Client& client, const msg::Chat& chat, const ChatSeats& seats) {
  const auto nickname = [&](int relativeSeat) -> const std::string& {
    return client.Connection.Players[relativeSeat].Nickname;
  };
  if (!chat.Private) return SaidPrefix(client, seats.Sender);
  if (seats.Sender == 0) return "你对" + nickname(seats.Target) + "说： ";
  if (seats.Target == 0) return nickname(seats.Sender) + "对你说： ";
  return nickname(seats.Sender) + "对" + nickname(seats.Target) + "说： ";
}

// A typed private line names both players in its own text:
//   P1对P2说 ：hi
// It is shown as it came when it begins with its sender's nickname and
// "对". Any other text gets its sender's name in front, as a public line
// does, so that no line can pass for another player's or for one without
// sender.
std::string PrivateTypedLine(const Client& client, int senderSeat, const std::string& text) {
  const std::string& sender = client.Connection.Players[senderSeat].Nickname;
  if (!sender.empty() && text.starts_with(sender + "对")) return text;
  return SaidPrefix(client, senderSeat) + text;
}

}  // namespace

void AddTickerLine(MainForm& form, const std::string& text) {
  ListBox& older = form.Sysmsg[0];
  ListBox& newer = form.Sysmsg[1];
  std::string shown = BlankControls(text);
  if (newer.ListCount() == 0) {
    ListBox& line = older.ListCount() == 0 ? older : newer;
    line.Clear();
    line.AddItem(std::move(shown));
    return;
  }
  const std::string moved = newer.List(0);
  older.Clear();
  older.AddItem(moved);
  newer.Clear();
  newer.AddItem(std::move(shown));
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
    line = chat.Private && !chat.Phrase ? PrivateTypedLine(client, seats.Sender, line)
                                        : ChatPrefix(client, chat, seats) + line;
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
