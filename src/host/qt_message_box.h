#pragma once
// Message boxes as modal Qt dialogs.
#include "platform/message_box.h"

namespace kelmar {

class QtMessageBox : public MessageBox {
 public:
  // Every box has the one OK button; flags are the classic style value.
  int Show(const std::string& text, const std::string& title, int flags) override;
};

}  // namespace kelmar
