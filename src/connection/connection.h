#pragma once
// What the connection offers the rest of the client: queueing a command for
// the server, the messages the pump builds, the tie to the lobby window, and
// leaving the table.
#include <cstdint>
#include <string>

#include "platform/window_system.h"
#include "shared/net_message.h"
#include "transport/lobby_link.h"
#include "transport/send_command.h"

namespace kelmar {

class Client;
class Environment;
class MainForm;

// The one way a command reaches the server: queued by the transport (a
// typed chat message takes the pending chat line as its text), sent by the
// pump's send task on a later tick. False when nothing was queued: no chat
// text, or no room for the whole message.
bool SendCommand(Client& client, NetMessage& msg);

// The chat button's blink: BlinkTask on from its first step, so that a
// blink under way starts again.
void StartBlinkTask(Client& client);
// Auto-play off, and the own turn's countdown back at 10 s until the next
// turn message sets it anew.
void StopAutoPlay(Client& client);

// The messages the pump builds: every byte not named is 0; the token is
// added by SendCommand.
NetMessage BuildKeepAliveMessage(std::uint8_t ownSeatBit);
NetMessage BuildReadyMessage(std::uint8_t ownSeatBit);
NetMessage BuildPassCommand(std::uint8_t ownSeatBit);

// The tie to the lobby window (the transport's lobby link), and the table
// window's own endpoint, on which LobbyWndProc answers the lobby's messages.
std::string LobbyWindowCaption(const Client& client);

// Both end the process when the lobby window is gone (or does not answer).
void RestoreLobbyWindow(Client& client);
void MinimizeLobbyWindow(Client& client);
// Does not wait; nothing happens when the lobby window is gone.
void PostToLobby(Client& client, std::uint32_t msg);

// The table window's window procedure. The lobby's messages are taken only
// from the process that owns the lobby window's endpoint.
std::int32_t LobbyWndProc(Client& client, const WindowMessage& message);

// Starts and stops answering on the table window's caption. Install is
// false when another window already has that caption. While it answers,
// the lobby's window is looked for every kLobbyWatchMs; once it is gone the
// process ends, in every state of the client.
inline constexpr std::uint32_t kLobbyWatchMs = 2000;
bool InstallLobbyWndProc(Client& client);
void RemoveLobbyWndProc(Client& client);

// Ending the stay at a table: SendLeave tells the server, ResetTable returns
// the client to its idle state between tables.
// Code 16, the seat bit and sub-code 0; no token.
NetMessage BuildLeaveMessage(std::uint8_t ownSeatBit);

// Written straight on the socket while it is connected; the pump and the
// keep-alive stop, and the message has a moment to go out.
void SendLeave(Client& client);
// No socket, no tasks, no seats, no boards and no hand history; the table
// window minimized.
void ResetTable(Client& client);

inline constexpr const char* kHandHistoryFileName = "info.qv";

// Shows the seat-shuffle screen: its picture, the cycling caption and, for
// a checked page address, the web panel.
void ShowShuffleScreen(Client& client, MainForm& form);

// The game-information page on the operator's web host (a setting), an
// http address; "" when the host setting is not a plain host name (letters,
// digits, dots and dashes, with an optional port).
inline constexpr const char* kGameInfoPagePath = "/gameinfo/kelmar/index.php";
std::string GameInfoPageUrl(const Environment& environment);

}  // namespace kelmar
