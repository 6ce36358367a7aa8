#pragma once
// Small pictures made in the test, so that every pixel is known.
#include <QImage>
#include <cstdint>
#include <memory>

#include "platform/forms/colour.h"
#include "platform/forms/picture.h"

namespace kelmar {

inline constexpr std::uint32_t kTransparent = 0x00000000;

inline PicturePtr SolidPicture(int width, int height, std::uint32_t argb) {
  auto picture = std::make_shared<Picture>();
  picture->Width = width;
  picture->Height = height;
  picture->Pixels.assign(static_cast<std::size_t>(width) * height, argb);
  return picture;
}

// Opaque argb with a transparent square of `hole` pixels in the middle.
inline PicturePtr PictureWithHole(int side, int hole, std::uint32_t argb) {
  auto picture = std::make_shared<Picture>();
  picture->Width = side;
  picture->Height = side;
  picture->Pixels.assign(static_cast<std::size_t>(side) * side, argb);
  const int from = (side - hole) / 2;
  for (int y = from; y < from + hole; ++y)
    for (int x = from; x < from + hole; ++x)
      picture->Pixels[static_cast<std::size_t>(y) * side + x] = kTransparent;
  return picture;
}

// The colour of a pixel of a rendered image, as the forms write colours.
inline Colour ColourAt(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace kelmar
