/*
 * Turns seat bits into seat numbers and rotates those so that the own seat becomes 0.
 */
#include "shared/seats.h"

namespace kelmar {

std::uint8_t SeatFromBit(std::int16_t bits) {
  std::uint8_t halvings = 0;
  while (bits > 1) {
    bits = static_cast<std::int16_t>(bits / 2);
    ++halvings;
  }
  return halvings;
}

int RelativeSeat(int seat, int ownSeat) {
  // Remainders keep their sign, so this lies in -10..10 and adding 12 makes it positive: seat 1
  // seen from 4 gives 3.
  const int difference = (seat % kSeatCount) - (ownSeat % kSeatCount);
  return (difference + 2 * kSeatCount) % kSeatCount;
}

int RelativeSeatOfBit(std::int16_t seatBit, std::int16_t ownSeatBit) {
  return RelativeSeat(SeatFromBit(seatBit), SeatFromBit(ownSeatBit));
}

bool IsOpponent(int relativeSeat) { return relativeSeat == 1 || relativeSeat == 3 || relativeSeat == 5; }

bool IsPartner(int relativeSeat) { return relativeSeat == 2 || relativeSeat == 4; }

}  // namespace kelmar
