#pragma once
// A push button with a caption. The host raises Click when the user
// presses it.
#include <string>

#include "platform/forms/control.h"

namespace kelmar {

class CommandButton : public Control {
 public:
  CommandButton();  // detached
  explicit CommandButton(Container& container);

  std::string Caption;

  void CopyStateFrom(const Control& source) override;

 private:
  explicit CommandButton(Container* container);
};

}  // namespace kelmar
