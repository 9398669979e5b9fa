#pragma once

#include <array>
#include <vector>

// One monster of a party given as a list (test parties, enemy parties). Skill id -1 takes the
// master's skill of that slot.
struct BattlePartyMonsterInfo {
    int m_MonsterID = 0;
    int m_Level = 0;
    int m_FeedEffectMaxHP = 0;
    int m_FeedEffectMaxAP = 0;
    int m_FeedEffectAtk = 0;
    int m_FeedEffectDef = 0;
    int m_FeedEffectSpd = 0;
    int m_FeedEffectWis = 0;
    int m_FeedEffectGut = 0;
    std::array<int, 6> m_ActiveSkillIDList = {-1, -1, -1, -1, -1, -1};
    std::array<int, 6> m_ActiveSkillLevelList = {1, 1, 1, 1, 1, 1};
    std::array<int, 6> m_PassiveSkillIDList = {-1, -1, -1, -1, -1, -1};
    std::array<int, 6> m_PassiveSkillLevelList = {1, 1, 1, 1, 1, 1};
    int m_LimitOverCount = 0;
};

struct BattlePartyInfo {
    int m_PartyID = 0;
    std::vector<BattlePartyMonsterInfo> m_MonsterList;

    void Add(const BattlePartyMonsterInfo& monster) { m_MonsterList.push_back(monster); }
};
