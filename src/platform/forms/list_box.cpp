#include "platform/forms/list_box.h"

#include <utility>

namespace kelmar {

ListBox::ListBox() : ListBox(nullptr) {}

ListBox::ListBox(Container& container) : ListBox(&container) {}

ListBox::ListBox(Container* container) : Control(ControlKind::ListBox, container) { BackColor = kWhite; }

bool ListBox::AddItem(std::string item, int index) {
  if (index == -1) index = ListCount();
  if (index < 0 || index > ListCount()) return false;
  items_.insert(items_.begin() + index, std::move(item));
  itemData_.insert(itemData_.begin() + index, 0);
  // The selection stays on the line it was on.
  if (ListIndex >= index) ++ListIndex;
  Changed();
  return true;
}

bool ListBox::RemoveItem(int index) {
  if (!InRange(index)) return false;
  items_.erase(items_.begin() + index);
  itemData_.erase(itemData_.begin() + index);
  if (ListIndex == index) {
    ListIndex = -1;
  } else if (ListIndex > index) {
    --ListIndex;
  }
  if (TopIndex >= ListCount()) TopIndex = ListCount() > 0 ? ListCount() - 1 : 0;
  Changed();
  return true;
}

void ListBox::Clear() {
  items_.clear();
  itemData_.clear();
  ListIndex = -1;
  TopIndex = 0;
  Changed();
}

std::string ListBox::List(int index) const { return InRange(index) ? items_[index] : std::string(); }

bool ListBox::SetList(int index, std::string item) {
  if (!InRange(index)) return false;
  items_[index] = std::move(item);
  Changed();
  return true;
}

bool ListBox::SetItemData(int index, long value) {
  if (!InRange(index)) return false;
  itemData_[index] = value;
  return true;
}

}  // namespace kelmar
