#pragma once
// A field that reads and writes like a plain one but runs a hook on every
// write, for the few properties whose assignment must act at once (a timer's
// interval restarts it, a window state change raises Resize).
#include <functional>
#include <utility>

namespace kelmar {

template <class T>
class Notifying {
 public:
  using Hook = std::function<void(const T& oldValue)>;

  Notifying(T initial, Hook onWrite) : value_(std::move(initial)), onWrite_(std::move(onWrite)) {}
  Notifying(const Notifying&) = delete;

  Notifying& operator=(const Notifying& other) { return *this = other.value_; }
  Notifying& operator=(T value) {
    T old = std::exchange(value_, std::move(value));
    if (onWrite_) onWrite_(old);
    return *this;
  }

  operator T() const { return value_; }
  const T& Get() const { return value_; }
  // For copying state between controls, where the hook must not act.
  void SetQuietly(T value) { value_ = std::move(value); }

 private:
  T value_;
  Hook onWrite_;
};

}  // namespace kelmar
