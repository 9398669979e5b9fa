/*
 * Copies the costs of a move-cost master into a table of its own, so a later UpdateMinMoveCost
 * lowers this copy and leaves the master alone.
 */
#include "quest/runtime/QuestMoveCostData.h"

#include <string>

#include "data/MonsterDataManager.h"

engine::Result<std::shared_ptr<QuestMoveCostData>> QuestMoveCostData::Create(int moveCostID) {
    auto master = MonsterDataManager::Instance()->GetMonsterMoveCostMasterInfo(moveCostID);
    if (!master)
        return engine::Result<std::shared_ptr<QuestMoveCostData>>::Fail("no move-cost master " +
                                                                        std::to_string(moveCostID));
    auto data = std::make_shared<QuestMoveCostData>();
    data->m_moveCostID = moveCostID;
    // Fills indexes 0 to 17; GetMoveCost answers COST_MAX from 18 up.
    for (int i = 0; i < kTerrainNum; ++i)
        data->moveCostList[static_cast<std::size_t>(i)] = master->GetMoveCost(static_cast<std::uint32_t>(i));
    return engine::Result<std::shared_ptr<QuestMoveCostData>>::Ok(std::move(data));
}
