#pragma once
// An Environment for tests: the variables and the program folder are what
// the test puts in; failure lines are recorded.
#include <map>
#include <string>
#include <vector>

#include "platform/environment.h"

namespace kelmar {

class FakeEnvironment : public Environment {
 public:
  std::map<std::string, std::string> Variables;
  // A folder no test writes into unless it sets its own.
  std::string Folder = "/nonexistent-kelmar-program-folder";
  std::vector<std::string> FailureLines;

  std::optional<std::string> Get(const std::string& name) const override {
    const auto found = Variables.find(name);
    if (found == Variables.end()) return std::nullopt;
    return found->second;
  }
  std::string ProgramFolder() const override { return Folder; }
  void ReportFailure(std::string_view line) override { FailureLines.emplace_back(line); }
};

}  // namespace kelmar
