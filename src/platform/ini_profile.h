#pragma once
// Profile functions: reading and writing keys of INI files with the classic
// semantics. Texts are UTF-8 here and GBK in the file.
//
// The file: "[section]" lines, "key=value" lines, comment lines that begin
// with ";", anything else ignored (and kept when the file is rewritten).
// Section and key names are compared without ASCII case and without the
// blanks around them; values are read without the blanks around them. The
// first section of a name and its first key of a name are the ones read.
//
// Escaping, only where a plain text would break the file or be misread:
// a name or value is then written in double quotes, with \\ for a backslash,
// \" for a double quote, \n and \r for line breaks.
//  - a value is quoted when it holds a line break or begins with a double
//    quote (blanks around it aside);
//  - a key is quoted when it holds "=" or a line break, or begins with "[",
//    ";" or a double quote;
//  - a section name is quoted when it holds "]" or a line break, or begins
//    with a double quote.
// A value that stands in double quotes in the file is read unquoted (so a
// quoted value of a file written elsewhere reads without its quotes, as
// classic readers do). Everything else is written and read byte for byte.
// A text is cut at a zero character, as a C string would be. A character
// that GBK cannot hold is stored as "?".
//
// Only a regular file of at most kProfileFileMaxBytes is read or replaced,
// and never through a symbolic link: a link, a folder, a pipe or a device at
// the path, or a larger file, reads as a missing file and fails every write,
// and is left as it is. Nothing is opened that could block the program.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelmar {

// At most this many GBK bytes of a value are returned, cut at a character
// boundary (the classic 1024-byte buffer with its closing zero).
inline constexpr std::size_t kProfileValueMaxBytes = 1023;
// Far more than any profile file of ours holds; a larger one is not ours.
inline constexpr std::size_t kProfileFileMaxBytes = 16u << 20;

// A file read once, for many reads in a row: each GetString answers as
// GetProfileString would have from the file as it was read. A section is
// looked for once, at its first read, and its keys kept.
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(const std::string& file);
  std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

 private:
  using Keys = std::unordered_map<std::string, std::string>;
  const Keys& SectionKeys(const std::string& section) const;

  std::string content_;  // GBK bytes as in the file
  mutable std::unordered_map<std::string, Keys> sections_;
};

// The value of the key, or defaultValue when the file, the section or the
// key is missing. A key that is present with an empty value gives "".
std::string GetProfileString(const std::string& file, std::string_view section, std::string_view key,
                             std::string_view defaultValue);

// With a key and a value: sets the key, creating the file, the section and
// the key when missing. With a key and no value: deletes that key. With no
// key: deletes the whole section. The file is replaced through a temporary
// file beside it, so a crash leaves either the old or the new file; the
// temporary files that stopped writers (this process, or processes that no
// longer run) left beside it are removed by the next write. Returns false
// when the file could not be read or written.
bool WriteProfileString(const std::string& file, std::string_view section,
                        std::optional<std::string_view> key, std::optional<std::string_view> value);

// Sets every key of the list in the section, in order, as WriteProfileString
// would one by one, but replaces the file once: a crash or a failure leaves
// the file as it was, never with part of the keys.
using ProfileKeys = std::vector<std::pair<std::string, std::string>>;
bool WriteProfileKeys(const std::string& file, std::string_view section, const ProfileKeys& keys);

}  // namespace kelmar
