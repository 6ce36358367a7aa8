/*
 * Gathers the result rows of a hand and, on the sixth, turns them into the score board, the
 * running totals and the table's next state. ShowHandResult files a row under the seat's position
 * relative to the own seat and counts it. DrawBoard then writes the opening lines, runs SeatPass
 * for the seats in order and goes on to countdown, sound and history. SeatPass passes a final
 * amount by reference to EndRoundForSeat or GoOnForSeat, which may add plug-in winnings, and books
 * it into the player's coins afterwards. The row count and the plug-in data are reset once used.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "play/play.h"
#include "shared/messages/fields.h"
#include "shared/messages/result.h"
#include "shared/seats.h"
#include "shared/text.h"
#include "social/social.h"
#include "state/client.h"
#include "table/faces.h"
#include "table/table.h"
#include "transport/message_text.h"
#include "view/main_form.h"
#include "view/score_forms.h"

namespace kelmar {

namespace {

constexpr std::uint8_t kSeatBits = 0x3F;
constexpr std::int16_t kRowsOfABoard = 6;
constexpr int kHandNumberWidth = 6;
constexpr int kColourTailChars = 8;
constexpr Colour kMostColour = 0xFFFFFF;
constexpr const char* kResultSound = "/../common/pk/sys150.wav";
constexpr const char* kContinueLine = "请点击【继续】按钮继续游戏！";
constexpr const char* kStartsSoonLine = "游戏将在15秒内开始";
constexpr const char* kNotSavedLine = "本盘战绩未能保存";
constexpr const char* kCoins = "金币";
constexpr const char* kGoldBars = "金条";

// Where the remaining cards of relative seats 1..5 lie, in design pixels.
struct CardSpot {
  double X;
  double Y;
};
// Seat 0 has a mere placeholder, because SeatPass shows left cards just for seats above 0.
constexpr std::array<CardSpot, kSeatCount> kCardSpots{
    {{0, 0}, {100, 370}, {100, 160}, {475, 130}, {712, 160}, {712, 360}}};

// The own seat becomes 0 and the others follow round the table. Adding kSeatCount keeps the sum
// from going negative: with six seats, seat 1 seen from own seat 4 is (1 + 6 - 4) % 6 = 3.
int RelativeSeatOf(const Client& client, const NetMessage& row) {
  const int seat = SeatFromBit(row.SeatBit() & kSeatBits);
  const int own = SeatFromBit(client.Play.custom[0].seat);
  return (seat + kSeatCount - own) % kSeatCount;
}

std::string Amount(std::uint64_t amount) { return AmountText(msg::AmountAsDouble(amount)); }

ControlArray<Image>& CardRow(MainForm& form, int rel) {
  switch (rel) {
    case 1:
      return form.cardImage1;
    case 2:
      return form.cardImage2;
    case 3:
      return form.cardImage3;
    case 4:
      return form.cardImage4;
    default:
      return form.cardImage5;
  }
}

// A code is suit * 16 plus a rank. Values 16, 17 and 18 move to ranks 3, 16 and 17: for suit 2
// they give 35, 48 and 49, while value 10 gives 42. The result is not checked here; ShowLeftCards
// asks IsDrawableCardCode.
int LeftCardCode(const WireCard& card) {
  const int suit = SeatFromBit(card.SuitBit & 0x0F);
  switch (card.Value) {
    case 16:
      return suit * 16 + 3;
    case 17:
      return suit * 16 + 16;
    case 18:
      return suit * 16 + 17;
    default:
      return suit * 16 + card.Value;
  }
}

// The cards a seat still held, face up where its hand lay. A card whose
// code has no picture is left out: the server's bytes never close the
// table.
void ShowLeftCards(Client& client, int rel, const msg::HandResultRow& row) {
  MainForm& form = client.Main();
  const double scaleX = client.Connection.ScaleX;
  const double scaleY = client.Connection.ScaleY;
  const CardSpot spot = kCardSpots[static_cast<std::size_t>(rel)];
  // The more cards are left, the further right the row starts: for seat 1 with five cards it is
  // 100 + (0.55 + 0.39) * 90 = 184.6 design pixels, which is then scaled.
  const double firstLeft = (spot.X + (0.11 * row.CardsLeft + 0.39) * 90) * scaleX;
  // CardsLeft may exceed a hand, so kHandSize limits the index as well.
  for (int j = 0; j < row.CardsLeft && j < kHandSize; ++j) {
    const int code = LeftCardCode(row.LeftCards[static_cast<std::size_t>(j)]);
    // A skipped card leaves a gap in the row, since the left edge is worked out from j.
    if (!IsDrawableCardCode(code)) continue;
    ShowCardPicture(client, rel, j, code);
    Image& card = CardRow(form, rel)[j];
    card.Left = firstLeft + j * 0.22 * form.cardImage1[0].Width * scaleX;
    card.Top = spot.Y * scaleY;
    card.Width = 80 * scaleX;
    card.Height = 108 * scaleY;
    card.Stretch = true;
    card.Visible = true;
    // Raised in order, so a later card overlaps the one before it.
    card.ZOrder(kBringToFront);
  }
}

// The number at the end of a plug-in item: decimal, or hexadecimal after
// "&H"; none when those characters are no number.
std::optional<Colour> ColourOf(std::string_view tail) {
  while (!tail.empty() && tail.front() == ' ') tail.remove_prefix(1);
  int base = 10;
  if (tail.size() >= 2 && tail[0] == '&' && (tail[1] == 'H' || tail[1] == 'h')) {
    base = 16;
    tail.remove_prefix(2);
  }
  if (tail.empty()) return std::nullopt;
  // ShowPluginLines passes at most eight characters, so the 64-bit value cannot overflow before
  // the range check. "&H0000FF" gives 255.
  std::uint64_t value = 0;
  for (char c : tail) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  if (value > kMostColour) return std::nullopt;
  return static_cast<Colour>(value);
}

// Byte offset of the last n characters of a UTF-8 text, 0 when it is shorter.
std::size_t LastCharsStart(std::string_view utf8, std::size_t n) {
  // Characters are counted, not bytes, so that a cut does not split a Chinese character. For
  // "金币&H0000FF" and n = 8 there are ten starts, and starts[2] is byte 6.
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < utf8.size(); at += Utf8CharLen(utf8, at)) starts.push_back(at);
  return starts.size() < n ? 0 : starts[starts.size() - n];
}

// The plug-in's lines of the seat on its upper list; false when it has none.
bool ShowPluginLines(Client& client, int rel, ListBox& upper) {
  // Items are parted by '|', and the last eight characters of an item may name a colour:
  // "金币&H0000FF" adds the line "金币" and sets colour 255. The colour belongs to the whole list, so
  // the last valid one stays.
  const std::string& lines = client.Social.ScoreInfoLines[static_cast<std::size_t>(rel)];
  if (lines.empty()) return false;
  upper.AddItem("");
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = lines.find('|', start);
    const std::string_view item =
        std::string_view(lines).substr(start, bar == std::string::npos ? bar : bar - start);
    const std::size_t tail = LastCharsStart(item, kColourTailChars);
    const bool hasTail = CharCount(item) >= static_cast<std::size_t>(kColourTailChars);
    if (const std::optional<Colour> colour = ColourOf(item.substr(tail))) upper.ForeColor = *colour;
    // An item of eight or more characters loses its tail even when that is no colour; a shorter
    // one is shown whole.
    upper.AddItem(std::string(hasTail ? item.substr(0, tail) : item));
    // The text after the last bar is an item too, even when empty, so the loop ends after adding
    // it.
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  upper.AddItem("");
  return true;
}

// Called once a seat's lines and amount are used, so that the next hand does not show or pay them
// again. ScoreInfoItems is emptied as a whole, while the lines and amounts of other seats stay for
// their own pass.
void EmptyPluginData(Client& client, int rel) {
  SocialState& s = client.Social;
  s.ScoreInfoAmounts[static_cast<std::size_t>(rel)] = 0;
  s.ScoreInfoLines[static_cast<std::size_t>(rel)].clear();
  for (auto& items : s.ScoreInfoItems) items.fill("");
}

double& TotalScore(Client& client, int rel) {
  return client.Table.SeatTotalScore[static_cast<std::size_t>(rel)];
}

void ShowTotal(Client& client, int rel) {
  client.Get<Hero>().sunScore[rel].Caption = AmountText(TotalScore(client, rel));
}

// The round is over for this seat: its subtotal, total, result text, final
// amount and the round's outcome; the tallies start again.
void EndRoundForSeat(Client& client, int rel, const msg::HandResultRow& row, double& finalAmount) {
  // finalAmount goes in and out: a gain grows by the plug-in amount here, and SeatPass then books
  // the grown value into Coins.
  Score& board = client.Get<Score>();
  ListBox& upper = board.State[rel];
  ListBox& lower = board.State[rel + kSeatCount];
  ListBox& grade = client.Get<Hero>().Grade[rel];
  const bool positive = row.FinalSign == msg::HandResultRow::kPositive;

  if (client.Connection.WealthMultiple != 0) {
    upper.AddItem((positive ? "小计:" : "小计:-") + Amount(row.Subtotal) + kCoins);
    upper.AddItem("财富加倍 ×" + client.Table.HandWealthText);
    upper.AddItem(row.CoinCap != 0 ? "金币封顶" : " ");
  }
  // A zero total gets no minus sign, even when its sign field is not the positive one.
  if (row.TotalSign == msg::HandResultRow::kPositive) {
    upper.AddItem("总分：" + Amount(row.TotalAmount) + kCoins);
  } else if (row.TotalAmount == 0) {
    upper.AddItem("总分： " + Amount(row.TotalAmount) + kCoins);
  } else {
    upper.AddItem("总分：- " + Amount(row.TotalAmount) + kCoins);
  }
  upper.AddItem("-----------");
  upper.AddItem("");
  upper.AddItem(row.ResultText);
  upper.AddItem("");
  if (positive) {
    upper.AddItem("总分：" + AmountText(finalAmount) + kCoins);
  } else {
    const std::string line = "总分：- " + AmountText(finalAmount) + kCoins;
    upper.AddItem(line);
    lower.AddItem(line);
  }

  // Black comes first, since ShowPluginLines may then set a colour of its own.
  upper.ForeColor = kBlack;
  if (ShowPluginLines(client, rel, upper)) {
    // Plug-in winnings raise a seat's gain; they never add to a loss.
    const double extra = client.Social.ScoreInfoAmounts[static_cast<std::size_t>(rel)];
    if (positive) {
      // A gain of 100 with 20 extra becomes 120 in the lines below, the total and the coins. The
      // upper list still reads 100, as its line was added before.
      finalAmount += extra;
    } else {
      // A loss keeps its amount, so the extra is credited here on its own: 100 lost with 20 extra
      // changes the total score by -80.
      client.Connection.Players[static_cast<std::size_t>(rel)].Coins += extra;
      TotalScore(client, rel) += extra;
    }
    EmptyPluginData(client, rel);
  }

  if (positive) {
    lower.AddItem("本局最终分：" + AmountText(finalAmount) + kCoins);
    grade.AddItem("     " + AmountText(finalAmount));
    TotalScore(client, rel) += finalAmount;
  } else {
    grade.AddItem("     -" + AmountText(finalAmount));
    TotalScore(client, rel) -= finalAmount;
  }
  ShowTotal(client, rel);

  if (row.RoundOutcome == 1) upper.AddItem("  本局赢");
  if (row.RoundOutcome == 2) upper.AddItem("  本局输");
  client.Table.ResetTallyPending = true;
  SeatRecord& seat = client.Play.custom[static_cast<std::size_t>(rel)];
  seat.HandsWon = seat.HandsLost = seat.HandsDrawn = 0;
}

// Inside a round a hand shows an amount only with plug-in lines.
void GoOnForSeat(Client& client, int rel, const msg::HandResultRow& row, double& finalAmount) {
  Score& board = client.Get<Score>();
  ListBox& upper = board.State[rel];
  ListBox& lower = board.State[rel + kSeatCount];
  ListBox& grade = client.Get<Hero>().Grade[rel];
  upper.ForeColor = kBlack;
  // Without plug-in lines there is nothing to show or add here; SeatPass still books the seat's
  // own amount.
  if (!ShowPluginLines(client, rel, upper)) return;
  const double extra = client.Social.ScoreInfoAmounts[static_cast<std::size_t>(rel)];
  const bool roundFinished = client.Connection.RoundFinished;
  if (row.FinalSign == msg::HandResultRow::kPositive) {
    finalAmount += extra;
    lower.AddItem("总分： " + AmountText(finalAmount) + kCoins);
    if (roundFinished) grade.AddItem("    " + AmountText(finalAmount));
    TotalScore(client, rel) += finalAmount;
  } else {
    // Shows the extra alone: with 50 lost and 5 extra the line reads 5. With a sign of 0, SeatPass
    // takes the 50 from Coins afterwards.
    lower.AddItem("总分： " + AmountText(extra) + kCoins);
    if (roundFinished) grade.AddItem("    " + AmountText(extra));
    client.Connection.Players[static_cast<std::size_t>(rel)].Coins += extra;
    TotalScore(client, rel) += extra;
  }
  ShowTotal(client, rel);
  EmptyPluginData(client, rel);
}

// Works through one stored row: cards left, tallies, hand result, round part, coins and level. The
// round part has to precede the coins, as it may raise finalAmount, and to follow the tally lines,
// as EndRoundForSeat sets the tallies back to 0.
void SeatPass(Client& client, int rel) {
  const msg::HandResultRow row =
      msg::HandResultRow::Parse(client.Table.ResultRows[static_cast<std::size_t>(rel)]);
  MainForm& form = client.Main();
  Score& board = client.Get<Score>();
  ListBox& upper = board.State[rel];
  ListBox& lower = board.State[rel + kSeatCount];
  ListBox& grade = client.Get<Hero>().Grade[rel];
  SeatRecord& seat = client.Play.custom[static_cast<std::size_t>(rel)];
  PlayerInfo& player = client.Connection.Players[static_cast<std::size_t>(rel)];

  // Seat 0 is left out, as the own cards have no spot in kCardSpots and no row in CardRow.
  if (rel > 0) {
    // A count above a hand never sizes anything: nine cards at most.
    seat.CardsHeld = static_cast<std::int16_t>(std::min<int>(row.CardsLeft, kHandSize));
    if (row.CardsLeft > 0) ShowLeftCards(client, rel, row);
  }

  // 1 is a win, 2 a loss and 0 a draw; another value changes no tally and adds no outcome line
  // below.
  if (row.HandOutcome == 1) seat.HandsWon = StepCount(seat.HandsWon, 1);
  if (row.HandOutcome == 2) seat.HandsLost = StepCount(seat.HandsLost, 1);
  if (row.HandOutcome == 0) seat.HandsDrawn = StepCount(seat.HandsDrawn, 1);
  lower.AddItem("胜：" + std::to_string(seat.HandsWon) + "盘");
  lower.AddItem("平：" + std::to_string(seat.HandsDrawn) + "盘");
  lower.AddItem("输：" + std::to_string(seat.HandsLost) + "盘");
  if (row.HandOutcome == 1) {
    upper.AddItem("  本盘赢");
    grade.AddItem("     赢");
  } else if (row.HandOutcome == 2) {
    upper.AddItem("  本盘输");
    grade.AddItem("     输");
  } else if (row.HandOutcome == 0) {
    upper.AddItem("  本盘平");
    grade.AddItem("     平");
  }

  double finalAmount = msg::AmountAsDouble(row.FinalAmount);
  if (row.RoundOutcome != 0) {
    EndRoundForSeat(client, rel, row, finalAmount);
  } else {
    GoOnForSeat(client, rel, row, finalAmount);
  }

  // A sign of 0 with a zero amount counts as neither win nor loss, and a sign that is neither
  // positive nor 0 leaves coins and counts alone.
  if (row.FinalSign == msg::HandResultRow::kPositive) {
    // Stops at INT32_MAX, where adding 1 would be signed overflow.
    player.Wins = player.Wins < INT32_MAX ? player.Wins + 1 : player.Wins;
    player.Coins += finalAmount;
  } else if (row.FinalSign == 0 && finalAmount != 0) {
    player.Losses = player.Losses < INT32_MAX ? player.Losses + 1 : player.Losses;
    player.Coins -= finalAmount;
  }
  // A loss larger than the balance ends at 0: 30 coins less 50 gives 0, not -20.
  if ((row.FinalSign == msg::HandResultRow::kPositive || row.FinalSign == 0) && player.Coins < 0)
    player.Coins = 0;

  if (row.LevelNumber >= 1 && row.LevelNumber <= kLevelCount) {
    // LevelNumber counts from 1, the entries of LevelTitles from 0.
    form.Level[rel].Caption = LevelTitles(row.LevelNumber - 1);
    form.Level[rel].ZOrder(kBringToFront);
  }
  form.Cash[rel].Caption =
      AmountText(player.Coins) + (row.CoinKind == msg::HandResultRow::kCountedInCoins ? kCoins : kGoldBars);
}

// firstNew is the line count taken before the hand added its lines, which is also the index of the
// first new one. That holds as long as nothing is removed from the list in between.
void TagNewLines(ListBox& list, int firstNew, std::int16_t hand) {
  for (int k = firstNew; k < list.ListCount(); ++k) list.SetItemData(k, hand);
}

void StartReadyCountdown(Client& client) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  c.Timers[kReadyTimerTask] = SoftTimer{true, 0};
  c.CountdownSeconds = kReadyCountdownSeconds;
  form.Number.Caption = std::to_string(kReadyCountdownSeconds);
  form.Number.ForeColor = Rgb(0, 255, 0);
  form.Number.Visible = true;
  form.Time_Img.Visible = true;
  form.Time_Img.ZOrder(kBringToFront);
  // Raised after Time_Img, so the digits lie on top of the picture.
  form.Number.ZOrder(kBringToFront);
}

// Draws the board from the stored rows and prepares the table for the next hand. The opening lines
// have to be written before SeatPass runs, because they show the coins as they were before this
// hand's amounts.
void DrawBoard(Client& client, const NetMessage& sixthRow) {
  TableState& table = client.Table;
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  Score& board = ScoreBoard(client);
  Hero& hero = HeroBoard(client);

  for (int i = 1; i <= 5; ++i) form.shanImage[i].Visible = false;
  form.duishouImage1.Visible = false;
  form.duishouImage3.Visible = false;
  form.duishouImage5.Visible = false;
  for (int i = 0; i < kSeatCount; ++i) form.MC_img[i].Visible = false;
  client.Play.FinishCount = 0;

  // The stake is read from the row that completed the board and shown for all seats.
  const std::uint32_t baseStake = msg::HandResultRow::Parse(sixthRow).BaseStake;
  for (int n = 0; n < kSeatCount; ++n) {
    const msg::HandResultRow row = msg::HandResultRow::Parse(table.ResultRows[static_cast<std::size_t>(n)]);
    board.State[n].AddItem("房间底金：" + std::to_string(baseStake) + kCoins);
    if (row.RoundOutcome != 0 && c.WealthMultiple != 0) {
      board.State[n].AddItem("初始金币：" + AmountText(c.Players[static_cast<std::size_t>(n)].Coins));
    }
  }
  for (int n = 0; n < kSeatCount; ++n) {
    const msg::HandResultRow row = msg::HandResultRow::Parse(table.ResultRows[static_cast<std::size_t>(n)]);
    board.State[n].AddItem("玩家获第 " + std::to_string(row.Place) + " 名");
  }
  // Line counts are noted before SeatPass adds its lines, for TagNewLines below.
  std::array<int, kSeatCount> gradeLinesBefore{};
  for (int n = 0; n < kSeatCount; ++n)
    gradeLinesBefore[static_cast<std::size_t>(n)] = hero.Grade[n].ListCount();
  const int handLinesBefore = hero.Num.ListCount();
  for (int n = 0; n < kSeatCount; ++n) SeatPass(client, n);
  for (SeatRecord& seat : client.Play.custom) {
    for (CardSlot& slot : seat.Slots) slot = CardSlot{0, kNoPicture};
  }

  // Stepped before use: the new number goes into the hand list, tags the new lines and names the
  // history section.
  table.HandsPlayed = StepCount(table.HandsPlayed, 1);
  hero.Num.AddItem(PadLeft(std::to_string(table.HandsPlayed), kHandNumberWidth));
  if (c.RoundFinished) hero.Num.AddItem("");
  // Every line this hand added to the hand list, its score line included,
  // stands for this hand: a double click shows it whatever the lines
  // above it are.
  TagNewLines(hero.Num, handLinesBefore, table.HandsPlayed);
  for (int n = 0; n < kSeatCount; ++n) {
    TagNewLines(hero.Grade[n], gradeLinesBefore[static_cast<std::size_t>(n)], table.HandsPlayed);
  }

  // Just the count goes back to 0; the rows themselves stay until later ones overwrite them.
  ResetResultRows(table);
  for (int i = 0; i < kSeatCount; ++i) {
    const ScoreSeat& seat = c.ScoreSeats[static_cast<std::size_t>(i)];
    board.ID[i].Caption = seat.Name;
    // A seat without an index keeps its present picture.
    if (!seat.PicIndex.empty()) {
      ShowFaceByIndex(client, form.Tou[i], seat.PicIndex);
      ShowFaceByIndex(client, board.Tou[i], seat.PicIndex);
    }
  }
  if (!c.AutoPlayMinimized) board.Show();

  form.Sysmsg[0].Clear();
  form.Sysmsg[0].AddItem(kContinueLine);
  // False unlocks the ready button, which LayoutToolbar leaves locked.
  table.ToolbarState[kReadyButton] = false;
  client.Play.HandInProgress = false;
  c.TableCleared = false;
  form.Sysmsg[1].Clear();
  form.Sysmsg[1].AddItem(kStartsSoonLine);

  if (!c.SpectatorMode) StartReadyCountdown(client);
  c.HandOver = false;

  if (table.SoundOn) {
    table.SoundPath = c.ProgramFolder + kResultSound;
    PlaySoundFile(client, table.SoundPath, false);
    SetSoundVolume(client, kFullVolume);
  }

  // Has to come after the lines and colours are on the board, since SaveHandHistory reads them
  // from there. A failed save adds a message and the result stays on screen.
  if (!SaveHandHistory(client, table.HandsPlayed)) AddSystemMessage(client, kNotSavedLine);

  // With a close pending the shown phase is not entered; ExitProps takes its place, provided the
  // plug-in runs.
  if (!table.CloseAfterPropShow) {
    table.PropShowPhase = PropShow::BoardShown;
  } else if (client.Social.PropPluginRuns()) {
    ExitProps(client, 0);
  }
}

}  // namespace

// entry counts from 0: entry 24 is level 25 and gives "第二十五级", while entry 9 gives "第十级" without a
// digit before the ten. An entry outside the range gives "". The digit table covers tens up to 9,
// so kLevelCount must stay below 100.
std::string LevelTitles(int entry) {
  static constexpr std::array<const char*, 10> kDigits{"",   "一", "二", "三", "四",
                                                       "五", "六", "七", "八", "九"};
  if (entry < 0 || entry >= kLevelCount) return "";
  const int level = entry + 1;
  const int tens = level / 10;
  const int ones = level % 10;
  std::string numeral;
  if (tens > 1) numeral += kDigits[static_cast<std::size_t>(tens)];
  if (tens > 0) numeral += "十";
  numeral += kDigits[static_cast<std::size_t>(ones)];
  return "第" + numeral + "级";
}

// True once five rows are in, when the next one will draw the board. It has to be asked before
// ShowHandResult takes that row, as drawing resets the count.
bool CompletesResultBoard(const Client& client) { return client.Table.ResultRowCount >= kRowsOfABoard - 1; }

void ResetResultRows(TableState& table) { table.ResultRowCount = 0; }

// The rows may come in any seat order. The own row settles RoundFinished, which DrawBoard and
// GoOnForSeat read, so the flag is set before the board is drawn.
void ShowHandResult(Client& client, NetMessage& row) {
  TableState& table = client.Table;
  const int rel = RelativeSeatOf(client, row);
  table.ResultRows[static_cast<std::size_t>(rel)] = row;
  if (rel == 0) {
    const std::uint8_t outcome = msg::HandResultRow::Parse(row).RoundOutcome;
    // An outcome other than 0, 1 or 2 leaves the flag as it was.
    if (outcome == 0) client.Connection.RoundFinished = false;
    if (outcome == 1 || outcome == 2) client.Connection.RoundFinished = true;
  }
  // A seat's second row replaces its first and still counts: the sixth row
  // draws the board whichever seats sent them.
  table.ResultRowCount = StepCount(table.ResultRowCount, 1);
  if (table.ResultRowCount < kRowsOfABoard) return;
  DrawBoard(client, row);
}

}  // namespace kelmar
