#pragma once
// Seat bits and relative seats. The server names seat s (0..5) by the bit
// 1 << s; every per-seat array of the client is in relative order, 0 being
// the user at the bottom.
#include <cstdint>

namespace kelmar {

inline constexpr int kSeatCount = 6;
inline constexpr std::uint8_t kSeatBitMask = 0x3F;

// The number of halvings that bring bits down to 1 or less: the position of
// the highest set bit, and 0 for 0 and for negative numbers. Also turns a
// suit bit into a suit index.
std::uint8_t SeatFromBit(std::int16_t bits);

// (seat + 6 - ownSeat) mod 6, always in 0..5 whatever the inputs, so that the
// result can index a per-seat array even when a seat number is out of range.
int RelativeSeat(int seat, int ownSeat);

// The same from two seat bits. Callers mask a bit taken from a message with
// kSeatBitMask themselves where their message asks for it.
int RelativeSeatOfBit(std::int16_t seatBit, std::int16_t ownSeatBit);

// Relative seats 1, 3 and 5 are the opponents, 2 and 4 the partners.
bool IsOpponent(int relativeSeat);
bool IsPartner(int relativeSeat);

}  // namespace kelmar
