#pragma once
// A scripted client for driving the table core without sockets: it builds the
// client's messages by their structs and plays its seat with a simple policy.
#include <algorithm>
#include <string>
#include <vector>

#include "shared/messages/hand.h"
#include "shared/messages/login.h"
#include "shared/net_message.h"
#include "support/wire_cards.h"
#include "table-server/bot.h"
#include "table-server/deck.h"
#include "table-server/table_core.h"

namespace kelmar::test {

inline NetMessage ClientLogin(const std::string& name, const std::string& ticket) {
  return msg::Login{name, ticket}.Build();
}

inline NetMessage ClientCommand(std::uint8_t code, std::uint8_t seatBit, std::uint8_t subCode) {
  NetMessage message;
  message.SetCode(code);
  message.SetSeatBit(seatBit);
  message.SetSubCode(subCode);
  message.SetServerToken(kServerToken);
  return message;
}

inline NetMessage ClientPlay(std::uint8_t seatBit, const std::vector<CardValue>& cards) {
  msg::PlayCommand command;
  command.SeatBit = seatBit;
  command.Count = static_cast<std::uint8_t>(cards.size());
  command.PlayType = static_cast<std::uint8_t>(cards.size());
  for (std::size_t k = 0; k < cards.size() && k < command.Flags.size(); ++k) command.Flags[k] = FlagNibbleOf(cards[k]);
  command.Cards = WireCardsOf(cards);
  NetMessage message = command.Build();
  message.SetServerToken(kServerToken);
  return message;
}

inline std::vector<CardValue> DealtCards(const NetMessage& deal) {
  return CardsOf(msg::Deal::Parse(deal).Cards, kHandSize);
}

inline std::vector<NetMessage> OfCode(const std::vector<NetMessage>& messages, std::uint8_t code) {
  std::vector<NetMessage> found;
  std::copy_if(messages.begin(), messages.end(), std::back_inserter(found),
               [&](const NetMessage& m) { return m.Code() == code; });
  return found;
}

// Plays one hand from the client's ready to the result rows; every message
// the core sent on the way is kept in order.
struct ScriptedHand {
  std::vector<NetMessage> Sent;
  bool Finished = false;
  // The client's hand as its own deal and plays give it, compared with the
  // core's at every own turn.
  bool HandAgreed = true;
};

inline ScriptedHand PlayOneHand(TableCore& core) {
  ScriptedHand result;
  const std::uint8_t ownBit = static_cast<std::uint8_t>(1u << core.ClientSeat());
  core.Receive(ClientCommand(16, ownBit, 1));
  std::vector<CardValue> hand;
  auto collect = [&] {
    for (const NetMessage& m : core.TakeOutbox()) {
      if (m.Code() == 1) hand = DealtCards(m);
      result.Sent.push_back(m);
    }
  };
  collect();
  for (int step = 0; step < 1000 && core.Phase() == TablePhase::InHand; ++step) {
    if (core.BotToAct()) {
      core.PlayBot();
    } else {
      std::vector<CardValue> sorted = hand;
      SortHighFirst(sorted);
      std::vector<CardValue> own = core.Hand()->Hand(core.ClientSeat());
      if (own != sorted) result.HandAgreed = false;
      const std::vector<CardValue> play = ChooseBotPlay(sorted, core.Hand()->ToBeat());
      if (play.empty()) {
        core.Receive(ClientCommand(7, ownBit, 1));
      } else {
        core.Receive(ClientPlay(ownBit, play));
        for (CardValue card : play) {
          auto it = std::find_if(hand.begin(), hand.end(),
                                 [&](CardValue held) { return DeckIdentity(held) == DeckIdentity(card); });
          if (it != hand.end()) hand.erase(it);
        }
      }
    }
    collect();
  }
  result.Finished = core.Phase() == TablePhase::AwaitReady;
  return result;
}

}  // namespace kelmar::test
