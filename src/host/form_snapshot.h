#pragma once
// What a form's window shows, in a form cheap to keep and compare, so that
// only the parts that changed are painted again.
#include <QRegion>
#include <QSize>
#include <cstddef>
#include <optional>
#include <vector>

namespace kelmar {

class Control;
class Form;
struct PlacedControl;

struct SnapshotItem {
  const Control* Item = nullptr;  // only compared, never followed
  QRect Visible;                  // window pixels
  std::size_t State = 0;          // everything else the painter draws of it
};

struct FormSnapshot {
  QSize Size;
  std::size_t Surface = 0;          // the form's own background
  std::vector<SnapshotItem> Items;  // the controls the painter draws, in paint order
};

FormSnapshot TakeSnapshot(Form& form);
// The item of one placed control; nullopt for a kind that is no part of the
// snapshot (the real widgets).
std::optional<SnapshotItem> SnapshotOf(const PlacedControl& placed);
// The rectangles as one region to repaint, their bounds when there are many.
QRegion RepaintRegion(const std::vector<QRect>& rects);

// The window pixels that differ between two snapshots of one form: the old
// and new place of every control that moved or changed, appeared or went.
// Everything when the form's size or own background changed.
QRegion ChangedRegion(const FormSnapshot& before, const FormSnapshot& after);

}  // namespace kelmar
