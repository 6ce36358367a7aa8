#include "connection/coins.h"

#include "state/client.h"
#include "view/main_form.h"
#include "transport/message_text.h"
#include "shared/messages/coins.h"
#include "connection/player_info.h"

namespace kelmar {

namespace {

// Coins never go below 0 on the table.
void ApplyTo(Client& client, int seat, double change) {
  double& coins = client.Connection.Players[seat].Coins;
  coins += change;
  if (coins < 0) coins = 0;
  client.Main().Cash[seat].Caption = AmountText(coins) + kCoinsSuffix;
}

}  // namespace

void HandleOwnCoins(Client& client, NetMessage& message) {
  ApplyTo(client, 0, msg::OwnCoins::Parse(message).Change());
}

void HandlePlayerCoins(Client& client, NetMessage& message) {
  const msg::PlayerCoins coins = msg::PlayerCoins::Parse(message);
  const std::string& account = coins.Account;
  // Only a seated player: a seat that was left keeps its old account.
  if (account.empty()) return;
  for (int seat = 1; seat < kSeatCount; ++seat) {
    if (client.Play.custom[seat].name.empty()) continue;
    if (client.Connection.Players[seat].Account != account) continue;
    ApplyTo(client, seat, coins.Change());
    return;
  }
}

}  // namespace kelmar
