/*
 * Builds bundle names from fixed tables and passes each load to FileLoadMgr, keeping no state of
 * its own. A typed request goes through its GetFileName function to Load, which adds the folder
 * and server address and returns the load id. The caller keeps that id, polls isLoaded and isError
 * with it, then fetches the asset and later unloads by the same id. Monster models first pass
 * through convModelIDToRaceID, whose eRace value indexes the name tables.
 */
#include "net/AssetBundleMgr.h"

#include <array>
#include <string_view>

#include "engine/text/Format.h"
#include "net/DownloadMgr.h"
#include "net/FileLoadMgr.h"
#include "quest/runtime/QuestDataManager.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace {

using eRace = AssetBundleMgr::eRace;

// Indexed by eRace 0 to 17, adults first and then the children in the same order, so eRace::chBD
// (9) gives "bd_ch". The player values from 18 on fall outside this table.
constexpr std::array<std::string_view, 18> c_monsterStem = {
    "bd_ad", "bf_ad", "dr_ad", "hb_ad", "hf_ad", "hm_ad", "hr_ad", "wo_ad", "wv_ad",
    "bd_ch", "bf_ch", "dr_ch", "hb_ch", "hf_ch", "hm_ch", "hr_ch", "wo_ch", "wv_ch"};
// Indexed by the full eRace range 0 to 27: adults, children, Player at 18, then the nine other
// player values. Reordering eRace or this table alone would pair races with the wrong controllers.
constexpr std::array<std::string_view, 28> c_motionStem = {
    "adbd", "adbf", "addr", "adhb", "adhf", "adhm", "adhr", "adwo", "adwv", "chbd",
    "chbf", "chdr", "chhb", "chhf", "chhm", "chhr", "chwo", "chwv", "pl",   "plbd",
    "plbf", "pldr", "plhb", "plhf", "plhm", "plhr", "plwo", "plwv"};
constexpr std::array<std::string_view, 6> c_partSuffix = {"_up", "_dw", "_op", "_hd", "_ht", "_hl"};
// Indexed by eGender. None has a bare underscore and not an empty string, because
// GetFileName_Avatar takes an empty suffix for a gender outside the table.
constexpr std::array<std::string_view, 3> c_genderSuffix = {"_m", "_f", "_"};
// Indexed by eMapAssetType. The model's suffix is empty, so for maps an empty entry is a valid
// result.
constexpr std::array<std::string_view, 3> c_mapAssetSuffix = {"", "_dlight", "_rendersetting"};
// Adult and child alternate here, unlike in eRace, so a position is not an eRace value: 2 gives BF
// (1) and 3 gives chBF (10).
constexpr std::array<eRace, 18> c_raceByModelId = {
    eRace::BD, eRace::chBD, eRace::BF, eRace::chBF, eRace::DR, eRace::chDR,
    eRace::HB, eRace::chHB, eRace::HF, eRace::chHF, eRace::HM, eRace::chHM,
    eRace::HR, eRace::chHR, eRace::WO, eRace::chWO, eRace::WV, eRace::chWV};

// An index below zero or past the end gives an empty view in place of an out-of-bounds read. The
// views point at string literals, so they stay valid for the whole run.
template <size_t N>
std::string_view Entry(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)]
                                                        : std::string_view();
}

// Pads with zeros: 7 becomes "0007" for width 4. Any other width takes the two-digit form, so a
// new width needs its own format here.
std::string Digits(int value, int width) {
    return engine::Format(width == 4 ? "{0:D4}" : "{0:D2}", value);
}

int Load(const std::string& path) {
    return FileLoadMgr::LoadReq(AssetBundleMgr::CreateURL(path), FileLoadMgr::eType::Asb);
}

}  // namespace

// The parts are joined without added separators: "Map/fa03.asb" becomes "android/Map/fa03.asb"
// below the download area's "/res/".
std::string AssetBundleMgr::CreateURL(const std::string& path) {
    return DownloadMgr::CreateURL(GetPlatformDirName() + path);
}

// Despite the parameter's name this takes a path below "android/". Load builds the address from
// it, so a finished address would be prefixed a second time.
int AssetBundleMgr::LoadReq(const std::string& url) {
    return Load(url);
}

int AssetBundleMgr::LoadReq_Monster(const MonsterModelIDMasterInfo& mdl_id) {
    return Load("Monster/" + GetFileName_Monster(mdl_id));
}

int AssetBundleMgr::LoadReq_AnimatorCtrl(const MonsterModelIDMasterInfo& mdl_id) {
    return Load("Motion/" + GetFileName_Animator(mdl_id));
}

int AssetBundleMgr::LoadReq_AnimatorCtrl(eRace race) {
    return Load("Motion/" + GetFileName_Animator(race));
}

int AssetBundleMgr::LoadReq_Avatar(eGender gender, ePart part, int id) {
    return Load("Player/" + GetFileName_Avatar(gender, part, id));
}

int AssetBundleMgr::LoadReq_Map(int mapId, eMapType type, eMapAssetType objType) {
    return Load("Map/" + GetFileName_Map(mapId, type, objType));
}

int AssetBundleMgr::LoadReq_MapOption(int mapId, int mapOptionId, eMapType type) {
    return Load("Map/" + GetFileName_MapOption(mapId, mapOptionId, type));
}

// The name is used as it stands, so the caller supplies the extension.
int AssetBundleMgr::LoadReq_Effect(const std::string& fileName) {
    return Load("Effect/" + fileName);
}

int AssetBundleMgr::LoadReq_QuestData(int questScriptID) {
    return Load("QuestData/" + GetFileName_QuestData(questScriptID));
}

// The conversion yields only races 0 to 17, so a stem is always found this way: an adult Dragon
// with modelNumber 12 is race 8 and gives "wv_ad0012.asb".
std::string AssetBundleMgr::GetFileName_Monster(const MonsterModelIDMasterInfo& mdl_id) {
    return GetFileName_Monster(static_cast<int>(convModelIDToRaceID(mdl_id)), mdl_id.modelNumber);
}

std::string AssetBundleMgr::GetFileName_Monster(int race, int id) {
    std::string_view stem = Entry(c_monsterStem, race);
    if (stem.empty()) return {};
    return std::string(stem) + Digits(id, 4) + ".asb";
}

// The name holds no model number, so all models of a race share one controller: eRace::WV gives
// "adwv_ac.asb" and eRace::Player gives "pl_ac.asb".
std::string AssetBundleMgr::GetFileName_Animator(eRace race) {
    std::string_view stem = Entry(c_motionStem, static_cast<int>(race));
    if (stem.empty()) return {};
    return std::string(stem) + "_ac" + ".asb";
}

std::string AssetBundleMgr::GetFileName_Animator(const MonsterModelIDMasterInfo& mdl_id) {
    return GetFileName_Animator(convModelIDToRaceID(mdl_id));
}

// Upper, Male and 12 give "pl_up_m0012.asb". A Hat with id 12 gives "pl_ht_0012.asb" for any
// gender value, since the gender table is not read for it.
std::string AssetBundleMgr::GetFileName_Avatar(eGender gender, ePart part, int id) {
    std::string_view partSuffix = Entry(c_partSuffix, static_cast<int>(part));
    if (partSuffix.empty()) return {};
    // A hat is the same for either gender.
    std::string_view genderSuffix =
        part == ePart::Hat ? std::string_view("_") : Entry(c_genderSuffix, static_cast<int>(gender));
    if (genderSuffix.empty()) return {};
    return "pl" + std::string(partSuffix) + std::string(genderSuffix) + Digits(id, 4) + ".asb";
}

std::string AssetBundleMgr::GetMapFilePrefix(int mapId, eMapType type) {
    switch (type) {
        case eMapType::Quest:
        case eMapType::Battle:
        case eMapType::Village:
        case eMapType::Town: {
            // The motif id is one less than the map id, so map 1 reads motif 0.
            MasterRef<QuestMotifMasterInfo> names =
                QuestDataManager::Instance()->GetQuestMotifMasterInfo(static_cast<eQuestMotifID>(mapId - 1));
            if (!names) return {};
            return type == eMapType::Quest     ? names->modelNameFM
                   : type == eMapType::Battle  ? names->modelNameBM
                   : type == eMapType::Village ? names->modelNameVM
                                               : names->modelNameTM;
        }
        case eMapType::Farm:
            return "fa" + Digits(mapId, 2);
        case eMapType::Home:
            return "sh" + Digits(mapId, 2);
    }
    // Reached only by a value outside the six named map types, since every case above returns.
    return "fm01";
}

// Home map 1 with Light gives "sh01_dlight.asb"; with Model it is plain "sh01.asb".
std::string AssetBundleMgr::GetFileName_Map(int mapId, eMapType type, eMapAssetType objType) {
    return GetMapFilePrefix(mapId, type) + std::string(Entry(c_mapAssetSuffix, static_cast<int>(objType))) +
           ".asb";
}

// Farm map 3 with option 2 gives "fa03_02.asb".
std::string AssetBundleMgr::GetFileName_MapOption(int mapId, int mapOptionId, eMapType type) {
    return GetMapFilePrefix(mapId, type) + "_" + Digits(mapOptionId, 2) + ".asb";
}

std::string AssetBundleMgr::GetFileName_QuestData(int questScriptID) {
    return Digits(questScriptID, 4) + "_quest.asb";
}

// Every generation other than Adult counts as a child. The race letters do not simply follow the
// category names: Serpent maps to DR, while Dragon maps to WV.
AssetBundleMgr::eRace AssetBundleMgr::convModelIDToRaceID(const MonsterModelIDMasterInfo& mdl_id) {
    const bool child = mdl_id.generation != eMonsterModelGeneration::Adult;
    switch (mdl_id.monsterModelCategory) {
        case eMonsterModelCategory::Bird:
            return child ? eRace::chBD : eRace::BD;
        case eMonsterModelCategory::Horse:
            return child ? eRace::chHR : eRace::HR;
        case eMonsterModelCategory::Buffalo:
            return child ? eRace::chBF : eRace::BF;
        case eMonsterModelCategory::Serpent:
            return child ? eRace::chDR : eRace::DR;
        case eMonsterModelCategory::Dragon:
            return child ? eRace::chWV : eRace::WV;
        case eMonsterModelCategory::DemiHuman_Male:
            return child ? eRace::chHM : eRace::HM;
        case eMonsterModelCategory::DemiHuman_Female:
            return child ? eRace::chHF : eRace::HF;
        case eMonsterModelCategory::DemiHuman_Giant:
            return child ? eRace::chHB : eRace::HB;
        // Categories without a case of their own share the WO races.
        default:
            return child ? eRace::chWO : eRace::WO;
    }
}

AssetBundleMgr::eRace AssetBundleMgr::GetMonsterRace(int monsModelId) {
    if (monsModelId < 0 || monsModelId >= static_cast<int>(c_raceByModelId.size())) return eRace::WO;
    return c_raceByModelId[static_cast<size_t>(monsModelId)];
}

bool AssetBundleMgr::isLoaded(int loadId) {
    return FileLoadMgr::isLoaded(loadId);
}

bool AssetBundleMgr::isError(int loadId) {
    return FileLoadMgr::isError(loadId);
}

std::shared_ptr<const engine::AssetBundle::Asset> AssetBundleMgr::GetAsset(int loadId) {
    return FileLoadMgr::GetAssetBundle(loadId, "");
}

std::shared_ptr<const engine::AssetBundle::Asset> AssetBundleMgr::GetAsset_Monster(int loadId) {
    return FileLoadMgr::GetAssetBundle(loadId, "");
}

// Null stands both for a load that has no asset to give and for an asset of another kind, so the
// caller needs isLoaded and isError to tell these apart.
std::shared_ptr<const engine::AssetBundle::Asset> AssetBundleMgr::GetAsset_AnimatorCtrl(int loadId) {
    auto asset = FileLoadMgr::GetAssetBundle(loadId, "");
    if (!asset || asset->kind != engine::AssetBundle::eKind::Json) return nullptr;
    return asset;
}

void AssetBundleMgr::Unload(int loadId, bool force) {
    FileLoadMgr::Unload(loadId, force);
}

void AssetBundleMgr::UnloadAll(bool unloadAllLoadedObjects) {
    FileLoadMgr::UnloadAll(unloadAllLoadedObjects);
}
