// Saving and loading the player record: the whole record is one JSON text of about 200 KiB.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/io/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

// Times string and integer access to a key-value store in a temporary folder, with a record padded
// to an exact size. The fixture opens a new store and builds the record before each run, then
// closes the store and deletes the folder. The benchmarks share nothing else, so one that reads
// has to store its value first.
std::string MakeRecordJson(size_t size) {
    std::string json = "{\"monsters\":[";
    // At 200 KiB an entry takes at most 68 bytes and the closing characters 4, so stopping 80
    // short always leaves room. A size below 17 would make the subtraction further down wrap.
    for (int i = 0; json.size() + 80 < size; ++i) {
        json += "{\"monsterID\":" + std::to_string(1000 + i % 900) +
                ",\"level\":" + std::to_string(i % 99 + 1) +
                ",\"name\":\"モンスター\",\"exp\":" + std::to_string(i * 37) + "},";
    }
    // The empty object follows the last entry's comma, which JSON would not allow before the
    // bracket.
    json += "{}]";
    json.append(size - json.size() - 1, ' ');
    json += "}";
    return json;
}

class StoreFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        m_folder = fs::temp_directory_path() / ("vandrel-kv-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        m_store.Open(m_folder / "prefs.sqlite");
        m_record = MakeRecordJson(200 * 1024);
    }
    void TearDown(benchmark::State&) override {
        // Closed first, so the files are no longer in use when the folder goes.
        m_store.Close();
        fs::remove_all(m_folder);
    }

protected:
    fs::path m_folder;
    engine::KeyValueStore m_store;
    std::string m_record;
};

}  // namespace

BENCHMARK_F(StoreFixture, SetStringPlayerRecord)(benchmark::State& state) {
    for (auto _ : state) {
        // Alternate the last byte so every write really changes the stored text.
        m_record.back() = m_record.back() == '}' ? ' ' : '}';
        benchmark::DoNotOptimize(m_store.SetString("PlayerData", m_record));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m_record.size()));
}

BENCHMARK_F(StoreFixture, GetStringPlayerRecord)(benchmark::State& state) {
    // Without a stored value the loop would time a missing key.
    m_store.SetString("PlayerData", m_record);
    for (auto _ : state) {
        std::string value = m_store.GetString("PlayerData");
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m_record.size()));
}

BENCHMARK_F(StoreFixture, SetStringThenFlushPlayerRecord)(benchmark::State& state) {
    for (auto _ : state) {
        m_record.back() = m_record.back() == '}' ? ' ' : '}';
        m_store.SetString("PlayerData", m_record);
        // Flushing inside the loop makes the gap to SetStringPlayerRecord the cost of Flush.
        benchmark::DoNotOptimize(m_store.Flush());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m_record.size()));
}

// A setting: the durable Set that every small key (volumes, flags, the login data) costs.
BENCHMARK_F(StoreFixture, SetIntSetting)(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(m_store.SetInt("BGMVolume", ++value));
}
