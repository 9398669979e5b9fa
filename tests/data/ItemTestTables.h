/*
 * Puts the shared item and event managers back to having no tables, so that a test checking what a
 * reply applies starts from null lists instead of rows an earlier test set.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "data/ItemDataManager.h"
#include "data/MasterList.h"
#include "social/EventDataManager.h"
#include "support/MakeList.h"

// Leaves the item and event managers as a fresh run has them: every table absent.
inline void ClearItemAndEventTables() {
    // Null stands for an absent table; a table that is present without rows is a non-null empty
    // list.
    ItemDataManager* items = ItemDataManager::Instance();
    items->SetItemMasterInfoList(nullptr);
    items->SetFeedMasterInfoList(nullptr);
    items->SetFeedEffectMasterInfoList(nullptr);
    items->SetOthersItemMasterInfoList(nullptr);
    items->SetOthersItemEffectMasterInfoList(nullptr);
    items->SetManureMasterInfoList(nullptr);
    items->SetManureRankMasterInfoList(nullptr);
    items->SetFeedStatusMasterInfoList(nullptr);
    items->SetSpecialItemMasterInfoList(nullptr);
    items->SetBonusTicketMasterInfoList(nullptr);
    EventDataManager* events = EventDataManager::Instance();
    events->SetEventMasterInfoList(nullptr);
    events->SetBonusEventMasterInfoList(nullptr);
    events->SetEventLimitedMonsterMasterInfoList(nullptr);
}
