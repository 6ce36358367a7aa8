#pragma once
// A logged-in client seated at absolute seat 2 (seat bit 4), with helpers
// that build the server's deal and turn messages by relative seat and read
// which picture a control shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client_fixture.h"
#include "play/card_rows.h"
#include "play/play.h"
#include "shared/cards.h"
#include "shared/messages/hand.h"
#include "support/wire_cards.h"

namespace kelmar {

inline constexpr std::uint8_t kOwnSeat = 2;
inline constexpr std::uint8_t kOwnBit = 1 << kOwnSeat;

// The seat bit of a relative seat, seen from the own seat.
inline std::uint8_t BitOf(int relativeSeat) {
  return static_cast<std::uint8_t>(1 << ((relativeSeat + kOwnSeat) % kSeatCount));
}

inline NetMessage DealMessage(const std::vector<CardValue>& cards, std::int32_t gameNumber = 1) {
  return FromServer(msg::Deal{kOwnBit, WireCardsOf(cards), gameNumber});
}

// A turn: `actor` played `cards` (none: passed), `next` is to play.
inline NetMessage TurnMessage(int actor, int next, int trickState, const std::vector<CardValue>& cards = {},
                              std::uint8_t seconds = 20) {
  msg::Turn turn;
  turn.ActorSeatBit = BitOf(actor);
  turn.NextSeatBit = BitOf(next);
  turn.TrickState = static_cast<std::uint8_t>(trickState);
  turn.PlayedCount = static_cast<std::uint8_t>(cards.size());
  turn.PlayType = static_cast<std::uint8_t>(cards.size());
  turn.Cards = WireCardsOf(cards);
  turn.Seconds = seconds;
  return FromServer(turn);
}

// The resource a control shows; 0 for none.
inline int ShownId(const Image& image) { return image.Picture ? image.Picture->ResourceId : 0; }

class CardsFixture : public ClientFixture {
 protected:
  void SetUp() override { Seat(); }

  // Logged in, on a screen of the width given, seated.
  void Seat(int screenWidth = 1024, int screenHeight = 768) {
    screen.Width = screenWidth;
    screen.Height = screenHeight;
    StartLoggedIn();
    client->Play.custom[0].seat = kOwnBit;
  }

  void Deal(const std::vector<CardValue>& cards, std::int32_t gameNumber = 1) {
    NetMessage msg = DealMessage(cards, gameNumber);
    HandleDeal(*client, msg);
  }
  void Turn(NetMessage msg) { HandleTurn(*client, msg); }

  // The lobby was asked to come back (an impossible card).
  int LobbyRestores() const {
    int count = 0;
    for (std::uint32_t command : SysCommandsToLobby()) count += command == SC_RESTORE ? 1 : 0;
    return count;
  }

  Image& OwnPicture(int slot) { return Form().cardImage0[client->Play.custom[0].Slots[slot].PictureItem]; }
  ControlArray<Image>& CardRowOf(int seat) { return *CardRow(Form(), seat); }
  ControlArray<Image>* FrameRowOf(int seat) { return FrameRow(Form(), seat); }
  Image& OpponentFaceDown(int seat) { return *OpponentHand(Form(), seat); }
};

// A hand of nine, in the order it is dealt (not hand order).
inline std::vector<CardValue> MixedHand() {
  return {
      MakeCardValue(5, kClubs),       MakeCardValue(13, kHearts),         MakeCardValue(5, kSpades),
      MakeCardValue(kTwo, kDiamonds), MakeCardValue(kAce, kSpades),       MakeCardValue(kBigJoker, kDiamonds),
      MakeCardValue(9, kDiamonds),    MakeCardValue(kHighThree, kHearts), MakeCardValue(3, kClubs)};
}

}  // namespace kelmar
