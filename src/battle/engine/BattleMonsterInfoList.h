#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/engine/BattleInlineList.h"
#include "battle/engine/BattleMonsterInfo.h"

// The ten unit slots of a battle: 0 to 4 the player side (4 the friend's supporter), 5 to 9 the
// enemy side (5 a raid boss). An empty slot holds no unit; a fallen unit stays in its slot.
class BattleMonsterInfoList {
public:
    static constexpr int Length = 10;

    BattleMonsterInfo* operator[](int idx) const {
        return idx >= 0 && idx < Length ? m_InfoBuf[static_cast<size_t>(idx)].get() : nullptr;
    }
    void Set(int idx, std::unique_ptr<BattleMonsterInfo> unit) {
        if (idx >= 0 && idx < Length) m_InfoBuf[static_cast<size_t>(idx)] = std::move(unit);
        ForgetPassives();
    }
    // This table becomes a deep copy of the source, each copy with its status recomputed.
    void Init(const BattleMonsterInfoList& p_src_list);
    // The same copy, written into the units this table already holds (new ones where a slot is
    // empty): for the calculation table, whose units nobody keeps. Without `recompute` the copies
    // keep the status they were copied with, for a caller that recomputes it next anyway.
    void InitReusing(const BattleMonsterInfoList& p_src_list, bool recompute = true);
    void Swap(BattleMonsterInfoList& other) {
        m_InfoBuf.swap(other.m_InfoBuf);
        ForgetPassives();
        other.ForgetPassives();
    }

    int GetAlivePlayerNum() const { return CountAlive(0, 5); }
    int GetAliveEnemyNum() const { return CountAlive(5, 10); }
    int GetPlayerNum() const { return CountPresent(0, 5); }
    int GetEnemyNum() const { return CountPresent(5, 10); }
    bool IsEnemyRaidBoss() const;
    int GetTargetEnemyNum(int& enemy_idx) const;
    int GetTargetEnemyNum() const { return GetAliveEnemyNum(); }
    int GetFirstTargetEnemy() const { return FirstAlive(5, 10); }
    int GetFirstTargetPlayer() const { return FirstAlive(0, 5); }
    int GetFirstTargetOther(int monster_idx) const;
    int GetFirstTargetMember(int monster_idx) const;
    int GetRandomTarget(bool player_flg, bool enemy_flg) const;
    int GetRandomTargetOther(int monster_idx) const;
    int GetRandomTargetMember(int monster_idx) const;
    int GetRandomTargetAll() const { return GetRandomTarget(true, true); }

    // The passives that bear on a unit: every AllMember passive of its side in slot order, then its
    // own Self passives; MonsterAction ones only while their owner lives.
    BattleInlineList<PassiveSkillData*> GetPassiveSkillDataList(int monster_idx) const {
        return BearingPassives(monster_idx);
    }
    // The same list without a copy; it holds until the next look-up for the slot or change of the
    // table.
    const BattleInlineList<PassiveSkillData*>& PassivesBearingOn(int monster_idx) const {
        return BearingPassives(monster_idx);
    }
    // While on, those lists are gathered once per slot and kept as long as the living units of the
    // slot's side stay the same. For stretches in which no unit of the table is replaced and no
    // unit's passives are: the rules turn it on for a turn's computation and the enemy AI.
    void SetPassiveListCache(bool on) {
        m_PassiveCacheOn = on;
        ForgetPassives();
    }
    // The cache on for the life of the scope.
    class PassiveListCacheScope {
    public:
        explicit PassiveListCacheScope(BattleMonsterInfoList& table) : m_Table(table) {
            m_Table.SetPassiveListCache(true);
        }
        ~PassiveListCacheScope() { m_Table.SetPassiveListCache(false); }
        PassiveListCacheScope(const PassiveListCacheScope&) = delete;
        PassiveListCacheScope& operator=(const PassiveListCacheScope&) = delete;

    private:
        BattleMonsterInfoList& m_Table;
    };
    BattleInlineList<PassiveSkillData*> GetEnabledPassiveSkillDataList(
        int monster_idx, ePassiveSkillSituationType situationType) const;
    BattleInlineList<PassiveSkillEffectData*> GetEnabledPassiveSkillEffectDataList(
        int monster_idx, ePassiveSkillSituationType situationType, int effectType) const;
    BattleInlineList<PassiveSkillEffectData*> GetEnabledMonsterActionPassiveSkillEffectDataList(
        int idx, eMonsterActionPassiveSkillEffectType t) const {
        return GetEnabledPassiveSkillEffectDataList(idx, ePassiveSkillSituationType::MonsterAction,
                                                    static_cast<int>(t));
    }
    BattleInlineList<PassiveSkillEffectData*> GetEnabledBattleWinPassiveSkillEffectDataList(int idx,
                                                                                            int t) const {
        return GetEnabledPassiveSkillEffectDataList(idx, ePassiveSkillSituationType::BattleWin, t);
    }
    BattleInlineList<PassiveSkillEffectData*> GetEnabledBattleStartPassiveSkillEffectDataList(int idx,
                                                                                              int t) const {
        return GetEnabledPassiveSkillEffectDataList(idx, ePassiveSkillSituationType::BattleStart, t);
    }
    int GetMonsterIndexWithPassiveSkillEffectData(const PassiveSkillEffectData* effect) const;
    int GetMonsterIndexWithPassiveSkillData(const PassiveSkillData* skill) const;

private:
    void ForgetPassives() {
        for (auto& c : m_PassiveCache) c.valid = false;
    }
    const BattleInlineList<PassiveSkillData*>& BearingPassives(int monster_idx) const;
    void GatherPassives(int monster_idx, BattleInlineList<PassiveSkillData*>& out) const;
    // The living units of a slot's side, one bit a slot.
    std::uint32_t AliveMask(int monster_idx) const;

    int CountAlive(int from, int to) const {
        int n = 0;
        for (int i = from; i < to; ++i)
            if (const auto* u = m_InfoBuf[static_cast<size_t>(i)].get(); u && u->IsAlive()) ++n;
        return n;
    }
    int CountPresent(int from, int to) const {
        int n = 0;
        for (int i = from; i < to; ++i)
            if (m_InfoBuf[static_cast<size_t>(i)]) ++n;
        return n;
    }
    int FirstAlive(int from, int to) const;

    std::array<std::unique_ptr<BattleMonsterInfo>, Length> m_InfoBuf;

    struct PassiveCache {
        bool valid = false;
        std::uint32_t alive = 0;
        BattleInlineList<PassiveSkillData*> list;
    };
    bool m_PassiveCacheOn = false;
    mutable std::array<PassiveCache, Length> m_PassiveCache;
    // What an empty slot bears.
    BattleInlineList<PassiveSkillData*> m_NoPassives;
};
