#pragma once
// The mouse cursor a control asks for with MousePointer and MouseIcon.
#include <QCursor>

namespace kelmar {

class Control;

// The pointer of the control, or of the nearest picture box around it that
// sets one; the arrow when none does. A custom pointer (99) shows its
// MouseIcon, and the hand when the control has no icon: the program sets 99
// only on its clickable pictures.
QCursor CursorFor(const Control* control);

}  // namespace kelmar
