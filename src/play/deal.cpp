/*
 * Starts a new hand when a deal arrives. HandleDeal first clears what the last hand left on the
 * table, in the score lists and in the timers, then has ReceiveDeal store and draw the cards, and
 * last sets the play flags and hand buttons. The order counts: held commands are released before
 * an armed flag is cleared, and the card counts are zeroed before cards are added.
 */
#include "play/play.h"

#include <string>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "play/card_pictures.h"
#include "play/card_rows.h"
#include "play/hand_order.h"
#include "shared/messages/hand.h"
#include "shared/numeric.h"
#include "social/social.h"
#include "table/table.h"

namespace kelmar {

namespace {

constexpr const char* kDealSound = "/../common/voices/sys010.wav";
constexpr double kHandLeft = 360;

// A prop command parked while the last hand ended goes out once its buffer
// is no longer armed; an armed or empty buffer waits.
void ReleaseHeldPropCommands(Client& client) {
  ConnectionState& c = client.Connection;
  const bool armed[] = {c.HeldPropArmed1, c.HeldPropArmed2};
  for (std::size_t i = 0; i < c.HeldPropCommand.size(); ++i) {
    NetMessage& held = c.HeldPropCommand[i];
    if (held.Code() == 0 || armed[i]) continue;
    SendCommand(client, held);
    // Code 0 marks the buffer as empty; without this the same command would go out again at the
    // next deal.
    held.SetCode(0);
  }
}

void BringTableBack(Client& client) {
  MainForm& form = client.Main();
  // A window minimized under AutoPlayMinimized stays down, and one already normal is neither
  // raised nor given the focus.
  if (form.WindowState == kWindowNormal || client.Connection.AutoPlayMinimized) return;
  form.WindowState = kWindowNormal;
  MinimizeLobbyWindow(client);
  form.ZOrder(kBringToFront);
  form.Pic1.SetFocus();
}

void ShowPartnerMarks(Client& client) {
  MainForm& form = client.Main();
  const int id = TextToInt16(client.Play.Ids.HandMarkPictureId);
  for (int mark = 0; mark <= 1; ++mark) {
    Image& picture = form.shou[mark];
    LoadResPicture(id, "GIF", picture);
    picture.ZOrder(kBringToFront);
    picture.Visible = true;
    picture.Stretch = false;
  }
}

void ShowWealthBadge(Client& client) {
  MainForm& form = client.Main();
  const bool wealth = client.Connection.WealthMultiple != 0;
  if (wealth) {
    client.Table.HandWealthText = form.lbwealth.Caption;
    form.lbfont[1].Visible = false;
    form.lbfont[2].Visible = false;
  }
  form.Imgwealth.Visible = wealth;
  form.lbwealth.Visible = wealth;
}

void PlayDealSound(Client& client) {
  TableState& t = client.Table;
  if (!t.SoundOn) return;
  t.SoundPath = client.Connection.ProgramFolder + kDealSound;
  PlaySoundFile(client, t.SoundPath, false);
  SetSoundVolume(client, kFullVolume);
}

// The own seat takes the dealt cards; every other seat holds a full hand.
void TakeDealtCards(PlayState& play, const msg::Deal& deal) {
  SeatRecord& own = play.custom[0];
  // Cards are appended from CardsHeld on, so the count must be 0 beforehand; if it already stood
  // at kHandSize, no card would be taken.
  for (int k = 0; k < kHandSize && own.CardsHeld < kHandSize; ++k) {
    own.Slots[own.CardsHeld].Value = CardFromWire(deal.Cards[static_cast<std::size_t>(k)]);
    ++own.CardsHeld;
  }
  for (int seat = 1; seat < kSeatCount; ++seat) {
    SeatRecord& other = play.custom[seat];
    other.CardsHeld = kHandSize;
    // Only picture numbers are set for the other seats; the deal fills card values for the own
    // seat alone.
    for (int k = 0; k < kHandSize; ++k) other.Slots[k].PictureItem = static_cast<std::int16_t>(k);
  }
}

void LayOutOwnCards(Client& client) {
  SeatRecord& own = client.Play.custom[0];
  MainForm& form = client.Main();
  const double sx = client.Connection.ScaleX;
  const double spread = sx == 1.0 ? 0.22 : 0.3;
  for (int j = 0; j < own.CardsHeld; ++j) {
    CardSlot& slot = own.Slots[j];
    slot.PictureItem = static_cast<std::int16_t>(j);
    Image& card = form.cardImage0[j];
    card.Stretch = true;
    ShowCardPicture(client, 0, j, CardPictureCode(slot.Value));
    const double width = form.cardImage0[0].Width;
    // With a width of 1000 and scale 1.0, card 2 lies at 2 x 0.22 x 1000 + 360 = 800. At scale 1.5
    // the spread is 0.3, which gives (600 + 360) x 1.5 = 1440.
    card.Left = (j * spread * width + kHandLeft) * sx;
    card.Top = client.Play.OwnHandTop;
    card.Visible = true;
    // The cards overlap, so each is raised in turn and covers part of its left neighbour.
    card.ZOrder(kBringToFront);
  }
  RedrawHand(client, 0, own.CardsHeld, 0);
}

// Every seat shows one card back: the opponents their face-down hand, the
// partners the picture that later fans out their last cards.
void PutDownOtherHands(MainForm& form, const PictureIds& ids) {
  const int back = TextToInt16(ids.CardPictureIds[kCardBackCode]);
  // Each picture is raised as it is reached, so among these seat 5 ends up lowest and seat 4 on
  // top.
  for (int seat : {5, 1, 2, 3, 4}) {
    Image& hand = form.shanImage[seat];
    hand.Stretch = false;
    LoadResPicture(back, "GIF", hand);
    hand.ZOrder(kBringToFront);
    // An opponent's picture is loaded but kept hidden; the back seen at that seat is the one
    // OpponentHand finds.
    hand.Visible = IsPartner(seat);
    if (Image* faceDown = OpponentHand(form, seat)) {
      faceDown->Stretch = false;
      LoadResPicture(back, "GIF", *faceDown);
      faceDown->Visible = true;
    }
  }
  // Must follow the loop, which has just raised pictures that can cover the side names.
  KeepSideNamesOnTop(form);
}

}  // namespace

void HandleDeal(Client& client, NetMessage& message) {
  const msg::Deal deal = msg::Deal::Parse(message);
  ConnectionState& c = client.Connection;
  PlayState& play = client.Play;
  TableState& table = client.Table;
  MainForm& form = client.Main();

  c.RoundFinishedByStatus = false;
  // Runs before HeldPropArmed2 is cleared below, so a command in the second buffer that is still
  // armed now waits for a later deal.
  ReleaseHeldPropCommands(client);
  c.HandOver = false;
  c.InGame = 1;
  table.SeatShuffleRoom = false;
  c.HeldPropArmed2 = false;
  if (client.Social.PropPluginRuns()) HidePropIcons(client);
  c.GameStarted = true;

  // The lists from kScoreHandLists up outlast a single hand and are cleared only when a reset of
  // the tally is pending.
  ClearScoreLists(client, 0, kScoreHandLists - 1);
  if (table.ResetTallyPending) {
    ClearScoreLists(client, kScoreHandLists, kScoreLists - 1);
    table.ResetTallyPending = false;
  }
  ClearTable(client);
  PostToLobby(client, LobbyMsgHandStart);
  BringTableBack(client);

  play.GameNumber = deal.GameNumber;
  c.StatusIntroPending = true;
  form.TimerKeepAlive.Enabled = false;
  UnloadShownExitDialog(client);
  c.Timers[kReadyTimerTask] = SoftTimer{false, 0};
  c.Timers[kTurnTimerTask].On = false;
  table.ToolbarState[kReadyButton] = true;
  play.SortArmed = true;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    form.OK[seat].Visible = false;
    // TakeDealtCards counts up from this zero.
    play.custom[seat].CardsHeld = 0;
  }

  ReceiveDeal(client, deal);

  play.HandInProgress = true;
  play.LastTrickAllowed = true;
  play.MustLead = false;
  play.CanPlay = false;
  ShowPartnerMarks(client);
  for (int button = kSortButton; button <= kRestoreButton; ++button) {
    form.Operation[button].Visible = false;
    form.Operation[button].Enabled = false;
  }
  ShowWealthBadge(client);
}

void ReceiveDeal(Client& client, const msg::Deal& deal) {
  // The cards are stored first because LayOutOwnCards draws from the own seat's slots and count.
  TakeDealtCards(client.Play, deal);
  PlayDealSound(client);
  LayOutOwnCards(client);
  PutDownOtherHands(client.Main(), client.Play.Ids);
}

}  // namespace kelmar
