#pragma once
// The environment the program was started with.
#include "platform/environment.h"

namespace kelmar {

class ProcessEnvironment : public Environment {
 public:
  std::optional<std::string> Get(const std::string& name) const override;
};

}  // namespace kelmar
