#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"

struct MonsterModelIDMasterInfo;

// Asset bundles by what a caller knows: a monster model, a race, an avatar part, a map, an effect
// or a quest script. Each request turns that into the bundle's path under "android/" on the
// download server, queues it on the file loader and returns its load id.
class AssetBundleMgr {
public:
    enum class eRace : int {
        BD = 0,
        BF = 1,
        DR = 2,
        HB = 3,
        HF = 4,
        HM = 5,
        HR = 6,
        WO = 7,
        WV = 8,
        chBD = 9,
        chBF = 10,
        chDR = 11,
        chHB = 12,
        chHF = 13,
        chHM = 14,
        chHR = 15,
        chWO = 16,
        chWV = 17,
        Player = 18,
        PlayerBD = 19,
        PlayerBF = 20,
        PlayerDR = 21,
        PlayerHB = 22,
        PlayerHF = 23,
        PlayerHM = 24,
        PlayerHR = 25,
        PlayerWO = 26,
        PlayerWV = 27,
        PlayerStart = 18,
    };
    enum class eGender : int { Male = 0, Female = 1, None = 2 };
    enum class ePart : int { Upper = 0, Lower = 1, OnePiece = 2, Head = 3, Hat = 4, Helmet = 5 };
    enum class eMapType : int { Quest = 0, Battle = 1, Village = 2, Town = 3, Farm = 4, Home = 5 };
    enum class eMapAssetType : int { Model = 0, Light = 1, RenderSetting = 2, Num = 3 };
    enum class eAnimType : int { Quest = 0, Battle = 1 };

    static std::string GetPlatformDirName() { return "android/"; }
    // DownloadMgr::CreateURL of "android/" + path.
    static std::string CreateURL(const std::string& path);

    static int LoadReq(const std::string& url);
    static int LoadReq_Monster(const MonsterModelIDMasterInfo& mdl_id);
    static int LoadReq_AnimatorCtrl(const MonsterModelIDMasterInfo& mdl_id);
    static int LoadReq_AnimatorCtrl(eRace race);
    static int LoadReq_Avatar(eGender gender, ePart part, int id);
    static int LoadReq_Map(int mapId, eMapType type, eMapAssetType objType);
    static int LoadReq_MapOption(int mapId, int mapOptionId, eMapType type);
    static int LoadReq_Effect(const std::string& fileName);
    static int LoadReq_QuestData(int questScriptID);

    // File names, ".asb" included; empty for a race or part outside its table.
    static std::string GetFileName_Monster(const MonsterModelIDMasterInfo& mdl_id);
    static std::string GetFileName_Monster(int race, int id);
    static std::string GetFileName_Animator(eRace race);
    static std::string GetFileName_Animator(const MonsterModelIDMasterInfo& mdl_id);
    static std::string GetFileName_Avatar(eGender gender, ePart part, int id);
    static std::string GetFileName_Map(int mapId, eMapType type, eMapAssetType objType);
    static std::string GetFileName_MapOption(int mapId, int mapOptionId, eMapType type);
    static std::string GetFileName_QuestData(int questScriptID);
    // The motif's model name (the motif record of mapId - 1) for the quest, battle, village and town
    // maps, empty when there is no such record; "fa" or "sh" and the id in two digits for the farm
    // and home maps; "fm01" for any other kind.
    static std::string GetMapFilePrefix(int mapId, eMapType type);

    static eRace convModelIDToRaceID(const MonsterModelIDMasterInfo& mdl_id);
    // 0-17 to the races with adult and child of each kind alternating; WO for any other number.
    static eRace GetMonsterRace(int monsModelId);

    static bool isLoaded(int loadId);
    static bool isError(int loadId);
    // The bundle's asset named like the bundle file; none after a failed load or for an unknown id.
    static std::shared_ptr<const engine::AssetBundle::Asset> GetAsset(int loadId);
    static std::shared_ptr<const engine::AssetBundle::Asset> GetAsset_Monster(int loadId);
    // Controllers are JSON data: the asset when it is one, else none.
    static std::shared_ptr<const engine::AssetBundle::Asset> GetAsset_AnimatorCtrl(int loadId);
    static void Unload(int loadId, bool force);
    static void UnloadAll(bool unloadAllLoadedObjects);
};
