/*
 * Fills the unit slots and items of a battle, applies HP and AP changes while actions are
 * resolved, and decides which passives are enabled. Units sit in a shown table and a calculation
 * table; the change rules count and look up units in whichever one m_pActiveTable points at, and
 * hand each change on as a BattleActionInfo. Passives are checked at three moments: BeginBattle,
 * which needs the units in their slots, the effects of a turn, and the result after a win. The
 * passives that took part are recorded per action, each once.
 */
#include "battle/engine/BattleRules.h"

#include <algorithm>

#include "battle/engine/BattleDataManager.h"
#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleLogic.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleRandom.h"
#include "battle/engine/BattleTestData.h"
#include "battle/engine/BattleTestParamMgr.h"
#include "data/CommonLogic.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "frame/Debug.h"
#include "frame/Util.h"

// The two tables pair up by position: entries 1 to 4 gain 1.5 and lose to 0.75, entries 5 and 6
// gain only 1.25 but lose nothing, and entry 0 is neutral both ways.
const float BattleRules::DAMAGE_ADVANTAGE_ELEMENT_RATE[7] = {1.0f, 1.5f, 1.5f, 1.5f, 1.5f, 1.25f, 1.25f};
const float BattleRules::DAMAGE_DISADVANTAGE_ELEMENT_RATE[7] = {1.0f, 0.75f, 0.75f, 0.75f, 0.75f, 1.0f, 1.0f};

BattleRules::BattleRules(BattleRulesContext context) : m_Context(std::move(context)) {
    // -1 stands for no choice, since 0 is a valid skill and slot index.
    m_SelectedSkillIdxBuf.fill(-1);
    m_SelectedTargetIdxBuf.fill(-1);
    m_RequestSkillIdxBuf.fill(-1);
    m_RequestTargetIdxBuf.fill(-1);
    // An item's position in this buffer is the index that SetItemData, GetBattleItemData and an
    // item selection use. Item skills are made at level 1.
    for (const auto& item : ItemLogic::GetBattleOthersItemMasterInfoList()) {
        BattleItemData data;
        data.m_ItemMast = item;
        data.m_ItemSkillInfo = BattleSkillInfo::Create(item->activeSkillID, 1);
        m_ItemDataBuf.push_back(std::move(data));
    }
}

// Sorts the faster unit first, comparing speed cut to tenths: 12.34 and 12.39 both give 123, so
// the lower slot goes first, while 12.5 gives 125 and precedes both. Comparing whole keys keeps
// the order consistent for a sort, which a tolerance on the floats would not.
bool BattleRules::MonsterOrderInfoLess(const MonsterOrderInfo& x, const MonsterOrderInfo& y) {
    const int kx = static_cast<int>(x.spd * 10.0f);
    const int ky = static_cast<int>(y.spd * 10.0f);
    if (kx == ky) return x.monster_idx < y.monster_idx;
    return kx > ky;
}

// --- Set-up ---------------------------------------------------------------------------------

void BattleRules::SetMonsterData(std::vector<std::unique_ptr<BattleMonsterInfo>> players,
                                 std::vector<std::unique_ptr<BattleMonsterInfo>> enemies) {
    // Units beyond the side's slots are dropped. Slots past the end of a shorter list keep what
    // they held.
    for (size_t i = 0; i < players.size() && i < kSideNum; ++i)
        m_MonsterInfoBuf.Set(static_cast<int>(i), std::move(players[i]));
    for (size_t i = 0; i < enemies.size() && i < kSideNum; ++i)
        m_MonsterInfoBuf.Set(kEnemyStart + static_cast<int>(i), std::move(enemies[i]));
    // When the calculation runs on the shown units themselves, the second table is emptied.
    // Otherwise it gets its own deep copy, so that calculating a turn leaves the shown units
    // alone.
    if (m_CalcOnShownUnits) {
        for (int i = 0; i < kUnitNum; ++i) m_CalcMonsterInfoBuf.Set(i, nullptr);
    } else {
        m_CalcMonsterInfoBuf.Init(m_MonsterInfoBuf);
    }
}

// Sets only the starting stock; the usable count m_ItemNum follows at the next RefillItems. An
// index out of range is ignored.
void BattleRules::SetItemData(int index, int num) {
    if (auto* item = GetBattleItemData(index)) item->m_ItemNumOrig = num;
}

BattleItemData* BattleRules::GetBattleItemData(int index) {
    return index >= 0 && index < GetBattleItemDataCount() ? &m_ItemDataBuf[static_cast<size_t>(index)]
                                                          : nullptr;
}

// Replaces each item's skill object too, so a pointer obtained earlier from GetSelectSkillInfo for
// an item must not be kept across this call.
void BattleRules::RefillItems() {
    for (auto& item : m_ItemDataBuf) {
        item.m_ItemNum = item.m_ItemNumOrig;
        item.m_ItemSkillInfo =
            item.m_ItemMast ? BattleSkillInfo::Create(item.m_ItemMast->activeSkillID, 1) : nullptr;
    }
}

// Enemies without a master are left out here, so those after them move up a place. Only id and
// level are filled in; the other fields keep their defaults.
BattlePartyInfo BattleRules::CreateBattlePartyInfo(const EnemyPartyMasterInfo& p_party_mast) {
    BattlePartyInfo party;
    party.m_PartyID = p_party_mast.enemyPartyID;
    for (int id : p_party_mast.enemyIDList) {
        auto enemy = BattleLogic::GetEnemyMasterInfo(id);
        if (!enemy) continue;
        BattlePartyMonsterInfo m;
        m.m_MonsterID = id;
        m.m_Level = enemy->level;
        party.Add(m);
    }
    return party;
}

void BattleRules::CreateEnemyParty(const BattlePartyInfo& p_party_info) {
    int slot = kEnemyStart;
    for (const auto& member : p_party_info.m_MonsterList) {
        if (slot >= kUnitNum) break;
        auto unit = BattleTestData::CreateEnemy(member.m_MonsterID);
        if (unit) unit->BattleStart();
        // The slot advances even when no unit could be made, so the others keep their formation:
        // if the second of three fails, slots 5 and 7 are filled and 6 is empty.
        m_MonsterInfoBuf.Set(slot++, std::move(unit));
    }
}

// Party 0 of the test parties is the player side, the rest are enemy parties to choose from.
// Without parties nothing is changed.
void BattleRules::CreateTestMonsterData() {
    BattleMgrInfo* info = MgrInfo();
    auto* params = BattleTestParamMgr::GetInstance();
    const auto* parties = params ? params->GetPartyInfoList() : nullptr;
    if (!parties || parties->empty()) return;
    const BattlePartyInfo& players = (*parties)[0];
    for (size_t i = 0; i < players.m_MonsterList.size() && i < kSideNum; ++i) {
        auto record =
            BattleTestData::CreatePlayerMonsterRecord(players.m_MonsterList[i], static_cast<int>(i));
        if (!record) continue;
        auto& test = info->m_TestMonsterInfoBuf[i];
        std::unique_ptr<BattleMonsterInfo> unit;
        // A negative stored HP means no test battle has been fought with this slot yet: the new
        // unit's values become the stored ones. Later battles go the other way and carry HP, AP,
        // level, exp and boost points over.
        if (test.m_HP < 0) {
            unit = BattleTestData::CreateMonster(*record);
            if (!unit) continue;
            test.m_HP = unit->m_BaseStatus.m_HP;
            test.m_AP = unit->m_BaseStatus.m_AP;
            test.m_Level = unit->m_Level;
            test.m_Exp = 0;
            test.m_SkillBoostPoint = unit->m_SkillBoostPoint;
        } else {
            // Level and exp go into the record first because the unit is created from it.
            record->level = test.m_Level;
            record->exp = test.m_Exp;
            unit = BattleTestData::CreateMonster(*record);
            if (!unit) continue;
            unit->m_BaseStatus.m_HP = test.m_HP;
            unit->m_BaseStatus.m_AP = test.m_AP;
            unit->m_Level = test.m_Level;
            unit->m_Exp = test.m_Exp;
            unit->m_SkillBoostPoint = test.m_SkillBoostPoint;
        }
        unit->BattleStart();
        m_MonsterInfoBuf.Set(static_cast<int>(i), std::move(unit));
    }
    BattlePartyInfo enemies;
    bool haveEnemies = false;
    if (info->m_EnemyPartyID != 0) {
        if (auto mast = BattleLogic::GetEnemyPartyMasterInfo(info->m_EnemyPartyID)) {
            enemies = CreateBattlePartyInfo(*mast);
            haveEnemies = true;
        }
        // A requested party serves one battle. The request is cleared even when its master was not
        // found, so the next call chooses from the test parties again.
        info->m_EnemyPartyID = 0;
    } else {
        const int n = static_cast<int>(parties->size());
        // With the player party alone there is no enemy party to choose from.
        if (n >= 2) {
            // Both ways give 0 to n - 2, and the + 1 below skips the player party. With 4 parties
            // and a battle count of 7, 7 % 3 = 1 picks parties[2]; a negative count draws at
            // random instead. The check for n >= 2 also keeps the divisor above zero.
            const int k = info->m_TestBattleCount < 0 ? BattleRandom::GetRandomRange(0, n - 1)
                                                      : info->m_TestBattleCount % (n - 1);
            enemies = (*parties)[static_cast<size_t>(k + 1)];
            // A test party may give just its id; its members then come from the enemy party
            // master.
            if (enemies.m_MonsterList.empty())
                if (auto mast = BattleLogic::GetEnemyPartyMasterInfo(enemies.m_PartyID))
                    enemies = CreateBattlePartyInfo(*mast);
            haveEnemies = true;
        } else {
            Debug::LogWarning("CreateTestMonsterData. no enemy party in the test parties.");
        }
    }
    if (haveEnemies) {
        CreateEnemyParty(enemies);
        info->m_CreatedPartyID = enemies.m_PartyID;
    }
    // Comes last, so that the copy holds both sides.
    m_CalcMonsterInfoBuf.Init(m_MonsterInfoBuf);
}

void BattleRules::CreateTestItemData() {
    for (auto& item : m_ItemDataBuf)
        if (item.m_ItemMast) item.m_ItemNumOrig = item.m_ItemMast->portableNum;
}

// Both sides are counted before any unit is told, and fallen units are told as well as living
// ones.
void BattleRules::UpdateAliveMonsterNum() {
    m_AlivePlayerNum = m_MonsterInfoBuf.GetAlivePlayerNum();
    m_AliveEnemyNum = m_MonsterInfoBuf.GetAliveEnemyNum();
    for (int i = 0; i < kUnitNum; ++i)
        if (auto* u = m_MonsterInfoBuf[i])
            u->OnChangePartyMemberNum(i < kSideNum ? m_AlivePlayerNum : m_AliveEnemyNum);
}

// The same counts as UpdateAliveMonsterNum, but passed on through NotePartyMemberNum.
void BattleRules::UpdateAliveMonsterNumOfCurrentUnits() {
    m_AlivePlayerNum = m_MonsterInfoBuf.GetAlivePlayerNum();
    m_AliveEnemyNum = m_MonsterInfoBuf.GetAliveEnemyNum();
    for (int i = 0; i < kUnitNum; ++i)
        if (auto* u = m_MonsterInfoBuf[i])
            u->NotePartyMemberNum(i < kSideNum ? m_AlivePlayerNum : m_AliveEnemyNum);
}

void BattleRules::BeginBattle() {
    m_TurnNum = 0;
    // CalcAction_CalcHP adds to these with each fallen enemy, so they must start from zero.
    m_KillEnemyCnt = m_KillEnemyLevel = m_KillExp = m_RewardGold = 0;
    MgrInfo()->OnBattleStart();
    UpdateBattleStartMonsterPassiveSkill();
}

// With an item selected, the skill index counts into the item buffer instead of the unit's skills.
// An index out of range or an empty slot gives null.
BattleSkillInfo* BattleRules::GetSelectSkillInfo() const {
    if (m_SelectItemFlag) {
        if (m_SelectSkillIdx < 0 || m_SelectSkillIdx >= static_cast<int>(m_ItemDataBuf.size()))
            return nullptr;
        return m_ItemDataBuf[static_cast<size_t>(m_SelectSkillIdx)].m_ItemSkillInfo.get();
    }
    const auto* unit = m_MonsterInfoBuf[m_SelectMonsterIdx];
    return unit ? unit->GetSkillInfo(m_SelectSkillIdx) : nullptr;
}

// Runs in a fixed order: the living players take the win and get their status recomputed, then the
// BattleWin passives are checked, and only then are the enabled ones read for healing. Fallen
// units receive none of it.
void BattleRules::Result_UpdateMonsterInfo() {
    for (int i = 0; i < kSideNum; ++i) {
        auto* u = m_MonsterInfoBuf[i];
        if (!u || !u->IsAlive()) continue;
        u->BattleWin();
        u->UpdateCurrentStatus();
    }
    UpdateBattleWinMonsterPassiveSkill();
    m_PassiveSkillEffectRecordList.clear();
    for (int i = 0; i < kSideNum; ++i) {
        auto* u = m_MonsterInfoBuf[i];
        if (!u || !u->IsAlive()) continue;
        for (auto* p :
             m_MonsterInfoBuf.GetEnabledPassiveSkillDataList(i, ePassiveSkillSituationType::BattleWin)) {
            for (const auto& e : p->effectDataList()) {
                if (!e || e->effectType() != static_cast<int>(eBattleWinPassiveSkillEffectType::HealHPAP))
                    continue;
                // The product is taken in 64 bits because maximum times rate could overflow an
                // int. The fraction is dropped: 1234 HP at 10 percent gives 123.
                int h =
                    static_cast<int>(static_cast<long long>(u->m_BaseStatus.m_HPMax) * e->hpHealRate() / 100);
                // A negative rate may hurt but not kill: with 50 HP left and h = -80, h becomes 1
                // - 50 = -49 and 1 HP remains.
                if (u->m_CurrentStatus.m_HP + h <= 0) h = 1 - u->m_CurrentStatus.m_HP;
                u->AddHP(h);
                u->AddAP(static_cast<int>(static_cast<long long>(u->m_BaseStatus.m_APMax) * e->apHealRate() /
                                          100));
            }
            // The owner can differ from the unit healed, since an AllMember passive bears on its
            // whole side. It would then come up once per living member, hence the duplicate check;
            // all records go under entry 0.
            const int owner = m_MonsterInfoBuf.GetMonsterIndexWithPassiveSkillData(p);
            if (m_PassiveSkillEffectRecordList.empty()) m_PassiveSkillEffectRecordList.emplace_back();
            auto& list = m_PassiveSkillEffectRecordList[0];
            bool dup = std::any_of(list.begin(), list.end(), [&](const PassiveSkillEffectRecord& r) {
                return r.monsterIdx == owner && r.skillID == p->passiveSkillID();
            });
            if (!dup) list.push_back({owner, p->passiveSkillID()});
        }
    }
}

// Works on the calculation table and reaches every player slot that holds a unit, fallen or not.
void BattleRules::Result_RevivePlayerMonster() {
    for (int i = 0; i < kSideNum; ++i)
        if (auto* u = m_CalcMonsterInfoBuf[i]) u->BattleContinue();
}

// --- Change rules ---------------------------------------------------------------------------

bool BattleRules::CalcAction_CalcHP(int monster_idx, BattleMonsterInfo* p_monster, int add_value,
                                    eChangeHPType change_hp_type, eChangeHPAdditionalInfo additional_info,
                                    bool is_critical) {
    // Returns true only when this change makes the unit fall. The value is scaled first, then
    // perhaps reversed, then adjusted for the enemy side, and only then applied and recorded.
    BattleMonsterInfoList& table = *m_pActiveTable;
    const bool enemySide = BattleDefine::IsMonsterInfoIdxEnemy(monster_idx);
    if (change_hp_type == eChangeHPType::Attack || change_hp_type == eChangeHPType::CounterAttack) {
        // The side meant is that of the unit being changed. As its members fall, the part weighted
        // by memberNumDamageOnusParamA shrinks: with 1 of 4 alive it counts a quarter. Fallen
        // units still count as present.
        const int a = enemySide ? table.GetAliveEnemyNum() : table.GetAlivePlayerNum();
        const int b = enemySide ? table.GetEnemyNum() : table.GetPlayerNum();
        if (b > 0) {
            const float f = memberNumDamageOnusParamB +
                            static_cast<float>(a) * memberNumDamageOnusParamA / static_cast<float>(b);
            add_value = static_cast<int>(static_cast<float>(add_value) * f);
        }
    } else if (change_hp_type == eChangeHPType::Heal) {
        // The same factor as for a side with everyone alive, so losses do not weaken healing.
        add_value = static_cast<int>(static_cast<float>(add_value) *
                                     (memberNumDamageOnusParamA + memberNumDamageOnusParamB));
    }
    // Must come before the sign test: a reversed heal is then treated as damage below, and
    // reversed damage skips that branch.
    if (p_monster->CheckBuff(eBuffType::ReverseGrace)) {
        Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::ReverseGrace));
        add_value = -add_value;
    }
    if (add_value < 0) {
        if (enemySide) {
            add_value = Util::RoundToInt(static_cast<float>(add_value) * m_Context.EnemyDamageRate());
            // An estimate must leave the battle's statistics untouched, so MgrInfo hears only of
            // real changes.
            if (!m_IsEstimate) {
                if (change_hp_type == eChangeHPType::Poison) MgrInfo()->OnEnemyPoison();
                if (change_hp_type == eChangeHPType::Bleeding) MgrInfo()->OnEnemyBleeding();
            }
        }
        if (!m_IsEstimate) MgrInfo()->OnDamage(monster_idx, -add_value);
    }
    // Has to be read before CalcHP, which may bring the unit down.
    const bool wasAlive = p_monster->IsAlive();
    const eHPResult result = p_monster->CalcHP(add_value);
    eChangeHPAdditionalInfo i0 = additional_info;
    eChangeHPAdditionalInfo i1 = eChangeHPAdditionalInfo::None;
    // Critical takes the first free place: the first when no other info was given, else the
    // second, so neither is lost.
    if (is_critical) {
        if (additional_info == eChangeHPAdditionalInfo::None)
            i0 = eChangeHPAdditionalInfo::Critical;
        else
            i1 = eChangeHPAdditionalInfo::Critical;
    }
    Add(BattleActionInfo::CreateChangeHP(monster_idx, add_value, change_hp_type, i0, i1));
    if (result == eHPResult::Full && p_monster->CheckBuff(eBuffType::RecoveryCurse)) {
        Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::RecoveryCurse));
        // Reaching full HP under RecoveryCurse costs the unit's maximum AP, whatever it has left.
        // The call applies ReverseGrace again by itself, which turns the loss into a gain.
        CalcAction_CalcAP(monster_idx, p_monster, -p_monster->m_CurrentStatus.m_APMax);
        return false;
    }
    // A unit falls once: a change that finds it already fallen records no second fall.
    if (result == eHPResult::Dead && wasAlive) {
        Add(BattleActionInfo::CreateDead(monster_idx));
        if (enemySide) {
            ++m_KillEnemyCnt;
            m_KillEnemyLevel += p_monster->m_Level;
            m_KillExp += p_monster->m_RewardExp;
            m_RewardGold += p_monster->m_RewardGold;
        }
        p_monster->m_IsSkillBoost = false;
        p_monster->m_SkillBoostPoint = 0;
        p_monster->m_SkillBoostPointBonus = 0;
        p_monster->ClearBuffAll();
        // The place is blanked, not removed, so the units behind keep their positions in the
        // order.
        for (int p = 0; p < kUnitNum; ++p)
            if (m_OrderIdxBuf[static_cast<size_t>(p)] == monster_idx)
                m_OrderIdxBuf[static_cast<size_t>(p)] = -1;
        return true;
    }
    return false;
}

// False on every path: a change of AP never fells a unit.
bool BattleRules::CalcAction_CalcAP(int monster_idx, BattleMonsterInfo* p_monster, int add_value) {
    if (p_monster->CheckBuff(eBuffType::ReverseGrace)) {
        Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::ReverseGrace));
        add_value = -add_value;
    }
    const int before = p_monster->m_CurrentStatus.m_AP;
    p_monster->AddAP(add_value);
    // The record tells the change the unit really got.
    Add(BattleActionInfo::CreateChangeAP(monster_idx, p_monster->m_CurrentStatus.m_AP - before));
    return false;
}

float BattleRules::CalcAction_CalcHPDependedDamage(const BattleMonsterInfo* p_tgt_monster, float rate,
                                                   bool is_depend_on_max_hp) {
    const int base =
        is_depend_on_max_hp ? p_tgt_monster->m_CurrentStatus.m_HPMax : p_tgt_monster->m_CurrentStatus.m_HP;
    float x = static_cast<float>(base) * rate;
    if (p_tgt_monster->m_IsRaidBoss()) x = x * BattleDefine::RAIDBOSS_HPDEPENDEDDAMAGE_RATE;
    // A share smaller than one point would vanish when cut to an int, for example 5 HP at a rate
    // of -0.1 giving -0.5, so it is rounded here. The raid boss rate is already in x by then.
    if (x > -1.0f && x < 1.0f) return static_cast<float>(CommonLogic::CeilAbsToInt(x));
    return x;
}

// Only a player unit bringing down an enemy earns the bonus; a kill within the own side or by an
// enemy changes nothing.
void BattleRules::CalcAction_OnKillMonster(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster) {
    if (BattleDefine::IsMonsterInfoIdxPlayer(monster_idx) && BattleDefine::IsMonsterInfoIdxEnemy(tgt_idx))
        p_monster->m_SkillBoostPointBonus += BattleDefine::SKILLBOOST_POINTBONUS_DEFEAT_ENEMY;
}

void BattleRules::CalcAction_AddPassiveSkillEffectRecord(int action_idx, int skill_monster_idx,
                                                         int skill_id) {
    if (action_idx < 0) return;
    // Fills the gap up to the action with empty lists: with one list present, action 3 adds three,
    // and 1 and 2 stay empty unless noted later. Spare lists are used first to save allocations.
    while (static_cast<int>(m_PassiveSkillEffectRecordList.size()) < action_idx + 1) {
        if (m_SpareRecordLists.empty()) {
            m_PassiveSkillEffectRecordList.emplace_back();
        } else {
            m_PassiveSkillEffectRecordList.push_back(std::move(m_SpareRecordLists.back()));
            m_SpareRecordLists.pop_back();
        }
    }
    auto& list = m_PassiveSkillEffectRecordList[static_cast<size_t>(action_idx)];
    for (const auto& r : list)
        if (r.monsterIdx == skill_monster_idx && r.skillID == skill_id) return;
    list.push_back({skill_monster_idx, skill_id});
}

void BattleRules::CalcAction_ClearPassiveSkillEffectRecord() {
    for (auto& list : m_PassiveSkillEffectRecordList) {
        // Emptied before it goes to the spares, because a list taken from there is used as it is.
        list.clear();
        m_SpareRecordLists.push_back(std::move(list));
    }
    m_PassiveSkillEffectRecordList.clear();
}

// The owner is searched for by pointer, so the effect must belong to a unit of the active table;
// the other table's deep copies have different addresses.
void BattleRules::NoteEffect(const PassiveSkillEffectData* e) {
    const int owner = m_pActiveTable->GetMonsterIndexWithPassiveSkillEffectData(e);
    CalcAction_AddPassiveSkillEffectRecord(m_CalcActionIndex, owner, e->passiveSkillID());
}

// --- Passive triggers -----------------------------------------------------------------------

namespace {
float HPRate(const BattleMonsterInfo* u) {
    // No unit or a maximum of 0 counts as a rate of 0, which also avoids the division.
    if (!u || u->m_CurrentStatus.m_HPMax == 0) return 0.0f;
    return static_cast<float>(u->m_CurrentStatus.m_HP) / static_cast<float>(u->m_CurrentStatus.m_HPMax);
}

// What a MonsterAction passive check may ask of the action being resolved.
struct AskedOfPassives {
    const BattleRules* rules;
    const BattleRulesContext* context;
    const BattleMonsterInfo* actor;
    const BattleMonsterInfo* target;
    int monsterIndex;
};
// Points at a local of UpdateMonsterActionMonsterPassiveSkill and is set only while that checks
// conditions; the functions below may not be called at any other time. Each thread has its own.
thread_local const AskedOfPassives* t_AskedOfPassives = nullptr;

const PassiveSkillData::MonsterActionInfo& PassiveAskInfo() {
    thread_local const PassiveSkillData::MonsterActionInfo info = [] {
        PassiveSkillData::MonsterActionInfo i;
        // Counts from 0. A unit that has fallen was blanked out of the order and gets -1.
        i.getActionOrder = [] {
            const auto* q = t_AskedOfPassives;
            for (int k = 0; k < BattleRules::kUnitNum; ++k)
                if (q->rules->m_OrderIdxBuf[static_cast<size_t>(k)] == q->monsterIndex) return k;
            return -1;
        };
        i.getActionOrderedMonsterNum = [] { return t_AskedOfPassives->rules->m_OrderEntryNum; };
        i.getCurrentHPRate = [] { return HPRate(t_AskedOfPassives->actor); };
        i.getCurrentAPRate = [] {
            const auto* q = t_AskedOfPassives;
            const BattleMonsterBodyStatus& s = q->actor->m_CurrentStatus;
            if (s.m_APMax == 0) return 0.0f;
            // The acting unit is judged by its AP before the action. With 40 of 80 AP and a skill
            // costing 30, the rate asked for is 0.5, not 0.125.
            const int ap = q->monsterIndex == q->rules->m_CalcMonsterIdx
                               ? q->rules->m_CalcMonsterAPBeforeAction
                               : s.m_AP;
            return static_cast<float>(ap) / static_cast<float>(s.m_APMax);
        };
        i.getTargetCurrentHPRate = [] { return HPRate(t_AskedOfPassives->target); };
        i.isInflictedBuff = [](eBuffType b) { return t_AskedOfPassives->actor->CheckBuff(b); };
        // Without a target no buff counts as inflicted.
        i.isTargetInflictedBuff = [](eBuffType b) {
            const auto* t = t_AskedOfPassives->target;
            return t && t->CheckBuff(b);
        };
        i.getTargetMonsterCategory = [] {
            const auto* t = t_AskedOfPassives->target;
            return t ? t->m_MonsterCategory : eMonsterCategory::Wolf;
        };
        i.getQuestMotif = [] { return t_AskedOfPassives->context->MapMotif(); };
        return i;
    }();
    return info;
}
}  // namespace

// Refreshes the enabled state of the passives bearing on one unit, for the table given. The target
// index may lie outside the slots; the target is then null.
void BattleRules::UpdateMonsterActionMonsterPassiveSkill(BattleMonsterInfoList& table, int monsterIndex,
                                                         int targetMonsterIndex) {
    const BattleMonsterInfo* actor = table[monsterIndex];
    if (!actor) return;
    // Enabling asks nothing of the table, so the list stays as it is while it is walked.
    const auto& passives = table.PassivesBearingOn(monsterIndex);
    if (passives.empty()) return;
    // Passives of other situations and unconditional ones ask nothing of the context.
    bool asks = false;
    for (auto* p : passives) asks = asks || p->AsksMonsterActionInfo();
    if (!asks) {
        // Even without questions the passives still have to be enabled, so they get an empty info
        // whose functions are not called.
        static const PassiveSkillData::MonsterActionInfo s_NoInfo;
        for (auto* p : passives) p->EnableWithMonsterActionInfo(s_NoInfo);
        return;
    }
    // What the conditions may ask. This runs twice before every effect of a turn: the functions
    // are made once and read what is asked now through one pointer.
    const AskedOfPassives asked{this, &m_Context, actor, table[targetMonsterIndex], monsterIndex};
    // The earlier pointer is put back at the end, so a nested call leaves the outer one's question
    // intact and no pointer to this local remains.
    const AskedOfPassives* const before = t_AskedOfPassives;
    t_AskedOfPassives = &asked;
    const auto& info = PassiveAskInfo();
    for (auto* p : passives) p->EnableWithMonsterActionInfo(info);
    t_AskedOfPassives = before;
}

// Goes through each unit's own passives, including those of the fallen, since their AllMember
// passives of this situation still bear on the living. Only living units are recomputed.
void BattleRules::UpdateBattleWinMonsterPassiveSkill() {
    PassiveSkillData::BattleWinInfo info;
    info.getQuestMotif = [this] { return m_Context.MapMotif(); };
    for (int i = 0; i < kSideNum; ++i) {
        auto* u = m_MonsterInfoBuf[i];
        if (!u) continue;
        for (auto& p : u->m_PassiveSkillBuf)
            if (p) p->EnableWithBattleWinInfo(info);
        if (u->IsAlive()) u->UpdateCurrentStatus();
    }
}

// The category lists hold every unit present, fallen ones too, and are complete before the first
// passive is checked.
void BattleRules::UpdateBattleStartMonsterPassiveSkill() {
    std::vector<eMonsterCategory> members, enemies;
    for (int i = 0; i < kSideNum; ++i)
        if (auto* u = m_MonsterInfoBuf[i]) members.push_back(u->m_MonsterCategory);
    for (int i = kEnemyStart; i < kUnitNum; ++i)
        if (auto* u = m_MonsterInfoBuf[i]) enemies.push_back(u->m_MonsterCategory);
    for (int i = 0; i < kUnitNum; ++i) {
        auto* u = m_MonsterInfoBuf[i];
        if (!u) continue;
        // Made anew for each unit because the functions capture that unit and its slot. They also
        // refer to locals of this method, so they must not be called after it returns.
        PassiveSkillData::BattleStartInfo info;
        info.getCurrentHPRate = [u] {
            return u->m_CurrentStatus.m_HPMax ? static_cast<float>(u->m_CurrentStatus.m_HP) /
                                                    static_cast<float>(u->m_CurrentStatus.m_HPMax)
                                              : 0.0f;
        };
        info.getCurrentAPRate = [u] {
            return u->m_CurrentStatus.m_APMax ? static_cast<float>(u->m_CurrentStatus.m_AP) /
                                                    static_cast<float>(u->m_CurrentStatus.m_APMax)
                                              : 0.0f;
        };
        // Seen from the unit's own side: the players get the enemies' categories, the enemies
        // those of the players.
        info.getEnemyMonsterCategoryList = [&, i] { return i < kSideNum ? enemies : members; };
        info.getQuestMotif = [this] { return m_Context.MapMotif(); };
        for (auto& p : u->m_PassiveSkillBuf)
            if (p) p->EnableWithBattleStartInfo(info);
    }
}
