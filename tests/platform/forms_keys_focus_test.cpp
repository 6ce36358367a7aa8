/*
 * Checks how keys travel between a form and its focused control, and which controls can take the
 * focus. The form's handlers record the code they are given and can overwrite it, which changes
 * what the control receives and what the Raise call returns. A table of cases runs the routing
 * rules for key down and key press alike, and the remaining tests follow the active control
 * through focus changes, hiding and a mouse press. A form has to be shown before SetFocus can
 * succeed on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/raise.h"
#include "platform/forms/text_box.h"

namespace kelmar {
namespace {

// Two markers outside the codes used here are needed because 0 has a meaning of its own: a handler
// writes it to swallow the key.
constexpr int kUntouched = -1;
constexpr int kNotCalled = -2;

struct KeyForm : Form {
  PictureBox Table{*this};
  TextBox Chat{Table};
  Image Card{Table};

  int FormSaw = kNotCalled;
  int ChatSaw = kNotCalled;
  int FormSets = kUntouched;  // what the form's handler writes into the code

  KeyForm() {
    KeyDown = [this](int& code, int) {
      // Recorded before it is overwritten, so FormSaw holds the incoming code. With 27 coming in
      // and FormSets at 67, FormSaw is 27 while the control and the caller get 67.
      FormSaw = code;
      if (FormSets != kUntouched) code = FormSets;
    };
    KeyPress = [this](int& code) {
      FormSaw = code;
      if (FormSets != kUntouched) code = FormSets;
    };
    Chat.KeyDown = [this](int& code, int) { ChatSaw = code; };
    Chat.KeyPress = [this](int& code) { ChatSaw = code; };
  }
};

// Preview, ChatFocused and FormSets are the input, the last three fields the expected outcome. The
// cases fill the fields by position, so their order must not change.
struct KeyCase {
  const char* Name;
  bool Preview;
  bool ChatFocused;
  int FormSets;
  int FormSaw;
  int ChatSaw;
  int Result;
};

class KeyRouting : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRouting, KeyDownAndKeyPressReachTheHandlersInTheClassicOrder) {
  const KeyCase& c = GetParam();
  for (bool press : {false, true}) {
    // A new form for each pass, since a code recorded by the key down pass could otherwise satisfy
    // the key press checks.
    KeyForm form;
    form.Show();
    form.KeyPreview = c.Preview;
    form.FormSets = c.FormSets;
    // Show alone gives no control the focus, so skipping this step is what makes the cases without
    // focus.
    if (c.ChatFocused) {
      ASSERT_TRUE(form.Chat.SetFocus());
    }

    const int result = press ? RaiseKeyPress(form, 27) : RaiseKeyDown(form, 27, 0);

    EXPECT_EQ(form.FormSaw, c.FormSaw) << (press ? "press" : "down");
    EXPECT_EQ(form.ChatSaw, c.ChatSaw) << (press ? "press" : "down");
    EXPECT_EQ(result, c.Result) << (press ? "press" : "down");
  }
}

// The first case sets FormSets to 0 to show that a form without preview has no say while a control
// has the focus. In the last case both the preview and the missing focus lead to the form, which
// must still run once: a second call would record 67 instead of 27.
INSTANTIATE_TEST_SUITE_P(
    Forms, KeyRouting,
    ::testing::Values(KeyCase{"NoPreviewOnlyTheControl", false, true, 0, kNotCalled, 27, 27},
                      KeyCase{"PreviewFormFirstThenControl", true, true, kUntouched, 27, 27, 27},
                      KeyCase{"PreviewZeroSwallowsTheKey", true, true, 0, 27, kNotCalled, 0},
                      KeyCase{"PreviewChangedCodeReachesControl", true, true, 67, 27, 67, 67},
                      KeyCase{"NoFocusedControlTheFormGetsIt", false, false, kUntouched, 27, kNotCalled, 27},
                      KeyCase{"PreviewWithoutFocusCallsTheFormOnce", true, false, 67, 27, kNotCalled, 67}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

TEST(FormsFocus, SetFocusMovesTheFocusWithLostThenGotFocus) {
  struct TwoBoxes : Form {
    TextBox First{*this};
    TextBox Second{*this};
  } form;
  form.Show();
  std::vector<std::string> events;
  form.First.GotFocus = [&] { events.push_back("first got"); };
  form.First.LostFocus = [&] { events.push_back("first lost"); };
  form.Second.GotFocus = [&] { events.push_back("second got"); };

  ASSERT_TRUE(form.First.SetFocus());
  ASSERT_TRUE(form.First.SetFocus());  // already focused: no events
  ASSERT_TRUE(form.Second.SetFocus());

  EXPECT_EQ(events, (std::vector<std::string>{"first got", "first lost", "second got"}));
  EXPECT_EQ(form.ActiveControl(), &form.Second);
}

TEST(FormsFocus, SetFocusFailsWhereTheControlCannotTakeIt) {
  struct Cases {
    const char* Name;
    void (*Prepare)(KeyForm&);
    bool (*Try)(KeyForm&);
  };
  // The image needs no preparation, as it refuses the focus even when it is visible and enabled.
  // The other rows each spoil one condition for a text box that could otherwise take it.
  const Cases cases[] = {
      {"an image", [](KeyForm&) {}, [](KeyForm& f) { return f.Card.SetFocus(); }},
      {"hidden", [](KeyForm& f) { f.Chat.Visible = false; }, [](KeyForm& f) { return f.Chat.SetFocus(); }},
      {"disabled", [](KeyForm& f) { f.Chat.Enabled = false; }, [](KeyForm& f) { return f.Chat.SetFocus(); }},
      {"container hidden", [](KeyForm& f) { f.Table.Visible = false; },
       [](KeyForm& f) { return f.Chat.SetFocus(); }},
      {"form hidden", [](KeyForm& f) { f.Hide(); }, [](KeyForm& f) { return f.Chat.SetFocus(); }},
      {"form minimized", [](KeyForm& f) { f.WindowState = kWindowMinimized; },
       [](KeyForm& f) { return f.Chat.SetFocus(); }},
  };
  for (const Cases& c : cases) {
    KeyForm form;
    form.Show();
    c.Prepare(form);
    EXPECT_FALSE(c.Try(form)) << c.Name;
    EXPECT_EQ(form.ActiveControl(), nullptr) << c.Name;
  }
}

TEST(FormsFocus, TextBoxKeepsItsCaretWhenItTakesTheFocus) {
  KeyForm form;
  form.Show();
  form.Chat.Text = "你对小明说 ：";
  form.Chat.SelStart = 7;
  // The focus goes elsewhere first, because SetFocus on a control that already has it would change
  // nothing.
  ASSERT_TRUE(form.Table.SetFocus());
  ASSERT_TRUE(form.Chat.SetFocus());
  EXPECT_EQ(form.Chat.SelStart, 7);
  EXPECT_EQ(form.Chat.CaretPosition(), 7);
  // 40 lies past the end, so the caret stops at 7, the length of the text in characters. In UTF-8
  // bytes the text is 19 long, so positions do not count bytes.
  form.Chat.SelStart = 40;
  EXPECT_EQ(form.Chat.CaretPosition(), 7);
}

TEST(FormsFocus, PressingAPictureBoxFocusesItBeforeItsMouseDown) {
  KeyForm form;
  form.Show();
  ASSERT_TRUE(form.Chat.SetFocus());
  Control* focusedDuringPress = nullptr;
  // Read inside the handler, because after the call the focus would look the same whichever came
  // first.
  form.Table.MouseDown = [&](int, int, double, double) { focusedDuringPress = form.ActiveControl(); };

  RaiseMouseDown(form.Table, kLeftButton, 0, 10, 10);

  EXPECT_EQ(focusedDuringPress, &form.Table);
}

TEST(FormsFocus, KeysSkipAFocusedControlThatWasHidden) {
  KeyForm form;
  form.Show();
  ASSERT_TRUE(form.Chat.SetFocus());
  form.Chat.Visible = false;
  RaiseKeyDown(form, 65, 0);
  EXPECT_EQ(form.ChatSaw, kNotCalled);
  EXPECT_EQ(form.FormSaw, 65);
}

}  // namespace
}  // namespace kelmar
