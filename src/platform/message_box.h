#pragma once
// A modal message box: shows the text and returns the button pressed.
#include <string>

namespace kelmar {

// Button styles and answers keep their classic values; the program only
// ever shows an OK button.
inline constexpr int kMbOkOnly = 0;
inline constexpr int kIdOk = 1;

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual int Show(const std::string& text, const std::string& title, int flags) = 0;
};

}  // namespace kelmar
