#pragma once
// A key handed straight to one of the table's key handlers, as the boss key
// tests press it in each of them.
#include <functional>

#include "table/table.h"

namespace kelmar {

// F1 given to the handler, as its form passes a key down.
inline std::function<void(Client&)> F1To(void (*handler)(Client&, int&, int)) {
  return [handler](Client& client) {
    int key = kKeyF1;
    handler(client, key, 0);
  };
}

}  // namespace kelmar
