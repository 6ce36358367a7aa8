#include "platform/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace kelmar {

namespace {

struct MemoryReader {
  std::span<const std::uint8_t> Bytes;
  std::size_t Position = 0;
};

// giflib's input callback: hands out at most what is left, so a short file
// ends in a read error instead of a read past the end.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  if (length <= 0) return 0;
  const std::size_t left = reader->Bytes.size() - reader->Position;
  const std::size_t n = std::min(left, static_cast<std::size_t>(length));
  if (n == 0) return 0;
  std::memcpy(buffer, reader->Bytes.data() + reader->Position, n);
  reader->Position += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// Reads one extension to its end. A graphic control block sets `transparent`
// to the index it names (-1 for none); other extensions leave it alone.
bool ReadExtension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4)
    transparent = (block[1] & 0x01) ? block[4] : -1;
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

// The image's rows in the order they are stored: top to bottom, or the four
// passes of an interlaced image.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  constexpr int kStart[] = {0, 4, 2, 1};
  constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
  return rows;
}

// The codes of an image's compressed data, least significant bit first,
// read from its data blocks through giflib.
class CodeReader {
 public:
  explicit CodeReader(GifFileType* gif) : gif_(gif) {}

  // False when the data cannot be read; sets the LZW minimum code size.
  bool Start(int& minimumCodeSize) {
    GifByteType* block = nullptr;
    if (DGifGetCode(gif_, &minimumCodeSize, &block) == GIF_ERROR) return false;
    Take(block);
    return true;
  }

  // -1 once the data has ended or a block could not be read.
  int Next(int bits) {
    while (held_ < bits) {
      if (at_ == end_ && !Refill()) return -1;
      bits_ |= static_cast<std::uint32_t>(*at_++) << held_;
      held_ += 8;
    }
    const int code = static_cast<int>(bits_ & ((1u << bits) - 1));
    bits_ >>= bits;
    held_ -= bits;
    return code;
  }

  // Reads the blocks left up to the one that ends the data.
  bool Finish() {
    while (!ended_) Refill();
    return !failed_;
  }

 private:
  bool Refill() {
    if (ended_) return false;
    GifByteType* block = nullptr;
    if (DGifGetCodeNext(gif_, &block) == GIF_ERROR) {
      ended_ = true;
      failed_ = true;
      return false;
    }
    Take(block);
    return !ended_;
  }

  void Take(const GifByteType* block) {
    if (block == nullptr || block[0] == 0) {
      ended_ = true;
      at_ = end_ = nullptr;
    } else {
      at_ = block + 1;
      end_ = block + 1 + block[0];
    }
  }

  GifFileType* gif_;
  const GifByteType* at_ = nullptr;
  const GifByteType* end_ = nullptr;
  std::uint32_t bits_ = 0;
  int held_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

// The LZW decompression of an image's data into its pixel indices, in the
// order they are stored. False when the codes are broken or end before
// every pixel is there; codes past the last pixel are skipped. A code's
// string is the previous code's string and one more pixel, and so it has
// been written already at the place of that string: each string is copied
// from there instead of being walked back along its prefixes.
bool Decompress(GifFileType* gif, std::uint8_t* out, std::size_t total) {
  constexpr int kMaxCodes = 4096;
  constexpr int kMaxCodeBits = 12;
  struct Entry {
    std::size_t At = 0;  // where the string was written
    std::size_t Length = 1;
  };
  CodeReader reader(gif);
  int minimumCodeSize = 0;
  if (!reader.Start(minimumCodeSize) || minimumCodeSize < 1 || minimumCodeSize > 8) return false;
  const int clear = 1 << minimumCodeSize;
  const int end = clear + 1;
  std::vector<Entry> table(kMaxCodes);

  std::size_t at = 0;
  int codeBits = minimumCodeSize + 1;
  int next = clear + 2;
  int previous = -1;
  std::size_t previousAt = 0;
  while (at < total) {
    const int code = reader.Next(codeBits);
    if (code < 0 || code == end) return false;
    if (code == clear) {
      codeBits = minimumCodeSize + 1;
      next = clear + 2;
      previous = -1;
      continue;
    }
    if (previous < 0 && code > clear) return false;
    if (previous >= 0) {
      if (code > next) return false;
      if (next < kMaxCodes) {
        const std::size_t length = previous < clear ? 1 : table[static_cast<std::size_t>(previous)].Length;
        table[static_cast<std::size_t>(next)] = {previousAt, length + 1};
        ++next;
        if (next == (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
      }
    }
    previous = code;
    previousAt = at;
    if (code < clear) {
      out[at++] = static_cast<std::uint8_t>(code);
      continue;
    }
    const Entry& entry = table[static_cast<std::size_t>(code)];
    const std::size_t length = std::min(entry.Length, total - at);
    if (entry.At + length <= at) {
      std::memcpy(out + at, out + entry.At, length);
    } else {
      // The string made by this very code ends with its own first pixel.
      for (std::size_t i = 0; i < length; ++i) out[at + i] = out[entry.At + i];
    }
    at += length;
  }
  return reader.Finish();
}

// The screen's pixels; empty when the image does not decode.
PixelBuffer::Values ReadImage(GifFileType* gif, int transparent) {
  if (DGifGetImageDesc(gif) == GIF_ERROR) return {};
  const GifImageDesc& desc = gif->Image;
  const int screenWidth = gif->SWidth;
  const int screenHeight = gif->SHeight;
  if (desc.Left < 0 || desc.Top < 0 || desc.Width <= 0 || desc.Height <= 0 ||
      desc.Left + desc.Width > screenWidth || desc.Top + desc.Height > screenHeight)
    return {};
  const ColorMapObject* colours = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
  if (colours == nullptr || colours->Colors == nullptr || colours->ColorCount <= 0) return {};

  std::uint32_t palette[256] = {};  // the transparent index stays 0
  bool known[256] = {};             // an index past the colours is broken, unless transparent
  const int colourCount = std::min(colours->ColorCount, 256);
  for (int i = 0; i < colourCount; ++i) {
    const GifColorType& c = colours->Colors[i];
    palette[i] = 0xFF000000u | (static_cast<std::uint32_t>(c.Red) << 16) |
                 (static_cast<std::uint32_t>(c.Green) << 8) | c.Blue;
    known[i] = true;
  }
  if (transparent >= 0 && transparent < 256) {
    palette[transparent] = 0;
    known[transparent] = true;
  }

  const std::size_t count = static_cast<std::size_t>(desc.Width) * desc.Height;
  PixelBuffer::Values pixels(static_cast<std::size_t>(screenWidth) * screenHeight, 0);
  if (desc.Width == screenWidth && desc.Height == screenHeight && !desc.Interlace) {
    // An image that is the whole screen, row by row, is decompressed into
    // the last quarter of its own pixels and widened from the front: pixel i
    // takes bytes 4i to 4i+3, short of index i+1 at byte 3n+i+1, so no index
    // is written over before it is read. This spares a second buffer as
    // large as the image.
    std::uint8_t* indices = reinterpret_cast<std::uint8_t*>(pixels.data()) + 3 * count;
    if (!Decompress(gif, indices, count)) return {};
    std::uint32_t* out = pixels.data();
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t index = indices[i];
      if (!known[index]) return {};
      out[i] = palette[index];
    }
    return pixels;
  }
  std::vector<std::uint8_t> indices(count);
  if (!Decompress(gif, indices.data(), count)) return {};
  const std::uint8_t* in = indices.data();
  for (int y : RowOrder(desc.Height, desc.Interlace)) {
    std::uint32_t* out = &pixels[static_cast<std::size_t>(desc.Top + y) * screenWidth + desc.Left];
    for (int x = 0; x < desc.Width; ++x, ++in) {
      if (!known[*in]) return {};
      out[x] = palette[*in];
    }
  }
  return pixels;
}

GifHandle Open(MemoryReader& reader) {
  int error = 0;
  GifHandle gif(DGifOpen(&reader, ReadFromMemory, &error));
  if (!gif) return nullptr;
  if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > kMaxGifSide || gif->SHeight > kMaxGifSide)
    return nullptr;
  return gif;
}

// The pixels of the first image; empty when it does not decode.
PixelBuffer::Values DecodePixels(GifFileType* gif) {
  int transparent = -1;  // set by the graphic control block before the image
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) return {};
    switch (record) {
      case EXTENSION_RECORD_TYPE:
        if (!ReadExtension(gif, transparent)) return {};
        break;
      case IMAGE_DESC_RECORD_TYPE:
        return ReadImage(gif, transparent);
      default:  // the trailer, or anything else before the first image
        return {};
    }
  }
}

std::shared_ptr<Picture> Sized(const GifFileType& gif, int resourceId) {
  auto picture = std::make_shared<Picture>();
  picture->Width = gif.SWidth;
  picture->Height = gif.SHeight;
  picture->ResourceId = resourceId;
  return picture;
}

}  // namespace

PicturePtr DecodeGif(std::span<const std::uint8_t> bytes, int resourceId) {
  MemoryReader reader{bytes, 0};
  GifHandle gif = Open(reader);
  if (!gif) return nullptr;
  PixelBuffer::Values pixels = DecodePixels(gif.get());
  if (pixels.empty()) return nullptr;
  std::shared_ptr<Picture> picture = Sized(*gif, resourceId);
  picture->Pixels = std::move(pixels);
  return picture;
}

PicturePtr OpenGif(std::span<const std::uint8_t> bytes, int resourceId, std::function<void()> onDecode) {
  MemoryReader reader{bytes, 0};
  GifHandle gif = Open(reader);
  if (!gif) return nullptr;
  std::shared_ptr<Picture> picture = Sized(*gif, resourceId);
  const std::size_t count = static_cast<std::size_t>(gif->SWidth) * gif->SHeight;
  picture->Pixels = PixelBuffer([bytes, count, onDecode = std::move(onDecode)] {
    if (onDecode) onDecode();
    MemoryReader again{bytes, 0};
    GifHandle whole = Open(again);
    PixelBuffer::Values pixels = whole ? DecodePixels(whole.get()) : PixelBuffer::Values{};
    if (pixels.size() != count) pixels.assign(count, 0);
    return pixels;
  });
  return picture;
}

}  // namespace kelmar
