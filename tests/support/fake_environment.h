#pragma once
// An Environment for tests: the variables are what the test puts in.
#include <map>
#include <string>

#include "platform/environment.h"

namespace kelmar {

class FakeEnvironment : public Environment {
 public:
  std::map<std::string, std::string> Variables;

  std::optional<std::string> Get(const std::string& name) const override {
    const auto found = Variables.find(name);
    if (found == Variables.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace kelmar
