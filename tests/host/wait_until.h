#pragma once
// Runs the loop until the condition holds. The limit only keeps a broken
// test from hanging; no test depends on how long the wait takes.
#include <functional>

#include "platform/event_loop.h"

namespace kelmar {

inline bool WaitUntil(EventLoop& loop, const std::function<bool()>& done, double limitSeconds = 20.0) {
  const double start = loop.Seconds();
  while (!done()) {
    if (loop.Seconds() - start > limitSeconds) return false;
    loop.DoEvents();
  }
  return true;
}

}  // namespace kelmar
