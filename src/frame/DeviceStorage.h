#pragma once

#include <optional>
#include <string>

namespace device_storage {

// Why this device cannot keep what the game must store (the key-value store with the login, the
// download cache), for the log; nothing when it can. A game started on such a device would make
// a server account it forgets at once and fail its downloads at every start.
std::optional<std::string> Problem();

}  // namespace device_storage
