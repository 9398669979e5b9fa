#include "social/MissionLogic.h"

#include <algorithm>

#include "data/PlayerInfo.h"
#include "engine/text/Format.h"
#include "quest/runtime/QuestLogic.h"
#include "social/MissionDataManager.h"

std::vector<MasterRef<MissionTargetMasterInfo>> MissionLogic::GetOpenMissionTargetMasterInfoList(
    engine::DateTime nowTime) {
    return master::FindAll(
        MissionDataManager::Instance()->GetMissionTargetMasterInfoList(),
        [&](const MissionTargetMasterInfo& t) { return t.enabled && IsMissionOpen(t, nowTime); });
}

bool MissionLogic::IsMissionOpen(const MissionTargetMasterInfo& targetMast, engine::DateTime nowTime) {
    if (!targetMast.isLimitedTimeMission) return true;
    return targetMast.startTime <= nowTime && nowTime < targetMast.endTime;
}

MasterRef<MissionMasterInfo> MissionLogic::GetMissionMasterInfo(int missionID) {
    return master::FindFirst(MissionDataManager::Instance()->GetMissionMasterInfoList(),
                             [&](const MissionMasterInfo& m) { return m.missionID == missionID; });
}

MasterRef<MissionTargetMasterInfo> MissionLogic::GetMissionTargetMasterInfo(int missionTargetID) {
    return master::FindFirst(
        MissionDataManager::Instance()->GetMissionTargetMasterInfoList(),
        [&](const MissionTargetMasterInfo& t) { return t.missionTargetID == missionTargetID; });
}

std::vector<MasterRef<MissionMasterInfo>> MissionLogic::GetMissionMasterInfoListWithMissionTargetID(
    int missionTargetID) {
    return master::FindAll(MissionDataManager::Instance()->GetMissionMasterInfoList(),
                           [&](const MissionMasterInfo& m) { return m.missionTargetID == missionTargetID; });
}

std::string MissionLogic::CreateMissionGuideText(const MissionTargetMasterInfo& targetMast,
                                                 const MissionMasterInfo& missionMast) {
    return CreateMissionTargetRangeGuideText(targetMast.targetRange, targetMast.targetRangeParam) +
           CreateMissionTargetValueGuideText(targetMast.targetValue, targetMast.limitation,
                                             targetMast.limitationParam, missionMast.targetParam);
}

std::string MissionLogic::CreateMissionTargetRangeGuideText(eMissionTargetRange targetRange,
                                                            int targetRangeParam) {
    if (targetRange == eMissionTargetRange::Any) return {};
    auto guide = master::FindFirst(
        MissionDataManager::Instance()->GetMissionTargetRangeGuideMasterInfoList(),
        [&](const MissionTargetRangeGuideMasterInfo& g) { return g.targetRange == targetRange; });
    if (!guide) return {};
    switch (targetRange) {
        case eMissionTargetRange::Quest: {
            auto quest = QuestLogic::GetQuestMasterInfo(targetRangeParam);
            return engine::Format(guide->guideFormat, quest ? quest->questName : std::string());
        }
        default:
            // Arena and raid boss names come with their features' masters.
            return {};
    }
}

std::string MissionLogic::CreateMissionTargetValueGuideText(eMissionTargetValue targetValue, int limitation,
                                                            int limitationParam, int targetParam) {
    auto guide = master::FindFirst(MissionDataManager::Instance()->GetMissionTargetValueGuideMasterInfoList(),
                                   [&](const MissionTargetValueGuideMasterInfo& g) {
                                       return g.targetValue == targetValue && g.limitation == limitation;
                                   });
    if (!guide) return {};
    using V = eMissionTargetValue;
    const bool numberArgument =
        (limitation == 1 && (targetValue == V::BattleWinCount || targetValue == V::QuestClearCount)) ||
        (limitation == 0 && targetValue == V::PassiveSkillActionCount);
    if (numberArgument) return engine::Format(guide->guideFormat, targetParam, limitationParam);
    return engine::Format(guide->guideFormat, targetParam);
}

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

bool MissionLogic::IsMissionComplete(const MissionMasterInfo& missionMast,
                                     const PlayerMissionProgressInfo& progressInfo) {
    return progressInfo.progress >= missionMast.targetParam;
}

std::shared_ptr<PlayerMissionInfo> MissionLogic::CreatePlayerMissionInfo(int userID, int missionID) {
    auto info = std::make_shared<PlayerMissionInfo>();
    info->userID = userID;
    info->missionID = missionID;
    return info;
}

std::shared_ptr<PlayerMissionInfo> MissionLogic::GetPlayerMissionInfo(const PlayerInfo& playerInfo,
                                                                      int missionID) {
    for (const auto& info : playerInfo.missionInfoList)
        if (info && info->missionID == missionID) return info;
    return nullptr;
}

void MissionLogic::SetPlayerMissionInfo(PlayerInfo& playerInfo,
                                        const std::shared_ptr<PlayerMissionInfo>& info) {
    if (!info) return;
    if (auto listed = GetPlayerMissionInfo(playerInfo, info->missionID)) {
        listed->isRewardReceived = info->isRewardReceived;
        return;
    }
    auto& list = playerInfo.missionInfoList;
    list.push_back(info);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return (a ? a->missionID : 0) < (b ? b->missionID : 0);
    });
}
