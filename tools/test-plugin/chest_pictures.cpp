/*
 * Draws two chests as grids of palette indices and encodes each grid as a whole GIF file in
 * memory. Both public functions paint their canvas back to front, so a later shape covers an
 * earlier one, and then pass it to WriteGif, which emits the pixel values directly as LZW codes. A
 * pixel value is therefore colour index and code at once, and the enum, the colour table and the
 * transparent index must stay in step. Nothing is kept between calls.
 */
#include "test-plugin/chest_pictures.h"

#include <array>

namespace kelmar::test_plugin {
namespace {

// Palette indices; 0 is transparent.
enum : std::uint8_t { kClear, kOutline, kDarkWood, kWood, kLightWood, kGold, kShine, kIron };

// Rows follow the enum's order, so a new colour needs an entry in both. Row 0 is the transparent
// one, and its black does not show.
constexpr std::array<std::array<std::uint8_t, 3>, 8> kColours = {{
    {0, 0, 0},
    {40, 20, 8},
    {96, 52, 20},
    {140, 82, 34},
    {176, 112, 52},
    {230, 180, 40},
    {255, 240, 150},
    {90, 90, 100},
}};

// Coordinates are half-open: x1 and y1 lie just outside the shape. Fill drops whatever falls off
// the canvas, and the other shapes draw through it.
struct Canvas {
  Canvas(int w, int h) : Width(w), Height(h), Pixels(static_cast<std::size_t>(w * h), kClear) {}
  void Fill(int x0, int y0, int x1, int y1, std::uint8_t colour) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (x >= 0 && y >= 0 && x < Width && y < Height)
          Pixels[static_cast<std::size_t>(y * Width + x)] = colour;
  }
  // The inside starts one pixel in on each side: Box(2, 4, 46, 18, ...) outlines columns 2..45 and
  // rows 4..17, then fills 3..44 and 5..16.
  void Box(int x0, int y0, int x1, int y1, std::uint8_t inside) {
    Fill(x0, y0, x1, y1, kOutline);
    Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside);
  }
  void Disc(int cx, int cy, int r, std::uint8_t colour) {
    for (int y = cy - r; y <= cy + r; ++y)
      for (int x = cx - r; x <= cx + r; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Fill(x, y, x + 1, y + 1, colour);
  }
  int Width;
  int Height;
  std::vector<std::uint8_t> Pixels;
};

void Put16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A GIF with a 128-colour table. Its image data never lets the LZW codes
// grow past 8 bits: a clear code comes before the code table fills, so each
// pixel is one byte of the stream.
std::vector<std::uint8_t> WriteGif(const Canvas& canvas) {
  constexpr int kMinCodeSize = 7;
  constexpr std::uint8_t kClearCode = 1 << kMinCodeSize;
  constexpr std::uint8_t kEndCode = kClearCode + 1;
  // After a clear the first free code is 130. The first pixel adds no table entry and the other
  // 124 add 130..253, so the table never reaches the size at which codes become 9 bits wide.
  constexpr std::size_t kPixelsPerClear = 125;
  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(out, canvas.Width);
  Put16(out, canvas.Height);
  out.push_back(0xF6);  // a global table of 2^(6+1) colours
  out.push_back(0);
  out.push_back(0);
  for (std::size_t k = 0; k < 128; ++k) {
    const auto colour = k < kColours.size() ? kColours[k] : std::array<std::uint8_t, 3>{0, 0, 0};
    out.insert(out.end(), colour.begin(), colour.end());
  }
  // Colour 0 is transparent.
  out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00});
  out.push_back(0x2C);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, canvas.Width);
  Put16(out, canvas.Height);
  out.push_back(0);
  out.push_back(kMinCodeSize);
  std::vector<std::uint8_t> codes;
  for (std::size_t k = 0; k < canvas.Pixels.size(); ++k) {
    if (k % kPixelsPerClear == 0) codes.push_back(kClearCode);
    codes.push_back(canvas.Pixels[k]);
  }
  codes.push_back(kEndCode);
  // Image data goes out in sub-blocks of at most 255 bytes, each after its length. The closed
  // chest has 1920 pixels, 16 clear codes and an end code: 1937 bytes, as seven full blocks and
  // one of 152.
  for (std::size_t k = 0; k < codes.size(); k += 255) {
    const std::size_t n = codes.size() - k < 255 ? codes.size() - k : 255;
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(k),
               codes.begin() + static_cast<std::ptrdiff_t>(k + n));
  }
  // A block of length 0 ends the image data; the byte after it ends the file.
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

}  // namespace

std::vector<std::uint8_t> ClosedChestGif() {
  Canvas c(kClosedChestWidth, kClosedChestHeight);
  c.Box(2, 4, 46, 18, kLightWood);  // the lid
  c.Fill(3, 5, 45, 7, kWood);
  c.Box(2, 17, 46, 38, kWood);  // the body
  c.Fill(3, 30, 45, 32, kDarkWood);
  for (int x : {4, 40}) c.Fill(x, 5, x + 4, 37, kIron);  // iron bands
  c.Box(19, 13, 29, 25, kGold);                          // the lock
  c.Fill(23, 17, 25, 22, kOutline);
  return WriteGif(c);
}

std::vector<std::uint8_t> OpenChestGif() {
  Canvas c(kOpenChestWidth, kOpenChestHeight);
  c.Box(6, 0, 58, 14, kDarkWood);  // the lid, thrown back
  c.Fill(8, 2, 56, 5, kWood);
  c.Box(4, 26, 60, 54, kWood);  // the body
  c.Fill(5, 42, 59, 44, kDarkWood);
  for (int x : {6, 54}) c.Fill(x, 27, x + 4, 53, kIron);
  // A heap of coins over the rim.
  for (int k = 0; k < 7; ++k) c.Disc(10 + 7 * k, 26, 5, kGold);
  for (int k = 0; k < 5; ++k) c.Disc(17 + 7 * k, 20, 5, kGold);
  c.Disc(32, 15, 5, kGold);
  for (int k = 0; k < 4; ++k) c.Fill(14 + 11 * k, 19, 16 + 11 * k, 21, kShine);
  c.Fill(31, 13, 33, 15, kShine);
  return WriteGif(c);
}

}  // namespace kelmar::test_plugin
