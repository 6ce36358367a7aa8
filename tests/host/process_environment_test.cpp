/*
 * Checks what the program learns from its surroundings: environment variables as they stand at the
 * moment of asking, and the folder of the running executable. The folder tests change the current
 * folder, which the whole process shares, and put it back before they end.
 */
#include "host/process_environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kelmar {
namespace {

TEST(ProcessEnvironment, ReadsTheVariablesOfTheProcessAndTellsUnsetFromEmpty) {
  // The process id makes it unlikely that the variable was inherited from outside, which would
  // break the first check for an unset one.
  const std::string name = "KELMAR_TEST_VARIABLE_" + std::to_string(::getpid());
  ProcessEnvironment environment;
  EXPECT_EQ(environment.Get(name), std::nullopt);
  ::setenv(name.c_str(), "games.example.org", 1);
  EXPECT_EQ(environment.Get(name), "games.example.org");
  ::setenv(name.c_str(), "", 1);
  // A variable set to nothing is still set, so it gives an empty string and not nullopt.
  EXPECT_EQ(environment.Get(name), "");
  ::unsetenv(name.c_str());
  EXPECT_EQ(environment.Get(name), std::nullopt);
}

TEST(ProcessEnvironment, TheProgramFolderIsTheExecutablesWhateverTheCurrentFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path("/");
  const std::string folder = ProcessEnvironment().ProgramFolder();
  // Put back before the comparison, so a failing check cannot leave later tests in the root
  // folder.
  std::filesystem::current_path(before);
  EXPECT_EQ(folder, std::filesystem::canonical(KELMAR_BINARY_DIR "/tests").string());
}

TEST(ProcessEnvironmentTest, TheProgramFolderIsTheExecutablesWhateverTheCurrentFolder) {
  // On Linux this link leads to the running executable, which gives the expected folder without
  // asking the class under test.
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path elsewhere =
      std::filesystem::temp_directory_path() / ("kelmar-cwd-" + std::to_string(::getpid()));
  std::filesystem::create_directories(elsewhere);
  ProcessEnvironment environment;
  // One object is asked in all three folders, so an answer that depended on the current folder
  // would differ between the rounds.
  for (const std::filesystem::path& current : {before, elsewhere, std::filesystem::path("/")}) {
    SCOPED_TRACE(current.string());
    std::filesystem::current_path(current);
    const std::string folder = environment.ProgramFolder();
    EXPECT_EQ(std::filesystem::path(folder), program.parent_path());
    EXPECT_TRUE(std::filesystem::path(folder).is_absolute());
  }
  std::filesystem::current_path(before);
  std::filesystem::remove_all(elsewhere);
}

}  // namespace
}  // namespace kelmar
