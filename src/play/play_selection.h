#pragma once
// Playing the raised own cards, and the hint that raises them.
#include <array>

#include "shared/cards.h"

namespace kelmar {

class Client;

// Checks the raised cards against the play to beat and, on the own turn,
// sends them.
void PlaySelectedCards(Client& client);

// Raise the lowest group for a free lead, or the next group that beats the
// play; the follow hint passes for the user when a first press finds none.
void SuggestLeadPlay(Client& client);
void SuggestBeatingPlay(Client& client, int type, int count, const std::array<CardValue, kHandSize>& cards);

// The raise of a hint, above the resting row.
inline constexpr int kHintRaise = 20;

}  // namespace kelmar
