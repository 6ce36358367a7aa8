#pragma once
// A list box: lines of text, one of them selected (ListIndex, -1 none),
// TopIndex the first line in view.
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace kelmar {

class ListBox : public Control {
 public:
  ListBox();  // detached
  explicit ListBox(Container& container);

  int ListIndex = -1;
  int TopIndex = 0;

  // Inserts at index, or appends when index is -1; false outside 0..ListCount.
  bool AddItem(std::string item, int index = -1);
  bool RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  // "" outside the list.
  std::string List(int index) const;
  bool SetList(int index, std::string item);
  const std::vector<std::string>& Items() const { return items_; }
  // A number kept with each line (0 when none was set), moving with it.
  long ItemData(int index) const { return InRange(index) ? itemData_[index] : 0; }
  bool SetItemData(int index, long value);

 private:
  explicit ListBox(Container* container);
  bool InRange(int index) const { return index >= 0 && index < ListCount(); }

  std::vector<std::string> items_;
  std::vector<long> itemData_;
};

}  // namespace kelmar
