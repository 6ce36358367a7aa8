/*
 * Gets the notice from the client's form store, passing a function that ties both picture buttons
 * to their click handlers.
 */
#include "table/table.h"

#include "state/client.h"

namespace kelmar {

frmOtherExit& OtherExitForm(Client& client) {
  return client.AppForms.Get<frmOtherExit>([&client](frmOtherExit& form) {
    form.imgOK.Click = [&client] { frmOtherExit_imgOK_Click(client); };
    form.imgCancel.Click = [&client] { frmOtherExit_imgCancel_Click(client); };
  });
}

}  // namespace kelmar
