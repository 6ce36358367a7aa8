#include "host/plugin_value.h"

#include <cstring>
#include <utility>

namespace kelmar {
namespace {

PluginValue Scalar(std::int32_t kind, std::int32_t value, bool byRef) {
  PluginValue v;
  v.Kind = kind;
  v.Int = value;
  v.ByRef = byRef;
  return v;
}

KelmarBytes ViewOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.empty() ? nullptr : bytes.data(), static_cast<std::uint32_t>(bytes.size())};
}

// The bytes of a text the library gave; false when they cannot be taken.
bool CopyBytes(const KelmarBytes& bytes, std::uint32_t limit, std::vector<std::uint8_t>& out) {
  if (bytes.size > limit || (bytes.size > 0 && bytes.data == nullptr)) return false;
  const auto* first = static_cast<const std::uint8_t*>(bytes.data);
  out.assign(first, first + bytes.size);
  return true;
}

// The number of values of an array or grid, or 0 with false when the shape
// is none the interface has or is too large.
bool ElementCount(const KelmarVariant& answer, std::uint32_t& elements) {
  if (answer.dims == 1) {
    if (answer.columns != 0) return false;
    elements = answer.count;
  } else {
    const std::uint64_t n = std::uint64_t{answer.count} * answer.columns;
    if (n > kPluginElementLimit) return false;
    elements = static_cast<std::uint32_t>(n);
  }
  return elements <= kPluginElementLimit;
}

bool CopyArray(const KelmarVariant& answer, PluginValue& out) {
  std::uint32_t n = 0;
  if (!ElementCount(answer, n)) return false;
  out.Count = answer.count;
  out.Columns = answer.dims == 2 ? answer.columns : 0;
  switch (answer.kind) {
    case KELMAR_VARIANT_INT32:
      if (n > 0 && answer.value.ints == nullptr) return false;
      out.Ints.assign(answer.value.ints, answer.value.ints + n);
      return true;
    case KELMAR_VARIANT_DOUBLE:
      if (answer.dims != 1 || (n > 0 && answer.value.reals == nullptr)) return false;
      out.Reals.assign(answer.value.reals, answer.value.reals + n);
      return true;
    case KELMAR_VARIANT_BYTE:
      if (answer.dims != 1 || answer.value.bytes.size != n) return false;
      return CopyBytes(answer.value.bytes, kPluginBytesLimit, out.Bytes);
    case KELMAR_VARIANT_STRING: {
      if (n > 0 && answer.value.texts == nullptr) return false;
      std::uint64_t total = 0;
      out.Texts.reserve(n);
      for (std::uint32_t k = 0; k < n; ++k) {
        std::vector<std::uint8_t> text;
        const KelmarBytes& item = answer.value.texts[k];
        total += item.size;
        if (total > kPluginTextsLimit || !CopyBytes(item, kPluginTextLimit, text)) return false;
        out.Texts.emplace_back(text.begin(), text.end());
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

PluginValue PluginValue::Int16(std::int16_t value, bool byRef) {
  return Scalar(KELMAR_VARIANT_INT16, value, byRef);
}
PluginValue PluginValue::Int32(std::int32_t value, bool byRef) {
  return Scalar(KELMAR_VARIANT_INT32, value, byRef);
}
PluginValue PluginValue::Bool(bool value, bool byRef) {
  return Scalar(KELMAR_VARIANT_BOOL, value ? 1 : 0, byRef);
}
PluginValue PluginValue::Byte(std::uint8_t value, bool byRef) {
  return Scalar(KELMAR_VARIANT_BYTE, value, byRef);
}

PluginValue PluginValue::Text(const std::string& value, bool byRef) {
  PluginValue v;
  v.Kind = KELMAR_VARIANT_STRING;
  v.Bytes.assign(value.begin(), value.end());
  v.ByRef = byRef;
  return v;
}

PluginValue PluginValue::Picture(std::vector<std::uint8_t> gif, bool byRef) {
  PluginValue v;
  v.Kind = KELMAR_VARIANT_PICTURE;
  v.Bytes = std::move(gif);
  v.ByRef = byRef;
  return v;
}

namespace {

// A list of count values of the kind; the caller moves the values in.
PluginValue List(std::int32_t kind, std::size_t count, bool byRef) {
  PluginValue v;
  v.Kind = kind;
  v.Dims = 1;
  v.Count = static_cast<std::uint32_t>(count);
  v.ByRef = byRef;
  return v;
}

// The list as rows of columns values.
PluginValue AsGrid(PluginValue v, std::size_t values, std::uint32_t columns) {
  v.Dims = 2;
  v.Columns = columns;
  v.Count = columns == 0 ? 0 : static_cast<std::uint32_t>(values / columns);
  return v;
}

}  // namespace

PluginValue PluginValue::ByteArray(std::vector<std::uint8_t> values, bool byRef) {
  PluginValue v = List(KELMAR_VARIANT_BYTE, values.size(), byRef);
  v.Bytes = std::move(values);
  return v;
}

PluginValue PluginValue::Int32Array(std::vector<std::int32_t> values, bool byRef) {
  PluginValue v = List(KELMAR_VARIANT_INT32, values.size(), byRef);
  v.Ints = std::move(values);
  return v;
}

PluginValue PluginValue::Int32Grid(std::vector<std::int32_t> values, std::uint32_t columns, bool byRef) {
  const std::size_t size = values.size();
  return AsGrid(Int32Array(std::move(values), byRef), size, columns);
}

PluginValue PluginValue::RealArray(std::vector<double> values, bool byRef) {
  PluginValue v = List(KELMAR_VARIANT_DOUBLE, values.size(), byRef);
  v.Reals = std::move(values);
  return v;
}

PluginValue PluginValue::TextArray(std::vector<std::string> values, bool byRef) {
  PluginValue v = List(KELMAR_VARIANT_STRING, values.size(), byRef);
  v.Texts = std::move(values);
  return v;
}

PluginValue PluginValue::TextGrid(std::vector<std::string> values, std::uint32_t columns, bool byRef) {
  const std::size_t size = values.size();
  return AsGrid(TextArray(std::move(values), byRef), size, columns);
}

PluginArgViews::PluginArgViews(const std::vector<PluginValue>& values) {
  views_.resize(values.size());
  texts_.resize(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const PluginValue& v = values[i];
    KelmarVariant& view = views_[i];
    std::memset(&view, 0, sizeof view);
    view.kind = v.Kind;
    view.dims = v.Dims;
    view.count = v.Count;
    view.columns = v.Columns;
    view.flags = v.ByRef ? KELMAR_VARIANT_BY_REF : 0u;
    if (v.Dims == 0) {
      switch (v.Kind) {
        case KELMAR_VARIANT_INT16:
          view.value.int16 = static_cast<std::int16_t>(v.Int);
          break;
        case KELMAR_VARIANT_BYTE:
          view.value.byte = static_cast<std::uint8_t>(v.Int);
          break;
        case KELMAR_VARIANT_DOUBLE:
          view.value.real = v.Real;
          break;
        case KELMAR_VARIANT_STRING:
        case KELMAR_VARIANT_PICTURE:
          view.value.bytes = ViewOf(v.Bytes);
          break;
        default:
          view.value.int32 = v.Int;
          break;
      }
      continue;
    }
    switch (v.Kind) {
      case KELMAR_VARIANT_INT32:
        view.value.ints = v.Ints.data();
        break;
      case KELMAR_VARIANT_DOUBLE:
        view.value.reals = v.Reals.data();
        break;
      case KELMAR_VARIANT_BYTE:
        view.value.bytes = ViewOf(v.Bytes);
        break;
      case KELMAR_VARIANT_STRING:
        for (const std::string& text : v.Texts)
          texts_[i].push_back({text.data(), static_cast<std::uint32_t>(text.size())});
        view.value.texts = texts_[i].data();
        break;
      default:
        break;
    }
  }
}

bool CopyPluginAnswer(const KelmarVariant& answer, PluginValue& out) {
  out = PluginValue{};
  PluginValue value;
  value.Kind = answer.kind;
  value.Dims = answer.dims;
  bool ok = false;
  if (answer.dims == 0) {
    switch (answer.kind) {
      case KELMAR_VARIANT_EMPTY:
        ok = true;
        break;
      case KELMAR_VARIANT_INT16:
        value.Int = answer.value.int16;
        ok = true;
        break;
      case KELMAR_VARIANT_INT32:
        value.Int = answer.value.int32;
        ok = true;
        break;
      case KELMAR_VARIANT_BOOL:
        value.Int = answer.value.boolean != 0 ? 1 : 0;
        ok = true;
        break;
      case KELMAR_VARIANT_BYTE:
        value.Int = answer.value.byte;
        ok = true;
        break;
      case KELMAR_VARIANT_DOUBLE:
        value.Real = answer.value.real;
        ok = true;
        break;
      case KELMAR_VARIANT_STRING:
        ok = CopyBytes(answer.value.bytes, kPluginTextLimit, value.Bytes);
        break;
      case KELMAR_VARIANT_PICTURE:
        ok = CopyBytes(answer.value.bytes, kPluginBytesLimit, value.Bytes);
        break;
      default:
        break;
    }
  } else if (answer.dims <= 2) {
    ok = CopyArray(answer, value);
  }
  if (!ok) return false;
  out = std::move(value);
  return true;
}

}  // namespace kelmar
