#pragma once

#include <string>

namespace engine {

// A random (version 4) GUID in its 36-character hyphenated lower-case form, from the system's
// cryptographic generator.
std::string NewGuid();

}  // namespace engine
