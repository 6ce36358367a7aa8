// The hand-history file "info.qv": each finished hand's board under its
// number, read back onto the score board; where it lives and what happens
// when it cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "connection/connection.h"
#include "dispatch_fixture.h"
#include "shared/text.h"
#include "support/result_rows.h"
#include "table/table.h"
#include "transport/ini_file.h"
#include "view/score_forms.h"
#include "view/table_buttons.h"

namespace kelmar {
namespace {

using test::AllSeats;
using test::HandOutcomes;
using test::SixResultRows;
using Lines = std::vector<std::string>;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HandHistoryTest : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    root = std::filesystem::temp_directory_path() /
           ("kelmar-history-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    program = root / "program";
    std::filesystem::create_directories(program);
    client->Connection.ProgramFolder = program.string();
    files.WritableFolders.insert(program.string());
    SeatTable(0);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  void PlayHand(const HandOutcomes& outcomes) {
    for (const NetMessage& row : SixResultRows(outcomes)) Dispatch(row);
  }
  Score& Board() { return client->Get<Score>(); }

  std::filesystem::path root;
  std::filesystem::path program;
};

TEST_F(HandHistoryTest, OneHandIsStoredByteForByteInGbk) {
  PlayHand(AllSeats({}));
  std::string expected = "[juNum:1]\n";
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    expected += "name( " + n + " )=玩家" + n + "\n";
    expected += "PicIndex( " + n + " )=2\n";  // face "m3"
  }
  for (int j = 0; j < 6; ++j) {
    const std::string n = std::to_string(j);
    expected += "count( " + n + " )=3\n";
    expected += "count( " + n + " )( 0 )=房间底金：100金币\n";
    expected += "count( " + n + " )( 1 )=玩家获第 1 名\n";
    expected += "count( " + n + " )( 2 )=  本盘赢\n";
  }
  for (int j = 6; j < 12; ++j) {
    const std::string n = std::to_string(j);
    expected += "count( " + n + " )=3\n";
    expected += "count( " + n + " )( 0 )=胜：1盘\n";
    expected += "count( " + n + " )( 1 )=平：0盘\n";
    expected += "count( " + n + " )( 2 )=输：0盘\n";
  }
  for (int k = 0; k < 6; ++k) expected += "count( " + std::to_string(k) + " ) ForeColor=0\n";
  EXPECT_EQ(ReadBytes(program / "info.qv"), Utf8ToGbk(expected));
}

TEST_F(HandHistoryTest, ASavedHandComesBackWithItsLineCountsAndColours) {
  HandOutcomes outcomes = AllSeats({.Round = 1, .FinalSign = 1, .Final = 300, .Text = "本局获胜"});
  PlayHand(outcomes);  // hand 1: ten lines above, four below
  Board().State[0].ForeColor = 0x123456;
  ASSERT_TRUE(SaveHandHistory(*client, 1));
  const Lines upper = Board().State[0].Items();
  const Lines lower = Board().State[6].Items();
  PlayHand(AllSeats({.Place = 4}));  // hand 2: three and three

  // Five blanks in front of 本盘赢 and the like are gone: values come back
  // trimmed, and an empty line comes back as one blank.
  Lines trimmed;
  for (const std::string& line : upper) {
    const std::size_t first = line.find_first_not_of(' ');
    trimmed.push_back(first == std::string::npos ? " " : line.substr(first));
  }
  Board().State[7].ForeColor = 0xABCDEF;
  LoadHandHistory(*client, 1);
  EXPECT_EQ(Board().State[0].Items(), trimmed);
  EXPECT_EQ(Board().State[6].Items(), lower);
  EXPECT_EQ(Board().State[0].ForeColor, 0x123456u);
  EXPECT_EQ(Board().State[7].ForeColor, 0xABCDEFu) << "lower lists keep their colour";
  EXPECT_EQ(Board().ID[2].Caption, "玩家2");

  LoadHandHistory(*client, 2);
  EXPECT_EQ(Board().State[0].Items(), (Lines{"房间底金：100金币", "玩家获第 4 名", "本盘赢"}));
}

TEST_F(HandHistoryTest, ServerTextReadsBackAsItWasWritten) {
  const std::vector<std::string> names{"a\n[juNum:9]", "b=c", "\"quoted\"", "[x]", ";semi", "back\\slash"};
  for (int i = 0; i < 6; ++i) client->Connection.ScoreSeats[i].Name = names[i];
  PlayHand(AllSeats({.Round = 1, .Text = "x\r\ny=\"z\""}));
  for (int i = 0; i < 6; ++i) Board().ID[i].Caption = "";
  LoadHandHistory(*client, 1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Board().ID[i].Caption, names[i]);
  EXPECT_EQ(Board().State[0].List(6), "x\r\ny=\"z\"");
  // Still one hand in the file: no name made a section of its own.
  classIniFile file;
  file.INIFileName((program / "info.qv").string());
  EXPECT_EQ(file.GetIniKey("juNum:9", "count( 0 )"), "");
}

TEST_F(HandHistoryTest, AReadOnlyProgramFolderKeepsTheFileInTheUsersDataFolder) {
  files.WritableFolders.clear();
  const std::filesystem::path data = root / "data";
  environment.Variables["XDG_DATA_HOME"] = data.string();
  environment.Variables["HOME"] = (root / "home").string();
  std::filesystem::create_directories(data / "kelmar");  // the fake files make no folder
  PlayHand(AllSeats({}));
  EXPECT_EQ(files.Made, std::vector<std::string>{(data / "kelmar").string()});
  EXPECT_TRUE(std::filesystem::exists(data / "kelmar" / "info.qv"));
  EXPECT_FALSE(std::filesystem::exists(program / "info.qv"));
  for (const auto& line : Form().Sysmsg[1].Items()) EXPECT_NE(line, "本盘战绩未能保存");

  // Without XDG_DATA_HOME the data folder is under the home folder.
  environment.Variables.erase("XDG_DATA_HOME");
  EXPECT_EQ(HandHistoryPath(*client), (root / "home" / ".local/share/kelmar/info.qv").string());

  // The hand list reads from the same place, and leaving the table deletes it there.
  Board().State[0].Clear();
  environment.Variables["XDG_DATA_HOME"] = data.string();
  LoadHandHistory(*client, 1);
  EXPECT_EQ(Board().State[0].ListCount(), 3);
  ResetTable(*client);
  const std::string stored = (data / "kelmar" / "info.qv").string();
  EXPECT_NE(std::find(files.Removed.begin(), files.Removed.end(), stored), files.Removed.end());
}

TEST_F(HandHistoryTest, AFailedSaveIsToldOnTheTicker) {
  files.WritableFolders.clear();
  files.MakeFoldersSucceeds = false;
  environment.Variables["HOME"] = (root / "home").string();
  PlayHand(AllSeats({}));
  // The newest line below, the one before it moved up.
  EXPECT_EQ(Form().Sysmsg[0].Items(), Lines{"游戏将在15秒内开始"});
  EXPECT_EQ(Form().Sysmsg[1].Items(), Lines{"本盘战绩未能保存"});

  // Nowhere to write at all: the same.
  environment.Variables.clear();
  PlayHand(AllSeats({}));
  EXPECT_EQ(Form().Sysmsg[1].Items(), Lines{"本盘战绩未能保存"});
  EXPECT_EQ(client->Table.HandsPlayed, 2) << "the boards still show the hands";
}

TEST_F(HandHistoryTest, AnAvatarIndexOutsideTheFacesShowsNoPicture) {
  PlayHand(AllSeats({}));
  const std::filesystem::path path = program / "info.qv";
  std::string text = ReadBytes(path);
  const auto replace = [&text](const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
  };
  replace("PicIndex( 1 )=2", "PicIndex( 1 )=20");
  replace("PicIndex( 2 )=2", "PicIndex( 2 )=-1");
  replace("PicIndex( 3 )=2", "PicIndex( 3 )=x7");
  replace("PicIndex( 4 )=2", "PicIndex( 4 )=19");
  std::ofstream(path, std::ios::binary) << text;
  LoadHandHistory(*client, 1);
  EXPECT_NE(Board().Tou[0].Picture.Get(), nullptr);
  EXPECT_EQ(Board().Tou[1].Picture.Get(), nullptr);
  EXPECT_EQ(Board().Tou[2].Picture.Get(), nullptr);
  EXPECT_EQ(Board().Tou[3].Picture.Get(), nullptr);
  EXPECT_NE(Board().Tou[4].Picture.Get(), nullptr);
}

TEST_F(HandHistoryTest, AHandNotInTheFileEmptiesTheNamesAndLeavesTheLists) {
  PlayHand(AllSeats({}));
  const Lines before = Board().State[0].Items();
  LoadHandHistory(*client, 0);  // no hand: nothing at all
  EXPECT_EQ(Board().ID[0].Caption, "玩家0");
  LoadHandHistory(*client, 5);
  EXPECT_EQ(Board().ID[0].Caption, "");
  EXPECT_EQ(Board().State[0].Items(), before);
}

// A stored count the board never wrote: the load shows an empty board, never
// the lists of the hand shown before beside some of the stored one's.
TEST_F(HandHistoryTest, ARefusedLineCountShowsAnEmptyBoard) {
  PlayHand(AllSeats({.Place = 2}));
  PlayHand(AllSeats({.Place = 5}));  // hand 2 is on the board
  const std::filesystem::path path = program / "info.qv";
  const std::string saved = ReadBytes(path);
  const std::string from = "count( 1 )=3";  // hand 1's, the first in the file
  for (const char* count : {"lots", "-1", "1001", "3.5", "0x3"}) {
    SCOPED_TRACE(count);
    std::string text = saved;
    text.replace(text.find(from), from.size(), std::string("count( 1 )=") + count);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    LoadHandHistory(*client, 2);
    ASSERT_EQ(Board().State[1].List(1), "玩家获第 5 名");
    LoadHandHistory(*client, 1);
    for (int j = 0; j < 12; ++j) EXPECT_EQ(Board().State[j].ListCount(), 0) << j;
    EXPECT_EQ(Board().ID[1].Caption, "玩家1");
  }
}

TEST_F(HandHistoryTest, TheScoreButtonShowsTheLastHandAndTheHistoryButtonTheList) {
  Form().AnNiu[kScoreButton].Click();
  EXPECT_TRUE(Board().Visible) << "before the first hand the board shows as it is";
  PlayHand(AllSeats({.Place = 5}));
  Form().AnNiu[kScoreButton].Click();
  EXPECT_FALSE(Board().Visible);
  for (int j = 0; j < 12; ++j) Board().State[j].Clear();
  Form().AnNiu[kScoreButton].Click();
  EXPECT_TRUE(Board().Visible);
  EXPECT_EQ(Board().State[0].List(1), "玩家获第 5 名");
  Hero& hero = client->Get<Hero>();
  Form().AnNiu[kHandHistoryButton].Click();
  EXPECT_TRUE(hero.Visible);
  Form().AnNiu[kHandHistoryButton].Click();
  EXPECT_FALSE(hero.Visible);
}

// What lies at the history file's path when it is no file of ours: a save
// fails with its notice, a load finds no hand, the program never waits on
// it, and it and everything outside the program's folder stay as they were.
struct ForeignHistoryCase {
  const char* Name;
  // Puts the thing at path; outside is a folder beyond the program's.
  void (*Make)(const std::filesystem::path& path, const std::filesystem::path& outside);
};

// Every entry below the folder with its kind, size and bytes (a link's
// target path, a regular file's content), so that any change shows.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    std::string line = entry.path().string() + " mode " + std::to_string(info.st_mode) + " size " +
                       std::to_string(info.st_size) + " mtime " + std::to_string(info.st_mtim.tv_sec) + "." +
                       std::to_string(info.st_mtim.tv_nsec);
    if (S_ISLNK(info.st_mode)) line += " -> " + std::filesystem::read_symlink(entry.path()).string();
    if (S_ISREG(info.st_mode) && info.st_size < (1 << 20)) line += " " + ReadBytes(entry.path());
    out.push_back(line);
  }
  std::sort(out.begin(), out.end());
  return out;
}

class ForeignHistoryFileTest : public HandHistoryTest,
                               public ::testing::WithParamInterface<ForeignHistoryCase> {};

TEST_P(ForeignHistoryFileTest, IsNeitherReadNorWrittenAndNothingWaitsOnIt) {
  const std::filesystem::path outside = root / "outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "notes.ini", std::ios::binary) << "[juNum:1]\nname( 0 )=outsider\ncount( 0 )=1\n";
  const std::filesystem::path path = program / "info.qv";
  GetParam().Make(path, outside);
  const std::vector<std::string> before = Listing(root);

  PlayHand(AllSeats({.Place = 4}));  // the hand's end saves the board
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  EXPECT_EQ(Form().Sysmsg[1].Items(), Lines{"本盘战绩未能保存"});
  EXPECT_TRUE(client->Connection.Timers[kReadyTimerTask].On) << "the table goes on";

  const Lines shown = Board().State[0].Items();
  LoadHandHistory(*client, 1);  // the record button's load
  EXPECT_EQ(Board().ID[0].Caption, "") << "an empty history";
  EXPECT_EQ(Board().State[0].Items(), shown);

  EXPECT_EQ(Listing(root), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignHistoryFileTest,
    ::testing::Values(ForeignHistoryCase{"ANamedPipe",
                                         [](const std::filesystem::path& path, const std::filesystem::path&) {
                                           ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                                         }},
                      ForeignHistoryCase{
                          "ASymbolicLinkOutOfTheFolder",
                          [](const std::filesystem::path& path, const std::filesystem::path& outside) {
                            std::filesystem::create_symlink(outside / "notes.ini", path);
                          }},
                      ForeignHistoryCase{"AFolder",
                                         [](const std::filesystem::path& path, const std::filesystem::path&) {
                                           std::filesystem::create_directory(path);
                                           std::ofstream(path / "inside", std::ios::binary) << "x";
                                         }},
                      ForeignHistoryCase{"A100MegabyteFile",
                                         [](const std::filesystem::path& path, const std::filesystem::path&) {
                                           std::ofstream(path, std::ios::binary)
                                               << "[juNum:1]\nname( 0 )=huge\n";
                                           std::filesystem::resize_file(path, 100u << 20);
                                         }}),
    [](const ::testing::TestParamInfo<ForeignHistoryCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kelmar
