#pragma once
// The chat log (`Talk`) and the canned-phrase window (`huifu`), as far as
// leaving a table empties and hides them.
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"

namespace kelmar {

class Talk : public Form {
 public:
  Talk();

  ListBox Text1{*this};
};

class huifu : public Form {
 public:
  huifu();
};

}  // namespace kelmar
