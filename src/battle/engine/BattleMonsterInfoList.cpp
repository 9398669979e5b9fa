/*
 * Manages the ten unit slots of a battle, players in 0 to 4 and enemies in 5 to 9, any of which
 * may be empty. It copies whole line-ups, picks living targets and collects the passives that bear
 * on a unit. Passive queries go through BearingPassives, which can keep its lists between calls,
 * and then filter by enabled flag, situation and effect type. The lists hold raw pointers into the
 * units, so they must be forgotten when units are replaced.
 */
#include "battle/engine/BattleMonsterInfoList.h"

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleRandom.h"

void BattleMonsterInfoList::Init(const BattleMonsterInfoList& src) {
    // Comes first because the lists point into records that the loop is about to destroy.
    ForgetPassives();
    for (int i = 0; i < Length; ++i) {
        if (const auto* unit = src[i]) {
            auto copy = unit->Copy();
            copy->UpdateCurrentStatus();
            m_InfoBuf[static_cast<size_t>(i)] = std::move(copy);
        } else {
            m_InfoBuf[static_cast<size_t>(i)].reset();
        }
    }
}

// Like Init, but refills existing units to save allocations. Without recompute, a unit keeps the
// status values taken from the source, which suits sources that are already up to date.
void BattleMonsterInfoList::InitReusing(const BattleMonsterInfoList& src, bool recompute) {
    ForgetPassives();
    for (int i = 0; i < Length; ++i) {
        auto& dst = m_InfoBuf[static_cast<size_t>(i)];
        const auto* unit = src[i];
        if (!unit) {
            dst.reset();
            continue;
        }
        // A slot that already holds the source unit itself gets a new copy instead; the copy is
        // complete before the assignment releases the old unit.
        if (dst && dst.get() != unit)
            unit->CopyTo(*dst);
        else
            dst = unit->Copy();
        if (recompute) dst->UpdateCurrentStatus();
    }
}

// Searches from up to but not including to, and returns -1 if nobody there is alive.
int BattleMonsterInfoList::FirstAlive(int from, int to) const {
    for (int i = from; i < to; ++i)
        if ((*this)[i] && (*this)[i]->IsAlive()) return i;
    return -1;
}

bool BattleMonsterInfoList::IsEnemyRaidBoss() const {
    const auto* u = (*this)[BattleDefine::MONSTER_INFO_RAIDBOSS];
    return u && u->m_IsRaidBoss();
}

// Counts the living enemies and hands back the index of the last one. With 6 and 8 alive it
// returns 2 and sets enemy_idx to 8; with none alive the index stays 5, so check the count first.
int BattleMonsterInfoList::GetTargetEnemyNum(int& enemy_idx) const {
    enemy_idx = 5;
    int n = 0;
    for (int i = 5; i < 10; ++i)
        if ((*this)[i] && (*this)[i]->IsAlive()) {
            ++n;
            enemy_idx = i;
        }
    return n;
}

int BattleMonsterInfoList::GetFirstTargetOther(int monster_idx) const {
    return BattleDefine::IsMonsterInfoIdxPlayer(monster_idx) ? GetFirstTargetEnemy() : GetFirstTargetPlayer();
}

int BattleMonsterInfoList::GetFirstTargetMember(int monster_idx) const {
    return BattleDefine::IsMonsterInfoIdxPlayer(monster_idx) ? GetFirstTargetPlayer() : GetFirstTargetEnemy();
}

// Returns -1 without candidates. A lone candidate is returned without a random draw, so the
// generator advances only when there is a real choice.
int BattleMonsterInfoList::GetRandomTarget(bool player_flg, bool enemy_flg) const {
    int cand[Length];
    int n = 0;
    for (int i = 0; i < Length; ++i) {
        if (i < 5 ? !player_flg : !enemy_flg) continue;
        if ((*this)[i] && (*this)[i]->IsAlive()) cand[n++] = i;
    }
    if (n == 0) return -1;
    if (n == 1) return cand[0];
    return cand[BattleRandom::GetRandomRange(0, n)];
}

// For a player unit this asks for enemies only, and the other way round.
int BattleMonsterInfoList::GetRandomTargetOther(int monster_idx) const {
    const bool player = BattleDefine::IsMonsterInfoIdxPlayer(monster_idx);
    return GetRandomTarget(!player, player);
}

int BattleMonsterInfoList::GetRandomTargetMember(int monster_idx) const {
    const bool player = BattleDefine::IsMonsterInfoIdxPlayer(monster_idx);
    return GetRandomTarget(player, !player);
}

// Bit positions count from the start of the unit's own side: players 0 and 2 alive give 1 + 4, or
// 5.
std::uint32_t BattleMonsterInfoList::AliveMask(int monster_idx) const {
    const int from =
        BattleDefine::IsMonsterInfoIdxPlayer(monster_idx) ? 0 : BattleDefine::MONSTER_INFO_ENEMY_START;
    std::uint32_t mask = 0;
    for (int i = 0; i < BattleDefine::PLAYER_MONSTER_MAX; ++i)
        if (const auto* u = m_InfoBuf[static_cast<size_t>(from + i)].get(); u && u->IsAlive())
            mask |= 1u << i;
    return mask;
}

// The returned reference points into the cache entry, so a later call for the same unit may change
// its contents.
const BattleInlineList<PassiveSkillData*>& BattleMonsterInfoList::BearingPassives(int monster_idx) const {
    if (!(*this)[monster_idx]) return m_NoPassives;
    if (!m_PassiveCacheOn) {
        auto& scratch = m_PassiveCache[static_cast<size_t>(monster_idx)];
        // With caching off, the entry serves only as a buffer. Marking it invalid keeps it from
        // being reused if caching is turned on later.
        scratch.valid = false;
        GatherPassives(monster_idx, scratch.list);
        return scratch.list;
    }
    auto& c = m_PassiveCache[static_cast<size_t>(monster_idx)];
    const std::uint32_t alive = AliveMask(monster_idx);
    // Membership depends on who is alive on that side, so a death or revival forces a rebuild. The
    // enabled flag is left out of the lists, and toggling it therefore needs no rebuild.
    if (!c.valid || c.alive != alive) {
        GatherPassives(monster_idx, c.list);
        c.alive = alive;
        c.valid = true;
    }
    return c.list;
}

// Lists the side's AllMember passives in slot order, then the unit's own Self passives; the two
// target types differ, so nothing appears twice. The unit must exist, which BearingPassives checks
// beforehand.
void BattleMonsterInfoList::GatherPassives(int monster_idx, BattleInlineList<PassiveSkillData*>& out) const {
    out.clear();
    const auto* self = (*this)[monster_idx];
    const int from =
        BattleDefine::IsMonsterInfoIdxPlayer(monster_idx) ? 0 : BattleDefine::MONSTER_INFO_ENEMY_START;
    for (int i = from; i < from + BattleDefine::PLAYER_MONSTER_MAX; ++i) {
        const auto* owner = (*this)[i];
        if (!owner) continue;
        for (const auto& p : owner->m_PassiveSkillBuf) {
            if (!p || p->targetType() != ePassiveSkillTargetType::AllMember) continue;
            // A fallen owner loses only its MonsterAction passives; those for other situations
            // still count.
            if (p->situationType() == ePassiveSkillSituationType::MonsterAction && !owner->IsAlive())
                continue;
            out.push_back(p.get());
        }
    }
    for (const auto& p : self->m_PassiveSkillBuf) {
        if (!p || p->targetType() != ePassiveSkillTargetType::Self) continue;
        if (p->situationType() == ePassiveSkillSituationType::MonsterAction && !self->IsAlive()) continue;
        out.push_back(p.get());
    }
}

BattleInlineList<PassiveSkillData*> BattleMonsterInfoList::GetEnabledPassiveSkillDataList(
    int monster_idx, ePassiveSkillSituationType situationType) const {
    BattleInlineList<PassiveSkillData*> out;
    for (auto* p : BearingPassives(monster_idx))
        if (p->enabled && p->situationType() == situationType) out.push_back(p);
    return out;
}

BattleInlineList<PassiveSkillEffectData*> BattleMonsterInfoList::GetEnabledPassiveSkillEffectDataList(
    int monster_idx, ePassiveSkillSituationType situationType, int effectType) const {
    BattleInlineList<PassiveSkillEffectData*> out;
    for (auto* p : BearingPassives(monster_idx)) {
        // MayHaveEffectType is a quick rejection. Passing it proves nothing yet, so the exact type
        // is compared below.
        if (!p->enabled || p->situationType() != situationType || !p->MayHaveEffectType(effectType)) continue;
        for (const auto& e : p->effectDataList())
            if (e && e->effectType() == effectType) out.push_back(e.get());
    }
    return out;
}

// Finds the owner by address, not by content, so an equal effect in a copied unit does not match.
// Returns -1 when no unit holds it.
int BattleMonsterInfoList::GetMonsterIndexWithPassiveSkillEffectData(
    const PassiveSkillEffectData* effect) const {
    // Only a passive with an effect of that type can hold it.
    const int type = effect ? effect->effectType() : -1;
    for (int i = 0; i < Length; ++i) {
        const auto* u = (*this)[i];
        if (!u) continue;
        for (const auto& p : u->m_PassiveSkillBuf) {
            if (!p || (effect && !p->MayHaveEffectType(type))) continue;
            for (const auto& e : p->effectDataList())
                if (e.get() == effect) return i;
        }
    }
    return -1;
}

int BattleMonsterInfoList::GetMonsterIndexWithPassiveSkillData(const PassiveSkillData* skill) const {
    for (int i = 0; i < Length; ++i) {
        const auto* u = (*this)[i];
        if (!u) continue;
        for (const auto& p : u->m_PassiveSkillBuf)
            if (p.get() == skill) return i;
    }
    return -1;
}
