#pragma once
// The closed-table notice's buttons.
#include "view/other_exit_form.h"

namespace kelmar {

class Client;

// The notice, loaded on first use with its buttons wired to this client.
frmOtherExit& OtherExitForm(Client& client);

void frmOtherExit_imgOK_Click(Client& client);
void frmOtherExit_imgCancel_Click(Client& client);

}  // namespace kelmar
