/*
 * Places the fields of a deal, a turn report, a play and a pass at fixed bytes of a message and
 * reads them back. Each Parse and Build pair shares its offset constants, so a layout change
 * reaches both directions. Seat bit, sub-code and game number go through NetMessage's own
 * accessors, and cards through the WireCards helpers of fields.h.
 */
#include "shared/messages/hand.h"

namespace kelmar::msg {

namespace {

// Nine cards of four bytes fill bytes 16..51.
constexpr std::size_t kDealCardsOffset = 16;

constexpr std::size_t kNextSeatOffset = 11;
constexpr std::size_t kPlayedCountOffset = 17;
constexpr std::size_t kTurnPlayTypeOffset = 18;
constexpr std::size_t kPlayedCardsOffset = 20;
constexpr std::size_t kSecondsOffset = 255;

constexpr std::size_t kCommandCountOffset = 17;
constexpr std::size_t kCommandPlayTypeOffset = 18;
// Nine one-byte flags take bytes 20..28, where a turn report already has its cards; the play's
// cards follow at 32..67.
constexpr std::size_t kCommandFlagsOffset = 20;
constexpr std::size_t kCommandCardsOffset = 32;

}  // namespace

Deal Deal::Parse(const NetMessage& message) {
  // The braces fill Deal's members in declaration order, so reordering them in the struct means
  // reordering here.
  return {message.SeatBit(), ReadWireCards(message, kDealCardsOffset), message.GameNumber()};
}

NetMessage Deal::Build() const {
  NetMessage message;
  message.SetCode(kDealMessage);
  message.SetSeatBit(SeatBit);
  WriteWireCards(message, kDealCardsOffset, Cards);
  message.SetGameNumber(GameNumber);
  return message;
}

Turn Turn::Parse(const NetMessage& message) {
  Turn turn;
  turn.ActorSeatBit = message.SeatBit();
  turn.NextSeatBit = message.U8(kNextSeatOffset);
  turn.TrickState = message.SubCode();
  // Taken as sent, up to 255, while Cards has nine places: bound it before using it as an index.
  turn.PlayedCount = message.U8(kPlayedCountOffset);
  turn.PlayType = message.U8(kTurnPlayTypeOffset);
  turn.Cards = ReadWireCards(message, kPlayedCardsOffset);
  turn.Seconds = message.U8(kSecondsOffset);
  return turn;
}

NetMessage Turn::Build() const {
  NetMessage message;
  message.SetCode(kTurnMessage);
  message.SetSeatBit(ActorSeatBit);
  message.SetU8(kNextSeatOffset, NextSeatBit);
  message.SetSubCode(TrickState);
  message.SetU8(kPlayedCountOffset, PlayedCount);
  message.SetU8(kTurnPlayTypeOffset, PlayType);
  WriteWireCards(message, kPlayedCardsOffset, Cards);
  message.SetU8(kSecondsOffset, Seconds);
  return message;
}

// The sub-code is not looked at, so the caller must tell a play from a pass before choosing this
// Parse or Pass's.
PlayCommand PlayCommand::Parse(const NetMessage& message) {
  PlayCommand command;
  command.SeatBit = message.SeatBit();
  command.Count = message.U8(kCommandCountOffset);
  command.PlayType = message.U8(kCommandPlayTypeOffset);
  for (std::size_t k = 0; k < command.Flags.size(); ++k)
    command.Flags[k] = message.U8(kCommandFlagsOffset + k);
  command.Cards = ReadWireCards(message, kCommandCardsOffset);
  return command;
}

NetMessage PlayCommand::Build() const {
  NetMessage message;
  message.SetCode(kPlayCommand);
  message.SetSeatBit(SeatBit);
  message.SetSubCode(kPlaySubCode);
  message.SetU8(kCommandCountOffset, Count);
  message.SetU8(kCommandPlayTypeOffset, PlayType);
  for (std::size_t k = 0; k < Flags.size(); ++k) message.SetU8(kCommandFlagsOffset + k, Flags[k]);
  WriteWireCards(message, kCommandCardsOffset, Cards);
  return message;
}

Pass Pass::Parse(const NetMessage& message) { return {message.SeatBit()}; }

NetMessage Pass::Build() const {
  NetMessage message;
  message.SetCode(kPassCommand);
  message.SetSeatBit(SeatBit);
  message.SetSubCode(kPassSubCode);
  return message;
}

}  // namespace kelmar::msg
