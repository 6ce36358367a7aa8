#pragma once
// The line lists of the result board: 0..5 the hand's lines of each seat,
// 6..11 the round's tallies.
namespace kelmar {

class Client;

inline constexpr int kScoreHandLists = 6;
inline constexpr int kScoreLists = 12;

// Empties lists first..last of the board.
void ClearScoreLists(Client& client, int first, int last);

}  // namespace kelmar
