/*
 * Seats one player from a player information message. The message fills the seat's records, the
 * props plug-in may then rewrite them, and only after that are the table window and both boards
 * filled from the records. Seats are numbered relative to the user's own seat bit, the user being
 * 0. SeatedCount follows how many players have been announced; a full count brings up the table
 * window and, once, clears the table for play.
 */
#include "connection/player_info.h"

#include "connection/connection.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "play/play.h"
#include "shared/messages/seating.h"
#include "shared/numeric.h"
#include "shared/seats.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "transport/message_text.h"
#include "view/main_form.h"
#include "view/score_forms.h"

namespace kelmar {

namespace {

void LoadPicture(const std::string& id, Image& target) { LoadResPicture(TextToInt16(id), "GIF", target); }

// bit & (bit - 1) drops the lowest set bit: 4 gives 0, a single bit, while 6 gives 4, so more than
// one was set.
bool IsSingleSeatBit(std::uint8_t bit) {
  return bit != 0 && (bit & kSeatBitMask) == bit && (bit & (bit - 1)) == 0;
}

// The props plug-in learns of the seated player. It gets the records
// themselves and may rewrite them: a new nickname, title or face code is what
// the seat then shows. The seat bit and the seat number it hands back are
// taken only when they name a seat of the table; the seat number chooses the
// controls the rest of the handler fills, so that is returned.
int TellPlugin(Client& client, int rel) {
  SocialState& s = client.Social;
  PlayerInfo& player = client.Connection.Players[rel];
  // A player without coins is not announced to the plug-in and keeps the seat number.
  if (!(player.Coins > 0) || !s.PropPlugin) return rel;
  SeatRecord& record = client.Play.custom[rel];
  const std::uint8_t seatBitGiven = record.seat;
  std::int16_t seat = static_cast<std::int16_t>(rel);
  const bool accepted =
      s.PropPlugin->SetUserinfo(player.Nickname, record.name, record.seat, seat, player.Credit != 0,
                                player.Sex, player.Title, player.FaceCode);
  if (!IsSingleSeatBit(record.seat)) record.seat = seatBitGiven;
  if (seat >= 0 && seat < kSeatCount) rel = seat;
  // A refusal switches the props off for the whole client, not for this seat alone; the player is
  // still shown.
  if (!accepted) SwitchPropsOff(client);
  client.Main().Tou[rel].Visible = true;
  return rel;
}

void SwitchProps(Client& client, bool propsOff) {
  SocialState& s = client.Social;
  // Props need both the message's consent and a PropsAllowed of 1, which the launch line can set.
  if (propsOff || client.Connection.PropsAllowed != 1) {
    // A running plug-in is stopped, not just forgotten.
    SwitchPropsOff(client);
  } else if (s.PropPluginState == PropPluginMode::NotRunning) {
    // Reached with each player's message, so the NotRunning test keeps a running plug-in from
    // being started again.
    InitProps(client);
  }
}

// face must be an index into FacePictureIds; FaceIndexOf gives 0 to 19.
void ShowSeat(Client& client, int rel, int face) {
  MainForm& form = client.Main();
  const PlayerInfo& player = client.Connection.Players[rel];
  const std::string& facePicture = client.Play.Ids.FacePictureIds[static_cast<std::size_t>(face)];
  Score& score = client.Get<Score>();
  Hero& hero = client.Get<Hero>();

  score.Tou[rel].Tag = std::to_string(face);
  LoadPicture(facePicture, form.Tou[rel]);
  // Only the seats next to the user, 1 and 5 at a table of six, have this extra name label.
  if (rel == 1) form.name1.Caption = player.Nickname;
  if (rel == 5) form.name2.Caption = player.Nickname;
  form.Nid[rel].Caption = "[" + player.Title + "] " + player.Nickname;
  form.Cash[rel].Caption = AmountText(player.Coins) + kCoinsSuffix;
  form.Level[rel].Caption = player.LevelText;
  form.Nid[rel].ZOrder(kBringToFront);
  form.Cash[rel].ZOrder(kBringToFront);
  form.Level[rel].ZOrder(kBringToFront);

  score.ID[rel].Caption = player.Nickname;
  LoadPicture(facePicture, score.Tou[rel]);
  LoadPicture(facePicture, hero.Tou[rel]);
  hero.ID[rel].Caption = player.Nickname;
  ScoreSeat& seat = client.Connection.ScoreSeats[static_cast<std::size_t>(rel)];
  seat.PicIndex = std::to_string(face);
  seat.Name = player.Nickname;
}

}  // namespace

void HandlePlayerInfo(Client& client, NetMessage& message) {
  const msg::PlayerInfo info = msg::PlayerInfo::Parse(message);
  ConnectionState& c = client.Connection;
  PlayState& play = client.Play;
  TableState& table = client.Table;
  MainForm& form = client.Main();

  HideShuffleScreen(client);
  table.ReturnToLobby = false;
  c.PlayerInfoCount = StepCount(c.PlayerInfoCount, 1);
  // The own bit is learned from the first message that finds none, and must be known before the
  // relative seat is worked out from it.
  if (play.custom[0].seat == 0) play.custom[0].seat = info.OwnSeatBit & kSeatBitMask;
  const std::uint8_t seatBit = info.SeatBit & kSeatBitMask;
  int rel = RelativeSeatOfBit(seatBit, play.custom[0].seat);
  if (rel == 0) table.ToolbarState[kReadyButton] = false;

  c.SeatedCount = StepCount(c.SeatedCount, 1);
  if (c.SeatedCount == kSeatCount && c.InGame == 0) {
    form.WindowState = kWindowNormal;
    MinimizeLobbyWindow(client);
    form.ZOrder(kBringToFront);
    form.Pic1.SetFocus();
  }
  SocialState& s = client.Social;
  // The seat's earlier player is cleared from the plug-in before TellPlugin announces the new one.
  if (rel > 0 && s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->ClearUser(static_cast<std::int16_t>(rel));

  play.custom[rel].name = info.Account;
  // Seat 0 is left out because its bit was settled above.
  if (rel != 0) play.custom[rel].seat = seatBit;
  PlayerInfo& player = c.Players[rel];
  ParseUserInfo(player, info);
  // The plug-in is not handed the coins, so the tier can be taken before it runs: 45000 coins are
  // tier 1.
  const int tier = CoinTierOf(player.Coins);

  // Goes before TellPlugin, so that a plug-in switched off by this message is not told of the
  // player.
  SwitchProps(client, info.PropsOff);
  // From here on the seat is the one the plug-in left standing.
  rel = TellPlugin(client, rel);

  LoadPicture(play.Ids.ReadyPictureIds[static_cast<std::size_t>(tier)], form.OK[rel]);
  if (info.Ready) {
    form.OK[rel].Visible = true;
    form.OK[rel].ZOrder(kBringToFront);
  }
  ClearTableWhenAllReady(client);

  // The face is looked up only now, because the plug-in may have replaced the face code.
  ShowSeat(client, rel, FaceIndexOf(c.Players[rel].FaceCode));

  // SeatedCount starts again after a hand's result rows and can fill up anew; TableCleared keeps a
  // later full count from clearing the table again.
  if (c.SeatedCount == kSeatCount && !c.TableCleared) {
    ClearTable(client);
    ResetHandData(client);
    c.TableCleared = true;
    form.Sysmsg[0].Clear();
    form.Sysmsg[0].AddItem(kGameStartsLine);
  }
  if (c.PlayerInfoCount == 5) {
    // Moved on at once, so that the next message steps the count from 6 and not from 5.
    c.PlayerInfoCount = 6;
    table.ToolbarState[kScoreButton] = false;
    table.ToolbarState[kHandHistoryButton] = false;
  }

  // Without an own seat bit the message leaves the wealth badge and its multiples alone.
  if (info.OwnSeatBit == 0) return;
  c.WealthMultiple = info.WealthMultiple;
  if (c.WealthMultiple == 0) {
    form.Imgwealth.Visible = false;
    form.lbwealth.Visible = false;
    return;
  }
  form.lbfont[1].Visible = true;
  form.lbfont[2].Visible = true;
  // Stored before the label is updated, which takes the smallest multiple above 0: seats with 4, 2
  // and 0 show 2.
  table.SeatWealthMultiple[static_cast<std::size_t>(rel)] = c.WealthMultiple;
  UpdateWealthLabel(client);
}

}  // namespace kelmar
