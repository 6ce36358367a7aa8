#include "host/pixel_rounding.h"

#include <algorithm>

#include "shared/numeric.h"

namespace kelmar {

int RoundToPixel(double pixels) { return RoundHalfEvenInt32(pixels); }

QRect PixelRect(double left, double top, double width, double height, double unitsPerPixel) {
  return QRect(RoundToPixel(left / unitsPerPixel), RoundToPixel(top / unitsPerPixel),
               std::max(0, RoundToPixel(width / unitsPerPixel)),
               std::max(0, RoundToPixel(height / unitsPerPixel)));
}

}  // namespace kelmar
