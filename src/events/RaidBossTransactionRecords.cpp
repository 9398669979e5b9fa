/*
 * Answers four raid boss requests on the device, each by calling the delegate, if there is one,
 * before Start returns. Starting and resuming a battle always end in a Request error; a progress
 * report and a rescue request depend on whether a player record loads.
 */
#include "events/RaidBossTransactionRecords.h"

#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"

void StartRaidBossBattleTransaction::Start(const Request&, const ResponseDelegate& responseDelegate) {
    Response response;
    response.Error = eNetworkError::Request;
    if (responseDelegate) responseDelegate(response);
}

void ResumeRaidBossBattleTransaction::Start(const ResponseDelegate& responseDelegate) {
    Response response;
    response.Error = eNetworkError::Request;
    if (responseDelegate) responseDelegate(response);
}

void ReportRaidBossBattleProgressTransaction::Start(const Request&,
                                                    const ResponseDelegate& responseDelegate) {
    Response response;
    // An accepted turn carries a set but empty name list, with hp and the rewards left at their
    // defaults.
    if (PlayerDataStoreAccessor::LoadPlayerInfo())
        response.candidateNameList.emplace();
    else
        response.Error = eNetworkError::UUID;
    if (responseDelegate) responseDelegate(response);
}

void RequestRaidBossBattleRescueTransaction::Start(const Request&,
                                                   const BaseResponseDelegate& responseDelegate) {
    BaseResponse response;
    if (!PlayerDataStoreAccessor::LoadPlayerInfo()) response.Error = eNetworkError::UUID;
    if (responseDelegate) responseDelegate(response);
}
