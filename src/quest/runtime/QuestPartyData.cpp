/*
 * Reduces a party, an optional supporter and a quest motif to the figures the quest map needs.
 * Create takes the leader's own figures from its masters, then passes each filled slot and the
 * supporter through ReflectMonsterPassiveSkillEffect, which adds their quest skills on top. A
 * failure returns before any skill is looked at, so no half-built object comes out.
 */
#include "quest/runtime/QuestPartyData.h"

#include "battle/engine/PassiveSkillEffectData.h"
#include "data/MonsterLogic.h"
#include "data/SkillEnums.h"

engine::Result<QuestPartyData> QuestPartyData::Create(
    const PartyList& partyMonsterInfoList, const std::shared_ptr<PlayerMonsterInfo>& supporterMonsterInfo,
    eQuestMotifID motifID) {
    using R = engine::Result<QuestPartyData>;
    const auto& leader = partyMonsterInfoList[0];
    if (!leader) return R::Fail("the party has no leader");
    const auto& master = leader->monsterMaster();
    if (!master) return R::Fail("no monster master " + std::to_string(leader->monsterID));
    auto costs = QuestMoveCostData::Create(master->moveCostID);
    if (!costs) return R::Fail(costs.Error());
    QuestPartyData data;
    data.m_leaderMonsterCategory = master->monsterCategory;
    data.m_leaderMovePower = master->movePower;
    // Set before the skills are applied, because their move-cost effects are written into this
    // table.
    data.m_moveCostData = std::move(*costs);
    PassiveSkillData::QuestInfo questInfo;
    questInfo.getQuestMotif = [motifID] { return motifID; };
    for (std::size_t i = 0; i < partyMonsterInfoList.size(); ++i)
        if (partyMonsterInfoList[i])
            data.ReflectMonsterPassiveSkillEffect(*partyMonsterInfoList[i], i == 0, questInfo);
    // Passed as a non-leader, so only its AllMember skills count.
    if (supporterMonsterInfo) data.ReflectMonsterPassiveSkillEffect(*supporterMonsterInfo, false, questInfo);
    return R::Ok(std::move(data));
}

void QuestPartyData::ReflectMonsterPassiveSkillEffect(const PlayerMonsterInfo& monsterInfo, bool isLeader,
                                                      const PassiveSkillData::QuestInfo& questInfo) {
    for (const auto& skill : MonsterLogic::CreateMonsterPassiveSkillDataList(monsterInfo)) {
        if (!skill || skill->situationType() != ePassiveSkillSituationType::Quest) continue;
        if (!isLeader && skill->targetType() != ePassiveSkillTargetType::AllMember) continue;
        // The skill is given the quest's motif first, and the enabled flag is read after that.
        skill->EnableWithQuestInfo(questInfo);
        if (!skill->enabled) continue;
        for (const auto& effect : skill->effectDataList()) {
            if (!effect) continue;
            switch (static_cast<eQuestPassiveSkillEffectType>(effect->effectType())) {
                case eQuestPassiveSkillEffectType::EncounterRateBonus:
                    // Bonuses add up over skills and monsters: 10 from one and 20 from another
                    // give 30.
                    m_encounterRateBonus += effect->encounterRateBonus();
                    break;
                case eQuestPassiveSkillEffectType::EnvironmentalAptitude:
                    // A default-constructed object has no table, and the effect is then skipped.
                    if (m_moveCostData)
                        m_moveCostData->UpdateMinMoveCost(
                            static_cast<std::uint32_t>(effect->enabledMoveCostID()), effect->moveCost());
                    break;
                default:
                    break;
            }
        }
    }
}
