// The file delivery chain off the network: reading a file version list of a full game's size,
// looking versions up, opening a bundle and writing a cache file whole.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/AssetBundle.h"
#include "engine/crypto/Bytes.h"
#include "engine/io/CacheFolder.h"
#include "net/FileVerMgr.h"
#include "support/TestBundle.h"

namespace {

// About as many files as the game lists: models, motions, maps, textures and sounds.
std::string MakeList(int entries) {
    std::string json = "{";
    for (int i = 0; i < entries; ++i) {
        if (i > 0) json += ',';
        json += "\"file_" + std::to_string(i) + "\":" + std::to_string(i % 17 + 1);
    }
    return json + "}";
}

void BM_JsonToHash(benchmark::State& state) {
    const std::string list = MakeList(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FileVerMgr::JsonToHash(list));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(list.size()));
}
BENCHMARK(BM_JsonToHash)->Arg(1000)->Arg(10000);

void BM_VersionLookup(benchmark::State& state) {
    auto table = FileVerMgr::JsonToHash(MakeList(10000));
    int i = 0;
    for (auto _ : state) {
        auto it = table->find("file_" + std::to_string(i++ % 10000));
        benchmark::DoNotOptimize(it);
    }
}
BENCHMARK(BM_VersionLookup);

void BM_BundleLoad(benchmark::State& state) {
    std::vector<TestBundle::AssetSpec> assets;
    for (int i = 0; i < 8; ++i)
        assets.push_back(
            {"part" + std::to_string(i), "json", std::string(128 * 1024, static_cast<char>('a' + i))});
    const std::string bundle = TestBundle::Make(assets);
    for (auto _ : state) benchmark::DoNotOptimize(engine::AssetBundle::LoadFromMemory(bundle));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 8 * 128 * 1024);
}
BENCHMARK(BM_BundleLoad);

// A whole-file cache write, synced before its rename.
void BM_CacheWrite(benchmark::State& state) {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vandrel-cache-bench-" + std::to_string(::getpid()));
    engine::CacheFolder cache(root);
    const std::string bytes(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.WriteBytes("bd_ad0001_3.asb", engine::AsBytes(bytes)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_CacheWrite)->Arg(16 * 1024)->Arg(1024 * 1024);

}  // namespace
