#pragma once
// The Picture property of an image, picture box or form: holds a picture
// like a PicturePtr and tells its owner when one is assigned (an image that
// does not stretch takes the picture's size then).
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/forms/picture.h"

namespace kelmar {

class PictureSlot {
 public:
  explicit PictureSlot(std::function<void()> onSet = {}) : onSet_(std::move(onSet)) {}
  PictureSlot(const PictureSlot&) = delete;

  PictureSlot& operator=(const PictureSlot& other) { return *this = other.picture_; }
  PictureSlot& operator=(PicturePtr picture) {
    picture_ = std::move(picture);
    if (onSet_) onSet_();
    return *this;
  }

  operator const PicturePtr&() const { return picture_; }
  const PicturePtr& Get() const { return picture_; }
  const Picture* operator->() const { return picture_.get(); }
  const Picture& operator*() const { return *picture_; }
  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(std::nullptr_t) const { return picture_ == nullptr; }
  bool operator==(const PicturePtr& other) const { return picture_ == other; }

  // For copying state between controls, where the owner must not react.
  void SetQuietly(PicturePtr picture) { picture_ = std::move(picture); }

 private:
  PicturePtr picture_;
  std::function<void()> onSet_;
};

}  // namespace kelmar
