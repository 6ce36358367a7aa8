/*
 * Checks that a list box keeps its selection and its per-line numbers on the right lines while
 * lines are inserted and removed. Positions outside the list are refused without a change, and
 * reading there gives an empty string or 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/list_box.h"

namespace kelmar {
namespace {

struct SelectionCase {
  const char* Name;
  int Selected;
  bool Add;  // else remove
  int At;
  int ListIndexAfter;
};

TEST(FormsListBox, TheSelectionStaysOnItsLine) {
  const SelectionCase cases[] = {
      {"insert before", 1, true, 0, 2},
      {"insert at", 1, true, 1, 2},
      {"append", 1, true, -1, 1},
      {"remove before", 2, false, 0, 1},
      {"remove the selected", 1, false, 1, -1},
      {"remove after", 0, false, 2, 0},
      {"nothing selected", -1, false, 0, -1},
  };
  for (const SelectionCase& c : cases) {
    ListBox list;
    for (const char* item : {"a", "b", "c"}) list.AddItem(item);
    list.ListIndex = c.Selected;
    EXPECT_TRUE(c.Add ? list.AddItem("new", c.At) : list.RemoveItem(c.At)) << c.Name;
    EXPECT_EQ(list.ListIndex, c.ListIndexAfter) << c.Name;
  }
}

TEST(FormsListBox, IndicesOutsideTheListChangeNothing) {
  ListBox list;
  list.AddItem("正在连接服务器...");
  EXPECT_FALSE(list.RemoveItem(1));
  // -1 means the end for AddItem, but RemoveItem refuses it.
  EXPECT_FALSE(list.RemoveItem(-1));
  EXPECT_FALSE(list.AddItem("x", 3));
  EXPECT_FALSE(list.SetList(1, "x"));
  EXPECT_EQ(list.List(5), "");
  EXPECT_EQ(list.List(-1), "");
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.List(0), "正在连接服务器...");
}

TEST(FormsListBox, ClearDropsLinesAndSelection) {
  ListBox list;
  for (int i = 0; i < 5; ++i) list.AddItem(std::to_string(i));
  list.ListIndex = 3;
  list.TopIndex = 4;
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex, -1);
  EXPECT_EQ(list.TopIndex, 0);
}

TEST(FormsListBox, EachLinesNumberMovesWithItsLine) {
  ListBox list;
  for (const char* line : {"a", "b", "c"}) list.AddItem(line);
  for (int k = 0; k < 3; ++k) list.SetItemData(k, 10 + k);
  list.AddItem("new", 1);
  list.RemoveItem(0);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"new", "b", "c"}));
  // The inserted line starts with 0. Line b, numbered 11, moved from 1 to 2 with the insertion and
  // back to 1 with the removal.
  EXPECT_EQ(list.ItemData(0), 0);
  EXPECT_EQ(list.ItemData(1), 11);
  EXPECT_EQ(list.ItemData(2), 12);
  EXPECT_EQ(list.ItemData(3), 0);
  EXPECT_EQ(list.ItemData(-1), 0);
  EXPECT_FALSE(list.SetItemData(3, 1));
  list.Clear();
  list.AddItem("x");
  EXPECT_EQ(list.ItemData(0), 0);
}

}  // namespace
}  // namespace kelmar
