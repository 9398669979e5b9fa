/*
 * Defines the answer to an achieve-mission request and a Start that delivers it synchronously,
 * before the call returns.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/data/Fields.h"
#include "net/BaseResponse.h"
#include "social/MissionProgressData.h"

struct AchieveMissionTransaction {
    struct Response : BaseResponse {
        std::optional<std::vector<MissionProgressData>> updatedMissionProgressDataList;
        FIELDS_BASE(BaseResponse, updatedMissionProgressDataList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;

    // On the device: the achievement is accepted and moves no progress.
    static void Start(int /*missionID*/, const ResponseDelegate& responseDelegate) {
        Response response;
        // emplace() puts an empty list in the optional, so a reader finds a list with no changes
        // instead of no list.
        response.updatedMissionProgressDataList.emplace();
        // Calling an empty std::function would throw, so the test lets a caller pass none.
        if (responseDelegate) responseDelegate(response);
    }
};
