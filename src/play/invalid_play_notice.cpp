#include "play/invalid_play_notice.h"

namespace kelmar {

// The notice is its own small window; until it exists a refused selection
// simply stays raised.
void ShowInvalidPlayNotice(Client& /*client*/) {}

void HideInvalidPlayNotice(Client& /*client*/) {}

}  // namespace kelmar
