/*
 * Builds a form with two arrays of controls and checks how elements are created, numbered, removed
 * and wired to events. Each test gets a fresh form from the fixture, loads elements by index, and
 * then looks at the element itself, at the array's bounds or at the child list of the picture box
 * that contains them. A loaded element is a hidden copy of the one with the lowest index, so a
 * test that clicks on it has to show it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "forms_test_pictures.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/raise.h"

namespace kelmar {
namespace {

struct ArrayForm : Form {
  // Members are built in declaration order, so the box must come before the controls that take it
  // as their container. The same order puts Cards[0] below Marker, which the z-order test relies
  // on.
  PictureBox Table{*this};
  ControlArray<Image> Cards{Table, "Cards"};
  Image Marker{Table};
  // The trailing numbers are the indices that exist from the start, so there is no element 0 here.
  // Cards names none and starts with element 0 alone.
  ControlArray<Label> Notes{Table, "Notes", 1, 2};

  ArrayForm() {
    Table.ScaleMode = kScalePixels;
    Cards[0].Stretch = true;
    Cards[0].Width = 81;
    Cards[0].Height = 97;
  }
};

class ControlArrayTest : public ::testing::Test {
 protected:
  ArrayForm form;
};

TEST_F(ControlArrayTest, NewElementCopiesTheLowestElementAsItIsNowAndStartsHidden) {
  Image& first = form.Cards[0];
  const PicturePtr play = SolidPicture(66, 38);
  auto hand = std::make_shared<Cursor>();
  first.Picture = play;
  first.Left = 400;
  first.Top = 470.5;
  first.Width = 60;
  first.Height = 40;
  first.FontName = "Noto";
  first.FontSize = 14.25;
  first.FontBold = true;
  first.ForeColor = Rgb(0, 255, 0);
  first.BackColor = Rgb(1, 2, 3);
  first.MousePointer = kPointerCustom;
  first.MouseIcon = hand;
  first.ToolTipText = "tip";

  ASSERT_TRUE(form.Cards.Load(1));
  Image& copy = form.Cards[1];
  EXPECT_FALSE(copy.Visible);
  EXPECT_TRUE(first.Visible);
  // Pictures and cursors are held by shared pointer, so equality means the copy refers to the same
  // object, not to a clone with equal content.
  EXPECT_EQ(copy.Picture, play);
  EXPECT_EQ(copy.Left, 400);
  EXPECT_EQ(copy.Top, 470.5);
  EXPECT_EQ(copy.Width, 60);
  EXPECT_EQ(copy.Height, 40);
  EXPECT_TRUE(copy.Stretch);
  EXPECT_EQ(copy.FontName, "Noto");
  EXPECT_EQ(copy.FontSize, 14.25);
  EXPECT_TRUE(copy.FontBold);
  EXPECT_EQ(copy.ForeColor, Rgb(0, 255, 0));
  EXPECT_EQ(copy.BackColor, Rgb(1, 2, 3));
  EXPECT_EQ(copy.MousePointer, kPointerCustom);
  EXPECT_EQ(copy.MouseIcon, hand);
  EXPECT_EQ(copy.ToolTipText, "tip");
  EXPECT_EQ(copy.Owner(), &form.Table);
  EXPECT_EQ(copy.Index, 1);

  // Later changes to element 0 reach only the elements created after them.
  first.Width = 90;
  first.Picture = nullptr;
  // Element 2 is copied from element 0 and not from the newer element 1, so it gets width 90 and
  // no picture.
  ASSERT_TRUE(form.Cards.Load(2));
  EXPECT_EQ(form.Cards[1].Width, 60);
  EXPECT_EQ(form.Cards[1].Picture, play);
  EXPECT_EQ(form.Cards[2].Width, 90);
  EXPECT_EQ(form.Cards[2].Picture, nullptr);
}

TEST_F(ControlArrayTest, NewElementLiesJustAboveItsSourceInTheZOrder) {
  // From bottom to top the images go from 0, Marker to 0, 1, Marker and then to 0, 2, 1, Marker.
  ASSERT_TRUE(form.Cards.Load(1));
  ASSERT_TRUE(form.Cards.Load(2));
  const std::vector<Control*> children = form.Table.Children();
  std::vector<Control*> images;
  for (Control* c : children) {
    // The box also holds the Notes labels, so only the images are kept for the comparison.
    if (c->Kind() == ControlKind::Image) images.push_back(c);
  }
  // Each new element goes right above element 0, so the newest lies lowest of the copies.
  EXPECT_EQ(images, (std::vector<Control*>{&form.Cards[0], &form.Cards[2], &form.Cards[1], &form.Marker}));
}

TEST_F(ControlArrayTest, IndicesNeedNotStartAtZero) {
  form.Notes[1].Caption = "first";
  form.Notes[2].Caption = "second";
  EXPECT_EQ(form.Notes.LBound(), 1);
  EXPECT_EQ(form.Notes.UBound(), 2);
  EXPECT_FALSE(form.Notes.Exists(0));

  ASSERT_TRUE(form.Notes.Load(7));
  // The source is the lowest existing index, 1, and not the nearest one, 2.
  EXPECT_EQ(form.Notes[7].Caption, "first");
  EXPECT_EQ(form.Notes.UBound(), 7);
  // Gaps are allowed, so a loop from LBound to UBound has to ask Exists, or walk Indices, to pass
  // over 3 to 6.
  EXPECT_FALSE(form.Notes.Exists(6));
  EXPECT_EQ(form.Notes.Indices(), (std::vector<int>{1, 2, 7}));
}

TEST_F(ControlArrayTest, LoadRefusesATakenOrImpossibleIndex) {
  form.Cards[0].Left = 12;
  // 0 is refused because it is in use. The other two are free and still refused, so an index has a
  // limit at both ends.
  for (int index : {0, -1, 32768}) {
    EXPECT_FALSE(form.Cards.Load(index)) << index;
  }
  EXPECT_EQ(form.Cards.Count(), 1);
  EXPECT_EQ(form.Cards[0].Left, 12);
  EXPECT_TRUE(form.Cards[0].Visible);
}

TEST_F(ControlArrayTest, UnloadRemovesOnlyLoadedElements) {
  ASSERT_TRUE(form.Cards.Load(1));
  const std::size_t withCopy = form.Table.Children().size();

  // False comes back both for an element the form was built with and for an index that does not
  // exist, so it does not tell whether the element is there.
  EXPECT_FALSE(form.Cards.Unload(0));
  EXPECT_FALSE(form.Cards.Unload(5));
  EXPECT_TRUE(form.Cards.Unload(1));
  EXPECT_FALSE(form.Cards.Exists(1));
  EXPECT_EQ(form.Table.Children().size(), withCopy - 1);
  EXPECT_TRUE(form.Cards.Load(1));
}

TEST_F(ControlArrayTest, AMissingIndexReachesNoElement) {
  const std::size_t before = form.Table.Children().size();
  EXPECT_EQ(form.Cards.At(9), nullptr);
  // At answers a missing index with null, but operator[] still gives something that can be written
  // to. Such writes are lost: they create no element and do not land on element 0.
  form.Cards[9].Visible = true;
  form.Cards[-3].Left = 5;
  form.Cards[9].ZOrder(kBringToFront);
  EXPECT_FALSE(form.Cards.Exists(9));
  EXPECT_EQ(form.Table.Children().size(), before);
  EXPECT_EQ(form.Cards[0].Left, 0);
}

TEST_F(ControlArrayTest, EventsArriveWithTheElementIndex) {
  ASSERT_TRUE(form.Cards.Load(3));
  form.Cards[3].Visible = true;
  std::vector<int> clicks;
  int downIndex = -1, downButton = 0, downShift = 0;
  double downX = 0, downY = 0;
  // One handler serves the whole array, and the element's index comes ahead of the usual event
  // arguments.
  form.Cards.Click = [&](int index) { clicks.push_back(index); };
  form.Cards.MouseDown = [&](int index, int button, int shift, double x, double y) {
    downIndex = index;
    downButton = button;
    downShift = shift;
    downX = x;
    downY = y;
  };

  RaiseClick(form.Cards[3]);
  RaiseClick(form.Cards[0]);
  RaiseMouseDown(form.Cards[3], kRightButton, kShiftMask, 4.5, 7);

  EXPECT_EQ(clicks, (std::vector<int>{3, 0}));
  EXPECT_EQ(downIndex, 3);
  EXPECT_EQ(downButton, kRightButton);
  EXPECT_EQ(downShift, kShiftMask);
  EXPECT_EQ(downX, 4.5);
  EXPECT_EQ(downY, 7);
}

TEST_F(ControlArrayTest, HiddenOrDisabledElementsGetNoMouseInput) {
  ASSERT_TRUE(form.Cards.Load(1));
  int clicks = 0;
  form.Cards.Click = [&](int) { ++clicks; };

  RaiseClick(form.Cards[1]);  // hidden, as created
  form.Cards[0].Enabled = false;
  RaiseClick(form.Cards[0]);
  // Enabled again so that the hidden box is the only thing left to stop the last click.
  form.Cards[0].Enabled = true;
  form.Table.Visible = false;
  RaiseClick(form.Cards[0]);  // inside a hidden box

  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace kelmar
