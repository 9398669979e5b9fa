/*
 * Stores the item master tables and answers lookups by key. A setter takes over the list and then
 * builds every index of that table; a lookup hands the index the key together with the stored
 * list. List and index therefore have to change together, and a table must be set before its
 * lookups can find records.
 */
#include "data/ItemDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

// The registry hands out a reference, so callers get a pointer to an object they do not own and
// must not delete.
ItemDataManager* ItemDataManager::Instance() {
    return &ServiceRegistry::Get<ItemDataManager>();
}

void ItemDataManager::SetItemMasterInfoList(MasterList<ItemMasterInfo> list) {
    itemMasterInfoList = std::move(list);
    // Built from the member after the move: built any earlier, the index would describe the
    // previous list, and the parameter has been moved from by now. The other setters keep the same
    // order.
    m_ItemIndex.Build(itemMasterInfoList);
}

void ItemDataManager::SetFeedMasterInfoList(MasterList<FeedMasterInfo> list) {
    feedMasterInfoList = std::move(list);
    m_FeedIndex.Build(feedMasterInfoList);
}

void ItemDataManager::SetFeedEffectMasterInfoList(MasterList<FeedEffectMasterInfo> list) {
    feedEffectMasterInfoList = std::move(list);
    // Both indexes must be rebuilt with the list: one finds a single effect by feedEffectID, the
    // other every effect of an item.
    m_FeedEffectIndex.Build(feedEffectMasterInfoList);
    m_FeedEffectItemIndex.Build(feedEffectMasterInfoList);
}

void ItemDataManager::SetOthersItemMasterInfoList(MasterList<OthersItemMasterInfo> list) {
    othersItemMasterInfoList = std::move(list);
    m_OthersItemIndex.Build(othersItemMasterInfoList);
}

void ItemDataManager::SetOthersItemEffectMasterInfoList(MasterList<OthersItemEffectMasterInfo> list) {
    othersItemEffectMasterInfoList = std::move(list);
    // Indexed by itemID alone, since the list lookup is the one query on this table.
    m_OthersItemEffectItemIndex.Build(othersItemEffectMasterInfoList);
}

void ItemDataManager::SetManureMasterInfoList(MasterList<ManureMasterInfo> list) {
    manureMasterInfoList = std::move(list);
    m_ManureIndex.Build(manureMasterInfoList);
}

void ItemDataManager::SetManureRankMasterInfoList(MasterList<ManureRankMasterInfo> list) {
    manureRankMasterInfoList = std::move(list);
    m_ManureRankIndex.Build(manureRankMasterInfoList);
}

void ItemDataManager::SetFeedStatusMasterInfoList(MasterList<FeedStatusMasterInfo> list) {
    feedStatusMasterInfoList = std::move(list);
    m_FeedStatusIndex.Build(feedStatusMasterInfoList);
}

void ItemDataManager::SetSpecialItemMasterInfoList(MasterList<SpecialItemMasterInfo> list) {
    specialItemMasterInfoList = std::move(list);
    m_SpecialItemIndex.Build(specialItemMasterInfoList);
}

void ItemDataManager::SetBonusTicketMasterInfoList(MasterList<BonusTicketMasterInfo> list) {
    bonusTicketMasterInfoList = std::move(list);
    m_BonusTicketIndex.Build(bonusTicketMasterInfoList);
}

MasterRef<ItemMasterInfo> ItemDataManager::GetItemMasterInfo(int itemID) const {
    return m_ItemIndex.First(itemMasterInfoList, itemID);
}

MasterRef<FeedMasterInfo> ItemDataManager::GetFeedMasterInfo(int itemID) const {
    return m_FeedIndex.First(feedMasterInfoList, itemID);
}

// Expects the effect's own ID. To go from an item to its effects, use
// GetFeedEffectMasterInfoListWithItemID.
MasterRef<FeedEffectMasterInfo> ItemDataManager::GetFeedEffectMasterInfo(int feedEffectID) const {
    return m_FeedEffectIndex.First(feedEffectMasterInfoList, feedEffectID);
}

MasterRef<OthersItemMasterInfo> ItemDataManager::GetOthersItemMasterInfo(int itemID) const {
    return m_OthersItemIndex.First(othersItemMasterInfoList, itemID);
}

MasterRef<ManureMasterInfo> ItemDataManager::GetManureMasterInfo(int itemID) const {
    return m_ManureIndex.First(manureMasterInfoList, itemID);
}

// The key is a rank here, not an item ID; both are plain ints, so a mix-up compiles.
MasterRef<ManureRankMasterInfo> ItemDataManager::GetManureRankMasterInfo(int manureRank) const {
    return m_ManureRankIndex.First(manureRankMasterInfoList, manureRank);
}

MasterRef<FeedStatusMasterInfo> ItemDataManager::GetFeedStatusMasterInfo(int itemID) const {
    return m_FeedStatusIndex.First(feedStatusMasterInfoList, itemID);
}

MasterRef<SpecialItemMasterInfo> ItemDataManager::GetSpecialItemMasterInfo(int itemID) const {
    return m_SpecialItemIndex.First(specialItemMasterInfoList, itemID);
}

MasterRef<BonusTicketMasterInfo> ItemDataManager::GetBonusTicketMasterInfo(int itemID) const {
    return m_BonusTicketIndex.First(bonusTicketMasterInfoList, itemID);
}

// Uses All rather than First because several effect rows can share one itemID.
std::vector<MasterRef<FeedEffectMasterInfo>> ItemDataManager::GetFeedEffectMasterInfoListWithItemID(
    int itemID) const {
    return m_FeedEffectItemIndex.All(feedEffectMasterInfoList, itemID);
}

std::vector<MasterRef<OthersItemEffectMasterInfo>> ItemDataManager::GetOthersItemEffectMasterInfoList(
    int itemID) const {
    return m_OthersItemEffectItemIndex.All(othersItemEffectMasterInfoList, itemID);
}
