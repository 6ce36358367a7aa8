/*
 * Converts the two table messages between their wire bytes and the structs the program works with.
 * Parse and Build branch on the same kind and share the offsets below, so a field moved or added
 * in one has to follow in the other. The closing message has no branch: its text goes through the
 * shared field helpers with one field description for both directions.
 */
#include "shared/messages/table.h"

#include "shared/messages/fields.h"

namespace kelmar::msg {

namespace {

constexpr std::size_t kRoomSeatsOffset = 11;
constexpr std::size_t kShowShuffleOffset = 13;
constexpr std::size_t kWealthOffset = 16;
constexpr std::size_t kRoundFinishedOffset = 26;

constexpr Field kReason{16, 200};

}  // namespace

TableStatus TableStatus::Parse(const NetMessage& message) {
  TableStatus status;
  status.Kind = message.SubCode();
  if (status.Kind == kStartInformation) {
    // Just the value 1 counts as true; a byte of 2 reads as false, and Build would send it back as
    // 0.
    status.ShuffleRoom = message.U8(kRoomSeatsOffset) == 1;
    status.ShowShuffle = message.U8(kShowShuffleOffset) == 1;
    status.WealthMultiple = ReadCount(message, kWealthOffset);
    status.RoundFinished = message.U8(kRoundFinishedOffset);
  } else {
    // Byte 6 serves as a mask here: 0x05 names seats 0 and 2.
    status.OutOfCoinsSeats = message.SeatBit();
    status.ChangeRoomSeats = message.U8(kRoomSeatsOffset);
  }
  return status;
}

NetMessage TableStatus::Build() const {
  NetMessage message;
  message.SetCode(kTableStatusMessage);
  message.SetSubCode(Kind);
  if (Kind == kStartInformation) {
    message.SetU8(kRoomSeatsOffset, ShuffleRoom ? 1 : 0);
    message.SetU8(kShowShuffleOffset, ShowShuffle ? 1 : 0);
    message.SetS32LE(kWealthOffset, WealthMultiple);
    message.SetU8(kRoundFinishedOffset, RoundFinished);
  } else {
    message.SetSeatBit(OutOfCoinsSeats);
    message.SetU8(kRoomSeatsOffset, ChangeRoomSeats);
  }
  return message;
}

TableClosed TableClosed::Parse(const NetMessage& message) { return {ReadCharTextPastEnd(message, kReason)}; }

NetMessage TableClosed::Build() const {
  NetMessage message;
  message.SetCode(kTableClosedMessage);
  WriteText(message, kReason, Reason);
  return message;
}

}  // namespace kelmar::msg
