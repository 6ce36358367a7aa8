#include "connection/reconnect.h"

namespace kelmar {

// The reconnect form and its attempts come with the reconnect itself; until
// then a lost link stays lost and the lobby starts the next table.
void LoadReconnectForm(Client& /*client*/) {}

}  // namespace kelmar
