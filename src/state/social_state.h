#pragma once
// The social part of the game state: the chat line and its rate limit, the
// private line an avatar click starts, the chat button's blinking, and the props plug-in with what it hands the
// pump, its score data and the treasure-chest countdown.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/prop_plugin.h"
#include "shared/seats.h"

namespace kelmar {

// Where the plug-in wants its chests, their pictures and the pace of the
// count after they open.
struct ChestLayout {
  std::vector<std::array<std::int32_t, 2>> ChestSlotXY;
  std::array<std::int32_t, 2> ChestCentre{};
  std::vector<std::array<std::int32_t, 2>> SeatChestPoint;
  std::array<std::int32_t, 2> NoticePoint{};
  std::array<std::int16_t, 2> ChestAnimTiming{};  // interval in ms, frames
  PicturePtr ClosedChestPicture;
  std::array<std::int32_t, 2> ChestSize{};
  PicturePtr OpenChestPicture;
  std::array<std::int32_t, 2> OpenChestSize{};
};

// The gold each seat's line shows while it counts up.
struct ChestCount {
  std::array<double, kSeatCount> Shown{};
  std::array<float, kSeatCount> Step{};
  std::int16_t WidestLabel = 0;
  std::int16_t AmountWidth = 0;
};

// One chest's move: to the opening point (Opening), or, opened, from there
// to the seat that won it.
struct ChestSlide {
  std::int16_t Chest = 0;
  bool Opening = true;
  std::int16_t Seat = 0;
};

// The move under way: five steps from (X0, Y0) by (DX, DY).
struct ChestSlideStep {
  bool Running = false;
  int Step = 0;
  double X0 = 0;
  double Y0 = 0;
  float DX = 0;
  float DY = 0;
};

// What follows once every queued chest has moved.
enum class AfterChestSlides : std::int16_t {
  Nothing = 0,
  StartCount,  // the chests are open: the gold counts up
  ShowBoard,   // the chests are at their seats: the result board
};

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

  // A timed props notice: hidden again after NoticeTickLimit turns of
  // TimerProp.
  bool NoticeTimeoutOn = false;
  std::int16_t NoticeTicks = 0;
  std::int16_t NoticeTickLimit = 0;

  // The chest geometry the plug-in gave at its start, in pixels of the table.
  ChestLayout Chests;

  // The chest round: per relative seat the chest it opens, -1 for none.
  std::array<std::int16_t, kSeatCount> ChestOwner{-1, -1, -1, -1, -1, -1};
  // The own seat won and picks one of its chests; decided once per round.
  bool OwnChestPick = false;
  bool ChestCountdownOn = false;
  std::int16_t ChestTicks = 0;
  std::int16_t ChestSeconds = 0;
  bool ChestChosen = false;
  // The gold counting up in the notice, one TimerProp turn a frame.
  bool ChestAnimOn = false;
  std::int16_t ChestAnimTick = 0;
  std::int16_t ChestAnimFrames = 0;
  std::array<std::string, kSeatCount> ChestLabels{};
  ChestCount ChestResult;
  // The chests moving over the table, one after the other, a step per turn
  // of TimerSlide.
  std::deque<ChestSlide> Slides;
  ChestSlideStep SlideStep;
  AfterChestSlides AfterSlides = AfterChestSlides::Nothing;

  // With or without the treasure chests.
  bool PropPluginRuns() const {
    return PropPluginState == PropPluginMode::Running || PropPluginState == PropPluginMode::RunningWithChests;
  }
};

}  // namespace kelmar
