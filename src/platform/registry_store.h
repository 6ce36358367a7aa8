#pragma once
// The contents of a file-backed registry: its keys, each with its values,
// and the text the file holds them in. Names are GBK bytes, compared
// without regard to ASCII case; a byte >= 0x81 and the byte after it are
// one character, so a second byte that looks like "\" or a letter is
// neither a separator nor folded.
//
// The file, line by line:
//   kelmar registry 1
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Oberquill\kelmar]
//   "exec"=1:6b656c6d61722e65786500
// A key line names the root and the key's parts; each value line below it
// gives the value's name, its type and its data in hex. In names, every
// byte outside printable ASCII and each of % " [ ] \ = is written %XX.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace kelmar {

// A key's full name: the root's name first, then the parts below it.
using RegistryPath = std::vector<std::string>;

struct RegistryValue {
  std::string Name;
  std::uint32_t Type = 0;
  std::vector<std::uint8_t> Data;
};

struct RegistryKeyEntry {
  RegistryPath Path;
  std::vector<RegistryValue> Values;
};

// The path of root\subKey; none for an unknown root or an empty part (a
// backslash at the start, two in a row). One backslash at the end is
// allowed.
std::optional<RegistryPath> MakeRegistryPath(HKey root, std::string_view subKey);

class RegistryStore {
 public:
  // None when the text is not a registry file. An empty text is an empty
  // registry.
  static std::optional<RegistryStore> Parse(std::string_view text);
  std::string Format() const;

  // Adds the key and each missing key above it; true when anything was added.
  bool CreateKey(const RegistryPath& path);
  // False when the key is not there.
  bool SetValue(const RegistryPath& path, std::string_view name, std::uint32_t type,
                std::span<const std::uint8_t> data);
  const RegistryKeyEntry* FindKey(const RegistryPath& path) const;
  const RegistryValue* FindValue(const RegistryPath& path, std::string_view name) const;

  const std::vector<RegistryKeyEntry>& Keys() const { return keys_; }

 private:
  RegistryKeyEntry* Find(const RegistryPath& path);

  std::vector<RegistryKeyEntry> keys_;  // a parent always before its children
};

}  // namespace kelmar
