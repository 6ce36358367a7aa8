#include "host/process_environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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

TEST(ProcessEnvironment, TheProgramFolderIsTheExecutablesWhateverTheCurrentFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path("/");
  const std::string folder = ProcessEnvironment().ProgramFolder();
  std::filesystem::current_path(before);
  EXPECT_EQ(folder, std::filesystem::canonical(KELMAR_BINARY_DIR "/tests").string());
}

}  // namespace
}  // namespace kelmar
