/*
 * Checks the conversions from Qt's keys, modifiers, mouse buttons and typed text to the classic
 * numeric codes, with 0 expected where an input has none. The key events are built by hand, so no
 * window takes part.
 */
#include "host/classic_input.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace kelmar {
namespace {

// Return and the keypad's Enter share 13, while Meta and F13 yield 0.
TEST(ClassicInput, KeysGetTheClassicCodes) {
  const struct {
    int Qt;
    int Code;
  } cases[] = {
      {Qt::Key_A, 65},       {Qt::Key_C, 67},      {Qt::Key_Z, 90},     {Qt::Key_0, 48},
      {Qt::Key_9, 57},       {Qt::Key_F1, 112},    {Qt::Key_F6, 117},   {Qt::Key_F12, 123},
      {Qt::Key_Escape, 27},  {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Alt, 18},
      {Qt::Key_Control, 17}, {Qt::Key_Shift, 16},  {Qt::Key_Left, 37},  {Qt::Key_Up, 38},
      {Qt::Key_Right, 39},   {Qt::Key_Down, 40},   {Qt::Key_Space, 32}, {Qt::Key_Backspace, 8},
      {Qt::Key_Tab, 9},      {Qt::Key_Delete, 46}, {Qt::Key_Meta, 0},   {Qt::Key_F13, 0},
  };
  // A failure names the key in hex, the form in which Qt defines its key values.
  for (const auto& c : cases) EXPECT_EQ(ClassicKeyCode(c.Qt), c.Code) << std::hex << c.Qt;
}

TEST(ClassicInput, ShiftMaskAndButtons) {
  EXPECT_EQ(ClassicShift(Qt::NoModifier), 0);
  // The mask is a sum of bits: Shift and Alt together make 5, Control alone 2, and the keypad flag
  // adds nothing.
  EXPECT_EQ(ClassicShift(Qt::ShiftModifier | Qt::AltModifier), 5);
  EXPECT_EQ(ClassicShift(Qt::ControlModifier | Qt::KeypadModifier), 2);
  EXPECT_EQ(ClassicButton(Qt::LeftButton), 1);
  EXPECT_EQ(ClassicButton(Qt::RightButton), 2);
  EXPECT_EQ(ClassicButton(Qt::MiddleButton), 4);
  EXPECT_EQ(ClassicButton(Qt::BackButton), 0);
  // Held buttons combine the same way: left 1 plus middle 4 is 5.
  EXPECT_EQ(ClassicButtons(Qt::LeftButton | Qt::MiddleButton), 5);
}

// Delete must give 0 although its event carries the text 0x7f, whereas Control+C keeps its control
// character 3.
TEST(ClassicInput, KeyPressCarriesTheTypedCharacter) {
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    int Ascii;
  } cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 97},         {Qt::Key_A, Qt::ShiftModifier, "A", 65},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13},   {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8}, {Qt::Key_Delete, Qt::NoModifier, "\x7f", 0},
      {Qt::Key_F1, Qt::NoModifier, "", 0},          {Qt::Key_Alt, Qt::AltModifier, "", 0},
      {Qt::Key_C, Qt::ControlModifier, "\x03", 3},  {Qt::Key_Left, Qt::NoModifier, "", 0},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers, QString::fromLatin1(c.Text));
    EXPECT_EQ(ClassicKeyAscii(event), c.Ascii) << c.Text;
  }
  // With key 0 only the text can supply the result, which must be the whole UTF-16 unit, not a
  // byte of it.
  const QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("中"));
  EXPECT_EQ(ClassicKeyAscii(chinese), 0x4E2D);
}

}  // namespace
}  // namespace kelmar
