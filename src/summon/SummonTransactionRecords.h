/*
 * Defines the data that comes back from each summon request. The records derive from BaseResponse
 * and name their own members in FIELDS_BASE, while nested prize entries use FIELDS.
 * SummonTransactionManager copies parts of them into shared data, and the prize list builders turn
 * the win lists into display records.
 */
#pragma once

// Reply records of the summon requests.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/MasterList.h"
#include "data/PlayerMonsterInfo.h"
#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "net/BaseResponse.h"
#include "summon/SummonMasterInfo.h"

struct SummonResponse : BaseResponse {
    // The reply keeps its code as an int and compares it with these values through a cast, so an
    // unlisted code can be held and counts as not successful.
    enum class eResult : int { Success = 0, PickUpPrizeChanged = 10001, EventClosed = 10002 };
    struct PrizeInfo {
        int monsterID = 0;
        int additionalPassiveSkillID = 0;
        bool isAdditionalPassiveSkillBigWin = false;
        FIELDS(monsterID, additionalPassiveSkillID, isAdditionalPassiveSkillBigWin)
    };

    // The default equals Success, so a record whose result was never filled in reads as a success.
    int result = 0;
    // Absent and empty are different states here, but the prize list builder returns an empty list
    // for both.
    std::optional<std::vector<PrizeInfo>> winPrizeInfoList;
    RecordList<PlayerMonsterInfo> addPlayerMonsterInfoList;
    // With PickUpPrizeChanged, the set that is current now.
    MasterList<SummonPickUpPrizeMasterInfo> pickUpPrizeMastList;
    // A member added to the record has to be added to this list as well.
    FIELDS_BASE(BaseResponse, result, winPrizeInfoList, addPlayerMonsterInfoList, pickUpPrizeMastList)
};
using SummonResponseDelegate = std::function<void(const SummonResponse&)>;

// The current pick-up set of all summons.
struct SummonPickUpResponse : BaseResponse {
    MasterList<SummonPickUpPrizeMasterInfo> pickUpPrizeMastList;
    FIELDS_BASE(BaseResponse, pickUpPrizeMastList)
};
using SummonPickUpResponseDelegate = std::function<void(const SummonPickUpResponse&)>;

// openBoxSummonData is none while no box summon is open.
struct SummonMastResponse : BaseResponse {
    MasterList<SummonMasterInfo> summonMastInfo;
    MasterList<SummonPriceMasterInfo> summonPriceMastInfo;
    // Shared ownership lets SummonDataManager hold the box after the reply itself is gone.
    std::shared_ptr<BoxSummonData> openBoxSummonData;
    FIELDS_BASE(BaseResponse, summonMastInfo, summonPriceMastInfo, openBoxSummonData)
};

// Carries the price list alone, in the same form that SummonMastResponse uses beside the masters.
struct SummonPriceMastResponse : BaseResponse {
    MasterList<SummonPriceMasterInfo> summonPriceMastInfo;
    FIELDS_BASE(BaseResponse, summonPriceMastInfo)
};
using SummonMastResponseDelegate = std::function<void(const SummonMastResponse&)>;

struct DrawBoxSummonResponse : BaseResponse {
    enum class eResult : int { Success = 0, EventClosed = 10002 };
    // prizeType holds an eObjectType; prizeID is a monster id for Monster, else an item id.
    struct PrizeInfo {
        // Kept as an int and compared with the cast enum value, so a kind the enum does not know
        // can still be held. The list builder treats such a kind as an item.
        int prizeType = 0;
        int prizeID = 0;
        // Becomes itemNum for an item; the list builder does not read it for a monster.
        int prizeNum = 0;
        // Drawn so far against the box's total: 3 and 10 mean that three of ten have been won.
        int winCount = 0;
        int maxWinCount = 0;
        FIELDS(prizeType, prizeID, prizeNum, winCount, maxWinCount)
    };
    int result = 0;
    // The box after the draw; none once it is over.
    std::shared_ptr<BoxSummonData> openBoxSummonData;
    std::optional<std::vector<PrizeInfo>> winPrizeInfoList;
    RecordList<PlayerMonsterInfo> addPlayerMonsterInfoList;
    RecordList<PlayerItemInfo> updatedPlayerItemInfoList;
    bool isAnyPrizeSendToPresentBox = false;
    bool isPrizeReset = false;
    FIELDS_BASE(BaseResponse, result, openBoxSummonData, winPrizeInfoList, addPlayerMonsterInfoList,
                updatedPlayerItemInfoList, isAnyPrizeSendToPresentBox, isPrizeReset)
};
using DrawBoxSummonResponseDelegate = std::function<void(const DrawBoxSummonResponse&)>;

struct ResetBoxSummonPrizeResponse : BaseResponse {
    enum class eResult : int { Success = 0, EventClosed = 10002 };
    int result = 0;
    // The manager stores this for an EventClosed answer too, so an empty pointer clears the box it
    // held.
    std::shared_ptr<BoxSummonData> openBoxSummonData;
    FIELDS_BASE(BaseResponse, result, openBoxSummonData)
};
using ResetBoxSummonPrizeResponseDelegate = std::function<void(const ResetBoxSummonPrizeResponse&)>;
