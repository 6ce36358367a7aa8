#pragma once
// The process environment, where the program's own settings are read.
#include <optional>
#include <string>

namespace kelmar {

class Environment {
 public:
  virtual ~Environment() = default;
  // The value of the variable; none when it is not set.
  virtual std::optional<std::string> Get(const std::string& name) const = 0;
};

}  // namespace kelmar
