#pragma once
// The notice of a closed table: why it was closed, and two buttons, back to
// the lobby or stay and look at the table.
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace kelmar {

class Client;

class frmOtherExit : public Form {
 public:
  explicit frmOtherExit(Client& client);

  Label Label1{*this};     // the reason, set by whoever closes the table
  Image imgOK{*this};      // back to the lobby
  Image imgCancel{*this};  // stay and view the table
};

// The notice, loaded on first use with its buttons wired to this client.
frmOtherExit& OtherExitForm(Client& client);

void frmOtherExit_imgOK_Click(Client& client);
void frmOtherExit_imgCancel_Click(Client& client);

inline constexpr const char* kOtherExitCaption = "退出";

}  // namespace kelmar
