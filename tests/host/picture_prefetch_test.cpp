// Pictures decoded on a worker before their first paint: the worker and the
// painter meet on the same picture without decoding it twice or seeing other
// pixels, and a prefetch that ends early leaves the rest to the painter.
#include "host/picture_prefetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "host/form_painter.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/gif_decoder.h"
#include "platform/resource_data.h"

namespace kelmar {
namespace {

// The embedded GIF with the biggest screen: the table's background.
std::span<const std::uint8_t> BiggestGif() {
  std::span<const std::uint8_t> biggest;
  int most = 0;
  for (const EmbeddedResource& resource : EmbeddedResources()) {
    const std::span<const std::uint8_t> bytes(resource.Data, resource.Size);
    if (bytes.size() < 10 || bytes[0] != 'G' || bytes[1] != 'I' || bytes[2] != 'F') continue;
    const int area = (bytes[6] | bytes[7] << 8) * (bytes[8] | bytes[9] << 8);
    if (area > most) {
      most = area;
      biggest = bytes;
    }
  }
  return biggest;
}

// A picture whose pixels come from a decoder that counts its runs.
PicturePtr CountedPicture(int side, std::uint32_t argb, std::atomic<int>& decodes) {
  auto picture = std::make_shared<Picture>();
  picture->Width = side;
  picture->Height = side;
  picture->Pixels = PixelBuffer([side, argb, &decodes] {
    ++decodes;
    return PixelBuffer::Values(static_cast<std::size_t>(side) * side, argb);
  });
  return picture;
}

TEST(PicturePrefetch, APaintRacingThePrefetchSeesTheSamePixelsDecodedOnce) {
  const std::span<const std::uint8_t> bytes = BiggestGif();
  const PicturePtr plain = DecodeGif(bytes);
  ASSERT_TRUE(plain);
  ASSERT_GE(plain->Width * plain->Height, 1024 * 768);
  const PixelBuffer::Values& expected = plain->Pixels.Get();

  std::atomic<int> decodes = 0;
  PicturePrefetch prefetch;
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    const PicturePtr picture = OpenGif(bytes, 0, [&decodes] { ++decodes; });
    ASSERT_TRUE(picture);
    prefetch.Decode({picture});
    // The painter asks at once, while the worker has it or is about to.
    EXPECT_TRUE(picture->Pixels.Get() == expected) << round;
  }
  prefetch.Wait();
  EXPECT_EQ(decodes, kRounds);
}

TEST(PicturePrefetch, DecodesWhatItIsGivenOnceAndSkipsDecodedPictures) {
  std::atomic<int> decodes = 0;
  const PicturePtr a = CountedPicture(64, 0xFF102030u, decodes);
  const PicturePtr b = CountedPicture(32, 0xFF405060u, decodes);
  PicturePrefetch prefetch;
  prefetch.Decode({a, b, a, nullptr});
  prefetch.Wait();
  EXPECT_TRUE(a->Pixels.Decoded());
  EXPECT_TRUE(b->Pixels.Decoded());
  EXPECT_EQ(decodes, 2);
  // A second round, after the worker ended, starts it again for new ones only.
  const PicturePtr c = CountedPicture(16, 0xFF708090u, decodes);
  prefetch.Decode({a, c});
  prefetch.Wait();
  EXPECT_EQ(decodes, 3);
  EXPECT_EQ(c->Pixels[0], 0xFF708090u);
}

TEST(PicturePrefetch, EndingEarlyLeavesTheRestToThePainter) {
  const std::span<const std::uint8_t> bytes = BiggestGif();
  const PicturePtr plain = DecodeGif(bytes);
  ASSERT_TRUE(plain);
  std::atomic<int> decodes = 0;
  std::vector<PicturePtr> pictures;
  for (int i = 0; i < 8; ++i) pictures.push_back(OpenGif(bytes, 0, [&decodes] { ++decodes; }));
  {
    PicturePrefetch prefetch;
    prefetch.Decode(pictures);
  }
  // What it had not reached decodes now; each picture shows its own pixels,
  // decoded once.
  for (const PicturePtr& picture : pictures) EXPECT_TRUE(picture->Pixels.Get() == plain->Pixels.Get());
  EXPECT_EQ(decodes, 8);
}

TEST(PicturePrefetch, AFormGivesTheUndecodedPicturesItsPaintWouldShowEachOnce) {
  std::atomic<int> decodes = 0;
  Form form;
  form.Width = 200 * kTwipsPerPixel;
  form.Height = 150 * kTwipsPerPixel;
  const PicturePtr back = CountedPicture(8, 0xFF000001u, decodes);
  const PicturePtr boxed = CountedPicture(8, 0xFF000002u, decodes);
  const PicturePtr shown = CountedPicture(8, 0xFF000003u, decodes);
  const PicturePtr hidden = CountedPicture(8, 0xFF000004u, decodes);
  const PicturePtr inHiddenBox = CountedPicture(8, 0xFF000005u, decodes);
  const PicturePtr decoded = CountedPicture(8, 0xFF000006u, decodes);
  decoded->Pixels.Get();
  form.Picture = back;
  PictureBox box(form);
  box.Width = box.Height = 50 * kTwipsPerPixel;
  box.Picture = boxed;
  Image inBox(box);
  inBox.Picture = shown;
  Image again(form);
  again.Picture = shown;
  Image gone(form);
  gone.Picture = hidden;
  gone.Visible = false;
  Image old(form);
  old.Picture = decoded;
  PictureBox closed(form);
  closed.Visible = false;
  Image inClosed(closed);
  inClosed.Picture = inHiddenBox;

  std::vector<PicturePtr> pictures = PicturesToDecode(form);
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.front(), back);
  std::sort(pictures.begin() + 1, pictures.end());
  std::vector<PicturePtr> controls{boxed, shown};
  std::sort(controls.begin(), controls.end());
  EXPECT_EQ(std::vector<PicturePtr>(pictures.begin() + 1, pictures.end()), controls);
  EXPECT_EQ(decodes, 1);  // only the one decoded on purpose
}

}  // namespace
}  // namespace kelmar
