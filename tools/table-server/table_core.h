#pragma once
// The table as the server runs it, without sockets: it takes the client's
// messages one at a time and leaves the messages to send in its outbox, in
// order. Bot seats act only when the caller says so, so the caller decides
// the pace (a real delay on the wire, none in tests).
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "shared/net_message.h"
#include "table-server/hand_play.h"
#include "table-server/round_score.h"
#include "table-server/seat_profiles.h"

namespace kelmar {

struct TableConfig {
  int ClientSeat = 0;  // 0..5
  int TurnSeconds = 15;
  int TimeoutLimit = 3;
  std::uint32_t Seed = 1;
  bool RefuseLogin = false;
  std::string AdUrl;
  std::uint32_t BaseStake = 100;
  // The seats' player information switches the client's props on; each
  // hand's result rows then follow a props score.
  bool PropsOn = false;
  // The client's ready is answered but deals nothing: only DealAsIfReady
  // starts a hand, so the table can stay between hands for as long as a
  // test wants.
  bool HoldDeals = false;
};

enum class TablePhase : std::uint8_t {
  AwaitLogin,
  AwaitReady,  // seated, or between hands
  InHand,
  Closed,  // the table was closed; nothing more is dealt
};

inline constexpr TokenBytes kServerToken = {0x5A, 0xA5};
inline constexpr std::int32_t kFirstGameNumber = 10001;

class TableCore {
 public:
  explicit TableCore(const TableConfig& config);

  void Receive(const NetMessage& message);

  // A bot seat has the turn; PlayBot makes its move.
  bool BotToAct() const;
  void PlayBot();

  void CloseTable(std::string_view reason);
  // Starts the next hand as the client's ready message would, for a client
  // that cannot press its ready button.
  void DealAsIfReady() { HandleReady(true); }
  // Props on or off from the next seating; between hands the seats are
  // described again at once.
  void SetProps(bool on);
  // A props message (props_wire) for the client's plug-in.
  void SendPropMessage(std::uint8_t what, std::string_view text);
  // The answer to the next reconnect request.
  void SetReconnectAnswer(bool accept) { acceptReconnect_ = accept; }

  // A line worth a log entry beside the messages (refused plays and such),
  // with the number of outbox messages queued before it.
  struct Note {
    std::size_t AfterMessages = 0;
    std::string Text;
  };

  // The messages to send since the last call, in order.
  std::vector<NetMessage> TakeOutbox();
  // The notes made since the last call; take them before the outbox.
  std::vector<Note> TakeNotes();

  TablePhase Phase() const { return phase_; }
  int ClientSeat() const { return clientSeat_; }
  const HandPlay* Hand() const { return hand_ ? &*hand_ : nullptr; }
  std::int32_t GameNumber() const { return gameNumber_; }
  PlayRefusal LastRefusal() const { return lastRefusal_; }
  // Whether the last reconnect request brought the client back into its hand.
  bool LastReconnectAccepted() const { return lastReconnectAccepted_; }
  const SeatProfile& Profile(int seat) const { return profiles_[seat]; }

 private:
  std::uint8_t Bit(int seat) const { return static_cast<std::uint8_t>(1u << seat); }
  void Send(NetMessage message);
  void AddNote(std::string line);

  void HandleLogin(const NetMessage& message);
  void HandleReady(bool byCommand = false);
  void HandleLeave();
  void HandleClientPlay(const NetMessage& message);
  void HandleReconnect(const NetMessage& message);
  void HandleChat(const NetMessage& message);

  void SeatEveryone();
  void Deal();
  // The turn message after seat's play (cards) or pass (no cards).
  void ReportTurn(int actor, int playType, const std::vector<CardValue>& cards);
  // The client's own turn again after a refused move or a reconnect.
  void RepeatClientTurn();
  void EndHand();

  TableConfig config_;
  int clientSeat_;
  TablePhase phase_ = TablePhase::AwaitLogin;
  std::array<SeatProfile, kSeatCount> profiles_{};
  std::mt19937 engine_;
  std::optional<HandPlay> hand_;
  RoundScore round_;
  std::int32_t gameNumber_ = kFirstGameNumber - 1;
  int handsDealt_ = 0;
  bool acceptReconnect_ = true;
  bool lastReconnectAccepted_ = false;
  PlayRefusal lastRefusal_ = PlayRefusal::None;
  std::vector<NetMessage> outbox_;
  std::vector<Note> notes_;
};

}  // namespace kelmar
