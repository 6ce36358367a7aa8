#include "platform/registry_store.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace kelmar {

namespace {

constexpr std::string_view kHeader = "kelmar registry 1";

struct RootName {
  HKey Root;
  std::string_view Name;
};
constexpr std::array<RootName, 4> kRoots{{
    {kHKeyClassesRoot, "HKEY_CLASSES_ROOT"},
    {kHKeyCurrentUser, "HKEY_CURRENT_USER"},
    {kHKeyLocalMachine, "HKEY_LOCAL_MACHINE"},
    {kHKeyUsers, "HKEY_USERS"},
}};

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

unsigned char FoldAscii(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (IsLeadByte(x) && i + 1 < a.size()) {
      // Both halves of a double-byte character compare as they are.
      if (x != y || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (FoldAscii(x) != FoldAscii(y)) return false;
  }
  return true;
}

bool SamePath(const RegistryPath& a, const RegistryPath& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameName);
}

bool IsPrefix(const RegistryPath& prefix, const RegistryPath& path) {
  return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin(), SameName);
}

// Splits at backslashes that are characters of their own.
std::vector<std::string> SplitParts(std::string_view text) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(c) && i + 1 < text.size()) {
      parts.back() += text.substr(i, 2);
      ++i;
    } else if (c == '\\') {
      parts.emplace_back();
    } else {
      parts.back() += text[i];
    }
  }
  return parts;
}

constexpr std::string_view kHexDigits = "0123456789abcdef";

bool NeedsEscape(unsigned char c) {
  return c < 0x20 || c > 0x7E || c == '%' || c == '"' || c == '[' || c == ']' || c == '\\' || c == '=';
}

std::string EscapeName(std::string_view name) {
  std::string out;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (NeedsEscape(c)) {
      out += '%';
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> UnescapeName(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (NeedsEscape(c)) {
      return std::nullopt;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> ParseHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = HexValue(text[i]);
    const int low = HexValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::optional<std::uint32_t> ParseType(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

bool IsRootName(std::string_view name) {
  return std::any_of(kRoots.begin(), kRoots.end(), [&](const RootName& r) { return r.Name == name; });
}

// "[root\part\...]" with every part unescaped; none when malformed.
std::optional<RegistryPath> ParseKeyLine(std::string_view line) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  RegistryPath path;
  for (const std::string& part : SplitParts(line.substr(1, line.size() - 2))) {
    std::optional<std::string> name = UnescapeName(part);
    if (!name || name->empty()) return std::nullopt;
    path.push_back(std::move(*name));
  }
  if (!IsRootName(path.front())) return std::nullopt;
  return path;
}

std::optional<RegistryValue> ParseValueLine(std::string_view line) {
  if (line.size() < 2 || line.front() != '"') return std::nullopt;
  const std::size_t close = line.find('"', 1);
  if (close == std::string_view::npos || close + 1 >= line.size() || line[close + 1] != '=')
    return std::nullopt;
  const std::string_view rest = line.substr(close + 2);
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::optional<std::string> name = UnescapeName(line.substr(1, close - 1));
  std::optional<std::uint32_t> type = ParseType(rest.substr(0, colon));
  std::optional<std::vector<std::uint8_t>> data = ParseHex(rest.substr(colon + 1));
  if (!name || !type || !data) return std::nullopt;
  return RegistryValue{std::move(*name), *type, std::move(*data)};
}

}  // namespace

std::optional<RegistryPath> MakeRegistryPath(HKey root, std::string_view subKey) {
  const auto found =
      std::find_if(kRoots.begin(), kRoots.end(), [&](const RootName& r) { return r.Root == root; });
  if (found == kRoots.end()) return std::nullopt;
  RegistryPath path{std::string(found->Name)};
  if (subKey.empty()) return path;
  std::vector<std::string> parts = SplitParts(subKey);
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  for (std::string& part : parts) {
    if (part.empty()) return std::nullopt;
    path.push_back(std::move(part));
  }
  return path;
}

std::optional<RegistryStore> RegistryStore::Parse(std::string_view text) {
  RegistryStore store;
  if (text.empty()) return store;
  bool first = true;
  RegistryKeyEntry* current = nullptr;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // written whole, so ended by a newline
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (first) {
      if (line != kHeader) return std::nullopt;
      first = false;
    } else if (line.starts_with('[')) {
      std::optional<RegistryPath> path = ParseKeyLine(line);
      if (!path || store.FindKey(*path)) return std::nullopt;
      store.CreateKey(*path);
      current = store.Find(*path);
    } else {
      std::optional<RegistryValue> value = ParseValueLine(line);
      if (!value || !current) return std::nullopt;
      if (store.FindValue(current->Path, value->Name)) return std::nullopt;
      current->Values.push_back(std::move(*value));
    }
  }
  return store;
}

std::string RegistryStore::Format() const {
  std::string out(kHeader);
  out += '\n';
  for (const RegistryKeyEntry& key : keys_) {
    out += '[';
    for (std::size_t i = 0; i < key.Path.size(); ++i) {
      if (i > 0) out += '\\';
      out += EscapeName(key.Path[i]);
    }
    out += "]\n";
    for (const RegistryValue& value : key.Values) {
      out += '"';
      out += EscapeName(value.Name);
      out += "\"=";
      out += std::to_string(value.Type);
      out += ':';
      for (const std::uint8_t b : value.Data) {
        out += kHexDigits[b >> 4];
        out += kHexDigits[b & 0xF];
      }
      out += '\n';
    }
  }
  return out;
}

bool RegistryStore::CreateKey(const RegistryPath& path) {
  bool added = false;
  for (std::size_t length = 1; length <= path.size(); ++length) {
    RegistryPath prefix(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(length));
    if (Find(prefix)) continue;
    // Below the last key of its parent's family, so a parent stays in front.
    auto at = keys_.end();
    if (length > 1) {
      const RegistryPath parent(prefix.begin(), prefix.end() - 1);
      at = std::find_if(keys_.begin(), keys_.end(),
                        [&](const RegistryKeyEntry& k) { return SamePath(k.Path, parent); });
      while (at != keys_.end() && IsPrefix(parent, at->Path)) ++at;
    }
    keys_.insert(at, RegistryKeyEntry{std::move(prefix), {}});
    added = true;
  }
  return added;
}

bool RegistryStore::SetValue(const RegistryPath& path, std::string_view name, std::uint32_t type,
                             std::span<const std::uint8_t> data) {
  RegistryKeyEntry* key = Find(path);
  if (!key) return false;
  auto value = std::find_if(key->Values.begin(), key->Values.end(),
                            [&](const RegistryValue& v) { return SameName(v.Name, name); });
  if (value == key->Values.end()) {
    key->Values.push_back(RegistryValue{std::string(name), type, {}});
    value = key->Values.end() - 1;
  }
  value->Type = type;
  value->Data.assign(data.begin(), data.end());
  return true;
}

const RegistryKeyEntry* RegistryStore::FindKey(const RegistryPath& path) const {
  const auto found = std::find_if(keys_.begin(), keys_.end(),
                                  [&](const RegistryKeyEntry& k) { return SamePath(k.Path, path); });
  return found == keys_.end() ? nullptr : &*found;
}

RegistryKeyEntry* RegistryStore::Find(const RegistryPath& path) {
  return const_cast<RegistryKeyEntry*>(std::as_const(*this).FindKey(path));
}

const RegistryValue* RegistryStore::FindValue(const RegistryPath& path, std::string_view name) const {
  const RegistryKeyEntry* key = FindKey(path);
  if (!key) return nullptr;
  const auto found = std::find_if(key->Values.begin(), key->Values.end(),
                                  [&](const RegistryValue& v) { return SameName(v.Name, name); });
  return found == key->Values.end() ? nullptr : &*found;
}

}  // namespace kelmar
