#pragma once

#include <vector>

#include "battle/engine/BattlePartyInfo.h"

// The test parties of the packed text "Test/Battle/DoravazUzuroDataText", loaded on first use.
class BattleTestParamMgr {
public:
    static constexpr const char* kResourcePath = "Test/Battle/DoravazUzuroDataText";

    static void Initialize();
    static BattleTestParamMgr* GetInstance();
    // None when there is no instance or the resource was missing.
    static const std::vector<BattlePartyInfo>* GetPartyInfoList();
    // The party of that id, else the second of the file; none when there are fewer.
    static const BattlePartyInfo* GetPartyInfo(int party_id);
    // Forgets the instance (the next use loads again).
    static void FinalizeEx();

private:
    BattleTestParamMgr();
    friend class ServiceRegistry;

    bool m_HasList = false;
    std::vector<BattlePartyInfo> m_PartyInfoList;
};
