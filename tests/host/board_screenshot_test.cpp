// The two result boards as the window draws them after a round of three
// hands. With KELMAR_SCREENSHOT_DIR set the pictures are also written there
// (score-board.png, hero-board.png), which is how the ones in docs/ are made.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>

#include "client/dispatch_fixture.h"
#include "host/form_screenshot.h"
#include "support/result_rows.h"
#include "view/score_forms.h"

namespace kelmar {
namespace {

using test::HandOutcomes;
using test::SeatOutcome;

class BoardScreenshot : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    SeatTable(0);
    for (int hand = 1; hand <= 3; ++hand) {
      HandOutcomes outcomes;
      for (int s = 0; s < kSeatCount; ++s) {
        const bool won = (s % 2 == 0) == (hand != 2);
        SeatOutcome& o = outcomes[static_cast<std::size_t>(s)];
        o = {.Hand = static_cast<std::uint8_t>(won ? 1 : 2),
             .FinalSign = static_cast<std::uint8_t>(won ? 1 : 0),
             .Final = 100,
             .Place = static_cast<std::uint8_t>(won ? s / 2 + 1 : s / 2 + 4),
             .CardsLeft = static_cast<std::uint8_t>(won ? 0 : 3)};
        if (hand == 3) {
          o.Round = won ? 1 : 2;
          o.Final = 200;
          o.TotalSign = o.FinalSign;
          o.Total = 100;
          o.Text = won ? "本局获胜" : "本局落败";
        }
      }
      for (const NetMessage& row : test::SixResultRows(outcomes)) Dispatch(row);
    }
  }

  // Keeps the picture where the environment asks; the file name is fixed.
  static void Keep(kelmar::Form& form, const char* name) {
    const char* dir = std::getenv("KELMAR_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == 0) return;
    EXPECT_TRUE(SaveFormScreenshot(form, QString::fromLocal8Bit(dir) + "/" + name));
  }

  // Pixels of the list's background colour inside the list's box.
  static int ListPixels(const QImage& image, const ListBox& list) {
    int n = 0;
    for (int y = static_cast<int>(list.Top); y < static_cast<int>(list.Top + list.Height); ++y) {
      for (int x = static_cast<int>(list.Left); x < static_cast<int>(list.Left + list.Width); ++x) {
        n += image.pixelColor(x, y) == QColor(255, 192, 128) ? 1 : 0;
      }
    }
    return n;
  }
};

TEST_F(BoardScreenshot, TheScoreBoardShowsTheLastHandInItsColumns) {
  Score& board = client->Get<Score>();
  ASSERT_EQ(board.State[0].ListCount(), 10);
  const QImage image = RenderFormToImage(board);
  EXPECT_EQ(image.width(), 750);
  EXPECT_EQ(image.height(), 448);
  // Text covers part of each list's orange.
  const int area = static_cast<int>(board.State[0].Width * board.State[0].Height);
  const int orange = ListPixels(image, board.State[0]);
  EXPECT_GT(orange, area / 2);
  EXPECT_LT(orange, area);
  Keep(board, "score-board.png");
}

TEST_F(BoardScreenshot, TheHeroBoardShowsEveryHandAndTheRoundsTotals) {
  Hero& hero = client->Get<Hero>();
  ASSERT_EQ(hero.Num.ListCount(), 4);
  ASSERT_EQ(hero.sunScore[0].Caption, "200");
  const QImage image = RenderFormToImage(hero);
  EXPECT_EQ(image.width(), 750);
  EXPECT_EQ(image.height(), 499);
  const int area = static_cast<int>(hero.Grade[0].Width * hero.Grade[0].Height);
  const int orange = ListPixels(image, hero.Grade[0]);
  EXPECT_GT(orange, area / 2);
  EXPECT_LT(orange, area);
  Keep(hero, "hero-board.png");
}

}  // namespace
}  // namespace kelmar
