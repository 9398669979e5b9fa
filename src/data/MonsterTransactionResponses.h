/*
 * Defines the data that crosses the transaction boundary for monster requests: the replies with
 * content beyond BaseResponse, their callback types, and the request bodies. Each struct names its
 * members in a FIELDS list, which has to be kept in step with them.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/MonsterEnums.h"
#include "net/BaseResponse.h"
#include "social/MissionProgressData.h"

struct ComposeMonsterResponse : BaseResponse {
    // Starts as Success, so this value alone does not prove that the request went through.
    eMonsterCompositionResultType resultType = eMonsterCompositionResultType::Success;
    // Absent in an error reply.
    std::optional<std::vector<MissionProgressData>> updatedMissionProgressDataList;

    FIELDS_BASE(BaseResponse, resultType, updatedMissionProgressDataList)
};

// Carries no result type, unlike the composition reply.
struct EvolveMonsterResponse : BaseResponse {
    std::optional<std::vector<MissionProgressData>> updatedMissionProgressDataList;

    FIELDS_BASE(BaseResponse, updatedMissionProgressDataList)
};

using ComposeMonsterResponseDelegate = std::function<void(const ComposeMonsterResponse&)>;
using EvolveMonsterResponseDelegate = std::function<void(const EvolveMonsterResponse&)>;

// The "Request" records of the monster paths; keys in the order the server reads them.
struct ComposeMonsterRequest {
    int basePlayerMonsterID = 0;
    std::vector<int> feedPlayerMonsterIDList;
    FIELDS(basePlayerMonsterID, feedPlayerMonsterIDList)
};
struct EvolveMonsterRequest {
    int basePlayerMonsterID = 0;
    int monsterEvolutionID = 0;
    std::vector<int> activeSkillIDList;
    std::vector<int> passiveSkillIDList;
    FIELDS(basePlayerMonsterID, monsterEvolutionID, activeSkillIDList, passiveSkillIDList)
};
// Fits both skill feeds, which take the same three values; nothing in it tells active from
// passive, so that must come from the request's path.
struct FeedSkillMonsterRequest {
    int basePlayerMonsterID = 0;
    int feedItemID = 0;
    int skillSlotIndex = 0;
    FIELDS(basePlayerMonsterID, feedItemID, skillSlotIndex)
};
struct FeedStatusMonsterRequest {
    int basePlayerMonsterID = 0;
    int feedItemID = 0;
    int feedItemNum = 0;
    FIELDS(basePlayerMonsterID, feedItemID, feedItemNum)
};
struct FeedPersonalityMonsterRequest {
    int basePlayerMonsterID = 0;
    int feedItemID = 0;
    FIELDS(basePlayerMonsterID, feedItemID)
};
struct LeaveMonsterRequest {
    std::vector<int> leavePlayerMonsterIDList;
    FIELDS(leavePlayerMonsterIDList)
};
struct ToggleMonsterLockRequest {
    int playerMonsterID = 0;
    FIELDS(playerMonsterID)
};
struct RearrangeMonsterActiveSkillRequest {
    int playerMonsterID = 0;
    std::vector<int> skillIndexList;
    // In the index list the position is the new slot and the value the old one, so its order
    // carries meaning.
    FIELDS(playerMonsterID, skillIndexList)
};
