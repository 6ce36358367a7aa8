#pragma once
// A logged-in client at a full table, the user at seat 2, with the pump
// running, and the hands of a user at the chat box: typing, Enter, avatar
// clicks, the toolbar's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "shared/messages/chat.h"
#include "shared/messages_golden.h"
#include "view/talk_form.h"

namespace kelmar {

inline constexpr int kOwnSeat = 2;
inline constexpr std::uint8_t kOwnSeatBit = 1 << kOwnSeat;

// The hands at the table: what a user does, and the clock between.
struct ChatUser {
  Client& client;
  VirtualLoop& loop;

  MainForm& Form() { return client.Main(); }
  // As the box takes typed characters: each key is pressed, then appears.
  void Type(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t length = Utf8CharLen(text, at);
      int key = static_cast<unsigned char>(text[at]) < 0x80 ? text[at] : 0x3F;
      Form().Chat.KeyPress(key);
      Form().Chat.Text += text.substr(at, length);
      at += length;
    }
  }
  void Enter() {
    int key = 13;
    Form().Chat.KeyPress(key);
  }
  void TypeLine(const std::string& text) {
    Type(text);
    Enter();
  }
  void ClickAvatar(int relativeSeat) { Form().Tou.Click(relativeSeat); }
  void DoubleClickAvatar(int relativeSeat) { Form().Tou.DblClick(relativeSeat); }
  void Toolbar(int button) { Form().AnNiu.Click(button); }
  void Wait(std::uint32_t ms) { loop.Advance(ms); }
  // The chat log's lines; none while the log was never made.
  std::vector<std::string> Log() {
    Talk* talk = client.AppForms.Find<Talk>();
    return talk ? talk->Text1.Items() : std::vector<std::string>{};
  }
};

class ChatFixture : public ClientFixture {
 protected:
  // Seated with the six players of SixSeats: relative seat r is seat
  // (2 + r) mod 6, nicknamed "玩家" and that seat's number.
  void SitDown() {
    StartLoggedIn();
    Form().TimerKeepAlive.Enabled = false;
    for (const Seat& seat : SixSeats()) {
      NetMessage info = PlayerInfoMsg(seat, kOwnSeatBit);
      DispatchServerMessage(*client, info);
    }
    socket.ClearSent();
    // What the seating put in the ticker and the log goes.
    Form().Sysmsg[0].Clear();
    Form().Sysmsg[1].Clear();
    if (Talk* talk = client->AppForms.Find<Talk>()) talk->Text1.Clear();
  }

  ChatUser User() { return ChatUser{*client, loop}; }

  // The chat messages the client wrote to the socket so far.
  std::vector<NetMessage> SentChat() {
    loop.Advance(2 * kTickMs);
    std::vector<NetMessage> chat;
    for (const NetMessage& m : Sent()) {
      if (m.Code() == kChatMessage) chat.push_back(m);
    }
    return chat;
  }

  void Receive(msg::Chat chat) {
    NetMessage m = chat.Build();
    m.SetServerToken({0x19, 0x19});
    DispatchServerMessage(*client, m);
  }
};

// A chat message's bytes as the client sends them at this table: code 19
// and the token of the seating's messages, with the bytes given.
inline WireBytes SentChatBytes(const WireBytes& bytes) {
  return WireBytes{{3, 19}} + bytes + WireBytes{{260, 0x20}, {261, 0x20}};
}

}  // namespace kelmar
