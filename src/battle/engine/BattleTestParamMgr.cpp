#include "battle/engine/BattleTestParamMgr.h"

#include "battle/engine/BattleTestParamLoader.h"
#include "engine/assets/Resources.h"

void BattleTestParamMgr::Initialize() {
    if (s_Instance) return;
    s_Instance = std::make_unique<BattleTestParamMgr>();
    if (auto text = engine::Resources::LoadText(kResourcePath)) {
        s_Instance->m_PartyInfoList = BattleTestParamLoader::decodePartyData(*text);
        s_Instance->m_HasList = true;
    }
}

BattleTestParamMgr* BattleTestParamMgr::GetInstance() {
    Initialize();
    return s_Instance.get();
}

const std::vector<BattlePartyInfo>* BattleTestParamMgr::GetPartyInfoList() {
    if (!s_Instance || !s_Instance->m_HasList) return nullptr;
    return &s_Instance->m_PartyInfoList;
}

const BattlePartyInfo* BattleTestParamMgr::GetPartyInfo(int party_id) {
    const auto* list = GetPartyInfoList();
    if (!list) return nullptr;
    for (const auto& p : *list)
        if (p.m_PartyID == party_id) return &p;
    return list->size() > 1 ? &(*list)[1] : nullptr;
}

void BattleTestParamMgr::FinalizeEx() {
    s_Instance.reset();
}
