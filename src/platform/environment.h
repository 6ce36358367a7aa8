#pragma once
// The process environment: where the program's own settings are read, the
// folder of its program file, and the error channel its launcher reads.
#include <optional>
#include <string>
#include <string_view>

namespace kelmar {

class Environment {
 public:
  virtual ~Environment() = default;
  // The value of the variable; none when it is not set.
  virtual std::optional<std::string> Get(const std::string& name) const = 0;
  // The folder that holds the running program's file, whatever the current
  // folder is; empty when it cannot be found. Sound files, plug-ins and the
  // hand-history file are found from here.
  virtual std::string ProgramFolder() const = 0;
  // One line for whoever started the process (its standard error): why it
  // ends. Never carries a ticket or a password.
  virtual void ReportFailure(std::string_view line) = 0;
};

}  // namespace kelmar
