// The real client with the test plug-in in its program folder, at the table
// server with props on: the host loads the plug-in, the client starts it
// when it is seated, hands it the props messages, a hand's end brings the
// treasure-chest round before the result board, and a closed table stops
// it. A plug-in whose chest
// layout the client cannot use is switched off and the game goes on. The
// plug-in's own messages reach the server, a plug-in that floods the send
// queue leaves the client's own commands their way out, and a damaged
// library is never loaded.
#include <gtest/gtest.h>
#include <link.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;
using Stream = ChildProcess::Stream;

constexpr double kLimit = 20.0;
// A whole hand with two-second turns.
constexpr double kHandLimit = 150.0;
const std::string kTestPlugin = KELMAR_BINARY_DIR "/tools/test-plugin/PropDll.so";
const std::string kImportPath = "/usr/bin/import";

class PropsChestRoundTest : public RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    ASSERT_TRUE(fs::exists(kImportPath)) << "needs ImageMagick's import (scripts/setup-deps installs it)";
    // The client looks for its plug-in beside its own file and for its
    // sounds in ../common.
    const fs::path bin = fs::path(program_.Path()) / "bin";
    fs::create_directories(bin / "plugin" / "tools");
    std::error_code linkError;
    fs::create_hard_link(kKelmarPath, bin / "kelmar", linkError);
    if (linkError) fs::copy_file(kKelmarPath, bin / "kelmar");
    fs::create_directory_symlink(fs::path(KELMAR_BINARY_DIR) / "common",
                                 fs::path(program_.Path()) / "common");
    fs::copy_file(kTestPlugin, bin / "plugin" / "tools" / "PropDll.so");
    client_ = (bin / "kelmar").string();
    log_ = (fs::path(program_.Path()) / "calls.log").string();
    script_ = (fs::path(program_.Path()) / "script.txt").string();
  }

  EnvOverrides ClientEnv(const std::string& script) const {
    std::ofstream(script_) << script;
    EnvOverrides env = Env();
    env.emplace_back("KELMAR_TEST_PLUGIN_LOG", log_);
    env.emplace_back("KELMAR_TEST_PLUGIN_SCRIPT", script_);
    return env;
  }

  std::vector<std::string> Calls() const {
    std::ifstream file(log_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  // The whole log, for a failure's message.
  std::string CallLog() const {
    std::string text = "\nthe plug-in's calls:\n";
    for (const std::string& line : Calls()) text += "  " + line.substr(0, 200) + "\n";
    return text;
  }
  static bool Has(const std::vector<std::string>& calls, const std::string& start) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& l) { return l.starts_with(start); });
  }
  // Waits until the plug-in was called with a line that starts so.
  bool WaitForCall(const std::string& start, double limitSeconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (std::chrono::steady_clock::now() < end) {
      if (Has(Calls(), start)) return true;
      usleep(50 * 1000);
    }
    return false;
  }

  // The colour of one pixel of the window, as r, g, b.
  std::optional<std::array<int, 3>> PixelAt(const std::string& window, int x, int y) {
    const std::optional<std::string> text =
        RunForOutput({kImportPath, "-window", window, "-crop",
                      "1x1+" + std::to_string(x) + "+" + std::to_string(y), "-depth", "8", "txt:-"},
                     Env(), 10.0);
    if (!text) return std::nullopt;
    std::array<int, 3> rgb{};
    const std::size_t at = text->find("0,0: (");
    if (at == std::string::npos ||
        std::sscanf(text->c_str() + at, "0,0: (%d,%d,%d", &rgb[0], &rgb[1], &rgb[2]) != 3)
      return std::nullopt;
    return rgb;
  }

  // The client from the test's program folder at the table server with
  // props on, seated.
  void SeatWithProps(const std::string& script, Seated& table) {
    int port = 0;
    table.Server = StartTableServer({"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0",
                                     "--seed", "5", "--turn-seconds", "2", "--props", "--max-seconds", "280"},
                                    Env(), port);
    ASSERT_TRUE(table.Server) << "the table server did not come up";
    // Field 14 allows props; the fields before it name no proxy and no
    // other lobby.
    const std::string line = "e2e$tkt-77$127.0.0.1$" + std::to_string(port) + "$上海$0$$0$$$0$$$1$0$";
    table.Lobby = std::make_unique<ChildProcess>(ChildProcess::Options{
        .Args = {kLobbyPath, "--client", client_, "--launch-line", line}, .Env = ClientEnv(script)});
    const std::optional<std::string> started =
        table.Lobby->WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
    ASSERT_TRUE(started.has_value());
    table.Client.Pid = std::stoi(started->substr(19));
    ASSERT_TRUE(table.Server->WaitForLineStartingWith(Stream::Err, "send code=16 table-status", kLimit));
    table.Table = WaitForWindow("Vostrel");
    ASSERT_FALSE(table.Table.empty()) << "no table window on the screen";
  }

  // A hand is dealt and played to its end, and the board after it leads
  // to the next hand: the game goes on.
  void PlayAHandToTheNext(Seated& table) {
    table.Server->WriteLine("deal");
    ASSERT_TRUE(table.Server->WaitForLineStartingWith(Stream::Err, "send code=46 props-score", kHandLimit))
        << "the hand did not end";
    EXPECT_TRUE(table.Server->WaitForLineStartingWith(Stream::Err, "recv code=16 ready", 40.0))
        << "the board did not come and lead to the next hand";
  }

  TempDir program_;
  std::string client_;
  std::string log_;
  std::string script_;
};

TEST_F(PropsChestRoundTest, AHandEndsWithTheChestRoundAndThenTheBoard) {
  Seated table;
  ASSERT_NO_FATAL_FAILURE(SeatWithProps("", table));
  ASSERT_TRUE(WaitForCall("Initdll \"e2e\" * \"DLL\" ", kLimit)) << "the plug-in was not started";
  EXPECT_TRUE(WaitForCall("GetBaoInfo ", kLimit));

  // A props message becomes a system line through the send buffer.
  table.Server->WriteLine("prop-line 道具系统已启动");
  EXPECT_TRUE(WaitForCall("Rec_MSG msg(44)", kLimit));
  EXPECT_TRUE(WaitForCall("CheckSendBuff -> 1", kLimit));

  table.Server->WriteLine("deal");
  ASSERT_TRUE(table.Server->WaitForLineStartingWith(Stream::Err, "send code=46 props-score", kHandLimit))
      << "the hand did not end";
  ASSERT_TRUE(WaitForCall("Rec_MSG msg(46)", kLimit));
  ASSERT_TRUE(WaitForCall("GetScoreInfo ", kLimit)) << CallLog();
  EXPECT_TRUE(WaitForCall("InitShowEnd", kLimit));
  // The score is there at the first ask; the chests are then on the table
  // for the pick: the first place of the first row shows a closed chest,
  // its wooden body 12, 26 into the picture.
  const std::vector<std::string> calls = Calls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& l) {
    return l.starts_with("GetScoreInfo ") && l.ends_with("-> 1");
  })) << CallLog();
  const std::optional<std::array<int, 3>> body = PixelAt(table.Table, 376 + 12, 310 + 26);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(*body, (std::array<int, 3>{140, 82, 34})) << "no closed chest in the first place";

  // Opened after the pick's seconds, counted up, put away; then the board,
  // whose ready countdown says ready and the next hand is dealt.
  EXPECT_TRUE(WaitForCall("ShowGif 1 true", kLimit));
  EXPECT_TRUE(WaitForCall("ShowGif 1 false", kLimit));
  EXPECT_TRUE(WaitForCall("initshownext false", kLimit));
  EXPECT_TRUE(table.Server->WaitForLineStartingWith(Stream::Err, "recv code=16 ready", 40.0))
      << "the board after the chests did not lead to the next hand";
  EXPECT_TRUE(WaitForCall("initshownext true", kLimit)) << "the next deal did not clear the chests";

  // A closed table stops the plug-in.
  table.Server->WriteLine("close-table 牌桌已关闭");
  EXPECT_TRUE(WaitForCall("InitExit 0", kLimit)) << CallLog();

  for (const std::string& line : Calls()) EXPECT_EQ(line.find("tkt-77"), std::string::npos) << line;
  EndSeated(table, kLimit);
}

// A session manager or launcher ending the seated client: the table window
// unloads as at its closing, the plug-in is told with the code of that
// path, and the second-copy lock is free at once for the next start.
TEST_F(PropsChestRoundTest, AnEndingSignalUnloadsTheTableWindowAndFreesTheLock) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    std::filesystem::remove(log_);
    Seated table;
    ASSERT_NO_FATAL_FAILURE(SeatWithProps("", table));
    ASSERT_TRUE(WaitForCall("GetBaoInfo ", kLimit)) << "the plug-in was not started";

    ASSERT_EQ(kill(table.Client.Pid, signal), 0);
    EXPECT_EQ(table.Lobby->WaitForLineStartingWith(Stream::Out, "client ended", kLimit),
              std::optional<std::string>("client ended 0"));
    EXPECT_TRUE(Has(Calls(), "InitExit 1")) << CallLog();
    EXPECT_TRUE(table.Server->WaitForExit(kLimit).has_value()) << "the table server still saw the client";

    // With the lobby gone a new start gets past the second-copy check and
    // fails only where it looks for the lobby.
    table.Lobby->WriteLine("quit");
    ASSERT_TRUE(table.Lobby->WaitForExit(kLimit).has_value());
    ChildProcess next(
        {.Args = {client_, "e2e$tkt-78$127.0.0.1$1$上海$"}, .Env = Env(), .CaptureStderr = true});
    const std::optional<int> status = next.WaitForExit(kLimit);
    ASSERT_TRUE(status.has_value()) << "the second start still runs: its second-copy box waits?";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
    EXPECT_TRUE(next.WaitForLineStartingWith(
        Stream::Err, "kelmar: start-up failed: the lobby window was not found", kLimit));
  }
}

// A chest layout the client cannot use: a frame count of 0, or every
// output answered with something the interface does not carry.
struct RefusedLayout {
  const char* Name;
  const char* Script;
};

void PrintTo(const RefusedLayout& layout, std::ostream* os) { *os << layout.Name; }

class PropsRefusedTest : public PropsChestRoundTest, public ::testing::WithParamInterface<RefusedLayout> {};

TEST_P(PropsRefusedTest, ThePropsAreSwitchedOffAndTheGameGoesOn) {
  Seated table;
  ASSERT_NO_FATAL_FAILURE(SeatWithProps(GetParam().Script, table));
  ASSERT_TRUE(WaitForCall("GetBaoInfo ", kLimit));
  ASSERT_NO_FATAL_FAILURE(PlayAHandToTheNext(table));
  const std::vector<std::string> calls = Calls();
  EXPECT_FALSE(Has(calls, "GetScoreInfo")) << "a plug-in that was refused still ran" << CallLog();
  EXPECT_FALSE(Has(calls, "ShowGif"));
  EndSeated(table, kLimit);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PropsRefusedTest,
                         ::testing::Values(RefusedLayout{"NoFrames", "timing 60 0\n"},
                                           RefusedLayout{"BrokenAnswers", "bad GetBaoInfo\n"}),
                         [](const ::testing::TestParamInfo<RefusedLayout>& info) {
                           return std::string(info.param.Name);
                         });

// The plug-in's own messages reach the table server as it built them: its
// prop notices (a chat message of kind 272 or 260) and its prop commands.
TEST_F(PropsChestRoundTest, ThePluginsPropNoticesAndCommandsReachTheServer) {
  Seated table;
  // Kind 272 is 0x110 and 260 is 0x104, highest byte first in 236..239.
  ASSERT_NO_FATAL_FAILURE(
      SeatWithProps("chests off\n"
                    "send 2 19 238=1 239=16 16=104 17=105\n"
                    "send 2 19 238=1 239=4\n"
                    "send 2 45 8=8\n",
                    table));
  ASSERT_TRUE(WaitForCall("Initdll ", kLimit));
  EXPECT_TRUE(
      table.Server->WaitForLineStartingWith(Stream::Err, "recv code=19 props-notice kind=272", kLimit))
      << CallLog();
  EXPECT_TRUE(
      table.Server->WaitForLineStartingWith(Stream::Err, "recv code=19 props-notice kind=260", kLimit));
  EXPECT_TRUE(table.Server->WaitForLineStartingWith(Stream::Err, "recv code=45 sub=0", kLimit));
  EndSeated(table, kLimit);
}

// A plug-in that always has a prop command to send: the client's own
// keep-alives still go out, and at its turn so does its own play or pass.
TEST_F(PropsChestRoundTest, AFloodingPluginLeavesRoomForTheClientsOwnCommands) {
  Seated table;
  ASSERT_NO_FATAL_FAILURE(SeatWithProps("chests off\nflood 2 45\n", table));
  ASSERT_TRUE(WaitForCall("Initdll ", kLimit));
  ASSERT_TRUE(table.Server->WaitForLineStartingWith(Stream::Err, "recv code=45", kLimit)) << "no flood";
  int keepAlives = 0;
  EXPECT_TRUE(table.Server->WaitForLine(
      Stream::Err,
      [&](const std::string& l) { return l.starts_with("recv code=24 keep-alive") && ++keepAlives == 3; },
      30.0))
      << "the keep-alives did not get through the flood";
  table.Server->WriteLine("deal");
  EXPECT_TRUE(table.Server->WaitForLine(
      Stream::Err,
      [](const std::string& l) {
        return l.starts_with("recv code=7 play") || l.starts_with("recv code=7 pass");
      },
      kHandLimit))
      << "the client's own play did not get through the flood";
  EndSeated(table, kLimit);
}

// A library in the plug-in folder that is cut short or damaged is refused
// before it is loaded: the client plays on without props.
struct DamagedLibrary {
  const char* Name;
  void (*Damage)(std::string& bytes);
};

void PrintTo(const DamagedLibrary& library, std::ostream* os) { *os << library.Name; }

class PropsDamagedLibraryTest : public PropsChestRoundTest,
                                public ::testing::WithParamInterface<DamagedLibrary> {};

TEST_P(PropsDamagedLibraryTest, IsRefusedAndTheGameGoesOn) {
  const fs::path library = fs::path(client_).parent_path() / "plugin" / "tools" / "PropDll.so";
  std::string bytes;
  {
    std::ifstream in(library, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_GT(bytes.size(), 4096u);
  GetParam().Damage(bytes);
  fs::remove(library);
  std::ofstream(library, std::ios::binary) << bytes;

  Seated table;
  ASSERT_NO_FATAL_FAILURE(SeatWithProps("", table));
  ASSERT_NO_FATAL_FAILURE(PlayAHandToTheNext(table));
  EXPECT_TRUE(Calls().empty()) << "the damaged library was loaded" << CallLog();
  EndSeated(table, kLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, PropsDamagedLibraryTest,
    ::testing::Values(DamagedLibrary{"CutAfter4096Bytes", [](std::string& b) { b.resize(4096); }},
                      // The first program header's file size, far past the end.
                      DamagedLibrary{"SegmentPastTheEnd",
                                     [](std::string& b) {
                                       ElfW(Ehdr) header;
                                       std::memcpy(&header, b.data(), sizeof header);
                                       ElfW(Phdr) first;
                                       std::memcpy(&first, b.data() + header.e_phoff, sizeof first);
                                       first.p_filesz = b.size() + (1u << 20);
                                       std::memcpy(b.data() + header.e_phoff, &first, sizeof first);
                                     }}),
    [](const ::testing::TestParamInfo<DamagedLibrary>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kelmar
