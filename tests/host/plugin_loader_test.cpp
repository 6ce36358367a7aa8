// The plug-in host with the real test plug-in library: where a library may
// come from, every method of the props interface called by name with its
// by-reference arguments written back, and answers the interface does not
// take coming back as empty values.
#include "host/plugin_loader.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/late_bound_prop_plugin.h"
#include "support/fake_environment.h"
#include "support/temp_folder.h"
#include "test-plugin/props_wire.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

// The build folder comes in as a macro and is joined to the rest by string literal concatenation.
// Tests copy this file or read its bytes; none of them writes to it.
const std::string kTestPlugin = KELMAR_BINARY_DIR "/tools/test-plugin/PropDll.so";

// googletest builds a new fixture for each test, so each one has its own folder tree, its own fake
// environment and a loader that has registered nothing yet.
class PluginLoaderTest : public ::testing::Test {
 protected:
  // Lays out three identical copies of the library: one in plugin/tools, one in the program folder
  // and one outside it. Because the bytes are the same, a refusal of one of them can come only
  // from where it lies.
  void SetUp() override {
    fs::create_directories(root_ / "bin" / "plugin" / "tools");
    fs::create_directories(root_ / "elsewhere");
    fs::copy_file(kTestPlugin, root_ / "bin" / "plugin" / "tools" / "PropDll.so");
    fs::copy_file(kTestPlugin, root_ / "elsewhere" / "PropDll.so");
    fs::copy_file(kTestPlugin, root_ / "bin" / "PropDll.so");
    // loader_ was built before SetUp runs, when this field was not yet set, so the tests rely on
    // the loader asking the environment for the folder at Register and not in its constructor.
    environment_.Folder = (root_ / "bin").string();
    // The library writes its calls to the file named here and Calls() reads them back. The file
    // lies in this test's own folder, so calls of an earlier test cannot show up in it.
    setenv("KELMAR_TEST_PLUGIN_LOG", (root_ / "calls.log").c_str(), 1);
    // A script variable inherited from the shell that started the tests would change the library's
    // answers.
    unsetenv("KELMAR_TEST_PLUGIN_SCRIPT");
  }
  // Environment variables belong to the process, not to the fixture. Left set, they would point
  // the next test in the same run at this test's files.
  void TearDown() override {
    unsetenv("KELMAR_TEST_PLUGIN_LOG");
    unsetenv("KELMAR_TEST_PLUGIN_SCRIPT");
  }

  // Tests call this before Plugin(), so the script is in place before the library is registered.
  // The stream is a temporary: it is flushed and closed at the end of its statement, before the
  // variable names the file.
  void Script(const std::string& text) {
    std::ofstream(root_ / "script.txt") << text;
    setenv("KELMAR_TEST_PLUGIN_SCRIPT", (root_ / "script.txt").c_str(), 1);
  }
  // The plug-in object of a loader that registered the library.
  std::unique_ptr<PropPlugin> Plugin() {
    // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and this
    // function must return one. Callers that go on to use the pointer therefore assert it
    // themselves.
    EXPECT_TRUE(loader_.Register(kPropPluginLibrary));
    std::unique_ptr<PropPlugin> plugin = loader_.Create(kPropPluginProgId);
    EXPECT_TRUE(plugin);
    return plugin;
  }
  // Gives the logged calls in the order they were made, one entry a line. getline drops the line
  // ends, and a newline at the very end of the log adds no empty entry.
  std::vector<std::string> Calls() const {
    std::istringstream file(ReadAll(root_ / "calls.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  // The order of these three members matters: loader_ is initialised from environment_ and so must
  // follow it. Destruction runs the other way, so the loader goes first and the folder last.
  TempFolder root_{"kelmar-plugin"};
  FakeEnvironment environment_;
  PluginLoader loader_{environment_};
};

// Seat 2 (the own seat below) wins 500 gold and two flowers.
NetMessage::Buffer ScoreMessage() {
  // The bytes start as zeros, so whatever WritePropScore leaves alone is the same in every run.
  props_wire::Bytes bytes{};
  props_wire::Score score;
  // These values come back through GetScoreInfo after Rec_MSG: 500 as amounts[0], the name as
  // items[0][0] and the flowers as items[1][0].
  score[2] = {500, "乙：", "鲜花x2"};
  props_wire::WritePropScore(bytes, score);
  return bytes;
}

TEST_F(PluginLoaderTest, OnlyALibraryInThePluginFolderIsLoaded) {
  // The link itself lies in the permitted folder while its target does not, so the loader has to
  // judge the file the path resolves to, not the path as written.
  fs::create_symlink(root_ / "elsewhere" / "PropDll.so", root_ / "bin" / "plugin" / "tools" / "Linked.so");
  std::ofstream(root_ / "bin" / "plugin" / "tools" / "Text.so") << "not a library";
  struct Case {
    std::string Path;
    bool Taken;
  };
  // The second path shows why a check of the prefix is not enough. From bin, "plugin/tools"
  // followed by three ".." ends in the folder above bin, so the path names elsewhere/PropDll.so,
  // which exists and is a good library. Text.so is the opposite: the right place, but not a
  // library. The last two entries name one file, first relative to the program folder and then in
  // full.
  const Case cases[] = {
      {(root_ / "elsewhere" / "PropDll.so").string(), false},
      {"plugin/tools/../../../elsewhere/PropDll.so", false},
      {"plugin/tools/Linked.so", false},
      {"PropDll.so", false},  // the program folder itself
      {"plugin/tools/Missing.so", false},
      {"plugin/tools", false},
      {"plugin/tools/Text.so", false},
      {"", false},
      {"plugin/tools/PropDll.so", true},
      {(root_ / "bin" / "plugin" / "tools" / "PropDll.so").string(), true},
  };
  for (const Case& c : cases) {
    // A new loader for each case, because a library taken in one case would let Create succeed in
    // the next.
    PluginLoader loader(environment_);
    EXPECT_EQ(loader.Register(c.Path), c.Taken) << c.Path;
    // Create has to agree with Register: a refused path must not leave the prog id known.
    EXPECT_EQ(loader.Create(kPropPluginProgId) != nullptr, c.Taken) << c.Path;
  }
  // Without a program folder there is nothing to measure a path against, so even the path taken in
  // the table above is refused.
  environment_.Folder.clear();
  EXPECT_FALSE(loader_.Register(kPropPluginLibrary));
}

TEST_F(PluginLoaderTest, AnUnknownProgIdOrMethodGivesNothing) {
  // Each "missing" line makes the library answer that it has no such method. The call still
  // reaches the library and is logged with "(missing)" at its end.
  Script("missing Initdll\nmissing CheckSendBuff\n");
  // This plug-in is destroyed at the end of the statement. The registration stays with the loader,
  // so Create works again further down.
  EXPECT_EQ(Plugin() != nullptr, true);
  EXPECT_EQ(loader_.Create("PropClient.Other"), nullptr);
  // Registering again keeps the library's objects.
  EXPECT_TRUE(loader_.Register(kPropPluginLibrary));
  std::unique_ptr<PropPlugin> plugin = loader_.Create(kPropPluginProgId);
  ASSERT_TRUE(plugin);
  std::string name = "e2e", ticket = "secret";
  std::int16_t size = 1, code = 0;
  // A missing method is no error for the caller: the typed wrapper turns it into false here and
  // into 0 for CheckSendBuff.
  EXPECT_FALSE(plugin->Initdll(name, ticket, "DLL", 7, "kelmar", size, code));
  EXPECT_EQ(plugin->CheckSendBuff(), 0);
  // The log line has nine fields for the seven C++ arguments: two more, logged as "-", stand
  // between "kelmar" and size. The ticket is logged as "*" and not as its text.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Initdll \"e2e\" * \"DLL\" 7 \"kelmar\" - - 1 0 (missing)",
                                               "CheckSendBuff (missing)"}));

  // CreateObject gives the untyped object, which takes a method name and an argument list. Its
  // Status tells a missing method apart from an empty answer, which the typed wrapper's return
  // value does not.
  std::unique_ptr<PluginObject> object = loader_.CreateObject(kPropPluginProgId);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Call("NoSuchMethod", {}).Status, KELMAR_CALL_NO_METHOD);
}

// With "writeback on" the library changes its by-reference arguments: texts gain a "+", numbers go
// up by one and the switch is turned round. Each new value found in a local below proves that the
// wrapper copied the answer back. The calls run in one fixed sequence, which the log at the end is
// compared with.
TEST_F(PluginLoaderTest, EveryMethodIsCalledByNameAndWritesItsArgumentsBack) {
  // The two "send" lines queue items for GetSendBuff: the first of kind 1 with a text, the second
  // of kind 2 with the number 45.
  Script("writeback on\nsend 1 通知\nsend 2 45\n");
  std::unique_ptr<PropPlugin> plugin = Plugin();
  ASSERT_TRUE(plugin);

  std::string name = "e2e", ticket = "secret";
  std::int16_t size = 1, initCode = 3;
  // The values sent are read back changed: "e2e" becomes "e2e+", size 1 becomes 2 and the code 3
  // becomes 4.
  EXPECT_TRUE(plugin->Initdll(name, ticket, "DLL", 77, "kelmar", size, initCode));
  EXPECT_EQ(name, "e2e+");
  EXPECT_EQ(ticket, "secret+");
  EXPECT_EQ(size, 2);
  EXPECT_EQ(initCode, 4);

  std::vector<std::array<std::int32_t, 2>> slots, seats;
  std::array<std::int32_t, 2> centre{}, notice{}, chestSize{}, openSize{};
  std::array<std::int16_t, 2> timing{};
  PicturePtr closed, open;
  EXPECT_TRUE(plugin->GetBaoInfo(slots, centre, seats, notice, timing, closed, chestSize, open, openSize));
  // Asserted and not merely expected, because slots[24] is read next and would lie past the end of
  // a shorter list.
  ASSERT_EQ(slots.size(), 25u);
  EXPECT_EQ(slots[0], (std::array<std::int32_t, 2>{376, 310}));
  EXPECT_EQ(slots[24], (std::array<std::int32_t, 2>{600, 510}));
  EXPECT_EQ(seats.size(), 6u);
  EXPECT_EQ(centre, (std::array<std::int32_t, 2>{512, 330}));
  EXPECT_EQ(notice, (std::array<std::int32_t, 2>{512, 250}));
  EXPECT_EQ(timing, (std::array<std::int16_t, 2>{60, 20}));
  ASSERT_TRUE(closed && open);
  // The picture and its size come back as separate outputs, so they have to agree with each other.
  EXPECT_EQ((std::array<std::int32_t, 2>{closed->Width, closed->Height}), chestSize);
  EXPECT_EQ((std::array<std::int32_t, 2>{open->Width, open->Height}), openSize);
  // A pixel keeps its alpha in the top byte, so shifting by 24 leaves 0 for transparent and 0xFF
  // for opaque.
  EXPECT_EQ(closed->At(0, 0) >> 24, 0u);       // a transparent corner
  EXPECT_EQ(closed->At(24, 30) >> 24, 0xFFu);  // the body

  std::string nick = "nick", account = "acct", title = "title", face = "m1";
  std::uint8_t seatBit = 4, sex = 1;
  std::int16_t rel = 0;
  EXPECT_TRUE(plugin->SetUserinfo(nick, account, seatBit, rel, true, sex, title, face));
  EXPECT_EQ(nick + account + title + face, "nick+acct+title+m1+");
  EXPECT_EQ(seatBit, 5);
  EXPECT_EQ(rel, 1);
  EXPECT_EQ(sex, 2);

  NetMessage::Buffer score = ScoreMessage();
  plugin->Rec_MSG(score);
  // The message is a by-reference argument as well: what the library writes into it shows in the
  // caller's own buffer.
  EXPECT_EQ(score[0], 1);

  // Counts the items still waiting. Each GetSendBuff takes one away, so the same call gives 0
  // after two of them.
  EXPECT_EQ(plugin->CheckSendBuff(), 2);
  PicturePtr item;
  std::string text;
  std::vector<std::uint8_t> message;
  std::int16_t kind = -1;
  std::vector<std::int32_t> geometry, style;
  plugin->GetSendBuff(item, text, message, kind, geometry, style);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(text, "通知");
  EXPECT_EQ(geometry.size(), 4u);
  EXPECT_EQ(style.size(), 5u);
  // Reset so that the 2 expected below must come from the second call. It is also what the call
  // sends, which is why both GetSendBuff lines in the log show -1.
  kind = -1;
  plugin->GetSendBuff(item, text, message, kind, geometry, style);
  EXPECT_EQ(kind, 2);
  ASSERT_EQ(message.size(), 272u);
  // The 45 of the script's second "send" line arrives as byte 3 of the 272.
  EXPECT_EQ(message[3], 45);
  EXPECT_EQ(plugin->CheckSendBuff(), 0);

  ScoreInfoLineArray lines;
  ScoreInfoAmountArray amounts{};
  ScoreInfoItemArray items;
  // The score is handed out once: this call gives 1 and the same call below gives 0.
  EXPECT_EQ(plugin->GetScoreInfo(lines, amounts, items), 1);
  EXPECT_EQ(amounts, (ScoreInfoAmountArray{500, 0, 0, 0, 0, 0}));
  EXPECT_EQ(items[0][0], "乙：");
  EXPECT_EQ(items[1][0], "鲜花x2");
  EXPECT_EQ(lines[0], "宝箱奖励500金币&H000080");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(plugin->GetScoreInfo(lines, amounts, items), 0);

  plugin->InitShowEnd();
  plugin->ClearUser(3);
  plugin->rec_state(3, true);
  bool soundReady = true;
  // rec_state takes its switch either as a plain bool or as ByRef<bool>. Only the second form
  // brings the library's answer back, here true turned into false.
  plugin->rec_state(1, ByRef<bool>{soundReady});
  EXPECT_FALSE(soundReady);
  plugin->setbankstate(2);
  plugin->SetKeyDown(112);
  std::int16_t key = 113;
  // As with rec_state, the ByRef form brings the changed key back, 113 becoming 114, while the
  // plain 112 above is only sent.
  plugin->SetKeyDown(ByRef<std::int16_t>{key});
  EXPECT_EQ(key, 114);
  plugin->FixBuffPos();
  plugin->initshownext(false);
  plugin->ShowGif(1, true);
  std::int16_t exitCode = 0;
  plugin->InitExit(exitCode);
  EXPECT_EQ(exitCode, 1);
  plugin->UpdataMyProp(false);

  const std::vector<std::string> calls = Calls();
  // The log shows arguments as they arrived, before the library changed them: InitExit is logged
  // with 0 although the code came back as 1. By-reference outputs travel in both directions, so
  // the second GetSendBuff and the second GetScoreInfo carry what the first ones brought back.
  const std::vector<std::string> expected = {
      "Initdll \"e2e\" * \"DLL\" 77 \"kelmar\" - - 1 3 -> true",
      "GetBaoInfo [] [0,0] [] [0,0] [0,0] picture(0) [0,0] picture(0) [0,0] -> true",
      "SetUserinfo \"nick\" \"acct\" 4 0 true 1 \"title\" \"m1\" -> true",
      "Rec_MSG msg(46)",
      "CheckSendBuff -> 2",
      "GetSendBuff picture(0) \"\" bytes(0) -1 [] []",
      "GetSendBuff picture(0) \"通知\" bytes(0) -1 [300,40,362,260] [500,10,12,255,2]",
      "CheckSendBuff -> 0",
      "GetScoreInfo [\"\",\"\",\"\",\"\",\"\",\"\"] [0.000000,0.000000,0.000000,0.000000,0.000000,0.000000] "
      "[\"\",\"\",\"\",\"\",\"\",\"\"|\"\",\"\",\"\",\"\",\"\",\"\"] -> 1",
      "GetScoreInfo [\"宝箱奖励500金币&H000080\",\"\",\"\",\"\",\"\",\"\"] "
      "[500.000000,0.000000,0.000000,0.000000,0.000000,0.000000] "
      "[\"乙：\",\"\",\"\",\"\",\"\",\"\"|\"鲜花x2\",\"\",\"\",\"\",\"\",\"\"] -> 0",
      "InitShowEnd",
      "ClearUser 3",
      "rec_state 3 true",
      "rec_state 1 true",
      "setbankstate 2",
      "SetKeyDown 112",
      "SetKeyDown 113",
      "FixBuffPos",
      "initshownext false",
      "ShowGif 1 true",
      "InitExit 0",
      "UpdataMyProp false",
  };
  EXPECT_EQ(calls, expected);
  // The ticket must not appear in any logged line, not just in the one for Initdll.
  for (const std::string& line : calls) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

// What the outputs of one method hold after the call.
struct BadCase {
  // Used as the last part of the test's name, so it must be unique and made of letters and digits.
  const char* Name;
  // Library commands, one a line, written to the script file before the plug-in is created.
  const char* Script;
  // Runs the method and says what came back, as text.
  std::string (*Run)(PropPlugin&);
  // Compared with Run's text as a whole, so a change of format in a Run function needs the same
  // change in its cases.
  const char* Expected;
};

// googletest finds this function through the type of its argument and prints the case by name.
// Without it, a failure would show the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.Name; }

// The outputs start with values that are not empty, so a cleared output can be told from one left
// alone: a bad answer gives "1 [][] 0 0", while a refusal that writes nothing gives "0
// [e2e][secret] 1 5".
std::string RunInitdll(PropPlugin& p) {
  std::string name = "e2e", ticket = "secret";
  std::int16_t size = 1, code = 5;
  const bool result = p.Initdll(name, ticket, "DLL", 1, "kelmar", size, code);
  return std::to_string(result) + " [" + name + "][" + ticket + "] " + std::to_string(size) + " " +
         std::to_string(code);
}

// Shortens the layout to counts and a few numbers. "size" is the first number of the closed
// chest's size only, and "pictures 11" means that both pictures came, "00" that neither did.
std::string RunGetBaoInfo(PropPlugin& p) {
  std::vector<std::array<std::int32_t, 2>> slots, seats;
  std::array<std::int32_t, 2> centre{}, notice{}, chestSize{}, openSize{};
  std::array<std::int16_t, 2> timing{};
  PicturePtr closed, open;
  const bool result = p.GetBaoInfo(slots, centre, seats, notice, timing, closed, chestSize, open, openSize);
  return std::to_string(result) + " slots " + std::to_string(slots.size()) + " seats " +
         std::to_string(seats.size()) + " timing " + std::to_string(timing[0]) + "," +
         std::to_string(timing[1]) + " size " + std::to_string(chestSize[0]) + " pictures " +
         std::to_string(closed != nullptr) + std::to_string(open != nullptr);
}

std::string RunGetSendBuff(PropPlugin& p) {
  // The script's items are handed out once the plug-in has started.
  std::string name = "e2e", ticket = "secret";
  std::int16_t size = 1, code = 0;
  p.Initdll(name, ticket, "DLL", 1, "kelmar", size, code);
  PicturePtr item;
  // Text, message, geometry and style start filled, so "[] 0 0 0" in an expected answer means they
  // were emptied. A bad answer is expected to give the kind -1 and not 0, since 0 is a kind that a
  // real item can have, as the case TextNotUtf8 shows.
  std::string text = "old";
  std::vector<std::uint8_t> message(3);
  std::int16_t kind = -1;
  std::vector<std::int32_t> geometry(2), style(2);
  p.GetSendBuff(item, text, message, kind, geometry, style);
  return std::to_string(kind) + " [" + text + "] " + std::to_string(message.size()) + " " +
         std::to_string(geometry.size()) + " " + std::to_string(style.size());
}

// The score message has to be received first, or there would be no score to ask for. A missing
// method gives back 0 and the old values; a bad answer keeps the plug-in's 1 and empties them.
std::string RunGetScoreInfo(PropPlugin& p) {
  NetMessage::Buffer score = ScoreMessage();
  p.Rec_MSG(score);
  ScoreInfoLineArray lines;
  lines.fill("old");
  ScoreInfoAmountArray amounts{};
  amounts.fill(7);
  ScoreInfoItemArray items;
  // The last item is filled beforehand and printed together with the first, so the text shows
  // whether clearing reached the end of the second row.
  items[1][5] = "old";
  const int result = p.GetScoreInfo(lines, amounts, items);
  std::string text = std::to_string(result);
  for (const std::string& line : lines) text += "[" + line + "]";
  for (double amount : amounts) text += " " + std::to_string(static_cast<int>(amount));
  return text + " [" + items[0][0] + items[1][5] + "]";
}

// The four texts and the three numbers are joined without separators. Arguments left alone would
// read "[nickaccttitlem1] 421"; a bad answer must give "[] 000".
std::string RunSetUserinfo(PropPlugin& p) {
  std::string nick = "nick", account = "acct", title = "title", face = "m1";
  std::uint8_t seatBit = 4, sex = 1;
  std::int16_t rel = 2;
  const bool result = p.SetUserinfo(nick, account, seatBit, rel, true, sex, title, face);
  return std::to_string(result) + " [" + nick + account + title + face + "] " + std::to_string(seatBit) +
         std::to_string(rel) + std::to_string(sex);
}

std::string RunRecMsg(PropPlugin& p) {
  NetMessage::Buffer msg = ScoreMessage();
  p.Rec_MSG(msg);
  return std::to_string(msg[3]);
}

std::string RunInitExit(PropPlugin& p) {
  // Starts at 9, so that a 0 in the answer must have been written by the call.
  std::int16_t code = 9;
  p.InitExit(code);
  return std::to_string(code);
}

std::string RunSetKeyDown(PropPlugin& p) {
  std::int16_t key = 112;
  p.SetKeyDown(ByRef<std::int16_t>{key});
  return std::to_string(key);
}

// The switch starts as true, so "0" means that a broken answer turned it off and did not leave it
// standing.
std::string RunRecState(PropPlugin& p) {
  bool soundReady = true;
  p.rec_state(1, ByRef<bool>{soundReady});
  return std::to_string(soundReady);
}

// PluginLoaderTest already derives from testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base and make its members
// ambiguous.
class PluginBadAnswerTest : public PluginLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(PluginBadAnswerTest, TheOutputsComeBackEmpty) {
  Script(GetParam().Script);
  // Created after the script is written, so the library has its commands before the first call.
  std::unique_ptr<PropPlugin> plugin = Plugin();
  ASSERT_TRUE(plugin);
  EXPECT_EQ(GetParam().Run(*plugin), GetParam().Expected) << GetParam().Script;
}

// A "bad" method answers with values of the wrong kind or size, and the wrapper must then hand out
// empty ones, while a "missing" method leaves the caller's values as they were. In "timing 70000
// 20" the first number does not fit std::int16_t, which ends at 32767, so the layout is emptied
// although the 20 would have been fine. The lambda at the end names each test after its case, for
// example BadInitdll.
INSTANTIATE_TEST_SUITE_P(
    Answers, PluginBadAnswerTest,
    ::testing::Values(
        // A huge text, a grid for a number, a number of another kind.
        BadCase{"BadInitdll", "bad Initdll", RunInitdll, "1 [][] 0 0"},
        BadCase{"BadSetUserinfo", "bad SetUserinfo", RunSetUserinfo, "1 [] 000"},
        BadCase{"BadRecMsg", "bad Rec_MSG", RunRecMsg, "0"},
        BadCase{"BadInitExit", "bad InitExit", RunInitExit, "0"},
        // A key or a switch that is no 16-bit number or no Boolean: none.
        BadCase{"BadSetKeyDown", "bad SetKeyDown", RunSetKeyDown, "0"},
        BadCase{"BadRecState", "bad rec_state", RunRecState, "0"},
        BadCase{"BadGetSendBuff", "send 0 hello\nbad GetSendBuff", RunGetSendBuff, "-1 [] 0 0 0"},
        BadCase{"TextNotUtf8", "send 0 \xff\xfe", RunGetSendBuff, "0 [] 0 0 0"},
        BadCase{"BadGetScoreInfo", "bad GetScoreInfo", RunGetScoreInfo, "1[][][][][][] 0 0 0 0 0 0 []"},
        // One broken output empties the whole chest layout; the answer
        // whether there are chests stays the plug-in's.
        BadCase{"BadGetBaoInfo", "bad GetBaoInfo", RunGetBaoInfo,
                "1 slots 0 seats 0 timing 0,0 size 0 pictures 00"},
        BadCase{"TimingOutOfRange", "timing 70000 20", RunGetBaoInfo,
                "1 slots 0 seats 0 timing 0,0 size 0 pictures 00"},
        BadCase{"BadGetBaoInfoWithoutChests", "chests off\nbad GetBaoInfo", RunGetBaoInfo,
                "0 slots 0 seats 0 timing 0,0 size 0 pictures 00"},
        // Shapes the interface carries come as they are, for the caller to judge.
        BadCase{"TwentyFourSlots", "slots 24", RunGetBaoInfo,
                "1 slots 24 seats 6 timing 60,20 size 48 pictures 11"},
        BadCase{"NoSlotsNoFrames", "slots 0\ntiming 60 0", RunGetBaoInfo,
                "1 slots 0 seats 6 timing 60,0 size 48 pictures 11"},
        BadCase{"ChestsOff", "chests off", RunGetBaoInfo,
                "0 slots 25 seats 6 timing 60,20 size 48 pictures 11"},
        BadCase{"InitdllRefuses", "initdll false", RunInitdll, "0 [e2e][secret] 1 5"},
        BadCase{"MissingGetScoreInfo", "missing GetScoreInfo", RunGetScoreInfo,
                "0[old][old][old][old][old][old] 7 7 7 7 7 7 [old]"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

TEST(PluginPictureTest, APictureThatDoesNotDecodeOrIsTooLargeIsNone) {
  EXPECT_EQ(PluginPicture({}), nullptr);
  // The signature is right and the screen is 1 x 1, but the bytes end before any image data.
  EXPECT_EQ(PluginPicture({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0}), nullptr);
  // A screen of 2000 x 10 is refused from its header.
  std::vector<std::uint8_t> wide = {'G', 'I', 'F', '8', '9', 'a', 0xD0, 0x07, 10, 0};
  // GIF stores its sizes low byte first, so 0xD0, 0x07 reads as 0x07D0, which is 2000, and 10, 0
  // as 10.
  EXPECT_EQ(PluginPicture(wide), nullptr);
}

}  // namespace
}  // namespace kelmar

namespace kelmar {
namespace {

// The real test library with one fault put into its bytes.
struct Damage {
  const char* What;
  // Works on a copy of the library's bytes and may change its length as well as its contents.
  std::function<void(std::string&)> Apply;
};

// Gives a reference into the string's own memory, so a write through it changes the bytes. Nothing
// checks the offset: sizeof(T) bytes must lie behind it, and the reference ends with the next
// change of the string's length.
template <typename T>
T& At(std::string& bytes, std::size_t offset) {
  return *reinterpret_cast<T*>(bytes.data() + offset);
}
// ElfW picks the 32-bit or the 64-bit layout of the platform the test is built for, which is also
// that of the test library.
ElfW(Ehdr) & Header(std::string& bytes) { return At<ElfW(Ehdr)>(bytes, 0); }
// The first loadable segment's program header.
ElfW(Phdr) & FirstLoad(std::string& bytes) {
  const ElfW(Ehdr)& h = Header(bytes);
  for (std::size_t k = 0; k < h.e_phnum; ++k) {
    // The headers form one table: number k starts at e_phoff plus k times the size of one header.
    ElfW(Phdr)& p = At<ElfW(Phdr)>(bytes, h.e_phoff + k * sizeof(ElfW(Phdr)));
    if (p.p_type == PT_LOAD) return p;
  }
  // Records the failure and goes on, because the function still has to return a reference; the
  // first header serves as a stand-by.
  ADD_FAILURE() << "the test library has no loadable segment";
  return At<ElfW(Phdr)>(bytes, h.e_phoff);
}

TEST_F(PluginLoaderTest, ALibraryThatIsNotAWholeSharedObjectForThisMachineIsNeverLoaded) {
  const std::string real = ReadAll(kTestPlugin);
  // Makes sure that the cut to 4096 bytes really takes something away and that the file is longer
  // than its header.
  ASSERT_GT(real.size(), 8192u);
  // Each entry breaks one property of an otherwise whole library. With e_phoff at size - 8 only
  // eight bytes are left, fewer than one program header needs. The entry for another machine picks
  // SPARC unless the build is for SPARC itself, and then MIPS, so the number is foreign on every
  // platform. The class and the byte order are flipped from the native ones for the same reason.
  const Damage damages[] = {
      {"cut after its first 4096 bytes", [](std::string& b) { b.resize(4096); }},
      {"cut inside its header", [](std::string& b) { b.resize(40); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"one byte short", [](std::string& b) { b.pop_back(); }},
      {"no ELF magic", [](std::string& b) { b[1] = 'X'; }},
      {"the other class", [](std::string& b) { b[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64; }},
      {"the other byte order",
       [](std::string& b) { b[EI_DATA] = b[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB; }},
      {"another machine",
       [](std::string& b) { Header(b).e_machine = Header(b).e_machine == EM_SPARC ? EM_MIPS : EM_SPARC; }},
      {"a program, not a shared object", [](std::string& b) { Header(b).e_type = ET_EXEC; }},
      {"program headers past the end", [](std::string& b) { Header(b).e_phoff = b.size() - 8; }},
      {"program headers of another size", [](std::string& b) { Header(b).e_phentsize += 8; }},
      {"no program headers", [](std::string& b) { Header(b).e_phnum = 0; }},
      {"a segment past the end", [](std::string& b) { FirstLoad(b).p_filesz = b.size() + 4096; }},
      {"a segment starting past the end", [](std::string& b) { FirstLoad(b).p_offset = b.size() + 1; }},
      {"a segment whose end wraps round",
       [](std::string& b) { FirstLoad(b).p_filesz = ~static_cast<decltype(FirstLoad(b).p_filesz)>(0); }},
      {"section headers past the end", [](std::string& b) { Header(b).e_shoff = b.size(); }},
      {"more section headers than the file holds", [](std::string& b) { Header(b).e_shnum = 0xFFFE; }},
  };
  // The bytes as a new file where the loader looks for the props library.
  const auto placeLibrary = [&](const std::string& bytes) {
    const fs::path library = root_ / "bin" / "plugin" / "tools" / "PropDll.so";
    // Removing the name first makes the write create a new file. Opening the old one would
    // truncate it in place, under any loader that still has it mapped.
    fs::remove(library);
    std::ofstream(library, std::ios::binary) << bytes;
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.What);
    // Each fault starts from the whole library again, so faults do not add up from case to case.
    std::string bytes = real;
    d.Apply(bytes);
    placeLibrary(bytes);
    PluginLoader loader(environment_);
    EXPECT_FALSE(loader.Register(kPropPluginLibrary));
    EXPECT_EQ(loader.Create(kPropPluginProgId), nullptr);
  }
  // The whole library, written the same way, is taken.
  placeLibrary(real);
  // This is the control for the loop above: it shows that the refusals came from the damage and
  // not from the way placeLibrary writes the file.
  PluginLoader loader(environment_);
  EXPECT_TRUE(loader.Register(kPropPluginLibrary));
  EXPECT_NE(loader.Create(kPropPluginProgId), nullptr);
}

}  // namespace
}  // namespace kelmar
