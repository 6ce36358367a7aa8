#pragma once
// One log line for a message received from or sent to the client. The ticket
// of the login and the reconnect request is never shown.
#include <string>
#include <vector>

#include "shared/cards.h"
#include "shared/net_message.h"

namespace kelmar {

enum class Direction : std::uint8_t { Received, Sent };

std::string DescribeMessage(const NetMessage& message, Direction direction);

// "7H", "TS", "2D*=9" (a wild card standing for 9), "SJ*", "BJ*".
std::string CardText(CardValue card);
std::string CardsText(const std::vector<CardValue>& cards);

}  // namespace kelmar
