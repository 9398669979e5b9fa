/*
 * Carries out the player requests on the device. Most changes follow one path: load the stored
 * record, alter it, save it, then answer with JSON. MakeCharacter instead starts from the record
 * in memory and fills it with starting parts, monsters, parties, items and farms. The save comes
 * before the answer, so a delegate that reads the store finds the new state.
 */
#include "net/LocalPlayerTransaction.h"

#include <climits>

#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerLogic.h"
#include "data/PlayerTransactionResponses.h"
#include "events/SetArenaPartyInfoResponse.h"
#include "farm/FarmDataManager.h"
#include "farm/PlayerFarmResponse.h"
#include "frame/JsonWrapper.h"

namespace {

// Turns a reply of any type into JSON for the delegate; a null delegate is skipped.
template <class T>
void Answer(const T& response, const TransactionResponseDelegate& responseDelegate) {
    if (responseDelegate) responseDelegate(JsonWrapper::ToJson(response));
}

// The stored record, or a new default one stored in its place (the offline player load always
// stores one before these can be reached).
std::shared_ptr<PlayerInfo> StoredPlayer() {
    std::shared_ptr<PlayerInfo> player = PlayerDataStoreAccessor::LoadPlayerInfo();
    if (!player) player = std::make_shared<PlayerInfo>();
    return player;
}

// The lowest part ID of the wanted type for the player's gender. With matching IDs 12 and 7 it
// gives 7; with no list or no match it gives the fallback. The gender must therefore be set before
// the call.
int SmallestPart(const PlayerInfo& player, ePart partType, int fallback) {
    // INT_MAX doubles as the "nothing found" mark tested at the end.
    int smallest = INT_MAX;
    const auto& parts = PlayerDataManager::Instance()->GetPlayerAvatarPartMasterInfoList();
    if (parts)
        for (const auto& part : *parts)
            if (part && part->gender == player.gender && part->partType == partType)
                smallest = std::min(smallest, part->avatarPartID);
    return smallest == INT_MAX ? fallback : smallest;
}

}  // namespace

// Works on the record in memory and registers a new one if there is none, so the manager and the
// store both hold the starting player afterwards.
void LocalPlayerTransaction::MakeCharacter(TransactionResponseDelegate responseDelegate) {
    std::shared_ptr<PlayerInfo> player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) {
        player = std::make_shared<PlayerInfo>();
        PlayerDataManager::Instance()->SetPlayerInfo(player);
    }
    BuildStartingPlayer(*player);
    PlayerDataStoreAccessor::SavePlayerInfo(*player);

    MakeCharacterResponse response;
    player_reply::FillFromPlayerInfo(response, player);
    response.result = 0;
    Answer(response, responseDelegate);
}

void LocalPlayerTransaction::SetPartyInfo(int partyIndex, const RecordList<PlayerPartyInfo>& partyInfoList,
                                          int supportPlayerMonsterID,
                                          TransactionResponseDelegate responseDelegate) {
    // Only the three party fields are replaced; the rest of the record is saved back as loaded.
    // The monster IDs in the parties are not checked against the monsters owned.
    std::shared_ptr<PlayerInfo> player = StoredPlayer();
    player->partyIndex = partyIndex;
    player->partyList = partyInfoList;
    player->supportPlayerMonsterID = supportPlayerMonsterID;
    PlayerDataStoreAccessor::SavePlayerInfo(*player);
    Answer(BaseResponse{}, responseDelegate);
}

// The first argument is ignored. Arena parties have their own index and list, so the normal
// parties stay as they are.
void LocalPlayerTransaction::SetArenaPartyInfo(int, int arenaPartyIndex,
                                               const RecordList<PlayerArenaPartyInfo>& arenaPartyList,
                                               TransactionResponseDelegate responseDelegate) {
    std::shared_ptr<PlayerInfo> player = StoredPlayer();
    player->arenaPartyIndex = arenaPartyIndex;
    player->arenaPartyList = arenaPartyList;
    PlayerDataStoreAccessor::SavePlayerInfo(*player);
    Answer(SetArenaPartyInfoResponse{}, responseDelegate);
}

void LocalPlayerTransaction::SellItem(int itemID, int itemNum, TransactionResponseDelegate responseDelegate) {
    std::shared_ptr<PlayerInfo> player = StoredPlayer();
    // Changes only the loaded record, so the save must follow for the sale to last.
    PlayerLogic::SellItem(*player, itemID, itemNum);
    PlayerDataStoreAccessor::SavePlayerInfo(*player);
    Answer(BaseResponse{}, responseDelegate);
}

void LocalPlayerTransaction::UseBonusTicket(int, TransactionResponseDelegate responseDelegate) {
    // Answered as an HTTP error, with the record left alone.
    Answer(BaseResponse(eNetworkError::HTTP), responseDelegate);
}

void LocalPlayerTransaction::GetPlayerFarmInfo(int, TransactionResponseDelegate responseDelegate) {
    Answer(PlayerFarmResponse{}, responseDelegate);
}

void LocalPlayerTransaction::GetName(int, TransactionResponseDelegate responseDelegate) {
    Answer(PlayerNameResponse{}, responseDelegate);
}

// Clearing first keeps a repeated call from listing a farm twice. It also means that a missing
// master list leaves the player with no farms.
void LocalPlayerTransaction::GrantStartingFarms(PlayerInfo& player) {
    player.farmList.clear();
    const auto& farms = FarmDataManager::Instance()->GetFarmMasterInfoList();
    if (!farms) return;
    for (const auto& farmMast : *farms) {
        if (!farmMast) continue;
        auto farm = std::make_shared<PlayerFarmInfo>();
        farm->userID = player.userID;
        farm->farmID = farmMast->farmID;
        farm->isRelease = true;
        player.farmList.push_back(std::move(farm));
    }
}

// Order matters here: the monsters must exist before the parties can refer to them, and
// UpdatePlayerInfo runs last, on the filled record.
void LocalPlayerTransaction::BuildStartingPlayer(PlayerInfo& player) {
    // The present value is the fallback, so a missing part list leaves the clothes unchanged.
    player.tops = SmallestPart(player, ePart::Upper, player.tops);
    player.bottoms = SmallestPart(player, ePart::Lower, player.bottoms);

    // Counts the monsters made so far. It rises only after a success, so skipped masters leave no
    // gap: if the second starting monster fails, the first and third get the numbers 1 and 2.
    int k = 0;
    if (const auto& masters = MonsterDataManager::Instance()->GetMonsterMasterInfoList()) {
        for (const auto& master : *masters) {
            if (!master) continue;
            bool starting = false;
            for (int id : StartingMonsterIDs) starting = starting || master->monsterID == id;
            if (!starting) continue;
            auto rarity =
                MonsterDataManager::Instance()->GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
            if (!rarity) continue;
            auto monster = PlayerLogic::CreatePlayerMonsterInfo(player.userID, k + 1, 1, *master, *rarity);
            if (!monster) continue;
            ++k;
            player.monsterList.push_back(std::move(monster));
        }
    }
    // The monsters were added in master list order, but the parties need the order of
    // StartingMonsterIDs, hence this second search. A monster that was not made leaves 0 in its
    // place, so the later ones keep their positions: numbers 1 and 2 with the second missing give
    // 1, 0, 2.
    std::vector<int> ids;
    for (int id : StartingMonsterIDs) {
        int found = 0;
        for (const auto& monster : player.monsterList)
            if (monster && monster->monsterID == id) {
                found = monster->playerMonsterID;
                break;
            }
        ids.push_back(found);
    }
    // Every party starts with the same monsters, and its ID is its index from 0.
    for (int i = 0; i < ConstData::PlayerPartyNum; ++i) {
        auto party = std::make_shared<PlayerPartyInfo>();
        party->playerPartyInfoID = i;
        party->userID = player.userID;
        party->playerMonsterIDList = ids;
        player.partyList.push_back(std::move(party));
    }
    for (int i = 0; i < ConstData::PlayerArenaPartyNum; ++i) {
        auto party = std::make_shared<PlayerArenaPartyInfo>();
        party->playerPartyInfoID = i;
        party->userID = player.userID;
        // Takes the first four IDs and a fixed 0 for the fifth place, so StartingMonsterIDs must
        // have at least four entries.
        party->playerMonsterIDList = {ids[0], ids[1], ids[2], ids[3], 0};
        player.arenaPartyList.push_back(std::move(party));
    }
    player.AddItem(100000, 5);
    player.AddItem(200000, 5);
    // Needs player.userID, which it copies into each farm.
    GrantStartingFarms(player);
    player.missionProgressInfoList.clear();
    player.missionInfoList.clear();
    PlayerLogic::UpdatePlayerInfo(player);
}
