#pragma once

// Reply records of the summon requests; the master lists they carry come with the summon screens.

#include <functional>
#include <optional>
#include <vector>

#include "data/PlayerMonsterInfo.h"
#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "net/BaseResponse.h"

struct SummonResponse : BaseResponse {
    enum class eResult : int { Success = 0, PickUpPrizeChanged = 10001, EventClosed = 10002 };
    struct PrizeInfo {
        int monsterID = 0;
        int additionalPassiveSkillID = 0;
        bool isAdditionalPassiveSkillBigWin = false;
        FIELDS(monsterID, additionalPassiveSkillID, isAdditionalPassiveSkillBigWin)
    };

    int result = 0;
    std::optional<std::vector<PrizeInfo>> winPrizeInfoList;
    RecordList<PlayerMonsterInfo> addPlayerMonsterInfoList;
    FIELDS_BASE(BaseResponse, result, winPrizeInfoList, addPlayerMonsterInfoList)
};
using SummonResponseDelegate = std::function<void(const SummonResponse&)>;

struct SummonPickUpResponse : BaseResponse {};
using SummonPickUpResponseDelegate = std::function<void(const SummonPickUpResponse&)>;

struct SummonMastResponse : BaseResponse {};
using SummonMastResponseDelegate = std::function<void(const SummonMastResponse&)>;

struct DrawBoxSummonResponse : BaseResponse {
    enum class eResult : int { Success = 0, EventClosed = 10002 };
    int result = 0;
    RecordList<PlayerMonsterInfo> addPlayerMonsterInfoList;
    RecordList<PlayerItemInfo> updatedPlayerItemInfoList;
    bool isAnyPrizeSendToPresentBox = false;
    bool isPrizeReset = false;
    FIELDS_BASE(BaseResponse, result, addPlayerMonsterInfoList, updatedPlayerItemInfoList,
                isAnyPrizeSendToPresentBox, isPrizeReset)
};
using DrawBoxSummonResponseDelegate = std::function<void(const DrawBoxSummonResponse&)>;

struct ResetBoxSummonPrizeResponse : BaseResponse {
    enum class eResult : int { Success = 0, EventClosed = 10002 };
    int result = 0;
    FIELDS_BASE(BaseResponse, result)
};
using ResetBoxSummonPrizeResponseDelegate = std::function<void(const ResetBoxSummonPrizeResponse&)>;
