#pragma once
// The registry: named keys under a few fixed roots, each holding named
// values of a type and a run of bytes. Names and data are bytes as the
// caller gives them (the program passes GBK); nothing is converted here.
// Every call answers with a result code of the classic set, 0 for success,
// and never throws.
#include <cstdint>
#include <span>
#include <string_view>

namespace kelmar {

using HKey = std::uint32_t;

inline constexpr HKey kHKeyClassesRoot = 0x80000000;
inline constexpr HKey kHKeyCurrentUser = 0x80000001;
inline constexpr HKey kHKeyLocalMachine = 0x80000002;
inline constexpr HKey kHKeyUsers = 0x80000003;

inline constexpr std::uint32_t kRegSz = 1;

inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorPathNotFound = 3;  // a folder on the way to the store's file is missing or a file
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorWriteFault = 29;
inline constexpr long kErrorInvalidParameter = 87;
inline constexpr long kErrorDiskFull = 112;
inline constexpr long kErrorBadDb = 1009;  // the store's file is not one we can read
inline constexpr long kErrorKeyDeleted = 1018;

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens root\subKey, creating it and every missing key above it; key is
  // the open key's handle on success and 0 otherwise. Parts of subKey are
  // separated by backslashes and compared without regard to ASCII case.
  virtual long RegCreateKeyA(HKey root, std::string_view subKey, HKey& key) = 0;
  // Writes the value, replacing one of the same name.
  virtual long RegSetValueExA(HKey key, std::string_view valueName, std::uint32_t type,
                              std::span<const std::uint8_t> data) = 0;
  virtual long RegCloseKey(HKey key) = 0;
};

}  // namespace kelmar
