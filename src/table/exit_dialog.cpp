#include "table/table.h"

namespace kelmar {

// Nothing to hide until the exit dialog is a form of its own.
void HideExitDialog(Client& /*client*/) {}
void UnloadShownExitDialog(Client& /*client*/) {}

}  // namespace kelmar
