#pragma once
// Where fractional geometry becomes whole pixels. The forms keep Left, Top,
// Width and Height as doubles (twips, or design pixels times a 0.78125
// scale); the renderer rounds them here and nowhere else, so painting, hit
// testing and the real child widgets always agree on a control's pixels.
//
// The rule: each of left, top, width and height is converted to pixels of
// its container and rounded on its own, half to even as the program's own
// rounding does, relative to the container's inner corner (itself already
// whole). This is how the classic window system placed child windows, so a
// 71.875-pixel card is 72 pixels wide wherever its left edge falls.
#include <QRect>

namespace kelmar {

int RoundToPixel(double pixels);

// A rectangle given in a container's units (unitsPerPixel of them a pixel),
// in whole pixels of that container; a negative size becomes 0.
QRect PixelRect(double left, double top, double width, double height, double unitsPerPixel);

}  // namespace kelmar
