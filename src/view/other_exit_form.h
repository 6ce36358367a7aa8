#pragma once
// The notice of a closed table: why it was closed, and two buttons, back to
// the lobby or stay and look at the table.
#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace kelmar {

class frmOtherExit : public Form {
 public:
  // wire connects the buttons before the form is in use.
  explicit frmOtherExit(const std::function<void(frmOtherExit&)>& wire = {});

  Label Label1{*this};     // the reason, set by whoever closes the table
  Image imgOK{*this};      // back to the lobby
  Image imgCancel{*this};  // stay and view the table
};

inline constexpr const char* kOtherExitCaption = "退出";

}  // namespace kelmar
