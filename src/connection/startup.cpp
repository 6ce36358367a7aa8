/*
 * Takes the table window from launch to a running connection, and handles its resize and unload.
 * MainForm_Load runs RunStartup, whose steps throw StartupFailure through Check; its catch blocks
 * turn a failure into one report, a restored lobby and an exit status. RunStartup's order matters:
 * defaults come before the launch line that may change them, and the login message is built before
 * the connection that sends it. Resize and unload later undo or release what start-up and play
 * have set.
 */
#include "connection/startup.h"

#include <exception>
#include <string>

#include "platform/environment.h"
#include "state/client.h"
#include "view/main_form.h"
#include "connection/socket_events.h"
#include "connection/launch_values.h"
#include "connection/connection.h"
#include "transport/login_message.h"
#include "connection/proxy_handshake.h"
#include "connection/window_sizing.h"
#include "platform/environment.h"
#include "platform/event_loop.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "platform/socket.h"
#include "shared/picture_ids.h"
#include "social/social.h"
#include "table/table.h"

namespace kelmar {

namespace {

// A failure of start-up: thrown by its steps, caught by its one handler.
// The reason names what failed, never a ticket or a password.
struct StartupFailure {
  std::string Reason;
};

// Turns a step's false result into the exception that MainForm_Load catches, so the steps need no
// error paths of their own.
void Check(bool ok, const char* reason) {
  if (!ok) throw StartupFailure{reason};
}

// A launcher tells a failed start from a normal end by the status and the
// one line; the lobby sees what it always saw: its window restored, if it
// is still there.
void EndFailedStartup(Client& client, const std::string& reason, bool restoreLobby) {
  // The report goes out first, since ending the loop is the last thing done here.
  client.Env.ReportFailure("start-up failed: " + reason);
  if (restoreLobby) RestoreLobbyWindow(client.Transport, client.Windows);
  client.Loop.End(kStartupFailedStatus);
}

// Returns quietly when the lock is acquired. It runs ahead of the folder check, so a second copy
// gets its own message even if its folder cannot be found.
void RefuseSecondCopy(Client& client) {
  if (client.Lock.Acquire()) return;
  client.MsgBox.Show(kAlreadyRunningText, kWarningTitle, kMbOkOnly);
  EndFailedStartup(client, "another copy is already running", true);
}

// Sets the defaults for play and hides the frame images. The ten-second turn set here is cut to
// one second later in RunStartup when AltLobbyMode is on.
void ResetStartState(Client& client, MainForm& form) {
  ConnectionState& c = client.Connection;
  PlayState& play = client.Play;
  TableState& table = client.Table;

  c.AutoPlay = false;
  c.TurnSeconds = 10;
  c.AutoPlayMinimized = false;
  c.HandOver = false;
  table.SeatShuffleRoom = false;

  form.WebBrowser2.Visible = false;
  for (ControlArray<Image>* frames : {&form.imgQvkuang0, &form.imgQvkuang1, &form.imgQvkuang2,
                                      &form.imgQvkuang3, &form.imgQvkuang4, &form.imgQvkuang5}) {
    (*frames)[0].Visible = false;
  }
  form.imgGuo[0].Visible = false;
  play.FinishCount = 0;
  table.ChromeHover = true;
}

void ResetFlags(Client& client) {
  ConnectionState& c = client.Connection;
  TableState& table = client.Table;
  table.WebPanel1Failed = false;
  table.WebPanel2Failed = false;
  table.ReturnToLobby = false;

  for (int slot : kStoppedSlots) c.Timers[slot].On = false;
  c.Timers[kLinkCheckTask].Counter = 0;
  c.Timers[kFrozenSlot].Counter = 0;

  table.Word1Hover = false;
  table.Word2Hover = false;
  client.Social.ChatAllowed = true;
  client.Play.MyTurn = false;
  c.AwaitingLoginReply = false;
  // SoundReady has to be true before StartSound, which tests it after InitSoundPaths and opens no
  // device when it is false.
  table.MusicOn = table.SoundOn = table.SoundReady = true;
  table.AltTableBackground = false;
  table.StartPending = true;
}

void StartSound(Client& client, MainForm& form) {
  InitSoundPaths(client);
  if (!client.Table.SoundReady) return;
  OpenSoundDevice(client, form);
  StopSoundFile(client);
  // StopSoundFile comes first, so the background sound starts from a stopped state.
  PlaySoundFile(client, client.Table.SoundFiles[kBackgroundSound], true);
  SetSoundVolume(client, kFullVolume);
}

void ResetShuffleScreen(Client& client, MainForm& form) {
  TableState& table = client.Table;
  table.ShuffleStep = 0;
  form.TimerShuffle.Enabled = false;
  form.LblShuffle.Visible = false;
  form.ImgShuffle.Visible = false;
  table.ShufflePending = false;
  table.ShuffleShown = false;
  // The four captions are one text with two, three, four and five trailing dots.
  table.ShuffleCaptions[0] = "正在随机换座中..";
  table.ShuffleCaptions[1] = "正在随机换座中...";
  table.ShuffleCaptions[2] = "正在随机换座中....";
  table.ShuffleCaptions[3] = "正在随机换座中.....";
}

// The whole start-up after the first-run checks; reading an empty launch
// line ends the process by itself.
void RunStartup(Client& client, MainForm& form) {
  ConnectionState& c = client.Connection;
  PlayState& play = client.Play;
  TableState& table = client.Table;

  // Stored before the sound paths are set up, but checked only after the test for a second copy.
  c.ProgramFolder = client.Env.ProgramFolder();
  ResetRingBuffers(client);
  RefuseSecondCopy(client);
  Check(!c.ProgramFolder.empty(), "the program's folder could not be found");
  ResetStartState(client, form);
  SizeWindowForScreen(client);
  ResetFlags(client);
  StartSound(client, form);

  c.RecvWatchdog = 0;
  c.TableCleared = false;
  client.Social.ChatBlinkCount = 0;
  c.SeatedCount = 0;
  c.InGame = 0;

  // The ids must be loaded before LayoutSeats, which takes them; LayoutTable and the reconnect
  // form's buttons use them later too.
  LoadPictureIds(play.Ids, c.ScaleX);
  Check(LayoutSeats(form, play.Ids, c.ScaleX, c.ScaleY, table), "the seats could not be laid out");

  c.LoginAccepted = false;
  ResetShuffleScreen(client, form);
  table.HandsPlayed = 0;

  std::string launchLineFailure;
  const LaunchLineOutcome launchLine = ReadLaunchLine(client, launchLineFailure);
  // The lobby is left alone here, hence the false: without a launch line there is no sign that it
  // started this program.
  if (launchLine == LaunchLineOutcome::Empty) {
    client.MsgBox.Show(kNoLaunchLineText, kWarningTitle, kMbOkOnly);
    EndFailedStartup(client, "no launch line; the lobby starts this program", false);
  }
  // Any outcome but Empty or Read is a failure, with its reason supplied by ReadLaunchLine.
  if (launchLine != LaunchLineOutcome::Read) throw StartupFailure{launchLineFailure};

  form.Sysmsg[0].Clear();
  form.Sysmsg[0].AddItem("正在连接服务器...");
  form.TimerBong.Enabled = false;
  client.Transport.ProxyDone = true;

  const std::optional<NetMessage> login = BuildLoginMessage(c.LoginName, c.LoginTicket);
  if (!login) {
    // Building again with an empty ticket finds the culprit: if that also fails, the name is too
    // long; if it succeeds, the ticket is. The second Check always throws, so login holds a value
    // when it is dereferenced below.
    Check(BuildLoginMessage(c.LoginName, "").has_value(), "the login name does not fit the login message");
    Check(false, "the login ticket does not fit the login message");
  }
  // Kept beyond the first connection, because SendReconnect builds its request from this message.
  c.LoginMessage = *login;

  ConnectToGameServer(client, form);

  if (c.AltLobbyMode) {
    form.Caption = c.WindowCaption;
    c.TurnSeconds = 1;
    c.AutoPlay = false;
  } else {
    // Must precede the RestoreLobbyWindow call below, which is given the Transport that holds this
    // caption.
    client.Transport.LobbyCaption = kDefaultLobbyCaption;
  }

  Check(RestoreLobbyWindow(client.Transport, client.Windows) == LobbyAnswer::Answered,
        "the lobby window was not found");

  form.Show();
  Check(LayoutTable(form, play.Ids, c.ScaleX, c.ScaleY, table), "the table could not be laid out");

  play.custom[0].seat = 0;
  c.Reconnected = false;
  if (c.SpectatorMode) table.HandsPlayed = 0;

  // Without its endpoint the lobby could not reach the table window.
  Check(InstallLobbyWndProc(client), "the table window's endpoint could not be opened");
}

}  // namespace

// Unlike SendReconnect, this drops no partial message: RunStartup has already emptied the rings.
void ConnectToGameServer(Client& client, MainForm& form) {
  ConnectionState& c = client.Connection;
  if (c.ProxyType == kProxyDirect) {
    client.Winsock1.RemoteHost = c.ServerHost;
    client.Winsock1.RemotePort = c.ServerPort;
    client.Winsock1.Connect();
    form.TimerBong.Enabled = true;
    c.Timers[kConnectTask] = SoftTimer{true, 0};
  } else if (c.ProxyType == kProxySocks5) {
    // The connect task stays off on this path, as ConnectToSock5Server takes over the connecting.
    c.Timers[kConnectTask].On = false;
    ConnectToSock5Server(client);
  }
}

void MainForm_Load(Client& client) {
  ConnectionState& c = client.Connection;
  c.RoundFinished = false;
  c.RoundFinishedByStatus = false;
  for (SeatRecord& seat : client.Play.custom) seat.HandsWon = seat.HandsLost = seat.HandsDrawn = 0;

  MainForm& form = client.Main();
  try {
    RunStartup(client, form);
  } catch (const ProgramEnded&) {
    // An end already under way passes through untouched, so it is not reported again as a failed
    // start.
    throw;
  } catch (const StartupFailure& failure) {
    EndFailedStartup(client, failure.Reason, true);
  } catch (const std::exception& error) {
    EndFailedStartup(client, std::string("an internal error: ") + error.what(), true);
  }
}

void MainForm_Resize(Client& client) {
  MainForm& form = client.Main();
  if (form.WindowState == kWindowMinimized) {
    HideSpeakBoxes(client);
    return;
  }
  // Switching TopMost on and off again lifts the window above the others without pinning it there.
  form.TopMost = true;
  form.TopMost = false;
  MinimizeLobbyWindow(client);
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->FixBuffPos();
  ConnectionState& c = client.Connection;
  // Only auto-play that began with minimizing is cancelled; auto-play switched on by other means
  // survives a restore.
  if (c.AutoPlayMinimized) {
    c.AutoPlay = false;
    c.TurnSeconds = 10;
    c.AutoPlayMinimized = false;
  }
  ShowSpeakBoxes(client);
}

void MainForm_Unload(Client& client) {
  // The endpoint goes first, so the lobby cannot reach the window while its sound and plug-in are
  // being shut down.
  RemoveLobbyWndProc(client);
  TableState& table = client.Table;
  if (table.MusicOn) StopMusicSegment(client);
  if (table.SoundReady) StopSoundFile(client);
  if (client.Social.PropPluginRuns()) ExitProps(client, 1);
  // Released after ExitProps, which therefore runs while the plug-in object still exists.
  client.Social.PropPlugin.reset();
  client.Loop.End();
}

}  // namespace kelmar
