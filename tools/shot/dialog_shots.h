#pragma once
// The small windows of the table in a state they are shown in, for
// screenshots: the quit confirmation, the closed-table notice, the
// player-information popup and the seat-shuffle bar.
#include <memory>
#include <string_view>

#include "platform/forms/form.h"

namespace kelmar {

// nullptr for a name that is none of frmExit, frmOtherExit, Information
// and shuffle.
std::unique_ptr<Form> MakeDialogShot(std::string_view name);

}  // namespace kelmar
