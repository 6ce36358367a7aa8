#pragma once
// An image control: shows a picture, stretched to its own size or, when it
// does not stretch, taking the picture's size whenever one is assigned.
#include "platform/forms/control.h"
#include "platform/forms/picture_slot.h"

namespace kelmar {

class Image : public Control {
 public:
  Image();  // detached
  explicit Image(Container& container);

  PictureSlot Picture;
  Marked<bool> Stretch{this, false};

  PictureSlot* PictureProperty() override { return &Picture; }
  void CopyStateFrom(const Control& source) override;

 private:
  explicit Image(Container* container);
  void PictureSet();
};

}  // namespace kelmar
