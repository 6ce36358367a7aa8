/*
 * Builds single-coloured pictures in memory, so a test can pick size, colour and resource number
 * without an image file.
 */
#pragma once
// Small pictures for the forms tests.
#include <cstdint>
#include <memory>

#include "platform/forms/picture.h"

namespace kelmar {

inline PicturePtr SolidPicture(int width, int height, std::uint32_t argb = 0xFF336699, int resourceId = 0) {
  auto picture = std::make_shared<Picture>();
  picture->Width = width;
  picture->Height = height;
  // Multiplies in size_t, so the product cannot overflow int.
  picture->Pixels.assign(static_cast<std::size_t>(width) * height, argb);
  picture->ResourceId = resourceId;
  return picture;
}

}  // namespace kelmar
