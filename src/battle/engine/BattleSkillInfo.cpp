/*
 * Builds a unit's active skill and keeps it current through a battle. The master records are
 * gathered into a Def that is never changed once made and can be shared, while level, bonuses,
 * cost rate and target flags belong to each skill object. m_Def is the skill in use and m_BaseDef
 * the one to return to: ActionStart may swap the first, ActionEnd puts it back. SetDef is the one
 * place that replaces m_Def, and it zeroes the growth rows, so UpdateCurrentParam must run before
 * GetParam includes level growth.
 */
#include "battle/engine/BattleSkillInfo.h"

#include <atomic>
#include <unordered_map>
#include <utility>

#include "battle/engine/BattleRandom.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "frame/Util.h"

std::unique_ptr<BattleSkillInfo> BattleSkillInfo::Create(int skill_id, int skill_level) {
    auto* dm = MonsterDataManager::Instance();
    auto master = dm->GetActiveSkillMasterInfo(skill_id);
    if (!master) return nullptr;
    // Every unit of every battle makes its skills anew, and a skill's masters are the same each
    // time: they are gathered once per skill and shared, for as long as the three master lists are
    // the lists (and of the sizes) they were gathered from. The cache holds those lists, so a list
    // stored later can never sit at the address of one it remembers.
    struct Lists {
        MasterList<ActiveSkillMasterInfo> skills;
        MasterList<ActiveSkillEffectMasterInfo> effects;
        MasterList<ActiveSkillGrowthMasterInfo> growth;
        size_t skillNum = 0, effectNum = 0, growthNum = 0;
        bool operator==(const Lists&) const = default;
    };
    struct Cache {
        Lists lists;
        std::unordered_map<int, std::shared_ptr<const Def>> defs;
    };
    // One cache per thread, so neither the map nor the lists need a lock.
    thread_local Cache cache;
    Lists now{dm->GetActiveSkillMasterInfoList(), dm->GetActiveSkillEffectMasterInfoList(),
              dm->GetActiveSkillGrowthMasterInfoList()};
    // A list that gains or loses rows in place keeps its address, so the sizes are compared as
    // well. A null list counts as 0.
    now.skillNum = now.skills ? now.skills->size() : 0;
    now.effectNum = now.effects ? now.effects->size() : 0;
    now.growthNum = now.growth ? now.growth->size() : 0;
    if (!(cache.lists == now)) {
        // This drops only the cache's own references: skills already made keep their Def alive
        // through m_Def and m_BaseDef.
        cache.defs.clear();
        cache.lists = std::move(now);
    }
    // For a new id this inserts an empty entry, filled just below. The master is compared too, so
    // an id that now resolves to another record gets a new Def even when the lists look unchanged.
    auto& def = cache.defs[skill_id];
    if (!def || def->master != master)
        def = MakeDef(master, dm->GetActiveSkillEffectMasterInfoList(skill_id));
    // What Init makes of the same masters.
    auto skill = std::make_unique<BattleSkillInfo>();
    // Must come first, since the lines below read m_Def and m_MasterInfo.
    skill->SetDef(def);
    skill->m_BaseDef = skill->m_Def;
    skill->m_BaseSkillID = skill->m_MasterInfo->activeSkillID;
    skill->m_BaseSkillLevel = skill_level;
    skill->m_BaseSpeedRateInPercent = skill->m_MasterInfo->spdRate;
    skill->m_CostRate = 1.0f;
    return skill;
}

std::shared_ptr<const BattleSkillInfo::Def> BattleSkillInfo::MakeDef(MasterRef<ActiveSkillMasterInfo> master,
                                                                     EffectList effects) {
    // Atomic because each thread fills its own cache but draws serials from this one counter. The
    // first serial is 1, so the initial m_ReduceSerial of 0 matches no Def and the first
    // CostReduceRate call computes.
    static std::atomic<std::uint64_t> s_Serial{0};
    auto def = std::make_shared<Def>();
    def->serial = ++s_Serial;
    // Reads growthType while master still holds the record; the move has to stay after it.
    def->growth = MonsterDataManager::Instance()->GetActiveSkillGrowthMasterInfoList(master->growthType);
    def->master = std::move(master);
    def->effects = std::move(effects);
    return def;
}

// Stores the rate together with its key. The key uses the serial, not the Def's address, because a
// freed Def's address can be reused by a later one.
void BattleSkillInfo::ComputeCostReduceRate(eElement owner) {
    m_Reduce = MonsterLogic::CalcActiveSkillAPCostReduceRate(m_ActionType(), m_Element(), owner);
    m_ReduceSerial = m_Def->serial;
    m_ReduceOwner = owner;
}

void BattleSkillInfo::SetDef(std::shared_ptr<const Def> def) {
    m_Def = std::move(def);
    m_MasterInfo = m_Def->master;
    for (auto& row : m_InlineBonus) row.fill(0);
    const size_t n = m_Def->effects.size();
    // One row per effect beyond the inline ones: 6 effects give 2 extra rows, 3 effects give none.
    // Bonus indexes these rows without a check, so their number must follow the effects.
    m_ExtraBonus.assign(n > kInlineEffects ? n - kInlineEffects : 0, std::array<int, 12>{});
    // m_SkillLevel is at least 1, so -1 matches no level and the next UpdateCurrentParam
    // recomputes.
    m_ParamLevel = -1;
}

std::unique_ptr<BattleSkillInfo> BattleSkillInfo::CloneBase() const {
    auto skill = std::make_unique<BattleSkillInfo>();
    skill->SetDef(m_BaseDef);
    skill->m_BaseDef = m_BaseDef;
    skill->m_BaseSkillID = m_BaseSkillID;
    skill->m_BaseSkillLevel = m_BaseSkillLevel;
    skill->m_BaseSpeedRateInPercent = m_BaseDef->master->spdRate;
    skill->m_CostRate = 1.0f;
    return skill;
}

void BattleSkillInfo::AssignBase(const BattleSkillInfo& src) {
    // Already at the same base skill: the growth computed for a level stays what it is for that
    // level, and the next UpdateCurrentParam recomputes it only if the level differs.
    const bool same = m_Def == src.m_BaseDef && m_BaseDef == src.m_BaseDef;
    // Both pointers must match: a skill switched by ActionStart still has the right m_BaseDef but
    // another m_Def, and has to go back through SetDef.
    if (!same) {
        SetDef(src.m_BaseDef);
        m_BaseDef = src.m_BaseDef;
        // SetDef leaves this field alone, so the old skill's speed growth is cleared here.
        m_SpeedRateBonusInPercent = 0;
    }
    m_BaseSkillID = src.m_BaseSkillID;
    m_BaseSkillLevel = src.m_BaseSkillLevel;
    m_BaseSpeedRateInPercent = src.m_BaseDef->master->spdRate;
    m_CostRate = 1.0f;
    m_IsTargetExpand = false;
    m_IsTargetFocus = false;
    m_SkillLevelBonus = 0;
}

void BattleSkillInfo::Init(MasterRef<ActiveSkillMasterInfo> master_info, EffectList effect_master_info_list,
                           int level) {
    SetSkillMasterInfo(std::move(master_info), std::move(effect_master_info_list));
    m_BaseDef = m_Def;
    m_BaseSkillID = m_MasterInfo->activeSkillID;
    m_BaseSkillLevel = level;
    m_BaseSpeedRateInPercent = m_MasterInfo->spdRate;
    m_CostRate = 1.0f;
}

void BattleSkillInfo::SetSkillMasterInfo(MasterRef<ActiveSkillMasterInfo> master_info,
                                         EffectList effect_master_info_list) {
    // Replaces the current skill only; m_BaseDef stays, which is what lets ActionEnd return. The
    // Def is made outside Create's cache and gets a new serial even for the same masters.
    SetDef(MakeDef(std::move(master_info), std::move(effect_master_info_list)));
}

int BattleSkillInfo::m_Power() const {
    const auto* e = GetEffectMasterInfo(0);
    // Reads the master value without level growth, unlike GetParam.
    if (!e || e->effectParamList.size() <= 10) return 0;
    return e->effectParamList[10];
}

// Group types map to themselves, so a changed result means the type can still widen;
// IsTargetTypeExpandable relies on this.
eActiveSkillTarget BattleSkillInfo::GetExpandedTargetType(eActiveSkillTarget t) {
    switch (t) {
        case eActiveSkillTarget::Enemy:
        case eActiveSkillTarget::AllEnemy:
        case eActiveSkillTarget::RandomEnemy:
            return eActiveSkillTarget::AllEnemy;
        case eActiveSkillTarget::Self:
        case eActiveSkillTarget::Member:
        case eActiveSkillTarget::RandomMember:
            return eActiveSkillTarget::AllMember;
        default:
            return t;
    }
}

// Not the inverse of the expansion: RandomEnemy expands to AllEnemy, which focuses to Enemy, while
// RandomEnemy itself stays as it is here.
eActiveSkillTarget BattleSkillInfo::GetFocusedTargetType(eActiveSkillTarget t) {
    if (t == eActiveSkillTarget::AllEnemy) return eActiveSkillTarget::Enemy;
    if (t == eActiveSkillTarget::AllMember) return eActiveSkillTarget::Member;
    return t;
}

// Looks at the masters' target types, not at the expand and focus flags, so an active buff doesn't
// change the answer.
bool BattleSkillInfo::IsTargetTypeExpandable() const {
    for (const auto& e : m_Def->effects)
        if (e->effectType != eActiveSkillEffectType::None &&
            GetExpandedTargetType(e->targetType) != e->targetType)
            return true;
    return false;
}

bool BattleSkillInfo::IsTargetTypeFocusable() const {
    for (const auto& e : m_Def->effects)
        if (e->effectType != eActiveSkillEffectType::None &&
            (e->targetType == eActiveSkillTarget::AllEnemy || e->targetType == eActiveSkillTarget::AllMember))
            return true;
    return false;
}

bool BattleSkillInfo::IsFirstEffectTargetTypeGroup() const {
    return MonsterLogic::IsActiveSkillTargetGroup(m_FirstEffectTargetType());
}

void BattleSkillInfo::RecomputeParam() {
    m_ParamLevel = m_SkillLevel();
    for (auto& row : m_InlineBonus) row.fill(0);
    for (auto& row : m_ExtraBonus) row.fill(0);
    m_SpeedRateBonusInPercent = 0;
    // With growthParam 5 at level 4, g is 15. Multiplication on a base of 120 gives a bonus of 18,
    // so GetParam returns 138; other methods add 15 flat. At level 1, g is 0 and the cleared
    // bonuses stand.
    const int g = m_MasterInfo->growthParam * (m_SkillLevel() - 1);
    if (g == 0) return;
    const auto& rows = m_Def->growth;
    for (size_t i = 0; i < m_Def->effects.size(); ++i) {
        const auto& effect = *m_Def->effects[i];
        for (const auto& row : rows) {
            if (row->effectType != effect.effectType) continue;
            auto f = [&](int x) {
                if (row->calcMethod == eActiveSkillGrowthCalcMethod::Multiplication)
                    return static_cast<float>(g) * static_cast<float>(x) / 100.0f;
                return static_cast<float>(g);
            };
            if (row->growthType == eActiveSkillGrowthType::SpeedRate) {
                // Assigned, not added: when several rows match, the last one wins. The same holds
                // for the parameter bonuses below.
                m_SpeedRateBonusInPercent = Util::RoundToInt(f(m_BaseSpeedRateInPercent));
            } else if (row->effectParam >= 0 && row->effectParam < 12) {
                int base = row->effectParam < static_cast<int>(effect.effectParamList.size())
                               ? effect.effectParamList[static_cast<size_t>(row->effectParam)]
                               : 0;
                Bonus(i)[static_cast<size_t>(row->effectParam)] = Util::RoundToInt(f(base));
            }
        }
    }
}

void BattleSkillInfo::ActionStart() {
    for (int i = 0; i < GetEffectNum(); ++i) {
        if (m_Def->effects[static_cast<size_t>(i)]->effectType != eActiveSkillEffectType::RandomSkill)
            continue;
        int r = BattleRandom::GetRandomPercent();
        if (r < GetParam(i, eActiveSkillEffectParam_RandomSkill::Accuracy))
            ChangeSkill(GetParam(i, eActiveSkillEffectParam_RandomSkill::SkillID));
        // The first RandomSkill effect decides, hit or miss. Leaving here also matters because
        // ChangeSkill replaces the effect list this loop walks.
        return;
    }
}

void BattleSkillInfo::ActionEnd() {
    if (m_CurrentSkillID() == m_BaseSkillID) return;
    // SetBaseSkillID can change the base id without touching m_BaseDef; the kept Def is used only
    // while the two agree, otherwise the skill is looked up by id.
    if (m_BaseDef && m_BaseDef->master->activeSkillID == m_BaseSkillID) {
        SetDef(m_BaseDef);
        UpdateCurrentParam();
    } else {
        ChangeSkill(m_BaseSkillID);
    }
}

void BattleSkillInfo::ChangeSkill(int skill_id) {
    auto* dm = MonsterDataManager::Instance();
    auto master = dm->GetActiveSkillMasterInfo(skill_id);
    // A switch to a skill without master keeps the current one.
    if (!master) return;
    SetSkillMasterInfo(std::move(master), dm->GetActiveSkillEffectMasterInfoList(skill_id));
    // The switch zeroed the growth rows, so they are filled at once for the current level, level
    // bonus included.
    UpdateCurrentParam();
}
