#pragma once
// An InstanceLock for tests: set AnotherCopyRunning to play the second copy.
#include "platform/instance_lock.h"

namespace kelmar {

class FakeInstanceLock : public InstanceLock {
 public:
  bool AnotherCopyRunning = false;

  bool Acquire() override { return !AnotherCopyRunning; }
};

}  // namespace kelmar
