// The chat box: Enter sends the typed line within the rate limit, a click
// on another player's avatar turns the box into a private line to that
// player, and the toolbar's send button sends without the limit.
#include <string>

#include "connection/connection.h"
#include "play/play.h"
#include "shared/messages/chat.h"
#include "shared/text.h"
#include "social/chat_events.h"
#include "social/chat_internal.h"
#include "social/social.h"
#include "state/client.h"
#include "view/main_form.h"
#include "view/talk_form.h"

namespace kelmar {

namespace {

constexpr int kEnterKey = 13;
// The log is emptied at a key press in the box once it holds more lines.
constexpr int kChatLogMaxLines = 100;
constexpr const char* kTooFastNotice = "（发送消息太快！）";
// Typed as a public line, it switches auto-play off; the table sees the
// other line instead.
constexpr const char* kWakeUpCommand = "boodvnakem";
constexpr const char* kWakeUpLine = "想睡觉啦! Zzz...";
constexpr const char* kFullWidthColon = "：";

// A private line as the table reads it: the own nickname in place of the
// box's first character, whatever that is, so that the prefix "你对P2说 ："
// of an avatar click goes out as "P1对P2说 ：".
std::string PrivateChatLine(const std::string& ownNickname, const std::string& box) {
  return ownNickname + box.substr(Utf8CharLen(box, 0));
}

// The text to keep when a click on another avatar replaces the prefix:
// what follows the prefix written last, or, when the user edited it, what
// follows the first full-width colon, or else everything.
std::string TextAfterPrefix(const std::string& box, const std::string& prefix) {
  if (!prefix.empty() && box.starts_with(prefix)) return box.substr(prefix.size());
  const std::size_t colon = box.find(kFullWidthColon);
  if (colon == std::string::npos) return box;
  return box.substr(colon + std::string_view(kFullWidthColon).size());
}

// The typed line as Enter and the send button build it. A private line
// names no target seat: its text names both players. False when there is
// nothing to send.
bool TakeTypedLine(Client& client, msg::Chat& chat) {
  SocialState& s = client.Social;
  TextBox& box = client.Main().Chat;
  chat.SenderSeatBit = client.Play.custom[0].seat;
  chat.Private = s.PrivateChat;
  if (s.PrivateChat) {
    s.PrivateChat = false;
    if (box.Text.empty()) return false;
    s.ChatLine = PrivateChatLine(client.Connection.Players[0].Nickname, box.Text);
  } else {
    s.ChatLine = box.Text;
  }
  return true;
}

void Send(Client& client, const msg::Chat& chat) {
  client.Main().Chat.Text.clear();
  NetMessage message = chat.Build();
  SendCommand(client, message);
}

void ScrollToEnd(ListBox& log) {
  if (log.ListCount() > 0) log.TopIndex = log.ListCount() - 1;
}

// Steps 2 to 5 of an avatar click: false when the click only noted the seat.
bool WritePrivatePrefix(Client& client, int index) {
  if (index < 0 || index >= kSeatCount) return false;
  SocialState& s = client.Social;
  TextBox& box = client.Main().Chat;
  const std::uint8_t seatBit = client.Play.custom[index].seat;
  s.ClickedSeatBit = seatBit;
  if (index == 0) return false;
  const std::string& nickname = client.Connection.Players[index].Nickname;
  if (nickname.empty()) return false;
  if (s.PrivateChat) {
    const std::string kept = TextAfterPrefix(box.Text, s.PrivateLinePrefix);
    s.PrivateLinePrefix = PrivateLinePrefix(nickname);
    box.Text = s.PrivateLinePrefix + kept;
  } else {
    // A public line already typed is left alone.
    if (!box.Text.empty()) return false;
    s.PrivateLinePrefix = PrivateLinePrefix(nickname);
    box.Text = s.PrivateLinePrefix;
    s.PrivateChat = true;
  }
  s.PrivateTargetSeatBit = seatBit;
  return true;
}

}  // namespace

std::string PrivateLinePrefix(std::string_view nickname) { return "你对" + std::string(nickname) + "说 ："; }

void Chat_KeyPress(Client& client, int& keyAscii) {
  SocialState& s = client.Social;
  MainForm& form = client.Main();
  if (Talk* log = client.AppForms.Find<Talk>(); log && log->Text1.ListCount() > kChatLogMaxLines) {
    log->Text1.Clear();
  }
  // A spectator's Enter does nothing; other keys only type.
  if (keyAscii != kEnterKey || client.Connection.SpectatorMode) return;
  if (!s.ChatAllowed) {
    // Too soon after the last line: the typed text is lost, and the timer
    // runs on as it was.
    if (!form.Chat.Text.empty()) {
      ListBox& log = TalkForm(client).Text1;
      log.AddItem(kTooFastNotice);
      form.Chat.Text.clear();
      ScrollToEnd(log);
    }
    return;
  }
  // The limit starts here, also when nothing is sent in the end.
  s.ChatAllowed = false;
  form.TimerChat.Enabled = true;
  msg::Chat chat;
  const bool wasPrivate = s.PrivateChat;
  if (!TakeTypedLine(client, chat)) return;
  if (!wasPrivate && s.ChatLine == kWakeUpCommand) {
    StopAutoPlay(client);
    s.ChatLine = kWakeUpLine;
  }
  Send(client, chat);
}

void Chat_GotFocus(Client& client) { client.Social.ChatFocused = true; }

void Chat_LostFocus(Client& client) { client.Social.ChatFocused = false; }

void TimerChat_Timer(Client& client) {
  client.Main().TimerChat.Enabled = false;
  client.Social.ChatAllowed = true;
}

void SendChatButton_Click(Client& client) {
  msg::Chat chat;
  if (!TakeTypedLine(client, chat)) return;
  Send(client, chat);
}

void Tou_Click(Client& client, int index) {
  HideInvalidPlayNotice(client);
  if (!WritePrivatePrefix(client, index)) return;
  TextBox& box = client.Main().Chat;
  box.SelStart = static_cast<int>(CharCount(box.Text));
  box.SelLength = 0;
  box.SetFocus();
}

void Tou_DblClick(Client& client, int index) { WritePrivatePrefix(client, index); }

}  // namespace kelmar
