#include "platform/forms/label.h"

namespace kelmar {

Label::Label() : Label(nullptr) {}

Label::Label(Container& container) : Label(&container) {}

Label::Label(Container* container) : Control(ControlKind::Label, container) {}

void Label::CopyStateFrom(const Control& source) {
  Control::CopyStateFrom(source);
  const auto& label = static_cast<const Label&>(source);
  Caption = label.Caption;
  Alignment = label.Alignment;
  BackStyle = label.BackStyle;
  AutoSize = label.AutoSize;
  WordWrap = label.WordWrap;
}

}  // namespace kelmar
