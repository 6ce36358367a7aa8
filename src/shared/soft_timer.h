#pragma once
// The ten soft timers that the 50 ms pump advances. A task runs in a tick
// when its flag is on and its counter has reached the slot's period;
// whoever switches a flag on sets that slot's counter to 0 with it.
#include <array>

namespace kelmar {

struct SoftTimer {
  bool On = false;
  // int rather than 16 bits: the turn task's counter keeps growing while its
  // task does not run, for as long as the client waits between turns.
  int Counter = 0;
};

inline constexpr int kSoftTimerCount = 10;
using SoftTimers = std::array<SoftTimer, kSoftTimerCount>;

// Slots 4, 8 and 9 have no task: nothing switches slot 4, slot 8 is only
// stopped and its counter never advances, slot 9's counter only wraps.
inline constexpr int kSendTask = 0;
inline constexpr int kReceiveTask = 1;
inline constexpr int kConnectTask = 2;
inline constexpr int kBlinkTask = 3;
inline constexpr int kUnusedSlot = 4;
inline constexpr int kLinkCheckTask = 5;  // its flag is `Disconnect_Flag`
inline constexpr int kTurnTimerTask = 6;
inline constexpr int kReadyTimerTask = 7;
inline constexpr int kFrozenSlot = 8;
inline constexpr int kWrapSlot = 9;

// What stopping the pump switches off: every slot but the unused one.
inline constexpr int kStoppedSlots[] = {kSendTask,       kReceiveTask,   kConnectTask,
                                        kBlinkTask,      kLinkCheckTask, kTurnTimerTask,
                                        kReadyTimerTask, kFrozenSlot,    kWrapSlot};

// Periods in ticks of 50 ms.
inline constexpr int kSendTaskPeriod = 1;
inline constexpr int kReceiveTaskPeriod = 2;
inline constexpr int kConnectTaskPeriod = 4;
inline constexpr int kBlinkTaskPeriod = 8;
inline constexpr int kLinkCheckTaskPeriod = 2;
inline constexpr int kTurnTimerTaskPeriod = 20;
inline constexpr int kReadyTimerTaskPeriod = 20;
inline constexpr int kWrapSlotPeriod = 20;

}  // namespace kelmar
