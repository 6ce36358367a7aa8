#pragma once
// A logged-in client whose messages the tests hand straight to the
// dispatcher, the messages of the table built field by field, and a props
// plug-in that records what it is told.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "connection/server_dispatch.h"
#include "shared/messages/seating.h"
#include "shared/messages/table.h"
#include "shared/text.h"

namespace kelmar {

// Records the calls the dispatcher and the seating make.
class RecordingPlugin : public NullPropPlugin {
 public:
  void Rec_MSG(NetMessage::Buffer& msg) override { received.push_back(NetMessage(msg).Code()); }
  void InitShowEnd() override { ++showEnds; }
  void ClearUser(std::int16_t seat) override { clearedSeats.push_back(seat); }
  bool SetUserinfo(std::string& nickname, std::string& account, std::uint8_t& seatBit, std::int16_t& seat,
                   bool, std::uint8_t& sex, std::string& title, std::string& face) override {
    userinfoSeats.push_back(seat);
    if (rewrite) rewrite(Userinfo{nickname, account, seatBit, seat, sex, title, face});
    return acceptUsers;
  }
  void InitExit(std::int16_t& code) override { exits->push_back(code); }

  std::vector<std::uint8_t> received;  // codes
  int showEnds = 0;
  std::vector<std::int16_t> clearedSeats;
  std::vector<std::int16_t> userinfoSeats;
  bool acceptUsers = true;
  // What SetUserinfo writes back into the records it was given.
  struct Userinfo {
    std::string& nickname;
    std::string& account;
    std::uint8_t& seatBit;
    std::int16_t& seat;
    std::uint8_t& sex;
    std::string& title;
    std::string& face;
  };
  std::function<void(const Userinfo&)> rewrite;
  // Outlives the plug-in, which the table window's unload releases.
  std::vector<std::int16_t>* exits = nullptr;
};

// One seated player as a PlayerInfoMessage describes it.
struct Seat {
  std::uint8_t SeatBit = 1;
  std::string Account = "acct";
  std::string Nickname = "nick";
  double Coins = 30000;
  std::string Face = "m3";
  std::string Title = "新手";
  std::string Level = "第三级";
  bool Ready = false;
};

inline void PutBytes(NetMessage& msg, std::size_t first, std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) msg.SetU8(first + i, static_cast<std::uint8_t>(bytes[i]));
}

inline void PutGbk(NetMessage& msg, std::size_t first, std::size_t size, std::string_view utf8) {
  WriteGbkField(std::span<std::uint8_t>(msg.Bytes()).subspan(first, size), utf8);
}

// ownSeatBit is the receiver's seat, and 0 for "no wealth information".
inline NetMessage PlayerInfoMsg(const Seat& seat, std::uint8_t ownSeatBit, std::int32_t wealth = 0) {
  msg::PlayerInfo info;
  info.OwnSeatBit = ownSeatBit;
  info.Nickname = seat.Nickname;
  info.FaceCode = seat.Face;
  info.Coins = static_cast<std::uint64_t>(seat.Coins);
  info.LevelText = seat.Level;
  info.Account = seat.Account;
  info.Title = seat.Title;
  info.Ready = seat.Ready;
  info.SeatBit = seat.SeatBit;
  info.WealthMultiple = wealth;
  return FromServer(info, 0x2020);
}

inline NetMessage PlayerLeftMsg(std::string_view account, bool quickCountdown = false) {
  msg::PlayerLeft left;
  left.Account = std::string(account);
  left.QuickCountdown = quickCountdown;
  return FromServer(left, 0x2121);
}

inline NetMessage PlayerReadyMsg(std::string_view account, bool ready = true) {
  return FromServer(msg::PlayerReady{ready, std::string(account)}, 0x2323);
}

inline NetMessage StatusMsg(const msg::TableStatus& status) { return FromServer(status, 0x1616); }

inline NetMessage StatusMsg(std::uint8_t kind) {
  msg::TableStatus status;
  status.Kind = kind;
  return StatusMsg(status);
}

inline NetMessage ClosedMsg(std::string_view reason) {
  return FromServer(msg::TableClosed{std::string(reason)}, 0x2222);
}

// The six seats of a table; seat s is bit 1 << s, account "p<s>".
inline std::vector<Seat> SixSeats() {
  std::vector<Seat> seats;
  for (int s = 0; s < kSeatCount; ++s) {
    Seat seat;
    seat.SeatBit = static_cast<std::uint8_t>(1 << s);
    seat.Account = "p" + std::to_string(s);
    seat.Nickname = "玩家" + std::to_string(s);
    seat.Coins = 10000.0 * (s + 1);
    seats.push_back(seat);
  }
  return seats;
}

class DispatchFixture : public ClientFixture {
 protected:
  void SetUp() override {
    StartLoggedIn();
    // No pump: each test hands the messages over itself.
    Form().TimerBong.Enabled = false;
    Form().TimerKeepAlive.Enabled = false;
  }

  void Dispatch(NetMessage msg) { DispatchServerMessage(*client, msg); }
  // False when the message ended the program.
  bool DispatchSurvives(NetMessage msg) {
    try {
      DispatchServerMessage(*client, msg);
    } catch (const ProgramEnded&) {
      return false;
    }
    return true;
  }

  RecordingPlugin& RunPlugin(PropPluginMode state = PropPluginMode::Running) {
    auto owned = std::make_unique<RecordingPlugin>();
    RecordingPlugin* plugin = owned.get();
    plugin->exits = &exitCodes;
    client->Social.PropPlugin = std::move(owned);
    client->Social.PropPluginState = state;
    client->Connection.PropsAllowed = 1;
    return *plugin;
  }

  // Seats the table as the server does, the user at ownSeat.
  void SeatTable(int ownSeat) {
    const std::uint8_t own = static_cast<std::uint8_t>(1 << ownSeat);
    for (const Seat& seat : SixSeats()) Dispatch(PlayerInfoMsg(seat, own));
  }

  std::vector<std::int16_t> exitCodes;
};

}  // namespace kelmar
