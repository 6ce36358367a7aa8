#include "play/play_selection.h"

#include <algorithm>

#include "client/client.h"
#include "client/main_form.h"
#include "connection/pump_messages.h"
#include "connection/send_command.h"
#include "play/hint.h"
#include "play/invalid_play_notice.h"
#include "play/rules.h"

namespace kelmar {

namespace {

constexpr std::size_t kPlayCountOffset = 17;
constexpr std::size_t kPlayTypeOffset = 18;
constexpr std::size_t kPlayFlagsOffset = 20;
constexpr std::size_t kPlayCardsOffset = 32;

Image* OwnCardPicture(MainForm& form, std::int16_t item) {
  if (item < 0 || item >= kHandSize) return nullptr;
  return form.cardImage0.At(item);
}

bool IsRaised(Client& client, const CardSlot& slot) {
  const Image* picture = OwnCardPicture(client.Main(), slot.PictureItem);
  return picture && picture->Top < client.Play.OwnHandTop;
}

CardValue ValueAndSuit(CardValue card) { return ValueOf(card) + SuitBitOf(card) * 65536; }

}  // namespace

void PlaySelectedCards(Client& client) {
  PlayState& play = client.Play;
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  SeatRecord& own = play.custom[0];
  const int held = std::clamp<int>(own.CardsHeld, 0, kHandSize);

  PlayEntries entries{};
  for (PlayEntry& e : entries) e.PictureItem = kNoPicture;
  int count = 0;
  for (int k = 0; k < held; ++k) {
    if (IsRaised(client, own.Slots[k])) entries[count++] = {own.Slots[k].Value, own.Slots[k].PictureItem};
  }
  if (count == 0) return;

  PlayCards selected{};
  for (int k = 0; k < count; ++k) selected[k] = entries[k].Card;
  const int type = ClassifyPlay(count, selected, play.Rules);
  if (type == 0) {
    ShowInvalidPlayNotice(client);
    return;
  }
  LastPlay& last = play.Last;
  for (int k = std::clamp<int>(last.LastPlayCount, 0, kHandSize); k < kHandSize; ++k)
    last.LastPlayCards[k] = 0;
  const bool beats =
      BeatsPlay(selected, count, type, last.LastPlayCards, last.LastPlayCount, last.LastPlayType, play.Rules);
  if (!beats && last.LastPlayType != 0) {
    ShowInvalidPlayNotice(client);
    return;
  }

  c.CountdownSeconds = c.TurnSeconds;
  play.CanPlay = false;
  c.Timers[kTurnTimerTask].On = false;
  form.Number.Visible = false;
  form.Time_Img.Visible = false;
  for (int button = 0; button <= 2; ++button) {
    form.Operation[button].Visible = false;
    form.Operation[button].Enabled = false;
  }

  if (count > 1) SortCards(count, entries);
  int lowest = ValueOf(entries[0].Card);
  for (int k = 1; k < count; ++k) {
    const int value = ValueOf(entries[k].Card);
    if (value != 0 && value < lowest) lowest = value;
  }
  const int standsFor = beats ? play.Rules.DecidingValue : lowest;

  NetMessage command;
  command.SetCode(kPlayCommand);
  command.SetSeatBit(own.seat);
  command.SetSubCode(kPlaySubCode);
  command.SetU8(kPlayCountOffset, static_cast<std::uint8_t>(count));
  command.SetU8(kPlayTypeOffset, static_cast<std::uint8_t>(type));
  for (int k = 0; k < count; ++k) command.SetU8(kPlayFlagsOffset + k, FlagNibbleOf(entries[k].Card));

  std::array<WireCard, kHandSize> wire{};
  for (int k = 0; k < count; ++k) {
    wire[k] = WireFromCard(entries[k].Card);
    wire[k].StandsFor = HasWildNibble(entries[k].Card) ? static_cast<std::uint8_t>(standsFor) : 0;
  }
  if (play.Rules.NaturalCount == 0 && play.Rules.WildCount > 0 && count > 1) {
    int rotations = 0;
    for (int k = 0; k < count; ++k) rotations += ValueOf(entries[k].Card) == lowest ? 1 : 0;
    for (int r = 0; r < rotations; ++r) {
      std::rotate(wire.begin(), wire.begin() + count - 1, wire.begin() + count);
      std::rotate(entries.begin(), entries.begin() + count - 1, entries.begin() + count);
    }
  }
  for (int k = 0; k < count; ++k) WriteWireCard(command, kPlayCardsOffset + 4 * k, wire[k]);

  if (!play.MyTurn) return;
  play.MyTurn = false;
  play.OwnPlaySent = true;
  SendCommand(client, command);
  last.LastPlayType = static_cast<std::int16_t>(type);
  last.LastPlayCount = static_cast<std::int16_t>(count);
  for (int k = 0; k < count; ++k) {
    last.LastPlayCards[k] = ValueAndSuit(entries[k].Card);
    play.TrickCards[0][k] = entries[k].PictureItem;
  }
  play.TrickCards[0][kTrickCountEntry] = static_cast<std::int16_t>(count);

  // Out of the hand: the played pictures are the raised ones.
  for (int k = 0; k < own.CardsHeld && k < kHandSize;) {
    if (IsRaised(client, own.Slots[k])) {
      std::copy(own.Slots.begin() + k + 1, own.Slots.end(), own.Slots.begin() + k);
      --own.CardsHeld;
    } else {
      ++k;
    }
  }
  HideInvalidPlayNotice(client);
}

namespace {

void RaiseHinted(Client& client, const HintInput& hand, const HintResult& result) {
  MainForm& form = client.Main();
  const SeatRecord& own = client.Play.custom[0];
  for (int k = 0; k < result.RaisedCount; ++k) {
    const int slot = HandOrderSlot(hand.CardsHeld, result.Raised[k]);
    if (slot < 0 || slot >= kHandSize) continue;
    if (Image* picture = OwnCardPicture(form, own.Slots[slot].PictureItem)) {
      picture->Top = client.Play.OwnHandTop - kHintRaise;
    }
  }
}

}  // namespace

void SuggestLeadPlay(Client& client) {
  PlayState& play = client.Play;
  const HintInput hand = ReadHintInput(play.custom[0], play.HintCursor, play.OwnPlaySent);
  const HintResult result = SuggestLeadPlay(hand);
  if (result.Outcome == HintOutcome::Raise) RaiseHinted(client, hand, result);
}

void SuggestBeatingPlay(Client& client, int type, int count, const std::array<CardValue, kHandSize>& cards) {
  PlayState& play = client.Play;
  const HintInput hand = ReadHintInput(play.custom[0], play.HintCursor, play.OwnPlaySent);
  const HintResult result = SuggestBeatingPlay(hand, type, count, cards);
  play.HintCursor = result.HintCursor;
  if (result.Outcome == HintOutcome::Raise) {
    RaiseHinted(client, hand, result);
  } else if (result.Outcome == HintOutcome::Pass) {
    NetMessage pass = BuildPassCommand(play.custom[0].seat);
    SendCommand(client, pass);
    MainForm& form = client.Main();
    for (int button = 0; button <= 2; ++button) form.Operation[button].Visible = false;
    play.CanPlay = false;
    play.MyTurn = false;
  }
}

}  // namespace kelmar
