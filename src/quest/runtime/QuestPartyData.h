#pragma once

#include <array>
#include <memory>

#include "battle/engine/PassiveSkillData.h"
#include "data/MonsterEnums.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/core/Result.h"
#include "frame/ConstData.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestMoveCostData.h"

// The party as the quest map sees it: the leader's category and move power, the move-cost table
// of the player's object, and the encounter-rate bonus of the party's quest skills.
class QuestPartyData {
public:
    using PartyList = std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum>;

    QuestPartyData() = default;
    // Fails when the leader slot is empty, has no master, or its move-cost master is missing.
    static engine::Result<QuestPartyData> Create(
        const PartyList& partyMonsterInfoList, const std::shared_ptr<PlayerMonsterInfo>& supporterMonsterInfo,
        eQuestMotifID motifID);

    void ReflectMonsterPassiveSkillEffect(const PlayerMonsterInfo& monsterInfo, bool isLeader,
                                          const PassiveSkillData::QuestInfo& questInfo);

    eMonsterCategory leaderMonsterCategory() const { return m_leaderMonsterCategory; }
    void leaderMonsterCategory(eMonsterCategory v) { m_leaderMonsterCategory = v; }
    int leaderMovePower() const { return m_leaderMovePower; }
    void leaderMovePower(int v) { m_leaderMovePower = v; }
    const std::shared_ptr<QuestMoveCostData>& moveCostData() const { return m_moveCostData; }
    void moveCostData(std::shared_ptr<QuestMoveCostData> v) { m_moveCostData = std::move(v); }
    int encounterRateBonus() const { return m_encounterRateBonus; }
    void encounterRateBonus(int v) { m_encounterRateBonus = v; }

private:
    eMonsterCategory m_leaderMonsterCategory = eMonsterCategory::Wolf;
    int m_leaderMovePower = 0;
    std::shared_ptr<QuestMoveCostData> m_moveCostData;
    int m_encounterRateBonus = 0;
};
