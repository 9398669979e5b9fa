#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backup/LocalBackupBase.h"
#include "quest/runtime/QuestEventScriptBk.h"
#include "quest/runtime/QuestObjectBk.h"

// One map object of the quest snapshot.
struct SQuestObjectEntityBk {
    bool active = false;
    int type = 0;
    SQuestObjectMoverBk mover;
    SQuestObjectEventBk event;
    int elemIdx = 0;
    std::string objectName;
};

// The quest map's objects: the player, those still in play, and every object made from the map.
struct SQuestObjectGeneratorBk {
    SQuestObjectEntityBk player;
    std::vector<SQuestObjectEntityBk> other;
    std::vector<SQuestObjectEntityBk> all;
};

// The map objects and event script sections of the quest file: plain values only, so a reader
// can only fail by the file ending early or a bad string, which the reader itself records.
namespace quest_map_bk {

void WriteEntity(LocalBackupWriter& w, const SQuestObjectEntityBk& e);
SQuestObjectEntityBk ReadEntity(const LocalBackupBase& file, LocalBackupReader& r);
void WriteGenerator(LocalBackupWriter& w, const SQuestObjectGeneratorBk& g);
SQuestObjectGeneratorBk ReadGenerator(const LocalBackupBase& file, LocalBackupReader& r);
void WriteEventScript(LocalBackupWriter& w, const SQuestEventScriptBk& s);
SQuestEventScriptBk ReadEventScript(const LocalBackupBase& file, LocalBackupReader& r);

// The first record of `list` with that element index and exactly that name, if any.
const SQuestObjectEntityBk* Find(const std::vector<SQuestObjectEntityBk>& list, int elemIdx,
                                 const std::string& name);

// The map objects record of the snapshot, refilled at each snapshot and replaced at each load.
std::optional<SQuestObjectGeneratorBk>& Record();

}  // namespace quest_map_bk
