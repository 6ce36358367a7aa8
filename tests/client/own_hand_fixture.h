#pragma once
// A logged-in client with a laid-out table and an own hand on its card
// pictures, for the play path, the clicks and the play bar.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "client_fixture.h"
#include "play/play.h"

namespace kelmar {

inline constexpr std::uint8_t kOwnSeat = 4;
inline constexpr std::uint16_t kToken = 0x0101;

// A natural card, and a wild one as the server deals them (wild nibble 1).
inline CardValue Natural(std::uint8_t value, std::uint8_t suit = kSpades, std::uint8_t flags = 0) {
  return MakeCardValue(value, suit, 0, flags);
}
inline CardValue Wild(std::uint8_t value, std::uint8_t suit = kHearts, std::uint8_t flags = 0) {
  return MakeCardValue(value, suit, 0, flags, 1);
}

class OwnHandFixture : public ClientFixture {
 protected:
  void SetUp() override {
    StartLoggedIn();
    client->Play.custom[0].seat = kOwnSeat;
    NewHand();
  }

  // A fresh hand on the same table, for the next case of a table of cases.
  void NewHand() {
    ClearTable(*client);
    ResetHandData(*client);
    PlayState& play = client->Play;
    play.HandInProgress = true;
    play.MyTurn = play.CanPlay = play.MustAct = play.MustLead = play.OwnPlaySent = false;
    play.Last = LastPlay{};
    client->Connection.Timers[kTurnTimerTask] = SoftTimer{};
    HideInvalidPlayNotice(*client);
    socket.ClearSent();
  }

  // The hand as given (high to low), slot k shown by picture item k at the
  // resting row, spaced as the deal spaces it.
  void Deal(std::initializer_list<CardValue> cards) {
    SeatRecord& own = client->Play.custom[0];
    int k = 0;
    for (CardValue card : cards) {
      own.Slots[k] = {card, static_cast<std::int16_t>(k)};
      Image& picture = Form().cardImage0[k];
      picture.Top = client->Play.OwnHandTop;
      picture.Left = 370 + k * 27;
      picture.Visible = true;
      ++k;
    }
    own.CardsHeld = static_cast<std::int16_t>(k);
    for (int seat = 1; seat < kSeatCount; ++seat) client->Play.custom[seat].CardsHeld = 9;
  }

  // The own turn as a turn message leaves it: the clock running, the bar up.
  void OwnTurn(std::int16_t seconds = 15) {
    PlayState& play = client->Play;
    play.MyTurn = play.CanPlay = play.MustAct = true;
    play.HintCursor = 0;
    ConnectionState& c = client->Connection;
    c.CountdownSeconds = seconds;
    c.Timers[kTurnTimerTask] = SoftTimer{true, 0};
    Form().Number.Visible = true;
    Form().Time_Img.Visible = true;
    for (int button = 0; button <= 2; ++button) {
      Form().Operation[button].Visible = true;
      Form().Operation[button].Enabled = true;
    }
  }
  void FreeLead() {
    client->Play.Last = LastPlay{};
    client->Play.MustLead = true;
  }
  // The play to beat as another seat's shown play records it.
  void ToBeat(std::initializer_list<CardValue> cards) {
    LastPlay& last = client->Play.Last;
    last = LastPlay{};
    for (CardValue card : cards) {
      last.LastPlayCards[last.LastPlayCount++] = ValueOf(card) + (SuitBitOf(card) & 0x0F) * 65536;
    }
    last.LastPlayType = last.LastPlayCount;
    client->Play.MustLead = false;
  }

  Image& Picture(int item) { return Form().cardImage0[item]; }
  void Raise(std::initializer_list<int> slots) {
    for (int slot : slots) Picture(client->Play.custom[0].Slots[slot].PictureItem).Top -= 24;
  }
  bool IsRaised(int item) { return Picture(item).Top < client->Play.OwnHandTop; }
  std::vector<int> RaisedItems() {
    std::vector<int> raised;
    const SeatRecord& own = client->Play.custom[0];
    for (int k = 0; k < own.CardsHeld; ++k) {
      if (IsRaised(own.Slots[k].PictureItem)) raised.push_back(own.Slots[k].PictureItem);
    }
    return raised;
  }
  std::vector<CardValue> HandCards() {
    std::vector<CardValue> cards;
    const SeatRecord& own = client->Play.custom[0];
    for (int k = 0; k < own.CardsHeld; ++k) cards.push_back(own.Slots[k].Value);
    return cards;
  }

  // Whatever the client has queued reaches the socket, and the commands
  // written since the last call (keep-alives left out) are returned.
  std::vector<NetMessage> Commands() {
    loop.Advance(4 * kTickMs);
    std::vector<NetMessage> out;
    for (const NetMessage& m : Sent()) {
      if (m.Code() != kKeepAliveMessage) out.push_back(m);
    }
    socket.ClearSent();
    return out;
  }

  // A message of the client with the token the login gave it.
  static NetMessage Expected(std::uint8_t subCode) {
    NetMessage m;
    m.SetCode(kPlayCommand);
    m.SetSeatBit(kOwnSeat);
    m.SetSubCode(subCode);
    m.SetServerToken({static_cast<std::uint8_t>(kToken & 0xFF), static_cast<std::uint8_t>(kToken >> 8)});
    return m;
  }
};

}  // namespace kelmar
