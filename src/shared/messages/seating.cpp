/*
 * Converts five seating messages between structs and fixed byte positions. PlayerInfo is the large
 * one, with texts, amounts and counters between bytes 16 and 255 and one byte that two members
 * share, which makes its write order matter. PlayerLeft decodes its name by hand, because the
 * first byte may be sent one higher, and its Build applies the same shift in reverse. No Parse
 * here checks the message's code, so the caller must have picked the right type.
 */
#include "shared/messages/seating.h"

#include "shared/messages/fields.h"
#include "shared/text.h"

namespace kelmar::msg {

namespace {

constexpr Field kNickname{16, 32};
constexpr Field kFaceCode{48, 16};
constexpr std::size_t kSexOffset = 64;
// Eight bytes hold four double-byte characters; WriteText drops what does not fit.
constexpr Field kHomeArea{72, 8};
constexpr std::size_t kPointsOffset = 80;
constexpr std::size_t kCreditOffset = 88;
constexpr std::size_t kCoinsOffset = 96;
constexpr std::size_t kExtra1Offset = 104;
constexpr Field kLevelText{112, 16};
constexpr std::size_t kExtra2Offset = 128;
constexpr std::size_t kExtra3Offset = 136;
constexpr std::size_t kExtra4Offset = 144;
constexpr std::size_t kLoginsOffset = 152;
constexpr std::size_t kDisconnectsOffset = 156;
constexpr std::size_t kWinsOffset = 160;
constexpr std::size_t kLossesOffset = 164;
constexpr Field kAccount{168, 16};
constexpr Field kTitle{184, 24};
constexpr std::size_t kReadyOffset = 208;
// This text and the next lie back to back, 210..217 and 218..225. A text that fills its eight
// bytes has no zero after it, and the field's size ends it.
constexpr Field kExtraText1{210, 8};
constexpr Field kExtraText2{218, 8};
constexpr std::size_t kDescribedSeatOffset = 226;
// Starts on the described seat's byte on purpose: the tail number covers 226..233, and its lowest
// byte is the seat bit.
constexpr std::size_t kTailNumberOffset = 226;
constexpr std::size_t kWealthOffset = 234;
constexpr std::size_t kPropsOffOffset = 255;

constexpr std::size_t kNameShiftedOffset = 8;
constexpr std::size_t kQuickCountdownOffset = 11;
constexpr Field kLeftName{16, 16};

constexpr Field kReadyName{16, 16};
constexpr std::uint8_t kReadyFlag = 1;

std::uint8_t Flag(bool on) { return on ? 1 : 0; }

}  // namespace

PlayerInfo PlayerInfo::Parse(const NetMessage& message) {
  PlayerInfo info;
  info.OwnSeatBit = message.SeatBit();
  // Fields read with ReadCharText may hold a zero as the second half of a character; those read
  // with ReadByteText stop at the first zero whatever comes before it.
  info.Nickname = ReadCharText(message, kNickname);
  info.FaceCode = ReadByteText(message, kFaceCode);
  info.Sex = message.U8(kSexOffset);
  info.HomeArea = ReadCharText(message, kHomeArea);
  info.Points = message.U64LE(kPointsOffset);
  info.Credit = message.U64LE(kCreditOffset);
  info.Coins = message.U64LE(kCoinsOffset);
  info.Extra1 = message.U64LE(kExtra1Offset);
  info.LevelText = ReadCharText(message, kLevelText);
  info.Extra2 = message.U64LE(kExtra2Offset);
  info.Extra3 = message.U64LE(kExtra3Offset);
  info.Extra4 = message.U64LE(kExtra4Offset);
  info.Logins = ReadCount(message, kLoginsOffset);
  info.Disconnects = ReadCount(message, kDisconnectsOffset);
  info.Wins = ReadCount(message, kWinsOffset);
  info.Losses = ReadCount(message, kLossesOffset);
  info.Account = ReadByteText(message, kAccount);
  info.Title = ReadCharText(message, kTitle);
  // Exactly 1 means ready and any other value does not, while PropsOff below is set by any
  // non-zero byte.
  info.Ready = message.U8(kReadyOffset) == 1;
  info.ExtraText1 = ReadByteText(message, kExtraText1);
  info.ExtraText2 = ReadByteText(message, kExtraText2);
  info.SeatBit = message.U8(kDescribedSeatOffset);
  info.TailNumber = message.U64LE(kTailNumberOffset);
  info.WealthMultiple = ReadCount(message, kWealthOffset);
  info.PropsOff = message.U8(kPropsOffOffset) != 0;
  return info;
}

NetMessage PlayerInfo::Build() const {
  NetMessage message;
  message.SetCode(kPlayerInfoMessage);
  message.SetSeatBit(OwnSeatBit);
  WriteText(message, kNickname, Nickname);
  WriteText(message, kFaceCode, FaceCode);
  message.SetU8(kSexOffset, Sex);
  WriteText(message, kHomeArea, HomeArea);
  message.SetU64LE(kPointsOffset, Points);
  message.SetU64LE(kCreditOffset, Credit);
  message.SetU64LE(kCoinsOffset, Coins);
  message.SetU64LE(kExtra1Offset, Extra1);
  WriteText(message, kLevelText, LevelText);
  message.SetU64LE(kExtra2Offset, Extra2);
  message.SetU64LE(kExtra3Offset, Extra3);
  message.SetU64LE(kExtra4Offset, Extra4);
  // A negative count is written as it is but does not come back: -1 goes out as 0xFFFFFFFF, which
  // ReadCount turns into 2147483647.
  message.SetS32LE(kLoginsOffset, Logins);
  message.SetS32LE(kDisconnectsOffset, Disconnects);
  message.SetS32LE(kWinsOffset, Wins);
  message.SetS32LE(kLossesOffset, Losses);
  WriteText(message, kAccount, Account);
  WriteText(message, kTitle, Title);
  // Ready is the bool member here; inside this struct it hides the message type of the same name.
  message.SetU8(kReadyOffset, Flag(Ready));
  WriteText(message, kExtraText1, ExtraText1);
  WriteText(message, kExtraText2, ExtraText2);
  message.SetU64LE(kTailNumberOffset, TailNumber);
  // Must come after the tail number, which would otherwise overwrite the seat. Tail number 0x0100
  // with seat bit 4 goes out as 0x0104, so a round trip gives back an equal struct only if the two
  // already agree in that byte.
  message.SetU8(kDescribedSeatOffset, SeatBit);
  message.SetS32LE(kWealthOffset, WealthMultiple);
  message.SetU8(kPropsOffOffset, Flag(PropsOff));
  return message;
}

PlayerLeft PlayerLeft::Parse(const NetMessage& message) {
  PlayerLeft left;
  left.NameShifted = message.U8(kNameShiftedOffset) == 1;
  left.QuickCountdown = message.U8(kQuickCountdownOffset) == 1;
  // Byte 16 is taken whatever it holds, a zero too; a first character
  // that comes out at 0 or below begins no name.
  int first = message.U8(kLeftName.Offset);
  // Done in an int, so 0 becomes -1 and not 255. A sent 66 with the shift becomes 65, the letter
  // A.
  if (left.NameShifted) --first;
  // Without the shift a 0 ends here, with it a 0 or a 1. The account stays empty, but both flags
  // are already set and are returned.
  if (first <= 0) return left;
  std::string gbk(1, static_cast<char>(first));
  // Only the first byte is shifted; the rest are taken as sent, up to the first zero or byte 31.
  for (std::size_t at = kLeftName.Offset + 1; at < kLeftName.Offset + kLeftName.Size && message.U8(at) != 0;
       ++at) {
    gbk.push_back(static_cast<char>(message.U8(at)));
  }
  // Converted once the bytes are complete, since the corrected first byte may be the lead of a
  // double-byte character.
  left.Account = GbkToUtf8(gbk);
  return left;
}

NetMessage PlayerLeft::Build() const {
  NetMessage message;
  message.SetCode(kPlayerLeftMessage);
  message.SetU8(kNameShiftedOffset, Flag(NameShifted));
  message.SetU8(kQuickCountdownOffset, Flag(QuickCountdown));
  WriteText(message, kLeftName, Account);
  // Reads back the byte that WriteText has just stored, so it must follow that call. An empty
  // account keeps its zero byte.
  if (NameShifted && !Account.empty()) {
    message.SetU8(kLeftName.Offset, static_cast<std::uint8_t>(message.U8(kLeftName.Offset) + 1));
  }
  return message;
}

PlayerReady PlayerReady::Parse(const NetMessage& message) {
  // Any sub-code other than 1 reads as not ready, yet the name is still filled in.
  return {message.SubCode() == kReadyFlag, ReadByteText(message, kReadyName)};
}

NetMessage PlayerReady::Build() const {
  NetMessage message;
  message.SetCode(kPlayerReadyMessage);
  message.SetSubCode(Flag(Ready));
  WriteText(message, kReadyName, Account);
  return message;
}

// Ready and Leave travel under the same code and differ by sub-code alone. Neither Parse looks at
// it, so the caller has to tell them apart first.
Ready Ready::Parse(const NetMessage& message) { return {message.SeatBit()}; }

NetMessage Ready::Build() const {
  NetMessage message;
  message.SetCode(kReadyMessage);
  message.SetSeatBit(SeatBit);
  message.SetSubCode(kReadySubCode);
  return message;
}

Leave Leave::Parse(const NetMessage& message) { return {message.SeatBit()}; }

NetMessage Leave::Build() const {
  NetMessage message;
  message.SetCode(kLeaveMessage);
  message.SetSeatBit(SeatBit);
  message.SetSubCode(kLeaveSubCode);
  return message;
}

}  // namespace kelmar::msg
