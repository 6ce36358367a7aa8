#pragma once
// Colours as the forms hold them: 0x00BBGGRR, red in the lowest byte.
#include <cstdint>

#include "platform/forms/picture.h"

namespace kelmar {

using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
  return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
         static_cast<Colour>(blue & 0xFF) << 16;
}

inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr Colour kButtonFace = Rgb(240, 240, 240);

// The colour a pixel of the picture shows when painted on a surface of
// backColour: transparent pixels show the surface.
inline Colour PixelColour(const Picture& picture, int x, int y, Colour backColour) {
  const std::uint32_t argb = picture.At(x, y);
  if ((argb >> 24) == 0) return backColour;
  return Rgb(static_cast<int>(argb >> 16), static_cast<int>(argb >> 8), static_cast<int>(argb));
}

}  // namespace kelmar
