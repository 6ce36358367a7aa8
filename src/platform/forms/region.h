#pragma once
// A window region: the part of a window that exists on the screen, as a
// union of pixel rectangles in the window's own pixels.
#include <memory>
#include <vector>

#include "platform/forms/colour.h"
#include "platform/forms/picture.h"

namespace kelmar {

struct RegionRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;   // excluded
  int Bottom = 0;  // excluded
};

class WindowRegion {
 public:
  // Adds the rectangle by union; an empty rectangle adds nothing.
  void AddRect(int left, int top, int right, int bottom);
  bool Contains(int x, int y) const;
  bool Empty() const { return rects_.empty(); }
  const std::vector<RegionRect>& Rects() const { return rects_; }

 private:
  std::vector<RegionRect> rects_;
};

using WindowRegionPtr = std::shared_ptr<const WindowRegion>;

// Every pixel of the picture whose colour, painted on backColour, is not
// transparentColour; one rectangle per run of such pixels in a row.
WindowRegion RegionFromPicture(const Picture& picture, Colour transparentColour, Colour backColour);

}  // namespace kelmar
