// Mapping and applying all seventeen master-data sets of the demo data, as a start-up from the
// cache does once the texts are deciphered, beside a plain parse of the same bytes into a JSON
// tree: mapping should cost no more than that parse.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchData.h"
#include "net/master/MasterSets.h"

namespace {

using SetFunc = bool (*)(std::string_view);

// Each name is both the stem of the file under devdata/master/ and the label in the failure
// message, so it must stand beside the function that takes that file's text. ReadTexts keeps this
// order, and callers pair the two lists by index.
std::vector<std::pair<std::string, SetFunc>> Sets() {
    return {{"Area", SetMastAreaInfo},
            {"Arena", SetMastArenaInfo},
            {"Battle", SetMastBattleInfo},
            {"Event", SetMastEventInfo},
            {"Farm", SetMastFarmInfo},
            {"Home", SetMastHomeInfo},
            {"Item", SetMastItemInfo},
            {"Monster", SetMastMonsterInfo},
            {"Player", SetMastPlayerInfo},
            {"Quest", SetMastQuestInfo},
            {"RaidBoss", SetMastRaidBossInfo},
            {"Sound", SetMastSoundInfo},
            {"Summon", SetMastSummonInfo},
            {"Mission", SetMastMissionInfo},
            {"PayService", SetMastPayServiceInfo},
            {"Tutorial", SetMastTutorialInfo},
            {"User", SetMastUserInfo}};
}

std::vector<std::string> ReadTexts(const std::vector<std::pair<std::string, SetFunc>>& sets, size_t& bytes) {
    std::vector<std::string> texts;
    bytes = 0;
    for (auto& [name, set] : sets) {
        // A missing file gives an empty text here and no failure. The raw parse then finds it
        // discarded, since empty input is not valid JSON.
        texts.push_back(bench::ReadFile(bench::DevDataPath("master/" + name + ".json")));
        bytes += texts.back().size();
    }
    return texts;
}

void BM_MapAndApplyAllSets(benchmark::State& state) {
    std::vector<std::pair<std::string, SetFunc>> sets = Sets();
    size_t bytes = 0;
    // Read before the loop, so disk access stays out of the timing.
    std::vector<std::string> texts = ReadTexts(sets, bytes);
    for (auto _ : state) {
        for (size_t i = 0; i < sets.size(); ++i)
            if (!sets[i].second(texts[i]))
                state.SkipWithError(("set does not map: " + sets[i].first).c_str());
    }
    // The byte count covers one pass over the sets, so it is multiplied by the passes made. Both
    // benchmarks count the same bytes, which makes their throughputs comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

BENCHMARK(BM_MapAndApplyAllSets)->Unit(benchmark::kMillisecond);

void BM_RawParseAllSets(benchmark::State& state) {
    size_t bytes = 0;
    std::vector<std::string> texts = ReadTexts(Sets(), bytes);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // The last argument turns exceptions off: malformed text comes back as a discarded
            // value, which the next line tests. The tree is local to the loop body, so freeing it
            // is timed along with building it.
            nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
            if (tree.is_discarded()) state.SkipWithError("a set does not parse");
            benchmark::DoNotOptimize(tree);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

BENCHMARK(BM_RawParseAllSets)->Unit(benchmark::kMillisecond);

}  // namespace
