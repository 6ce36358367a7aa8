/*
 * Checks what pictures do to the controls that show them: the sizes they impose, loading by
 * resource number, the painted parts a form keeps, and the classification of pixel alpha. The
 * shared form mixes containers measured in twips and in pixels, so a picture's pixel size has to
 * be converted to the unit of the container. The loading tests install a map as the picture
 * source, which LoadResPicture asks before it touches the target.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>

#include "forms_test_pictures.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/load_res_picture.h"
#include "platform/forms/picture_box.h"

namespace kelmar {
namespace {

struct PictureForm : Form {
  PictureBox Table{*this};  // measured in pixels
  Image InTwips{*this};     // the form itself is measured in twips
  Image Button{Table};
  Image Card{Table};
  Label Caption{Table};
  PictureBox Splash{*this};

  PictureForm() {
    Table.ScaleMode = kScalePixels;
    Card.Stretch = true;
    Card.Width = 90;
    Card.Height = 120;
  }
};

TEST(FormsPictures, AnImageThatDoesNotStretchTakesThePicturesSize) {
  PictureForm form;
  // A size written first shows that the picture overrides it: 60 by 30 becomes 55 by 31.
  form.Button.Width = 60;
  form.Button.Height = 30;
  form.Button.Picture = SolidPicture(55, 31);
  form.InTwips.Picture = SolidPicture(16, 16);
  form.Card.Picture = SolidPicture(92, 122);

  EXPECT_EQ(form.Button.Width, 55);
  EXPECT_EQ(form.Button.Height, 31);
  EXPECT_EQ(form.InTwips.Width, 16 * kTwipsPerPixel);
  EXPECT_EQ(form.InTwips.Height, 16 * kTwipsPerPixel);
  EXPECT_EQ(form.Card.Width, 90);
  EXPECT_EQ(form.Card.Height, 120);

  // This has to act like assigning the picture itself, with the resizing that goes with it. If
  // only the stored value were copied, the width would stay 55.
  form.Button.Picture = form.Card.Picture;  // one picture property to another
  EXPECT_EQ(form.Button.Width, 92);
}

TEST(FormsPictures, AnAutoSizingPictureBoxTakesThePicturesSize) {
  PictureForm form;
  form.Splash.AutoSize = true;
  form.Splash.Picture = SolidPicture(208, 104);
  EXPECT_EQ(form.Splash.Width, 208 * kTwipsPerPixel);
  EXPECT_EQ(form.Splash.Height, 104 * kTwipsPerPixel);
  // AutoSize is not turned on for this box, so it keeps 1024 under a picture 800 pixels wide.
  form.Table.Width = 1024;
  form.Table.Picture = SolidPicture(800, 600);
  EXPECT_EQ(form.Table.Width, 1024);
}

class LoadResPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPictureSource([this](int id, std::string_view type) -> PicturePtr {
      // A null picture is how the source reports that it has nothing for this number and type.
      if (type != "GIF") return nullptr;
      auto it = pictures.find(id);
      return it == pictures.end() ? nullptr : it->second;
    });
  }
  // The installed source captures this fixture, so it must be replaced before the fixture is
  // destroyed. Left in place, a later load would call into a dead object.
  void TearDown() override { SetPictureSource({}); }

  // Each number is given as the key and again inside the picture, so a test can tell from
  // ResourceId which picture arrived.
  std::map<int, PicturePtr> pictures{{178, SolidPicture(66, 38, 0xFF00FF00, 178)},
                                     {400, SolidPicture(55, 31, 0xFF0000FF, 400)}};
  PictureForm form;
};

TEST_F(LoadResPictureTest, PutsThePictureOnTheTarget) {
  EXPECT_TRUE(LoadResPicture(178, "GIF", form.Button));
  EXPECT_EQ(form.Button.Picture->ResourceId, 178);
  EXPECT_EQ(form.Button.Width, 66);
  EXPECT_TRUE(LoadResPicture(400, "GIF", form.Table));
  EXPECT_EQ(form.Table.Picture->ResourceId, 400);
  EXPECT_TRUE(LoadResPicture(400, "GIF", static_cast<Form&>(form)));
  EXPECT_EQ(form.Picture->ResourceId, 400);
}

TEST_F(LoadResPictureTest, AFailedLoadLeavesTheTargetAsItWas) {
  ASSERT_TRUE(LoadResPicture(178, "GIF", form.Button));
  const PicturePtr before = form.Button.Picture;
  // The load made the width 66. Writing 60 afterwards exposes a failed load that assigns the old
  // picture again, since that would bring back 66.
  form.Button.Width = 60;

  EXPECT_FALSE(LoadResPicture(999, "GIF", form.Button));
  EXPECT_FALSE(LoadResPicture(400, "BMP", form.Button));
  EXPECT_FALSE(LoadResPicture(400, "GIF", form.Caption));  // a label has no picture

  EXPECT_EQ(form.Button.Picture, before);
  EXPECT_EQ(form.Button.Width, 60);
}

TEST_F(LoadResPictureTest, LoadPictureClearsAPicture) {
  ASSERT_TRUE(LoadResPicture(178, "GIF", form.Button));
  form.Button.Picture = LoadPicture();
  EXPECT_EQ(form.Button.Picture, nullptr);
  // Clearing does not shrink the image; it keeps the size taken from the last picture.
  EXPECT_EQ(form.Button.Width, 66);
}

TEST(FormsPersistentImage, PaintedPartsAreKeptInPixelsUntilClearedOrANewPicture) {
  PictureForm form;  // twips, as the table window
  const PicturePtr skin = SolidPicture(46, 220);
  // These arguments are in twips and are stored in pixels, at 15 twips each: 15480 becomes 1032,
  // 120 becomes 8, 300 becomes 20 and the source offset 570 becomes 38. Source and destination are
  // both converted.
  form.PaintPicture(skin, 15600 - 120, 0, 120, 300, 570, 0, 120, 300);
  // The box measures in pixels, so 1024 stays as it is. Without a source rectangle the whole
  // picture is used, here 46 by 220.
  form.Table.PaintPicture(skin, 0, 0, 1024, 768);

  ASSERT_EQ(form.PaintedImage().size(), 1u);
  const PaintOp& corner = form.PaintedImage()[0];
  EXPECT_EQ(corner.Source, skin);
  EXPECT_EQ(corner.DestX, 1032);
  EXPECT_EQ(corner.DestY, 0);
  EXPECT_EQ(corner.DestWidth, 8);
  EXPECT_EQ(corner.DestHeight, 20);
  EXPECT_EQ(corner.SrcX, 38);
  EXPECT_EQ(corner.SrcWidth, 8);
  EXPECT_EQ(corner.SrcHeight, 20);

  ASSERT_EQ(form.Table.PaintedImage().size(), 1u);
  const PaintOp& whole = form.Table.PaintedImage()[0];
  EXPECT_EQ(whole.DestWidth, 1024);
  EXPECT_EQ(whole.SrcWidth, 46);
  EXPECT_EQ(whole.SrcHeight, 220);

  form.Cls();
  EXPECT_TRUE(form.PaintedImage().empty());
  // Assigning Picture drops the painted parts even when the new value is empty.
  form.Table.Picture = LoadPicture();
  EXPECT_TRUE(form.Table.PaintedImage().empty());
}

}  // namespace
}  // namespace kelmar

namespace kelmar {
namespace {

// How a picture's pixels use their alpha decides how it is drawn; for
// decoded pixels it is worked out once, on the thread that decodes.
TEST(FormsPictures, AlphaUseOfGivenDecodedAndChangedPixels) {
  using Alpha = PixelBuffer::Alpha;
  struct Case {
    const char* Name;
    PixelBuffer::Values Pixels;
    Alpha Expected;
  };
  // Premultiplied colour cannot exceed its alpha, so a wholly transparent pixel has to be
  // 0x00000000, and 0x00102030 falls under Other. A partly transparent pixel gives Other even if
  // its channels stay below its alpha, as in 0x80102030. A buffer without pixels counts as opaque.
  const Case cases[] = {
      {"all opaque", {0xFF102030u, 0xFF000000u}, Alpha::Opaque},
      {"none", {}, Alpha::Opaque},
      {"opaque and wholly transparent", {0xFF102030u, 0x00000000u}, Alpha::Premultiplied},
      {"transparent with a colour", {0xFF102030u, 0x00102030u}, Alpha::Other},
      {"half transparent", {0x80102030u, 0xFF102030u}, Alpha::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PixelBuffer given;
    given = c.Pixels;
    EXPECT_EQ(given.AlphaUse(), c.Expected);
    EXPECT_EQ(PixelBuffer::AlphaUseOf(c.Pixels), c.Expected);
    int decodes = 0;
    PixelBuffer lazy([&] {
      ++decodes;
      return c.Pixels;
    });
    // The join makes sure that decoding has finished before the result is read here. The count of
    // 1 then shows that asking for the alpha use does not decode again.
    std::thread([&lazy] { lazy.Get(); }).join();
    EXPECT_EQ(lazy.AlphaUse(), c.Expected);
    EXPECT_EQ(decodes, 1);
  }

  // Pixels changed after their decoding are looked at as they are now.
  PixelBuffer changed([] { return PixelBuffer::Values{0xFF102030u, 0xFF405060u}; });
  // Asked once before the change, so that an answer the buffer may have kept would show up as
  // stale below.
  EXPECT_EQ(changed.AlphaUse(), Alpha::Opaque);
  changed[1] = 0x80405060u;
  EXPECT_EQ(changed.AlphaUse(), Alpha::Other);
  changed[1] = 0;
  EXPECT_EQ(changed.AlphaUse(), Alpha::Premultiplied);
}

}  // namespace
}  // namespace kelmar
