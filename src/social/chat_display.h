#pragma once
// Chat lines from the server and the program's own lines in the ticker.
#include <string>

#include "shared/net_message.h"

namespace kelmar {

class Client;

void ShowChatMessage(Client& client, NetMessage& msg);
// Puts the text, cut to 45 characters, into the two-line ticker: line 0
// the older, line 1 the newer.
void AddSystemMessage(Client& client, const std::string& text);

}  // namespace kelmar
