/*
 * Checks the ini file class on files in a temporary folder: how the path is built, what reads back
 * after a write, and what deleting removes. An object needs a file name, from SetIniPath or
 * INIFileName, before writes have any effect. Reads report no errors; whatever can't be found
 * comes back as an empty string.
 */
#include "transport/ini_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include <cstdlib>
#include <filesystem>

namespace kelmar {
namespace {

namespace fs = std::filesystem;

// Slashes and backslashes are stripped from the end of the folder and the start of the name, then
// one slash is put between. Separators further inside stay as they are. A folder of just "/"
// strips to nothing and so gives the same result as an empty one.
TEST(JoinPath, OneSeparatorBetweenFolderAndName) {
  struct Case {
    std::string folder;
    std::string fileName;
    std::string joined;
  };
  const Case cases[] = {
      {"/games/kelmar//", "/info.qv", "/games/kelmar/info.qv"},
      {"C:\\games\\\\", "\\info.qv", "C:\\games/info.qv"},
      {"a/\\/", "\\/b", "a/b"},
      {"", "info.qv", "/info.qv"},
      {"/", "info.qv", "/info.qv"},
      {"a", "", "a/"},
      {"a/b", "c/d", "a/b/c/d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + " + " + c.fileName);
    EXPECT_EQ(classIniFile::JoinPath(c.folder, c.fileName), c.joined);
    classIniFile ini;
    ini.SetIniPath(c.folder, c.fileName);
    EXPECT_EQ(ini.INIFileName(), c.joined);
  }
}

class IniFileTest : public testing::Test {
 protected:
  TempFolder temp_{"inifile"};
  // Must stay below temp_: members are initialized in the order of declaration, and this one reads
  // its path.
  std::string folder_ = temp_.Path().string();
};

TEST_F(IniFileTest, StartsWithoutAFileName) {
  classIniFile ini;
  EXPECT_EQ(ini.INIFileName(), "");
  ini.WriteIniKey("1", "a", "b");
  EXPECT_EQ(ini.GetIniKey("1", "a"), "");
}

TEST_F(IniFileTest, MissingAndEmptyValuesReadAsEmpty) {
  classIniFile ini;
  ini.SetIniPath(folder_, "info.qv");
  EXPECT_EQ(ini.GetIniKey("1", "a"), "") << "missing file";
  ini.WriteIniKey("1", "empty", "");
  EXPECT_EQ(ini.GetIniKey("1", "empty"), "");
  EXPECT_EQ(ini.GetIniKey("1", "missing"), "");
  EXPECT_EQ(ini.GetIniKey("2", "empty"), "");
}

// A second write replaces the first, the same key in two sections stays apart, blanks around a
// value are lost, and a line break inside it survives.
TEST_F(IniFileTest, WrittenValuesReadBack) {
  classIniFile ini;
  ini.INIFileName(folder_ + "/info.qv");
  ini.WriteIniKey("1", "player0", "first");
  ini.WriteIniKey("1", "player0", "张三 总分：-120金币");
  ini.WriteIniKey("1", "player1", "  blanks around  ");
  ini.WriteIniKey("2", "player0", "second hand");
  ini.WriteIniKey("3", "line", "two\nlines");
  struct Case {
    std::string section;
    std::string key;
    std::string value;
  };
  const Case cases[] = {
      {"1", "player0", "张三 总分：-120金币"},
      {"1", "player1", "blanks around"},
      {"2", "player0", "second hand"},
      {"3", "line", "two\nlines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + "/" + c.key);
    EXPECT_EQ(ini.GetIniKey(c.section, c.key), c.value);
  }
}

TEST_F(IniFileTest, LongValueIsCutAndLosesTheBlanksAtTheCut) {
  classIniFile ini;
  ini.SetIniPath(folder_, "info.qv");
  // The value has 1020 + 3 + 1 = 1024 characters. The cut drops the b, which leaves blanks at the
  // end, and these are trimmed too.
  ini.WriteIniKey("1", "long", std::string(1020, 'a') + "   b");
  EXPECT_EQ(ini.GetIniKey("1", "long"), std::string(1020, 'a'));
}

TEST_F(IniFileTest, DeletesKeysAndSections) {
  classIniFile ini;
  ini.SetIniPath(folder_, "info.qv");
  ini.WriteIniKey("1", "a", "x");
  ini.WriteIniKey("1", "b", "y");
  ini.WriteIniKey("2", "a", "z");

  // Written as "a" and deleted as "A": the key's case does not matter here.
  ini.DelIniKey("1", "A");
  EXPECT_EQ(ini.GetIniKey("1", "a"), "");
  EXPECT_EQ(ini.GetIniKey("1", "b"), "y");

  ini.DelIniSec("1");
  EXPECT_EQ(ini.GetIniKey("1", "b"), "");
  EXPECT_EQ(ini.GetIniKey("2", "a"), "z");

  ini.DelIniSec("2");
  EXPECT_EQ(ini.GetIniKey("2", "a"), "");
}

}  // namespace
}  // namespace kelmar
