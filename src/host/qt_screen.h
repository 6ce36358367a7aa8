#pragma once
// The primary screen's size, as the desktop reports it.
#include "platform/screen.h"

namespace kelmar {

class QtScreen : public Screen {
 public:
  int WidthPixels() const override;
  int HeightPixels() const override;
};

}  // namespace kelmar
