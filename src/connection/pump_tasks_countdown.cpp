/*
 * Runs the turn countdown and the ready countdown, which share CountdownSeconds and the clock on
 * the form. Each run takes one second off until none is left; the run after that acts and switches
 * its timer off. For a turn it plays the expired turn if the user must act, and for ready it
 * clears the table if needed and sends the ready message.
 */
#include <string>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "connection/pump.h"
#include "connection/table_status.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "play/play.h"
#include "shared/numeric.h"
#include "table/table.h"

namespace kelmar {

namespace {

constexpr Colour kCountdownRed = Rgb(255, 0, 0);
constexpr Colour kCountdownGreen = Rgb(0, 255, 0);
constexpr int kLastSecondsFrom = 6;  // below this the clock turns red
constexpr std::int16_t kAutoPlayKey = 112;

// One second off the shared countdown, shown on the clock.
void CountDown(Client& client) {
  ConnectionState& c = client.Connection;
  Label& number = client.Main().Number;
  --c.CountdownSeconds;
  if (c.CountdownSeconds >= 0) number.Caption = std::to_string(c.CountdownSeconds);
  // 6 still shows green; 5 is the first red second.
  number.ForeColor = c.CountdownSeconds < kLastSecondsFrom ? kCountdownRed : kCountdownGreen;
}

// Without auto-play; too many of these switch auto-play on as the boss key
// does.
void TimeOut(Client& client) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  ++c.TimeoutCount;
  PlayExpiredTurn(client, false);
  // Checked after the turn has been played, so with a limit of 3 the third timeout is still played
  // as a timeout and auto-play takes over from the next turn.
  if (c.TimeoutCount == c.TimeoutLimit) {
    c.AutoPlayMinimized = true;
    c.AutoPlay = true;
    SocialState& s = client.Social;
    if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->SetKeyDown(kAutoPlayKey);
    form.WindowState = kWindowMinimized;
    MinimizeLobbyWindow(client);
    c.TimeoutCount = 0;
  }
}

}  // namespace

void TurnTimerTask(Client& client) {
  ConnectionState& c = client.Connection;
  // With 1 left this run shows 0, and only the next run lets the turn expire.
  if (c.CountdownSeconds >= 1) {
    CountDown(client);
    if (c.CountdownSeconds < kLastSecondsFrom && client.Table.SoundReady) {
      PlaySoundFile(client, client.Table.SoundFiles[kCountdownWarningSound], false);
      SetSoundVolume(client, kFullVolume);
    }
    return;
  }
  MainForm& form = client.Main();
  for (int button = kPlayButton; button <= kPassButton; ++button) form.Operation[button].Visible = false;
  if (client.Play.MustAct) {
    if (c.AutoPlay) {
      PlayExpiredTurn(client, true);
    } else {
      TimeOut(client);
    }
  }
  client.Play.MyTurn = false;
  form.Time_Img.Visible = false;
  form.Number.Visible = false;
  // Refills the shared countdown for the next turn. It comes after the play, so it replaces
  // whatever value the play left there.
  c.CountdownSeconds = c.TurnSeconds;
  c.Timers[kTurnTimerTask].On = false;
}

void ReadyTimerTask(Client& client) {
  ConnectionState& c = client.Connection;
  if (c.CountdownSeconds > 0) {
    CountDown(client);
    return;
  }
  MainForm& form = client.Main();
  TableState& table = client.Table;
  form.Number.Visible = false;
  form.Time_Img.Visible = false;
  // Skipped when ClearTableWhenAllReady has already cleared the table.
  if (!c.TableCleared) {
    LoadResPicture(TextToInt16(client.Play.Ids.ToolbarPictureIds[kReadyContinuePicture]), "GIF",
                   form.AnNiu[kReadyButton]);
    table.ToolbarState[kReadyButton] = true;
    ClearTable(client);
    ResetHandData(client);
    c.TableCleared = true;
  }
  NetMessage ready = BuildReadyMessage(client.Play.custom[0].seat);
  SendCommand(client, ready);
  HideExitDialog(client);
  // Keeps the next run from sending the ready message again.
  c.Timers[kReadyTimerTask].On = false;
  // Without SeatShuffleRoom the pending flag stays set for a later run.
  if (table.ShufflePending && table.SeatShuffleRoom) {
    ShowShuffleScreen(client, form);
    table.ShufflePending = false;
  }
}

}  // namespace kelmar

namespace kelmar {

void StopAutoPlay(Client& client) {
  ConnectionState& c = client.Connection;
  c.AutoPlay = false;
  // A countdown already running keeps its seconds; TurnTimerTask takes up the new length when it
  // next refills.
  c.TurnSeconds = 10;
}

}  // namespace kelmar
