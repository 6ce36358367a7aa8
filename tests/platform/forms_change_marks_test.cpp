// What the host learns at a sync: the form's own changes and the controls
// whose properties changed since it last took them, each control once; a
// write of the value held marks nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms_test_pictures.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

namespace kelmar {
namespace {

// Card and Seat sit inside Box, while Box, Chat and Log sit on the form itself, so marks are
// tested at both depths.
struct MarkForm : Form {
  PictureBox Box{*this};
  Image Card{Box};
  Label Seat{Box};
  TextBox Chat{*this};
  ListBox Log{*this};

  MarkForm() {
    Seat.Caption = "东";
    Card.Left = 10;
    // Clears the marks left by the two writes above, so each case starts clean. "The same values"
    // writes exactly these starting values again.
    TakeChanges();
  }
};

std::vector<std::string> Names(const std::vector<Control*>& controls) {
  std::vector<std::string> names;
  for (const Control* c : controls) names.push_back(c->Name);
  return names;
}

TEST(FormsChangeMarks, AWriteThatChangesAPropertyMarksItsControlOnce) {
  struct Case {
    const char* what;
    std::function<void(MarkForm&)> write;
    std::vector<std::string> marked;
    bool formMarked;
  };
  const Case cases[] = {
      {"nothing", [](MarkForm&) {}, {}, false},
      {"the same values", [](MarkForm& f) {
         f.Seat.Caption = "东";
         f.Card.Left = 10;
         f.Card.Visible = true;
       }, {}, false},
      {"a caption", [](MarkForm& f) { f.Seat.Caption = "南"; }, {"Seat"}, false},
      {"two properties of one control, then another's",
       [](MarkForm& f) {
         // Card is written twice but listed once. It comes before Box although Box is declared
         // first, so the list follows the order of marking.
         f.Card.Top = f.Card.Top + 24;
         f.Card.Stretch = true;
         f.Box.Left += 5;
       },
       {"Card", "Box"}, false},
      {"a picture", [](MarkForm& f) { f.Card.Picture = SolidPicture(8, 8); }, {"Card"}, false},
      {"typed text and a caret", [](MarkForm& f) {
         f.Chat.Text = "好";
         f.Chat.SelStart = 1;
       }, {"Chat"}, false},
      {"a line of a list", [](MarkForm& f) { f.Log.AddItem("一"); }, {"Log"}, false},
      {"the form's caption", [](MarkForm& f) { f.Caption = "牌桌"; }, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MarkForm form;
    // Setting a name must not mark a control, or the "nothing" case would fail.
    form.Box.Name = "Box";
    form.Card.Name = "Card";
    form.Seat.Name = "Seat";
    form.Chat.Name = "Chat";
    form.Log.Name = "Log";
    c.write(form);
    EXPECT_EQ(form.HasChanges(), !c.marked.empty() || c.formMarked);
    const Form::Changes changes = form.TakeChanges();
    EXPECT_EQ(Names(changes.Controls), c.marked);
    EXPECT_EQ(changes.Form, c.formMarked);
    // Taken: nothing is left for the next sync.
    EXPECT_FALSE(form.HasChanges());
    // Each control keeps a flag of its own besides the form's list. One left set here could keep
    // its next change from being listed.
    for (const Control* control : form.AllControls()) EXPECT_FALSE(control->MarkedChanged());
  }
}

TEST(FormsChangeMarks, AControlThatGoesLeavesNoMarkBehind) {
  MarkForm form;
  {
    // The label is destroyed at the end of this block while still marked. The form must drop it
    // then, or TakeChanges would hand out a pointer to a dead control.
    Label gone{form};
    gone.Caption = "走";
    EXPECT_TRUE(form.HasChanges());
  }
  EXPECT_TRUE(form.TakeChanges().Controls.empty());
}

}  // namespace
}  // namespace kelmar
