/*
 * Runs the INI reading and writing functions against real files in a temporary folder. Two
 * table-driven suites do most of the work: one makes a single write and compares the exact bytes
 * left in the file, the other checks that awkward names and values read back and can be replaced
 * and deleted again. The remaining tests cover the length cut, the file mode, leftover temporary
 * files, unusable paths, the size limit and snapshots. Names and values are passed as UTF-8, while
 * the bytes in the file are GBK.
 */
#include "platform/ini_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "shared/text.h"
#include "support/ended_process.h"
#include "support/temp_folder.h"
namespace kelmar {
namespace {

namespace fs = std::filesystem;

// Does not derive from testing::Test, so that it can be combined with either Test or
// TestWithParam. TestWithParam already brings a Test base, and a second one would make the members
// of Test ambiguous.
class IniFileFixture {
 protected:
  IniFileFixture() : temp_("ini"), folder_(temp_.Path().string()), file_((temp_ / "test.ini").string()) {}

  // Binary mode keeps "\r\n" and odd bytes exactly as given. The stream is a temporary, so it is
  // flushed and closed by the end of the statement, before a test reads the file.
  void SetContent(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }
  std::string Content() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts the direct entries of the folder, so a temporary file left beside the INI file shows up
  // as one too many.
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
  // The default is a text that no case stores, which lets a missing key be told apart from a key
  // with an empty value.
  std::string Get(std::string_view section, std::string_view key) const {
    return GetProfileString(file_, section, key, "<default>");
  }

  // Must stay the first member: folder_ and file_ are computed from it, and members are
  // initialised in declaration order.
  TempFolder temp_;
  std::string folder_;
  std::string file_;
};

// One write (or delete) on a file with a given content, then one read and the
// resulting file bytes.
struct SemanticsCase {
  const char* name;
  std::optional<std::string> before;                             // nullopt: no file
  // The section must be present, as the test dereferences it unchecked. A missing value deletes
  // the key, and a missing key deletes the section.
  std::optional<std::vector<std::optional<std::string>>> write;  // section, key, value
  std::string getSection;
  std::string getKey;
  std::string expectedValue;
  std::optional<std::string> after;  // nullopt: no file afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const SemanticsCase& c, std::ostream* os) { *os << c.name; }

class IniSemantics : public IniFileFixture, public testing::TestWithParam<SemanticsCase> {};

TEST_P(IniSemantics, ReadsAndWritesLikeProfileFunctions) {
  const SemanticsCase& c = GetParam();
  if (c.before) SetContent(*c.before);
  if (c.write) {
    const auto& w = *c.write;
    // The views point into the strings of the case, which outlive the call.
    const std::optional<std::string_view> key = w[1] ? std::optional<std::string_view>(*w[1]) : std::nullopt;
    const std::optional<std::string_view> value =
        w[2] ? std::optional<std::string_view>(*w[2]) : std::nullopt;
    EXPECT_TRUE(WriteProfileString(file_, *w[0], key, value));
  }
  EXPECT_EQ(Get(c.getSection, c.getKey), c.expectedValue);
  // Checked after the read as well as the write, so a read that created a missing file would fail
  // here too.
  EXPECT_EQ(fs::exists(file_), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(Content(), *c.after);
  }
  EXPECT_EQ(EntriesInFolder(), c.after ? 1u : 0u) << "a temporary file was left behind";
}

using W = std::vector<std::optional<std::string>>;
const auto kNone = std::nullopt;

// Some cases show rules that are easy to break. Deleting x from "A" removes x=1, x=2 and also x=3
// under the second header [a], since a remaining duplicate would otherwise be read next; both
// headers stay. A new key goes straight after the last key of its section, before the blank line
// that separates it from the next. A value that itself starts with a quote is written inside
// another pair of quotes with its own quotes escaped, but the 0x5C that is the second byte of a
// character is not doubled.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniSemantics,
    testing::Values(
        SemanticsCase{"MissingFileReadsAsDefault", kNone, kNone, "S", "K", "<default>", kNone},
        SemanticsCase{"WriteCreatesFileAndSection", kNone, W{"S", "K", "V"}, "S", "K", "V", "[S]\nK=V\n"},
        SemanticsCase{"NamesIgnoreCase", "[Sec]\nKey=1\n", W{"sec", "KEY", "2"}, "SEC", "kEY", "2",
                      "[Sec]\nKEY=2\n"},
        SemanticsCase{"BlanksAroundNamesAndValues", "[ S ]\n  K  =   v x  \n", kNone, " s", "k ", "v x",
                      "[ S ]\n  K  =   v x  \n"},
        SemanticsCase{"EmptyValueIsNotMissing", "[S]\nK=\n", kNone, "S", "K", "", "[S]\nK=\n"},
        SemanticsCase{"MissingKeyGivesDefault", "[S]\nK=1\n", kNone, "S", "J", "<default>", "[S]\nK=1\n"},
        SemanticsCase{"KeyBeforeAnySectionBelongsToNone", "K=1\n[S]\n", kNone, "S", "K", "<default>",
                      "K=1\n[S]\n"},
        SemanticsCase{"FirstDuplicateIsRead", "[A]\nx=1\nx=2\n[a]\nx=3\n", kNone, "A", "x", "1",
                      "[A]\nx=1\nx=2\n[a]\nx=3\n"},
        SemanticsCase{"NewKeyFollowsLastKeyOfItsSection", "[A]\nx=1\n\n[B]\ny=2\n", W{"a", "z", "3"}, "A",
                      "z", "3", "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        SemanticsCase{"NewSectionIsAppended", "; top\n[A]\nx=1", W{"B", "y", "2"}, "B", "y", "2",
                      "; top\n[A]\nx=1\n[B]\ny=2\n"},
        SemanticsCase{"CommentsAreKeptAndNotKeys", "; note\n[A]\n;x=1\nx=2\n", W{"A", "y", "3"}, "A", "x",
                      "2", "; note\n[A]\n;x=1\nx=2\ny=3\n"},
        SemanticsCase{"LineBreaksOfTheFileAreKept", "[A]\r\nx=1\r\n", W{"A", "y", "2"}, "A", "x", "1",
                      "[A]\r\nx=1\r\ny=2\r\n"},
        SemanticsCase{"NoValueDeletesTheKey", "[A]\nx=1\ny=2\n", W{"A", "X", kNone}, "A", "x", "<default>",
                      "[A]\ny=2\n"},
        SemanticsCase{"DeletedKeyLeavesNoDuplicateBehind", "[A]\nx=1\nx=2\n[a]\nx=3\n", W{"A", "x", kNone},
                      "A", "x", "<default>", "[A]\n[a]\n"},
        SemanticsCase{"NoKeyDeletesTheSection", "[A]\nx=1\n[B]\ny=2\n", W{"a", kNone, ""}, "A", "x",
                      "<default>", "[B]\ny=2\n"},
        SemanticsCase{"SectionDeleteTakesEveryCopy", "[A]\nx=1\n[B]\n[a]\nx=2\n", W{"A", kNone, kNone}, "A",
                      "x", "<default>", "[B]\n"},
        SemanticsCase{"DeleteOnMissingFileCreatesNothing", kNone, W{"A", "x", kNone}, "A", "x", "<default>",
                      kNone},
        SemanticsCase{"FileIsGbk", kNone, W{"中", "文", "中文"}, "中", "文", "中文",
                      "[\xD6\xD0]\n\xCE\xC4=\xD6\xD0\xCE\xC4\n"},
        SemanticsCase{"SecondByteLikeBracketIsNoSectionEnd", "[\x81\x5D]\nk=1\n", kNone, "乚", "k", "1",
                      "[\x81\x5D]\nk=1\n"},
        SemanticsCase{"SecondByteLikeLetterIgnoresNoCase", "[\x81\x41]\nk=1\n", kNone, "乤", "k", "<default>",
                      "[\x81\x41]\nk=1\n"},
        SemanticsCase{"SecondByteLikeBackslashIsNoEscape", kNone, W{"S", "k", "\"乗\""}, "S", "k", "\"乗\"",
                      "[S]\nk=\"\\\"\x81\x5C\\\"\"\n"},
        SemanticsCase{"QuotedValueOfAnotherWriterReadsUnquoted", "[S]\nk= \"a b\" \n", kNone, "S", "k", "a b",
                      "[S]\nk= \"a b\" \n"}),
    [](const testing::TestParamInfo<SemanticsCase>& info) { return info.param.name; });

// Texts that would break a plain INI line read back exactly, and do not
// create sections or keys of their own.
struct RoundTripCase {
  const char* name;
  std::string section;
  std::string key;
  std::string value;
  // Differs from value where outer blanks are lost: a quoted q with blanks around it comes back
  // with its quotes but without the blanks.
  std::string readBack;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class IniRoundTrip : public IniFileFixture, public testing::TestWithParam<RoundTripCase> {};

TEST_P(IniRoundTrip, StructureSurvivesAnyText) {
  const RoundTripCase& c = GetParam();
  // The guard sections are written on either side of the tested one, so text that spills over in
  // either direction alters a guard or the final bytes.
  ASSERT_TRUE(WriteProfileString(file_, "before", "guard", "1"));
  ASSERT_TRUE(WriteProfileString(file_, c.section, c.key, c.value));
  ASSERT_TRUE(WriteProfileString(file_, "after", "guard", "2"));
  EXPECT_EQ(Get(c.section, c.key), c.readBack);
  EXPECT_EQ(Get("before", "guard"), "1");
  EXPECT_EQ(Get("after", "guard"), "2");
  // Text written raw after a line break would start a section "evil" or a key "k". Because "k"
  // must be missing here, no case may use it as its own key; the section case with a line break
  // uses "k2".
  EXPECT_EQ(Get("evil", "k"), "<default>");
  EXPECT_EQ(Get(c.section, "k"), "<default>");

  // Overwriting finds the same key again instead of adding a second one.
  ASSERT_TRUE(WriteProfileString(file_, c.section, c.key, "plain"));
  EXPECT_EQ(Get(c.section, c.key), "plain");
  ASSERT_TRUE(WriteProfileString(file_, c.section, c.key, std::nullopt));
  EXPECT_EQ(Get(c.section, c.key), "<default>");
  // Deleting the key leaves its header behind. This call must find that header by the same odd
  // name, so that just the two guard sections remain.
  ASSERT_TRUE(WriteProfileString(file_, c.section, std::nullopt, std::nullopt));
  EXPECT_EQ(Content(), "[before]\nguard=1\n[after]\nguard=2\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRoundTrip,
    testing::Values(RoundTripCase{"LineBreakInValue", "S", "v", "line1\n[evil]\nk=v", "line1\n[evil]\nk=v"},
                    RoundTripCase{"CrLfInValue", "S", "v", "a\r\nk=b", "a\r\nk=b"},
                    RoundTripCase{"LeadingBracketInValue", "S", "v", "[evil]", "[evil]"},
                    RoundTripCase{"LeadingSemicolonInValue", "S", "v", ";x", ";x"},
                    RoundTripCase{"QuotedValue", "S", "v", "\"q\"", "\"q\""},
                    RoundTripCase{"BlanksAroundQuotedValue", "S", "v", "  \"q\" ", "\"q\""},
                    RoundTripCase{"LoneQuote", "S", "v", "\"", "\""},
                    RoundTripCase{"BackslashesStayPlain", "S", "v", "C:\\new\\", "C:\\new\\"},
                    RoundTripCase{"BackslashAndLineBreak", "S", "v", "a\\n\nb", "a\\n\nb"},
                    RoundTripCase{"EqualsInValue", "S", "v", "x=y", "x=y"},
                    RoundTripCase{"ChineseWithLineBreak", "S", "v", "中\n文", "中\n文"},
                    RoundTripCase{"EqualsInKey", "S", "a=b", "1", "1"},
                    RoundTripCase{"BracketKey", "S", "[evil]", "1", "1"},
                    RoundTripCase{"SemicolonKey", "S", ";k", "1", "1"},
                    RoundTripCase{"ClosingBracketInKey", "S", "a]b", "1", "1"},
                    RoundTripCase{"QuotedKey", "S", "\"k\"", "1", "1"},
                    RoundTripCase{"LineBreakInKey", "S", "a\n[evil]\nk", "1", "1"},
                    RoundTripCase{"ClosingBracketInSection", "a]b", "v", "1", "1"},
                    RoundTripCase{"OpeningBracketInSection", "[a", "v", "1", "1"},
                    RoundTripCase{"LineBreakInSection", "a\n[evil]", "k2", "1", "1"},
                    RoundTripCase{"QuotedSection", "\"s\"", "v", "1", "1"}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

class IniProfile : public IniFileFixture, public testing::Test {};

TEST_F(IniProfile, LongValuesAreCutToWholeCharactersOf1023Bytes) {
  struct Case {
    std::string value;
    std::string readBack;
  };
  std::string chinese;
  for (int i = 0; i < 600; ++i) chinese += "中";
  std::string chinese511;
  for (int i = 0; i < 511; ++i) chinese511 += "中";
  // The limit counts GBK bytes, where 中 takes two, not the three of UTF-8. In the third case 1022
  // + 2 = 1024 is one too many, so the whole character is dropped and 1022 bytes remain. In the
  // last, 1 + 511 * 2 = 1023 fits exactly, which leaves 511 of the 600 characters.
  const Case cases[] = {
      {std::string(1023, 'a'), std::string(1023, 'a')},
      {std::string(1030, 'a'), std::string(1023, 'a')},
      {std::string(1022, 'a') + "中", std::string(1022, 'a')},
      {"a" + chinese, "a" + chinese511},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.size());
    ASSERT_TRUE(WriteProfileString(file_, "S", "k", c.value));
    EXPECT_EQ(Get("S", "k"), c.readBack);
  }
}

TEST_F(IniProfile, ReplacingKeepsTheFileModeAndLeavesNoTemporaryFile) {
  SetContent("[S]\nk=1\n");
  // A new file gets 0644 under the common umask 022, so with 0640 a replacement that did not carry
  // the mode over would be noticed.
  ASSERT_EQ(chmod(file_.c_str(), 0640), 0);
  ASSERT_TRUE(WriteProfileString(file_, "S", "k", "2"));
  struct stat st {};
  ASSERT_EQ(stat(file_.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesInFolder(), 1u);
}

// Writers stopped between writing and renaming leave their temporary files;
// the next write removes those whose writer no longer runs, or is this
// process, and nothing else.
TEST_F(IniProfile, WritesRemoveStaleTemporaryFilesOfTheirFile) {
  SetContent("[S]\nk=1\n");
  const std::string dead = std::to_string(EndedProcess());
  const std::string ours = std::to_string(getpid());
  const std::string kStale[] = {
      "test.ini.tmp-" + dead,
      "test.ini.tmp-" + dead + "-17",  // the earlier naming, one per write
      "test.ini.tmp-" + ours + "-3",
  };
  // Each of these misses one condition for removal: process 1 is running, the second name belongs
  // to another file, "-x" is not a number, the fourth has no process id, and the last is not a
  // temporary name at all.
  const std::string kKept[] = {
      "test.ini.tmp-1",  // a writer that still runs
      "other.ini.tmp-" + dead, "test.ini.tmp-" + dead + "-x", "test.ini.tmp-", "test.ini.bak",
  };
  for (const auto& name : kStale) std::ofstream(fs::path(folder_) / name) << "[S]\nk=half";
  for (const auto& name : kKept) std::ofstream(fs::path(folder_) / name) << "x";

  ASSERT_TRUE(WriteProfileString(file_, "S", "k", "2"));
  // Twenty more writes show that repeated saves do not pile up temporary files. They overwrite one
  // key, so the file ends with a single n=19.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(WriteProfileString(file_, "S", "n", std::to_string(i)));
  EXPECT_EQ(Content(), "[S]\nk=2\nn=19\n");
  for (const auto& name : kStale) EXPECT_FALSE(fs::exists(fs::path(folder_) / name)) << name;
  for (const auto& name : kKept) EXPECT_TRUE(fs::exists(fs::path(folder_) / name)) << name;
  // The INI file itself and the five kept files, six in all.
  EXPECT_EQ(EntriesInFolder(), 1 + std::size(kKept));
}

TEST_F(IniProfile, UnusablePathsFailQuietly) {
  const std::string inMissingFolder = (fs::path(folder_) / "missing" / "x.ini").string();
  EXPECT_FALSE(WriteProfileString(inMissingFolder, "S", "k", "1"));
  EXPECT_EQ(GetProfileString(inMissingFolder, "S", "k", "d"), "d");
  EXPECT_FALSE(WriteProfileString(folder_, "S", "k", "1"));  // a folder, not a file
  EXPECT_EQ(GetProfileString(folder_, "S", "k", "d"), "d");
  EXPECT_FALSE(WriteProfileString("", "S", "k", "1"));
  EXPECT_EQ(GetProfileString("", "S", "k", "d"), "d");
  // A failed write must neither replace the folder by a file nor create the missing folder on the
  // way to its target.
  EXPECT_TRUE(fs::is_directory(folder_));
  EXPECT_EQ(EntriesInFolder(), 0u);
}

// The largest file read or written is 16 MiB; a larger one is no file of
// ours: it reads as missing and no write replaces it. A write that would
// make the file larger fails and leaves it.
TEST_F(IniProfile, FilesUpTo16MiBAreReadAndWrittenAndALargerOneIsLeftAlone) {
  struct Case {
    std::size_t size;
    bool read;
    bool written;  // a key of four bytes with its line break added
  };
  // Adding "n=1" and its line break costs four bytes. From the limit minus 4 the result is exactly
  // the limit and is accepted; from the limit minus 3 it would be one byte over, so the write
  // fails although the file can still be read.
  const Case cases[] = {
      {kProfileFileMaxBytes - 4, true, true},
      {kProfileFileMaxBytes - 3, true, false},
      {kProfileFileMaxBytes, true, false},
      {kProfileFileMaxBytes + 1, false, false},
  };
  // Ends in a semicolon, so the padding that follows is one long comment and adds no keys.
  const std::string head = "[S]\nk=v\n;";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // The extra 1 leaves room for the closing line break. With that break in place the new key
    // needs none before it, and the file grows by exactly four bytes.
    const std::string content = head + std::string(c.size - head.size() - 1, 'x') + "\n";
    ASSERT_EQ(content.size(), c.size);
    SetContent(content);
    EXPECT_EQ(Get("S", "k"), c.read ? "v" : "<default>");
    EXPECT_EQ(WriteProfileString(file_, "S", "n", "1"), c.written);
    EXPECT_EQ(Get("S", "n"), c.written ? "1" : "<default>");
    if (!c.written) {
      EXPECT_EQ(Content(), content);
    }
  }
}

// A snapshot answers many reads from one reading of the file, each as the
// profile functions would: the first section and the first key of a name,
// names without ASCII case, a GBK second byte that looks like "[" no header.
TEST_F(IniProfile, ASnapshotAnswersAsTheProfileFunctionsFromTheFileAsItWasRead) {
  // "other" stands under a second header of the same name, so asking for it in "Main" gives the
  // default. The byte 0x81 is appended after the conversion because it is already GBK: it joins
  // with the "[" after it into one character, which makes that line no header, and the real [S2]
  // follows.
  SetContent(Utf8ToGbk("[Main]\nKey=1\nkey=2\n [ main ] \nother=3\n[画]\n值 = 中文 \n") + "\x81[S2]\n" +
             "[S2]\nx=4\n");
  const ProfileSnapshot snapshot(file_);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"main", "KEY", "1"},  {"Main", "other", "-"}, {"画", "值", "中文"}, {"S2", "x", "4"},
      {"missing", "x", "-"}, {" S2 ", " x ", "4"},   {"画", "中", "-"},
  };
  // The first round compares the snapshot with direct reads of the unchanged file. Its last step
  // then writes x=5, so the second round must still get 4 from the snapshot, and the direct
  // comparison is left out.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.section) + "/" + c.key);
      EXPECT_EQ(snapshot.GetString(c.section, c.key, "-"), c.value);
      if (round == 0) {
        EXPECT_EQ(GetProfileString(file_, c.section, c.key, "-"), c.value);
      }
    }
    // What is written later is not in the snapshot.
    ASSERT_TRUE(WriteProfileString(file_, "S2", "x", "5"));
  }
  EXPECT_EQ(Get("S2", "x"), "5");
}

}  // namespace
}  // namespace kelmar
