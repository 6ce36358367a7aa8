/*
 * Lets the winning seats open a treasure chest, slides the picked chests across the table and
 * counts the gold up in a notice. StartChestPick lays out the chests and starts the countdown;
 * OpenChests queues the picks recorded in ChestOwner, and NextSlide and TimerSlide_Timer play the
 * queue one move at a time, its front entry being the move under way. AfterSlides names what
 * follows an emptied queue: first StartCount, then, once FinishChestCount has sent the opened
 * chests to their seats, EndPropShow. The state is kept in client.Social between timer ticks, so
 * no call waits for a move to end.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "shared/numeric.h"
#include "shared/text.h"
#include "social/chat_internal.h"
#include "social/props_internal.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

constexpr int kChestsPerSeat = 5;
// Five steps of 37 ms make a move last about 185 ms.
constexpr int kSlideSteps = 5;
constexpr int kSlideStepMs = 37;
constexpr int kPickSeconds = 5;
constexpr int kCharWidth = 14;
constexpr int kNoticeHeight = 50;
constexpr int kLineHeight = 30;
// Caps the notice's width and height, and also the label length that ShowChestResult stores in 16
// bits.
constexpr double kMaxNoticeWidth = std::numeric_limits<std::int16_t>::max();
constexpr Colour kPickColour = 255;        // red
constexpr Colour kResultColour = 65535;    // yellow
constexpr const char* kPickText = "请选择一个宝箱打开";
constexpr const char* kWaitText = "请等待其他玩家打开宝箱";
constexpr const char* kGold = "金币";

// A seat counts as a winner when it has a text in either list: list 0 holds the label put before
// its amount, list 1 its items joined by '|'.
bool SeatWon(const SocialState& s, int seat) {
  return !s.ScoreInfoItems[1][static_cast<std::size_t>(seat)].empty() ||
         !s.ScoreInfoItems[0][static_cast<std::size_t>(seat)].empty();
}

// The result may be null for an index without a loaded image, so callers test it before use.
Image* Chest(Client& client, int index) { return client.Main().ImgProp.At(index); }

void PlaceClosedChest(Client& client, int index, bool enabled) {
  Image* chest = Chest(client, index);
  const ChestLayout& layout = client.Social.Chests;
  // The layout supplies the slots, so an index beyond them is skipped like a chest that has no
  // image.
  if (!chest || index >= static_cast<int>(layout.ChestSlotXY.size())) return;
  const auto& slot = layout.ChestSlotXY[static_cast<std::size_t>(index)];
  chest->Left = slot[0];
  chest->Top = slot[1];
  chest->Width = layout.ChestSize[0];
  chest->Height = layout.ChestSize[1];
  chest->Picture = layout.ClosedChestPicture;
  chest->Visible = true;
  chest->Enabled = enabled;
  chest->ZOrder(kBringToFront);
}

// A number as the table writes it: whole numbers without a point, others
// with the digits they need.
std::string NumberText(double value) {
  char text[40];
  // 300 gives "300" and 12.5 gives "12.5"; from 1e15 on the format changes to an exponent, which
  // also keeps the text well inside the buffer.
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// "a|b" gives two parts. An empty text still gives one empty part, which is why ShowChestResult
// tests for empty items before splitting.
std::vector<std::string> SplitItems(const std::string& items) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = items.find('|', start);
    parts.push_back(items.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

// The moves are over: the picked chests open and their gold counts up.
void StartCount(Client& client) {
  SocialState& s = client.Social;
  MainForm& form = client.Main();
  for (std::int16_t chest : s.ChestOwner) {
    // -1 marks a seat that has no chest.
    if (chest < 0) continue;
    if (Image* picture = Chest(client, chest)) {
      picture->Visible = false;
      picture->Enabled = false;
    }
  }
  // FinishChestCount switches this picture off again.
  if (s.PropPluginState == PropPluginMode::RunningWithChests && s.PropPlugin) s.PropPlugin->ShowGif(1, true);
  form.TimerProp.Interval = s.Chests.ChestAnimTiming[0];
  s.ChestAnimTick = 0;
  s.ChestAnimOn = true;
  s.NoticeTimeoutOn = false;
  // The frame count must be set before ShowChestResult(-1), which divides each amount by it.
  s.ChestAnimFrames = s.Chests.ChestAnimTiming[1];
  ShowChestResult(client, -1);
  form.TimerProp.Enabled = true;
}

void AfterSlides(Client& client) {
  SocialState& s = client.Social;
  const AfterChestSlides next = s.AfterSlides;
  // Cleared before the follow-up runs, so that it happens once and a new one set by the called
  // code is not wiped afterwards.
  s.AfterSlides = AfterChestSlides::Nothing;
  switch (next) {
    case AfterChestSlides::StartCount:
      StartCount(client);
      break;
    case AfterChestSlides::ShowBoard:
      EndPropShow(client);
      break;
    case AfterChestSlides::Nothing:
      break;
  }
}

// The chest of the first queued move; none, and the moves stopped, when it
// is no longer on the table.
Image* QueuedChest(Client& client) {
  // The queue must not be empty here; both callers check that first.
  Image* chest = Chest(client, client.Social.Slides.front().Chest);
  if (!chest) StopChestSlides(client);
  return chest;
}

void MoveSlidingChest(Client& client, Image& chest) {
  const ChestSlideStep& step = client.Social.SlideStep;
  // The position is worked out from the start point each time, so rounding errors do not add up
  // from step to step.
  chest.Left = step.X0 + step.Step * step.DX;
  chest.Top = step.Y0 + step.Step * step.DY;
}

// Starts the next queued move, or what follows the moves when none is left.
void NextSlide(Client& client) {
  SocialState& s = client.Social;
  MainForm& form = client.Main();
  if (s.Slides.empty()) {
    s.SlideStep.Running = false;
    form.TimerSlide.Enabled = false;
    AfterSlides(client);
    return;
  }
  const ChestSlide slide = s.Slides.front();
  Image* chest = QueuedChest(client);
  if (!chest) return;
  const ChestLayout& layout = s.Chests;
  double x1 = 0;
  double y1 = 0;
  if (slide.Opening) {
    chest->Enabled = false;
    // Chests belong together in blocks of five: chest 7 gives group 5, so chests 5 to 9 are looked
    // at and all but 7 are hidden.
    const int group = slide.Chest / kChestsPerSeat * kChestsPerSeat;
    for (int k = group; k < group + kChestsPerSeat; ++k) {
      Image* other = Chest(client, k);
      if (k == slide.Chest || !other || !other->Visible) continue;
      other->Visible = false;
      other->Enabled = false;
    }
    chest->Left = RoundHalfEven(chest->Left);
    chest->Top = RoundHalfEven(chest->Top);
    // The target is the top left corner that puts a chest of the closed size in the middle of the
    // centre point.
    x1 = RoundHalfEven(layout.ChestCentre[0] - layout.ChestSize[0] / 2.0);
    y1 = RoundHalfEven(layout.ChestCentre[1] - layout.ChestSize[1] / 2.0);
  } else {
    // On the way back the chest reappears opened, centred on the same point but in its own size,
    // and travels to the point of its seat.
    chest->Width = layout.OpenChestSize[0];
    chest->Height = layout.OpenChestSize[1];
    chest->Left = layout.ChestCentre[0] - layout.OpenChestSize[0] / 2.0;
    chest->Top = layout.ChestCentre[1] - layout.OpenChestSize[1] / 2.0;
    chest->Picture = layout.OpenChestPicture;
    chest->Visible = true;
    const auto& point = layout.SeatChestPoint[static_cast<std::size_t>(slide.Seat)];
    x1 = point[0];
    y1 = point[1];
  }
  ChestSlideStep& step = s.SlideStep;
  step.Running = true;
  step.X0 = chest->Left;
  step.Y0 = chest->Top;
  // From 100 to 200 the step is 20. The first step is taken at once, to 120, and step 5 lands on
  // 200.
  step.DX = static_cast<float>((x1 - step.X0) / kSlideSteps);
  step.DY = static_cast<float>((y1 - step.Y0) / kSlideSteps);
  step.Step = 1;
  MoveSlidingChest(client, *chest);
  form.TimerSlide.Interval = kSlideStepMs;
  form.TimerSlide.Enabled = true;
}

void StartSlides(Client& client, AfterChestSlides then) {
  // Must be set before NextSlide, because with an empty queue that call goes straight on to the
  // follow-up.
  client.Social.AfterSlides = then;
  NextSlide(client);
}

void AddTextLine(std::string& text, const std::string& line) {
  if (!text.empty()) text += '\n';
  text += line;
}

}  // namespace

std::int16_t RandomChest(Client& client) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The draw is scaled to 0 to 4 and rounded, so the result is an offset within one group: 0.3
  // becomes 1.2 and gives chest 1.
  return static_cast<std::int16_t>(RoundHalfEven(unit(client.Connection.Rnd) * (kChestsPerSeat - 1)));
}

void UnloadChests(MainForm& form) {
  for (int index : form.ImgProp.Indices()) {
    // Image 0 stays loaded and is only hidden, so a later pick can use it again.
    if (index != 0) form.ImgProp.Unload(index);
  }
  form.ImgProp[0].Visible = false;
  form.ImgProp[0].Enabled = false;
}

void StartChestPick(Client& client) {
  SocialState& s = client.Social;
  MainForm& form = client.Main();
  form.LbProp.Caption = "";
  s.ChestOwner.fill(-1);
  int first = -1;
  // The search starts at the own seat, so if the user has won, first is 0 and only the own seat
  // picks, whoever else won.
  for (int seat = 0; seat < kSeatCount && first < 0; ++seat) {
    if (SeatWon(s, seat)) first = seat;
  }
  if (first < 0) {
    EndPropShow(client);
    return;
  }

  // Whether the own seat picks is decided here, once, and the countdown
  // follows the same answer.
  s.OwnChestPick = first == 0;
  std::string notice;
  if (s.OwnChestPick) {
    if (s.PropPluginState == PropPluginMode::RunningWithChests) {
      for (int k = 0; k < kChestsPerSeat; ++k) PlaceClosedChest(client, k, true);
      notice = kPickText;
    }
  } else {
    int group = 0;
    for (int seat = 1; seat < kSeatCount; ++seat) {
      if (!SeatWon(s, seat)) continue;
      const int firstChest = group * kChestsPerSeat;
      for (int k = firstChest; k < firstChest + kChestsPerSeat; ++k) PlaceClosedChest(client, k, false);
      // Groups are numbered by winner, not by seat: if seats 2 and 3 won, seat 2 gets chests 0 to
      // 4 and seat 3 gets 5 to 9. The pick of another seat is drawn here and stays hidden until
      // its chest opens.
      s.ChestOwner[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(firstChest + RandomChest(client));
      ++group;
    }
    notice = kWaitText;
  }

  Label& label = form.LbProp;
  const double width = static_cast<double>(AnsiByteLen(notice) * kCharWidth);
  label.Alignment = kAlignCenter;
  // Centres the label on the notice point: a width of 252 starts 126 to its left.
  label.Left = s.Chests.NoticePoint[0] - width / 2;
  label.Top = s.Chests.NoticePoint[1];
  label.Width = width;
  label.Height = kNoticeHeight;
  label.Caption = notice + "\n" + std::to_string(kPickSeconds);
  label.ForeColor = kPickColour;
  label.Visible = true;

  s.NoticeTimeoutOn = false;
  s.ChestCountdownOn = true;
  s.ChestTicks = 0;
  // Starts at the number already written in the caption's second line.
  s.ChestSeconds = kPickSeconds;
}

void ImgProp_Click(Client& client, int index) {
  SocialState& s = client.Social;
  if (s.PropPluginState == PropPluginMode::RunningWithChests) {
    // Without this check a second click would clear the queue and replace the pick while the first
    // chest is still moving.
    if (s.ChestChosen) return;
    OpenChests(client, static_cast<std::int16_t>(index));
    return;
  }
  UnloadChests(client.Main());
}

void OpenChests(Client& client, std::int16_t chest) {
  SocialState& s = client.Social;
  s.Slides.clear();
  // -1 opens the chests drawn for the other seats, one after another in seat order; any other
  // value is the own seat's pick. If no seat owns a chest, the queue stays empty and the count
  // starts at once.
  if (chest == -1) {
    for (int seat = 1; seat < kSeatCount; ++seat) {
      const std::int16_t owned = s.ChestOwner[static_cast<std::size_t>(seat)];
      if (owned != -1) s.Slides.push_back({owned, true, 0});
    }
  } else {
    // The own pick is made, by a click or by the countdown; a later click
    // opens nothing more.
    s.ChestChosen = true;
    s.ChestOwner[0] = chest;
    s.Slides.push_back({chest, true, 0});
  }
  StartSlides(client, AfterChestSlides::StartCount);
}

void TimerSlide_Timer(Client& client) {
  SocialState& s = client.Social;
  MainForm& form = client.Main();
  // A tick that finds no move under way only stops the timer; reading the front of an empty queue
  // would be undefined.
  if (!s.SlideStep.Running || s.Slides.empty()) {
    form.TimerSlide.Enabled = false;
    return;
  }
  const ChestSlide slide = s.Slides.front();
  Image* chest = QueuedChest(client);
  if (!chest) return;
  if (s.SlideStep.Step < kSlideSteps) {
    ++s.SlideStep.Step;
    MoveSlidingChest(client, *chest);
    return;
  }
  // The last step has had its time: the move is over.
  if (slide.Opening) chest->Visible = false;
  // The finished move leaves the queue before NextSlide, which takes the front entry as the next
  // one to start.
  s.Slides.pop_front();
  NextSlide(client);
}

void StopChestSlides(Client& client) {
  SocialState& s = client.Social;
  s.Slides.clear();
  s.SlideStep = ChestSlideStep{};
  // Dropping the follow-up as well means that neither the count nor the end of the show is
  // triggered by a stopped queue.
  s.AfterSlides = AfterChestSlides::Nothing;
  client.Main().TimerSlide.Enabled = false;
}

// Works in three phases chosen by mode: -1 resets the counters and sizes the label, a value below
// the frame count draws one frame, and anything from the frame count up writes the final amounts
// to label, log and ticker. The first phase must run before the others, since they use its labels,
// steps and padding width.
void ShowChestResult(Client& client, std::int16_t mode) {
  SocialState& s = client.Social;
  ChestCount& count = s.ChestResult;
  Label& label = client.Main().LbProp;
  // At least 1, so the division into steps is never by zero.
  const int frames = std::max<int>(s.ChestAnimFrames, 1);

  if (mode == -1) {
    count = ChestCount{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const std::size_t i = static_cast<std::size_t>(seat);
      s.ChestLabels[i] = s.ScoreInfoItems[0][i];
      count.WidestLabel = std::max<std::int16_t>(count.WidestLabel,
                                                 static_cast<std::int16_t>(std::min<std::size_t>(
                                                     AnsiByteLen(s.ChestLabels[i]), kMaxNoticeWidth)));
    }
    int lines = 0;
    double largest = 0;
    std::size_t widestItem = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const std::size_t i = static_cast<std::size_t>(seat);
      const double amount = s.ScoreInfoAmounts[i];
      if (amount > 0) {
        largest = std::max(largest, amount);
        // 600 gold over 20 frames counts up by 30 a frame.
        count.Step[i] = static_cast<float>(amount / frames);
        lines += 2;
      }
      if (!s.ScoreInfoItems[1][i].empty()) {
        for (const std::string& item : SplitItems(s.ScoreInfoItems[1][i])) {
          widestItem = std::max(widestItem, AnsiByteLen(item));
          ++lines;
        }
      }
    }
    // An amount counts as two lines and an item as one: one of each makes 3 lines and a height of
    // 90, while fewer than 3 lines get the fixed 50.
    const double height = lines < 3 ? kNoticeHeight : static_cast<double>(lines) * kLineHeight;
    // The largest amount sets the padding, so that the shorter numbers line up with it.
    count.AmountWidth = static_cast<std::int16_t>(NumberText(largest).size());
    const std::size_t n = static_cast<std::size_t>(count.AmountWidth + count.WidestLabel);
    // With a label of 10, an amount width of 3 and a widest item of 8, the sum 13 wins and the
    // width is (13 + 4) * 14 = 238.
    const double width =
        std::min(static_cast<double>(((n > widestItem ? n : widestItem) + 4) * kCharWidth), kMaxNoticeWidth);
    label.Caption = "";
    label.Left = s.Chests.NoticePoint[0] - width / 2;
    label.Top = s.Chests.NoticePoint[1];
    label.Width = width;
    label.Height = std::min(height, kMaxNoticeWidth);
    label.Alignment = kAlignCenter;
    label.ForeColor = kResultColour;
    label.Visible = true;
    return;
  }

  std::string text;
  if (mode < frames) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const std::size_t i = static_cast<std::size_t>(seat);
      if (s.ScoreInfoAmounts[i] == 0) continue;
      const std::string shown = NumberText(RoundHalfEven(count.Shown[i]));
      AddTextLine(text, s.ChestLabels[i] + PadLeft(shown, count.AmountWidth) + kGold);
      // Added after drawing, so the first frame shows 0 and, with 600 over 20 frames, the last
      // shows 570; the full amount appears in the final phase. Shown keeps its fraction, as only
      // the displayed number is rounded.
      count.Shown[i] += count.Step[i];
    }
    label.Caption = text;
    return;
  }

  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::size_t i = static_cast<std::size_t>(seat);
    if (s.ScoreInfoAmounts[i] != 0) {
      const std::string line = s.ChestLabels[i] + PadLeft(NumberText(s.ScoreInfoAmounts[i]), count.AmountWidth);
      AddToChatLog(client, text.empty() ? line + kGold : line);
      AddTextLine(text, line + kGold);
    }
    if (!s.ScoreInfoItems[1][i].empty()) {
      for (const std::string& item : SplitItems(s.ScoreInfoItems[1][i])) {
        AddTextLine(text, item);
        AddToChatLog(client, item);
      }
    }
  }
  // The ticker gets the same text as the label, with its line breaks turned into blanks.
  AddTickerLine(client.Main(), text);
  label.Caption = text;
}

void FinishChestCount(Client& client) {
  SocialState& s = client.Social;
  ShowChestResult(client, s.ChestAnimFrames);
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->ShowGif(1, false);
  s.Slides.clear();
  // Without an own pick the other seats' chests travel to their owners; otherwise only the own
  // chest does, to seat 0. The false marks a move of an opened chest.
  if (s.ChestOwner[0] == -1) {
    for (int seat = 1; seat < kSeatCount; ++seat) {
      const std::int16_t owned = s.ChestOwner[static_cast<std::size_t>(seat)];
      if (owned != -1) s.Slides.push_back({owned, false, static_cast<std::int16_t>(seat)});
    }
  } else {
    s.Slides.push_back({s.ChestOwner[0], false, 0});
  }
  StartSlides(client, AfterChestSlides::ShowBoard);
}

}  // namespace kelmar
