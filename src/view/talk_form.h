#pragma once
// The chat log (`Talk`) and the canned-phrase window (`huifu`). The chat log
// is a small window over the table with the log's list and a close strip
// along its top edge; it is only ever hidden and shown. The phrase window
// holds the two phrase lists at the same place, one of them visible.
#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

namespace kelmar {

class Talk : public Form {
 public:
  // wire connects the events before the form is loaded.
  explicit Talk(const std::function<void(Talk&)>& wire = {});

  ListBox Text1{*this};  // the log, one line an item
  Label Label1{*this};   // the close strip
};

class huifu : public Form {
 public:
  // wire connects the events before the form is loaded.
  explicit huifu(const std::function<void(huifu&)>& wire = {});

  ListBox List1{*this};
  ListBox List2{*this};
};

}  // namespace kelmar
