#pragma once

#include <optional>

#include "server/Form.h"

// The fields the client appends to every feature request, after the operation's own fields.
struct CommonFields {
    int userID = 0;
    int nonce = 0;
    int serverVer = 0;
    int fileVerVer = -1;  // -1 before the client's first server check
    int masterVer = -1;

    // UserID, Nonce, ServerVer, FileVerVer and MasterVer, each a whole decimal number in 32 bits
    // (the last of its name wins). None when one is missing or is not such a number.
    static std::optional<CommonFields> Read(const Form& form);
};

// Every request ends with Platform "android"; login and user creation send it as well.
bool HasPlatform(const Form& form);
