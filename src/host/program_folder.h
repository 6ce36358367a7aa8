#pragma once
// The folder that holds the running program, as a program's folder is
// named: no closing "/" unless it is the root.
#include <string>
#include <string_view>

namespace kelmar {

// The folder part of a program's full path.
std::string FolderOfProgram(std::string_view programPath);
// The running program's folder; "." when the system does not say.
std::string ProgramFolder();

}  // namespace kelmar
