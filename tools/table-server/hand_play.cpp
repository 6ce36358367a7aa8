/*
 * Runs one hand from the first lead to the final places. Play and Pass are the moves: each refuses
 * without changing anything, or updates the state and calls Advance to find the next turn. A play
 * that empties a hand goes through Finish first, which may end the hand, and then the turn no
 * longer moves. A LastPlayType of 0 in toBeat_ marks a free lead throughout.
 */
#include "table-server/hand_play.h"

#include <algorithm>

#include "rules/rules.h"

namespace kelmar {

std::string_view RefusalText(PlayRefusal refusal) {
  switch (refusal) {
    case PlayRefusal::None:
      return "taken";
    case PlayRefusal::HandOver:
      return "no hand is being played";
    case PlayRefusal::NotYourTurn:
      return "not the seat's turn";
    case PlayRefusal::BadCount:
      return "card count out of range";
    case PlayRefusal::NotHeld:
      return "a card the seat does not hold";
    case PlayRefusal::NotAPlay:
      return "not a play";
    case PlayRefusal::DoesNotBeat:
      return "does not beat the play on the table";
    case PlayRefusal::MustLead:
      return "a free lead cannot be passed";
  }
  return "?";
}

HandPlay::HandPlay(const SeatHands& hands, int leader) : hands_(hands) {
  for (auto& hand : hands_) SortHighFirst(hand);
  // The double modulo brings any leader into range, negative ones included: -1 becomes 5 and 7
  // becomes 1.
  turn_ = ((leader % kSeatCount) + kSeatCount) % kSeatCount;
  lastPlayer_ = turn_;
}

// Changes no state of the hand. handIndexes must come in empty and may be partly filled on a
// refusal; playType is written only on success.
PlayRefusal HandPlay::CheckPlay(int seat, const std::vector<CardValue>& cards,
                                std::vector<std::size_t>& handIndexes, int& playType) const {
  if (Over()) return PlayRefusal::HandOver;
  if (seat != turn_) return PlayRefusal::NotYourTurn;
  const std::vector<CardValue>& hand = hands_[seat];
  if (cards.empty() || cards.size() > static_cast<std::size_t>(kHandSize) || cards.size() > hand.size()) {
    return PlayRefusal::BadCount;
  }
  // Each card must be a different card of the hand.
  std::vector<bool> used(hand.size(), false);
  for (CardValue card : cards) {
    bool found = false;
    for (std::size_t i = 0; i < hand.size() && !found; ++i) {
      // Compared without the stands-for byte, since a sent wild card carries a value there that
      // the dealt card lacks. The used flags stop one held card from matching two sent ones.
      if (!used[i] && DeckIdentity(hand[i]) == DeckIdentity(card)) {
        used[i] = true;
        handIndexes.push_back(i);
        found = true;
      }
    }
    if (!found) return PlayRefusal::NotHeld;
  }
  PlayCards selected{};
  // The rules see the seat's own cards in the order sent, so the stands-for values the client
  // chose have no effect.
  for (std::size_t k = 0; k < handIndexes.size(); ++k) selected[k] = hand[handIndexes[k]];
  RulesResults results;
  const SelectionCheck check = CheckSelectedPlay(static_cast<int>(cards.size()), selected, toBeat_, results);
  if (check.Type == 0) return PlayRefusal::NotAPlay;
  if (!check.Accepted) return PlayRefusal::DoesNotBeat;
  playType = check.Type;
  return PlayRefusal::None;
}

PlayRefusal HandPlay::Play(int seat, const std::vector<CardValue>& cards, int& playType) {
  std::vector<std::size_t> handIndexes;
  int type = 0;
  const PlayRefusal refusal = CheckPlay(seat, cards, handIndexes, type);
  if (refusal != PlayRefusal::None) return refusal;
  playType = type;

  std::vector<CardValue>& hand = hands_[seat];
  toBeat_ = LastPlay{};
  toBeat_.LastPlayType = static_cast<std::int16_t>(type);
  toBeat_.LastPlayCount = static_cast<std::int16_t>(cards.size());
  for (std::size_t k = 0; k < handIndexes.size(); ++k) {
    const CardValue card = hand[handIndexes[k]];
    // Keeps only the value and, from bit 16, the suit bits; the wild nibble and the stands-for
    // byte are dropped. This must come before the erasing below, while the indexes still fit the
    // hand.
    toBeat_.LastPlayCards[k] = static_cast<CardValue>(ValueOf(card) | ((SuitBitOf(card) & 0x0F) << 16));
  }
  toBeat_.LastPlaySeat = static_cast<std::int16_t>(seat);
  // Highest index first, so that erasing does not shift the cards still to go: with 1 and 3,
  // erasing 1 first would move card 3 to 2.
  std::sort(handIndexes.rbegin(), handIndexes.rend());
  for (std::size_t index : handIndexes) hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(index));
  lastPlayer_ = seat;

  if (hand.empty()) Finish(seat);
  if (Over()) {
    trickState_ = kTrickHandOver;
    return PlayRefusal::None;
  }
  Advance(seat);
  return PlayRefusal::None;
}

PlayRefusal HandPlay::Pass(int seat) {
  if (Over()) return PlayRefusal::HandOver;
  if (seat != turn_) return PlayRefusal::NotYourTurn;
  if (toBeat_.LastPlayType == 0) return PlayRefusal::MustLead;
  Advance(seat);
  return PlayRefusal::None;
}

void HandPlay::Finish(int seat) {
  places_[seat] = ++finished_;
  const int team = TeamOf(seat);
  // The seats of a team are two apart, starting at the team number. The seat's place is already
  // given above, even if a partner still holds cards and the hand goes on.
  for (int s = team; s < kSeatCount; s += 2) {
    if (!hands_[s].empty()) return;
  }
  // A whole team is out: every place is decided.
  winningTeam_ = team;
  PlaceTheRest(seat);
}

void HandPlay::PlaceTheRest(int lastActor) {
  // Fewer cards left ranks higher; on equal counts the seat that would have
  // played first after the last play does.
  std::vector<int> rest;
  for (int step = 1; step <= kSeatCount; ++step) {
    const int s = (lastActor + step) % kSeatCount;
    if (places_[s] == 0) rest.push_back(s);
  }
  // The sort has to be stable to keep the turn order on ties. If seat 4 ends the hand and seats 5,
  // 1 and 3 hold 3, 2 and 3 cards, they rank 1, 5, 3.
  std::stable_sort(rest.begin(), rest.end(),
                   [&](int a, int b) { return hands_[a].size() < hands_[b].size(); });
  for (int s : rest) places_[s] = ++finished_;
}

void HandPlay::Advance(int actor) {
  for (int step = 1; step <= kSeatCount; ++step) {
    const int s = (actor + step) % kSeatCount;
    // Tested before the empty-hand check: a last player who has gone out would otherwise be
    // skipped and the trick would never end.
    if (s == lastPlayer_) {
      // Everybody else has passed since the last play: the trick is won.
      toBeat_ = LastPlay{};
      if (!hands_[s].empty()) {
        turn_ = s;
        trickState_ = kTrickLead;
      } else {
        // The winner has no cards left, so the lead goes to the next seat that has. If seat 2 goes
        // out and everyone passes, seat 3 leads, or the first after it still holding cards.
        for (int k = 1; k <= kSeatCount; ++k) {
          const int next = (s + k) % kSeatCount;
          if (!hands_[next].empty()) {
            turn_ = next;
            break;
          }
        }
        trickState_ = kTrickLeadOn;
      }
      lastPlayer_ = turn_;
      return;
    }
    if (!hands_[s].empty()) {
      turn_ = s;
      trickState_ = kTrickFollow;
      return;
    }
  }
}

}  // namespace kelmar
