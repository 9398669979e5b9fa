#include "social/MissionLogic.h"

#include <algorithm>

#include "data/PlayerInfo.h"

std::shared_ptr<PlayerMissionProgressInfo> MissionLogic::GetPlayerMissionProgressInfo(
    const PlayerInfo& playerInfo, int missionTargetID) {
    for (const auto& info : playerInfo.missionProgressInfoList)
        if (info && info->missionTargetID == missionTargetID) return info;
    return nullptr;
}

std::shared_ptr<PlayerMissionProgressInfo> MissionLogic::CreatePlayerMissionProgressInfo(
    int userID, int missionTargetID) {
    auto info = std::make_shared<PlayerMissionProgressInfo>();
    info->userID = userID;
    info->missionTargetID = missionTargetID;
    return info;
}

void MissionLogic::SetPlayerMissionTargetInfo(PlayerInfo& playerInfo,
                                              const std::shared_ptr<PlayerMissionProgressInfo>& info) {
    if (!info) return;
    if (auto listed = GetPlayerMissionProgressInfo(playerInfo, info->missionTargetID)) {
        listed->progress = info->progress;
        return;
    }
    auto& list = playerInfo.missionProgressInfoList;
    list.push_back(info);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return (a ? a->missionTargetID : 0) < (b ? b->missionTargetID : 0);
    });
}

std::shared_ptr<PlayerMissionInfo> MissionLogic::GetPlayerMissionInfo(const PlayerInfo& playerInfo,
                                                                      int missionID) {
    for (const auto& info : playerInfo.missionInfoList)
        if (info && info->missionID == missionID) return info;
    return nullptr;
}
