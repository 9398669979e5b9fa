#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "farm/FarmMasterInfo.h"
#include "farm/PlayerFarmInfo.h"

struct PlayerInfo;

// Where a planting stands at one moment of the game clock.
struct FarmGrowth {
    engine::TimeSpan total;      // count x whole minutes of the item's harvest time
    engine::TimeSpan remaining;  // never below zero
    float progress = 0.0f;       // 1 once ripe
    bool ripe = false;
};

// The farm rules over the player record; stateless.
class FarmLogic {
public:
    static constexpr int kGridWidth = 7;
    static constexpr int kMaxSize = 8;

    static const MasterList<FarmSizeMasterInfo>& GetFarmSizeMasterInfoList();
    static MasterRef<FarmSizeMasterInfo> GetFarmSizeMasterInfo(int size);
    static MasterRef<FarmRankMasterInfo> GetFarmRankMasterInfo(int farmRank);
    static MasterRef<FarmMasterInfo> GetFarmMasterInfo(int farmID);
    static int CalcFarmPlantNum(const FarmSizeMasterInfo& sizeMast) {
        return sizeMast.rowNum * sizeMast.colNum;
    }

    // The planting the server accepted. False, the record untouched, when the farm is missing or
    // the vermin time is not "yyyy-MM-dd HH:mm:ss".
    static bool UpdatePlayerFarmPlantInfo(PlayerInfo& player, int farmID, int itemID, int num,
                                          const engine::DateTime& time, bool has_vermin,
                                          const std::string& vermin_appear_time);
    static void ExpandFarmSize(PlayerInfo& player, int farmID);
    static void ThrowVermin(PlayerInfo& player, int farmID);
    static void ExterminateVermin(PlayerInfo& player, int farmID);
    static void ClrFriendVermin(PlayerInfo& player, int farmID);

    // Growth of the farm's planting at `now`; none when nothing grows or the feed is unknown.
    static std::optional<FarmGrowth> Growth(const PlayerFarmInfo& farm, const engine::DateTime& now);
    // Seconds from planting to ripeness for `num` of an item; 0 for an unknown item.
    static int GrowthSeconds(int itemID, int num);
    // "hh:mm:ss" with the hours of the day (whole days are not shown).
    static std::string TimerText(engine::TimeSpan span);
    // "hh:mm:ss" of whole seconds, with the days and a dot in front from one day on.
    static std::string TimeSpanText(int seconds);

    // The size a plot first shows at, row-major over the grid.
    static const std::array<int, kGridWidth * kGridWidth>& ExpansionTable();
    static bool IsPlotShown(int plot, int size) { return size >= ExpansionTable()[plot]; }
    // For every plot, the index in plantList of the plant it shows, or -1.
    static std::vector<int> PlotPlants(const PlayerFarmInfo& farm);
    // The width of the plot grid: the smaller side of the last size record (0 without one).
    static int GetMaxSizeFarmWidth();

    // Rows of a grid of `count` cells in `columns` columns; a part row counts.
    static int GridRows(int count, int columns) { return columns < 1 ? 0 : (count + columns - 1) / columns; }
};
