#pragma once
// A property that reads and writes like a plain field and marks its owner
// changed when a write gives it a new value, so that the host brings only
// the controls and forms that changed in step with their windows. A write of
// the value it holds already marks nothing.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kelmar {

class MarkOwner {
 public:
  virtual void MarkChanged() = 0;

 protected:
  ~MarkOwner() = default;
};

template <class T>
class Marked {
 public:
  Marked(MarkOwner* owner, T initial) : value_(std::move(initial)), owner_(owner) {}
  Marked(const Marked&) = delete;

  Marked& operator=(const Marked& other) { return *this = other.value_; }
  Marked& operator=(T value) {
    if (value_ == value) return *this;
    value_ = std::move(value);
    owner_->MarkChanged();
    return *this;
  }
  template <class U>
  Marked& operator+=(const U& delta) {
    return *this = static_cast<T>(value_ + delta);
  }
  template <class U>
  Marked& operator-=(const U& delta) {
    return *this = static_cast<T>(value_ - delta);
  }

  Marked& operator++()
    requires std::is_arithmetic_v<T>
  {
    return *this = static_cast<T>(value_ + 1);
  }
  Marked& operator--()
    requires std::is_arithmetic_v<T>
  {
    return *this = static_cast<T>(value_ - 1);
  }

  operator const T&() const { return value_; }
  const T& Get() const { return value_; }
  const T* operator->() const { return &value_; }

  // A text reads as one, and empties as one.
  operator std::string_view() const
    requires std::is_same_v<T, std::string>
  {
    return value_;
  }
  bool empty() const
    requires std::is_same_v<T, std::string>
  {
    return value_.empty();
  }
  void clear()
    requires std::is_same_v<T, std::string>
  {
    *this = std::string();
  }
  // A shared picture, region or cursor tests and reads as the pointer does.
  explicit operator bool() const
    requires(!std::is_arithmetic_v<T> && requires(const T& t) { static_cast<bool>(t); })
  {
    return static_cast<bool>(value_);
  }
  decltype(auto) operator*() const
    requires requires(const T& t) { *t; }
  {
    return *value_;
  }

  // Numbers compare through the conversion; the rest here.
  template <class U>
    requires(!std::is_arithmetic_v<T> && !std::is_same_v<U, Marked> &&
             requires(const T& t, const U& u) { t == u; })
  friend bool operator==(const Marked& a, const U& b) {
    return a.value_ == b;
  }
  friend bool operator==(const Marked& a, const Marked& b)
    requires(!std::is_arithmetic_v<T>)
  {
    return a.value_ == b.value_;
  }
  friend std::string operator+(const Marked& a, const std::string& b)
    requires std::is_same_v<T, std::string>
  {
    return a.value_ + b;
  }
  friend std::string operator+(const std::string& a, const Marked& b)
    requires std::is_same_v<T, std::string>
  {
    return a + b.value_;
  }

 private:
  T value_;
  MarkOwner* owner_;
};

}  // namespace kelmar
