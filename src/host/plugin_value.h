#pragma once
// A variant of the plug-in interface held in the program's own memory: what
// goes into a late-bound call as an argument and what a library answers.
// A library's answer is copied in only when its kind, shape and size are
// ones the interface knows and within the limits below.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/plugin_abi.h"

namespace kelmar {

// The most the program takes from a library in one answer.
inline constexpr std::uint32_t kPluginTextLimit = 64 * 1024;     // bytes of one text
inline constexpr std::uint32_t kPluginBytesLimit = 1024 * 1024;  // a picture or a byte array
inline constexpr std::uint32_t kPluginElementLimit = 64 * 1024;  // values of an array or grid
inline constexpr std::uint64_t kPluginTextsLimit = 1024 * 1024;  // all texts of an array or grid

struct PluginValue {
  std::int32_t Kind = KELMAR_VARIANT_EMPTY;
  std::uint32_t Dims = 0;
  std::uint32_t Count = 0;
  std::uint32_t Columns = 0;
  bool ByRef = false;
  std::int32_t Int = 0;  // INT16, INT32, BOOL, BYTE
  double Real = 0;
  std::vector<std::uint8_t> Bytes;  // one STRING or PICTURE, a BYTE array
  std::vector<std::int32_t> Ints;
  std::vector<double> Reals;
  std::vector<std::string> Texts;

  static PluginValue Empty() { return {}; }
  static PluginValue Int16(std::int16_t value, bool byRef = false);
  static PluginValue Int32(std::int32_t value, bool byRef = false);
  static PluginValue Bool(bool value, bool byRef = false);
  static PluginValue Byte(std::uint8_t value, bool byRef = false);
  static PluginValue Text(const std::string& value, bool byRef = false);
  static PluginValue Picture(std::vector<std::uint8_t> gif, bool byRef = false);
  static PluginValue ByteArray(std::vector<std::uint8_t> values, bool byRef = false);
  static PluginValue Int32Array(std::vector<std::int32_t> values, bool byRef = false);
  static PluginValue Int32Grid(std::vector<std::int32_t> values, std::uint32_t columns, bool byRef = false);
  static PluginValue RealArray(std::vector<double> values, bool byRef = false);
  static PluginValue TextArray(std::vector<std::string> values, bool byRef = false);
  static PluginValue TextGrid(std::vector<std::string> values, std::uint32_t columns, bool byRef = false);

  bool Is(std::int32_t kind, std::uint32_t dims) const { return Kind == kind && Dims == dims; }
  std::string AsText() const { return std::string(Bytes.begin(), Bytes.end()); }
};

// Views of values for one call: they point into the values, which must
// outlive them and stay unchanged meanwhile.
class PluginArgViews {
 public:
  explicit PluginArgViews(const std::vector<PluginValue>& values);
  const KelmarVariant* Data() const { return views_.data(); }
  std::uint32_t Size() const { return static_cast<std::uint32_t>(views_.size()); }

 private:
  std::vector<KelmarVariant> views_;
  std::vector<std::vector<KelmarBytes>> texts_;
};

// Copies a library's answer; false, with out left empty, when the answer
// is no variant the interface knows, is larger than the limits or holds a
// null pointer where values should be.
bool CopyPluginAnswer(const KelmarVariant& answer, PluginValue& out);

}  // namespace kelmar
