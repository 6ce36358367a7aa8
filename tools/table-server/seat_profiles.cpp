/*
 * Supplies made-up player data for the table: a profile for the client, built from its login name
 * and fixed figures, and one for each computer player, picked from a table by index. LevelTitle
 * stands apart and turns a level number into its Chinese title.
 */
#include "table-server/seat_profiles.h"

#include <array>

namespace kelmar {

std::string LevelTitle(int level) {
  static constexpr std::array<std::string_view, 10> kDigits = {"",   "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
  // A level out of range is shown as level 1; this also keeps tens and units within kDigits.
  if (level < 1 || level > 40) level = 1;
  const int tens = level / 10;
  const int units = level % 10;
  std::string numeral;
  // Ten carries no leading one: 12 gives 第十二级, 21 gives 第二十一级.
  if (tens > 1) numeral += kDigits[tens];
  if (tens > 0) numeral += "十";
  numeral += kDigits[units];
  return "第" + numeral + "级";
}

SeatProfile ClientProfile(std::string_view loginName) {
  SeatProfile profile;
  profile.Nickname = std::string(loginName);
  // The limit counts bytes, not characters; a shorter name is kept whole.
  profile.Account = std::string(loginName.substr(0, 16));
  profile.FaceCode = "m1";
  profile.Sex = 1;
  profile.HomeArea = "本地";
  profile.Points = 1200;
  profile.Coins = 50000;
  profile.Level = 3;
  profile.Title = "新手";
  profile.Logins = 1;
  return profile;
}

SeatProfile BotProfile(int botIndex) {
  struct Bot {
    const char* Nickname;
    const char* Account;
    const char* Face;
    std::uint8_t Sex;
    std::uint64_t Coins;
    int Level;
    const char* Title;
  };
  // Coins on both sides of the ready-mark tiers (20000, 60000).
  static constexpr std::array<Bot, kBotCount> kBots = {{
      {"机器人甲", "bot1", "m4", 1, 15000, 2, "学徒"},
      {"机器人乙", "bot2", "w2", 0, 20000, 5, "好手"},
      {"机器人丙", "bot3", "m10", 1, 59999, 12, "高手"},
      {"机器人丁", "bot4", "w10", 0, 60000, 21, "大师"},
      {"机器人戊", "bot5", "m7", 1, 250000, 40, "宗师"},
  }};
  // The second modulo brings negative indexes into range: -1 picks row kBotCount - 1, and
  // kBotCount picks row 0 again.
  const Bot& bot = kBots[static_cast<std::size_t>(((botIndex % kBotCount) + kBotCount) % kBotCount)];
  SeatProfile profile;
  profile.Nickname = bot.Nickname;
  profile.Account = bot.Account;
  profile.FaceCode = bot.Face;
  profile.Sex = bot.Sex;
  profile.HomeArea = "电脑";
  profile.Points = 100 * static_cast<std::uint64_t>(bot.Level);
  profile.Coins = bot.Coins;
  profile.Level = bot.Level;
  profile.Title = bot.Title;
  // Uses the index as passed, not the wrapped one.
  profile.Logins = 10 + botIndex;
  profile.Wins = 5 * bot.Level;
  profile.Losses = 3 * bot.Level;
  return profile;
}

}  // namespace kelmar
