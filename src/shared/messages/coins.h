#pragma once
// Coins won or lost outside a hand: the user's own (code 91) and another
// seated player's, named by account (code 92). The amount is an unsigned
// magnitude with a sign byte apart. Parse reads the fields whatever byte 3
// holds and never fails; Build sets the code, leaves every other byte 0 and
// the token to the sender.
#include <cstdint>
#include <string>

#include "shared/net_message.h"

namespace kelmar::msg {

struct OwnCoins {
  bool TakenAway = false;  // any sign byte but 0
  std::uint64_t Amount = 0;

  // The amount as the table adds it: negative when taken away.
  double Change() const;

  static OwnCoins Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const OwnCoins&, const OwnCoins&) = default;
};

struct PlayerCoins {
  bool TakenAway = false;
  std::uint64_t Amount = 0;
  // Bytes 25..41; a lead byte at 41 takes byte 42.
  std::string Account{};

  double Change() const;

  static PlayerCoins Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const PlayerCoins&, const PlayerCoins&) = default;
};

}  // namespace kelmar::msg
