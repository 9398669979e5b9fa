// Keyed item lookups and item rules over the demo Item set; each should stay at or below 1 us.
// The set is read from devdata/master/Item.json.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchData.h"
#include "data/ItemLogic.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "social/EventDataManager.h"

namespace {

// The key lists that the benchmarks walk through, one for each kind of id the lookups take. Load
// reads the demo set once, applies it to the game's shared managers and collects the keys from the
// same reply, so the keys belong to the data being searched. Cycle then feeds one list to one
// lookup, a key per iteration. Each benchmark calls Load before its loop starts, so loading is
// never timed.
struct DemoItems {
    std::vector<int> itemIDs, manureIDs, skillIDs;
};

// The static is filled on the first call and shared by every later benchmark in the process.
const DemoItems& Load() {
    static const DemoItems demo = [] {
        auto reply = JsonWrapper::ToObject<GetMastItemInfoResponse>(
            bench::ReadFile(bench::DevDataPath("master/Item.json")));
        // There is no benchmark state here to report an error to, and without the set every figure
        // would be meaningless.
        if (!reply.IsOk() || !reply->itemMasterInfoList) std::abort();
        // The lookups ask ItemDataManager and ItemLogic, not this reply, so the set has to be
        // applied before any of them runs.
        ApplyMastItemInfo(*reply);
        DemoItems d;
        for (const auto& m : *reply->itemMasterInfoList) d.itemIDs.push_back(m->itemID);
        for (const auto& m : *reply->manureMasterInfoList) d.manureIDs.push_back(m->itemID);
        for (const auto& e : *reply->feedEffectMasterInfoList)
            if (e->effectType == eFeedEffectType::Skill) d.skillIDs.push_back(e->GetSkillID());

        // Three sell-price events, two of them open now.
        auto events = std::make_shared<std::vector<std::shared_ptr<EventMasterInfo>>>();
        auto bonuses = std::make_shared<std::vector<std::shared_ptr<BonusEventMasterInfo>>>();
        for (int id = 1; id <= 3; ++id) {
            auto e = std::make_shared<EventMasterInfo>();
            e->eventID = id;
            e->enabled = true;
            e->eventType = eEventType::ItemSellPriceBonus;
            e->startTime = engine::DateTime(2020, 1, 1);
            // The sell-price benchmark asks for 1 June 2026: events 1 and 2 run until 2999 and
            // cover it, while event 3 ended in 2021 and has to be rejected.
            e->endTime = engine::DateTime(id == 3 ? 2021 : 2999, 1, 1);
            events->push_back(e);
            bonuses->push_back(std::make_shared<BonusEventMasterInfo>(BonusEventMasterInfo{id, 1.5f}));
        }
        EventDataManager::Instance()->SetEventMasterInfoList(events);
        EventDataManager::Instance()->SetBonusEventMasterInfoList(bonuses);
        return d;
    }();
    return demo;
}

// Takes the keys in order and starts again after the last: three keys give 0, 1, 2, 0. The
// comparison spares the timed loop a division. The list must not be empty, since keys[i] is read
// before the size is looked at.
template <class F>
void Cycle(benchmark::State& state, const std::vector<int>& keys, F&& lookup) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(keys[i]));
        if (++i == keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GetItemMasterInfo(benchmark::State& state) {
    Cycle(state, Load().itemIDs, [](int id) { return ItemDataManager::Instance()->GetItemMasterInfo(id); });
}
BENCHMARK(BM_GetItemMasterInfo);

void BM_GetFeedEffectListWithItemID(benchmark::State& state) {
    Cycle(state, Load().itemIDs,
          [](int id) { return ItemDataManager::Instance()->GetFeedEffectMasterInfoListWithItemID(id); });
}
BENCHMARK(BM_GetFeedEffectListWithItemID);

void BM_GetSkillFeedEffect(benchmark::State& state) {
    Cycle(state, Load().skillIDs, [](int id) { return ItemLogic::GetSkillFeedEffectMasterInfo(id); });
}
BENCHMARK(BM_GetSkillFeedEffect);

void BM_GetManureWithSkillID(benchmark::State& state) {
    Cycle(state, Load().skillIDs, [](int id) { return ItemLogic::GetManureMasterInfoWithSkillID(id); });
}
BENCHMARK(BM_GetManureWithSkillID);

void BM_GetSkillIDWithManureItemID(benchmark::State& state) {
    Cycle(state, Load().manureIDs, [](int id) { return ItemLogic::GetSkillIDWithManureItemID(id); });
}
BENCHMARK(BM_GetSkillIDWithManureItemID);

void BM_CalcItemSellPrice(benchmark::State& state) {
    // A fixed date keeps the same events open whenever the benchmark is run.
    const engine::DateTime now(2026, 6, 1);
    Cycle(state, Load().itemIDs, [&](int id) {
        // The price needs the record, so the figure includes one keyed lookup. The ids come from
        // the applied item list itself, which is why the result is dereferenced directly.
        return ItemLogic::CalcItemSellPrice(*ItemDataManager::Instance()->GetItemMasterInfo(id), now);
    });
}
BENCHMARK(BM_CalcItemSellPrice);

}  // namespace
