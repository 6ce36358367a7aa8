#pragma once
// The connection's part of the game state: the launch-line values, the
// login message, the pump's soft timers, the table window's endpoint, and
// the flags of the login, the link and the hand that the dispatcher and the
// pump keep.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>

#include "platform/window_system.h"
#include "shared/byte_ring.h"
#include "shared/net_message.h"
#include "shared/seat_record.h"
#include "shared/seats.h"
#include "shared/soft_timer.h"
#include "transport/one_shot_timer.h"

namespace kelmar {

inline constexpr std::int16_t kProxyDirect = 0;
inline constexpr std::int16_t kProxySocks5 = 5;

// --- Seating: what the result board and the hand history show per seat -----
struct ScoreSeat {
  std::string Name;      // the seat's nickname
  std::string PicIndex;  // its avatar index 0..19 as decimal text
};

// Where the pump stands on its 50 ms grid while it sleeps through the ticks
// in which no task acts. The grid starts whenever TimerBong is switched on
// (also at the end of every tick); Ran counts the ticks of it that have run,
// Planned is the one the timer is set for.
struct PumpSchedule {
  // False: a tick every 50 ms, as the timer alone gives them.
  bool Sleeps = true;
  // The event loop tells the pump of every handler; without that it cannot
  // sleep.
  bool Watched = false;
  bool InTick = false;
  std::uint64_t Armings = 0;
  std::uint32_t Anchor = 0;
  int Ran = 0;
  int Planned = 1;
};

struct ConnectionState {
  // --- The launch line ------------------------------------------------------
  std::string LoginName;
  std::string LoginTicket;
  std::string ServerHost;
  std::int32_t ServerPort = 0;  // 1..65535 where the connection uses it
  std::string LocationText;
  std::int16_t ProxyType = kProxyDirect;
  std::string ProxyHost;
  std::int32_t ProxyPort = 0;
  std::string ProxyUser;
  std::uint8_t ProxyUserLength = 0;  // bytes in GBK
  std::string ProxyPassword;
  std::uint8_t ProxyPasswordLength = 0;
  bool AltLobbyMode = false;
  std::string WindowCaption;
  std::int16_t PropsAllowed = 0;
  std::int16_t PluginInitCode = 0;
  bool SpectatorMode = false;

  // The screen scale of the 1024 x 768 design: 1.0 or 0.78125, both alike.
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;

  // Built once at start-up; sent unchanged by the connect task and the proxy
  // handshake, rewritten into the reconnect request by the reconnect.
  NetMessage LoginMessage;

  // --- Received messages ----------------------------------------------------
  NetMessage RecvMessage;
  // PlayerLeftMessages that waited for the hand's end while nothing but the
  // messages behind them could end it; dispatched, in order, first thing
  // once the hand is over.
  std::deque<NetMessage> HeldLeftMessages;

  // --- The pump -------------------------------------------------------------
  SoftTimers Timers{};
  PumpSchedule Pump;
  // Receive runs in a row during a hand without a message taken.
  std::int32_t RecvWatchdog = 0;

  // --- Turn and ready countdowns --------------------------------------------
  bool AutoPlay = false;
  std::int16_t TurnSeconds = 10;
  bool AutoPlayMinimized = false;
  std::int16_t CountdownSeconds = 0;
  std::int16_t TimeoutCount = 0;
  std::int16_t TimeoutLimit = 0;

  // --- Login and link ---------------------------------------------------------
  bool LoggedIn = false;
  bool LoginAccepted = false;
  bool AwaitingLoginReply = false;
  bool Reconnected = false;

  // --- The hand as the dispatcher follows it ----------------------------------
  bool HandOver = false;
  bool GameStarted = false;
  bool RoundFinished = false;
  bool RoundFinishedByStatus = false;
  bool TableCleared = false;
  std::int16_t SeatedCount = 0;
  std::int16_t InGame = 0;
  // The room's wealth multiple; 0 when it has none.
  std::int32_t WealthMultiple = 0;
  bool HeldPropArmed1 = false;
  bool HeldPropArmed2 = false;
  std::array<NetMessage, 2> HeldPropCommand{};
  std::array<PlayerInfo, kSeatCount> Players{};

  // --- Seating, the login reply and the table's news (the dispatcher's) -------
  // The next start information lays out the seat-shuffle screen.
  bool StatusIntroPending = false;
  // Player information messages since the hand's data was last reset.
  std::int16_t PlayerInfoCount = 0;
  // The advert page of the last accepted login; empty unless it was a web page.
  std::string AdPageUrl;
  std::array<ScoreSeat, kSeatCount> ScoreSeats{};
  // The folder of the program's file, whatever the current folder: the
  // hand-history file and the sound files are found from here. Empty when it
  // could not be found, which fails the start-up.
  std::string ProgramFolder;

  // --- The reconnect --------------------------------------------------------
  // The reconnect request, made from the login. While ReconnectPending the
  // connections that the reconnect opens send it in place of the login; a
  // connection that the lobby orders logs in again.
  NetMessage ReconnectMessage;
  bool ReconnectPending = false;
  std::int16_t ReconnectAttempts = 0;
  std::int16_t ReconnectCountdown = 0;

  // --- The lobby link ---------------------------------------------------------
  // The table window's endpoint while LobbyWndProc answers on it.
  std::unique_ptr<WindowEndpoint> TableWindow;
  // Looks for the lobby's window every few seconds while the link lasts,
  // whatever else runs or rests.
  OneShotTimer LobbyWatch;

  std::minstd_rand Rnd{std::random_device{}()};
};

}  // namespace kelmar
