#pragma once
// Qt's input in the numbers the forms' events carry: key codes of the
// classic virtual-key set, the shift mask, the mouse buttons.
#include <Qt>

class QKeyEvent;

namespace kelmar {

// 0 for a key the forms have no code for.
int ClassicKeyCode(int qtKey);
// 1 shift, 2 ctrl, 4 alt, added.
int ClassicShift(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle; 0 for any other button.
int ClassicButton(Qt::MouseButton button);
// The buttons held, added.
int ClassicButtons(Qt::MouseButtons buttons);
// The character code of a KeyPress: the typed character (Enter 13, Esc 27,
// Backspace 8, Tab 9 included), 0 when the key types none.
int ClassicKeyAscii(const QKeyEvent& event);

}  // namespace kelmar
