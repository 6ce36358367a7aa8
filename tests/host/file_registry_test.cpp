#include "host/file_registry.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/program_folder.h"
#include "support/fake_environment.h"
#include "support/temp_folder.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class FileRegistryTest : public ::testing::Test {
 protected:
  TempFolder temp{"kelmar-registry"};
  fs::path folder = temp.Path();
  fs::path file = folder / "a" / "b" / "registry";
};

TEST_F(FileRegistryTest, MakesItsFileAndFoldersOnTheFirstKeyAndWritesItWhole) {
  FileRegistry registry(file.string());
  HKey key = 0;
  ASSERT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE\\Oberquill\\kelmar", key), kErrorSuccess);
  EXPECT_NE(key, 0u);
  ASSERT_EQ(registry.RegSetValueExA(key, "exec", kRegSz, Bytes(std::string_view("kelmar.exe\0", 11))),
            kErrorSuccess);
  EXPECT_EQ(registry.RegCloseKey(key), kErrorSuccess);
  EXPECT_EQ(registry.RegCloseKey(key), kErrorInvalidHandle);
  EXPECT_EQ(registry.RegSetValueExA(key, "exec", kRegSz, {}), kErrorInvalidHandle);

  const std::optional<RegistryStore> store = RegistryStore::Parse(ReadAll(file));
  ASSERT_TRUE(store.has_value());
  const RegistryValue* value =
      store->FindValue({"HKEY_LOCAL_MACHINE", "SOFTWARE", "Oberquill", "kelmar"}, "exec");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->Data.size(), 11u);
  // Nothing but the file itself is left in its folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(FileRegistryTest, AnswersWithAResultCodeAndLeavesTheFileAsItWas) {
  HKey key = 0;
  {
    // A folder on the way is a file.
    std::ofstream(folder / "a") << "x";
    FileRegistry registry(file.string());
    EXPECT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE", key), kErrorPathNotFound);
    EXPECT_EQ(key, 0u);
    fs::remove(folder / "a");
  }
  {
    FileRegistry registry(file.string());
    EXPECT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "\\SOFTWARE", key), kErrorInvalidParameter);
    EXPECT_FALSE(fs::exists(file));
  }
  {
    // Not a registry file: refused, never overwritten.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "[HKEY_LOCAL_MACHINE]\n";
    FileRegistry registry(file.string());
    EXPECT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE", key), kErrorBadDb);
    EXPECT_EQ(ReadAll(file), "[HKEY_LOCAL_MACHINE]\n");
    fs::remove(file);
  }
  {
    // Another program removed the key while it was open.
    FileRegistry registry(file.string());
    ASSERT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE", key), kErrorSuccess);
    const std::string before = ReadAll(file);
    std::ofstream(file, std::ios::trunc) << "kelmar registry 1\n";
    EXPECT_EQ(registry.RegSetValueExA(key, "x", kRegSz, Bytes("1")), kErrorKeyDeleted);
    EXPECT_EQ(ReadAll(file), "kelmar registry 1\n");
  }
  {
    // The file's place is taken by a folder, or by a pipe that nobody writes.
    fs::remove(file);
    fs::create_directory(file);
    FileRegistry registry(file.string());
    EXPECT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE", key), kErrorBadDb);
    EXPECT_TRUE(fs::is_directory(file));
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE", key), kErrorBadDb);
    EXPECT_TRUE(fs::is_fifo(file));
  }
}

TEST(RegistryFilePath, ComesFromTheSettingOrTheUsersConfigFolder) {
  const struct {
    std::map<std::string, std::string> Variables;
    std::string Path;
  } kCases[] = {
      {{{"HOME", "/home/u"}}, "/home/u/.config/kelmar/registry"},
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/xdg"}}, "/xdg/kelmar/registry"},
      // A relative config folder is not to be used.
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "xdg"}}, "/home/u/.config/kelmar/registry"},
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", ""}}, "/home/u/.config/kelmar/registry"},
      {{{"HOME", "/home/u"}, {"KELMAR_REGISTRY_FILE", "/tmp/r"}, {"XDG_CONFIG_HOME", "/xdg"}}, "/tmp/r"},
      {{{"HOME", "/home/u"}, {"KELMAR_REGISTRY_FILE", ""}}, "/home/u/.config/kelmar/registry"},
  };
  for (const auto& c : kCases) {
    FakeEnvironment environment;
    environment.Variables = c.Variables;
    EXPECT_EQ(RegistryFilePath(environment), c.Path);
  }
}

TEST(ProgramFolder, IsTheFolderPartWithNoClosingSlashButTheRoot) {
  EXPECT_EQ(FolderOfProgram("/opt/games/kelmar/Vostrelsetup"), "/opt/games/kelmar");
  EXPECT_EQ(FolderOfProgram("/Vostrelsetup"), "/");
  EXPECT_EQ(FolderOfProgram("/opt/Vostrelsetup"), "/opt");
  EXPECT_EQ(FolderOfProgram("Vostrelsetup"), ".");
  // The test program's own folder is the build's.
  EXPECT_EQ(fs::path(ProgramFolder()), fs::canonical(KELMAR_BINARY_DIR "/tests"));
}

}  // namespace
}  // namespace kelmar
