/*
 * Drives the file-backed registry through its calls and then looks at the disk itself: contents,
 * permission bits, inode and leftover files. Most checks follow one path: create a key, write a
 * value through its handle, then parse the file afresh, so that a result code alone never counts
 * as proof of a write. The refusals are checked the same way, by comparing what the file holds
 * afterwards. The last tests cover how the registry's path and the program's folder are worked
 * out.
 */
#include "host/file_registry.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/program_folder.h"
#include "support/ended_process.h"
#include "support/fake_environment.h"
#include "support/temp_folder.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The members are built in this order, each from the one before. Neither a nor b exists at the
// start, so creating the first key has to make both folders.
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
  // The explicit length keeps the closing zero, which a view made from the bare literal would
  // drop: ten characters of kelmar.exe and the zero make the 11 bytes found below.
  ASSERT_EQ(registry.RegSetValueExA(key, "exec", kRegSz, Bytes(std::string_view("kelmar.exe\0", 11))),
            kErrorSuccess);
  EXPECT_EQ(registry.RegCloseKey(key), kErrorSuccess);
  // A closed handle stays invalid for closing and for writing alike.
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
    // Cleared away because the blocks below need a to be a folder; create_directories would throw
    // on a file of that name.
    fs::remove(folder / "a");
  }
  {
    FileRegistry registry(file.string());
    // A key path may not begin with a backslash. It is refused before anything reaches the disk,
    // so the file is still missing afterwards.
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
    // The handle is still open, but its key is gone from the file. The write has to notice that
    // from the file's present contents and must not bring the key back, so the bare first line
    // stays as it is.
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
    // Opening a pipe for reading normally blocks until a writer opens it. That this call returns
    // at all is part of the check: the file's kind has to be found out without waiting on it.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE", key), kErrorBadDb);
    EXPECT_TRUE(fs::is_fifo(file));
  }
}

// A file's permission bits, as stat gives them.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  // The mask drops the bits for the file's kind and keeps the permission, set-id and sticky bits,
  // so the result compares directly with a value such as 0640.
  return info.st_mode & 07777;
}

TEST_F(FileRegistryTest, AReplacedFileKeepsTheModeTheUserGaveIt) {
  for (const mode_t mode : {0640, 0600, 0664, 0604}) {
    SCOPED_TRACE(mode);
    // Each round needs a new file, since the check for 0600 below holds only for one that was just
    // made.
    fs::remove(file);
    FileRegistry registry(file.string());
    HKey key = 0;
    ASSERT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE\\Oberquill", key), kErrorSuccess);
    EXPECT_EQ(ModeOf(file), 0600u) << "a new file is the user's alone";
    // The mode changes between two writes. A write puts a new file in the place of the old one, so
    // the mode has to be carried over on purpose. Passing it to open would not be enough: under a
    // umask of 022, 0664 would come out as 0644.
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    ASSERT_EQ(registry.RegSetValueExA(key, "exec", kRegSz, Bytes(std::string_view("kelmar.exe\0", 11))),
              kErrorSuccess);
    EXPECT_EQ(ModeOf(file), mode);
    EXPECT_NE(ReadAll(file).find("\"exec\""), std::string::npos) << "not written";
  }
}

TEST_F(FileRegistryTest, AFileWithoutWritePermissionIsRefusedAndLeftAsItWas) {
  for (const mode_t mode : {0444, 0400, 0000}) {
    SCOPED_TRACE(mode);
    fs::remove(file);
    FileRegistry registry(file.string());
    HKey key = 0;
    ASSERT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE", key), kErrorSuccess);
    ASSERT_EQ(registry.RegSetValueExA(key, "held", kRegSz, Bytes("1")), kErrorSuccess);
    const std::string before = ReadAll(file);
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    // Putting a new file over an old one needs write permission on the folder only, so the system
    // itself would allow it here. The refusal has to come from looking at the file's own mode.
    EXPECT_EQ(registry.RegSetValueExA(key, "exec", kRegSz, Bytes("1")), kErrorAccessDenied);
    // Also a value written as it is already.
    EXPECT_EQ(registry.RegSetValueExA(key, "held", kRegSz, Bytes("1")), kErrorAccessDenied);
    HKey other = 0;
    EXPECT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE\\Other", other), kErrorAccessDenied);
    EXPECT_EQ(ModeOf(file), mode);
    // The mode is checked before this line and the contents after it, because a file with mode
    // 0400 can be read but one with 0000 cannot.
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
        << "a temporary file was left";
  }
}

// A value written as the file holds it already leaves the file alone;
// any other type or data, or another value, replaces it.
TEST_F(FileRegistryTest, AValueWrittenAsItIsAlreadyLeavesTheFileAlone) {
  FileRegistry registry(file.string());
  HKey key = 0;
  ASSERT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE\\Oberquill", key), kErrorSuccess);
  ASSERT_EQ(registry.RegSetValueExA(key, "exec", kRegSz, Bytes("a")), kErrorSuccess);
  struct Case {
    const char* what;
    std::string name;
    std::uint32_t type;
    std::string data;
    bool replaced;
  };
  // The rows build on each other, so their order matters: the data goes from a to b to bb, then
  // the type changes to 3 with the same data, and last a second value is added. Each row marked
  // false repeats exactly what the file holds at that point.
  const Case cases[] = {
      {"the same", "exec", kRegSz, "a", false},
      {"the same under another case of its name", "EXEC", kRegSz, "a", false},
      {"other data", "exec", kRegSz, "b", true},
      {"longer data", "exec", kRegSz, "bb", true},
      {"another type", "exec", 3, "bb", true},
      {"another value", "path", 3, "bb", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    EXPECT_EQ(registry.RegSetValueExA(key, c.name, c.type, Bytes(c.data)), kErrorSuccess);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    // A replaced file is a different inode, while a file left alone keeps its own. This catches a
    // needless rewrite even where the contents come out the same.
    EXPECT_EQ(after.st_ino != before.st_ino, c.replaced);
    const std::optional<RegistryStore> store = RegistryStore::Parse(ReadAll(file));
    ASSERT_TRUE(store.has_value());
    // The name from the row is used for the lookup too, so the EXEC row also shows that value
    // names are found whatever their case.
    const RegistryValue* value = store->FindValue({"HKEY_LOCAL_MACHINE", "SOFTWARE", "Oberquill"}, c.name);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Type, c.type);
    EXPECT_EQ(std::string(value->Data.begin(), value->Data.end()), c.data);
  }
}

// A write stopped by a kill leaves its temporary file; the next write
// removes those whose writer no longer runs, or is this process, and
// nothing else.
TEST_F(FileRegistryTest, AWriteRemovesTheTemporaryFilesOfStoppedWriters) {
  const std::string dead = std::to_string(EndedProcess());
  const std::string ours = std::to_string(getpid());
  fs::create_directories(file.parent_path());
  const std::string kStale[] = {"registry.tmp-" + dead, "registry.tmp-" + ours};
  // Each of these misses the pattern in one way: pid 1 is still running, other is not this
  // registry's file name, -x follows the pid, and bak is no temporary file at all.
  const std::string kKept[] = {"registry.tmp-1", "other.tmp-" + dead, "registry.tmp-" + dead + "-x",
                               "registry.bak"};
  // The text breaks off in the middle of a key line, as a writer killed halfway would leave it.
  for (const auto& name : kStale) std::ofstream(file.parent_path() / name) << "kelmar registry 1\n[HKEY_";
  for (const auto& name : kKept) std::ofstream(file.parent_path() / name) << "x";

  FileRegistry registry(file.string());
  HKey key = 0;
  ASSERT_EQ(registry.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE", key), kErrorSuccess);
  for (const auto& name : kStale) EXPECT_FALSE(fs::exists(file.parent_path() / name)) << name;
  for (const auto& name : kKept) EXPECT_TRUE(fs::exists(file.parent_path() / name)) << name;
  ASSERT_TRUE(RegistryStore::Parse(ReadAll(file)).has_value());
}

TEST(RegistryFilePath, ComesFromTheSettingOrTheUsersConfigFolder) {
  // The setting KELMAR_REGISTRY_FILE wins over XDG_CONFIG_HOME, which wins over HOME. The setting
  // is the whole path, while the other two are folders to which the rest is added. An empty
  // variable counts as one that is not set.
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
  // Cutting at the last slash would leave nothing here, so the root keeps its slash. A name with
  // no slash at all, as two lines below, means the current folder.
  EXPECT_EQ(FolderOfProgram("/Vostrelsetup"), "/");
  EXPECT_EQ(FolderOfProgram("/opt/Vostrelsetup"), "/opt");
  EXPECT_EQ(FolderOfProgram("Vostrelsetup"), ".");
  // The test program's own folder is the build's.
  EXPECT_EQ(fs::path(ProgramFolder()), fs::canonical(KELMAR_BINARY_DIR "/tests"));
}

}  // namespace
}  // namespace kelmar
