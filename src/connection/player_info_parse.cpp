/*
 * Copies a parsed player message into a player record, blanks such a record again, and turns face
 * codes and coin amounts into small indexes. The overload that takes the raw message parses it and
 * hands on to the field-by-field one, so both fill the record alike. The index functions keep no
 * state and give an index for unknown input too.
 */
#include "connection/player_info.h"

#include "shared/messages/fields.h"
#include "shared/messages/seating.h"

namespace kelmar {

namespace {

int Digit(char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : -1; }

constexpr int kFacesOfAKind = 10;

}  // namespace

void ParseUserInfo(PlayerInfo& record, const msg::PlayerInfo& info) {
  record.Nickname = info.Nickname;
  record.FaceCode = info.FaceCode.empty() ? "m1" : info.FaceCode;
  record.Sex = info.Sex;
  record.HomeArea = info.HomeArea;
  record.Points = msg::AmountAsDouble(info.Points);
  record.Credit = msg::AmountAsDouble(info.Credit);
  record.Coins = msg::AmountAsDouble(info.Coins);
  record.Extra1 = msg::AmountAsDouble(info.Extra1);
  record.LevelText = info.LevelText;
  record.Extra2 = msg::AmountAsDouble(info.Extra2);
  record.Extra3 = msg::AmountAsDouble(info.Extra3);
  record.Extra4 = msg::AmountAsDouble(info.Extra4);
  record.Logins = info.Logins;
  record.Disconnects = info.Disconnects;
  record.Wins = info.Wins;
  record.Losses = info.Losses;
  record.Account = info.Account;
  record.Title = info.Title;
  record.ExtraText1 = info.ExtraText1;
  record.ExtraText2 = info.ExtraText2;
  record.TailNumber = msg::AmountAsDouble(info.TailNumber);
}

void ParseUserInfo(PlayerInfo& record, const NetMessage& message) {
  ParseUserInfo(record, msg::PlayerInfo::Parse(message));
}

// Codes count from 1 and indexes from 0, with the 'w' faces after the ten others: "m3" gives 2,
// "w3" gives 12 and "w10" gives 19. A number above ten falls back to the first face of its kind,
// so "w11" gives 10.
int FaceIndexOf(const std::string& faceCode) {
  const bool female = !faceCode.empty() && faceCode[0] == 'w';
  int number = -1;
  if (faceCode.size() == 2 && Digit(faceCode[1]) >= 0) {
    number = Digit(faceCode[1]);
  } else if (faceCode.size() == 3 && Digit(faceCode[1]) >= 0 && Digit(faceCode[2]) >= 0) {
    number = Digit(faceCode[1]) * 10 + Digit(faceCode[2]);
  }
  if (number < 0) return female ? kFacesOfAKind : 0;  // not a face code at all
  int index = number - 1;
  if (index >= kFacesOfAKind) index = 0;
  if (female) index += kFacesOfAKind;
  // Only a number 0 of the male kind is left below the faces.
  return index < 0 ? 0 : index;
}

// A bound belongs to the tier above it: 19999 gives 0, 20000 gives 1, 60000 gives 2.
int CoinTierOf(double coins) {
  if (coins < 20000) return 0;
  if (coins < 60000) return 1;
  return 2;
}

void EmptyPlayerDetails(PlayerInfo& player) {
  player.Nickname.clear();
  // FaceIndexOf gives 0 for the empty code, as it does for the "m1" that parsing fills in.
  player.FaceCode.clear();
  player.Sex = 0;
  player.HomeArea.clear();
  player.Points = player.Credit = player.Coins = player.Extra1 = 0;
  player.LevelText.clear();
  player.Extra2 = player.Extra3 = player.Extra4 = 0;
  player.Logins = player.Disconnects = player.Wins = player.Losses = 0;
}

}  // namespace kelmar
