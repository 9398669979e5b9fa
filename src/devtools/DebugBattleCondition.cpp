/*
 * Builds and edits the monster party of a debug battle. DrawMonsterRows changes the slots in
 * place, and PackParty later turns them into player monsters, passing over those that yield none.
 */
#include "devtools/DebugBattleCondition.h"

#include "data/MonsterLogic.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/text/Format.h"

namespace debug_battle {

bool IsValidSlot(const MonsterInfo& info) {
    return MonsterLogic::GetMonsterMasterInfo(info.monsterID) != nullptr;
}

// A missing rarity master also gives none, so a slot that passes IsValidSlot can still be left out
// of the party.
std::shared_ptr<PlayerMonsterInfo> CreatePlayerMonsterInfoWithMonsterInfo(const MonsterInfo& info) {
    auto master = MonsterLogic::GetMonsterMasterInfo(info.monsterID);
    if (!master) return nullptr;
    auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    if (!rarity) return nullptr;
    auto monster = PlayerLogic::CreatePlayerMonsterInfo(0, 0, info.level, *master, *rarity);
    if (monster) monster->ResetMasterInfo();
    return monster;
}

// The record's monster list must be empty on entry, as its size is the next free place. With only
// slots 0 and 2 filled, five members become 1, 2, 0, 0, 0. The write never lands beyond place i,
// so later zeroing cannot wipe it.
void PackParty(PlayerInfo& record, std::vector<int>& members, std::span<const MonsterInfo> slots) {
    for (size_t i = 0; i < members.size(); ++i) {
        members[i] = 0;
        if (i >= slots.size()) continue;
        auto monster = CreatePlayerMonsterInfoWithMonsterInfo(slots[i]);
        if (!monster) continue;
        const size_t count = record.monsterList.size();
        monster->playerMonsterID = static_cast<int>(count) + 1;
        record.monsterList.push_back(monster);
        members[count] = monster->playerMonsterID;
    }
}

bool DrawMonsterRows(DebugSceneGUI& gui, int firstRow, std::vector<MonsterInfo>& slots) {
    // The loop indexes all five slots, so the length is fixed first.
    FitSlots(slots);
    bool anyValid = false;
    for (int k = 0; k < kSlotCount; ++k) {
        MonsterInfo& slot = slots[static_cast<size_t>(k)];
        const int row = firstRow + k;
        gui.Label(0, row, engine::Format("PlayerMonsterID[{0}]:", k + 1));
        gui.IntField(1, row, ("monster" + std::to_string(k)).c_str(), slot.monsterID);
        gui.Label(2, row, "Level(1-99):");
        gui.IntField(3, row, ("level" + std::to_string(k)).c_str(), slot.level, kLevelMin, kLevelMax);
        anyValid = anyValid || IsValidSlot(slot);
    }
    return anyValid;
}

void FitSlots(std::vector<MonsterInfo>& slots) {
    // Added slots get id 0 and level 1; extra ones are cut.
    slots.resize(kSlotCount);
}

}  // namespace debug_battle
