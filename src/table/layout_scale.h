#pragma once
// The 1024 x 768 design put on the screen in use: design lefts and widths
// times ScaleX, tops and heights times ScaleY. Any constant added beside such
// a product is added unscaled by the caller. Every screen test is whether
// ScaleX is below 1.
namespace kelmar {

struct LayoutScale {
  double ScaleX = 1.0;
  double ScaleY = 1.0;

  double X(double design) const { return design * ScaleX; }
  double Y(double design) const { return design * ScaleY; }
  bool SmallScreen() const { return ScaleX < 1.0; }
};

}  // namespace kelmar
