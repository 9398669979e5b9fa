// The quest rules over the demo masters: each call is meant to stay within 10 microseconds.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "BenchData.h"
#include "data/PlayerInfo.h"
#include "net/master/MasterSets.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/AreaLogic.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestLogic.h"

namespace {

// Times single calls into the quest and area rules, handing their results to DoNotOptimize so the
// compiler cannot drop the work. The benchmarks that read master tables call LoadMasters before
// their timed loop; its static flag lets the first call load the Quest and Area tables and makes
// later calls return at once, so the benchmarks can run alone or in any order.
void LoadMasters() {
    static bool s_Loaded = false;
    if (s_Loaded) return;
    s_Loaded = true;
    SetMastQuestInfo(bench::ReadFile(bench::DevDataPath("master/Quest.json")));
    SetMastAreaInfo(bench::ReadFile(bench::DevDataPath("master/Area.json")));
}

// A quest of the last world, so the scans walk most of the tables.
constexpr int kQuest = 3012;

// The mask keeps the first argument within 0 to 63 while it changes from call to call: n = 64
// passes 0 again.
void BM_CalcFeedingCount(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(QuestLogic::CalcFeedingCount(n++ & 63, 3, 7));
}

void BM_CalcQuestPlayCost(benchmark::State& state) {
    LoadMasters();
    auto quest = QuestDataManager::Instance()->GetQuestMasterInfo(kQuest);
    PlayerInfo player;
    player.maxPartyCost = 10;
    // Four members of cost 4 add up to 16, above the player's maxPartyCost of 10.
    std::array<std::shared_ptr<PlayerMonsterInfo>, 4> party;
    for (auto& m : party) {
        m = std::make_shared<PlayerMonsterInfo>();
        m->cost = 4;
    }
    for (auto _ : state) benchmark::DoNotOptimize(QuestLogic::CalcQuestPlayCost(*quest, player, party));
}

void BM_TreasureRewardDraw(benchmark::State& state) {
    LoadMasters();
    // Resolved before the loop so that only the draw is timed; front() needs the quest to have at
    // least one treasure row.
    const int treasure =
        QuestDataManager::Instance()->GetQuestTreasureMasterInfoList(kQuest).front()->questTreasureID;
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestLogic::GetRandomTreasureRewardMasterInfoWithTreasureID(treasure));
}

void BM_AchievementRewardDraw(benchmark::State& state) {
    LoadMasters();
    const int group = QuestDataManager::Instance()->GetQuestMasterInfo(kQuest)->achievementRewardID;
    for (auto _ : state) benchmark::DoNotOptimize(QuestLogic::GetRandomAchievementRewardMasterInfo(group, 5));
}

void BM_EventBattleWithTag(benchmark::State& state) {
    LoadMasters();
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestLogic::GetEventBattleMasterInfoWithTag(kQuest, "boss"));
}

void BM_QuestsOfArea(benchmark::State& state) {
    LoadMasters();
    // One iteration makes both lookups, so the reported time is their sum.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            AreaDataManager::Instance()->GetQuestMasterInfoListOfArea(3, 4, eQuestDifficulty::Normal));
        benchmark::DoNotOptimize(
            AreaLogic::GetWorldUnlockConditionMastListOfWorld(3, eQuestDifficulty::Normal));
    }
}

BENCHMARK(BM_CalcFeedingCount);
BENCHMARK(BM_CalcQuestPlayCost);
BENCHMARK(BM_TreasureRewardDraw);
BENCHMARK(BM_AchievementRewardDraw);
BENCHMARK(BM_EventBattleWithTag);
BENCHMARK(BM_QuestsOfArea);

}  // namespace
