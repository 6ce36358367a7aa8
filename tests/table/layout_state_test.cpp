// What the layouts do besides placing: fonts of the small screen, the flags
// they reset, the order they create and copy elements in, and stacking.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/load_res_picture.h"
#include "platform/resources.h"
#include "table_fixture.h"

namespace kelmar::testing {
namespace {

// Index is -1 for a control that is not in an array, as LaidOutTable::Find expects. Large is the
// font size expected at scale 1.0, Small the one at kSmallScale.
struct FontCase {
  const char* Name;
  int Index;
  double Large;
  double Small;
};

// Cash(0) and every Nid keep the window's default font on the small screen.
const FontCase kFonts[] = {
    {"Number", -1, 18, 12}, {"lbwealth", -1, 18, 18},    {"Nid", 0, 9, 9},  {"Nid", 3, 9, 9},
    {"Cash", 0, 9, 9},      {"Cash", 1, 9, 8},           {"Cash", 4, 9, 8}, {"Level", 0, 10.5, 8},
    {"Level", 5, 10.5, 8},  {"lbfont", 1, 14.25, 14.25},
};

class TableScreens : public ::testing::TestWithParam<double> {};

// The parameter is the layout scale, and a value below 1.0 selects the Small column. The small
// sizes are listed rather than computed because they are not the large ones times the scale:
// Number goes from 18 to 12, while 18 * 0.78125 would be 14.0625.
TEST_P(TableScreens, FontsFollowTheScreen) {
  const bool small = GetParam() < 1.0;
  LaidOutTable table(GetParam());
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE(std::string(font.Name) + "(" + std::to_string(font.Index) + ")");
    Control* control = table.Find(font.Name, font.Index);
    // Find returns nullptr when no control has that name and index, so the test must stop here
    // before FontSize is read.
    ASSERT_NE(control, nullptr);
    EXPECT_DOUBLE_EQ(small ? font.Small : font.Large, control->FontSize);
  }
  // The form's own font stays at 10 on both screens, whatever the controls on it get.
  EXPECT_DOUBLE_EQ(10, table.Form->FontSize);
}

// The fixture is built with run = false so that the state can be filled with the opposite of the
// expected values before Run() calls both layouts. A flag that merely had the right default would
// otherwise pass unnoticed.
TEST_P(TableScreens, FlagsStartCleared) {
  LaidOutTable table(GetParam(), false);
  TableState& state = table.State;
  state.PlayBarHover.fill(true);
  state.ToolbarState.fill(true);
  state.ToolbarHover.fill(true);
  state.SeatWealthMultiple.fill(7);
  state.PropShowPhase = PropShow::BoardShown;
  state.CloseAfterPropShow = true;
  table.Run();

  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(state.PlayBarHover[i]) << i;
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(i == 2, state.ToolbarState[i]) << "the ready button alone starts locked: " << i;
    EXPECT_FALSE(state.ToolbarHover[i]) << i;
  }
  for (int seat = 0; seat <= 5; ++seat) EXPECT_EQ(0, state.SeatWealthMultiple[seat]) << seat;
  EXPECT_EQ(PropShow::Idle, state.PropShowPhase);
  EXPECT_FALSE(state.CloseAfterPropShow);
}

// After the layout Operation(0) to (2) are disabled, while (3) to (5) stay enabled.
TEST_P(TableScreens, OnlyThePlacedPlayButtonsAreDisabled) {
  LaidOutTable table(GetParam());
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(i >= 3, table.Form->Operation[i].Enabled) << i;
}

// The lambda names the two instances by screen. A test name may hold just letters, digits and
// underscores, so the scale itself, with its decimal point, could not serve as one.
INSTANTIATE_TEST_SUITE_P(BothScreens, TableScreens, ::testing::Values(1.0, kSmallScale),
                         [](const auto& info) { return info.param < 1.0 ? "Small" : "Large"; });

// For each name the indices found on the form must equal the whole range. A missing element, an
// extra one and a duplicate each make the two vectors differ.
TEST(TableLayout, CreatesTheElementsTheDesignLacks) {
  LaidOutTable table(1.0);
  MainForm& f = *table.Form;
  struct Range {
    const char* Name;
    int First;
    int Last;
  };
  // Both ends are inclusive, and not every array starts at 0: shanImage must give exactly {1, 2,
  // 3, 4, 5}, so an element 0 would fail just as a missing 5 would.
  const Range ranges[] = {{"Operation", 0, 5},  {"imgQvkuang0", 0, 8}, {"imgQvkuang5", 0, 8},
                          {"cardImage0", 0, 8}, {"cardImage5", 0, 8},  {"imgGuo", 0, 5},
                          {"MC_img", 0, 5},     {"Tou", 0, 5},         {"Nid", 0, 5},
                          {"Cash", 0, 5},       {"Level", 0, 5},       {"OK", 0, 5},
                          {"AnNiu", 0, 8},      {"shou", 0, 1},        {"shanImage", 1, 5},
                          {"Sysmsg", 0, 1},     {"lbfont", 1, 2}};
  for (const Range& range : ranges) {
    std::vector<int> indices;
    for (Control* control : f.AllControls()) {
      if (control->Name == range.Name) indices.push_back(control->Index);
    }
    // Sorting takes the order of AllControls out of the comparison. Duplicates stay in the vector
    // and still show up.
    std::sort(indices.begin(), indices.end());
    std::vector<int> expected;
    for (int i = range.First; i <= range.Last; ++i) expected.push_back(i);
    EXPECT_EQ(expected, indices) << range.Name;
  }
}

// One picture, GIF 178, is made to fail while all others load as usual. Operation(0) and the
// elements 3 to 5 then have no picture, but 1 and 2 keep theirs and LayoutTable still returns
// true.
TEST(TableLayout, FailedPlayPictureLeavesTheCopiesWithout) {
  SetPictureSource([](int id, std::string_view type) {
    return id == 178 && type == "GIF" ? nullptr : LoadResourcePicture(id, type);
  });
  LaidOutTable table(1.0);
  // The source was set outside the table and outlives it, so it is replaced here, before the
  // lookups below and before later tests load pictures.
  SetPictureSource({});

  auto& bar = table.Form->Operation;
  EXPECT_FALSE(bar[0].Picture);
  // The comparison is by pointer: it holds when a second load of the same id yields the same
  // picture object.
  EXPECT_EQ(bar[1].Picture.Get(), LoadResourcePicture(181, "GIF"));
  EXPECT_EQ(bar[2].Picture.Get(), LoadResourcePicture(184, "GIF"));
  for (int i = 3; i <= 5; ++i) EXPECT_FALSE(bar[i].Picture) << i;
  EXPECT_TRUE(table.TableDone);
}

// The frames are moved away from where the fixture put them, between construction and Run(). The
// avatar offset is scaled, 8 * 0.78125 = 6.25 across and 13 * 0.78125 = 10.15625 down, but the
// frame's position is taken as it is, so Tou(1) lands at 26.25, 110.15625.
TEST(TableLayout, SideAvatarsFollowTheirFrames) {
  LaidOutTable table(kSmallScale, false);
  table.Form->ImageML.Left = 20;
  table.Form->ImageML.Top = 100;
  table.Form->ImageMR.Left = 700;
  table.Form->ImageMR.Top = 200;
  table.Run();
  EXPECT_DOUBLE_EQ(20 + 6.25, table.Form->Tou[1].Left);
  EXPECT_DOUBLE_EQ(100 + 10.15625, table.Form->Tou[1].Top);
  EXPECT_DOUBLE_EQ(700 + 6.25, table.Form->Tou[5].Left);
  EXPECT_DOUBLE_EQ(200 + 10.15625, table.Form->Tou[5].Top);
}

// The position among Pic1's children serves as the depth, a higher index lying nearer the top. A
// control that is not a child of Pic1 gets the child count, one past the last real index.
int Depth(const MainForm& f, const Control& control) {
  const auto& children = f.Pic1.Children();
  return static_cast<int>(std::find(children.begin(), children.end(), &control) - children.begin());
}

TEST(TableLayout, StackingPutsTheLabelsAndFramesOnTop) {
  LaidOutTable table(1.0);
  MainForm& f = *table.Form;
  EXPECT_GT(Depth(f, f.Location), Depth(f, f.imgLocation));
  EXPECT_GT(Depth(f, f.Bank), Depth(f, f.imgLocation));
  EXPECT_GT(Depth(f, f.lbwealth), Depth(f, f.Imgwealth));

  ControlArray<Image>* cards[] = {&f.cardImage0, &f.cardImage1, &f.cardImage2,
                                  &f.cardImage3, &f.cardImage4, &f.cardImage5};
  ControlArray<Image>* frames[] = {&f.imgQvkuang0, &f.imgQvkuang1, &f.imgQvkuang2,
                                   &f.imgQvkuang3, &f.imgQvkuang4, &f.imgQvkuang5};
  // Comparing the highest card with the lowest frame covers every card and frame pair of all seats
  // at once. The start values lie at or beyond the ends of the index range, so the first element
  // replaces them or equals them.
  int topCard = 0;
  int lowestFrame = 1 << 30;
  for (int seat = 0; seat <= 5; ++seat) {
    for (int i = 0; i <= 8; ++i) {
      topCard = std::max(topCard, Depth(f, (*cards[seat])[i]));
      lowestFrame = std::min(lowestFrame, Depth(f, (*frames[seat])[i]));
    }
  }
  EXPECT_GT(lowestFrame, topCard) << "a wild-card frame must lie over every card";
}

// The fixture's constructor has already run both layouts on this form, so these are second calls
// and must return false.
TEST(TableLayout, RunningTwiceIsRefused) {
  LaidOutTable table(1.0);
  EXPECT_FALSE(LayoutSeats(*table.Form, table.Ids, 1.0, 1.0, table.State));
  EXPECT_FALSE(LayoutTable(*table.Form, table.Ids, 1.0, 1.0, table.State));
}

}  // namespace
}  // namespace kelmar::testing
