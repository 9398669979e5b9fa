#pragma once

#include <string>

#include "engine/data/Fields.h"

// A secret question of account registration, as shown to the player.
struct SecretQuestionMasterInfo {
    int secretQuestionID = 0;
    std::string sentence;

    FIELDS(secretQuestionID, sentence)
};
