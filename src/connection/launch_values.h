#pragma once
// The launch line's values in the connection's state.
#include <string>

#include "transport/launch_line.h"

namespace kelmar {

class Client;

// Reads the client's launch line and stores its values (a failure stores
// the values read before it), with the location label's font and caption.
// On a failure, failure says why, naming the field but never its text.
LaunchLineOutcome ReadLaunchLine(Client& client, std::string& failure);

}  // namespace kelmar
