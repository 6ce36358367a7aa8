#pragma once
// The social part of the game state: the chat line and its rate limit, the
// chat button's blinking, and the props plug-in with its score data and the
// treasure-chest countdown.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/prop_plugin.h"

namespace kelmar {

struct SocialState {
  // The typed text waiting for the next chat message.
  std::string ChatLine;
  bool ChatAllowed = true;
  std::int16_t ChatBlinkCount = 0;

  std::unique_ptr<kelmar::PropPlugin> PropPlugin;
  // 0 not running, -1 switched off for the run, 1 running, 2 running with
  // treasure chests.
  std::int16_t PropPluginState = 0;
  bool PropPolling = false;
  ScoreInfoLineArray ScoreInfoLines{};
  ScoreInfoAmountArray ScoreInfoAmounts{};
  ScoreInfoItemArray ScoreInfoItems{};

  bool ChestCountdownOn = false;
  std::int16_t ChestTicks = 0;
  std::int16_t ChestSeconds = 0;
  bool ChestChosen = false;
};

}  // namespace kelmar
