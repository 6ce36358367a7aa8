/*
 * Checks how child controls stack: Children() lists them from back to front, with images and
 * labels in a layer below windowed boxes. The tests build a small form, move controls with ZOrder
 * and compare the resulting order, then look at a nested container and at the form's revision
 * count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

namespace kelmar {
namespace {

// Declared in this order; images and labels start below the windowed boxes.
struct LayerForm : Form {
  // Each control is handed its parent when constructed, so the order of these members is the
  // starting order within each layer. Moving a line changes the strings the tests expect.
  PictureBox Box{*this};
  Image Back{*this};
  TextBox Chat{*this};
  Image Front{*this};
  Label Note{*this};

  LayerForm() {
    Box.Name = "Box";
    Back.Name = "Back";
    Chat.Name = "Chat";
    Front.Name = "Front";
    Note.Name = "Note";
  }

  std::string Order() const {
    std::string order;
    for (const Control* c : Children()) order += (order.empty() ? "" : " ") + c->Name;
    return order;
  }
};

TEST(FormsZOrder, NewControlsStackInDeclarationOrderWithinTheirLayer) {
  LayerForm form;
  EXPECT_EQ(form.Order(), "Back Front Note Box Chat");
}

struct ZStep {
  const char* Name;
  std::function<void(LayerForm&)> Act;
  const char* Order;
};

TEST(FormsZOrder, FrontAndBackMoveAControlWithinItsLayer) {
  const std::vector<ZStep> steps = {
      {"image to front", [](LayerForm& f) { f.Back.ZOrder(kBringToFront); }, "Front Note Back Box Chat"},
      {"label to back", [](LayerForm& f) { f.Note.ZOrder(kSendToBack); }, "Note Front Back Box Chat"},
      {"the front one to front", [](LayerForm& f) { f.Back.ZOrder(); }, "Note Front Back Box Chat"},
      {"box to front", [](LayerForm& f) { f.Box.ZOrder(kBringToFront); }, "Note Front Back Chat Box"},
      // A text box sent back still lies above every image and label.
      {"text box to back", [](LayerForm& f) { f.Chat.ZOrder(kSendToBack); }, "Note Front Back Chat Box"},
      {"box to back", [](LayerForm& f) { f.Box.ZOrder(kSendToBack); }, "Note Front Back Box Chat"},
  };
  LayerForm form;
  // All steps act on the same form, so each expected order builds on the step before it. Inserting
  // or removing a step changes the ones after it.
  for (const ZStep& step : steps) {
    step.Act(form);
    EXPECT_EQ(form.Order(), step.Order) << step.Name;
  }
}

TEST(FormsZOrder, OrderIsKeptPerContainer) {
  struct NestedForm : Form {
    PictureBox Table{*this};
    Image Outside{*this};
    Image Lower{Table};
    Image Upper{Table};
  } form;

  // Lower starts behind Upper because it is declared first; the move swaps them inside Table and
  // leaves the form's own list as it was.
  form.Lower.ZOrder(kBringToFront);
  EXPECT_EQ(form.Table.Children(), (std::vector<Control*>{&form.Upper, &form.Lower}));
  EXPECT_EQ(form.Children(), (std::vector<Control*>{&form.Outside, &form.Table}));
}

TEST(FormsZOrder, ChangesCountInTheFormsRevision) {
  LayerForm form;
  const auto before = form.Revision();
  form.Back.ZOrder(kBringToFront);
  EXPECT_GT(form.Revision(), before);
}

}  // namespace
}  // namespace kelmar
