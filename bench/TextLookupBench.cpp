// Lookups in the loaded UI text table; a lookup should stay at or below 100 ns.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/AllText.h"
#include "frame/TextManager.h"

namespace {

void EnsureLoaded() {
    if (TextManager::GetText(AllText::CommonOK).empty()) std::abort();
}

// Every key of the catalogue in turn, as screens ask for them.
void BM_GetTextAllKeys(benchmark::State& state) {
    EnsureLoaded();
    const auto keys = AllText::Keys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&TextManager::GetText(keys[i]));
        if (++i == keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetTextAllKeys);

// Keys built at run time arrive as std::string.
void BM_GetTextBuiltKeys(benchmark::State& state) {
    EnsureLoaded();
    std::vector<std::string> keys;
    for (int n = 0; n < 38; ++n)
        keys.push_back("BattleUIBuffName_" + std::string(n < 10 ? "0" : "") + std::to_string(n));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&TextManager::GetText(keys[i]));
        if (++i == keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetTextBuiltKeys);

// A key the table lacks, after its one report.
void BM_GetTextMissingKey(benchmark::State& state) {
    EnsureLoaded();
    TextManager::GetText("NoSuchKey");
    for (auto _ : state) benchmark::DoNotOptimize(&TextManager::GetText("NoSuchKey"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetTextMissingKey);

// The first lookup of the process: read and map the whole resource.
void BM_LoadTable(benchmark::State& state) {
    for (auto _ : state) {
        TextManager::ResetForTests();
        benchmark::DoNotOptimize(&TextManager::GetText(AllText::CommonOK));
    }
}
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMicrosecond);

}  // namespace
