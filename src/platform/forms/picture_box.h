#pragma once
// A picture box: shows a picture, holds controls of its own (measured in its
// ScaleMode from its inner top-left corner) and keeps what is painted on it.
#include "platform/forms/container.h"
#include "platform/forms/control.h"
#include "platform/forms/picture_slot.h"

namespace kelmar {

class PictureBox : public Control, public Container {
 public:
  PictureBox();  // detached
  explicit PictureBox(Container& container);

  // Assigning a picture clears what was painted; with AutoSize the box takes
  // the picture's size.
  PictureSlot Picture;
  Marked<bool> AutoSize{this, false};
  Marked<int> BorderStyle{this, 1};  // 0 none, 1 a fixed single line

  Form* OwnerForm() override { return ParentForm(); }
  PictureSlot* PictureProperty() override { return &Picture; }
  void CopyStateFrom(const Control& source) override;

 private:
  explicit PictureBox(Container* container);
  void PictureSet();
};

}  // namespace kelmar
