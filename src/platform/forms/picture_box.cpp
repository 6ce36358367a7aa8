#include "platform/forms/picture_box.h"

namespace kelmar {

PictureBox::PictureBox() : PictureBox(nullptr) {}

PictureBox::PictureBox(Container& container) : PictureBox(&container) {}

PictureBox::PictureBox(Container* container)
    : Control(ControlKind::PictureBox, container), Picture([this] { PictureSet(); }) {
  BackColor = kButtonFace;
}

void PictureBox::PictureSet() {
  ClearPaintedImage();
  if (AutoSize && Picture) {
    const double unitsPerPixel = Owner() ? Owner()->UnitsPerPixel() : 1.0;
    Width = Picture->Width * unitsPerPixel;
    Height = Picture->Height * unitsPerPixel;
  }
  Changed();
}

void PictureBox::CopyStateFrom(const Control& source) {
  Control::CopyStateFrom(source);
  const auto& box = static_cast<const PictureBox&>(source);
  Picture.SetQuietly(box.Picture);
  AutoSize = box.AutoSize;
  BorderStyle = box.BorderStyle;
  ScaleMode = box.ScaleMode;
}

}  // namespace kelmar
