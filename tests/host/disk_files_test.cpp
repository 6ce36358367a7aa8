/*
 * Checks file removal on a real temporary folder: a file is removed once, while a second try, a
 * folder and an empty path each answer false.
 */
#include "host/disk_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace kelmar {
namespace {

namespace fs = std::filesystem;

TEST(DiskFiles, RemovesAFileButNeitherAFolderNorWhatIsNotThere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path folder = dir.path().toStdString();
  std::ofstream(folder / "info.qv") << "[juNum:1]\n";
  fs::create_directory(folder / "empty");
  DiskFiles files;

  EXPECT_TRUE(files.Remove((folder / "info.qv").string()));
  EXPECT_FALSE(fs::exists(folder / "info.qv"));
  EXPECT_FALSE(files.Remove((folder / "info.qv").string()));
  // The folder has nothing in it, so std::filesystem::remove would delete it; Remove has to refuse
  // it for being a folder.
  EXPECT_FALSE(files.Remove((folder / "empty").string()));
  EXPECT_TRUE(fs::is_directory(folder / "empty"));
  EXPECT_FALSE(files.Remove(""));
}

}  // namespace
}  // namespace kelmar
