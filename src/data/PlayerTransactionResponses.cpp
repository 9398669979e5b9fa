/*
 * Converts between the server's reply, with its separate lists, and a single PlayerInfo record.
 * BuildPlayerInfo copies the scalar values, takes over the reply's lists and has AttachFarmPlants
 * sort the plants into their farms; FillFromPlayerInfo starts from a record and flattens the
 * plants again. Lists are copied as pointers, so reply and record share their entries, and a
 * change to an entry shows in both.
 */
#include "data/PlayerTransactionResponses.h"

#include "data/ItemDataManager.h"

namespace player_reply {

void AttachFarmPlants(RecordList<PlayerFarmInfo>& farmList,
                      const RecordList<PlayerFarmPlantInfo>& plantList) {
    for (const auto& farm : farmList) {
        if (!farm) continue;
        RecordList<PlayerFarmPlantInfo> plants;
        // Plants naming farms 1, 2 and 1 give farm 1 the first and the third. The feed masters
        // must be available by now, since a plant whose item is not found among them is dropped.
        for (const auto& plant : plantList)
            if (plant && plant->farmID == farm->farmID &&
                ItemDataManager::Instance()->GetFeedMasterInfo(plant->itemID))
                plants.push_back(plant);
        // The list is replaced, not appended to, so a second call on the same farms adds no
        // duplicates, and a farm without plants ends up with an empty list.
        farm->plantList = std::move(plants);
    }
}

std::shared_ptr<PlayerInfo> BuildPlayerInfo(const GetPlayerInfoResponse& response, bool isPlayerLoad) {
    if (!response.playerInfo) return nullptr;
    const PlayerInfo& from = *response.playerInfo;
    // Values are copied one by one, so a field added to PlayerInfo is lost from replies until it
    // is copied here too.
    auto to = std::make_shared<PlayerInfo>();
    to->userID = from.userID;
    to->name = from.name;
    to->gender = from.gender;
    to->hairStyle = from.hairStyle;
    to->hairColor = from.hairColor;
    to->face = from.face;
    to->skinColor = from.skinColor;
    to->eyeColor = from.eyeColor;
    to->tops = from.tops;
    to->bottoms = from.bottoms;
    to->rank = from.rank;
    to->rankExp = from.rankExp;
    to->bp = from.bp;
    to->maxBP = from.maxBP;
    to->gm = from.gm;
    to->rm = from.rm;
    to->ring = from.ring;
    to->worldID = from.worldID;
    to->areaID = from.areaID;
    to->questID = from.questID;
    if (isPlayerLoad) {
        to->questAchievementRewardID = from.questAchievementRewardID;
        to->questFriendRewardID = from.questFriendRewardID;
        to->questAdditionalFeedingRandomNumber = from.questAdditionalFeedingRandomNumber;
        to->questMonsterExpRate = from.questMonsterExpRate;
        to->questBuddyExpRate = from.questBuddyExpRate;
    }
    to->farmID = from.farmID;
    to->maxMonsterNum = from.maxMonsterNum;
    to->maxPartyCost = from.maxPartyCost;
    to->expandPartyCost = from.expandPartyCost;
    to->partyIndex = from.partyIndex;
    to->expandFriendNum = from.expandFriendNum;
    to->arenaPartyIndex = from.arenaPartyIndex;
    to->supportPlayerMonsterID = from.supportPlayerMonsterID;
    if (isPlayerLoad) {
        to->raidBossBattleUserID = from.raidBossBattleUserID;
        to->raidBossBattlePlayerRaidBossID = from.raidBossBattlePlayerRaidBossID;
    }
    to->monsterList = response.playerMonsterInfoList;
    to->partyList = response.playerPartyInfoList;
    to->itemList = response.playerItemInfoList;
    to->farmList = response.playerFarmInfoList;
    // Works on the list just assigned, so it must come after it. The reply's farm records are the
    // same objects and get the plants too.
    AttachFarmPlants(to->farmList, response.playerFarmPlantInfoList);
    to->questList = response.playerQuestInfoList;
    to->arenaPartyList = response.playerArenaPartyInfoList;
    to->bonusTicketList = response.playerBonusTicketInfoList;
    return to;
}

void FillFromPlayerInfo(GetPlayerInfoResponse& response, const std::shared_ptr<PlayerInfo>& playerInfo) {
    response.playerInfo = playerInfo;
    // A null record leaves the reply's lists as they were.
    if (!playerInfo) return;
    response.playerPartyInfoList = playerInfo->partyList;
    response.playerMonsterInfoList = playerInfo->monsterList;
    response.playerItemInfoList = playerInfo->itemList;
    response.playerFarmInfoList = playerInfo->farmList;
    // Emptied first because the loop appends: farms with 2 and 3 plants give 5 entries in farm
    // order, whatever the reply held before.
    response.playerFarmPlantInfoList.clear();
    for (const auto& farm : playerInfo->farmList)
        if (farm)
            response.playerFarmPlantInfoList.insert(response.playerFarmPlantInfoList.end(),
                                                    farm->plantList.begin(), farm->plantList.end());
    response.playerQuestInfoList = playerInfo->questList;
    response.playerArenaPartyInfoList = playerInfo->arenaPartyList;
    response.playerBonusTicketInfoList.clear();
}

}  // namespace player_reply
