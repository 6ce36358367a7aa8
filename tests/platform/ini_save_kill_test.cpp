// A save cut off by the process being killed: the file holds the keys of the
// write before it or of the whole new write, never a part.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ini_profile.h"

namespace kelmar {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A section the size of a long round's boards, so that a write takes a while.
ProfileKeys ManyKeys(const std::string& tag) {
  ProfileKeys keys;
  for (int k = 0; k < 4000; ++k)
    keys.emplace_back("count( " + std::to_string(k) + " )", tag + "第一盘的一行");
  return keys;
}

TEST(IniSaveKill, AKillDuringASaveLeavesThePreviousFileWhole) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kelmar-kill-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "info.qv").string();
  const std::string reference = (folder / "reference.qv").string();

  ASSERT_TRUE(WriteProfileKeys(reference, "juNum:1", ManyKeys("old")));
  const std::string before = ReadBytes(reference);
  ASSERT_TRUE(WriteProfileKeys(reference, "juNum:2", ManyKeys("new")));
  const std::string after = ReadBytes(reference);

  int cutOff = 0;
  for (int round = 0; round < 40; ++round) {
    std::filesystem::remove(file);
    ASSERT_TRUE(WriteProfileKeys(file, "juNum:1", ManyKeys("old")));
    ASSERT_EQ(ReadBytes(file), before);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      WriteProfileKeys(file, "juNum:2", ManyKeys("new"));
      ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(round * 250));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++cutOff;

    const std::string now = ReadBytes(file);
    EXPECT_TRUE(now == before || now == after) << "round " << round << ": " << now.size() << " bytes";
  }
  std::filesystem::remove_all(folder);
  // Most rounds are killed before the write is done.
  EXPECT_GT(cutOff, 0);
}

}  // namespace
}  // namespace kelmar
