#pragma once
// What a bot seat plays: the client's own hint for the turn, checked with the
// rules; when the hint finds nothing that passes the check, the lowest single
// that beats (or, on a free lead, the lowest card), else a pass.
#include <vector>

#include "shared/seat_record.h"

namespace kelmar {

// hand is the seat's cards high to low. The cards come in the order a play
// command would send them, wild cards standing for the play's lowest value;
// empty means pass (never on a free lead with cards in hand).
std::vector<CardValue> ChooseBotPlay(const std::vector<CardValue>& hand, const LastPlay& toBeat);

// A play's cards as the client would send them: naturals by suit, then wild
// cards by value, each wild card standing for the lowest value of the play.
std::vector<CardValue> AsSentPlay(const std::vector<CardValue>& cards);

}  // namespace kelmar
