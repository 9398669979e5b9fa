#pragma once

#include <memory>

#include "battle/engine/BattleSkillInfo.h"
#include "data/MasterList.h"
#include "data/OthersItemMasterInfo.h"

// One battle item: its master, its effect as a skill, and the stock of this battle.
struct BattleItemData {
    MasterRef<OthersItemMasterInfo> m_ItemMast;
    std::unique_ptr<BattleSkillInfo> m_ItemSkillInfo;
    int m_ItemNumOrig = 0;
    int m_ItemNum = 0;
    int m_SelectItemNum = 0;

    int GetUseItemNum() const { return m_ItemNumOrig - m_ItemNum; }
    int GetSelectableItemNum() const { return m_ItemNum - m_SelectItemNum; }
};
