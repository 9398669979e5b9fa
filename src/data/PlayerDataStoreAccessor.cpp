/*
 * Translates player settings and progress between typed values and entries of the key-value store
 * behind DataStoreManager::Instance(). The player record and the feed lists travel as JSON,
 * volumes and shown-once flags as text, and the small settings as ints. No state is kept here, so
 * each call goes to the store again. Loads and saves that use composed keys build them through the
 * same Create...Key helpers, which DeleteAll also uses for the flags, so a key format must change
 * in one place only. DeleteAll finds the flag keys by walking master data, which therefore has to
 * be loaded before it runs.
 */
#include "data/PlayerDataStoreAccessor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "data/PlayerInfo.h"
#include "engine/text/Format.h"
#include "frame/DataStoreManager.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "quest/runtime/AreaDataManager.h"
#include "social/MissionDataManager.h"

namespace {

// Written by the flag setters and compared by LoadFlag. With a different word here, flags already
// stored would read as not yet shown.
constexpr const char* c_trueText = "True";

// The result is a view into the caller's characters, not a copy, so the underlying string has to
// outlive it. Text made only of spaces gives an empty view.
std::string_view Trimmed(std::string_view text) {
    // std::isspace is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The size test comes first because std::equal gets no end for b and would read past it if b were
// shorter.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A stored flag text; only this file writes them, so anything but "True" in any case reads as not
// yet shown.
bool LoadFlag(const std::string& key) {
    IDataStorable* store = DataStoreManager::Instance();
    if (!store->HasKey(key)) return false;
    // The trimmed view is consumed within this expression, so it stays valid even if GetString
    // returns a temporary. " true " counts as shown, while "1" does not.
    return EqualsIgnoreCase(Trimmed(store->GetString(key)), c_trueText);
}

// A stored volume text; a text that does not parse (a damaged store) reads as the default.
float LoadVolume(const char* key) {
    IDataStorable* store = DataStoreManager::Instance();
    if (!store->HasKey(key)) return 1.0f;
    // Kept in a local because the view below and the pointers given to from_chars refer to its
    // characters.
    std::string text = store->GetString(key);
    std::string_view view = Trimmed(text);
    float value = 1.0f;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // from_chars stops at the first character it cannot use without reporting an error, so the end
    // position is compared too: "0.5x" parses as 0.5 but stops at x, and the result is 1. Empty
    // text is reported as an error and also gives 1. A number that parses is returned without a
    // range check.
    if (error != std::errc() || end != view.data() + view.size()) return 1.0f;
    return value;
}

// LoadVolume parses this text with from_chars, which expects a point as the decimal sign whatever
// the locale.
void SaveVolume(const char* key, float volume) {
    DataStoreManager::Instance()->SetString(key, engine::ToText(engine::FormatArg(volume)));
}

}  // namespace

// --- Record ---

std::shared_ptr<PlayerInfo> PlayerDataStoreAccessor::LoadPlayerInfo() {
    IDataStorable* store = DataStoreManager::Instance();
    if (!store->HasKey(PlayerInfoKey)) return nullptr;
    engine::Result<PlayerInfo> read = JsonWrapper::ToObject<PlayerInfo>(store->GetString(PlayerInfoKey));
    // Null is returned here as for an absent key, so callers cannot tell the two apart; only this
    // case logs. The stored text is left as it was.
    if (!read) {
        Debug::LogWarning("LoadPlayerInfo: the stored record does not read: " + read.Error());
        return nullptr;
    }
    auto playerInfo = std::make_shared<PlayerInfo>(std::move(read).Value());
    // Done before the record is handed out, because the rarity and element sorts read each
    // monster's master and rank a missing one as -1.
    playerInfo->ResetMasterInfo();
    return playerInfo;
}

void PlayerDataStoreAccessor::SavePlayerInfo(const PlayerInfo& playerInfo) {
    DataStoreManager::Instance()->SetString(PlayerInfoKey, JsonWrapper::ToJson(playerInfo));
}

// --- Volumes ---

float PlayerDataStoreAccessor::LoadBGMVolume() {
    return LoadVolume(BGMVolumeKey);
}

float PlayerDataStoreAccessor::LoadSEVolume() {
    return LoadVolume(SEVolumeKey);
}

void PlayerDataStoreAccessor::SaveBGMVolume(float volume) {
    SaveVolume(BGMVolumeKey, volume);
}

void PlayerDataStoreAccessor::SaveSEVolume(float volume) {
    SaveVolume(SEVolumeKey, volume);
}

// --- Opening-effect flags ---

std::string PlayerDataStoreAccessor::CreateWorldOpenEffectFlagKey(int worldID, eQuestDifficulty difficulty) {
    // The key puts difficulty before world, the reverse of the parameters. World 12 at a
    // difficulty whose value is 1 gives "WorldOpenEffectFlag_01_0012". The enum's number is part
    // of the key, so renumbering eQuestDifficulty would detach flags already stored.
    return engine::Format(WorldOpenEffectFlagKeyFormat, static_cast<int>(difficulty), worldID);
}

std::string PlayerDataStoreAccessor::CreateAreaOpenEffectFlagKey(int worldID, int areaID,
                                                                 eQuestDifficulty difficulty) {
    // The world is part of the key, so equal area ids in two worlds keep separate flags.
    return engine::Format(AreaOpenEffectFlagKeyFormat, static_cast<int>(difficulty), worldID, areaID);
}

std::string PlayerDataStoreAccessor::CreateMissionOpenEffectFlagKey(int missionID) {
    // Difficulty plays no part, so a mission has a single flag: mission 7 uses
    // "MissionOpenEffectFlag_7".
    return engine::Format(MissionOpenEffectFlagKeyFormat, missionID);
}

bool PlayerDataStoreAccessor::IsWorldOpenEffectPlayed(int worldID, eQuestDifficulty difficulty) {
    return LoadFlag(CreateWorldOpenEffectFlagKey(worldID, difficulty));
}

void PlayerDataStoreAccessor::SetWorldOpenEffectPlayed(int worldID, eQuestDifficulty difficulty) {
    // Flags are only ever set to shown; DeleteAll is the one way back here.
    DataStoreManager::Instance()->SetString(CreateWorldOpenEffectFlagKey(worldID, difficulty), c_trueText);
}

bool PlayerDataStoreAccessor::IsAreaOpenEffectPlayed(int worldID, int areaID, eQuestDifficulty difficulty) {
    return LoadFlag(CreateAreaOpenEffectFlagKey(worldID, areaID, difficulty));
}

void PlayerDataStoreAccessor::SetAreaOpenEffectPlayed(int worldID, int areaID, eQuestDifficulty difficulty) {
    DataStoreManager::Instance()->SetString(CreateAreaOpenEffectFlagKey(worldID, areaID, difficulty),
                                            c_trueText);
}

bool PlayerDataStoreAccessor::IsMissionOpenEffectPlayed(int missionID) {
    return LoadFlag(CreateMissionOpenEffectFlagKey(missionID));
}

void PlayerDataStoreAccessor::SetMissionOpenEffectPlayed(int missionID) {
    DataStoreManager::Instance()->SetString(CreateMissionOpenEffectFlagKey(missionID), c_trueText);
}

// --- Loading tips, manual feeds, sort type, skip mode ---

int PlayerDataStoreAccessor::LoadLoadingTips() {
    return DataStoreManager::Instance()->GetInt(LoadingTipsKey);
}

void PlayerDataStoreAccessor::SaveLoadingTips(int idx) {
    DataStoreManager::Instance()->SetInt(LoadingTipsKey, idx);
}

std::string PlayerDataStoreAccessor::CreateManualSelectFeedItemIDListKey(int partyIndex) {
    return engine::Format(ManualSelectFeedItemIDListKeyFormat, partyIndex);
}

std::optional<std::vector<int>> PlayerDataStoreAccessor::LoadManualSelectFeedItemIDList(int partyIndex) {
    IDataStorable* store = DataStoreManager::Instance();
    std::string key = CreateManualSelectFeedItemIDListKey(partyIndex);
    // None means nothing usable is stored, which differs from a stored empty list: that comes back
    // as an empty vector.
    if (!store->HasKey(key)) return std::nullopt;
    engine::Result<std::vector<int>> read = JsonWrapper::ToObject<std::vector<int>>(store->GetString(key));
    if (!read) {
        Debug::LogWarning("LoadManualSelectFeedItemIDList: " + key + " does not read: " + read.Error());
        return std::nullopt;
    }
    return std::move(read).Value();
}

void PlayerDataStoreAccessor::SaveManualSelectFeedItemIDList(
    int partyIndex, const std::vector<int>& manualSelectFeedItemIDList) {
    DataStoreManager::Instance()->SetString(CreateManualSelectFeedItemIDListKey(partyIndex),
                                            JsonWrapper::ToJson(manualSelectFeedItemIDList));
}

eMonsterSortType PlayerDataStoreAccessor::LoadMonsterListSortType() {
    // The number is cast without a range check. A value outside the enum is tolerated by
    // PlayerInfo, whose sort falls back to level order and whose next-type step returns Level. The
    // enum's numbers are a stored format and should keep their meaning.
    return static_cast<eMonsterSortType>(DataStoreManager::Instance()->GetInt(MonsterListSortTypeKey));
}

void PlayerDataStoreAccessor::SaveMonsterListSortType(eMonsterSortType sortType) {
    DataStoreManager::Instance()->SetInt(MonsterListSortTypeKey, static_cast<int>(sortType));
}

bool PlayerDataStoreAccessor::LoadSkipModeFlag() {
    IDataStorable* store = DataStoreManager::Instance();
    return store->HasKey(SkipModeFlagKey) && store->GetInt(SkipModeFlagKey) != 0;
}

void PlayerDataStoreAccessor::SaveSkipModeFlag(bool skipModeFlag) {
    DataStoreManager::Instance()->SetInt(SkipModeFlagKey, skipModeFlag ? 1 : 0);
}

// --- Reset ---

void PlayerDataStoreAccessor::DeleteAll() {
    IDataStorable* store = DataStoreManager::Instance();
    store->DeleteKey(PlayerInfoKey);
    store->DeleteKey(BGMVolumeKey);
    store->DeleteKey(SEVolumeKey);

    AreaDataManager* areas = AreaDataManager::Instance();
    // World and area flags exist once per difficulty, so each is deleted three times over: 2
    // worlds with 3 areas each make 3 * (2 + 6) = 24 deletions. A difficulty added to the enum
    // must be added to this list too, or its flags survive a reset.
    if (const MasterList<AreaWorldMasterInfo>& worlds = areas->GetAreaWorldMasterInfoList()) {
        for (eQuestDifficulty difficulty :
             {eQuestDifficulty::Normal, eQuestDifficulty::Hard, eQuestDifficulty::VeryHard}) {
            for (const auto& world : *worlds) {
                if (!world) continue;
                store->DeleteKey(CreateWorldOpenEffectFlagKey(world->worldID, difficulty));
                for (const auto& area : areas->GetAreaMasterInfoList(world->worldID))
                    store->DeleteKey(CreateAreaOpenEffectFlagKey(world->worldID, area->areaID, difficulty));
            }
        }
    }

    // Mission flags have no difficulty in their key, so one pass is enough. Flags of missions
    // absent from the loaded list stay in the store.
    if (const MasterList<MissionMasterInfo>& missions =
            MissionDataManager::Instance()->GetMissionMasterInfoList()) {
        for (const auto& mission : *missions)
            if (mission) store->DeleteKey(CreateMissionOpenEffectFlagKey(mission->missionID));
    }

    store->DeleteKey(LoadingTipsKey);
    store->DeleteKey(MonsterListSortTypeKey);
    store->DeleteKey(SkipModeFlagKey);
}
