#pragma once
// The invalid-play notice.
namespace kelmar {

class Client;

void ShowInvalidPlayNotice(Client& client);
void HideInvalidPlayNotice(Client& client);

}  // namespace kelmar
