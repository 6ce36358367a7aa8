#pragma once
// The user's private folder for window endpoints and the instance lock.
#include <optional>
#include <string>

namespace kelmar {

// Where the folder is, from XDG_RUNTIME_DIR and our uid; nothing is created.
std::string WindowEndpointFolderPath();

// Creates the folder with mode 0700 when missing. nullopt when it cannot be
// made or is not a real folder of our own (a symlink, another user's), since
// then anyone could stand in for our windows.
std::optional<std::string> PrepareWindowEndpointFolder();

}  // namespace kelmar
