#include "host/process_environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kelmar {
namespace {

TEST(ProcessEnvironment, ReadsTheVariablesOfTheProcessAndTellsUnsetFromEmpty) {
  const std::string name = "KELMAR_TEST_VARIABLE_" + std::to_string(::getpid());
  ProcessEnvironment environment;
  EXPECT_EQ(environment.Get(name), std::nullopt);
  ::setenv(name.c_str(), "games.example.org", 1);
  EXPECT_EQ(environment.Get(name), "games.example.org");
  ::setenv(name.c_str(), "", 1);
  EXPECT_EQ(environment.Get(name), "");
  ::unsetenv(name.c_str());
  EXPECT_EQ(environment.Get(name), std::nullopt);
}

}  // namespace
}  // namespace kelmar
