/*
 * Translates Qt keys, modifiers and mouse buttons into the numbers the forms' events carry. The
 * functions keep no state, and input without a counterpart gives 0. ClassicKeyCode identifies the
 * key itself, while ClassicKeyAscii gives the character it types.
 */
#include "host/classic_input.h"

#include <QKeyEvent>
#include <QString>

namespace kelmar {

int ClassicKeyCode(int qtKey) {
  // Letters and digits are the same numbers in both sets.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // Relies on Qt numbering F1 to F12 in sequence: F5 becomes 112 + 4 = 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, so both must map to the one Tab code.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

int ClassicShift(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}

int ClassicButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// Collects one bit per held button, so left and middle together give 1 | 4 = 5; other buttons add
// nothing.
int ClassicButtons(Qt::MouseButtons buttons) {
  int held = 0;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (buttons & b) held |= ClassicButton(b);
  }
  return held;
}

int ClassicKeyAscii(const QKeyEvent& event) {
  // These keys are answered by key before the text is looked at, so the control character filter
  // below cannot turn them into 0.
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  // Decoding to UCS-4 joins a surrogate pair into one character; only the first character of the
  // text counts.
  const char32_t c = text.toUcs4().value(0);
  // Delete and the other editing keys type a control character in some
  // layouts; only Ctrl with a letter makes one, as on the classic keyboard.
  if (c == 0x7F || (c < 0x20 && !(event.modifiers() & Qt::ControlModifier))) return 0;
  // A character beyond 16 bits, such as U+1F600, gives 0 rather than half of its pair. Ctrl+A,
  // arriving as U+0001, gives 1.
  return c <= 0xFFFF ? static_cast<int>(c) : 0;
}

}  // namespace kelmar
