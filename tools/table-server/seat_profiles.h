#pragma once
// Who sits at the table: the client's seat, described from its login name,
// and five bot seats with their names, faces, coins and levels.
#include <cstdint>
#include <string>
#include <string_view>

namespace kelmar {

inline constexpr int kBotCount = 5;

// Texts are UTF-8. HomeArea, LevelText and Title go on the wire two bytes at
// a time, so they hold double-byte characters only; Account is one byte per
// character, at most 16.
struct SeatProfile {
  std::string Nickname;
  std::string Account;
  std::string FaceCode;  // m1..m10 male, w1..w10 female
  std::uint8_t Sex = 1;
  std::string HomeArea;
  std::uint64_t Points = 0;
  std::uint64_t Coins = 0;
  int Level = 1;  // 1..40
  std::string Title;
  std::int32_t Logins = 0;
  std::int32_t Wins = 0;
  std::int32_t Losses = 0;
};

SeatProfile ClientProfile(std::string_view loginName);
// botIndex 0..4, in seat order after the client.
SeatProfile BotProfile(int botIndex);

// "第一级" .. "第四十级"; the first level for a number outside 1..40.
std::string LevelTitle(int level);

}  // namespace kelmar
