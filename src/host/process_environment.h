#pragma once
// The environment the program was started with.
#include "platform/environment.h"

namespace kelmar {

class ProcessEnvironment : public Environment {
 public:
  std::optional<std::string> Get(const std::string& name) const override;
  // The folder of /proc/self/exe.
  std::string ProgramFolder() const override;
  // "kelmar: <line>" on standard error.
  void ReportFailure(std::string_view line) override;
};

}  // namespace kelmar
