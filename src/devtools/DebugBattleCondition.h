#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "devtools/DebugSceneGUI.h"
#include "engine/data/Fields.h"
#include "frame/DataStoreManager.h"
#include "frame/JsonWrapper.h"

struct PlayerInfo;
struct PlayerMonsterInfo;

namespace debug_battle {

inline constexpr int kSlotCount = 5;
inline constexpr int kLevelMin = 1;
inline constexpr int kLevelMax = 99;

// One monster of a debug party: a monster master id (an id without a master leaves the slot
// empty) and a level.
struct MonsterInfo {
    int monsterID = 0;
    int level = 1;
    FIELDS(monsterID, level)
};

// A monster of the slot as the player would own it (user 0, player monster id 0); none when the
// id has no master.
std::shared_ptr<PlayerMonsterInfo> CreatePlayerMonsterInfoWithMonsterInfo(const MonsterInfo& info);
bool IsValidSlot(const MonsterInfo& info);

// Empties every member slot, then packs the monsters built from `slots` (in slot order) to the
// front of `members` with the player monster ids 1, 2, ..., appended to the record's monster list.
void PackParty(PlayerInfo& record, std::vector<int>& members, std::span<const MonsterInfo> slots);

// The five rows "PlayerMonsterID[k]:" / "Level(1-99):" from `firstRow` on; true when a slot is valid.
bool DrawMonsterRows(DebugSceneGUI& gui, int firstRow, std::vector<MonsterInfo>& slots);

// Keeps a stored list at five slots whatever its length.
void FitSlots(std::vector<MonsterInfo>& slots);

// The stored record under `key`, or `fallback` when the key is absent or its text does not read.
template <class T>
T Load(const char* key, T fallback) {
    IDataStorable* store = DataStoreManager::Instance();
    if (!store->HasKey(key)) return fallback;
    engine::Result<T> read = JsonWrapper::ToObject<T>(store->GetString(key));
    return read ? std::move(*read) : fallback;
}

template <class T>
void Save(const char* key, const T& record) {
    IDataStorable* store = DataStoreManager::Instance();
    store->SetString(key, JsonWrapper::ToJson(record));
    store->Close();
}

}  // namespace debug_battle
