#pragma once
// The play bar `Operation` (its buttons: view/table_buttons.h) and the timer
// that ends the last-trick view.
#include "view/table_buttons.h"

namespace kelmar {

class Client;

void Operation_Click(Client& client, int index);
void Timerformer_Timer(Client& client);

// The pass button's pass: sent, and the own turn ended on the client at once.
void PassOwnTurn(Client& client);

}  // namespace kelmar
