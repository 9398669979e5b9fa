/*
 * Builds the replies to the home requests from one player record, which each function looks up
 * again on its own call. Nothing here changes or stores the record. A missing record is no error:
 * the reply then goes back with its default values.
 */
#include "net/HomeOfflineAnswers.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"

namespace HomeOfflineAnswers {
namespace {

// The stored record, else the one in memory (a device that has not stored one yet).
std::shared_ptr<PlayerInfo> CurrentRecord() {
    // The stored record wins even when one is in memory. The fallback may be null as well, so
    // callers test the result.
    if (auto stored = PlayerDataStoreAccessor::LoadPlayerInfo()) return stored;
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

}  // namespace

GetHomeMainInfoTransaction::Response GetHomeMainInfo() {
    // Without a record homeMainInfo stays unset, but nowTime is filled in either way.
    GetHomeMainInfoTransaction::Response response;
    if (auto player = CurrentRecord()) {
        auto info = std::make_shared<HomeMainInfo>();
        info->missionProgressInfoList = player->missionProgressInfoList;
        info->missionInfoList = player->missionInfoList;
        info->tutorialPlayedList = player->tutorialPlayedList;
        info->playerBP = player->bp;
        response.homeMainInfo = std::move(info);
    }
    response.nowTime = engine::DateTime::Now();
    return response;
}

AutoRecoverPlayerBPTransaction::Response AutoRecoverPlayerBP() {
    AutoRecoverPlayerBPTransaction::Response response;
    if (auto player = CurrentRecord()) response.bp = player->bp;
    return response;
}

RecoverPlayerBPTransaction::Response RecoverPlayerBP() {
    RecoverPlayerBPTransaction::Response response;
    if (auto player = CurrentRecord()) {
        response.bp = player->bp;
        response.rm = player->rm;
    }
    return response;
}

}  // namespace HomeOfflineAnswers
