/*
 * Advances the counters of mission targets when a player does something that counts, and pays out
 * a mission's reward on request. Count moves the progress and returns the targets it touched,
 * which callers put into their reply. AchieveMission runs its checks first, then adds the present,
 * counts the claim as a cleared mission and records it, all inside one ChangePlayer callback that
 * returns zero on success.
 */
#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/MissionProgress.h"
#include "social/MissionLogic.h"
#include "social/MissionRecordRules.h"
#include "social/MissionTransactionRecords.h"

namespace mission_progress {

// A negative limitation switches that filter off. A target with range Any accepts every place,
// while a ranged one needs both range and param to agree, so the default where reaches only the
// Any targets.
std::vector<MissionProgressData> Count(PlayerInfo& player, eMissionTargetValue value, int amount, Where where,
                                       int limitation) {
    std::vector<MissionProgressData> moved;
    if (amount <= 0) return moved;
    for (const auto& target : MissionLogic::GetOpenMissionTargetMasterInfoList(game_rules::Now())) {
        if (target->targetValue != value) continue;
        if (limitation >= 0 && target->limitation != limitation) continue;
        if (target->targetRange != eMissionTargetRange::Any &&
            (target->targetRange != where.range || target->targetRangeParam != where.param))
            continue;
        // The first step on a target finds no record, so one is created here and handed to the
        // player by SetPlayerMissionTargetInfo.
        auto info = MissionLogic::GetPlayerMissionProgressInfo(player, target->missionTargetID);
        if (!info)
            info = MissionLogic::CreatePlayerMissionProgressInfo(player.userID, target->missionTargetID);
        // Added in 64 bits and capped: 2147483600 plus 100 gives 2147483647 instead of
        // overflowing.
        info->progress = static_cast<int>(std::min<long long>(static_cast<long long>(info->progress) + amount,
                                                              std::numeric_limits<int>::max()));
        MissionLogic::SetPlayerMissionTargetInfo(player, info);
        moved.push_back(MissionProgressData{target->missionTargetID, info->progress});
    }
    return moved;
}

nlohmann::json ReplyList(const std::vector<MissionProgressData>& list) {
    // An explicit array makes an empty list go out as [] and not as null.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& entry : list)
        out.push_back({{"missionTargetID", entry.missionTargetID}, {"progress", entry.progress}});
    return out;
}

}  // namespace mission_progress

namespace {

using namespace game_rules;

// Hours a mission reward stays in the present box.
constexpr int c_missionRewardHours = 720;

// Collects a mission's reward into the present box: only a mission of an open target, unlocked,
// not yet rewarded and reached.
std::string AchieveMission(const ApiRequest& request, Session& session,
                           const std::filesystem::path& devData) {
    auto missionID = feature::IntField(request, "MissionID");
    if (!missionID) return reply::Error(reply::c_request);
    AchieveMissionTransaction::Response answer;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        auto mission = MissionLogic::GetMissionMasterInfo(*missionID);
        if (!mission) return c_invalid;
        auto target = MissionLogic::GetMissionTargetMasterInfo(mission->missionTargetID);
        if (!target || !target->enabled || !MissionLogic::IsMissionOpen(*target, Now())) return c_invalid;
        if (!PlayerLogic::IsPlayerUnlockMission(player, *missionID)) return c_refused;
        auto record = MissionLogic::GetPlayerMissionInfo(player, *missionID);
        // A mission without a record counts as not yet rewarded.
        if (record && record->isRewardReceived) return feature::c_notAllowed;
        auto progress = MissionLogic::GetPlayerMissionProgressInfo(player, mission->missionTargetID);
        if (!progress || !MissionLogic::IsMissionComplete(*mission, *progress)) return c_refused;
        // The checks all stand above this line, so a refused claim adds no present.
        AddPresent(PresentBox(player, state, devData), player.userID, "ミッション達成報酬",
                   mission->rewardType, mission->rewardID, mission->rewardNum, c_missionRewardHours);
        // Counted after the completion test, so a mission that itself counts cleared missions
        // cannot be finished by its own claim. The list is stored before answer is passed on to
        // ApplyAchieveMission.
        answer.updatedMissionProgressDataList =
            mission_progress::Count(player, eMissionTargetValue::MissionClearCount, 1);
        mission_record::ApplyAchieveMission(player, *missionID, answer);
        return 0;
    });
    if (code != 0) return reply::Error(code);
    return feature::TypedReply(answer);
}

}  // namespace

void RegisterMissionHandlers(Router& router, const std::filesystem::path& devData) {
    // devData is captured by value, so the handler keeps its own path after this function returns.
    router.Register("Game/Mission/AchieveMission.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return AchieveMission(r, s, devData); });
}
