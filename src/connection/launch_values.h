#pragma once
// The launch line's values in the connection's state.
#include "transport/launch_line.h"

namespace kelmar {

class Client;

// Reads the client's launch line and stores its values (a failure stores
// the values read before it), with the location label's font and caption.
LaunchLineOutcome ReadLaunchLine(Client& client);

}  // namespace kelmar
