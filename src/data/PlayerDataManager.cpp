/*
 * Keeps the current player record, the rank and avatar tables and the two shop histories, and
 * answers lookups over them. Setters replace a whole list, and lookups scan it from the front, so
 * row order decides between duplicates. The stone and gold histories share the two helpers at the
 * top. Installing a record links its masters first, and copying one goes through JSON text.
 */
#include "data/PlayerDataManager.h"

#include <string>
#include <utility>

#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"

namespace {

// Null entries are skipped. The result shares ownership with the list, so a change made through it
// shows in the history too.
std::shared_ptr<PlayerShopInfo> FirstShopInfo(const PlayerDataManager::PlayerShopInfoList& list, int id) {
    if (!list) return nullptr;
    for (const auto& info : *list)
        if (info && info->ID == id) return info;
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<PlayerShopInfo>>> AllShopInfo(
    const PlayerDataManager::PlayerShopInfoList& list, int id) {
    // Keeps "no history stored" apart from "history stored, but nothing with this id", which gives
    // an empty vector.
    if (!list) return std::nullopt;
    std::vector<std::shared_ptr<PlayerShopInfo>> out;
    for (const auto& info : *list)
        if (info && info->ID == id) out.push_back(info);
    return out;
}

}  // namespace

PlayerDataManager* PlayerDataManager::Instance() {
    return &ServiceRegistry::Get<PlayerDataManager>();
}

void PlayerDataManager::SetPlayerInfo(std::shared_ptr<PlayerInfo> info) {
    // Linking must come before the move, which leaves info empty; it also means the record is
    // never current while still unlinked. Passing null clears the current record.
    if (info) info->ResetMasterInfo();
    playerInfo = std::move(info);
}

std::shared_ptr<PlayerInfo> PlayerDataManager::DuplicatePlayerInfo() const {
    return playerInfo ? DuplicatePlayerInfo(*playerInfo) : nullptr;
}

std::shared_ptr<PlayerInfo> PlayerDataManager::DuplicatePlayerInfo(const PlayerInfo& info) {
    // Writing the record out and reading it back builds every nested object anew, so no pointer is
    // shared with the source. A member left out of the JSON form would be lost in the copy.
    engine::Result<PlayerInfo> copy = JsonWrapper::ToObject<PlayerInfo>(JsonWrapper::ToJson(info));
    if (!copy) {
        // Our own writer's text always reads back; reaching here is a defect, not bad data.
        Debug::LogWarning("DuplicatePlayerInfo: " + copy.Error());
        return nullptr;
    }
    return std::make_shared<PlayerInfo>(std::move(copy).Value());
}

// --- Rank table ---

void PlayerDataManager::SetPlayerRankMasterInfoList(MasterList<PlayerRankMasterInfo> list) {
    playerRankMasterInfoList = std::move(list);
}

MasterRef<PlayerRankMasterInfo> PlayerDataManager::GetPlayerRankMasterInfo(int rank) const {
    return master::FindFirst(playerRankMasterInfoList,
                             [rank](const PlayerRankMasterInfo& r) { return r.rank == rank; });
}

// Relies on rows standing in rising rankExp order. With rows at 0, 100 and 250, an experience of
// 120 gives the row at 100, and exactly 250 gives the last one. Experience below every row gives
// none.
MasterRef<PlayerRankMasterInfo> PlayerDataManager::GetPlayerRankMasterInfoWithRankExp(int rankExp) const {
    MasterRef<PlayerRankMasterInfo> reached;
    if (!playerRankMasterInfoList) return reached;
    // There is no early exit: each row that is reached replaces the one before, so the last match
    // wins, unlike in the other lookups.
    for (const auto& row : *playerRankMasterInfoList)
        if (row && row->rankExp <= rankExp) reached = row;
    return reached;
}

// --- Avatar tables ---

void PlayerDataManager::SetPlayerAvatarPartMasterInfoList(MasterList<PlayerAvatarPartMasterInfo> list) {
    playerAvatarPartMasterInfoList = std::move(list);
}

MasterRef<PlayerAvatarPartMasterInfo> PlayerDataManager::GetPlayerAvatarPartMasterInfo(
    int avatarPartID) const {
    return master::FindFirst(
        playerAvatarPartMasterInfoList,
        [avatarPartID](const PlayerAvatarPartMasterInfo& r) { return r.avatarPartID == avatarPartID; });
}

// All three conditions must hold together, since dataID 0 alone occurs once per gender and part
// type.
int PlayerDataManager::GetBaseAvatarPartID(eGender gender, ePart partType) const {
    auto part = master::FindFirst(playerAvatarPartMasterInfoList, [&](const PlayerAvatarPartMasterInfo& r) {
        return r.dataID == 0 && r.gender == gender && r.partType == partType;
    });
    // Callers must treat 0 as "no such part" and not as an id to look up.
    return part ? part->avatarPartID : 0;
}

void PlayerDataManager::SetPlayerAvatarEyeColorMasterInfoList(
    MasterList<PlayerAvatarEyeColorMasterInfo> list) {
    playerAvatarEyeColorMasterInfoList = std::move(list);
}

MasterRef<PlayerAvatarEyeColorMasterInfo> PlayerDataManager::GetPlayerAvatarEyeColorMasterInfo(
    int eyeColorID) const {
    return master::FindFirst(
        playerAvatarEyeColorMasterInfoList,
        [eyeColorID](const PlayerAvatarEyeColorMasterInfo& r) { return r.eyeColorID == eyeColorID; });
}

void PlayerDataManager::SetPlayerAvatarHairColorMasterInfoList(
    MasterList<PlayerAvatarHairColorMasterInfo> list) {
    playerAvatarHairColorMasterInfoList = std::move(list);
}

MasterRef<PlayerAvatarHairColorMasterInfo> PlayerDataManager::GetPlayerAvatarHairColorMasterInfo(
    int hairColorID) const {
    return master::FindFirst(
        playerAvatarHairColorMasterInfoList,
        [hairColorID](const PlayerAvatarHairColorMasterInfo& r) { return r.hairColorID == hairColorID; });
}

void PlayerDataManager::SetPlayerAvatarSkinColorMasterInfoList(
    MasterList<PlayerAvatarSkinColorMasterInfo> list) {
    playerAvatarSkinColorMasterInfoList = std::move(list);
}

MasterRef<PlayerAvatarSkinColorMasterInfo> PlayerDataManager::GetPlayerAvatarSkinColorMasterInfo(
    int skinColorID) const {
    return master::FindFirst(
        playerAvatarSkinColorMasterInfoList,
        [skinColorID](const PlayerAvatarSkinColorMasterInfo& r) { return r.skinColorID == skinColorID; });
}

// --- Shop purchase histories ---

void PlayerDataManager::SetPlayerStoneShopInfo(PlayerShopInfoList list) {
    playerStoneShopInfo = std::move(list);
}

// If the history holds several entries with this id, only the first is returned;
// GetPlayerStoneShopInfoAll gives them all.
std::shared_ptr<PlayerShopInfo> PlayerDataManager::GetPlayerStoneShopInfo(int id) const {
    return FirstShopInfo(playerStoneShopInfo, id);
}

std::optional<std::vector<std::shared_ptr<PlayerShopInfo>>> PlayerDataManager::GetPlayerStoneShopInfoAll(
    int id) const {
    return AllShopInfo(playerStoneShopInfo, id);
}

void PlayerDataManager::SetPlayerGoldShopInfo(PlayerShopInfoList list) {
    playerGoldShopInfo = std::move(list);
}

// Searches the gold history only; an id found in the stone history has no bearing here.
std::shared_ptr<PlayerShopInfo> PlayerDataManager::GetPlayerGoldShopInfo(int id) const {
    return FirstShopInfo(playerGoldShopInfo, id);
}

// The vector is new on each call, but its entries are the stored ones.
std::optional<std::vector<std::shared_ptr<PlayerShopInfo>>> PlayerDataManager::GetPlayerGoldShopInfoAll(
    int id) const {
    return AllShopInfo(playerGoldShopInfo, id);
}
