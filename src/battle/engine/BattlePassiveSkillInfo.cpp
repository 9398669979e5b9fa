/*
 * Builds a passive skill from its master data and keeps one level in step across the skill and its
 * effects.
 */
#include "battle/engine/BattlePassiveSkillInfo.h"

#include "data/MonsterDataManager.h"

// Each effect takes the growth rows for the skill's situation and its own effect type. A skill
// without effect masters still gives an object, with an empty list.
std::unique_ptr<BattlePassiveSkillInfo> BattlePassiveSkillInfo::Create(int passiveSkillID,
                                                                       int passiveSkillLevel) {
    auto* dm = MonsterDataManager::Instance();
    auto mast = dm->GetPassiveSkillMasterInfo(passiveSkillID);
    if (!mast) return nullptr;
    std::vector<std::shared_ptr<PassiveSkillEffectData>> effects;
    for (const auto& e : dm->GetPassiveSkillEffectMasterInfoList(passiveSkillID))
        effects.push_back(std::make_shared<PassiveSkillEffectData>(
            e, dm->GetPassiveSkillGrowthMasterInfoList(mast->situationType, e->effectType),
            passiveSkillLevel));
    auto info = std::make_unique<BattlePassiveSkillInfo>();
    info->Init(std::move(mast), std::move(effects), passiveSkillLevel);
    return info;
}

void BattlePassiveSkillInfo::Init(MasterRef<PassiveSkillMasterInfo> mast,
                                  std::vector<std::shared_ptr<PassiveSkillEffectData>> effects, int level) {
    skillMast = std::move(mast);
    effectDataList = std::move(effects);
    // Comes after the effects are stored: the setter walks the list, so an earlier call would miss
    // the new ones.
    skillLevel(level);
    enabled = false;
}

void BattlePassiveSkillInfo::skillLevel(int level) {
    m_skillLevel = level;
    for (const auto& e : effectDataList)
        if (e) e->skillLevel(level);
}

// The raw pointers share no ownership and hold only while the effects live. No match gives an
// empty list.
std::vector<PassiveSkillEffectData*> BattlePassiveSkillInfo::GetEffectInfoList(int effectType) const {
    std::vector<PassiveSkillEffectData*> out;
    for (const auto& e : effectDataList)
        if (e && e->effectType() == effectType) out.push_back(e.get());
    return out;
}
