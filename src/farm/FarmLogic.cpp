/*
 * Applies the farm rules on top of the farm, rank, size and feed masters: lookups by key, changes
 * to the player record passed in, growth at a given moment, clock texts and the spread of plants
 * over the plot grid. The changes touch only the record in memory, so saving is left to the
 * caller. Growth reads the first plant for the whole planting, which fits
 * UpdatePlayerFarmPlantInfo giving every plant the same item and time.
 */
#include "farm/FarmLogic.h"

#include <algorithm>
#include <cmath>

#include "data/ItemDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/text/Format.h"
#include "farm/FarmDataManager.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"

const MasterList<FarmSizeMasterInfo>& FarmLogic::GetFarmSizeMasterInfoList() {
    return FarmDataManager::Instance()->GetFarmSizeMasterInfoList();
}

MasterRef<FarmSizeMasterInfo> FarmLogic::GetFarmSizeMasterInfo(int size) {
    return master::FindFirst(GetFarmSizeMasterInfoList(), [size](const auto& m) { return m.size == size; });
}

MasterRef<FarmRankMasterInfo> FarmLogic::GetFarmRankMasterInfo(int farmRank) {
    return master::FindFirst(FarmDataManager::Instance()->GetFarmRankMasterInfoList(),
                             [farmRank](const auto& m) { return m.farmRank == farmRank; });
}

MasterRef<FarmMasterInfo> FarmLogic::GetFarmMasterInfo(int farmID) {
    return master::FindFirst(FarmDataManager::Instance()->GetFarmMasterInfoList(),
                             [farmID](const auto& m) { return m.farmID == farmID; });
}

bool FarmLogic::UpdatePlayerFarmPlantInfo(PlayerInfo& player, int farmID, int itemID, int num,
                                          const engine::DateTime& time, bool has_vermin,
                                          const std::string& vermin_appear_time) {
    auto farm = player.GetFarmInfo(farmID);
    auto appear = engine::DateTime::ParseExact(vermin_appear_time, "yyyy-MM-dd HH:mm:ss");
    if (!farm || !appear) return false;
    farm->plantList.clear();
    for (int i = 0; i < num; ++i) {
        auto plant = std::make_shared<PlayerFarmPlantInfo>();
        plant->userID = player.userID;
        plant->farmID = farmID;
        plant->itemID = itemID;
        plant->serverPlantTime = time;
        // Growth counts from this time, not from serverPlantTime; the two start out equal.
        plant->localPlantTime = time;
        plant->condition = eFarmPlantCondition::Normal;
        farm->plantList.push_back(std::move(plant));
    }
    farm->hasVermin = has_vermin;
    farm->verminAppearTime = *appear;
    farm->plantCondition = eFarmPlantCondition::Normal;
    player.RemoveItem(itemID, num);
    return true;
}

void FarmLogic::ExpandFarmSize(PlayerInfo& player, int farmID) {
    auto farm = player.GetFarmInfo(farmID);
    if (!farm) return;
    // Raised before the price lookup, so the price is that of the size being reached: going from 2
    // to 3 charges the expandPrice of the size 3 record.
    ++farm->size;
    DebugMgr::Log("farm size : " + std::to_string(farm->size));
    if (auto sizeMast = GetFarmSizeMasterInfo(farm->size)) player.AddGM(-sizeMast->expandPrice);
}

void FarmLogic::ThrowVermin(PlayerInfo& player, int farmID) {
    if (auto farm = player.GetFarmInfo(farmID)) farm->plantCondition = eFarmPlantCondition::Bad;
}

// Ends at Good rather than Normal, and FarmMain's UpdateVermin turns only Normal into Bad, so the
// vermin do not return to this planting.
void FarmLogic::ExterminateVermin(PlayerInfo& player, int farmID) {
    if (auto farm = player.GetFarmInfo(farmID)) farm->plantCondition = eFarmPlantCondition::Good;
}

void FarmLogic::ClrFriendVermin(PlayerInfo& player, int farmID) {
    if (auto farm = player.GetFarmInfo(farmID)) farm->friendVermin = 0;
}

std::optional<FarmGrowth> FarmLogic::Growth(const PlayerFarmInfo& farm, const engine::DateTime& now) {
    if (farm.plantList.empty() || !farm.plantList.front()) return std::nullopt;
    const PlayerFarmPlantInfo& first = *farm.plantList.front();
    auto feed = ItemDataManager::Instance()->GetFeedMasterInfo(first.itemID);
    if (!feed) return std::nullopt;
    const double count = static_cast<double>(farm.plantList.size());
    FarmGrowth growth;
    // Ten plants at a harvestTime of 2.5 minutes take 10 x 2 = 20 minutes. After 5 minutes 15
    // remain, and progress is 1 - 15 / 25 = 0.4.
    growth.total = engine::TimeSpan::FromMinutes(count * std::trunc(feed->harvestTime));
    engine::TimeSpan remaining = growth.total - (now - first.localPlantTime);
    growth.ripe = remaining.Ticks() <= 0;
    growth.remaining = growth.ripe ? engine::TimeSpan(0) : remaining;
    // Measured against the fractional harvest time, so a fresh planting starts a little above 0.
    const double full = static_cast<double>(feed->harvestTime) * count;
    growth.progress =
        growth.ripe || full <= 0.0 ? 1.0f : static_cast<float>(1.0 - growth.remaining.TotalMinutes() / full);
    return growth;
}

// Cuts the minutes to whole ones before multiplying, to agree with Growth: 2.5 minutes and 10
// plants give 2 x 10 x 60 = 1200 seconds.
int FarmLogic::GrowthSeconds(int itemID, int num) {
    auto feed = ItemDataManager::Instance()->GetFeedMasterInfo(itemID);
    if (!feed) return 0;
    return static_cast<int>(std::trunc(feed->harvestTime)) * num * 60;
}

std::string FarmLogic::TimerText(engine::TimeSpan span) {
    return engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

// 90061 seconds is a day, an hour, a minute and a second, so the text is "1.01:01:01"; a negative
// count reads as 0.
std::string FarmLogic::TimeSpanText(int seconds) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds < 0 ? 0 : seconds);
    const std::string time = TimerText(span);
    return span.Days() > 0 ? std::to_string(span.Days()) + "." + time : time;
}

const std::array<int, FarmLogic::kGridWidth * FarmLogic::kGridWidth>& FarmLogic::ExpansionTable() {
    // Size 0 shows the 3 by 3 block in the middle. Each further size adds one full side to the
    // rectangle: 12 plots at size 1, 15 at 2, 20 at 3, and all 49 at 8.
    static constexpr std::array<int, kGridWidth* kGridWidth> kTable = {
        7, 6, 6, 6, 6, 6, 8,  //
        7, 3, 2, 2, 2, 4, 8,  //
        7, 3, 0, 0, 0, 4, 8,  //
        7, 3, 0, 0, 0, 4, 8,  //
        7, 3, 0, 0, 0, 4, 8,  //
        7, 3, 1, 1, 1, 4, 8,  //
        7, 5, 5, 5, 5, 5, 8,
    };
    return kTable;
}

// Deals the plants in list order to the shown plots, row by row. At size 0 plant 0 goes to plot 16
// (row 2, column 2) and plant 3 to plot 23. Plants beyond the shown plots get none.
std::vector<int> FarmLogic::PlotPlants(const PlayerFarmInfo& farm) {
    std::vector<int> plots(ExpansionTable().size(), -1);
    int next = 0;
    const int plants = static_cast<int>(farm.plantList.size());
    for (int plot = 0; plot < static_cast<int>(plots.size()) && next < plants; ++plot)
        if (IsPlotShown(plot, farm.size)) plots[plot] = next++;
    return plots;
}

int FarmLogic::GetMaxSizeFarmWidth() {
    const auto& list = GetFarmSizeMasterInfoList();
    // Relies on the list being ordered with the largest size last.
    if (!list || list->empty() || !list->back()) return 0;
    return std::min(list->back()->rowNum, list->back()->colNum);
}
