/*
 * Funnels both public constructors into one private constructor, where a null container means
 * detached, and adds the caption to state copying.
 */
#include "platform/forms/command_button.h"

namespace kelmar {

CommandButton::CommandButton() : CommandButton(nullptr) {}

CommandButton::CommandButton(Container& container) : CommandButton(&container) {}

CommandButton::CommandButton(Container* container) : Control(ControlKind::CommandButton, container) {}

void CommandButton::CopyStateFrom(const Control& source) {
  Control::CopyStateFrom(source);
  // Unchecked cast: source must be a CommandButton.
  Caption = static_cast<const CommandButton&>(source).Caption;
}

}  // namespace kelmar
