// Quest event data: reading the largest demo event script with its speech data, as a quest's data
// is prepared (XML reading, speech-close insertion, gosub expansion, built-in labels).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchData.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestEventSpeechData.h"

namespace {

namespace fs = std::filesystem;

// The demo quest folder whose script and speech together are the largest.
fs::path LargestEventFolder() {
    fs::path best;
    std::uintmax_t bestSize = 0;
    std::error_code ec;
    for (const auto& folder : fs::directory_iterator(bench::SourceRoot() / "devdata/maps/Event", ec)) {
        std::uintmax_t size = 0;
        for (const auto& file : fs::directory_iterator(folder.path(), ec)) size += file.file_size(ec);
        if (size > bestSize) {
            bestSize = size;
            best = folder.path();
        }
    }
    return best;
}

std::string ReadWithExtension(const fs::path& folder, const char* extension) {
    std::error_code ec;
    for (const auto& file : fs::directory_iterator(folder, ec))
        if (file.path().extension() == extension) return bench::ReadFile(file.path());
    return {};
}

void BM_LoadLargestEventScriptAndSpeech(benchmark::State& state) {
    const fs::path folder = LargestEventFolder();
    const std::string esx = ReadWithExtension(folder, ".esx");
    const std::string etx = ReadWithExtension(folder, ".etx");
    if (esx.empty() || etx.empty()) return state.SkipWithError("no demo event script");
    for (auto _ : state) {
        QuestEventScript script;
        QuestEventSpeechData speech;
        if (!script.LoadXml(esx) || !speech.LoadXml(etx))
            return state.SkipWithError("the demo data did not read");
        benchmark::DoNotOptimize(script.m_Script.labels.get());
        benchmark::DoNotOptimize(speech.m_Speech.talk.data());
    }
    state.SetLabel(folder.filename().string() + ": " + std::to_string(esx.size() + etx.size()) + " bytes");
}
BENCHMARK(BM_LoadLargestEventScriptAndSpeech)->Unit(benchmark::kMicrosecond);

}  // namespace
