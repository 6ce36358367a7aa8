#pragma once
// What a form's window shows, in a form cheap to keep and compare, so that
// only the parts that changed are painted again.
#include <QRegion>
#include <QSize>
#include <cstddef>
#include <vector>

namespace kelmar {

class Control;
class Form;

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

// The window pixels that differ between two snapshots of one form: the old
// and new place of every control that moved or changed, appeared or went.
// Everything when the form's size or own background changed.
QRegion ChangedRegion(const FormSnapshot& before, const FormSnapshot& after);

}  // namespace kelmar
