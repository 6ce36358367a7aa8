#pragma once
// Turns the bytes of a GIF file into a Picture.
#include <cstdint>
#include <span>

#include "platform/forms/picture.h"

namespace kelmar {

// Decodes the first image of a GIF held in memory into a picture of the
// logical screen's size: the image's pixels opaque at their place, its
// transparent colour and the screen outside the image as 0 (alpha 0).
// nullptr when the bytes are not a whole GIF image: truncated, corrupt, no
// colour table, an image outside the screen, or a screen wider or higher than
// kMaxGifSide. It never reads outside `bytes`.
PicturePtr DecodeGif(std::span<const std::uint8_t> bytes, int resourceId = 0);

inline constexpr int kMaxGifSide = 4096;

}  // namespace kelmar
