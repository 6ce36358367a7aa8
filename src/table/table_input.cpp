#include "table/table.h"

namespace kelmar {

// The hot keys answer here once they exist.
void Pic1_KeyDown(Client& /*client*/, int& /*keyCode*/, int /*shift*/) {}

}  // namespace kelmar
