/*
 * Checks a registry held in memory and its text form. MakeRegistryPath splits a key string into
 * parts below a root, RegistryStore creates and finds keys and values by such paths, and Format
 * and Parse turn the store into text and back. Names are double-byte strings, so the tests use
 * characters whose second byte looks like a backslash or a letter.
 */
#include "platform/registry_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmar {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The literals are broken after a hex escape because such an escape takes in every hex digit that
// follows, so a "b" right after \x5C would become part of it.
TEST(RegistryStore, SplitsKeysAtBackslashesThatAreCharactersOfTheirOwn) {
  // 0x81 0x5C is one double-byte character whose second byte is a backslash.
  const std::optional<RegistryPath> path = MakeRegistryPath(kHKeyLocalMachine,
                                                            "SOFTWARE\\a\x81\x5C"
                                                            "b\\c\\");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, (RegistryPath{"HKEY_LOCAL_MACHINE", "SOFTWARE",
                                 "a\x81\x5C"
                                 "b",
                                 "c"}));

  // A single backslash at the end, as above, adds no part, but one at the start or two in a row
  // would make an empty part, and the whole path is refused.
  EXPECT_FALSE(MakeRegistryPath(kHKeyLocalMachine, "\\SOFTWARE").has_value());
  EXPECT_FALSE(MakeRegistryPath(kHKeyLocalMachine, "SOFTWARE\\\\x").has_value());
  EXPECT_FALSE(MakeRegistryPath(0x80000009, "SOFTWARE").has_value());
}

TEST(RegistryStore, FindsNamesWithoutRegardToAsciiCaseOnly) {
  RegistryStore store;
  EXPECT_TRUE(store.CreateKey({"HKEY_LOCAL_MACHINE", "Software",
                               "\x81"
                               "a"}));
  // False here means that the key already exists, found under another case.
  EXPECT_FALSE(store.CreateKey({"HKEY_LOCAL_MACHINE", "SOFTWARE",
                                "\x81"
                                "a"}));
  // The second byte of a double-byte character is not a letter.
  EXPECT_TRUE(store.CreateKey({"HKEY_LOCAL_MACHINE", "SOFTWARE",
                               "\x81"
                               "A"}));
  ASSERT_TRUE(store.SetValue({"HKEY_LOCAL_MACHINE", "software",
                              "\x81"
                              "a"},
                             "Exec", kRegSz, Bytes("x")));
  ASSERT_TRUE(store.SetValue({"HKEY_LOCAL_MACHINE", "SOFTWARE",
                              "\x81"
                              "a"},
                             "EXEC", kRegSz, Bytes("y")));
  const RegistryKeyEntry* key = store.FindKey({"HKEY_LOCAL_MACHINE", "SOFTWARE",
                                               "\x81"
                                               "a"});
  ASSERT_NE(key, nullptr);
  // "Exec" and "EXEC" name the same value, so the second call replaced the data instead of adding
  // an entry.
  ASSERT_EQ(key->Values.size(), 1u);
  EXPECT_EQ(key->Values[0].Data, Bytes("y"));
  // Setting a value does not create its key.
  EXPECT_FALSE(store.SetValue({"HKEY_LOCAL_MACHINE", "Missing"}, "x", kRegSz, Bytes("x")));
}

TEST(RegistryStore, KeepsNamesAndDataThroughItsFileWhateverTheirBytes) {
  RegistryStore store;
  // The names hold characters that mean something in the file format, such as the equals sign,
  // brackets, percent, quote and line break.
  const RegistryPath key{"HKEY_LOCAL_MACHINE", "SOFTWARE", "a=b[c]%\"\x81\x5C", "\xD3\xCE\n"};
  store.CreateKey(key);
  store.CreateKey({"HKEY_CURRENT_USER", "x"});
  // The explicit length is needed because the data starts with a zero byte; a view made from the
  // bare literal would be empty.
  store.SetValue(key, "name \"with\" =\n", kRegSz, Bytes(std::string_view("\0\xFF\n", 3)));
  store.SetValue(key, "", 4, {});
  const std::string text = store.Format();
  EXPECT_TRUE(text.starts_with("kelmar registry 1\n[HKEY_LOCAL_MACHINE]\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"));

  const std::optional<RegistryStore> back = RegistryStore::Parse(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Format(), text);
  // Equal texts alone would not show something that Format itself leaves out, so the value is also
  // checked directly.
  const RegistryValue* value = back->FindValue(key, "name \"with\" =\n");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->Type, kRegSz);
  EXPECT_EQ(value->Data, Bytes(std::string_view("\0\xFF\n", 3)));
  ASSERT_NE(back->FindValue(key, ""), nullptr);
  EXPECT_EQ(back->FindValue(key, "")->Type, 4u);
}

TEST(RegistryStore, WritesTheValuesOfTheSetupKeyAsHex) {
  RegistryStore store;
  const RegistryPath key{"HKEY_LOCAL_MACHINE", "SOFTWARE", "Oberquill", "kelmar"};
  store.CreateKey(key);
  // The length 11 is the ten characters of the name plus a terminating zero, which appears as the
  // last 00 in the hex.
  store.SetValue(key, "exec", kRegSz, Bytes(std::string_view("kelmar.exe\0", 11)));
  EXPECT_EQ(store.Format(),
            "kelmar registry 1\n"
            "[HKEY_LOCAL_MACHINE]\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Oberquill]\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Oberquill\\kelmar]\n"
            "\"exec\"=1:6b656c6d61722e65786500\n");
}

TEST(RegistryStore, RefusesTextThatIsNotARegistryFile) {
  const std::string head = "kelmar registry 1\n[HKEY_LOCAL_MACHINE]\n";
  // Each text breaks one rule. "Cut short" lacks just the final line break, "value twice" differs
  // only in case, and 4294967296 is one more than 32 bits can hold.
  const struct {
    const char* Why;
    std::string Text;
  } kCases[] = {
      {"no header", "[HKEY_LOCAL_MACHINE]\n"},
      {"cut short", head + "\"a\"=1:00"},
      {"value before any key", "kelmar registry 1\n\"a\"=1:00\n"},
      {"unknown root", "kelmar registry 1\n[HKEY_NOWHERE]\n"},
      {"key twice", head + "[HKEY_LOCAL_MACHINE]\n"},
      {"value twice", head + "\"a\"=1:00\n\"A\"=1:00\n"},
      {"odd hex", head + "\"a\"=1:0\n"},
      {"not hex", head + "\"a\"=1:zz\n"},
      {"no type", head + "\"a\"=:00\n"},
      {"type too large", head + "\"a\"=4294967296:00\n"},
      {"raw bracket in a name", head + "\"a]\"=1:00\n"},
      {"short escape", head + "\"a%4\"=1:00\n"},
      {"empty part", "kelmar registry 1\n[HKEY_LOCAL_MACHINE\\\\x]\n"},
      {"blank line", head + "\n"},
  };
  for (const auto& c : kCases) EXPECT_FALSE(RegistryStore::Parse(c.Text).has_value()) << c.Why;
  // Empty text is accepted without the header line, and so is a value with the largest 32-bit type
  // and no data.
  EXPECT_TRUE(RegistryStore::Parse("").has_value());
  EXPECT_TRUE(RegistryStore::Parse(head + "\"a\"=4294967295:\n").has_value());
}

}  // namespace
}  // namespace kelmar
