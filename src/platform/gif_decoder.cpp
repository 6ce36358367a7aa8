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

PicturePtr ReadImage(GifFileType* gif, int transparent, int resourceId) {
  if (DGifGetImageDesc(gif) == GIF_ERROR) return nullptr;
  const GifImageDesc& desc = gif->Image;
  const int screenWidth = gif->SWidth;
  const int screenHeight = gif->SHeight;
  if (desc.Left < 0 || desc.Top < 0 || desc.Width <= 0 || desc.Height <= 0 ||
      desc.Left + desc.Width > screenWidth || desc.Top + desc.Height > screenHeight)
    return nullptr;
  const ColorMapObject* colours = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
  if (colours == nullptr || colours->Colors == nullptr || colours->ColorCount <= 0) return nullptr;

  auto picture = std::make_shared<Picture>();
  picture->Width = screenWidth;
  picture->Height = screenHeight;
  picture->ResourceId = resourceId;
  picture->Pixels.assign(static_cast<std::size_t>(screenWidth) * screenHeight, 0);

  std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
  for (int y : RowOrder(desc.Height, desc.Interlace)) {
    if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return nullptr;
    std::uint32_t* out = &picture->Pixels[static_cast<std::size_t>(desc.Top + y) * screenWidth + desc.Left];
    for (int x = 0; x < desc.Width; ++x) {
      const int index = line[static_cast<std::size_t>(x)];
      if (index == transparent) continue;
      if (index >= colours->ColorCount) return nullptr;
      const GifColorType& c = colours->Colors[index];
      out[x] = 0xFF000000u | (static_cast<std::uint32_t>(c.Red) << 16) |
               (static_cast<std::uint32_t>(c.Green) << 8) | c.Blue;
    }
  }
  return picture;
}

}  // namespace

PicturePtr DecodeGif(std::span<const std::uint8_t> bytes, int resourceId) {
  MemoryReader reader{bytes, 0};
  int error = 0;
  GifHandle gif(DGifOpen(&reader, ReadFromMemory, &error));
  if (!gif) return nullptr;
  if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > kMaxGifSide || gif->SHeight > kMaxGifSide)
    return nullptr;

  int transparent = -1;  // set by the graphic control block before the image
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return nullptr;
    switch (record) {
      case EXTENSION_RECORD_TYPE:
        if (!ReadExtension(gif.get(), transparent)) return nullptr;
        break;
      case IMAGE_DESC_RECORD_TYPE:
        return ReadImage(gif.get(), transparent, resourceId);
      default:  // the trailer, or anything else before the first image
        return nullptr;
    }
  }
}

}  // namespace kelmar
