#include "platform/gif_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/resource_data.h"

namespace kelmar {
namespace {

// clang-format off
// Small GIFs written byte by byte; their pixel codes are stored plainly
// (a clear code after every two), so each pixel is known.

// 4 x 3, global colours dark red, green, blue, white; white (3) transparent.
// Rows: 0 1 2 3 / 3 2 1 0 / 1 1 3 0.
const std::uint8_t kFourByThree[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x03, 0x00, 0x91, 0x00,
    0x00, 0xc8, 0x0a, 0x14, 0x1e, 0xb4, 0x28, 0x32, 0x3c, 0xdc, 0xff, 0xff,
    0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x03, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x03, 0x00, 0x00, 0x02, 0x08, 0x44, 0xa8, 0x71,
    0x62, 0xc0, 0x84, 0x43, 0x01, 0x00, 0x3b,
};

// A 5 x 4 screen with a 2 x 2 image at (2, 1) that brings its own colours.
const std::uint8_t kOffsetLocalColours[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x05, 0x00, 0x04, 0x00, 0x80, 0x00,
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x2c, 0x02, 0x00, 0x01, 0x00,
    0x02, 0x00, 0x02, 0x00, 0x80, 0x0a, 0x14, 0x1e, 0x28, 0x32, 0x3c, 0x02,
    0x03, 0x44, 0x18, 0x14, 0x00, 0x3b,
};

// 2 x 10, interlaced; row y has grey level index y mod 4.
const std::uint8_t kInterlaced[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x0a, 0x00, 0x91, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x50, 0x50, 0x50, 0xa0, 0xa0, 0xa0, 0xf0, 0xf0,
    0xf0, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x0a, 0x00, 0x40, 0x02,
    0x0c, 0x04, 0x08, 0x10, 0xa0, 0x44, 0x89, 0x09, 0x37, 0x26, 0xdc, 0x98,
    0x14, 0x00, 0x3b,
};

// Four colours, but the second pixel is code 5.
const std::uint8_t kIndexBeyondColours[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0x91, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0x02, 0x02, 0x02, 0x03, 0x03,
    0x03, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x03,
    0x02, 0x18, 0x95, 0x00, 0x3b,
};

// A 2 x 2 image at (1, 1) on a 2 x 2 screen.
const std::uint8_t kImageOutsideScreen[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0x80, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x09, 0x09, 0x09, 0x2c, 0x01, 0x00, 0x01, 0x00,
    0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x44, 0x18, 0x14, 0x00, 0x3b,
};

// Neither a global nor a local colour table.
const std::uint8_t kNoColourTable[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00,
    0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x02,
    0x02, 0x44, 0x0a, 0x00, 0x3b,
};

// Header, colours and the trailer, no image.
const std::uint8_t kNoImage[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0x80, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x09, 0x09, 0x09, 0x3b,
};

// A well-formed 2 x 1 image on a screen 5000 pixels wide.
const std::uint8_t kHugeScreen[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x88, 0x13, 0x01, 0x00, 0x80, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x09, 0x09, 0x09, 0x2c, 0x00, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x0a, 0x00, 0x3b,
};
// clang-format on

std::vector<std::uint32_t> Pixels(const PicturePtr& picture) { return picture->Pixels; }

TEST(GifDecoder, GivesEveryPixelWithTransparencyAsAlphaZero) {
  PicturePtr picture = DecodeGif(kFourByThree, 77);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width, 4);
  EXPECT_EQ(picture->Height, 3);
  EXPECT_EQ(picture->ResourceId, 77);
  const std::uint32_t r = 0xFFC80A14, g = 0xFF1EB428, b = 0xFF323CDC, t = 0;
  EXPECT_EQ(Pixels(picture), (std::vector<std::uint32_t>{r, g, b, t, t, b, g, r, g, g, t, r}));
}

TEST(GifDecoder, PlacesAnImageInItsScreenWithItsOwnColours) {
  PicturePtr picture = DecodeGif(kOffsetLocalColours);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Width, 5);
  ASSERT_EQ(picture->Height, 4);
  const std::uint32_t a = 0xFF0A141E, c = 0xFF28323C;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      std::uint32_t want = 0;  // outside the image
      if (x >= 2 && x <= 3 && y >= 1 && y <= 2) want = ((x - 2) ^ (y - 1)) ? c : a;
      EXPECT_EQ(picture->At(x, y), want) << x << "," << y;
    }
  }
}

TEST(GifDecoder, PutsInterlacedRowsInPlace) {
  PicturePtr picture = DecodeGif(kInterlaced);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Height, 10);
  const std::uint32_t grey[] = {0xFF000000, 0xFF505050, 0xFFA0A0A0, 0xFFF0F0F0};
  for (int y = 0; y < 10; ++y) {
    EXPECT_EQ(picture->At(0, y), grey[y % 4]) << y;
    EXPECT_EQ(picture->At(1, y), grey[y % 4]) << y;
  }
}

TEST(GifDecoder, RefusesWhatIsNotAWholeImage) {
  const std::uint8_t notAGif[] = {'P', 'N', 'G', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::uint8_t headerOnly[] = {'G', 'I', 'F', '8', '9', 'a'};
  std::vector<std::uint8_t> badCodes(std::begin(kFourByThree), std::end(kFourByThree));
  badCodes[45] = 0xFF;  // first code byte: codes past the end of the dictionary
  badCodes[46] = 0xFF;
  struct Case {
    const char* Name;
    std::span<const std::uint8_t> Bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not a GIF", notAGif},
      {"header only", headerOnly},
      {"pixel index beyond the colours", kIndexBeyondColours},
      {"image outside the screen", kImageOutsideScreen},
      {"no colour table", kNoColourTable},
      {"no image", kNoImage},
      {"screen too large", kHugeScreen},
      {"broken codes", badCodes},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeGif(c.Bytes), nullptr) << c.Name;
}

// Every shorter prefix of a GIF is refused, up to where only the trailer is
// missing; the decoder reads only the bytes it is given (the sanitizer build
// checks that), since each prefix is a copy of exactly that length.
void ExpectPrefixesRefused(std::span<const std::uint8_t> gif) {
  PicturePtr whole = DecodeGif(gif);
  ASSERT_NE(whole, nullptr);
  for (std::size_t n = 0; n + 1 < gif.size(); ++n) {
    std::vector<std::uint8_t> prefix(gif.begin(), gif.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_EQ(DecodeGif(prefix), nullptr) << "prefix of " << n << " of " << gif.size() << " bytes";
  }
  std::vector<std::uint8_t> noTrailer(gif.begin(), gif.end() - 1);
  PicturePtr picture = DecodeGif(noTrailer);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Pixels, whole->Pixels);
}

TEST(GifDecoder, RefusesEveryTruncation) {
  ExpectPrefixesRefused(kFourByThree);
  ExpectPrefixesRefused(kInterlaced);
}

TEST(GifDecoder, RefusesEveryTruncationOfAnEmbeddedPicture) {
  for (const EmbeddedResource& resource : EmbeddedResources()) {
    if (resource.Id == 18 && std::string_view(resource.Type) == "GIF") {
      ExpectPrefixesRefused({resource.Data, resource.Size});
      return;
    }
  }
  FAIL() << "the card back is not embedded";
}

// An image that fills its screen is widened in the memory of its own
// pixels; the same image in a screen one pixel wider takes the other way.
// Both must give the same pixels, for every embedded picture.
TEST(GifDecoder, AnImageFillingItsScreenDecodesAsTheSameImageInAWiderScreen) {
  int checked = 0;
  for (const EmbeddedResource& resource : EmbeddedResources()) {
    if (std::string_view(resource.Type) != "GIF") continue;
    std::vector<std::uint8_t> gif(resource.Data, resource.Data + resource.Size);
    PicturePtr filling = DecodeGif(gif);
    ASSERT_NE(filling, nullptr) << "resource " << resource.Id;
    const int width = gif[6] | (gif[7] << 8);
    ASSERT_EQ(width, filling->Width);
    gif[6] = static_cast<std::uint8_t>((width + 1) & 0xFF);
    gif[7] = static_cast<std::uint8_t>((width + 1) >> 8);
    PicturePtr wider = DecodeGif(gif);
    ASSERT_NE(wider, nullptr) << "resource " << resource.Id;
    ASSERT_EQ(wider->Width, width + 1);
    for (int y = 0; y < filling->Height; ++y) {
      for (int x = 0; x < width; ++x) {
        ASSERT_EQ(wider->At(x, y), filling->At(x, y))
            << "resource " << resource.Id << " at " << x << "," << y;
      }
      ASSERT_EQ(wider->At(width, y), 0u);
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace kelmar
