#pragma once

#include <optional>
#include <string>

#include "engine/data/Fields.h"

// The stored proof of this device's user: the UUID enciphered (aa), its keyed digest (bb) and
// the time it was written (cc, written and never read).
struct LoginSaveData {
    std::string aa;
    std::string bb;
    std::string cc;

    static LoginSaveData Encode(const std::string& uuid);
    // The UUID when aa deciphers and bb matches it; none otherwise.
    std::optional<std::string> Decode() const;

    // Base64 of the HMAC-SHA256 of the UUID, keyed with the save-data integrity key.
    static std::string Digest(const std::string& uuid);

    FIELDS(aa, bb, cc)
};
