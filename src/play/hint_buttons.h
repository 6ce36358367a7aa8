#pragma once
// The hint on the table: the engine's choice raised 20 pixels above the
// resting row, or, when nothing beats on a first press, a pass for the user.
// The hint button and the turn countdown's auto-play both come here.
#include <array>

#include "shared/cards.h"

namespace kelmar {

class Client;

// The raise of a hint, above the resting row.
inline constexpr int kHintRaise = 20;

// The lowest group of equal cards, for a free lead. Sends nothing.
void SuggestLeadPlay(Client& client);
// The next own play that beats cards; a first press that finds none passes
// and ends the own turn with its clock.
void SuggestBeatingPlay(Client& client, int type, int count, const std::array<CardValue, kHandSize>& cards);

// Whichever of the two the play to beat asks for. The caller lowers the
// raised cards first.
void SuggestPlay(Client& client);

// The hint button: its sound, every raised card lowered, then the hint.
void PressHint(Client& client);

}  // namespace kelmar
