#pragma once

#include "engine/data/Fields.h"

// One mission target whose progress a reply changed, with the new value.
struct MissionProgressData {
    int missionTargetID = 0;
    int progress = 0;

    FIELDS(missionTargetID, progress)
};
