#pragma once
// A scripted client for driving the table core without sockets: it builds the
// client's messages byte for byte and plays its seat with a simple policy.
#include <algorithm>
#include <string>
#include <vector>

#include "shared/net_message.h"
#include "table-server/bot.h"
#include "table-server/deck.h"
#include "table-server/table_core.h"

namespace kelmar::test {

inline NetMessage ClientLogin(const std::string& name, const std::string& ticket) {
  NetMessage message;
  message.SetU8(3, 18);
  message.SetU8(14, 1);
  for (std::size_t i = 0; i < name.size(); ++i) message.SetU8(16 + i, static_cast<std::uint8_t>(name[i]));
  for (std::size_t i = 0; i < ticket.size(); ++i) message.SetU8(32 + i, static_cast<std::uint8_t>(ticket[i]));
  return message;
}

inline NetMessage ClientCommand(std::uint8_t code, std::uint8_t seatBit, std::uint8_t subCode) {
  NetMessage message;
  message.SetU8(3, code);
  message.SetU8(6, seatBit);
  message.SetU8(15, subCode);
  message.SetServerToken(kServerToken);
  return message;
}

inline NetMessage ClientPlay(std::uint8_t seatBit, const std::vector<CardValue>& cards) {
  NetMessage message = ClientCommand(7, seatBit, 2);
  message.SetU8(17, static_cast<std::uint8_t>(cards.size()));
  message.SetU8(18, static_cast<std::uint8_t>(cards.size()));
  for (std::size_t k = 0; k < cards.size() && k < 9; ++k) {
    message.SetU8(20 + k, FlagNibbleOf(cards[k]));
    WriteWireCard(message, 32 + 4 * k, WireFromCard(cards[k]));
  }
  return message;
}

inline std::vector<CardValue> DealtCards(const NetMessage& deal) {
  std::vector<CardValue> cards;
  for (int k = 0; k < 9; ++k) cards.push_back(CardFromWire(ReadWireCard(deal, 16 + 4 * k)));
  return cards;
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
