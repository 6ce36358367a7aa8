#pragma once
// The exit dialog, as the ready countdown closes it.
namespace kelmar {

class Client;

void HideExitDialog(Client& client);
// A new hand closes the dialog when it is shown.
void UnloadShownExitDialog(Client& client);

}  // namespace kelmar
