#include "platform/forms/region.h"

#include <algorithm>

namespace kelmar {

void WindowRegion::AddRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  rects_.push_back({left, top, right, bottom});
}

bool WindowRegion::Contains(int x, int y) const {
  return std::any_of(rects_.begin(), rects_.end(), [x, y](const RegionRect& r) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
  });
}

WindowRegion RegionFromPicture(const Picture& picture, Colour transparentColour, Colour backColour) {
  WindowRegion region;
  for (int y = 0; y < picture.Height; ++y) {
    int runStart = -1;
    for (int x = 0; x <= picture.Width; ++x) {
      const bool inside = x < picture.Width && PixelColour(picture, x, y, backColour) != transparentColour;
      if (inside && runStart < 0) runStart = x;
      if (!inside && runStart >= 0) {
        region.AddRect(runStart, y, x, y + 1);
        runStart = -1;
      }
    }
  }
  return region;
}

}  // namespace kelmar
