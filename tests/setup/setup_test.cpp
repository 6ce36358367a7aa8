/*
 * Runs the setup program against a registry file in a temporary folder, or against one in memory
 * that refuses a chosen call, and checks what it stored and what the user sees. A start writes two
 * values under one key. If both go through, it reports success in a message box and ends by
 * throwing ProgramEnded; otherwise the window stays and its button tries again. The fixture turns
 * that exception into a bool, and reads the file afresh for each check, so the results come from
 * disk and not from the program's memory.
 */
#include "setup/setup.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/file_registry.h"
#include "platform/registry_store.h"
#include "support/recording_message_box.h"
#include "support/temp_folder.h"
#include "support/virtual_loop.h"
#include "view/setup_form.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

const RegistryPath kClientKey{"HKEY_LOCAL_MACHINE", "SOFTWARE", "Oberquill", "kelmar"};

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A temporary folder with the registry file somewhere below it.
class SetupTest : public ::testing::Test {
 protected:
  // The order of these members matters: folder is initialised from temp, and file from folder.
  TempFolder temp{"kelmar-setup"};
  fs::path folder = temp.Path();
  fs::path file = folder / "config" / "kelmar" / "registry";

  // Starts the program as its main() does; true when it ended.
  bool Start(SetupProgram& program) {
    // Ending is an exception, so a normal return from Start() means the program is still running
    // with its window. A non-zero code fails the test but still counts as ended.
    try {
      program.Start();
    } catch (const ProgramEnded& ended) {
      EXPECT_EQ(ended.Code, 0);
      return true;
    }
    return false;
  }

  // Clicks the window's button; true when that ended the program.
  static bool ClickEnds(Form1& form) {
    // Only for a click that may end the program. Tests that expect the window to stay call Click()
    // directly, and an exception there fails them.
    try {
      form.cmdReg.Click();
    } catch (const ProgramEnded&) {
      return true;
    }
    return false;
  }

  // The registry as the file holds it now.
  RegistryStore Stored() const {
    // If the file does not parse, the failure is recorded and an empty store is returned, so the
    // caller's lookups find nothing instead of reading an empty optional.
    std::optional<RegistryStore> store = RegistryStore::Parse(ReadAll(file));
    EXPECT_TRUE(store.has_value());
    return store.value_or(RegistryStore());
  }

  // Expects exactly two values, in the order they were written. pathnameBytes must include the
  // closing NUL, since the stored data is compared byte for byte.
  void ExpectValues(std::string_view pathnameBytes) const {
    const RegistryStore store = Stored();
    const RegistryKeyEntry* key = store.FindKey(kClientKey);
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->Values.size(), 2u);
    EXPECT_EQ(key->Values[0].Name, "pathname");
    EXPECT_EQ(key->Values[0].Type, kRegSz);
    EXPECT_EQ(key->Values[0].Data, Bytes(pathnameBytes));
    EXPECT_EQ(key->Values[1].Name, "exec");
    EXPECT_EQ(key->Values[1].Type, kRegSz);
    // Ten characters and the NUL make 11. The length is given because a view built from the
    // literal alone would stop before the NUL.
    EXPECT_EQ(key->Values[1].Data, Bytes(std::string_view("kelmar.exe\0", 11)));
  }

  void ExpectSuccessReported(SetupProgram& program) const {
    // Exactly one box is expected, so a test that has already run the program to success must
    // clear the list first.
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, "kelmar导入注册表成功");
    EXPECT_EQ(box.Boxes[0].Title, "安装程序");
    EXPECT_EQ(box.Boxes[0].Flags, kMbOkOnly);
    EXPECT_EQ(program.Windows().Find<Form1>(), nullptr);
  }

  // The window is still up, with its title line and its button, and
  // nothing was reported.
  void ExpectWindowStays(SetupProgram& program) const {
    Form1* form = program.Windows().Find<Form1>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Visible);
    // The exact count is left to the tests that refuse one known step; they expect 1.
    EXPECT_NE(form->errCount, 0);
    EXPECT_EQ(form->Caption, "Register");
    EXPECT_EQ(form->lMessage.Caption, "kelmar注册表导入程序");
    EXPECT_EQ(form->cmdReg.Caption, "导入注册表");
    EXPECT_TRUE(box.Boxes.empty());
  }

  // Both are shared by all programs a test starts, so boxes from several runs add up in one list.
  VirtualLoop loop;
  RecordingMessageBox box;
};

struct FolderCase {
  const char* Name;
  std::string Folder;  // UTF-8, as the program knows its folder
  std::string Stored;  // the bytes of "pathname", with the NUL
};

std::vector<FolderCase> FolderCases() {
  // The slash and 249 letters make 250 bytes, or 251 stored with the NUL.
  const std::string long250 = "/" + std::string(249, 'k');
  // 2 + 124 characters of two bytes each: 250 bytes in GBK, 374 in UTF-8.
  std::string wideUtf8 = "/k";
  std::string wideGbk = "/k";
  for (int i = 0; i < 124; ++i) {
    wideUtf8 += "游";
    // The same character takes three bytes in UTF-8 and these two in GBK, so each string is built
    // beside the other.
    wideGbk += "\xD3\xCE";
  }
  // Lengths are written out to keep the NUL: "/opt/" is 5 bytes, two GBK characters are 4, and the
  // NUL makes 10.
  return {
      {"Normal", "/opt/games/kelmar", std::string("/opt/games/kelmar\0", 18)},
      {"Root", "/", std::string("/\0", 2)},
      {"Long250Bytes", long250, long250 + '\0'},
      {"Long250GbkBytes", wideUtf8, wideGbk + '\0'},
      {"ChineseFolder", "/opt/游戏", std::string("/opt/\xD3\xCE\xCF\xB7\0", 10)},
  };
}

class SetupFolderTest : public SetupTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(SetupFolderTest, WritesBothValuesThenReportsAndEnds) {
  FileRegistry registry(file.string());
  SetupProgram program({loop, registry, box}, GetParam().Folder);
  EXPECT_TRUE(Start(program));
  ExpectValues(GetParam().Stored);
  ExpectSuccessReported(program);
  const RegistryStore store = Stored();
  ASSERT_NE(store.FindValue(kClientKey, "pathname"), nullptr);
  // The size tells the encodings apart: the wide folder must be stored as 251 bytes, not as its
  // 374 UTF-8 bytes and a NUL.
  EXPECT_EQ(store.FindValue(kClientKey, "pathname")->Data.size(), GetParam().Stored.size());
}

INSTANTIATE_TEST_SUITE_P(Folders, SetupFolderTest, ::testing::ValuesIn(FolderCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// A second run must overwrite its values, not add to them, and must leave the neighbouring key
// alone.
TEST_F(SetupTest, TwoRunsLeaveTheSameTwoValuesAndKeepTheRest) {
  {
    // Something else already keeps a value under the machine's root.
    FileRegistry other(file.string());
    HKey key = 0;
    ASSERT_EQ(other.RegCreateKeyA(kHKeyLocalMachine, "SOFTWARE\\Other", key), kErrorSuccess);
    ASSERT_EQ(other.RegSetValueExA(key, "x", kRegSz, Bytes(std::string_view("1\0", 2))), kErrorSuccess);
  }
  std::string first;
  for (int run = 0; run < 2; ++run) {
    FileRegistry registry(file.string());
    SetupProgram program({loop, registry, box}, "/opt/kelmar");
    EXPECT_TRUE(Start(program));
    // Taken after the first run only, so the comparison below shows that the second run changed no
    // byte.
    if (run == 0) first = ReadAll(file);
  }
  EXPECT_EQ(ReadAll(file), first);
  ExpectValues(std::string_view("/opt/kelmar\0", 12));
  EXPECT_EQ(box.Boxes.size(), 2u);
  const RegistryStore store = Stored();
  const RegistryValue* other = store.FindValue({"HKEY_LOCAL_MACHINE", "SOFTWARE", "Other"}, "x");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->Data, Bytes(std::string_view("1\0", 2)));
  EXPECT_EQ(store.Keys().size(), 5u);  // the root, SOFTWARE, Other, Oberquill, kelmar
}

TEST_F(SetupTest, ARefusedWriteKeepsTheWindowUntilTheButtonSucceeds) {
  // The config folder cannot be made: a file stands in its place.
  std::ofstream(folder / "config") << "not a folder";
  FileRegistry registry(file.string());
  SetupProgram program({loop, registry, box}, "/opt/kelmar");
  EXPECT_FALSE(Start(program));
  ExpectWindowStays(program);

  // The reference stays good through failed clicks, because the window remains. After the click
  // that ends the program the window is no longer found, and form is not used again.
  Form1& form = *program.Windows().Find<Form1>();
  form.cmdReg.Click();  // still in the way
  ExpectWindowStays(program);

  // With the obstacle gone, the same window and the same registry object must succeed; no restart
  // is needed.
  fs::remove(folder / "config");
  EXPECT_TRUE(ClickEnds(form));
  ExpectValues(std::string_view("/opt/kelmar\0", 12));
  ExpectSuccessReported(program);
}

// The user made the registry file read-only: it stays as it was, byte for
// byte and in its mode, and the window waits with its button; once the
// permission is back, the button writes and the mode stays the user's.
TEST_F(SetupTest, AReadOnlyRegistryFileIsLeftAsItWasAndTheWindowStays) {
  {
    FileRegistry earlier(file.string());
    SetupProgram first({loop, earlier, box}, "/opt/old");
    ASSERT_TRUE(Start(first));
    // The earlier run left its success box here, while ExpectWindowStays wants the list empty and
    // ExpectSuccessReported wants exactly one.
    box.Boxes.clear();
  }
  const std::string before = ReadAll(file);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);

  FileRegistry registry(file.string());
  SetupProgram program({loop, registry, box}, "/opt/kelmar");
  EXPECT_FALSE(Start(program));
  ExpectWindowStays(program);
  Form1& form = *program.Windows().Find<Form1>();
  form.cmdReg.Click();
  ExpectWindowStays(program);
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask drops the file type bits from st_mode and keeps the permission bits.
  EXPECT_EQ(info.st_mode & 07777, 0444u);
  EXPECT_EQ(ReadAll(file), before);

  // 0640 differs from the 0444 before it, so finding it after the write shows that the file's
  // current mode was kept.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  EXPECT_TRUE(ClickEnds(form));
  ExpectValues(std::string_view("/opt/kelmar\0", 12));
  ExpectSuccessReported(program);
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SetupTest, AFileThatIsNoRegistryIsLeftAloneAndTheWindowStays) {
  // Opening a stream creates no folders, so the parents have to exist before the file is planted.
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "someone else's notes\n";
  FileRegistry registry(file.string());
  SetupProgram program({loop, registry, box}, "/opt/kelmar");
  EXPECT_FALSE(Start(program));
  ExpectWindowStays(program);
  EXPECT_EQ(ReadAll(file), "someone else's notes\n");
}

TEST_F(SetupTest, AFolderThatGbkCannotHoldIsNotWrittenAndTheWindowStays) {
  // The first name ends in a four-byte UTF-8 character that GBK has no code for; the second holds
  // a byte that is never valid in UTF-8.
  for (const std::string folderName : {"/opt/\xF0\x9F\x83\x8F", "/opt/\xFF"}) {
    FileRegistry registry(file.string());
    SetupProgram program({loop, registry, box}, folderName);
    EXPECT_FALSE(Start(program));
    ExpectWindowStays(program);
    // One error, not two: the folder fails, yet "exec" is still written, so a failed first value
    // does not stop the second.
    EXPECT_EQ(program.Windows().Find<Form1>()->errCount, 1);
    const RegistryStore store = Stored();
    EXPECT_EQ(store.FindValue(kClientKey, "pathname"), nullptr);
    EXPECT_NE(store.FindValue(kClientKey, "exec"), nullptr);
  }
}

// A registry in memory that refuses one chosen call.
class RefusingRegistry final : public Registry {
 public:
  // CallName uses these values as indices, so its names must stay in the same order.
  enum Call { kCreate, kSetFirst, kSetSecond, kClose };
  explicit RefusingRegistry(Call refused) : refused_(refused) {}

  long RegCreateKeyA(HKey root, std::string_view subKey, HKey& key) override {
    // Cleared first, so that a refused call hands back no usable handle.
    key = 0;
    if (refused_ == kCreate) return kErrorAccessDenied;
    std::optional<RegistryPath> path = MakeRegistryPath(root, subKey);
    if (!path) return kErrorInvalidParameter;
    Store.CreateKey(*path);
    // One path is enough, as there is a single handle, 0x100; a second create would redirect later
    // writes to its own path.
    open_ = *path;
    key = 0x100;
    return kErrorSuccess;
  }
  long RegSetValueExA(HKey key, std::string_view name, std::uint32_t type,
                      std::span<const std::uint8_t> data) override {
    // Decided before the counter moves: sets_ is 0 on the first call and 1 on the second.
    const bool refuse = (refused_ == kSetFirst && sets_ == 0) || (refused_ == kSetSecond && sets_ == 1);
    ++sets_;
    if (key != 0x100) return kErrorInvalidHandle;
    if (refuse) return kErrorDiskFull;
    Store.SetValue(open_, name, type, data);
    return kErrorSuccess;
  }
  long RegCloseKey(HKey key) override {
    // Counted before any refusal, so a refused close still shows as an attempt.
    ++closes;
    if (refused_ == kClose) return kErrorInvalidHandle;
    return key == 0x100 ? kErrorSuccess : kErrorInvalidHandle;
  }

  RegistryStore Store;
  int closes = 0;

 private:
  Call refused_;
  RegistryPath open_;
  int sets_ = 0;
};

const char* CallName(RefusingRegistry::Call call) {
  static constexpr const char* kNames[] = {"Create", "SetPathname", "SetExec", "Close"};
  return kNames[call];
}

class SetupRefusedCallTest : public SetupTest,
                             public ::testing::WithParamInterface<RefusingRegistry::Call> {};

// Each refused call must give exactly one error. After a refused create that also means no values
// are tried with the zero handle, since each would fail and raise the count. A refused close
// counts although both values are already stored.
TEST_P(SetupRefusedCallTest, AnyFailureReportedByTheRegistryCountsAsAnError) {
  RefusingRegistry registry(GetParam());
  SetupProgram program({loop, registry, box}, "/opt/kelmar");
  EXPECT_FALSE(Start(program));
  ExpectWindowStays(program);
  EXPECT_EQ(program.Windows().Find<Form1>()->errCount, 1);
  // An opened key is closed again, whatever failed.
  EXPECT_EQ(registry.closes, GetParam() == RefusingRegistry::kCreate ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Calls, SetupRefusedCallTest,
                         ::testing::Values(RefusingRegistry::kCreate, RefusingRegistry::kSetFirst,
                                           RefusingRegistry::kSetSecond, RefusingRegistry::kClose),
                         [](const auto& info) { return std::string(CallName(info.param)); });

TEST_F(SetupTest, ClosingTheWindowEndsTheProgramWithoutAMessage) {
  RefusingRegistry registry(RefusingRegistry::kCreate);
  SetupProgram program({loop, registry, box}, "/opt/kelmar");
  // The refused create is what keeps a window open to be closed; a successful start would have
  // ended the program already.
  ASSERT_FALSE(Start(program));
  EXPECT_THROW(program.Windows().Unload<Form1>(), ProgramEnded);
  EXPECT_TRUE(box.Boxes.empty());
}

}  // namespace
}  // namespace kelmar
