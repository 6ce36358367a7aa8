#pragma once
// The play bar `Operation`: 0 play, 1 hint, 2 pass (on the own turn only),
// 3 sort, 4 last trick, 5 restore; and the timer that ends the last-trick
// view.
namespace kelmar {

class Client;

inline constexpr int kPlayButton = 0;
inline constexpr int kHintButton = 1;
inline constexpr int kPassButton = 2;
inline constexpr int kSortButton = 3;
inline constexpr int kLastTrickButton = 4;
inline constexpr int kRestoreButton = 5;

void Operation_Click(Client& client, int index);
void Timerformer_Timer(Client& client);

// The pass button's pass: sent, and the own turn ended on the client at once.
void PassOwnTurn(Client& client);

}  // namespace kelmar
