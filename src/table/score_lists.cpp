/*
 * Clears the score board's lists from first to last, clamped to existing ones: -3 to 2 clears 0 to
 * 2.
 */
#include "table/table.h"

#include <algorithm>

#include "state/client.h"
#include "view/score_forms.h"

namespace kelmar {

void ClearScoreLists(Client& client, int first, int last) {
  Score& board = client.Get<Score>();
  for (int list = std::max(first, 0); list <= std::min(last, kScoreLists - 1); ++list)
    board.State[list].Clear();
}

}  // namespace kelmar
