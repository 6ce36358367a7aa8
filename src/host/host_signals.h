#pragma once

namespace kelmar {

// Process-wide signal set-up of the host, called once at start-up: a write
// to a connection the peer has closed must come back as an error, never as
// SIGPIPE ending the program.
void InstallHostSignalHandling();

}  // namespace kelmar
