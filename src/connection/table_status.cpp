/*
 * Handles the server's table status message. HandleTableStatus parses it and branches on its kind:
 * start information prepares the shuffle display, the round-finished flags and the wealth badge,
 * while any kind without a case of its own is read as news of players without coins. When the
 * user's own seat is among those, the other seats are emptied, timers stopped and the table closed
 * and left. The steps share the connection, table and play state held by Client, where index 0 is
 * the user's own place and the message names seats by bits.
 */
#include "connection/table_status.h"

#include "connection/connection.h"
#include "connection/player_info.h"
#include "connection/table_closing.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "platform/message_box.h"
#include "shared/messages/table.h"
#include "shared/program_title.h"
#include "shared/seats.h"
#include "shared/web_address.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"
#include "view/score_forms.h"

namespace kelmar {

namespace {

// Each position builds on ones set just before, so the order matters: the badge places Time_Img,
// that places Number and ImgShuffle, and ImgShuffle places its label. With the badge at Left 20,
// Width 100 and a scale of 1, Time_Img lands at 20 + 100 - 50 = 70 and Number at 118.
void PlaceShuffleScreen(Client& client, MainForm& form) {
  const double sx = client.Connection.ScaleX;
  const double sy = client.Connection.ScaleY;
  form.Time_Img.Left = form.Imgwealth.Left + form.Imgwealth.Width - 50 * sy;
  form.Time_Img.Top = form.Imgwealth.Top - 120 * sy;
  form.Number.Left = form.Time_Img.Left + 48 * sx;
  form.Number.Top = form.Time_Img.Top + 5 * sy;
  form.ImgShuffle.Left = form.Time_Img.Left + form.Time_Img.Width + 6 * sy;
  form.ImgShuffle.Top = form.Number.Top + 2 * sy;
  form.LblShuffle.Left = form.ImgShuffle.Left;
  form.LblShuffle.Top = form.ImgShuffle.Top + 6 * sy;
}

void StartInformation(Client& client, const msg::TableStatus& status) {
  ConnectionState& c = client.Connection;
  TableState& table = client.Table;
  MainForm& form = client.Main();

  // Runs once each time StatusIntroPending is set; a spectator's client uses the flag up too,
  // without placing anything.
  if (c.StatusIntroPending) {
    c.StatusIntroPending = false;
    if (!c.SpectatorMode) {
      if (status.ShuffleRoom) table.SeatShuffleRoom = true;
      PlaceShuffleScreen(client, form);
      table.ShufflePending = true;
      // The browser hangs directly under the shuffle image at twice its height, so the image must
      // have its place first.
      form.WebBrowser2.Left = form.ImgShuffle.Left;
      form.WebBrowser2.Top = form.ImgShuffle.Top + form.ImgShuffle.Height;
      form.WebBrowser2.Height = 2 * form.ImgShuffle.Height;
      form.WebBrowser2.Width = form.ImgShuffle.Width;
      if (status.ShowShuffle) ShowShuffleScreen(client, form);
    }
  }

  // A finished round is kept: once RoundFinished is true, a later status does not clear it here.
  // Values other than 0 and 1 change nothing.
  if (!c.RoundFinished) {
    const std::uint8_t finished = status.RoundFinished;
    if (finished == 1) {
      c.RoundFinished = true;
      c.RoundFinishedByStatus = true;
    } else if (finished == 0) {
      c.RoundFinished = false;
      c.RoundFinishedByStatus = false;
    }
  }

  if (c.WealthMultiple == 0) {
    form.Imgwealth.Visible = false;
    form.lbwealth.Visible = false;
    return;
  }
  c.WealthMultiple = status.WealthMultiple;
  ShowWealthBadge(client, c.WealthMultiple);
}

void EmptyOtherSeats(Client& client, MainForm& form) {
  ConnectionState& c = client.Connection;
  Hero& hero = client.Get<Hero>();
  Score& score = client.Get<Score>();
  // Index 0, the user's own place, is left alone. An empty name marks a vacant seat, and the loop
  // clears the name of each seat it empties, so a second call finds nothing to do.
  for (int j = 1; j < kSeatCount; ++j) {
    if (client.Play.custom[j].name.empty()) continue;
    c.Players[j].ExtraText2.clear();
    c.TableCleared = false;
    form.OK[j].Visible = false;
    form.Tou[j].Picture = nullptr;
    form.Nid[j].Caption.clear();
    form.Cash[j].Caption.clear();
    form.Level[j].Caption.clear();
    form.Sysmsg[0].Clear();
    client.Play.custom[j].name.clear();
    EmptyPlayerDetails(c.Players[j]);
    hero.Tou[j].Picture = nullptr;
    score.Tou[j].Picture = nullptr;
    hero.ID[j].Caption.clear();
    score.ID[j].Caption.clear();
    SocialState& s = client.Social;
    if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->ClearUser(static_cast<std::int16_t>(j));
  }
}

// The user has run out of coins: the table is closed and left, and the
// notice says where to go next.
void OwnCoinsRanOut(Client& client, const msg::TableStatus& status) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  Score& score = client.Get<Score>();
  CenterOverTable(client, score);
  score.Show();

  frmOtherExit& notice = OtherExitForm(client);
  // Both values are seat bits: with ChangeRoomSeats 5 (binary 0101) and the own bit 4 the result
  // is nonzero and the change-room text is chosen; with the own bit 2 it is the allowance text.
  const bool changeRoom = (status.ChangeRoomSeats & client.Play.custom[0].seat) != 0;
  notice.Label1.Caption = changeRoom ? kChangeRoomText : kClaimAllowanceText;
  // A minimized window gets no notice here, but the caption is set above regardless, since
  // CloseTable expects it.
  if (form.WindowState != kWindowMinimized) {
    notice.TopMost = true;
    CenterOverTable(client, notice);
    notice.Visible = true;
    notice.Show();
  }
  EmptyOtherSeats(client, form);

  form.TimerKeepAlive.Enabled = false;
  c.Timers[kReadyTimerTask].On = false;
  c.Timers[kLinkCheckTask] = SoftTimer{false, 0};
  client.Play.HandInProgress = false;
  c.TableCleared = false;

  CloseTable(client);
  SendLeave(client);
  EndPropsAtTable(client);
}

void OutOfCoins(Client& client, const msg::TableStatus& status) {
  MainForm& form = client.Main();
  HideShuffleScreen(client);
  const std::uint8_t ownBit = client.Play.custom[0].seat;
  // Walks the mask bit by bit: 5 gives seats 0 and 2, with bits 1 and 4. RelativeSeatOfBit turns
  // each into an index relative to the own seat, where 0 means the user.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << seat);
    if ((status.OutOfCoinsSeats & bit) == 0) continue;
    const int rel = RelativeSeatOfBit(bit, ownBit);
    form.Sysmsg[0].Clear();
    form.Sysmsg[0].AddItem(kOutOfCoinsPrefix + client.Connection.Players[rel].Nickname + kOutOfCoinsSuffix);
    client.Connection.TableCleared = false;
    client.Play.HandInProgress = false;
    if (rel == 0) OwnCoinsRanOut(client, status);
  }
  if (client.Connection.SpectatorMode) {
    client.MsgBox.Show(kSpectatingOverText, kProgramTitle, kMbOkOnly);
    client.Loop.End();
  }
}

}  // namespace

void ShowShuffleScreen(Client& client, MainForm& form) {
  TableState& table = client.Table;
  form.ImgShuffle.Visible = true;
  form.ImgShuffle.ZOrder(kBringToFront);
  form.LblShuffle.Visible = true;
  form.LblShuffle.ZOrder(kBringToFront);
  form.TimerShuffle.Interval = 300;
  form.TimerShuffle.Enabled = true;
  form.LblShuffle.Caption = table.ShuffleCaptions[0];
  // Set before the page is looked up, so the shuffle counts as shown even when the function
  // returns early without a page.
  table.ShuffleShown = true;
  table.ShuffleStep = 0;
  // Without an advert page there is no shuffle page to show beside it.
  const std::string page = WebPageAddress(table.ShufflePageUrl);
  if (page.empty()) return;
  form.WebBrowser2.Navigate(page);
  form.WebBrowser2.ZOrder(kBringToFront);
  form.WebBrowser2.Visible = true;
}

void HandleTableStatus(Client& client, NetMessage& message) {
  const msg::TableStatus status = msg::TableStatus::Parse(message);
  switch (status.Kind) {
    case msg::TableStatus::kStartInformation:
      StartInformation(client, status);
      break;
    case 1:
    case 2:
      break;  // nothing the client shows
    // Every kind without a case lands here, so a new kind needs its own case or it is taken for
    // the out-of-coins notice.
    default:
      OutOfCoins(client, status);
      break;
  }
}

}  // namespace kelmar
