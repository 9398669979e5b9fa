#pragma once

#include <functional>
#include <memory>

#include "data/PlayerInfo.h"
#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "net/BaseResponse.h"

// The whole player as the server keeps it: the scalar values and the lists apart.
struct GetPlayerInfoResponse : BaseResponse {
    // Its own lists are not used.
    std::shared_ptr<PlayerInfo> playerInfo;
    RecordList<PlayerPartyInfo> playerPartyInfoList;
    RecordList<PlayerMonsterInfo> playerMonsterInfoList;
    RecordList<PlayerItemInfo> playerItemInfoList;
    RecordList<PlayerFarmInfo> playerFarmInfoList;
    // The plants of every farm, each naming its farm.
    RecordList<PlayerFarmPlantInfo> playerFarmPlantInfoList;
    RecordList<PlayerQuestInfo> playerQuestInfoList;
    RecordList<PlayerArenaPartyInfo> playerArenaPartyInfoList;
    RecordList<PlayerBonusTicketInfo> playerBonusTicketInfoList;

    FIELDS_BASE(BaseResponse, playerInfo, playerPartyInfoList, playerMonsterInfoList, playerItemInfoList,
                playerFarmInfoList, playerFarmPlantInfoList, playerQuestInfoList, playerArenaPartyInfoList,
                playerBonusTicketInfoList)
};

// result 0: the character was made; anything else: the server refused the name.
struct MakeCharacterResponse : GetPlayerInfoResponse {
    int result = 0;

    FIELDS_BASE(GetPlayerInfoResponse, result)
};

struct UseBonusTicketResponse : BaseResponse {
    enum class eResult : int {
        Success = 0,
        // A ticket of that kind is already in effect.
        InEffect = 1,
    };
    using Delegate = std::function<void(const UseBonusTicketResponse&)>;

    eResult result = eResult::Success;
    std::shared_ptr<PlayerBonusTicketInfo> playerBonusTicketInfoInEffect;

    FIELDS_BASE(BaseResponse, result, playerBonusTicketInfoInEffect)
};

struct PlayerNameResponse : BaseResponse {
    PlayerNameInfo playerName;

    FIELDS_BASE(BaseResponse, playerName)
};

using GetPlayerInfoResponseDelegate = std::function<void(const GetPlayerInfoResponse&)>;
using MakeCharacterResponseDelegate = std::function<void(const MakeCharacterResponse&)>;
using GetPlayerNameInfoDelegate = std::function<void(const PlayerNameResponse&)>;

namespace player_reply {

// Each farm of the list gets, in reply order, the plants naming it whose item is a feed; other
// plants are dropped.
void AttachFarmPlants(RecordList<PlayerFarmInfo>& farmList, const RecordList<PlayerFarmPlantInfo>& plantList);

// A new record from the reply. The player load copies more of the scalar values than character
// making does (the quest reward ids and rates and the raid battle ids). None without playerInfo.
std::shared_ptr<PlayerInfo> BuildPlayerInfo(const GetPlayerInfoResponse& response, bool isPlayerLoad);

// The reply of the player load built from a record: the record's lists, the plants of its farms.
void FillFromPlayerInfo(GetPlayerInfoResponse& response, const std::shared_ptr<PlayerInfo>& playerInfo);

}  // namespace player_reply
