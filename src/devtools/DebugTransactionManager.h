#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/MasterList.h"
#include "events/ArenaMasterInfo.h"
#include "events/ArenaPlayerInfo.h"
#include "net/BaseResponse.h"

// Reply of "Game/Debug/GetDebugArenaBattleInfo.php": the arena masters with the opponents.
struct GetDebugArenaBattleInfoResponse : BaseResponse {
    std::shared_ptr<ArenaCommonMasterInfo> arenaCommonMasterInfo;
    MasterList<ArenaMasterInfo> arenaMasterInfoList;
    MasterList<ArenaEventMasterInfo> arenaEventMasterInfoList;
    MasterList<ArenaEventMonsterBonusMasterInfo> arenaEventMonsterBonusMasterInfoList;
    MasterList<ArenaEventOpponentInfo> arenaEventOpponentInfoList;
    MasterList<ArenaEventOpponentMonsterInfo> arenaEventOpponentMonsterInfoList;

    FIELDS_BASE(BaseResponse, arenaCommonMasterInfo, arenaMasterInfoList, arenaEventMasterInfoList,
                arenaEventMonsterBonusMasterInfoList, arenaEventOpponentInfoList,
                arenaEventOpponentMonsterInfoList)
};

using GetDebugArenaBattleInfoResponseDelegate = std::function<void(const GetDebugArenaBattleInfoResponse&)>;

// Requests to the debug endpoints of the game server, whatever the server type.
class DebugTransactionManager {
public:
    static DebugTransactionManager* Instance();

    // One request with only the common fields; the delegate gets the reply text, or a BaseResponse
    // with the code of a feature error (10000 and up). Lower codes end in the request's own dialog.
    void Get(std::string url, TransactionResponseDelegate responseDelegate);

    // Stores the reply's six parts in ArenaDataManager when it has no error; then hands it on.
    void GetDebugArenaBattleInfo(GetDebugArenaBattleInfoResponseDelegate responseDelegate);
};
