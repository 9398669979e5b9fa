/*
 * Keeps two tables in step with the player's farm list: Update gathers frame time, Recount refills
 * the tables, and the index queries read them. Before the first recount the tables are empty, so
 * the queries answer false and 0.
 */
#include "farm/FarmHomeMain.h"

#include <cmath>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "farm/FarmLogic.h"
#include "frame/GlobalMgr.h"

bool FarmHomeMain::ChkPlant(int idx) const {
    return idx >= 0 && idx < static_cast<int>(planttbl.size()) && planttbl[idx];
}

int FarmHomeMain::GetNokori(int idx) const {
    return idx >= 0 && idx < static_cast<int>(nokori.size()) ? nokori[idx] : 0;
}

int FarmHomeMain::clacCompTime(const PlayerFarmInfo& farm) {
    auto growth = FarmLogic::Growth(farm, GlobalMgr::GetNow());
    if (!growth) return 0;
    const double seconds = std::trunc(growth->remaining.TotalSeconds());
    // 59.9 seconds left gives 59, and 0.4 gives 0, which Recount takes as ripe.
    return seconds < 1.0 ? 0 : static_cast<int>(seconds);
}

void FarmHomeMain::Recount(const PlayerInfo& player) {
    complete = 0;
    const size_t count = player.farmList.size();
    // A farm without plants keeps its last remaining time.
    planttbl.assign(count, false);
    // Unlike assign above, resize keeps the entries already there.
    nokori.resize(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const auto& farm = player.farmList[i];
        if (!farm || farm->plantList.empty()) continue;
        planttbl[i] = true;
        nokori[i] = clacCompTime(*farm);
        if (nokori[i] == 0) ++complete;
    }
}

void FarmHomeMain::Update() {
    timcnt += GlobalMgr::GetUnscaledDeltaTime();
    if (timcnt < 1.0f) return;
    // Starts again from 0, so one long frame leads to one recount, not several.
    timcnt = 0.0f;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) Recount(*player);
}
