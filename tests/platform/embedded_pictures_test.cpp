// The pictures built into the program: every id the game loads is there with
// its size, nothing else is, and each kind looks the way the table needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "platform/form_pictures.h"
#include "platform/resource_data.h"
#include "platform/resources.h"

namespace kelmar {
namespace {

// Width and height in pixels.
struct Size {
  int Width;
  int Height;
};

// Both ends are included: Range(100, 103) gives 100, 101, 102 and 103. A first above last gives an
// empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Every "GIF" picture with its size.
std::map<int, Size> ExpectedGifSizes() {
  struct Set {
    std::vector<int> Ids;
    Size S;
  };
  // Each suit takes a block of 16 ids, with values 3 to 15 inside it: suit 0 has 3 to 15, suit 1
  // has 19 to 31, suit 3 ends at 63. The gap at 16, 17 and 18 holds the jokers and the card back.
  std::vector<int> faces;
  for (int s = 0; s < 4; ++s)
    for (int v = 3; v <= 15; ++v) faces.push_back(16 * s + v);
  const Set sets[] = {
      {{1}, {50, 45}},                // partner mark
      {faces, {92, 122}},             // card faces
      {{16, 17}, {92, 122}},          // jokers
      {{18}, {82, 103}},              // card back
      {Range(100, 103), {57, 13}},    // phrase buttons
      {{150, 151}, {48, 30}},         // send pair
      {Range(152, 169), {55, 31}},    // toolbar
      {Range(170, 173), {70, 29}},    // OK, cancel
      {Range(174, 177), {64, 26}},    // switches and table colours
      {Range(178, 186), {66, 38}},    // play, hint, pass
      {Range(187, 192), {62, 25}},    // sort, last trick, restore
      {{232, 235, 238}, {131, 102}},  // pass bubbles
      {Range(240, 259), {85, 90}},    // avatars
      {Range(280, 282), {70, 29}},    // ready marks
      {Range(283, 300), {43, 24}},    // small toolbar
      {Range(301, 354), {72, 95}},    // small card faces and jokers
      {Range(360, 365), {72, 38}},    // places
      {{400, 401}, {55, 31}},         // warehouse button
  };
  // An id listed in two sets would silently keep the size of the later one, so the sets must not
  // overlap.
  std::map<int, Size> sizes;
  for (const Set& set : sets)
    for (int id : set.Ids) sizes[id] = set.S;
  return sizes;
}

TEST(EmbeddedPictures, EveryGifIdIsThereWithItsSize) {
  for (auto [id, size] : ExpectedGifSizes()) {
    PicturePtr p = LoadResourcePicture(id, "GIF");
    // ASSERT rather than EXPECT, because the next lines read through the pointer.
    ASSERT_NE(p, nullptr) << id;
    EXPECT_EQ(p->Width, size.Width) << id;
    EXPECT_EQ(p->Height, size.Height) << id;
  }
}

TEST(EmbeddedPictures, BackFansGrowFromOneCardOnly) {
  // A fan of n backs at 259 + n: 78 x 103 for one card, growing towards
  // 230 x 169; only one to five cards are ever shown.
  PicturePtr previous;
  for (int id = 260; id <= 264; ++id) {
    PicturePtr p = LoadResourcePicture(id, "GIF");
    ASSERT_NE(p, nullptr) << id;
    // Only the first fan has an exact size. Each later one must be strictly wider than the one
    // before, while its height may stay the same.
    if (!previous) {
      EXPECT_EQ(p->Width, 78);
      EXPECT_EQ(p->Height, 103);
    } else {
      EXPECT_GT(p->Width, previous->Width) << id;
      EXPECT_GE(p->Height, previous->Height) << id;
    }
    EXPECT_LE(p->Width, 230);
    EXPECT_LE(p->Height, 169);
    previous = p;
  }
}

// The reverse of the size test: it walks what is embedded and looks each entry up, so a picture
// added without a row in ExpectedGifSizes fails here.
TEST(EmbeddedPictures, NothingIsEmbeddedThatNoTableNames) {
  const std::map<int, Size> gif = ExpectedGifSizes();
  for (const EmbeddedResource& r : EmbeddedResources()) {
    const std::string_view type = r.Type;
    if (type == "GIF") {
      // The back fans 260 to 264 have no row in the size table, because their own test checks how
      // they grow, so they are let through by range.
      bool known = gif.count(r.Id) > 0 || (r.Id >= 260 && r.Id <= 264);
      EXPECT_TRUE(known) << "GIF " << r.Id;
    } else {
      // Window pictures are only checked for their type here; their number is compared with the
      // size list in the window picture test.
      EXPECT_EQ(type, "FORM") << r.Id;
    }
  }
}

// Pixels are 0xAARRGGBB: alpha in the top byte, then red, green and blue.
std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }
int Red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
int Green(std::uint32_t argb) { return (argb >> 8) & 0xFF; }
int Blue(std::uint32_t argb) { return argb & 0xFF; }
// Largest channel minus smallest, so any grey gives 0. For 0xFFC83C28 the channels are 200, 60 and
// 40, which gives 160. Alpha plays no part.
int Spread(std::uint32_t argb) {
  return std::max({Red(argb), Green(argb), Blue(argb)}) - std::min({Red(argb), Green(argb), Blue(argb)});
}

// Spread and Light hold running sums while LookOf scans and become means at its end; the two
// counts stay totals.
struct Look {
  int Opaque = 0;
  int RedInk = 0;     // clearly red pixels: hearts, diamonds
  double Spread = 0;  // mean colourfulness
  // Mean of red + green + blue, so it runs from 0 to 765, not to 255.
  double Light = 0;   // mean brightness
};

// The opaque pixels at least `inset` from the edge.
Look LookOf(const Picture& p, int inset = 0) {
  Look look;
  // The inset is cut from all four sides: a 92 x 122 card with inset 3 is scanned over 86 x 116
  // pixels. An inset of half the picture or more scans nothing.
  for (int y = inset; y < p.Height - inset; ++y) {
    for (int x = inset; x < p.Width - inset; ++x) {
      const std::uint32_t c = p.At(x, y);
      // Only fully transparent pixels are skipped; a partly transparent one counts as much as a
      // solid one.
      if (Alpha(c) == 0) continue;
      ++look.Opaque;
      // A pixel of 200, 60, 40 counts as red ink; 200, 100, 40 does not, as its green is too high.
      if (Red(c) > 150 && Green(c) < 90 && Blue(c) < 90) ++look.RedInk;
      look.Spread += Spread(c);
      look.Light += Red(c) + Green(c) + Blue(c);
    }
  }
  // With no pixel counted the means stay 0 instead of dividing by zero.
  if (look.Opaque > 0) {
    look.Spread /= look.Opaque;
    look.Light /= look.Opaque;
  }
  return look;
}

// EXPECT records a missing picture but does not leave the function, so null can be returned.
PicturePtr Gif(int id) {
  PicturePtr p = LoadResourcePicture(id, "GIF");
  EXPECT_NE(p, nullptr) << id;
  return p;
}

TEST(EmbeddedPictures, CardsHaveCutCornersAndTheirSuitsColour) {
  for (int s = 0; s < 4; ++s) {
    const bool red = s == 0 || s == 2;  // diamonds, hearts
    for (int v = 3; v <= 15; ++v) {
      // Small faces run 13 to a suit, with values 14 and 15 placed before 3. In suit 0, 14 gives
      // 301, 15 gives 302, 3 gives 303 and 13 gives 313; suit 3 ends at 352, just before the small
      // jokers 353 and 354.
      const int small = v <= 13 ? 300 + 13 * s + v : 287 + 13 * s + v;
      for (int id : {16 * s + v, small}) {
        PicturePtr p = Gif(id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Alpha(p->At(0, 0)), 0u) << id << " corner";
        EXPECT_EQ(Alpha(p->At(p->Width - 1, p->Height - 1)), 0u) << id << " corner";
        EXPECT_NE(Alpha(p->At(p->Width / 2, p->Height / 2)), 0u) << id << " middle";
        // The inset of 3 keeps the card's border out of the red count. A black suit must have no
        // red pixel at all inside it.
        const Look look = LookOf(*p, 3);
        if (red)
          EXPECT_GT(look.RedInk, 60) << id;
        else
          EXPECT_EQ(look.RedInk, 0) << id;
      }
    }
  }
  for (int id : {18, 16, 17, 353, 354}) EXPECT_EQ(Alpha(Gif(id)->At(0, 0)), 0u) << id;
}

TEST(EmbeddedPictures, SmallJokerIsBlackAndWhiteBigJokerInColour) {
  // Each pair is one joker in its large and its small size. The limits 6 and 15 leave a gap, so a
  // faintly tinted picture fails both tests.
  for (int id : {16, 353}) EXPECT_LT(LookOf(*Gif(id), 4).Spread, 6) << id;
  for (int id : {17, 354}) EXPECT_GT(LookOf(*Gif(id), 4).Spread, 15) << id;
}

TEST(EmbeddedPictures, HoverPicturesAreLitAndDisabledOnesGrey) {
  struct Pair {
    int Normal;
    int Other;
  };
  std::vector<Pair> hover = {{170, 171}, {172, 173}, {178, 179}, {181, 182},
                             {184, 185}, {100, 102}, {101, 103}, {400, 401}};
  // Here the hover picture follows its normal one: 150 and 151 up to 168 and 169, then 283 and 284
  // up to 299 and 300.
  for (int n = 150; n <= 168; n += 2) hover.push_back({n, n + 1});
  for (int n = 283; n <= 299; n += 2) hover.push_back({n, n + 1});
  // The margin of 20 is on the 0 to 765 scale, about 7 per channel on average.
  for (const Pair& pair : hover)
    EXPECT_GT(LookOf(*Gif(pair.Other)).Light, LookOf(*Gif(pair.Normal)).Light + 20)
        << pair.Other << " lights " << pair.Normal;

  // 178, 181 and 184 are in the hover list too: those buttons have three pictures, normal, hover
  // and disabled.
  const Pair disabled[] = {{178, 180}, {181, 183}, {184, 186}, {187, 188}, {189, 190}, {191, 192}};
  for (const Pair& pair : disabled) {
    EXPECT_LT(LookOf(*Gif(pair.Other)).Spread, 12) << pair.Other << " is grey";
    EXPECT_GT(LookOf(*Gif(pair.Normal)).Spread, 40) << pair.Normal << " is coloured";
  }
}

// The inner loop starts at a + 1, so no avatar is compared with itself and each of the 190 pairs
// is compared once.
TEST(EmbeddedPictures, AvatarsAreAllDifferent) {
  for (int a = 240; a <= 259; ++a)
    for (int b = a + 1; b <= 259; ++b) EXPECT_NE(Gif(a)->Pixels, Gif(b)->Pixels) << a << " " << b;
}

TEST(EmbeddedPictures, EveryWindowPictureIsThereWithItsSize) {
  struct Case {
    FormPicture Id;
    Size S;
  };
  using F = FormPicture;
  const Case cases[] = {
      {F::kTableGreen, {1024, 768}},
      {F::kTableBlue, {1024, 768}},
      {F::kTableSmall, {800, 600}},
      {F::kTopPanel, {1024, 96}},
      {F::kBottomPanel, {1024, 117}},
      {F::kSeatFrame, {86, 85}},
      {F::kLocationPanel, {394, 39}},
      {F::kClock, {81, 38}},
      {F::kWildFrame, {80, 107}},
      {F::kWealthBadge, {80, 29}},
      {F::kMascot, {82, 80}},
      {F::kShuffleBar, {185, 35}},
      {F::kHandCursor, {32, 32}},
      {F::kSkin, {46, 220}},
      {F::kWindowIcon, {32, 32}},
      {F::kCloseNormal, {16, 16}},
      {F::kCloseHover, {16, 16}},
      {F::kClosePressed, {16, 16}},
      {F::kMinimizeNormal, {16, 16}},
      {F::kMinimizeHover, {16, 16}},
      {F::kMinimizePressed, {16, 16}},
      {F::kExitBackground, {320, 180}},
      {F::kTalkBackground, {320, 180}},
      {F::kPhraseBackground, {320, 180}},
      {F::kSettingsBackground, {220, 330}},
      {F::kInfoBackground, {220, 330}},
      {F::kScoreBackground, {750, 450}},
      {F::kHeroBackground, {750, 500}},
      {F::kInvalidPlayBackground, {178, 63}},
      {F::kSettingsMusic, {91, 35}},
      {F::kSettingsSystemSound, {91, 35}},
      {F::kSettingsFunctionSound, {91, 35}},
      {F::kSettingsTableColour, {91, 35}},
      {F::kBackToLobby, {70, 29}},
      {F::kViewTable, {70, 29}},
      {F::kSpeakBoxSeat0, {174, 92}},
      {F::kSpeakBoxSeat1, {198, 92}},
      {F::kSpeakBoxUp, {208, 104}},
      {F::kSpeakBoxSeat5, {208, 104}},
  };
  // The loop below checks only the pictures listed above, so the count catches an embedded window
  // picture that has no row.
  int formCount = 0;
  for (const EmbeddedResource& r : EmbeddedResources()) formCount += std::string_view(r.Type) == "FORM";
  EXPECT_EQ(formCount, static_cast<int>(std::size(cases))) << "a window picture without a size here";
  for (const Case& c : cases) {
    PicturePtr p = LoadFormPicture(c.Id);
    ASSERT_NE(p, nullptr) << static_cast<int>(c.Id);
    EXPECT_EQ(p->Width, c.S.Width) << static_cast<int>(c.Id);
    EXPECT_EQ(p->Height, c.S.Height) << static_cast<int>(c.Id);
  }
}

// One pixel with alpha below 0xFF is enough to fail. A picture without pixels would pass, as
// all_of is true for an empty range.
bool FullyOpaque(const Picture& p) {
  return std::all_of(p.Pixels.begin(), p.Pixels.end(), [](std::uint32_t c) { return Alpha(c) == 0xFF; });
}

TEST(EmbeddedPictures, WindowPicturesCoverWhatTheyShould) {
  // Backgrounds fill their window; the frame bitmap has no transparency.
  for (FormPicture id :
       {FormPicture::kTableGreen, FormPicture::kTableBlue, FormPicture::kTableSmall, FormPicture::kTopPanel,
        FormPicture::kBottomPanel, FormPicture::kSkin, FormPicture::kExitBackground,
        FormPicture::kTalkBackground, FormPicture::kSettingsBackground, FormPicture::kScoreBackground})
    EXPECT_TRUE(FullyOpaque(*LoadFormPicture(id))) << static_cast<int>(id);
  // The wild-card frame lets the card show through.
  PicturePtr frame = LoadFormPicture(FormPicture::kWildFrame);
  // The frame is 80 x 107, so (40, 53) is its middle, which must be clear, and (40, 1) lies on its
  // top edge, which must be drawn.
  EXPECT_EQ(Alpha(frame->At(40, 53)), 0u);
  EXPECT_NE(Alpha(frame->At(40, 1)), 0u);
  // Each bubble: its top-left pixel outside, a window for the text inside.
  for (int seat = 0; seat < 6; ++seat) {
    PicturePtr bubble = LoadFormPicture(kSpeakBoxPictures[static_cast<std::size_t>(seat)]);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Alpha(bubble->At(0, 0)), 0u) << seat;
    EXPECT_EQ(Alpha(bubble->At(bubble->Width - 1, 0)), 0u) << seat;
    // The sample lies 4 pixels below the middle: (87, 50) in a bubble of 174 x 92. It must be
    // opaque white, not merely light.
    EXPECT_EQ(bubble->At(bubble->Width / 2, bubble->Height / 2 + 4), 0xFFFFFFFFu) << seat;
  }
}

}  // namespace
}  // namespace kelmar
