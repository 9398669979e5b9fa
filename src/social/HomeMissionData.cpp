/*
 * Sorts a player's missions into a challenging and an achieved list. Init walks the currently open
 * targets, fills both lists, orders the challenging one by priority and then puts them in place.
 * The reward count is worked out from the challenging list on each call.
 */
#include "social/HomeMissionData.h"

#include <algorithm>

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "frame/GlobalMgr.h"
#include "social/MissionLogic.h"

void HomeMissionData::Init(PlayerInfo& playerInfo) {
    // Filled separately and stored at the end, so whoever still holds an old list keeps it
    // unchanged.
    auto challenging = std::make_shared<ChallengingList>();
    auto achieved = std::make_shared<AchievedList>();
    const engine::DateTime now = GlobalMgr::GetNow();
    for (const auto& target : MissionLogic::GetOpenMissionTargetMasterInfoList(now)) {
        auto progressInfo = MissionLogic::GetPlayerMissionProgressInfo(playerInfo, target->missionTargetID);
        const int progress = progressInfo ? progressInfo->progress : 0;
        MasterRef<MissionMasterInfo> chosen;
        for (const auto& mission :
             MissionLogic::GetMissionMasterInfoListWithMissionTargetID(target->missionTargetID)) {
            if (!PlayerLogic::IsPlayerUnlockMission(playerInfo, mission->missionID)) continue;
            auto record = MissionLogic::GetPlayerMissionInfo(playerInfo, mission->missionID);
            if (record && record->isRewardReceived) {
                achieved->emplace_back(target, mission);
                continue;
            }
            // Picks the lowest threshold not yet collected: of 10, 30 and 50 with 10 collected, it
            // is 30. A target with none left gets no challenging entry.
            if (!chosen || mission->targetParam < chosen->targetParam) chosen = mission;
        }
        if (chosen) challenging->emplace_back(target, chosen, progress);
    }
    std::stable_sort(challenging->begin(), challenging->end(), [](const auto& a, const auto& b) {
        const int pa = CalcChallengingMissionDataPriority(a), pb = CalcChallengingMissionDataPriority(b);
        // Higher priority comes first, and equal priorities are ordered by ascending target ID.
        if (pa != pb) return pa > pb;
        return a.targetMast()->missionTargetID < b.targetMast()->missionTargetID;
    });
    m_Challenging = std::move(challenging);
    m_Achieved = std::move(achieved);
}

HomeMissionData& HomeMissionData::Home() {
    static HomeMissionData s_Home;
    return s_Home;
}

int HomeMissionData::achievableMissionCount() const {
    if (!m_Challenging) return 0;
    return static_cast<int>(std::count_if(m_Challenging->begin(), m_Challenging->end(),
                                          [](const auto& entry) { return entry.IsComplete(); }));
}

int HomeMissionData::CalcChallengingMissionDataPriority(const PlayerChallengingMissionData& entry) {
    // Completion outweighs both flags together, so a plain completed mission at 1000 precedes an
    // unfinished daily, limited-time one at 110.
    int priority = entry.IsComplete() ? 1000 : 0;
    if (const auto& target = entry.targetMast()) {
        if (target->isDailyMission) priority += 100;
        if (target->isLimitedTimeMission) priority += 10;
    }
    return priority;
}
