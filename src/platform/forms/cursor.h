#pragma once
// A custom mouse cursor (MousePointer 99): its picture and hot spot.
#include <memory>

#include "platform/forms/picture.h"

namespace kelmar {

struct Cursor {
  PicturePtr Picture;
  int HotSpotX = 0;
  int HotSpotY = 0;
};

using CursorPtr = std::shared_ptr<const Cursor>;

}  // namespace kelmar
