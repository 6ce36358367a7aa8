#include "platform/resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/form_pictures.h"

namespace kelmar {
namespace {

TEST(Resources, FindsAPictureByIdAndType) {
  PicturePtr back = LoadResourcePicture(18, "GIF");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ResourceId, 18);
  EXPECT_EQ(back->Width, 82);
  EXPECT_EQ(back->Height, 103);
  // Type names are matched without regard to case, as resource lookup does.
  EXPECT_EQ(LoadResourcePicture(18, "gif"), back);
}

// Prints the failed checks of this test for the parent process to show,
// and ends with 1 when there were any.
[[noreturn]] void ExitWithTheChecksResult() {
  const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int i = 0; i < result.total_part_count(); ++i) {
    const ::testing::TestPartResult& part = result.GetTestPartResult(i);
    if (part.failed()) {
      std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                   part.message());
    }
  }
  std::fflush(stderr);
  std::_Exit(result.Failed() ? 1 : 0);
}

// Runs the checks in a process of their own, started afresh from this
// binary: the pictures are loaded and decoded once per process, so in one
// run of every test an earlier test may have decoded them already.
void InAFreshProcess(const std::function<void()>& checks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        checks();
        ExitWithTheChecksResult();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Resources, DecodesOnceAndHandsOutTheSamePicture) {
  InAFreshProcess([] {
    PicturePtr first = LoadResourcePicture(240, "GIF");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadResourcePicture(240, "GIF").get(), first.get());
    // Its size is known at once; its pixels wait for their first use.
    EXPECT_GT(first->Width, 0);
    EXPECT_EQ(ResourcePictureDecodes(240, "GIF"), 0);
    EXPECT_EQ(first->Pixels.size(), static_cast<std::size_t>(first->Width) * first->Height);
    EXPECT_EQ(ResourcePictureDecodes(240, "GIF"), 1);
    PicturePtr again = LoadResourcePicture(240, "gif");
    EXPECT_EQ(again->At(0, 0), first->At(0, 0));
    EXPECT_EQ(ResourcePictureDecodes(240, "GIF"), 1);
    EXPECT_EQ(ResourcePictureDecodes(18, "GIF"), 0);
  });
}

TEST(Resources, MissingIdOrTypeGivesNothing) {
  struct Case {
    int Id;
    const char* Type;
  };
  const Case cases[] = {{0, "GIF"},  {2, "GIF"},   {32, "GIF"}, {355, "GIF"}, {-1, "GIF"},
                        {18, "BMP"}, {18, "GIF "}, {18, ""},    {1, "FORMS"}, {99, "FORM"}};
  for (const Case& c : cases) EXPECT_EQ(LoadResourcePicture(c.Id, c.Type), nullptr) << c.Id << " " << c.Type;
  // Asking again gives the same answer.
  EXPECT_EQ(LoadResourcePicture(2, "GIF"), nullptr);
}

TEST(Resources, KeepsTheTwoTypesApart) {
  // Id 1 is the partner mark as "GIF" and the green table as "FORM".
  PicturePtr mark = LoadResourcePicture(1, "GIF");
  PicturePtr table = LoadResourcePicture(1, "FORM");
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(mark->Width, 50);
  EXPECT_EQ(table->Width, 1024);
  EXPECT_EQ(LoadFormPicture(FormPicture::kTableGreen), table);
}

TEST(Resources, HandCursorPointsWithItsFingertip) {
  CursorPtr cursor = HandCursor();
  ASSERT_NE(cursor, nullptr);
  ASSERT_NE(cursor->Picture, nullptr);
  const Picture& p = *cursor->Picture;
  ASSERT_EQ(p.Width, 32);
  ASSERT_EQ(p.Height, 32);
  // The hot spot is on the topmost row the hand covers.
  int top = -1;
  for (int y = 0; y < p.Height && top < 0; ++y)
    for (int x = 0; x < p.Width; ++x)
      if (p.At(x, y) >> 24) top = y;
  EXPECT_EQ(cursor->HotSpotY, top);
  EXPECT_NE(p.At(cursor->HotSpotX, cursor->HotSpotY) >> 24, 0u);
  EXPECT_EQ(p.At(31, 31) >> 24, 0u) << "the hand is cut out";
}

}  // namespace
}  // namespace kelmar
