#pragma once
// A Screen for tests, of whatever size the test sets.
#include "platform/screen.h"

namespace kelmar {

class FakeScreen : public Screen {
 public:
  int Width = 1024;
  int Height = 768;

  int WidthPixels() const override { return Width; }
  int HeightPixels() const override { return Height; }
};

}  // namespace kelmar
