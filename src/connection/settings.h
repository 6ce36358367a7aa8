#pragma once
// Settings of the program that no launch line carries.
#include <string>

#include "connection/connection.h"

namespace kelmar {

class Environment;

// The operator's web host, named in the welcome line after a login. Taken
// from the environment variable KELMAR_OPERATOR_WEB_HOST when it is set and
// not empty.
inline constexpr const char* kOperatorWebHostVariable = "KELMAR_OPERATOR_WEB_HOST";
inline constexpr const char* kDefaultOperatorWebHost = "www.oberquill.example";

std::string OperatorWebHost(const Environment& environment);

}  // namespace kelmar
