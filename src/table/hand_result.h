#pragma once
// The result board of a finished hand, fed one row per seat.
#include "shared/net_message.h"

namespace kelmar {

class Client;

inline constexpr std::int16_t kReadyCountdownSeconds = 12;

void ShowHandResult(Client& client, NetMessage& row);

}  // namespace kelmar
