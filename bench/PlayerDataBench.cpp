// The player masters' lookups, and storing, loading and duplicating a full player record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "BenchData.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "engine/io/KeyValueStore.h"
#include "frame/DataStoreManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastPlayerInfoResponse.h"

namespace fs = std::filesystem;

namespace {

// The demo Player set, installed once.
void InstallPlayerSet() {
    // A function-local static runs its initialiser on the first call only, so every later lookup
    // benchmark reuses the set already installed. A failed parse is remembered too: the lambda
    // returns false once and is not tried again, and PlayerLookups notices through the absent rank
    // list.
    static const bool s_installed = [] {
        auto set = JsonWrapper::ToObject<GetMastPlayerInfoResponse>(
            bench::ReadFile(bench::DevDataPath("master/Player.json")));
        if (!set) return false;
        ApplyMastPlayerInfo(*set);
        return true;
    }();
    (void)s_installed;
}

// SkipWithError does not leave the calling benchmark. It marks the state as skipped, and the
// caller's range-for over state then ends before its first pass, so the callers need no check of
// their own.
void PlayerLookups(benchmark::State& state) {
    InstallPlayerSet();
    if (!PlayerDataManager::Instance()->GetPlayerRankMasterInfoList()) state.SkipWithError("no Player set");
}

}  // namespace

static void BM_RankByRank(benchmark::State& state) {
    PlayerLookups(state);
    PlayerDataManager* manager = PlayerDataManager::Instance();
    int rank = 0;
    for (auto _ : state) {
        // Runs through ranks 1 to 100 and round again: 0 gives 1, 99 gives 100, 100 gives 1.
        rank = rank % 100 + 1;
        benchmark::DoNotOptimize(manager->GetPlayerRankMasterInfo(rank));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RankByRank);

// Scans the whole table every time: the last row reached wins.
static void BM_RankWithRankExp(benchmark::State& state) {
    PlayerLookups(state);
    PlayerDataManager* manager = PlayerDataManager::Instance();
    int exp = 0;
    for (auto _ : state) {
        // The step shares no factor with 130000, so every value from 0 to 129999 comes up before
        // one repeats. The 131st step shows the wrap: 131 * 997 = 130607, which becomes 607.
        exp = (exp + 997) % 130000;
        benchmark::DoNotOptimize(manager->GetPlayerRankMasterInfoWithRankExp(exp));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RankWithRankExp);

static void BM_AvatarPart(benchmark::State& state) {
    PlayerLookups(state);
    PlayerDataManager* manager = PlayerDataManager::Instance();
    int id = 0;
    for (auto _ : state) {
        id = id % 46 + 1;
        benchmark::DoNotOptimize(manager->GetPlayerAvatarPartMasterInfo(id));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AvatarPart);

static void BM_AvatarColours(benchmark::State& state) {
    PlayerLookups(state);
    PlayerDataManager* manager = PlayerDataManager::Instance();
    int id = 0;
    for (auto _ : state) {
        // One id drives all three tables. It runs 1 to 8 for hair, while the remainders keep the
        // others in 1 to 5 and 1 to 6: id 5 asks for skin 1 and eye 6, id 8 for skin 4 and eye 3.
        id = id % 8 + 1;
        benchmark::DoNotOptimize(manager->GetPlayerAvatarHairColorMasterInfo(id));
        benchmark::DoNotOptimize(manager->GetPlayerAvatarSkinColorMasterInfo(id % 5 + 1));
        benchmark::DoNotOptimize(manager->GetPlayerAvatarEyeColorMasterInfo(id % 6 + 1));
    }
    // Each pass makes three lookups, so the count is tripled to keep the rate per lookup,
    // comparable with the other benchmarks.
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_AvatarColours);

namespace {

// A long-played record: a full monster box with masters, parties, items, quest history, farms and
// missions, in a store of its own.
class FullRecord : public benchmark::Fixture {
public:
    // Google Benchmark calls this before each run of a fixture benchmark, and it may run one
    // several times while settling the iteration count. Masters and record are therefore built
    // afresh each time, while the store is opened once per process.
    void SetUp(benchmark::State&) override {
        static const bool s_storeOpened = [] {
            fs::path folder =
                fs::temp_directory_path() / ("vandrel-player-bench-" + std::to_string(::getpid()));
            // The process ID keeps simultaneous runs apart, but IDs are reused, so whatever an
            // earlier process left under the same name is deleted before the folder is made and
            // the store opened in it.
            fs::remove_all(folder);
            fs::create_directories(folder);
            return engine::KeyValueStore::OpenDefault(folder / "prefs.sqlite").IsOk();
        }();
        (void)s_storeOpened;

        auto masters = std::make_shared<std::vector<std::shared_ptr<MonsterMasterInfo>>>();
        for (int id = 1; id <= 200; ++id) {
            auto m = std::make_shared<MonsterMasterInfo>();
            m->monsterID = id;
            m->name = "モンスター" + std::to_string(id);
            m->description = "森の奥にすむ、ひとなつっこいモンスター。";
            m->modelName = "wo_ad" + std::to_string(id);
            m->rarity = static_cast<eMonsterRarity>(id % 6);
            m->element = static_cast<eElement>(id % 7);
            masters->push_back(m);
        }
        MonsterDataManager::Instance()->SetMonsterMasterInfoList(masters);

        m_record = std::make_shared<PlayerInfo>();
        PlayerInfo& p = *m_record;
        p.userID = 123456;
        p.name = "ながいプレイヤー";
        for (int i = 1; i <= 300; ++i) {
            auto m = std::make_shared<PlayerMonsterInfo>();
            m->playerMonsterID = i;
            // Stays within the 200 masters made above: i = 199 gives 200, i = 200 gives 1, i = 300
            // gives 101. IDs 2 to 101 therefore occur twice in the box.
            m->monsterID = i % 200 + 1;
            m->level = i % 99 + 1;
            // ID and level lists run in parallel, six entries each, so an entry with ID 0 still
            // carries a level of 1.
            m->activeSkillIDList = {101, 102, 103, 0, 0, 0};
            m->activeSkillLevelList = {5, 3, 1, 1, 1, 1};
            m->passiveSkillIDList = {21, 22, 0, 0, 0, 0};
            m->passiveSkillLevelList = {2, 1, 1, 1, 1, 1};
            p.monsterList.push_back(m);
        }
        for (int i = 0; i < 5; ++i) {
            auto party = std::make_shared<PlayerPartyInfo>();
            // Party 0 takes monsters 1 to 4 and party 4 takes 17 to 20, so each ID exists in the
            // box and no monster is in two parties.
            party->playerMonsterIDList = {i * 4 + 1, i * 4 + 2, i * 4 + 3, i * 4 + 4};
            p.partyList.push_back(party);
            p.arenaPartyList.push_back(std::make_shared<PlayerArenaPartyInfo>());
        }
        for (int i = 0; i < 150; ++i) {
            auto item = std::make_shared<PlayerItemInfo>();
            item->itemID = 200001 + i;
            item->num = i;
            p.itemList.push_back(item);
        }
        // No quest entries are added by hand. The loop relies on GetQuestInfo to hand back a
        // writable entry for an ID this new record has not been given.
        for (int i = 0; i < 250; ++i) p.GetQuestInfo(1001 + i)->clearCount = i % 7;
        for (int i = 1; i <= 12; ++i) {
            auto farm = std::make_shared<PlayerFarmInfo>();
            farm->farmID = i;
            for (int k = 0; k < 16; ++k) farm->plantList.push_back(std::make_shared<PlayerFarmPlantInfo>());
            p.farmList.push_back(farm);
        }
        for (int i = 0; i < 100; ++i) {
            p.missionInfoList.push_back(std::make_shared<PlayerMissionInfo>());
            p.missionProgressInfoList.push_back(std::make_shared<PlayerMissionProgressInfo>());
        }
        // Comes after the monster masters are installed and the lists are filled, so both are in
        // place for this call.
        p.ResetMasterInfo();
        // DuplicatePlayerInfo takes no argument, so its benchmark depends on the manager having
        // been given the record here.
        PlayerDataManager::Instance()->SetPlayerInfo(m_record);
    }
    // Clears both managers as well as the fixture's own pointer, so the next benchmark does not
    // start with this record. The store stays open, because SetUp will not open it a second time.
    void TearDown(benchmark::State&) override {
        PlayerDataManager::Instance()->SetPlayerInfo(nullptr);
        MonsterDataManager::Instance()->SetMonsterMasterInfoList(nullptr);
        m_record.reset();
    }

protected:
    std::shared_ptr<PlayerInfo> m_record;
};

}  // namespace

BENCHMARK_F(FullRecord, SavePlayerInfo)(benchmark::State& state) {
    for (auto _ : state) {
        m_record->gm = m_record->gm == 1000 ? 1001 : 1000;  // a real change every write
        PlayerDataStoreAccessor::SavePlayerInfo(*m_record);
    }
    // The size is read once and multiplied by the iterations. Only gm changes between writes, and
    // 1000 and 1001 have the same number of digits, so one size is taken for all of them.
    state.SetBytesProcessed(
        state.iterations() *
        static_cast<int64_t>(DataStoreManager::Instance()->GetString("PlayerInfo").size()));
}

BENCHMARK_F(FullRecord, LoadPlayerInfo)(benchmark::State& state) {
    // Saved here, outside the timed loop, so the load does not depend on SavePlayerInfo having run
    // first, for instance when a filter selects this benchmark alone.
    PlayerDataStoreAccessor::SavePlayerInfo(*m_record);
    const auto size = static_cast<int64_t>(DataStoreManager::Instance()->GetString("PlayerInfo").size());
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataStoreAccessor::LoadPlayerInfo());
    state.SetBytesProcessed(state.iterations() * size);
}

BENCHMARK_F(FullRecord, DuplicatePlayerInfo)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataManager::Instance()->DuplicatePlayerInfo());
}
