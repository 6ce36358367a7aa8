// Only what changed is painted again.
#include "host/form_snapshot.h"

#include <gtest/gtest.h>

#include "picture_helpers.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace kelmar {
namespace {

// The table is declared first because the other controls are built with a reference to it. They
// are made in the order card, other, name, which is also their z-order from back to front until a
// test changes it.
struct TableForm : Form {
  PictureBox table{*this};
  Image card{table};
  Image other{table};
  Label name{table};

  TableForm() {
    Width = 300 * kTwipsPerPixel;
    Height = 200 * kTwipsPerPixel;
    table.ScaleMode = kScalePixels;
    table.BorderStyle = 0;
    table.Width = 300 * kTwipsPerPixel;
    table.Height = 200 * kTwipsPerPixel;
    card.Picture = SolidPicture(20, 30, 0xFFFFFFFF);
    card.Left = 10;
    card.Top = 10;
    other.Picture = SolidPicture(20, 30, 0xFFFFFFFF);
    other.Left = 100;
    other.Top = 10;
    name.Left = 50;
    name.Top = 100;
    name.Width = 60;
    name.Height = 15;
    name.Caption = "玩家";
  }
};

TEST(FormSnapshot, NothingChangedPaintsNothing) {
  TableForm form;
  const FormSnapshot before = TakeSnapshot(form);
  EXPECT_TRUE(ChangedRegion(before, TakeSnapshot(form)).isEmpty());
}

TEST(FormSnapshot, AChangedControlRepaintsItsOldAndNewPlaceOnly) {
  TableForm form;
  // Where a control moves, the region joins both places: the card covered y 10 to 39 and then
  // covers 0 to 29, which together make a strip 40 high. The other rows keep their place, so old
  // and new are the same rectangle.
  const struct {
    const char* What;
    std::function<void(TableForm&)> Change;
    QRegion Expected;
  } cases[] = {
      {"caption", [](TableForm& f) { f.name.Caption = "金币"; }, QRegion(50, 100, 60, 15)},
      {"colour", [](TableForm& f) { f.name.ForeColor = kWhite; }, QRegion(50, 100, 60, 15)},
      {"raised card", [](TableForm& f) { f.card.Top = 0; }, QRegion(10, 0, 20, 40)},
      {"hidden", [](TableForm& f) { f.other.Visible = false; }, QRegion(100, 10, 20, 30)},
      {"picture", [](TableForm& f) { f.other.Picture = SolidPicture(20, 30, 0xFF000000); },
       QRegion(100, 10, 20, 30)},
  };
  for (const auto& c : cases) {
    TableForm form;
    // The snapshot has to keep what it needs for itself, since the same form is changed before the
    // two are compared.
    const FormSnapshot before = TakeSnapshot(form);
    c.Change(form);
    EXPECT_EQ(ChangedRegion(before, TakeSnapshot(form)), c.Expected) << c.What;
  }
}

TEST(FormSnapshot, ZOrderChangeRepaintsTheControlsThatSwapped) {
  TableForm form;
  // The card spans x 10 to 29 and the other image now 15 to 34, so they share 15 columns in which
  // the order can be seen.
  form.other.Left = 15;  // overlapping the card
  const FormSnapshot before = TakeSnapshot(form);
  form.card.ZOrder(kBringToFront);
  const QRegion changed = ChangedRegion(before, TakeSnapshot(form));
  EXPECT_TRUE(changed.contains(QRect(10, 10, 20, 30)));
  EXPECT_TRUE(changed.contains(QRect(15, 10, 20, 30)));
}

TEST(FormSnapshot, ANewBackgroundRepaintsTheWholeWindow) {
  TableForm form;
  const FormSnapshot before = TakeSnapshot(form);
  form.BackColor = kWhite;
  // The table covers the form completely, yet the whole window counts as changed: what lies in
  // front is not taken into account.
  EXPECT_EQ(ChangedRegion(before, TakeSnapshot(form)), QRegion(0, 0, 300, 200));
}

TEST(FormSnapshot, PaintingOnAPictureBoxRepaintsTheBox) {
  TableForm form;
  const FormSnapshot before = TakeSnapshot(form);
  form.table.PaintPicture(SolidPicture(2, 2, 0xFF00FF00), 0, 0, 2, 2);
  // Only 2 by 2 pixels are painted, but the region is the full box, which here is as large as the
  // window.
  EXPECT_EQ(ChangedRegion(before, TakeSnapshot(form)), QRegion(0, 0, 300, 200));
}

}  // namespace
}  // namespace kelmar
