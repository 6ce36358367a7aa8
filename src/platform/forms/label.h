#pragma once
// A label: a caption drawn over whatever lies beneath when transparent.
#include <string>

#include "platform/forms/control.h"

namespace kelmar {

class Label : public Control {
 public:
  Label();  // detached
  explicit Label(Container& container);

  std::string Caption;
  int Alignment = kAlignLeft;
  int BackStyle = kBackOpaque;
  // The renderer sizes an auto-sizing label to its caption.
  bool AutoSize = false;
  bool WordWrap = false;

  void CopyStateFrom(const Control& source) override;

 private:
  explicit Label(Container* container);
};

}  // namespace kelmar
