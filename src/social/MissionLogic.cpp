/*
 * Answers questions about missions from the master lists and the player's records, and builds
 * their guide texts. It keeps no state: masters come from MissionDataManager on each lookup, and
 * player records live in the PlayerInfo passed in. Missions point to a target, and the player's
 * progress is recorded per target, so missions sharing a target share its progress. Record updates
 * look for a listed record first and then either change it in place or insert the new one in id
 * order.
 */
#include "social/MissionLogic.h"

#include <algorithm>
#include <optional>

#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/PlayerInfo.h"
#include "engine/text/Format.h"
#include "events/ArenaLogic.h"
#include "events/RaidBossLogic.h"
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
    // The half-open range keeps back-to-back windows apart: if one ends at 12:00 and the next
    // starts at 12:00, just the second is open at that moment.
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

// Several missions can read one target. With missions needing 10 and 50 on the same target, a
// progress of 30 completes the first and not the second.
std::vector<MasterRef<MissionMasterInfo>> MissionLogic::GetMissionMasterInfoListWithMissionTargetID(
    int missionTargetID) {
    return master::FindAll(MissionDataManager::Instance()->GetMissionMasterInfoList(),
                           [&](const MissionMasterInfo& m) { return m.missionTargetID == missionTargetID; });
}

std::string MissionLogic::CreateMissionGuideText(const MissionTargetMasterInfo& targetMast,
                                                 const MissionMasterInfo& missionMast) {
    // The halves are joined without a separator, so any space or punctuation between them has to
    // come from the guide formats.
    return CreateMissionTargetRangeGuideText(targetMast.targetRange, targetMast.targetRangeParam) +
           CreateMissionTargetValueGuideText(targetMast.targetValue, targetMast.limitation,
                                             targetMast.limitationParam, missionMast.targetParam);
}

std::string MissionLogic::CreateMissionTargetRangeGuideText(eMissionTargetRange targetRange,
                                                            int targetRangeParam) {
    // Returns before the guide lookup, so a guide row for Any would have no effect.
    if (targetRange == eMissionTargetRange::Any) return {};
    auto guide = master::FindFirst(
        MissionDataManager::Instance()->GetMissionTargetRangeGuideMasterInfoList(),
        [&](const MissionTargetRangeGuideMasterInfo& g) { return g.targetRange == targetRange; });
    if (!guide) return {};
    switch (targetRange) {
        case eMissionTargetRange::Quest: {
            auto quest = QuestLogic::GetQuestMasterInfo(targetRangeParam);
            // An unknown quest still gives the guide text, with an empty name in it; the arena and
            // boss cases do the same.
            return engine::Format(guide->guideFormat, quest ? quest->questName : std::string());
        }
        case eMissionTargetRange::ArenaEvent: {
            auto arena = ArenaLogic::GetArenaEventMasterInfo(targetRangeParam);
            return engine::Format(guide->guideFormat, arena ? arena->name : std::string());
        }
        case eMissionTargetRange::RaidBoss: {
            auto boss = RaidBossLogic::GetRaidBossMasterInfo(targetRangeParam);
            // The name takes two steps, from the boss row to its monster row, and either may be
            // missing. The boss has to be checked before its monster id is read.
            auto monster =
                boss ? RaidBossLogic::GetRaidBossMonsterMasterInfo(boss->raidBossMonsterID) : nullptr;
            return engine::Format(guide->guideFormat, monster ? monster->name : std::string());
        }
        default:
            // A range without a case gives no text even when its guide row exists, so a new range
            // needs a case here as well as a row.
            return {};
    }
}

std::string MissionLogic::CreateMissionTargetValueGuideText(eMissionTargetValue targetValue, int limitation,
                                                            int limitationParam, int targetParam) {
    auto guide = master::FindFirst(MissionDataManager::Instance()->GetMissionTargetValueGuideMasterInfoList(),
                                   [&](const MissionTargetValueGuideMasterInfo& g) {
                                       // Both fields must match: the same counted value has a
                                       // separate guide row for each limitation, because the
                                       // wording differs.
                                       return g.targetValue == targetValue && g.limitation == limitation;
                                   });
    if (!guide) return {};
    using V = eMissionTargetValue;
    // The second argument: a number or a text named by the limitation's parameter.
    std::optional<std::string> argument;
    // What limitationParam means depends on the value and the limitation together. For
    // BattleWinCount, limitation 0 reads it as a monster category and limitation 1 as a plain
    // number.
    switch (targetValue) {
        case V::BattleWinCount:
        case V::QuestClearCount:
            if (limitation == 0)
                argument =
                    MonsterLogic::GetMonsterCategoryText(static_cast<eMonsterCategory>(limitationParam));
            else if (limitation == 1)
                argument = std::to_string(limitationParam);
            break;
        case V::PassiveSkillActionCount:
            if (limitation == 0) argument = std::to_string(limitationParam);
            break;
        case V::QuestEggCount:
            if (limitation == 0)
                argument = QuestLogic::GetQuestRandomRewardCategoryText(eQuestRandomRewardCategory::Egg,
                                                                        limitationParam);
            break;
        case V::QuestTreasureBoxCount:
            if (limitation == 0)
                argument = QuestLogic::GetQuestRandomRewardCategoryText(
                    eQuestRandomRewardCategory::TreasureBox, limitationParam);
            break;
        case V::MakeMaxLevelMonsterCount:
        case V::MakeMinCostMonsterCount:
        case V::MonsterComposeCount:
        case V::MonsterLimitOverCount:
        case V::MonsterEvolveCount:
            if (limitation == 0)
                argument = MonsterLogic::GetMonsterRarityText(static_cast<eMonsterRarity>(limitationParam));
            break;
        case V::PlantHarvestCount:
            if (limitation == 0)
                argument = ItemLogic::GetFeedCategoryText(static_cast<eFeedCategory>(limitationParam));
            break;
        case V::QuestMonsterFeedCount:
            if (limitation == 0)
                argument = MonsterLogic::GetMonsterFeedPreferenceText(
                    static_cast<eMonsterFeedPreference>(limitationParam));
            break;
        // These values have no parameter text, so the guide is formatted with the count alone.
        default:
            break;
    }
    // With targetParam 10, limitation 1 and limitationParam 3, a QuestClearCount guide gets 10 and
    // "3". The optional tells no argument from an empty text: an empty category text is still
    // passed on.
    if (argument) return engine::Format(guide->guideFormat, targetParam, *argument);
    return engine::Format(guide->guideFormat, targetParam);
}

std::shared_ptr<PlayerMissionProgressInfo> MissionLogic::GetPlayerMissionProgressInfo(
    const PlayerInfo& playerInfo, int missionTargetID) {
    // Entries may be null and are skipped. The result shares the listed record, so changing it
    // changes the player's data.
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
        // The listed object stays in place and takes the new value, so code already holding it
        // sees the change. Its other fields are left as they are.
        listed->progress = info->progress;
        return;
    }
    auto& list = playerInfo.missionProgressInfoList;
    // The caller's own object goes into the list, not a copy, so later changes to it reach the
    // player's data.
    list.push_back(info);
    // Inserting target 5 into 3 and 7 gives 3, 5, 7. A null entry sorts as id 0, which keeps the
    // comparison valid for it.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return (a ? a->missionTargetID : 0) < (b ? b->missionTargetID : 0);
    });
}

bool MissionLogic::IsMissionComplete(const MissionMasterInfo& missionMast,
                                     const PlayerMissionProgressInfo& progressInfo) {
    // Reaching the needed count is enough: with targetParam 10, progress 9 is not complete and 10
    // is. Whether the reward was received plays no part.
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
        // The flag is copied whatever its value, so passing a fresh record would turn a received
        // mission back to not received. Set the flag before calling.
        listed->isRewardReceived = info->isRewardReceived;
        return;
    }
    auto& list = playerInfo.missionInfoList;
    list.push_back(info);
    // Orders by mission id in the same way as the progress list, with null entries as 0.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return (a ? a->missionID : 0) < (b ? b->missionID : 0);
    });
}
