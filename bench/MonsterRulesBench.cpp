// One call of each monster and player rule on the demo master data.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "data/MonsterLogic.h"
#include "data/MonsterRequestRules.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "frame/Debug.h"
#include "net/master/MasterSets.h"

namespace {

// Measures the monster and player rules as plain calls, with no app, screen or server behind them.
// Read fetches a master data file by its set name, and Demo installs six such sets before it looks
// anything up. Data() hands out one shared, constant Demo, from which the benchmarks take master
// records or build monsters and players of their own. Where a rule is given a record it may
// change, the benchmark decides whether that record is rebuilt, copied, partly reset or carried
// over between iterations.
std::string Read(const char* set) {
    return bench::ReadFile(bench::DevDataPath(std::string("master/") + set + ".json"));
}

struct Demo {
    Demo() {
        SetMastMonsterInfo(Read("Monster"));
        SetMastItemInfo(Read("Item"));
        SetMastPlayerInfo(Read("Player"));
        SetMastQuestInfo(Read("Quest"));
        SetMastAreaInfo(Read("Area"));
        SetMastEventInfo(Read("Event"));
        // These lookups come after the sets are installed, and the second depends on the first:
        // monster 1's own rarity and subRarity select the rarity record.
        master = MonsterLogic::GetMonsterMasterInfo(1);
        rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    }
    // Builds a new monster on each call, with the rarity record looked up from its own monsterID,
    // since the shared rarity belongs to monster 1 and need not fit another.
    std::shared_ptr<PlayerMonsterInfo> Monster(int id, int monsterID, int level) const {
        auto mast = MonsterLogic::GetMonsterMasterInfo(monsterID);
        auto r = MonsterLogic::GetMonsterRarityMasterInfo(mast->rarity, mast->subRarity);
        auto m = PlayerLogic::CreatePlayerMonsterInfo(1, id, level, *mast, *r);
        m->ResetMasterInfo();
        return m;
    }
    // A player with a base, five feeds and plenty of every feed item.
    std::unique_ptr<PlayerInfo> Player() const {
        auto p = std::make_unique<PlayerInfo>();
        p->gm = 99999999;
        p->monsterList.push_back(Monster(1, 1, 30));
        // Feeds get the IDs 2 to 6, next to the base with ID 1. BM_ApplyComposition names these
        // IDs and BM_CompositionPreview relies on the base being first in the list, so keep them
        // in step.
        for (int i = 0; i < 5; ++i) p->monsterList.push_back(Monster(2 + i, 30, 10));
        for (int item : {230001, 250001, 260001}) p->AddItem(item, 999);
        return p;
    }
    MasterRef<MonsterMasterInfo> master;
    MasterRef<MonsterRarityMasterInfo> rarity;
};

const Demo& Data() {
    // Built on the first call and kept until the process ends, so the files are read once however
    // many benchmarks run. It is const because all of them share it.
    static const Demo demo;
    return demo;
}

void BM_ExpForNextLevel(benchmark::State& state) {
    int level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MonsterLogic::CalcMonsterExpForNextLevel(level, *Data().rarity));
        // Walks the levels 1 to 40 and starts over: 39 % 40 + 1 is 40, then 40 % 40 + 1 is 1. The
        // figure is thus a mean over the range instead of the cost of one level.
        level = level % 40 + 1;
    }
}

void BM_LevelFromTotalExp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MonsterLogic::CalcMonsterLevel(*Data().rarity, 20000, 50));
}

void BM_CostDownCount(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MonsterLogic::CalcMonsterCostDownCountWithBuddyExp(5000, *Data().rarity));
}

void BM_UpdatePlayerMonsterInfo(benchmark::State& state) {
    auto m = Data().Monster(1, 1, 30);
    // Non-zero limit over, buddy exp and feed effect values, so the update has more to work with
    // than a newly created monster. They are set once, and the same monster is passed every time.
    m->limitOverCount = 4;
    m->buddyExp = 3000;
    m->feedEffectAtk = 12;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerLogic::UpdatePlayerMonsterInfo(*m, *Data().master, *Data().rarity));
}

void BM_CreatePlayerMonsterInfo(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PlayerLogic::CreatePlayerMonsterInfo(1, 1, 1, *Data().master, *Data().rarity));
}

void BM_CompositionPreview(benchmark::State& state) {
    auto player = Data().Player();
    auto base = player->monsterList[0];
    // Everything after the base, five feeds in all. The list is built outside the loop, so the
    // figure is the sum of the three calculations alone.
    RecordList<PlayerMonsterInfo> feeds(player->monsterList.begin() + 1, player->monsterList.end());
    for (auto _ : state) {
        benchmark::DoNotOptimize(MonsterLogic::CalcMonsterCompositionExp(*base, feeds));
        benchmark::DoNotOptimize(MonsterLogic::CalcMonsterCompositionLimitOverCount(*base, feeds));
        benchmark::DoNotOptimize(MonsterLogic::CalcMonsterCompositionPrice(*base, *Data().rarity, feeds));
    }
}

void BM_ApplyComposition(benchmark::State& state) {
    for (auto _ : state) {
        // The composition is applied to the player itself, so each iteration needs a fresh one
        // that still has the base and all five feeds. Building it and freeing it both happen while
        // the clock is stopped.
        state.PauseTiming();
        auto player = Data().Player();
        state.ResumeTiming();
        // The result type is passed in as a constant, which keeps every iteration on the same
        // outcome.
        benchmark::DoNotOptimize(monster_request::ComposeMonster(
            *player, 1, {2, 3, 4, 5, 6}, eMonsterCompositionResultType::GreatSuccess));
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}

void BM_ApplyEvolution(benchmark::State& state) {
    auto evolution = MonsterLogic::GetMonsterEvolutionMasterInfo(1);
    auto after = MonsterLogic::GetMonsterMasterInfo(evolution->afterMonsterID);
    auto afterRarity = MonsterLogic::GetMonsterRarityMasterInfo(after->rarity, after->subRarity);
    auto player = Data().Player();
    const std::vector<int> skills = {101, 201, 0, 0, 0, 0}, passives(6, 0);
    for (auto _ : state) {
        // A fresh copy each time, so every iteration evolves the monster from its original state.
        // The copy is part of the measured time, while the player is shared by all iterations.
        PlayerMonsterInfo monster = *player->monsterList[0];
        benchmark::DoNotOptimize(PlayerLogic::UpdatePlayerMonsterInfoWithMonsterEvolutionInfo(
            *player, monster, skills, passives, *evolution, *after, *afterRarity));
    }
}

void BM_EvolutionBranches(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(1));
}

void BM_FeedSkillStatusPersonality(benchmark::State& state) {
    auto m = Data().Monster(1, 30, 10);
    int round = 0;
    for (auto _ : state) {
        // Takes the three feed effects in turn: round 0 is the active skill, 1 the status, 2 the
        // personality, and 3 starts again. The reported time is therefore an average over the
        // three rules, not the cost of one of them.
        switch (round++ % 3) {
            case 0:
                benchmark::DoNotOptimize(
                    PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectActiveSkill(*m, 230001, 2));
                break;
            case 1:
                // The monster is kept across iterations, so the count is put back to zero to stop
                // earlier status feeds from adding up and changing what this call has to do.
                m->feedEffectStatusAddCount = 0;
                benchmark::DoNotOptimize(
                    PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectStatus(*m, 250001, 3));
                break;
            default:
                benchmark::DoNotOptimize(
                    PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectPersonality(*m, 260001));
                break;
        }
    }
}

void BM_FeedPreference(benchmark::State& state) {
    auto m = Data().Monster(1, 30, 10);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerLogic::CalcPlayerMonsterFeedPreference(*m, 200001));
}

void BM_RankAndUnlocks(benchmark::State& state) {
    auto player = Data().Player();
    // Set once before the loop. Later iterations update the rank of a player that has already been
    // through the update, and the figure covers the update and both unlock checks together.
    player->rankExp = 5000;
    for (auto _ : state) {
        PlayerLogic::UpdatePlayerRank(*player);
        benchmark::DoNotOptimize(PlayerLogic::IsPlayerUnlockQuest(*player, 2));
        benchmark::DoNotOptimize(PlayerLogic::IsPlayerUnlockWorld(*player, 1, eQuestDifficulty::Hard));
    }
}

void BM_HighestDifficulty(benchmark::State& state) {
    // Player() fills in money, monsters and items but no quest progress, so this measures the rule
    // for a player with nothing recorded there.
    auto player = Data().Player();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerLogic::GetPlayerUnlockedHighestDifficulty(*player));
}

void BM_AnyQuestOfWorldVisible(benchmark::State& state) {
    auto player = Data().Player();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerLogic::IsAnyQuestOfWorldVisible(*player, 1, eQuestDifficulty::Normal));
}

// No unit is given, so times are shown in nanoseconds, the library's default, which suits calls
// this short.
BENCHMARK(BM_ExpForNextLevel);
BENCHMARK(BM_LevelFromTotalExp);
BENCHMARK(BM_CostDownCount);
BENCHMARK(BM_UpdatePlayerMonsterInfo);
BENCHMARK(BM_CreatePlayerMonsterInfo);
BENCHMARK(BM_CompositionPreview);
BENCHMARK(BM_ApplyComposition);
BENCHMARK(BM_ApplyEvolution);
BENCHMARK(BM_EvolutionBranches);
BENCHMARK(BM_FeedSkillStatusPersonality);
BENCHMARK(BM_FeedPreference);
BENCHMARK(BM_RankAndUnlocks);
BENCHMARK(BM_HighestDifficulty);
BENCHMARK(BM_AnyQuestOfWorldVisible);

}  // namespace
