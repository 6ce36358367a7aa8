// The program folder is the folder of the running program's file, however
// the process was started and wherever its current folder is.
#include "host/process_environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kelmar {
namespace {

TEST(ProcessEnvironmentTest, TheProgramFolderIsTheExecutablesWhateverTheCurrentFolder) {
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path elsewhere =
      std::filesystem::temp_directory_path() / ("kelmar-cwd-" + std::to_string(::getpid()));
  std::filesystem::create_directories(elsewhere);
  ProcessEnvironment environment;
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
