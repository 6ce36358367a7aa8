#include "play/show_played_cards.h"

#include <algorithm>

#include "state/client.h"
#include "view/main_form.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "play/card_pictures.h"
#include "play/card_rows.h"
#include "shared/numeric.h"
#include "shared/seats.h"
#include "table/table.h"

namespace kelmar {

namespace {

constexpr const char* kPlaySound = "/../common/pk/sys070.wav";
constexpr int kFannedCards = 5;

bool OpensTrick(int state) { return state == 1 || state == 9 || state == 10; }

void PlayCardSound(Client& client, int seat) {
  TableState& t = client.Table;
  if (!t.SoundOn) return;
  t.SoundPath = client.Connection.ProgramFolder + kPlaySound;
  PlaySoundFile(client, t.SoundPath, false, static_cast<std::int16_t>(seat));
  SetSoundVolume(client, kFullVolume);
}

// The seat's play before last goes out of sight, and the last one moves to
// the previous-round table.
void RetireShownPlays(MainForm& form, PlayState& play, int seat) {
  auto& previous = play.PrevTrickCards[seat];
  const auto& current = play.TrickCards[seat];
  for (int k = 0; k < previous[kTrickCountEntry] && k < kTrickCountEntry; ++k) {
    HideShownCard(form, seat, previous[k], k);
  }
  previous[kTrickCountEntry] = current[kTrickCountEntry];
  for (int k = 0; k < current[kTrickCountEntry] && k < kTrickCountEntry; ++k) {
    if (!IsCardItem(current[k])) continue;
    HideShownCard(form, seat, current[k], k);
    previous[k] = current[k];
  }
}

// Left seats grow from the row's anchor, the top seat is centred on it and
// the right seats end left of it.
double CardLeft(Client& client, int seat, int count, int position, double width) {
  const double sx = client.Connection.ScaleX;
  const double anchor = client.Play.custom[seat].CardRowLeft;
  const double step = position * 0.22 * width * sx;
  const double half = (0.11 * count + 0.39) * 90 * sx;
  switch (seat) {
    case 3:
      return anchor - half + step;
    case 4:
    case 5:
      return anchor - 2 * half + step;
    default:
      return anchor + step;
  }
}

const std::string& CountPictureId(const PictureIds& ids, int seat, int held) {
  const std::size_t index = static_cast<std::size_t>(held - 1);
  if (seat <= 2) return ids.LeftCountPictureIds[index];
  if (seat == 3) return ids.TopCountPictureIds[index];
  return ids.RightCountPictureIds[index];
}

void ShowRemainingHand(Client& client, int seat, bool hadCards) {
  MainForm& form = client.Main();
  PlayState& play = client.Play;
  const int held = play.custom[seat].CardsHeld;
  Image& hand = form.shanImage[seat];
  if (held <= 0) {
    // A seat with no cards left to play finishes once, whatever the server
    // reports after.
    if (hadCards) ShowFinishPlace(client, seat);
    hand.Visible = false;
    if (Image* faceDown = OpponentHand(form, seat)) faceDown->Picture = LoadPicture();
    return;
  }
  if (held <= kFannedCards) {
    hand.Stretch = false;
    LoadResPicture(TextToInt16(CountPictureId(play.Ids, seat, held)), "GIF", hand);
    hand.ZOrder(kSendToBack);
    if (Image* faceDown = OpponentHand(form, seat)) {
      hand.Visible = false;
      faceDown->Visible = true;
    } else {
      hand.Visible = true;
    }
  }
  for (int opponent : {1, 3, 5}) {
    if (play.custom[opponent].CardsHeld <= 0) continue;
    form.shanImage[opponent].Visible = false;
    OpponentHand(form, opponent)->Visible = true;
  }
}

}  // namespace

void ShowPlayedCards(Client& client, const msg::Turn& turn) {
  PlayState& play = client.Play;
  MainForm& form = client.Main();
  const int seat = RelativeSeatOfBit(turn.ActorSeatBit & kSeatBitMask, play.custom[0].seat);
  if (OpensTrick(turn.TrickState)) play.Last.LastPlayType = 0;
  PlayCardSound(client, seat);
  // The own play was laid out when it was sent.
  if (seat == 0) return;

  RetireShownPlays(form, play, seat);
  const int count = turn.PlayedCount;
  LastPlay& last = play.Last;
  last.LastPlayType = turn.PlayType;
  last.LastPlayCount = static_cast<std::int16_t>(count);
  last.LastPlaySeat = static_cast<std::int16_t>(seat);

  const double sx = client.Connection.ScaleX;
  const double sy = client.Connection.ScaleY;
  ControlArray<Image>& cards = *CardRow(form, seat);
  ControlArray<Image>& frames = *FrameRow(form, seat);
  SeatRecord& record = play.custom[seat];
  const int first = std::clamp<int>(play.PlayedCardCount[seat], 0, kHandSize);
  for (int item = first; item < first + count; ++item) {
    // A play longer than the seat's unused pictures shows what fits and
    // leaves the counts as they were.
    if (item >= kHandSize) return;
    const int position = item - first;
    const WireCard& wire = turn.Cards[static_cast<std::size_t>(position)];
    const int suit = wire.SuitBit & 0x0F;
    const bool framed = wire.StandsFor != 0 && wire.StandsFor != wire.Value;
    last.LastPlayCards[position] = wire.Value + suit * 65536;
    ShowCardPicture(client, seat, item, CardPictureCode(wire.Value, suit));

    const std::int16_t pictureItem = record.Slots[item].PictureItem;
    Image& card = cards[pictureItem];
    card.Left = CardLeft(client, seat, count, position, cards[0].Width);
    card.Top = record.CardRowTop;
    card.Width = 80 * sx;
    card.Height = 108 * sy;
    card.Visible = true;
    card.ZOrder(kBringToFront);
    card.Stretch = true;

    Image& frame = frames[position];
    frame.Top = record.CardRowTop;
    frame.Left = card.Left;
    frame.Visible = framed;
    if (framed) frame.ZOrder(kBringToFront);
    if (seat == 1 || seat == 5) KeepSideNamesOnTop(form);
    play.TrickCards[seat][position] = pictureItem;
  }

  const bool hadCards = record.CardsHeld > 0;
  play.TrickCards[seat][kTrickCountEntry] = static_cast<std::int16_t>(count);
  // A play of more cards than the seat holds leaves it with none, never
  // with a count that no picture or total expects.
  record.CardsHeld = static_cast<std::int16_t>(std::max(record.CardsHeld - count, 0));
  play.PlayedCardCount[seat] = static_cast<std::int16_t>(first + count);
  ShowRemainingHand(client, seat, hadCards);
}

void ShowFinishPlace(Client& client, int seat) {
  if (seat < 0 || seat >= kSeatCount) return;
  PlayState& play = client.Play;
  ++play.FinishCount;
  play.custom[seat].FinishingPlace = play.FinishCount;
  // Six seats have six places; a further finish has no mark to show.
  if (play.FinishCount < 1 || play.FinishCount > kSeatCount) return;
  Image& mark = client.Main().MC_img[seat];
  LoadResPicture(TextToInt16(play.Ids.PlacePictureIds[static_cast<std::size_t>(play.FinishCount - 1)]), "GIF",
                 mark);
  mark.Visible = true;
}

}  // namespace kelmar
