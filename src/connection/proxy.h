#pragma once
// The SOCKS5 handshake in front of the game server.
namespace kelmar {

class Client;

// Connects the socket to the proxy and starts the handshake.
void ConnectToSock5Server(Client& client);
// Reads the proxy's reply in the proxy buffer after each arrival.
void HandleProxyReply(Client& client);

}  // namespace kelmar
