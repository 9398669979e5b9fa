/*
 * Sends debug requests to the game server and gives the caller one kind of reply text, whether the
 * request worked or not. Get starts the request and answers from its callback.
 * GetDebugArenaBattleInfo adds a step on top of Get that files the arena data before the caller's
 * own delegate sees the response.
 */
#include "devtools/DebugTransactionManager.h"

#include "events/ArenaDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/TransactionPattern.h"
#include "net/WebAct.h"

DebugTransactionManager* DebugTransactionManager::Instance() {
    static DebugTransactionManager instance;
    return &instance;
}

void DebugTransactionManager::Get(std::string url, TransactionResponseDelegate responseDelegate) {
    WebAct* web = WebAct::Create();
    web->SetURL(std::move(url));
    engine::Ref<WebAct> ref(web);
    // The callback keeps a Ref instead of the bare pointer: if the request object is gone by then,
    // it ends without calling the delegate. Dispose comes last because the error state and the
    // text are read from that object.
    web->StartAccess([ref, responseDelegate = std::move(responseDelegate)] {
        WebAct* w = ref.Get();
        if (!w) return;
        const std::string json =
            w->IsError() ? JsonWrapper::ToJson(BaseResponse(w->GetError())) : w->GetText();
        if (responseDelegate) responseDelegate(json);
        w->Dispose();
    });
}

void DebugTransactionManager::GetDebugArenaBattleInfo(
    GetDebugArenaBattleInfoResponseDelegate responseDelegate) {
    Get("Game/Debug/GetDebugArenaBattleInfo.php",
        transaction::Reply<GetDebugArenaBattleInfoResponse>(
            "GetDebugArenaBattleInfo",
            [](GetDebugArenaBattleInfoResponse& response) {
                ArenaDataManager* arena = ArenaDataManager::Instance();
                arena->SetArenaCommonMasterInfo(response.arenaCommonMasterInfo);
                arena->SetArenaMasterInfoList(response.arenaMasterInfoList);
                arena->SetArenaEventMasterInfoList(response.arenaEventMasterInfoList);
                arena->SetArenaEventMonsterBonusMasterInfoList(response.arenaEventMonsterBonusMasterInfoList);
                arena->SetArenaEventOpponentInfoList(response.arenaEventOpponentInfoList);
                arena->SetArenaEventOpponentMonsterInfoList(response.arenaEventOpponentMonsterInfoList);
            },
            std::move(responseDelegate)));
}
