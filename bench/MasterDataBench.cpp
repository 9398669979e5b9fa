// The Monster master set as the client gets it: mapping the reply text (devdata/master/Monster.json)
// into its record, applying it to MonsterDataManager, and the keyed lookups the rules make most.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchData.h"
#include "data/MonsterDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastMonsterInfoResponse.h"

namespace {

// The file is read on the first call only: the function-local static keeps the text for the rest
// of the process, and every caller gets a reference to that one string.
const std::string& MonsterSetText() {
    static const std::string s_Text = bench::ReadFile(bench::DevDataPath("master/Monster.json"));
    return s_Text;
}

// The demo set applied, once.
MonsterDataManager* Loaded(benchmark::State& state) {
    // The static's initialiser runs for whichever lookup benchmark gets here first, and its result
    // is kept. A failed load is therefore not tried again, but each benchmark that comes through
    // here still reports it on its own state.
    static const bool s_Loaded = SetMastMonsterInfo(MonsterSetText());
    if (!s_Loaded) state.SkipWithError("devdata/master/Monster.json did not load");
    return MonsterDataManager::Instance();
}

void BM_MapMonsterSet(benchmark::State& state) {
    // Fetched ahead of the loop, so the disk read behind the first call is not timed.
    const std::string& text = MonsterSetText();
    for (auto _ : state) {
        // The response is a local of the loop body, so each pass pays for mapping the text and for
        // destroying the result.
        auto response = JsonWrapper::ToObject<GetMastMonsterInfoResponse>(text);
        if (!response) state.SkipWithError("the set does not map");
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(response);
    }
    // Every pass maps the whole text, so the total is passes times its length: 10 passes over
    // 2,000 bytes report 20,000. The library turns this into bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MapMonsterSet)->Unit(benchmark::kMillisecond);

// Handing the lists over builds the manager's indexes.
void BM_ApplyMonsterSet(benchmark::State& state) {
    // Mapped once before the timing starts. The loop hands the same response over again and again,
    // so the figure holds the applying alone.
    auto response = JsonWrapper::ToObject<GetMastMonsterInfoResponse>(MonsterSetText());
    if (!response) {
        state.SkipWithError("the set does not map");
        return;
    }
    for (auto _ : state) ApplyMastMonsterInfo(*response);
}
BENCHMARK(BM_ApplyMonsterSet)->Unit(benchmark::kMicrosecond);

// Both steps from the raw text, through the same call that Loaded makes once. Its time can be set
// against the separate mapping and applying figures.
void BM_MapAndApplyMonsterSet(benchmark::State& state) {
    const std::string& text = MonsterSetText();
    for (auto _ : state)
        if (!SetMastMonsterInfo(text)) state.SkipWithError("the set does not map");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MapAndApplyMonsterSet)->Unit(benchmark::kMillisecond);

// Each lookup in turn over every key of the set, so no key is favoured.
template <class Lookup>
void RunLookups(benchmark::State& state, int keys, Lookup lookup) {
    // Walks the indexes in order and starts over at the end: with keys = 3 the lookups get 0, 1,
    // 2, 0, 1 and so on. `keys` must be at least 1, because lookup(0) runs before the count is
    // compared.
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(key));
        // A compare and a reset keep the loop's own cost small beside lookups that may be very
        // short; a remainder would add a division to each pass.
        if (++key == keys) key = 0;
    }
    // One lookup per pass, so items per second reads as lookups per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_GetMonsterMasterInfo(benchmark::State& state) {
    MonsterDataManager* m = Loaded(state);
    std::vector<int> ids;
    // The IDs are collected before the timing. RunLookups counts through positions, and this
    // vector turns a position into an ID that the set really has, so gaps in the numbering cause
    // no misses.
    for (const auto& monster : *m->GetMonsterMasterInfoList()) ids.push_back(monster->monsterID);
    RunLookups(state, static_cast<int>(ids.size()), [&](int i) { return m->GetMonsterMasterInfo(ids[i]); });
}
BENCHMARK(BM_GetMonsterMasterInfo);

// The same answers by a scan of the list in order, for comparison.
void BM_GetMonsterMasterInfoByScan(benchmark::State& state) {
    MonsterDataManager* m = Loaded(state);
    // The list is fetched once and held, so the loop times the scan and not the getter.
    MasterList<MonsterMasterInfo> list = m->GetMonsterMasterInfoList();
    std::vector<int> ids;
    for (const auto& monster : *list) ids.push_back(monster->monsterID);
    RunLookups(state, static_cast<int>(ids.size()), [&](int i) {
        // The cost grows with the position of the match. With distinct IDs, the row at index i
        // takes i + 1 comparisons, so a full round over 100 rows averages 50.5 per lookup.
        return master::FindFirst(list, [&](const MonsterMasterInfo& r) { return r.monsterID == ids[i]; });
    });
}
BENCHMARK(BM_GetMonsterMasterInfoByScan);

void BM_GetActiveSkillMasterInfo(benchmark::State& state) {
    MonsterDataManager* m = Loaded(state);
    std::vector<int> ids;
    for (const auto& skill : *m->GetActiveSkillMasterInfoList()) ids.push_back(skill->activeSkillID);
    RunLookups(state, static_cast<int>(ids.size()),
               [&](int i) { return m->GetActiveSkillMasterInfo(ids[i]); });
}
BENCHMARK(BM_GetActiveSkillMasterInfo);

void BM_GetActiveSkillEffectMasterInfoList(benchmark::State& state) {
    MonsterDataManager* m = Loaded(state);
    std::vector<int> ids;
    // The keys come from the skill list, not from the effect rows, so a skill that has no effect
    // row would be looked up as well.
    for (const auto& skill : *m->GetActiveSkillMasterInfoList()) ids.push_back(skill->activeSkillID);
    RunLookups(state, static_cast<int>(ids.size()),
               [&](int i) { return m->GetActiveSkillEffectMasterInfoList(ids[i]).size(); });
}
BENCHMARK(BM_GetActiveSkillEffectMasterInfoList);

void BM_GetMonsterRarityLevelUpExpMasterInfo(benchmark::State& state) {
    MonsterDataManager* m = Loaded(state);
    MasterList<MonsterRarityLevelUpExpMasterInfo> rows = m->GetMonsterRarityLevelUpExpMasterInfoList();
    RunLookups(state, static_cast<int>(rows->size()), [&](int i) {
        // The key fields are read from a real row, so each combination asked for exists in the
        // set. Reading that row is part of the timed work.
        const auto& row = *(*rows)[i];
        return m->GetMonsterRarityLevelUpExpMasterInfo(row.rarity, row.subRarity, row.level);
    });
}
BENCHMARK(BM_GetMonsterRarityLevelUpExpMasterInfo);

void BM_GetMonsterMotionSoundMasterInfo(benchmark::State& state) {
    MonsterDataManager* m = Loaded(state);
    MasterList<MonsterMotionSoundMasterInfo> rows = m->GetMonsterMotionSoundMasterInfoList();
    RunLookups(state, static_cast<int>(rows->size()), [&](int i) {
        // As with the level-up rows, the five-part key is taken from an existing row, so the
        // lookup is measured on keys that are present.
        const auto& r = *(*rows)[i];
        return m->GetMonsterMotionSoundMasterInfo(r.monsterCategory, r.monsterModelCategory,
                                                  r.monsterGeneration, r.monsterMotionState,
                                                  r.monsterMotionSubState);
    });
}
BENCHMARK(BM_GetMonsterMotionSoundMasterInfo);

}  // namespace
