// The quest snapshot at a turn start: writing the backup set with a quest of a busy map, and
// reading it back at a restart as the title and the quest scene do: the masters checked against
// the current ones, the player and temporary records put back into the live game.
// Targets: write <= 2 ms; read and apply <= 5 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchData.h"
#include "backup/LocalBackup.h"
#include "backup/LocalBackupQuestMap.h"
#include "backup/LocalBackupQuestMasters.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "backup/LocalBackupQuestTemporary.h"
#include "net/master/MasterSets.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/runtime/QuestDataManager.h"

namespace {

std::shared_ptr<PlayerMonsterInfo> Monster(int id) {
    auto m = std::make_shared<PlayerMonsterInfo>();
    m->playerMonsterID = id;
    m->monsterID = 100 + id;
    m->hp = m->maxHP = 300;
    m->activeSkillIDList = m->activeSkillLevelList = m->passiveSkillIDList = m->passiveSkillLevelList =
        std::vector<int>(6, 1);
    return m;
}

// A quest of 60 map objects, 12 flags, 6 pending triggers, a party of four with a supporter,
// 80 item stacks, three battles fought and the masters of a quest.
std::shared_ptr<PlayerInfo> FillSnapshot() {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "vandrel-quest-snapshot-bench";
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    LocalBackup::Init();
    LocalBackup::Load();

    SQuestObjectGeneratorBk objects;
    for (int i = 0; i < 60; ++i) {
        SQuestObjectEntityBk e;
        e.active = true;
        e.type = i % 5;
        e.elemIdx = i;
        e.objectName = "Object" + std::to_string(i);
        e.mover = {1, i, i / 2, 0, -1};
        e.event = {"Battle" + std::to_string(i), "Battle" + std::to_string(i), 1, {{"SymbolWon", 1}}, false};
        objects.all.push_back(e);
        if (i % 4 != 0) objects.other.push_back(e);
    }
    objects.player = objects.all.front();
    quest_map_bk::Record() = objects;
    SQuestEventScriptBk script;
    for (int i = 0; i < 12; ++i) script.m_Flags.push_back({"FLAG_" + std::to_string(i), i % 2 == 0});
    for (int i = 0; i < 6; ++i)
        script.m_Triggers.trigger.push_back(std::make_shared<QuestEventScript::Script::Command>(
            QuestEventScript::Script::Command{"turn", {std::to_string(i + 3), "Talk0" + std::to_string(i)}}));
    QuestEventScriptBk::Set(script);

    auto player = std::make_shared<PlayerInfo>();
    player->questID = 1001;
    // The rewards the quest start drew, whose rows the masters section copies.
    player->questAchievementRewardID = 1;
    player->questFriendRewardID = 1;
    for (int i = 0; i < 5; ++i) player->partyList.push_back(std::make_shared<PlayerPartyInfo>());
    player->partyList[0]->playerMonsterIDList = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) player->monsterList.push_back(Monster(i));
    for (int i = 0; i < 80; ++i)
        player->itemList.push_back(std::make_shared<PlayerItemInfo>(PlayerItemInfo{0, i, 3}));
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 42;
    supporter->name = "ともだち";
    supporter->monsterInfo = Monster(500);
    player->supporterInfo(supporter);
    quest_player_bk::Record() = quest_player_bk::Take(*player);

    SQuestTemporaryBk temporary;
    temporary.finishQuestRequest.randomBattleCount = 2;
    temporary.finishQuestRequest.symbolBattleInfoList = {{{7, 1}}};
    temporary.finishQuestRequest.battleMissionData = std::make_shared<BattleMissionData>();
    temporary.resultRewardInfo.resize(3);
    temporary.playerQuestRandomRewardInfo.resize(4);
    temporary.portableItemInfo = {{30, 5}, {31, 2}};
    quest_temporary_bk::Record() = temporary;
    // The copies of the quest's rows from the demo masters, which stay loaded for the check.
    static const bool s_Masters = [] {
        SetMastQuestInfo(bench::ReadFile(bench::DevDataPath("master/Quest.json")));
        return true;
    }();
    (void)s_Masters;
    quest_masters_bk::Record() = quest_masters_bk::Take(*QuestDataManager::Instance(), 1001, 1, 1);

    LocalBackup::QuestFile.SetResume(1001, true);
    LocalBackup::QuestFile.SetQuestMain(5, 8, 0);
    return player;
}

void BM_QuestSnapshotWrite(benchmark::State& state) {
    FillSnapshot();
    for (auto _ : state) LocalBackup::Save();
}
BENCHMARK(BM_QuestSnapshotWrite)->Unit(benchmark::kMillisecond);

void BM_QuestSnapshotReadAndApply(benchmark::State& state) {
    const auto player = FillSnapshot();
    LocalBackup::Save();
    for (auto _ : state) {
        LocalBackup::Init();
        LocalBackup::Load();
        if (!LocalBackup::QuestFile.GetResumeFlg() || !LocalBackup::QuestFile.QuestDataVerify()) {
            state.SkipWithError("the snapshot did not load or verify");
            break;
        }
        LocalBackup::QuestFile.ResumeTitle(*player);
        quest_player_bk::Resume(*player, *quest_player_bk::Record());
        quest_temporary_bk::Resume(*quest_temporary_bk::Record());
        benchmark::DoNotOptimize(quest_map_bk::Record()->all.size());
    }
}
BENCHMARK(BM_QuestSnapshotReadAndApply)->Unit(benchmark::kMillisecond);

}  // namespace
