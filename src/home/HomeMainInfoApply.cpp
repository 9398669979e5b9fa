/*
 * Spreads one reply over the holders that other hub code reads. The raid boss, present, friend and
 * player data are stored only when the reply carries homeMainInfo, while login bonus and banner
 * data are handed over either way. Apply the reply before InitInformationState runs, since that
 * method asks LoginBonusDataManager whether there is a bonus to show.
 */
#include "home/HomeMainInfoApply.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "events/RaidBossDataManager.h"
#include "frame/GlobalMgr.h"
#include "home/HomeBannerDataManager.h"
#include "home/LoginBonusDataManager.h"
#include "home/PresentBoxDataManager.h"
#include "social/FriendDataManager.h"

void ApplyHomeMainInfo(GetHomeMainInfoTransaction::Response& response) {
    if (const auto& info = response.homeMainInfo) {
        RaidBossDataManager::Instance()->SetPlayerRaidBossBattleInfoList(info->raidBossBattleInfoList);
        PresentBoxDataManager::Instance()->SetPresentBoxInfoList(info->presentBoxInfoList);
        // The master info of each requesting monster is reset before FriendDataManager receives
        // the list. Requests without a monster are passed on unchanged.
        for (const auto& request : info->friendRequestTheirs)
            if (request && request->monsterInfo) request->monsterInfo->ResetMasterInfo();
        FriendDataManager::Instance()->SetFriendRequestTheirs(info->friendRequestTheirs);
        // Without a player these four fields are skipped, but the rest of the reply is still
        // stored.
        if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo()) {
            player->bp = info->playerBP;
            // The reply's lists themselves, so later edits of either side stay one.
            player->missionProgressInfoList = info->missionProgressInfoList;
            player->missionInfoList = info->missionInfoList;
            player->tutorialPlayedList = info->tutorialPlayedList;
        }
    }
    LoginBonusDataManager::Instance()->SetInfo(response.loginBonusInfo);
    HomeBannerDataManager::Instance()->SetInfo(response.homeBannerInfo);
    // A reply without the key leaves the minimum value: keep the offset we have.
    if (response.nowTime != engine::DateTime::MinValue) GlobalMgr::SetServerTime(response.nowTime);
}
