// Mapping a master-data set (about 2 MB of JSON) into records, against nlohmann's own parse of the
// same bytes into its tree.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace {

// Synthetic master records are built in memory, written once to a JSON text and then read back by
// several routes whose times can be compared. The record types declare their members through
// FIELDS, and both the reading and the writing side work from those lists. All benchmarks share
// the one text from MasterText and report throughput over its size, so tokenizing, building a
// tree, mapping directly and mapping through a tree can be set side by side. Results are locals of
// the loop body, so freeing them is part of each figure.
struct MonsterMaster {
    int monsterID = 0;
    std::string name;
    std::string description;
    int rarity = 0;
    int element = 0;
    int cost = 0;
    int maxLevel = 0;
    int growthType = 0;
    float baseHP = 0;
    float baseAtk = 0;
    float baseDef = 0;
    float baseSpd = 0;
    float baseWis = 0;
    float baseGut = 0;
    float baseAP = 0;
    int evolveMonsterID = 0;
    int evolveGold = 0;
    int saleGold = 0;
    int feedExp = 0;
    std::string modelName;
    std::string iconName;
    int personality = 0;
    int activeSkillID_0 = 0;
    int activeSkillID_1 = 0;
    int activeSkillID_2 = 0;
    int passiveSkillID_0 = 0;
    int passiveSkillID_1 = 0;
    int passiveSkillID_2 = 0;
    bool isLimited = false;
    float captureRate = 0;
    // The mapping knows only the members named here, so a member added to the struct has to be
    // added to this list as well.
    FIELDS(monsterID, name, description, rarity, element, cost, maxLevel, growthType, baseHP, baseAtk,
           baseDef, baseSpd, baseWis, baseGut, baseAP, evolveMonsterID, evolveGold, saleGold, feedExp,
           modelName, iconName, personality, activeSkillID_0, activeSkillID_1, activeSkillID_2,
           passiveSkillID_0, passiveSkillID_1, passiveSkillID_2, isLimited, captureRate)
};

struct SkillMaster {
    int skillID = 0;
    std::string name;
    std::string description;
    int type = 0;
    int target = 0;
    int range = 0;
    int useAP = 0;
    int turn = 0;
    float power = 0;
    float hitRate = 0;
    float criticalRate = 0;
    int effectID = 0;
    int ailmentType = 0;
    float ailmentRate = 0;
    int buffType = 0;
    float buffValue = 0;
    int element = 0;
    std::string effectName;
    std::string seName;
    int sortOrder = 0;
    FIELDS(skillID, name, description, type, target, range, useAP, turn, power, hitRate, criticalRate,
           effectID, ailmentType, ailmentRate, buffType, buffValue, element, effectName, seName, sortOrder)
};

// The widest of the records, and the element type of two lists in the set, the ordinary quests and
// the event quests.
struct QuestMaster {
    int questID = 0;
    int areaID = 0;
    int worldID = 0;
    int difficulty = 0;
    std::string name;
    std::string description;
    std::string mapName;
    std::string esxName;
    std::string etxName;
    int useBP = 0;
    int clearGold = 0;
    int clearExp = 0;
    int playerExp = 0;
    int encounterMoveCount = 0;
    int randomBattleGroupID = 0;
    int symbolBattleGroupID = 0;
    int treasureGroupID = 0;
    int bgmID = 0;
    int motifID = 0;
    int turnLimit = 0;
    float monsterExpRate = 0;
    float goldRate = 0;
    float dropRate = 0;
    int unlockQuestID = 0;
    int unlockRank = 0;
    int rewardItemID_0 = 0;
    int rewardItemNum_0 = 0;
    int rewardItemID_1 = 0;
    int rewardItemNum_1 = 0;
    int rewardItemID_2 = 0;
    int rewardItemNum_2 = 0;
    int achievementID_0 = 0;
    int achievementID_1 = 0;
    int achievementID_2 = 0;
    bool isDailyLimit = false;
    bool isEvent = false;
    int sortOrder = 0;
    int pickupRewardID = 0;
    std::string bannerName;
    int eventID = 0;
    FIELDS(questID, areaID, worldID, difficulty, name, description, mapName, esxName, etxName, useBP,
           clearGold, clearExp, playerExp, encounterMoveCount, randomBattleGroupID, symbolBattleGroupID,
           treasureGroupID, bgmID, motifID, turnLimit, monsterExpRate, goldRate, dropRate, unlockQuestID,
           unlockRank, rewardItemID_0, rewardItemNum_0, rewardItemID_1, rewardItemNum_1, rewardItemID_2,
           rewardItemNum_2, achievementID_0, achievementID_1, achievementID_2, isDailyLimit, isEvent,
           sortOrder, pickupRewardID, bannerName, eventID)
};

// The root object of the text. Its lists hold different record types, so one mapping run goes
// through several field lists, nested two levels deep.
struct MasterSet {
    std::vector<MonsterMaster> monsterMasterInfoList;
    std::vector<SkillMaster> skillMasterInfoList;
    std::vector<QuestMaster> questMasterInfoList;
    std::vector<QuestMaster> eventQuestMasterInfoList;
    FIELDS(monsterMasterInfoList, skillMasterInfoList, questMasterInfoList, eventQuestMasterInfoList)
};

// Text outside ASCII, so the parsers also go through multi-byte characters. In UTF-8 each Japanese
// character here takes three bytes: for i = 7 the 12 of them and the digit make 37 bytes.
std::string Japanese(int i) {
    return "モンスター" + std::to_string(i) + "の説明文です。";
}

// Built on the first call and kept for the rest of the process, so the returned reference stays
// valid. The benchmarks fetch it before their loops, which keeps the building out of the timings.
const std::string& MasterText() {
    static const std::string s_Text = [] {
        MasterSet set;
        for (int i = 0; i < 1400; ++i) {
            MonsterMaster m;
            m.monsterID = 100000 + i;
            m.name = "Monster" + std::to_string(i);
            m.description = Japanese(i);
            m.rarity = i % 6;
            m.cost = 5 + i % 40;
            m.maxLevel = 99;
            m.baseHP = 100.25f + i;
            // Numbers of different length reach the float parser: 100.25 + i is exact in a float,
            // while most multiples of 0.1 are not and need more digits to write.
            m.baseAtk = 0.1f * i;
            m.baseDef = 12.5f;
            // Adding 1 avoids a division by zero for the first record: i = 0 gives 1 and i = 3
            // gives 0.25.
            m.baseSpd = 1.0f / (i + 1);
            m.evolveGold = 1000 * i;
            m.modelName = "mdl_" + std::to_string(i);
            m.iconName = "icon_" + std::to_string(i);
            m.activeSkillID_0 = 2000 + i;
            m.captureRate = 0.35f;
            set.monsterMasterInfoList.push_back(m);
        }
        for (int i = 0; i < 1200; ++i) {
            SkillMaster s;
            s.skillID = 2000 + i;
            s.name = "Skill" + std::to_string(i);
            s.description = Japanese(i);
            s.power = 1.5f + 0.01f * i;
            s.hitRate = 0.95f;
            s.effectName = "eff_" + std::to_string(i);
            s.seName = "SE_HIT_" + std::to_string(i % 10);
            set.skillMasterInfoList.push_back(s);
        }
        // Every third quest, starting with the first, goes to the event list: of the 1100, 367
        // land there and 733 in the ordinary one.
        for (int i = 0; i < 1100; ++i) {
            QuestMaster q;
            q.questID = 300000 + i;
            // Integer division puts ten quests in an area: 0 to 9 fall in area 0 and 1099 in area
            // 109.
            q.areaID = i / 10;
            q.name = "Quest" + std::to_string(i);
            q.description = Japanese(i);
            q.mapName = "map_" + std::to_string(i);
            q.esxName = "esx_" + std::to_string(i);
            q.etxName = "etx_" + std::to_string(i);
            q.useBP = 1 + i % 5;
            q.clearGold = 500 + i;
            q.monsterExpRate = 1.2f;
            q.rewardItemID_0 = 10 + i % 7;
            q.bannerName = "banner_" + std::to_string(i % 20);
            (i % 3 == 0 ? set.eventQuestMasterInfoList : set.questMasterInfoList).push_back(q);
        }
        // Written from the same field lists that the mapping reads with, so the text matches the
        // records member for member.
        return engine::ToJsonText(set);
    }();
    return s_Text;
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = MasterText();
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    // Lets the library report bytes per second, which stays comparable if the size of the set
    // changes: 2 MB in 10 ms would show as 200 MB/s.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["textBytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

// nlohmann's tokenizer alone, with a handler that keeps nothing: the floor for any mapping over it.
struct NullSax : nlohmann::json_sax<nlohmann::json> {
    // Returning true tells the parser to go on, so every handler does so and the whole text is
    // tokenized.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // False ends the parse, and sax_parse then returns false as well.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};

void BM_NlohmannTokensOnly(benchmark::State& state) {
    const std::string& text = MasterText();
    for (auto _ : state) {
        NullSax sax;
        // The returned flag is the only result of this run, and keeping it alive stops the
        // compiler from dropping the call.
        benchmark::DoNotOptimize(nlohmann::json::sax_parse(text, &sax));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannTokensOnly)->Unit(benchmark::kMillisecond);

// Goes from text to records in one call. Set against the tokenizer alone, the difference is
// roughly what storing the values costs; set against BM_MapTree, it shows what the tree in between
// costs.
void BM_MapText(benchmark::State& state) {
    const std::string& text = MasterText();
    for (auto _ : state) {
        auto set = engine::FromJsonText<MasterSet>(text);
        if (!set) state.SkipWithError(set.Error().c_str());
        benchmark::DoNotOptimize(set);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MapText)->Unit(benchmark::kMillisecond);

// The tree route, for comparison: parse, then map the tree.
void BM_MapTree(benchmark::State& state) {
    const std::string& text = MasterText();
    for (auto _ : state) {
        // The tree lives until the end of the iteration beside the records mapped from it, so this
        // route pays for allocating and freeing both.
        auto tree = engine::ParseJson(text);
        auto set = engine::FromJsonNode<MasterSet>(*tree);
        if (!set) state.SkipWithError(set.Error().c_str());
        benchmark::DoNotOptimize(set);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MapTree)->Unit(benchmark::kMillisecond);

// The opposite direction. The records are read once before the loop, so only the writing is timed.
void BM_WriteText(benchmark::State& state) {
    auto set = engine::FromJsonText<MasterSet>(MasterText());
    for (auto _ : state) {
        std::string text = engine::ToJsonText(*set);
        benchmark::DoNotOptimize(text);
    }
    // Throughput is reckoned on the size of the shared text, as in the reading benchmarks, and not
    // on the text written here.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MasterText().size()));
}
BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);

}  // namespace
