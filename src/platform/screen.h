#pragma once
// The size of the screen the table window is laid out for.
namespace kelmar {

class Screen {
 public:
  virtual ~Screen() = default;
  virtual int WidthPixels() const = 0;
  virtual int HeightPixels() const = 0;
};

}  // namespace kelmar
