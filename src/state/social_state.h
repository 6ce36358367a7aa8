#pragma once
// The social part of the game state: the chat line and its rate limit, the
// private line an avatar click starts, the chat button's blinking, and the props plug-in with what it hands the
// pump, its score data and the treasure-chest countdown.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/prop_plugin.h"

namespace kelmar {

// Whether the props plug-in runs.
enum class PropPluginMode : std::int16_t {
  NotRunning = 0,
  SwitchedOff = -1,  // for the rest of the run
  Running = 1,
  RunningWithChests = 2,  // with the treasure chests
};

struct SocialState {
  // The typed text waiting for the next chat message.
  std::string ChatLine;
  // False for 800 ms after an Enter in the chat box was taken.
  bool ChatAllowed = true;
  std::int16_t ChatBlinkCount = 0;
  bool ChatFocused = false;
  // Alt, then C, seen in a row: the chord that shows and hides the chat log.
  std::array<std::int16_t, 2> AltCLatch{};

  // The chat box holds a private line to the player clicked last.
  bool PrivateChat = false;
  // The avatar clicked last (the own one included) and the private line's
  // target, as seat bits.
  std::uint8_t ClickedSeatBit = 0;
  std::uint8_t PrivateTargetSeatBit = 0;
  // The prefix the last avatar click wrote into the box, so that the typed
  // text behind it is found whatever the target's nickname holds.
  std::string PrivateLinePrefix;

  std::unique_ptr<kelmar::PropPlugin> PropPlugin;
  PropPluginMode PropPluginState = PropPluginMode::NotRunning;
  bool PropPolling = false;
  ScoreInfoLineArray ScoreInfoLines{};
  ScoreInfoAmountArray ScoreInfoAmounts{};
  ScoreInfoItemArray ScoreInfoItems{};
  // What the plug-in hands the pump, one item at a time.
  PicturePtr SendBuffObject;
  std::string SendBuffText;
  std::vector<std::uint8_t> SendBuffMessage;
  std::int16_t SendBuffKind = -1;
  std::vector<std::int32_t> SendBuffList;
  std::vector<std::int32_t> SendBuffValues;

  bool ChestCountdownOn = false;
  std::int16_t ChestTicks = 0;
  std::int16_t ChestSeconds = 0;
  bool ChestChosen = false;

  // With or without the treasure chests.
  bool PropPluginRuns() const {
    return PropPluginState == PropPluginMode::Running || PropPluginState == PropPluginMode::RunningWithChests;
  }
};

}  // namespace kelmar
