#pragma once
// The exit dialog, as the ready countdown closes it.
namespace kelmar {

class Client;

void HideExitDialog(Client& client);

}  // namespace kelmar
