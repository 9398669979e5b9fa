#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/data/Fields.h"
#include "net/BaseResponse.h"

// One mission target's new progress, as replies carry it.
struct MissionProgressData {
    int missionTargetID = 0;
    int progress = 0;
    FIELDS(missionTargetID, progress)
};

struct AchieveMissionTransaction {
    struct Response : BaseResponse {
        std::optional<std::vector<MissionProgressData>> updatedMissionProgressDataList;
        FIELDS_BASE(BaseResponse, updatedMissionProgressDataList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;

    // On the device: the achievement is accepted and moves no progress.
    static void Start(int /*missionID*/, const ResponseDelegate& responseDelegate) {
        Response response;
        response.updatedMissionProgressDataList.emplace();
        if (responseDelegate) responseDelegate(response);
    }
};
