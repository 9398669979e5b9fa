#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerEnums.h"
#include "quest/runtime/QuestEnums.h"

class PlayerInfo;

// The player-side keys of the key-value store and their stored forms. Absent keys read as their
// defaults. Nothing here forces the store to disk.
class PlayerDataStoreAccessor {
public:
    // None when absent (or, in a damaged store, unreadable). Monsters of the record read are linked
    // to the masters now loaded.
    static std::shared_ptr<PlayerInfo> LoadPlayerInfo();
    // The whole record as JSON, replacing the stored one.
    static void SavePlayerInfo(const PlayerInfo& playerInfo);

    // Stored as decimal text; 1 when absent.
    static float LoadBGMVolume();
    static float LoadSEVolume();
    static void SaveBGMVolume(float volume);
    static void SaveSEVolume(float volume);

    // Shown-once flags of the opening effects: "True" once shown.
    static bool IsWorldOpenEffectPlayed(int worldID, eQuestDifficulty difficulty);
    static void SetWorldOpenEffectPlayed(int worldID, eQuestDifficulty difficulty);
    static bool IsAreaOpenEffectPlayed(int worldID, int areaID, eQuestDifficulty difficulty);
    static void SetAreaOpenEffectPlayed(int worldID, int areaID, eQuestDifficulty difficulty);
    static bool IsMissionOpenEffectPlayed(int missionID);
    static void SetMissionOpenEffectPlayed(int missionID);

    // Index of the tip the next loading screen shows; 0 when absent.
    static int LoadLoadingTips();
    static void SaveLoadingTips(int idx);

    // The feed chosen by hand for each feeding slot after a quest, -1 for none, per party. None
    // when the party has none stored.
    static std::optional<std::vector<int>> LoadManualSelectFeedItemIDList(int partyIndex);
    static void SaveManualSelectFeedItemIDList(int partyIndex,
                                               const std::vector<int>& manualSelectFeedItemIDList);

    // Level when absent.
    static eMonsterSortType LoadMonsterListSortType();
    static void SaveMonsterListSortType(eMonsterSortType sortType);

    // On only when the key is present and its int is not 0.
    static bool LoadSkipModeFlag();
    static void SaveSkipModeFlag(bool skipModeFlag);

    // Removes the record, the volumes, the opening-effect flags of the worlds, areas and missions
    // in the master data now loaded, the tip index, the sort type and the skip-mode flag. The
    // manual feed lists stay.
    static void DeleteAll();

private:
    static constexpr const char* PlayerInfoKey = "PlayerInfo";
    static constexpr const char* BGMVolumeKey = "BGMVolume";
    static constexpr const char* SEVolumeKey = "SEVolume";
    static constexpr const char* SkipModeFlagKey = "SkipModeFlag";
    static constexpr const char* LoadingTipsKey = "LoadingTips";
    static constexpr const char* MonsterListSortTypeKey = "MonsterListSortType";
    static constexpr const char* ManualSelectFeedItemIDListKeyFormat = "ManualSelectFeedItemIDList_{0}";
    static constexpr const char* WorldOpenEffectFlagKeyFormat = "WorldOpenEffectFlag_{0:D2}_{1:D4}";
    static constexpr const char* AreaOpenEffectFlagKeyFormat = "AreaOpenEffectFlag_{0:D2}_{1:D4}_{2:D4}";
    static constexpr const char* MissionOpenEffectFlagKeyFormat = "MissionOpenEffectFlag_{0}";

    static std::string CreateWorldOpenEffectFlagKey(int worldID, eQuestDifficulty difficulty);
    static std::string CreateAreaOpenEffectFlagKey(int worldID, int areaID, eQuestDifficulty difficulty);
    static std::string CreateMissionOpenEffectFlagKey(int missionID);
    static std::string CreateManualSelectFeedItemIDListKey(int partyIndex);
};
