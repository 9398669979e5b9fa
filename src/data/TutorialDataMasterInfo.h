#pragma once

#include <string>

#include "engine/data/Fields.h"

// A tutorial movie offered in the quest list beside its quest.
struct TutorialDataMasterInfo {
    int ID = 0;
    int QuestID = 0;
    // The name on the tutorial's plate.
    std::string Title;
    // The movie file to play.
    std::string File;

    FIELDS(ID, QuestID, Title, File)
};
