/*
 * Copies one monster record into another and fills one from a flat JSON object. Both paths name
 * the fields by hand, so a field added to the struct must be added to each of them as well.
 * Copying merges into the lists the target already has, while loading sets lists of fixed length
 * in a scratch record. That scratch record replaces the real one only after the reader reports
 * that all went well.
 */
#include "data/MonsterMasterInfo.h"

#include <nlohmann/json.hpp>

#include "data/FlatJsonReader.h"

namespace {

// Copies `src` into `dst` from index 0; a shorter target cannot hold the copy, so it grows.
template <class T>
void CopyListInto(const std::vector<T>& src, std::vector<T>& dst) {
    // Only ever grows: copying 6 entries into a list of 8 overwrites 0 to 5 and keeps 6 and 7, so
    // the target can end up longer than the source.
    if (dst.size() < src.size()) dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) dst[i] = src[i];
}

// A missing source list differs from a present but empty one: the first changes nothing, the
// second still gives a target without a list an empty one.
template <class T>
void CopyListInto(const std::optional<std::vector<T>>& src, std::optional<std::vector<T>>& dst) {
    if (!src) return;
    if (!dst) dst.emplace();
    CopyListInto(*src, *dst);
}

// The stem must bring its own underscore and the index is not padded: "activeSkillID_" with 3
// gives "activeSkillID_3".
std::string IndexedKey(std::string_view stem, int index) {
    return std::string(stem) + std::to_string(index);
}

}  // namespace

// The target equals this record afterwards only if its lists were no longer than these and it held
// no optional list that is absent here. Copy into a fresh record when an exact duplicate is
// needed.
void MonsterMasterInfo::CopyTo(MonsterMasterInfo& info) const {
    info.monsterID = monsterID;
    info.name = name;
    info.description = description;
    info.monsterCategory = monsterCategory;
    info.monsterSubCategory = monsterSubCategory;
    info.modelID = modelID;
    info.modelName = modelName;
    info.rarity = rarity;
    info.subRarity = subRarity;
    info.personalityID = personalityID;
    info.movePower = movePower;
    info.moveCostID = moveCostID;
    info.maxLevel = maxLevel;
    info.element = element;
    info.cost = cost;
    info.baseHP = baseHP;
    info.baseAP = baseAP;
    info.baseAtk = baseAtk;
    info.baseDef = baseDef;
    info.baseSpd = baseSpd;
    info.baseWis = baseWis;
    info.baseGut = baseGut;
    info.growthParam0 = growthParam0;
    info.growthParam1 = growthParam1;
    CopyListInto(activeSkillIDList, info.activeSkillIDList);
    CopyListInto(activeSkillLockList, info.activeSkillLockList);
    CopyListInto(passiveSkillIDList, info.passiveSkillIDList);
    CopyListInto(passiveSkillLockList, info.passiveSkillLockList);
    CopyListInto(techniqueAptitudeIDList, info.techniqueAptitudeIDList);
    CopyListInto(limitOverIncentiveParamList, info.limitOverIncentiveParamList);
    info.limitOverIncentiveHP = limitOverIncentiveHP;
    info.limitOverIncentiveAP = limitOverIncentiveAP;
    info.limitOverIncentiveAtk = limitOverIncentiveAtk;
    info.limitOverIncentiveDef = limitOverIncentiveDef;
    info.limitOverIncentiveSpd = limitOverIncentiveSpd;
    info.limitOverIncentiveWis = limitOverIncentiveWis;
    info.limitOverIncentiveGut = limitOverIncentiveGut;
}

bool MonsterMasterInfo::InitWithJsonData(const nlohmann::json& jsonData) {
    FlatJsonReader in(jsonData);
    // Reads go into a scratch copy, so a failure halfway through cannot leave this record with a
    // mix of old and new values.
    MonsterMasterInfo r = *this;
    r.monsterID = in.Int("monsterID");
    r.name = in.String("name");
    r.description = in.String("description");
    r.monsterCategory = in.Enum<eMonsterCategory>("monsterCategory");
    r.monsterSubCategory = in.Int("monsterSubCategory");
    r.modelID = in.Int("modelID");
    r.modelName = in.String("modelName");
    r.rarity = in.Enum<eMonsterRarity>("rarity");
    r.subRarity = in.Int("subRarity");
    r.personalityID = in.Int("personalityID");
    r.movePower = in.Int("movePower");
    r.moveCostID = in.Int("moveCostID");
    r.maxLevel = in.Int("maxLevel");
    r.element = in.Enum<eElement>("element");
    r.cost = in.Int("cost");
    r.baseHP = in.Int("baseHP");
    r.baseAP = in.Int("baseAP");
    r.baseAtk = in.Int("baseAtk");
    r.baseDef = in.Int("baseDef");
    r.baseSpd = in.Int("baseSpd");
    r.baseWis = in.Int("baseWis");
    r.baseGut = in.Int("baseGut");
    r.growthParam0 = in.Float("growthParam0");
    r.growthParam1 = in.Float("growthParam1");

    // The loop below writes by index, so the lists need their full length first. Assigning also
    // drops entries from earlier contents, which leaves exactly 6.
    r.activeSkillIDList.assign(6, 0);
    r.activeSkillLockList.emplace(6, false);
    r.passiveSkillIDList.assign(6, 0);
    r.passiveSkillLockList.emplace(6, false);
    for (int i = 0; i < 6; ++i) {
        r.activeSkillIDList[i] = in.Int(IndexedKey("activeSkillID_", i));
        (*r.activeSkillLockList)[i] = in.Flag(IndexedKey("activeSkillLock_", i));
        r.passiveSkillIDList[i] = in.Int(IndexedKey("passiveSkillID_", i));
        (*r.passiveSkillLockList)[i] = in.Flag(IndexedKey("passiveSkillLock_", i));
    }
    r.techniqueAptitudeIDList.assign(15, false);
    for (int i = 0; i < 15; ++i)
        r.techniqueAptitudeIDList[i] = in.Flag(IndexedKey("techniqueAptitudeID_", i));
    // emplace passes its arguments to the count-and-value constructor, so this makes four zeros
    // and not the two entries 4 and 0.
    r.limitOverIncentiveParamList.emplace(4, 0);
    for (int i = 0; i < 4; ++i)
        (*r.limitOverIncentiveParamList)[i] = in.Int(IndexedKey("limitOverIncentiveParam_", i));

    r.limitOverIncentiveHP = in.Int("limitOverIncentiveHP");
    r.limitOverIncentiveAP = in.Int("limitOverIncentiveAP");
    r.limitOverIncentiveAtk = in.Int("limitOverIncentiveAtk");
    r.limitOverIncentiveDef = in.Int("limitOverIncentiveDef");
    r.limitOverIncentiveSpd = in.Int("limitOverIncentiveSpd");
    r.limitOverIncentiveWis = in.Int("limitOverIncentiveWis");
    r.limitOverIncentiveGut = in.Int("limitOverIncentiveGut");

    // No read above is checked by itself. This one test after the last read covers them all, so it
    // has to stay behind any read added later.
    if (!in.Ok()) return false;
    *this = std::move(r);
    return true;
}
