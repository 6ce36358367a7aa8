#pragma once
// A decoded picture: what an image, picture box or form shows.
#include <cstdint>
#include <memory>
#include <vector>

namespace kelmar {

struct Picture {
  int Width = 0;
  int Height = 0;
  // Row-major, 0xAARRGGBB; alpha 0 is a transparent pixel (GIF transparency).
  std::vector<std::uint32_t> Pixels;
  int ResourceId = 0;  // the embedded id it came from, 0 when none

  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace kelmar
