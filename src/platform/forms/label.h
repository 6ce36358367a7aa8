#pragma once
// A label: a caption drawn over whatever lies beneath when transparent.
#include <string>

#include "platform/forms/control.h"

namespace kelmar {

class Label : public Control {
 public:
  Label();  // detached
  explicit Label(Container& container);

  Marked<std::string> Caption{this, ""};
  Marked<int> Alignment{this, kAlignLeft};
  Marked<int> BackStyle{this, kBackOpaque};
  // The renderer sizes an auto-sizing label to its caption.
  Marked<bool> AutoSize{this, false};
  Marked<bool> WordWrap{this, false};

  void CopyStateFrom(const Control& source) override;

 private:
  explicit Label(Container* container);
};

}  // namespace kelmar
