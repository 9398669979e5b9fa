/*
 * Fills one active skill effect from a flat JSON object, working on a copy so that a failed read
 * leaves the record untouched.
 */
#include "data/ActiveSkillMasterInfo.h"

#include <nlohmann/json.hpp>

#include "data/FlatJsonReader.h"
#include "frame/ConstData.h"

bool ActiveSkillEffectMasterInfo::InitWithJsonData(const nlohmann::json& jsonData) {
    FlatJsonReader in(jsonData);
    // The copy carries over hitVFX_1 and hitVFX_2, which are not read from the object.
    ActiveSkillEffectMasterInfo r = *this;
    r.activeSkillEffectID = in.Int("activeSkillEffectID");
    r.activeSkillID = in.Int("activeSkillID");
    r.effectType = in.Enum<eActiveSkillEffectType>("effectType");
    r.targetType = in.Enum<eActiveSkillTarget>("targetType");
    r.effectParamList.assign(ConstData::MonsterActiveSkillParamNum, 0);
    for (int i = 0; i < ConstData::MonsterActiveSkillParamNum; ++i)
        r.effectParamList[i] = in.Int("effectParam_" + std::to_string(i));

    if (!in.Ok()) return false;
    *this = std::move(r);
    return true;
}
