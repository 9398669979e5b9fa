#include "battle/engine/HeadlessBattle.h"

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleTestData.h"
#include "net/master/MasterSets.h"

#include <fstream>
#include <sstream>

HeadlessBattle::HeadlessBattle() : HeadlessBattle(Options()) {}

HeadlessBattle::HeadlessBattle(Options options)
    : m_Options(options), m_Main(std::make_unique<BattleRules>(BattleRulesContext(options.info))) {
    m_Main->Context().onSkillBoostFinish = [this](bool finish) { m_SkillBoostFinish = finish; };
    m_Main->m_CalcOnShownUnits = options.computeOnShownUnits;
}

bool HeadlessBattle::Run(std::vector<std::unique_ptr<BattleMonsterInfo>> players,
                         std::vector<std::unique_ptr<BattleMonsterInfo>> enemies) {
    m_Main->SetMonsterData(std::move(players), std::move(enemies));
    Start();
    while (Turn()) {
    }
    return Finish();
}

void HeadlessBattle::Start() {
    BattleRules& m = *m_Main;
    m.RefillItems();
    m.UpdateAliveMonsterNum();
    m.BeginBattle();
    m.m_ShownUnitsAreCopies = false;
    m_Win = false;
    m_SkillBoostFinish = false;
    m_TurnLog.clear();
}

bool HeadlessBattle::Turn() {
    BattleRules& m = *m_Main;
    if (m.m_AlivePlayerNum < 1 || m.m_AliveEnemyNum < 1 || m.m_TurnNum >= m_Options.maxTurns) return false;
    BattleMgrInfo* info = &m.Context().Info();
    ++m.m_TurnNum;
    for (int i = 0; i < BattleRules::kUnitNum; ++i)
        if (auto* u = m.m_MonsterInfoBuf[i]) u->OnChangeTurn(m.m_TurnNum);
    m.TurnStart_InitRequestSkill();
    m.TurnStart_InitSelectedSkill();
    info->OnTurnStart();
    if (m_Options.autoSkillBoost)
        for (int i = 0; i < BattleRules::kSideNum; ++i)
            if (auto* u = m.m_MonsterInfoBuf[i]; u && u->IsAlive() && u->m_IsSkillBoostEnabled())
                u->m_IsSkillBoost = true;
    // A caller's command choice may change the units as well.
    if (onCommandSelect) {
        m.m_ShownUnitsAreCopies = false;
        onCommandSelect(m);
    }

    m.m_CalcActionIndex = 0;
    m.m_ActionResultList.clear();
    m.CalcAction_ClearPassiveSkillEffectRecord();
    m.CalcAction_SavePlayerMonsterSelectedSkillIndex();
    m.CalcActionResult();
    if (m_Options.keepTurnLog) m_TurnLog.push_back(m.m_ActionResultList);

    info->OnTurnEnd();
    // The computed units become the shown ones, each made what a copy of it would be, without a
    // copy or an allocation: on copies, the next turn copies the shown units into the records
    // shown before, so the shown units are other records after every turn end; on the shown units
    // they are the same records again. Their status is recomputed once, as their buffs are
    // counted down below.
    m.m_MonsterInfoBuf.Swap(m.m_CalcMonsterInfoBuf);
    for (int i = 0; i < BattleRules::kUnitNum; ++i)
        if (auto* u = m.m_MonsterInfoBuf[i]) u->CopyTo(*u);
    for (int i = 0; i < BattleRules::kUnitNum; ++i) {
        auto* u = m.m_MonsterInfoBuf[i];
        if (!u) continue;
        u->m_IsSkillBoost = false;
        // Counting the buffs down recomputes the status; the AP added after it takes no part in
        // the status, the heat of a raid boss does.
        u->UpdateBuffCount();
        if (u->IsAlive()) {
            u->AddAP(BattleDefine::TURNEND_HEAL_AP);
            if (u->m_IsRaidBoss()) {
                u->m_CurrentStatus.AddHeatPoint(BattleDefine::TURNEND_ADD_HEATPOINT);
                u->UpdateCurrentStatus();
            }
        }
    }
    // Every unit's status was just recomputed, and the member counts take no part in it.
    m.UpdateAliveMonsterNumOfCurrentUnits();
    m.m_ShownUnitsAreCopies = true;
    return m.m_AlivePlayerNum >= 1 && m.m_AliveEnemyNum >= 1 && m.m_TurnNum < m_Options.maxTurns;
}

bool HeadlessBattle::Finish() {
    BattleRules& m = *m_Main;
    m.UpdateAliveMonsterNum();
    const bool win = m.m_AlivePlayerNum > 0 && m.m_AliveEnemyNum < 1;
    if (win) m.Result_UpdateMonsterInfo();
    m.Context().Info().OnBattleEnd(win);
    m_Win = win;
    return win;
}

std::string HeadlessBattle::FormatRecord(const BattleActionInfo& a) {
    std::string s = a.ToString();
    const int rest[] = {a.m_ActionValue2, a.m_ActionValue3, a.m_ActionValue4, a.m_ActionValue5};
    for (int i = 0; i < 4; ++i) {
        s += ", v";
        s += std::to_string(i + 2);
        s += ": ";
        s += std::to_string(rest[i]);
    }
    return s;
}

std::vector<std::unique_ptr<BattleMonsterInfo>> HeadlessBattle::MakePlayerParty(
    const BattlePartyInfo& party) {
    std::vector<std::unique_ptr<BattleMonsterInfo>> out;
    for (size_t i = 0;
         i < party.m_MonsterList.size() && out.size() < static_cast<size_t>(BattleRules::kSideNum); ++i) {
        auto record = BattleTestData::CreatePlayerMonsterRecord(party.m_MonsterList[i], static_cast<int>(i));
        if (!record) continue;
        auto unit = BattleTestData::CreateMonster(*record);
        if (!unit) continue;
        unit->BattleStart();
        out.push_back(std::move(unit));
    }
    return out;
}

std::vector<std::unique_ptr<BattleMonsterInfo>> HeadlessBattle::MakeEnemyParty(const BattlePartyInfo& party) {
    std::vector<std::unique_ptr<BattleMonsterInfo>> out;
    for (const auto& member : party.m_MonsterList) {
        if (out.size() >= static_cast<size_t>(BattleRules::kSideNum)) break;
        auto unit = BattleTestData::CreateEnemy(member.m_MonsterID);
        if (!unit) continue;
        unit->BattleStart();
        out.push_back(std::move(unit));
    }
    return out;
}

bool HeadlessBattle::LoadMasterData(const std::string& folder, std::string& error) {
    struct Set {
        const char* name;
        bool (*apply)(std::string_view);
    };
    const Set sets[] = {
        {"Monster", &SetMastMonsterInfo}, {"Item", &SetMastItemInfo}, {"Battle", &SetMastBattleInfo}};
    for (const auto& set : sets) {
        const std::string path = folder + "/" + set.name + ".json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read " + path;
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (!set.apply(text.str())) {
            error = "the master set in " + path + " does not apply";
            return false;
        }
    }
    return true;
}
