#pragma once
// Who sits at the table: the server's player information, a player leaving
// and a player ready; the client's ready and leave. Parse reads the fields
// whatever byte 3 holds and never fails; Build sets the code, leaves every
// other byte 0 and the token to the sender.
//
// Texts are UTF-8 here. Eight-byte amounts are kept as the wire's unsigned
// numbers; AmountAsDouble (fields.h) gives the double the table keeps.
#include <cstdint>
#include <string>

#include "shared/net_message.h"

namespace kelmar::msg {

// Code 20: one seated player, described to the client whose own seat bit is
// OwnSeatBit.
struct PlayerInfo {
  // 0 = the message carries no wealth multiple.
  std::uint8_t OwnSeatBit = 0;
  std::string Nickname{};
  std::string FaceCode{};  // empty when the server sent none
  std::uint8_t Sex = 0;    // non-zero = male
  std::string HomeArea{};
  std::uint64_t Points = 0;
  std::uint64_t Credit = 0;
  std::uint64_t Coins = 0;
  std::uint64_t Extra1 = 0;
  std::string LevelText{};
  std::uint64_t Extra2 = 0;
  std::uint64_t Extra3 = 0;
  std::uint64_t Extra4 = 0;
  // Never negative: a count beyond the signed range reads as the largest.
  std::int32_t Logins = 0;
  std::int32_t Disconnects = 0;
  std::int32_t Wins = 0;
  std::int32_t Losses = 0;
  std::string Account{};
  std::string Title{};
  bool Ready = false;
  std::string ExtraText1{};
  std::string ExtraText2{};
  // The described player's seat bit is also the tail number's lowest byte;
  // Build writes SeatBit over it.
  std::uint8_t SeatBit = 0;
  std::uint64_t TailNumber = 0;
  std::int32_t WealthMultiple = 0;  // read as a count
  bool PropsOff = false;

  static PlayerInfo Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

// Code 21. With NameShifted the name's first byte is sent one higher than
// the character it stands for.
struct PlayerLeft {
  bool NameShifted = false;
  // Empty when the first byte stands for no character: the name of nobody.
  std::string Account{};
  bool QuickCountdown = false;  // the ready countdown runs 10 seconds, not 12

  static PlayerLeft Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const PlayerLeft&, const PlayerLeft&) = default;
};

// Code 23.
struct PlayerReady {
  bool Ready = false;  // false marks nobody
  std::string Account{};

  static PlayerReady Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const PlayerReady&, const PlayerReady&) = default;
};

// Code 16 from the client with sub-code 1.
struct Ready {
  std::uint8_t SeatBit = 0;

  static Ready Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const Ready&, const Ready&) = default;
};

// Code 16 from the client with sub-code 0.
struct Leave {
  std::uint8_t SeatBit = 0;

  static Leave Parse(const NetMessage& message);
  NetMessage Build() const;
  friend bool operator==(const Leave&, const Leave&) = default;
};

}  // namespace kelmar::msg
