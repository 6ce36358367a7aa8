#include "table/table.h"

namespace kelmar {

// The hot keys and the information popup answer here once they exist.
void Pic1_KeyDown(Client& /*client*/, int& /*keyCode*/, int /*shift*/) {}

void Tou_MouseMove(Client& /*client*/, int /*index*/, int /*button*/, int /*shift*/, double /*x*/,
                   double /*y*/) {}

}  // namespace kelmar
