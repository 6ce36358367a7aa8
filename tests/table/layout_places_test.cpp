// Where every control of the table stands after both layouts, on the large
// and on the small screen: values from the design tables, fractions kept.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/form_pictures.h"
#include "platform/forms/picture_slot.h"
#include "platform/resources.h"
#include "table_fixture.h"

namespace kelmar::testing {
namespace {

// Marks a number the test leaves unchecked, such as the width and height of lbwealth. NaN cannot
// be mistaken for a real expectation, while 0 or a negative number could be one.
constexpr double kSkip = std::numeric_limits<double>::quiet_NaN();

struct Box {
  double Left, Top, Width, Height;
};

// What a control's picture should be. The meaning of Id hangs on What: a resource number for kGif,
// a FormPicture value cast to int for kForm, and nothing for the other two. kNone is a real check
// that the slot is empty, whereas kNotChecked accepts whatever is there.
struct Pic {
  enum Kind { kNotChecked, kNone, kGif, kForm } What = kNotChecked;
  int Id = 0;
};
constexpr Pic NoPic() { return {Pic::kNone, 0}; }
constexpr Pic Gif(int id) { return {Pic::kGif, id}; }
constexpr Pic FormPic(FormPicture p) { return {Pic::kForm, static_cast<int>(p)}; }
// Empty braces give the defaults of Pic, and kNotChecked is the default, so a Pic left unfilled
// checks nothing rather than demanding an empty slot.
constexpr Pic Unchecked() { return {}; }

// One control with its expected state on both screens. Name and Index are handed to table.Find;
// names such as Chat or Bird carry -1 where an array element has its number. Visible is shared, so
// a control shown on one screen alone cannot be written as a row without a new field.
struct Place {
  const char* Name;
  int Index;
  Box Large;
  Box Small;
  bool Visible;
  Pic LargePic;
  Pic SmallPic;
};

// Same picture on both screens.
constexpr Place Row(const char* name, int index, Box large, Box small, bool visible, Pic pic) {
  // The single pic fills both LargePic and SmallPic. The AnNiu rows go without this helper because
  // buttons 1 to 8 change pictures with the screen: button 1 has GIF 152 on the large one and 283
  // on the small.
  return {name, index, large, small, visible, pic, pic};
}

// The large box comes first, then the small one, each as left, top, width, height. Where a value
// is scaled the factor is 0.78125, so a left of 400 becomes 312.5. The small box is still written
// out because some values do not follow the factor: the OK marks keep 70 by 29, the cardImage0
// copies stay at 352, 280 while their size shrinks, and WebBrowser1 stands at 731.25 + 2 = 733.25,
// not at 938 * 0.78125 = 732.8125.
const Place kPlaces[] = {
    // The clock below the table, its seconds read back from it.
    Row("Time_Img", -1, {920, 778, 81, 38}, {718.75, 607.8125, 63.28125, 29.6875}, false,
        FormPic(FormPicture::kClock)),
    Row("Number", -1, {968, 783, 24, 24}, {758.25, 611.71875, 18.75, 18.75}, true, Unchecked()),
    // The play bar: three placed buttons, three untouched copies of element 0.
    Row("Operation", 0, {400, 470, 60, 40}, {312.5, 367.1875, 46.875, 31.25}, false, Gif(178)),
    Row("Operation", 1, {478, 470, 60, 40}, {373.4375, 367.1875, 46.875, 31.25}, false, Gif(181)),
    Row("Operation", 2, {556, 470, 60, 40}, {434.375, 367.1875, 46.875, 31.25}, false, Gif(184)),
    Row("Operation", 3, {400, 470, 65, 41}, {312.5, 367.1875, 65, 41}, false, Gif(178)),
    Row("Operation", 5, {400, 470, 65, 41}, {312.5, 367.1875, 65, 41}, false, Gif(178)),
    // Wild-card frames keep the form's geometry and picture, copies included.
    Row("imgQvkuang0", 0, {152, 224, 72, 103}, {152, 224, 72, 103}, false, FormPic(FormPicture::kWildFrame)),
    Row("imgQvkuang0", 8, {152, 224, 72, 103}, {152, 224, 72, 103}, false, FormPic(FormPicture::kWildFrame)),
    Row("imgQvkuang3", 4, {232, 208, 72, 103}, {232, 208, 72, 103}, false, FormPic(FormPicture::kWildFrame)),
    Row("imgQvkuang5", 1, {272, 176, 72, 103}, {272, 176, 72, 103}, false, FormPic(FormPicture::kWildFrame)),
    // Card rows: element 0 as designed, the copies sized but not moved.
    Row("cardImage0", 0, {352, 280, 81, 97}, {352, 280, 81, 97}, false, NoPic()),
    Row("cardImage0", 1, {352, 280, 90, 120}, {352, 280, 70.3125, 93.75}, false, NoPic()),
    Row("cardImage0", 8, {352, 280, 90, 120}, {352, 280, 70.3125, 93.75}, false, NoPic()),
    Row("cardImage1", 0, {368, 280, 81, 97}, {368, 280, 81, 97}, true, NoPic()),
    Row("cardImage2", 5, {392, 280, 80, 108}, {392, 280, 62.5, 84.375}, false, NoPic()),
    Row("cardImage4", 0, {440, 280, 65, 97}, {440, 280, 65, 97}, true, NoPic()),
    Row("cardImage5", 8, {440, 280, 80, 108}, {440, 280, 62.5, 84.375}, false, NoPic()),
    // Pass marks: element 0 untouched, the copies without a picture.
    Row("imgGuo", 0, {128, 376, 30, 15}, {128, 376, 30, 15}, false, NoPic()),
    Row("imgGuo", 1, {120, 320, 80, 60}, {93.75, 250, 62.5, 46.875}, false, NoPic()),
    Row("imgGuo", 4, {736, 140, 80, 60}, {575, 109.375, 62.5, 46.875}, false, NoPic()),
    Row("imgGuo", 5, {838, 320, 80, 60}, {654.6875, 250, 62.5, 46.875}, false, NoPic()),
    // Hands.
    Row("shanImage", 1, {120, 360, 200, 200}, {93.75, 281.25, 156.25, 156.25}, false, Unchecked()),
    Row("duishouImage1", -1, {120, 360, 200, 200}, {93.75, 281.25, 156.25, 156.25}, false, Unchecked()),
    Row("shanImage", 3, {475, 90, 200, 200}, {371.09375, 70.3125, 156.25, 156.25}, false, Unchecked()),
    Row("duishouImage3", -1, {475, 90, 200, 200}, {371.09375, 70.3125, 156.25, 156.25}, false, Unchecked()),
    Row("shanImage", 4, {838, 160, 200, 200}, {654.6875, 125, 156.25, 156.25}, false, Unchecked()),
    Row("duishouImage5", -1, {838, 360, 200, 200}, {654.6875, 281.25, 156.25, 156.25}, false, Unchecked()),
    // Place marks.
    Row("MC_img", 0, {464, 568, 72, 38}, {362.5, 443.75, 56.25, 29.6875}, false, Unchecked()),
    Row("MC_img", 4, {820, 140, 72, 38}, {640.625, 109.375, 56.25, 29.6875}, false, Unchecked()),
    // Ticker, its chat-log area and the chat line.
    Row("Sysmsg", 0, {312, 696, 281, 13}, {243.75, 541.75, 219.53125, 12.15625}, true, Unchecked()),
    Row("Sysmsg", 1, {312, 709, 281, 13}, {243.75, 553.90625, 219.53125, 12.15625}, true, Unchecked()),
    Row("Lbchat", -1, {594, 695, 25, 33}, {464.0625, 542.96875, 19.53125, 25.78125}, true, Unchecked()),
    Row("Chat", -1, {312, 732, 250, 33}, {243.75, 571.875, 195.3125, 25.78125}, true, Unchecked()),
    // The advert panel 2 pixels into the mascot, both screens.
    Row("Bird", -1, {936, 680, 82, 80}, {731.25, 531.25, 64.0625, 62.5}, true, FormPic(FormPicture::kMascot)),
    Row("WebBrowser1", -1, {938, 682, 82, 80}, {733.25, 533.25, 64.0625, 62.5}, false, Unchecked()),
    // The wealth badge keeps the size of its picture.
    Row("Imgwealth", -1, {4, 617, 80, 29}, {3.125, 482.03125, 80, 29}, false,
        FormPic(FormPicture::kWealthBadge)),
    Row("lbwealth", -1, {56, 617, kSkip, kSkip}, {51.75, 482.03125, kSkip, kSkip}, false, Unchecked()),
    Row("lbfont", 1, {424, 312, 179, 27}, {321.25, 243.75, 179, 27}, false, Unchecked()),
    Row("lbfont", 2, {424, 344, 179, 27}, {321.25, 268.75, 179, 27}, false, Unchecked()),
    // Avatars; the side seats inside their frames.
    Row("Tou", 0, {10, 668, 85, 90}, {7.8125, 521.875, 66.40625, 70.3125}, true, NoPic()),
    Row("Tou", 1, {8, 313, 70, 62}, {6.25, 244.53125, 54.6875, 48.4375}, true, NoPic()),
    Row("Tou", 2, {7, 15, 70, 62}, {5.46875, 11.71875, 54.6875, 48.4375}, true, NoPic()),
    Row("Tou", 3, {350, 15, 70, 62}, {273.4375, 11.71875, 54.6875, 48.4375}, true, NoPic()),
    Row("Tou", 4, {693, 15, 70, 62}, {541.40625, 11.71875, 54.6875, 48.4375}, true, NoPic()),
    Row("Tou", 5, {946, 313, 70, 62}, {739.0625, 244.53125, 54.6875, 48.4375}, true, NoPic()),
    // The toolbar chained from buttons 1 and 5; the small set from button 1 on.
    {"AnNiu", 0, {573, 730, 50, 30}, {447.65625, 570.3125, 39.0625, 23.4375}, true, Gif(150), Gif(150)},
    {"AnNiu", 1, {648, 699, 60, 30}, {506.25, 546.09375, 46.875, 23.4375}, true, Gif(152), Gif(283)},
    {"AnNiu", 2, {718, 699, 60, 30}, {560.9375, 546.09375, 46.875, 23.4375}, true, Gif(154), Gif(285)},
    {"AnNiu", 3, {788, 699, 60, 30}, {615.625, 546.09375, 46.875, 23.4375}, true, Gif(158), Gif(289)},
    {"AnNiu", 4, {858, 699, 60, 30}, {670.3125, 546.09375, 46.875, 23.4375}, true, Gif(160), Gif(291)},
    {"AnNiu", 5, {648, 731, 60, 30}, {506.25, 571.09375, 46.875, 23.4375}, true, Gif(162), Gif(293)},
    {"AnNiu", 6, {718, 731, 60, 30}, {560.9375, 571.09375, 46.875, 23.4375}, true, Gif(164), Gif(295)},
    {"AnNiu", 7, {788, 731, 60, 30}, {615.625, 571.09375, 46.875, 23.4375}, true, Gif(166), Gif(297)},
    {"AnNiu", 8, {858, 731, 60, 30}, {670.3125, 571.09375, 46.875, 23.4375}, true, Gif(168), Gif(299)},
    // Name, coins and level lines keep their sizes; the small top fields sit lower.
    Row("Nid", 0, {181, 700, 161, 25}, {141.40625, 546.875, 161, 25}, true, Unchecked()),
    Row("Cash", 0, {181, 724, 161, 17}, {141.40625, 565.625, 161, 17}, true, Unchecked()),
    Row("Level", 0, {181, 744, 161, 17}, {141.40625, 581.25, 161, 17}, true, Unchecked()),
    Row("Nid", 2, {165, 15, 161, 25}, {128.90625, 11.71875, 161, 25}, true, Unchecked()),
    Row("Cash", 3, {509, 40, 161, 17}, {397.65625, 32.8125, 161, 17}, true, Unchecked()),
    Row("Level", 4, {852, 64, 161, 17}, {665.625, 51.5625, 161, 17}, true, Unchecked()),
    // The side seats' lines stay hidden where element 0's design put them.
    Row("Nid", 1, {181, 700, 161, 25}, {181, 700, 161, 25}, false, Unchecked()),
    Row("Cash", 5, {181, 724, 161, 17}, {181, 724, 161, 17}, false, Unchecked()),
    Row("Level", 1, {181, 744, 161, 17}, {181, 744, 161, 17}, false, Unchecked()),
    // Location panel with its phrase buttons, label and warehouse button.
    Row("imgLocation", -1, {632, 654, 394, 39}, {493.75, 510.9375, 307.8125, 30.46875}, true,
        FormPic(FormPicture::kLocationPanel)),
    Row("word1", -1, {640, 659, 57, 13}, {500, 514.84375, 44.53125, 10.15625}, true, NoPic()),
    Row("word2", -1, {640, 675, 57, 13}, {500, 527.34375, 44.53125, 10.15625}, true, NoPic()),
    Row("Location", -1, {760, 668, 161, 25}, {593.75, 521.875, 161, 25}, true, Unchecked()),
    Row("Bank", -1, {698, 660, 56, 28}, {545.3125, 515.625, 43.75, 21.875}, true, Gif(400)),
    // Ready marks keep the mark's size.
    Row("OK", 0, {464, 568, 70, 29}, {362.5, 443.75, 70, 29}, false, Gif(280)),
    Row("OK", 2, {240, 140, 70, 29}, {187.5, 109.375, 70, 29}, false, Gif(280)),
    Row("OK", 5, {838, 320, 70, 29}, {654.6875, 250, 70, 29}, false, Gif(280)),
    // Partner marks.
    Row("shou", 0, {5, 104, kSkip, kSkip}, {3.90625, 81.25, kSkip, kSkip}, true, NoPic()),
    Row("shou", 1, {740, 104, kSkip, kSkip}, {578.125, 81.25, kSkip, kSkip}, false, NoPic()),
};

void ExpectValue(const char* what, double expected, double actual) {
  // Needed before the comparison: NaN equals nothing, itself included, so EXPECT_DOUBLE_EQ would
  // fail on every skipped number.
  if (std::isnan(expected)) return;
  // Lets only the last few bits of a double differ, so a layout that rounds to whole pixels fails:
  // 367.1875 is not 367. The label tells which of the four numbers was off.
  EXPECT_DOUBLE_EQ(expected, actual) << what;
}

void ExpectPicture(const Pic& expected, Control& control) {
  // Leaves before the slot is asked for, so a row with Unchecked() may name a control whose
  // PictureProperty is null.
  if (expected.What == Pic::kNotChecked) return;
  PictureSlot* slot = control.PictureProperty();
  // A failed ASSERT returns from this function only; the test goes on with the next row.
  ASSERT_NE(slot, nullptr);
  switch (expected.What) {
    case Pic::kNone:
      EXPECT_FALSE(*slot) << "expected no picture";
      break;
    case Pic::kGif:
      ASSERT_TRUE(*slot) << "expected GIF " << expected.Id;
      // Loads the resource again to compare, so the test relies on two loads of one id comparing
      // equal. The check for an empty slot comes first, so that a load that gave nothing cannot
      // match it.
      EXPECT_EQ(slot->Get(), LoadResourcePicture(expected.Id, "GIF"));
      break;
    case Pic::kForm:
      ASSERT_TRUE(*slot) << "expected form picture " << expected.Id;
      EXPECT_EQ(slot->Get(), LoadFormPicture(static_cast<FormPicture>(expected.Id)));
      break;
    // Already handled by the return at the top; named here so that the switch covers every kind
    // and a compiler that warns of missing cases points out a new one.
    case Pic::kNotChecked:
      break;
  }
}

class TablePlaces : public ::testing::TestWithParam<double> {};

TEST_P(TablePlaces, EveryControlStandsWhereTheDesignPutsIt) {
  const double scale = GetParam();
  const bool small = scale < 1.0;
  LaidOutTable table(scale);
  // Checked before the rows, because with either layout unfinished the places could fail one by
  // one and hide the cause.
  ASSERT_TRUE(table.SeatsDone);
  ASSERT_TRUE(table.TableDone);

  for (const Place& place : kPlaces) {
    // Names the row in each failure of this pass, those inside the helpers too, as in AnNiu(3).
    SCOPED_TRACE(std::string(place.Name) + "(" + std::to_string(place.Index) + ")");
    Control* control = table.Find(place.Name, place.Index);
    // Unlike a failed ASSERT in the helpers, this one ends the test for the current scale, and the
    // rows after it stay unchecked.
    ASSERT_NE(control, nullptr);
    const Box& box = small ? place.Small : place.Large;
    ExpectValue("Left", box.Left, control->Left);
    ExpectValue("Top", box.Top, control->Top);
    ExpectValue("Width", box.Width, control->Width);
    ExpectValue("Height", box.Height, control->Height);
    EXPECT_EQ(place.Visible, control->Visible);
    ExpectPicture(small ? place.SmallPic : place.LargePic, *control);
  }
}

// Runs the whole table once per scale. The suffix follows the same rule as small in the test, and
// GoogleTest wants suffixes to be unique, so another scale below 1.0 would need a name of its own.
INSTANTIATE_TEST_SUITE_P(BothScreens, TablePlaces, ::testing::Values(1.0, kSmallScale),
                         [](const auto& info) { return info.param < 1.0 ? "Small" : "Large"; });

}  // namespace
}  // namespace kelmar::testing
