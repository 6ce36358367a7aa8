#pragma once
// A decoded picture: what an image, picture box or form shows.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace kelmar {

// The pixels of a picture, read like a std::vector. Pixels given a decoder
// are decoded on their first use (the first read of a pixel, of their
// number or of their memory) and kept, so a window's design may hold
// pictures it never shows at no cost; the size of such a picture is known
// before. Copies hold the decoded pixels.
class PixelBuffer {
 public:
  using Values = std::vector<std::uint32_t>;
  using value_type = std::uint32_t;
  using iterator = Values::iterator;
  using const_iterator = Values::const_iterator;
  using Decoder = std::function<Values()>;

  PixelBuffer() = default;
  explicit PixelBuffer(Decoder decode) : lazy_(std::make_unique<Lazy>(std::move(decode))) {}
  PixelBuffer(const PixelBuffer& other) : values_(other.Get()) {}
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(const PixelBuffer& other) { return *this = Values(other.Get()); }
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(Values values) {
    lazy_.reset();
    values_ = std::move(values);
    return *this;
  }

  // False until lazily decoded pixels were first used.
  bool Decoded() const { return !lazy_ || lazy_->Done.load(std::memory_order_acquire); }

  const Values& Get() const {
    if (!Decoded())
      std::call_once(lazy_->Once, [this] {
        values_ = lazy_->Decode();
        lazy_->Decode = nullptr;
        lazy_->Use = AlphaUseOf(values_);
        lazy_->Done.store(true, std::memory_order_release);
      });
    return values_;
  }

  // How the pixels use their alpha channel: every pixel opaque; each one
  // opaque or wholly transparent with no colour (premultiplied already, as
  // a GIF's are); or neither.
  enum class Alpha : std::uint8_t { Opaque, Premultiplied, Other };
  // Lazily decoded pixels are looked through once, with their decoding and
  // on the thread that decodes them, so that the painter need not go over
  // a large picture again; pixels given or changed are looked through at
  // each call.
  Alpha AlphaUse() const {
    if (lazy_ && !lazy_->Changed) {
      Get();
      return lazy_->Use;
    }
    return AlphaUseOf(values_);
  }
  static Alpha AlphaUseOf(const Values& values) {
    // Block by block without a branch per pixel, which the compiler turns
    // into wide instructions: a large picture is looked through in a
    // fraction of the time.
    constexpr std::size_t kBlock = 4096;
    std::uint32_t notOpaque = 0;
    for (std::size_t start = 0; start < values.size(); start += kBlock) {
      const std::size_t end = std::min(values.size(), start + kBlock);
      std::uint32_t blockNotOpaque = 0;
      std::uint32_t other = 0;
      for (std::size_t i = start; i < end; ++i) {
        const std::uint32_t argb = values[i];
        const std::uint32_t partly = (argb >> 24) ^ 0xFFu;  // not 0 unless opaque
        blockNotOpaque |= partly;
        other |= static_cast<std::uint32_t>(partly != 0) & static_cast<std::uint32_t>(argb != 0);
      }
      if (other != 0) return Alpha::Other;
      notOpaque |= blockNotOpaque;
    }
    return notOpaque != 0 ? Alpha::Premultiplied : Alpha::Opaque;
  }
  operator const Values&() const { return Get(); }

  std::size_t size() const { return Get().size(); }
  bool empty() const { return Get().empty(); }
  const std::uint32_t* data() const { return Get().data(); }
  const_iterator begin() const { return Get().begin(); }
  const_iterator end() const { return Get().end(); }
  std::uint32_t operator[](std::size_t i) const { return Get()[i]; }

  // Changing the pixels decodes them first.
  std::uint32_t* data() { return Own().data(); }
  iterator begin() { return Own().begin(); }
  iterator end() { return Own().end(); }
  std::uint32_t& operator[](std::size_t i) { return Own()[i]; }
  void assign(std::size_t count, std::uint32_t value) { Own().assign(count, value); }
  void push_back(std::uint32_t value) { Own().push_back(value); }
  void resize(std::size_t count, std::uint32_t value = 0) { Own().resize(count, value); }
  void clear() { Own().clear(); }

  friend bool operator==(const PixelBuffer& a, const PixelBuffer& b) { return a.Get() == b.Get(); }
  friend bool operator==(const PixelBuffer& a, const Values& b) { return a.Get() == b; }

 private:
  struct Lazy {
    explicit Lazy(Decoder decode) : Decode(std::move(decode)) {}
    std::once_flag Once;
    Decoder Decode;
    std::atomic<bool> Done = false;
    Alpha Use = Alpha::Opaque;  // of the decoded pixels, set before Done
    bool Changed = false;       // the pixels were changed after decoding
  };

  Values& Own() {
    Get();
    if (lazy_) lazy_->Changed = true;
    return values_;
  }

  mutable Values values_;
  std::unique_ptr<Lazy> lazy_;
};

struct Picture {
  int Width = 0;
  int Height = 0;
  // Row-major, 0xAARRGGBB; alpha 0 is a transparent pixel (GIF transparency).
  PixelBuffer Pixels;
  int ResourceId = 0;  // the embedded id it came from, 0 when none

  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace kelmar
