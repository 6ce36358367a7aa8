#pragma once
// The second-copy test: only one copy of the program runs per user.
namespace kelmar {

class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
  // True when no other copy holds the lock; this copy then holds it until
  // the object is destroyed or the process ends.
  virtual bool Acquire() = 0;
};

}  // namespace kelmar
