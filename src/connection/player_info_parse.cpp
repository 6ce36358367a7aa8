#include "transport/message_text.h"
#include "connection/player_info.h"

namespace kelmar {

namespace {

int Digit(char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : -1; }

constexpr int kFacesOfAKind = 10;

}  // namespace

void ParseUserInfo(PlayerInfo& record, const NetMessage& msg) {
  record.Nickname = ReadCharText(msg, 16, 32);
  record.FaceCode = ReadByteText(msg, 48, 16);
  if (record.FaceCode.empty()) record.FaceCode = "m1";
  record.Sex = msg.U8(64);
  record.HomeArea = ReadCharText(msg, 72, 8);
  record.Points = ReadAmount(msg, 80);
  record.Credit = ReadAmount(msg, 88);
  record.Coins = ReadAmount(msg, 96);
  record.Extra1 = ReadAmount(msg, 104);
  record.LevelText = ReadCharText(msg, 112, 16);
  record.Extra2 = ReadAmount(msg, 128);
  record.Extra3 = ReadAmount(msg, 136);
  record.Extra4 = ReadAmount(msg, 144);
  record.Logins = ReadCount(msg, 152);
  record.Disconnects = ReadCount(msg, 156);
  record.Wins = ReadCount(msg, 160);
  record.Losses = ReadCount(msg, 164);
  record.Account = ReadByteText(msg, 168, 16);
  record.Title = ReadCharText(msg, 184, 24);
  record.ExtraText1 = ReadByteText(msg, 210, 8);
  record.ExtraText2 = ReadByteText(msg, 218, 8);
  record.TailNumber = ReadAmount(msg, 226);
}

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

int CoinTierOf(double coins) {
  if (coins < 20000) return 0;
  if (coins < 60000) return 1;
  return 2;
}

void EmptyPlayerDetails(PlayerInfo& player) {
  player.Nickname.clear();
  player.FaceCode.clear();
  player.Sex = 0;
  player.HomeArea.clear();
  player.Points = player.Credit = player.Coins = player.Extra1 = 0;
  player.LevelText.clear();
  player.Extra2 = player.Extra3 = player.Extra4 = 0;
  player.Logins = player.Disconnects = player.Wins = player.Losses = 0;
}

}  // namespace kelmar
