#pragma once

#include <string>

#include "frame/Debug.h"

namespace master_apply {

// The warning of a member the reply did not carry.
template <class List>
const List& Checked(const char* key, const List& list) {
    if (!list) Debug::LogWarning(std::string(key) + " is null.");
    return list;
}

}  // namespace master_apply
