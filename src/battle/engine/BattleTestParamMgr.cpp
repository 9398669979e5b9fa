/*
 * Loads the test parties from a packed text when the instance is made and hands out pointers into
 * its list. The service registry owns the single instance; GetInstance creates it on demand, while
 * the list queries only look for an existing one.
 */
#include "battle/engine/BattleTestParamMgr.h"

#include "battle/engine/BattleTestParamLoader.h"
#include "engine/assets/Resources.h"
#include "frame/ServiceRegistry.h"

BattleTestParamMgr::BattleTestParamMgr() {
    if (auto text = engine::Resources::LoadText(kResourcePath)) {
        m_PartyInfoList = BattleTestParamLoader::decodePartyData(*text);
        // Tells a loaded text without parties from a missing resource.
        m_HasList = true;
    }
}

void BattleTestParamMgr::Initialize() {
    ServiceRegistry::Get<BattleTestParamMgr>();
}

BattleTestParamMgr* BattleTestParamMgr::GetInstance() {
    return &ServiceRegistry::Get<BattleTestParamMgr>();
}

const std::vector<BattlePartyInfo>* BattleTestParamMgr::GetPartyInfoList() {
    const BattleTestParamMgr* self = ServiceRegistry::Find<BattleTestParamMgr>();
    if (!self || !self->m_HasList) return nullptr;
    return &self->m_PartyInfoList;
}

const BattlePartyInfo* BattleTestParamMgr::GetPartyInfo(int party_id) {
    const auto* list = GetPartyInfoList();
    if (!list) return nullptr;
    // With duplicate ids the first in the text wins.
    for (const auto& p : *list)
        if (p.m_PartyID == party_id) return &p;
    return list->size() > 1 ? &(*list)[1] : nullptr;
}

void BattleTestParamMgr::FinalizeEx() {
    ServiceRegistry::Release<BattleTestParamMgr>();
}
