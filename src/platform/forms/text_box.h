#pragma once
// A one-line text box. SelStart is the caret (in characters) and stays where
// it was set when the box takes the focus. The host edits Text, SelStart and
// SelLength as the user types and then raises Change.
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace kelmar {

class TextBox : public Control {
 public:
  TextBox();  // detached
  explicit TextBox(Container& container);

  Marked<std::string> Text{this, ""};
  Marked<int> SelStart{this, 0};
  Marked<int> SelLength{this, 0};
  Marked<int> MaxLength{this, 0};  // characters; 0 no limit
  Marked<bool> Locked{this, false};
  Marked<int> Alignment{this, kAlignLeft};

  std::function<void()> Change;

  // SelStart kept within the text.
  int CaretPosition() const;

  void CopyStateFrom(const Control& source) override;

 private:
  explicit TextBox(Container* container);
};

}  // namespace kelmar
