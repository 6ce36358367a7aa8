#include "connection/coins.h"

#include "state/client.h"
#include "view/main_form.h"
#include "transport/message_text.h"
#include "connection/player_info.h"

namespace kelmar {

namespace {

constexpr std::size_t kSignOffset = 16;
constexpr std::size_t kAmountOffset = 17;
constexpr std::size_t kAccountOffset = 25;
constexpr std::size_t kAccountEnd = 42;

// Coins never go below 0 on the table.
void ApplyTo(Client& client, int seat, double change) {
  double& coins = client.Connection.Players[seat].Coins;
  coins += change;
  if (coins < 0) coins = 0;
  client.Main().Cash[seat].Caption = AmountText(coins) + kCoinsSuffix;
}

}  // namespace

double CoinChange(const NetMessage& msg) {
  const double amount = ReadAmount(msg, kAmountOffset);
  return msg.U8(kSignOffset) == 0 ? amount : -amount;
}

void HandleOwnCoins(Client& client, NetMessage& msg) { ApplyTo(client, 0, CoinChange(msg)); }

void HandlePlayerCoins(Client& client, NetMessage& msg) {
  const std::string account = ReadTextBefore(msg, kAccountOffset, kAccountEnd);
  // Only a seated player: a seat that was left keeps its old account.
  if (account.empty()) return;
  for (int seat = 1; seat < kSeatCount; ++seat) {
    if (client.Play.custom[seat].name.empty()) continue;
    if (client.Connection.Players[seat].Account != account) continue;
    ApplyTo(client, seat, CoinChange(msg));
    return;
  }
}

}  // namespace kelmar
