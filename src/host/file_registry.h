#pragma once
// The registry kept in one file. Every change reads the file afresh, makes
// the change and writes the whole file anew beside it, then puts it in the
// old one's place (a value written as it is already leaves the file alone): a reader sees the file before or
// after the change, never half of it. The new file keeps the old one's mode, and the temporary files that
// stopped writers left beside it are removed. A file that is missing is an empty registry; one that cannot be
// read or is not a registry file is refused, never overwritten, and so is one without write permission.
#include <map>
#include <string>

#include "platform/registry.h"
#include "platform/registry_store.h"

namespace kelmar {

class Environment;

// Where the registry file lies: KELMAR_REGISTRY_FILE when set and not
// empty, else kelmar/registry in the user's config folder ($XDG_CONFIG_HOME
// when it is an absolute path, else ~/.config).
inline constexpr const char* kRegistryFileVariable = "KELMAR_REGISTRY_FILE";
std::string RegistryFilePath(const Environment& environment);

class FileRegistry final : public Registry {
 public:
  explicit FileRegistry(std::string path);

  long RegCreateKeyA(HKey root, std::string_view subKey, HKey& key) override;
  long RegSetValueExA(HKey key, std::string_view valueName, std::uint32_t type,
                      std::span<const std::uint8_t> data) override;
  long RegCloseKey(HKey key) override;

  const std::string& Path() const { return path_; }

 private:
  long Load(RegistryStore& store) const;
  long Save(const RegistryStore& store) const;
  // Whether Save may replace the file: kErrorSuccess, or why not; existed
  // and mode tell of the file there now.
  long Writable(bool& existed, unsigned& mode) const;

  std::string path_;
  std::map<HKey, RegistryPath> open_;
  HKey nextHandle_ = 0x100;
};

}  // namespace kelmar
