#pragma once
// The transport's part of the game state: the two message rings, the SOCKS5
// handshake with its buffer, the token that every command carries, and the
// caption the lobby window is found by.
#include <cstdint>
#include <string>

#include "shared/byte_ring.h"
#include "shared/net_message.h"
#include "transport/one_shot_timer.h"

namespace kelmar {

struct TransportState {
  MessageRing RecvRing;
  MessageRing SendRing;
  ProxyRing ProxyBuffer;
  // True while received bytes belong to the game server rather than to a
  // SOCKS5 handshake.
  bool ProxyDone = true;
  std::uint8_t ProxyStep = 0;
  TokenBytes ServerToken{};
  // Counts the handshakes begun: a connect wait that a later one overtook
  // leaves the socket to it.
  std::uint32_t ProxyHandshakes = 0;
  // Ends the handshake of a proxy that stops answering.
  OneShotTimer ProxyReplyTimer;
  // Empty until start-up has read the launch line; an empty caption is looked
  // up as the default lobby's.
  std::string LobbyCaption;
};

}  // namespace kelmar
