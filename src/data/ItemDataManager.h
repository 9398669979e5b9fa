/*
 * Declares the shared store of item master tables, where each table is a list paired with one or
 * more indexes over it. Data enters through the setters, which replace a list and rebuild its
 * indexes, and leaves either as the whole list or record by record through the keyed lookups. The
 * indexes are told at construction how to read the key from a record: mostly itemID, but an
 * effect's own ID or a manure rank where the lookup asks for that. A new table needs a list, an
 * index, a setter and its getters.
 */
#pragma once

#include <vector>

#include "data/BonusTicketMasterInfo.h"
#include "data/FeedMasterInfo.h"
#include "data/ItemMasterInfo.h"
#include "data/MasterIndex.h"
#include "data/MasterList.h"
#include "data/OthersItemMasterInfo.h"
#include "farm/ManureMasterInfo.h"

// The ten item master tables of the Item master set, held for the whole run. Each setter keeps
// the very list it is given (none stays none) and each getter hands that list back; callers
// treat it as read-only. Lookups answer as a scan in list order: the first match, or none; the
// list lookups a new list in list order. Every table is indexed when it is set.
class ItemDataManager {
public:
    // Gives the one instance kept by ServiceRegistry; the private constructor prevents others from
    // being made elsewhere.
    static ItemDataManager* Instance();

    // The list is taken by value so that it can be moved into the member. Calling a setter again
    // replaces the whole table; nothing is merged with the earlier rows.
    void SetItemMasterInfoList(MasterList<ItemMasterInfo> list);
    void SetFeedMasterInfoList(MasterList<FeedMasterInfo> list);
    void SetFeedEffectMasterInfoList(MasterList<FeedEffectMasterInfo> list);
    void SetOthersItemMasterInfoList(MasterList<OthersItemMasterInfo> list);
    void SetOthersItemEffectMasterInfoList(MasterList<OthersItemEffectMasterInfo> list);
    void SetManureMasterInfoList(MasterList<ManureMasterInfo> list);
    void SetManureRankMasterInfoList(MasterList<ManureRankMasterInfo> list);
    void SetFeedStatusMasterInfoList(MasterList<FeedStatusMasterInfo> list);
    void SetSpecialItemMasterInfoList(MasterList<SpecialItemMasterInfo> list);
    void SetBonusTicketMasterInfoList(MasterList<BonusTicketMasterInfo> list);

    // The list getters return a reference to the member itself, so a reference held across a later
    // setter call shows the new list.
    const MasterList<ItemMasterInfo>& GetItemMasterInfoList() const { return itemMasterInfoList; }
    const MasterList<FeedMasterInfo>& GetFeedMasterInfoList() const { return feedMasterInfoList; }
    const MasterList<FeedEffectMasterInfo>& GetFeedEffectMasterInfoList() const {
        return feedEffectMasterInfoList;
    }
    const MasterList<OthersItemMasterInfo>& GetOthersItemMasterInfoList() const {
        return othersItemMasterInfoList;
    }
    const MasterList<OthersItemEffectMasterInfo>& GetOthersItemEffectMasterInfoList() const {
        return othersItemEffectMasterInfoList;
    }
    const MasterList<ManureMasterInfo>& GetManureMasterInfoList() const { return manureMasterInfoList; }
    const MasterList<ManureRankMasterInfo>& GetManureRankMasterInfoList() const {
        return manureRankMasterInfoList;
    }
    const MasterList<FeedStatusMasterInfo>& GetFeedStatusMasterInfoList() const {
        return feedStatusMasterInfoList;
    }
    const MasterList<SpecialItemMasterInfo>& GetSpecialItemMasterInfoList() const {
        return specialItemMasterInfoList;
    }
    const MasterList<BonusTicketMasterInfo>& GetBonusTicketMasterInfoList() const {
        return bonusTicketMasterInfoList;
    }

    // When several records share a key, the first in list order wins: with two rows for itemID 5,
    // the later one is reachable only through the whole list.
    MasterRef<ItemMasterInfo> GetItemMasterInfo(int itemID) const;
    MasterRef<FeedMasterInfo> GetFeedMasterInfo(int itemID) const;
    MasterRef<FeedEffectMasterInfo> GetFeedEffectMasterInfo(int feedEffectID) const;
    MasterRef<OthersItemMasterInfo> GetOthersItemMasterInfo(int itemID) const;
    MasterRef<ManureMasterInfo> GetManureMasterInfo(int itemID) const;
    MasterRef<ManureRankMasterInfo> GetManureRankMasterInfo(int manureRank) const;
    MasterRef<FeedStatusMasterInfo> GetFeedStatusMasterInfo(int itemID) const;
    MasterRef<SpecialItemMasterInfo> GetSpecialItemMasterInfo(int itemID) const;
    MasterRef<BonusTicketMasterInfo> GetBonusTicketMasterInfo(int itemID) const;

    // The result is a new vector owned by the caller, so reordering or trimming it does not touch
    // the table.
    std::vector<MasterRef<FeedEffectMasterInfo>> GetFeedEffectMasterInfoListWithItemID(int itemID) const;
    std::vector<MasterRef<OthersItemEffectMasterInfo>> GetOthersItemEffectMasterInfoList(int itemID) const;

private:
    // Private so that only ServiceRegistry, the friend below, can construct the object.
    ItemDataManager() = default;
    friend class ServiceRegistry;

    // Assign these lists only through the setters. A direct assignment would skip the index build
    // and leave lookups working from the index of an older list.
    MasterList<ItemMasterInfo> itemMasterInfoList;
    MasterList<FeedMasterInfo> feedMasterInfoList;
    MasterList<FeedEffectMasterInfo> feedEffectMasterInfoList;
    MasterList<OthersItemMasterInfo> othersItemMasterInfoList;
    MasterList<OthersItemEffectMasterInfo> othersItemEffectMasterInfoList;
    MasterList<ManureMasterInfo> manureMasterInfoList;
    MasterList<ManureRankMasterInfo> manureRankMasterInfoList;
    MasterList<FeedStatusMasterInfo> feedStatusMasterInfoList;
    MasterList<SpecialItemMasterInfo> specialItemMasterInfoList;
    MasterList<BonusTicketMasterInfo> bonusTicketMasterInfoList;

    // Shared key reader for every record type with an itemID member. It is static, so its address
    // can be given to an index as a plain function.
    template <class T>
    static int ItemIDOf(const T& record) {
        return record.itemID;
    }

    // Each index gets its key reader here and its content later, from Build in the matching
    // setter.
    MasterIndex<ItemMasterInfo, int> m_ItemIndex{&ItemIDOf<ItemMasterInfo>};
    MasterIndex<FeedMasterInfo, int> m_FeedIndex{&ItemIDOf<FeedMasterInfo>};
    // Needs its own key reader: ItemIDOf would compile for this record too, but would index by
    // item and break the lookup by feedEffectID.
    MasterIndex<FeedEffectMasterInfo, int> m_FeedEffectIndex{
        [](const FeedEffectMasterInfo& r) { return r.feedEffectID; }};
    // Second index over the same list as m_FeedEffectIndex. Here a key may match several rows,
    // which the list lookup returns together.
    MasterIndex<FeedEffectMasterInfo, int> m_FeedEffectItemIndex{&ItemIDOf<FeedEffectMasterInfo>};
    MasterIndex<OthersItemMasterInfo, int> m_OthersItemIndex{&ItemIDOf<OthersItemMasterInfo>};
    MasterIndex<OthersItemEffectMasterInfo, int> m_OthersItemEffectItemIndex{
        &ItemIDOf<OthersItemEffectMasterInfo>};
    MasterIndex<ManureMasterInfo, int> m_ManureIndex{&ItemIDOf<ManureMasterInfo>};
    // Ranks are looked up by manureRank, so ItemIDOf does not fit here.
    MasterIndex<ManureRankMasterInfo, int> m_ManureRankIndex{
        [](const ManureRankMasterInfo& r) { return r.manureRank; }};
    MasterIndex<FeedStatusMasterInfo, int> m_FeedStatusIndex{&ItemIDOf<FeedStatusMasterInfo>};
    MasterIndex<SpecialItemMasterInfo, int> m_SpecialItemIndex{&ItemIDOf<SpecialItemMasterInfo>};
    MasterIndex<BonusTicketMasterInfo, int> m_BonusTicketIndex{&ItemIDOf<BonusTicketMasterInfo>};
};
