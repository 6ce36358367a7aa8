// GBK conversion through iconv, and the fixed text fields of messages.
#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "shared/text.h"

namespace kelmar {
namespace {

constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";
constexpr std::string_view kEuroSign = "\xE2\x82\xAC";

// One conversion descriptor per thread: iconv_t keeps state and must not be
// shared, and opening one per call is needlessly slow for per-character use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return cd_; }

 private:
  iconv_t cd_;
};

Converter& ToGbk() {
  thread_local Converter converter("GBK", "UTF-8");
  return converter;
}

Converter& FromGbk() {
  thread_local Converter converter("UTF-8", "GBK");
  return converter;
}

enum class Stop { kDone, kInvalid, kIncomplete };

// Converts from the front of in until the end or the first byte it cannot
// take, appending to out; in is left at that byte. Without a converter
// (no GBK module installed) only ASCII passes.
Stop Convert(const Converter& converter, std::string_view& in, std::string& out) {
  if (!converter.Ok()) {
    while (!in.empty() && static_cast<unsigned char>(in.front()) < 0x80) {
      out.push_back(in.front());
      in.remove_prefix(1);
    }
    return in.empty() ? Stop::kDone : Stop::kInvalid;
  }
  iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);
  char buffer[1024];
  while (!in.empty()) {
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter.Get(), &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    in.remove_prefix(in.size() - inLeft);
    if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    return error == EINVAL ? Stop::kIncomplete : Stop::kInvalid;
  }
  return Stop::kDone;
}

bool IsGbkTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

std::string ReplaceEuroSigns(std::string_view utf8) {
  std::string copy(utf8);
  for (std::size_t at = copy.find(kEuroSign); at != std::string::npos; at = copy.find(kEuroSign, at + 1)) {
    copy.replace(at, kEuroSign.size(), "?");
  }
  return copy;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  std::string withoutEuro;
  if (utf8.find(kEuroSign) != std::string_view::npos) {
    withoutEuro = ReplaceEuroSigns(utf8);
    utf8 = withoutEuro;
  }
  std::string out;
  out.reserve(utf8.size());
  std::string_view in = utf8;
  while (!in.empty()) {
    const Stop stop = Convert(ToGbk(), in, out);
    if (stop == Stop::kDone) break;
    out.push_back('?');
    in.remove_prefix(stop == Stop::kIncomplete ? in.size() : Utf8CharLen(in, 0));
  }
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2);
  std::string_view in = gbk;
  while (!in.empty()) {
    const Stop stop = Convert(FromGbk(), in, out);
    if (stop == Stop::kDone) break;
    out += kReplacementChar;
    if (stop == Stop::kIncomplete) break;
    // A bad pair is one unknown character; a bad lead before a byte that
    // cannot be a second half leaves that byte to be read on its own.
    const auto lead = static_cast<unsigned char>(in[0]);
    const bool pair =
        lead >= 0x81 && lead <= 0xFE && in.size() >= 2 && IsGbkTrail(static_cast<unsigned char>(in[1]));
    in.remove_prefix(pair ? 2 : 1);
  }
  return out;
}

std::string ReadGbkField(std::span<const std::uint8_t> field) {
  std::string out;
  std::size_t i = 0;
  while (i < field.size() && field[i] != 0) {
    if (field[i] < 0x80) {
      out.push_back(static_cast<char>(field[i]));
      ++i;
      continue;
    }
    if (i + 1 == field.size()) break;
    if (field[i + 1] == 0) {
      out += kReplacementChar;
    } else {
      const char pair[2] = {static_cast<char>(field[i]), static_cast<char>(field[i + 1])};
      out += GbkToUtf8(std::string_view(pair, 2));
    }
    i += 2;
  }
  return out;
}

std::size_t WriteGbkField(std::span<std::uint8_t> field, std::string_view utf8) {
  const std::string gbk = Utf8ToGbk(utf8);
  std::size_t used = 0;
  while (used < gbk.size()) {
    const std::size_t unit = static_cast<unsigned char>(gbk[used]) >= 0x80 ? 2 : 1;
    if (used + unit > field.size() || used + unit > gbk.size()) break;
    used += unit;
  }
  std::copy_n(gbk.begin(), used, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(used), field.end(), std::uint8_t{0});
  return used;
}

}  // namespace kelmar
