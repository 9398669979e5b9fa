// The battle stage: models made for the units and placed from the party layouts.
#include <cmath>
#include <iterator>
#include <utility>

#include "battle/scene/BattleAttackStaging.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "engine/math/Mathf.h"
#include "quest/runtime/QuestDataManager.h"

std::vector<BattleMain::DoravazUzuroInfo> BattleMain::DefaultDoravazUzuroInfoList() {
    // Points are directions more than places: neighbours are pushed to half their summed widths
    // apart along them. A front row with the later units a step behind, for 1 to 5 units.
    // The command view looks down at the enemy row so that it stands in the middle of the screen,
    // clear of the enemy gauges above and of the Go button and the panels below; fewer units are
    // looked at from nearer, as far as the row's width allows.
    const std::vector<engine::Vector2> rows[] = {
        {{0, 0}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0.3f}, {2, 0}},
        {{0, 0}, {1, 0.3f}, {2, 0}, {3, 0.3f}},
        {{0, 0}, {1, 0.3f}, {2, 0}, {3, 0.3f}, {4, 0}},
    };
    const float distances[] = {10.0f, 11.0f, 13.0f, 15.0f, 15.0f};
    // How far the enemy row stands from the stage centre (the formation origin).
    constexpr float kRowZ = 32.0f;
    auto view = [&](float distance, float height) {
        const float pitch = std::atan2(height, distance) * engine::Mathf::Rad2Deg;
        return std::pair{engine::Vector3{0.0f, height, kRowZ - distance}, engine::Vector3{pitch, 0.0f, 0.0f}};
    };
    std::vector<DoravazUzuroInfo> list;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto [pos, angle] = view(distances[i], distances[i] * 0.24f);
        list.push_back({0.0f, pos, angle, rows[i]});
    }
    // Taller parties: the command view steps back and up.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto [pos, angle] = view(distances[i] + 4.0f, (distances[i] + 4.0f) * 0.26f);
        list.push_back({2.5f, pos, angle, rows[i]});
    }
    return list;
}

engine::Vector3 BattleMain::GetDoravazUzuroOrigin(bool is_enemy) const {
    const float z = m_monsterPosOriginZ * m_monsterPosInterval;
    return {0.0f, 0.0f, is_enemy ? z : -z};
}

const BattleMain::DoravazUzuroInfo* BattleMain::FindDoravazUzuroInfo(int monster_num,
                                                                     float max_height) const {
    const DoravazUzuroInfo* best = nullptr;
    for (const auto& info : m_doravazUzuroInfoList) {
        if (static_cast<int>(info.m_monsterPosList.size()) != monster_num ||
            info.m_monsterHeight > max_height)
            continue;
        // Compared in whole units: thresholds less than 1 apart tie, and the earlier one stays.
        if (!best || static_cast<int>(info.m_monsterHeight - best->m_monsterHeight) > 0) best = &info;
    }
    return best;
}

void BattleMain::InitMonsterModel() {
    for (auto& mdl : m_MonsterMdlBuf) mdl.reset();
    bool shadow = true;
    if (auto motif = QuestDataManager::Instance()->GetQuestMotifMasterInfo(BattleMgr::GetMapMotifID()))
        shadow = motif->isShadowVisible;
    engine::GameObject* top = BattleMgr::GetTop3DObject();
    int count[2] = {0, 0};
    float tallest[2] = {0.0f, 0.0f};
    for (int i = 0; i < kUnitNum; ++i) {
        const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[i];
        if (!u) continue;
        auto mdl =
            BattleMonsterMdl::Create(u->m_MonsterCategory, u->m_MdlIdx, top ? top->transform() : transform());
        mdl->SetShadowVisible(shadow);
        const int side = i < kSideNum ? 0 : 1;
        ++count[side];
        tallest[side] = std::max(tallest[side], mdl->m_Size.y);
        m_MonsterMdlBuf[static_cast<size_t>(i)] = std::move(mdl);
    }
    if (const DoravazUzuroInfo* p = FindDoravazUzuroInfo(count[0], tallest[0])) m_playerPartyInfo = *p;
    if (const DoravazUzuroInfo* e = FindDoravazUzuroInfo(count[1], tallest[1])) m_enemyPartyInfo = *e;
    PlaceParty(false, m_playerPartyInfo);
    PlaceParty(true, m_enemyPartyInfo);
    SetSelectMonsterPos();
}

void BattleMain::PlaceParty(bool is_enemy, const DoravazUzuroInfo& layout) {
    const int first = is_enemy ? kEnemyStart : 0;
    int k = 0;
    for (int i = first; i < first + kSideNum; ++i) {
        BattleMonsterMdl* mdl = GetMonsterMdl(i);
        if (!mdl) continue;
        engine::Vector2 p;
        if (k < static_cast<int>(layout.m_monsterPosList.size()))
            p = layout.m_monsterPosList[static_cast<size_t>(k)];
        mdl->m_SelectPos = engine::Vector3(p.x, 0.0f, p.y) * m_monsterPosInterval;
        mdl->m_HPBarPosOffsetY = m_monsterHPBarPosOffsetY * p.y;
        ++k;
    }
    // Spacing: each unit half the summed widths from the one before, along the layout's direction.
    BattleMonsterMdl* prev = GetMonsterMdl(first);
    engine::Vector3 extent;
    for (int i = first + 1; prev && i < first + kSideNum; ++i) {
        BattleMonsterMdl* mdl = GetMonsterMdl(i);
        if (!mdl) continue;
        const engine::Vector3 d = mdl->m_SelectPos - prev->m_SelectPos;
        const float len = d.Magnitude();
        const engine::Vector3 shift = d.Normalized() * ((mdl->m_Size.x + prev->m_Size.x) * 0.5f - len);
        for (int j = i; j < first + kSideNum; ++j)
            if (BattleMonsterMdl* m = GetMonsterMdl(j)) m->m_SelectPos = m->m_SelectPos + shift;
        extent.x = std::max(extent.x, mdl->m_SelectPos.x);
        extent.z = std::max(extent.z, mdl->m_SelectPos.z);
        prev = mdl;
    }
    const float originZ = m_monsterPosOriginZ * m_monsterPosInterval;
    const engine::Vector3 centre = engine::Vector3(0.0f, 0.0f, originZ) - extent * 0.5f;
    const engine::Vector3 facing = GetDoravazUzuroOrigin(!is_enemy);
    for (int i = first; i < first + kSideNum; ++i) {
        BattleMonsterMdl* mdl = GetMonsterMdl(i);
        if (!mdl) continue;
        engine::Vector3 pos = mdl->m_SelectPos + centre;
        if (!is_enemy) pos.z = -pos.z;
        mdl->m_SelectPos = pos;
        mdl->m_SelectAngY = std::atan2(facing.x - pos.x, facing.z - pos.z) * engine::Mathf::Rad2Deg;
    }
}

void BattleMain::SetSelectMonsterPos() {
    for (auto& mdl : m_MonsterMdlBuf)
        if (mdl) mdl->SetSelectPos();
}
