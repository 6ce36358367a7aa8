#include "platform/forms/image.h"

#include "platform/forms/container.h"

namespace kelmar {

Image::Image() : Image(nullptr) {}

Image::Image(Container& container) : Image(&container) {}

Image::Image(Container* container)
    : Control(ControlKind::Image, container), Picture([this] { PictureSet(); }) {}

void Image::PictureSet() {
  if (!Stretch && Picture) {
    const double unitsPerPixel = Owner() ? Owner()->UnitsPerPixel() : 1.0;
    Width = Picture->Width * unitsPerPixel;
    Height = Picture->Height * unitsPerPixel;
  }
  Changed();
}

void Image::CopyStateFrom(const Control& source) {
  Control::CopyStateFrom(source);
  const auto& image = static_cast<const Image&>(source);
  Picture.SetQuietly(image.Picture);
  Stretch = image.Stretch;
}

}  // namespace kelmar
