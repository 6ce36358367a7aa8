#pragma once
// Turns the bytes of a GIF file into a Picture.
#include <cstdint>
#include <functional>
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

// The same picture with its pixels decoded on their first use: only the
// header is read now, so nullptr only when that is not a GIF's or names a
// screen too large. Should the pixels then not decode, they are all
// transparent. The bytes must outlive the picture (embedded data);
// onDecode runs at the decoding.
PicturePtr OpenGif(std::span<const std::uint8_t> bytes, int resourceId = 0,
                   std::function<void()> onDecode = {});

inline constexpr int kMaxGifSide = 4096;

}  // namespace kelmar
