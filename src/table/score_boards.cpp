/*
 * Fetches, places and toggles two windows over the table, the score board and the hero board. Each
 * fetch centres its window the first time only, as noted by a flag in the table state, and sets
 * the handlers again, replacing the earlier ones. A double click on a hero line loads that hand
 * into the score board and shows it.
 */
#include <string>

#include "platform/forms/constants.h"
#include "shared/numeric.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"
#include "view/score_forms.h"

namespace kelmar {

namespace {

// Over the middle of the table window.
void CentreOnTable(Client& client, Form& board) {
  const MainForm& table = client.Main();
  // With a table 9000 high at top 600 and a board 3000 high, the top becomes 3000 + 600 = 3600.
  board.Top = (table.Height - board.Height) / 2 + table.Top;
  board.Left = (table.Width - board.Width) / 2 + table.Left;
}

// A press on the background moves the board, as a title bar would.
void DragWithLeftButton(Form& board, int button) {
  if (button == kLeftButton) board.BeginSystemMove();
}

void TellBank(Client& client) {
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->setbankstate(2);
}

}  // namespace

Score& ScoreBoard(Client& client) {
  Score& board = client.Get<Score>();
  // Toggling centres again at each showing, so this first placing matters when a double click
  // opens the board; later double clicks keep the place it was dragged to.
  if (!client.Table.ScoreBoardPlaced) {
    CentreOnTable(client, board);
    client.Table.ScoreBoardPlaced = true;
  }
  board.MouseDown = [&board](int button, int, double, double) { DragWithLeftButton(board, button); };
  board.Image1.Click = [&board](int) { board.Hide(); };
  return board;
}

Hero& HeroBoard(Client& client) {
  Hero& hero = client.Get<Hero>();
  if (!client.Table.HeroBoardPlaced) {
    CentreOnTable(client, hero);
    client.Table.HeroBoardPlaced = true;
  }
  hero.MouseDown = [&hero](int button, int, double, double) { DragWithLeftButton(hero, button); };
  hero.Image1.Click = [&hero](int) { hero.Hide(); };
  hero.Grade.DblClick = [&client, &hero](int index) { Hero_LineDblClick(client, hero.Grade[index]); };
  hero.Num.DblClick = [&client, &hero] { Hero_LineDblClick(client, hero.Num); };
  return hero;
}

void ToggleScoreBoard(Client& client) {
  Score& board = ScoreBoard(client);
  if (board.Visible) {
    board.Hide();
  } else {
    // Filled before showing, with the hand numbered by HandsPlayed.
    LoadHandHistory(client, client.Table.HandsPlayed);
    CentreOnTable(client, board);
    board.Show();
  }
  // Sent after hiding as well as after showing.
  TellBank(client);
}

void ToggleHeroBoard(Client& client) {
  Hero& hero = HeroBoard(client);
  if (hero.Visible) {
    hero.Hide();
  } else {
    CentreOnTable(client, hero);
    hero.Show();
  }
  TellBank(client);
}

void Hero_LineDblClick(Client& client, ListBox& list) {
  Score& board = ScoreBoard(client);
  // Hidden while its lines are replaced, then shown and raised above the hero board.
  if (board.Visible) board.Hide();
  // The board keeps each line's hand number with it; no selection gives 0,
  // which shows nothing new.
  LoadHandHistory(client, static_cast<std::int16_t>(list.ItemData(list.ListIndex)));
  board.Show();
  board.ZOrder(kBringToFront);
}

}  // namespace kelmar
