/*
 * Loads the loading tips from a packed resource and serves them by index. A missing or unreadable
 * resource leaves the list empty, and SetInfoList replaces it whole.
 */
#include "ui/TipsDataManager.h"

#include "engine/assets/Resources.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"

TipsDataManager::TipsDataManager() {
    auto text = engine::Resources::LoadText("Test/Data/LoadingTipsMast");
    if (!text) return;
    auto list = JsonWrapper::ToObject<std::vector<std::shared_ptr<LoadingTipsMasterInfo>>>(*text);
    if (!list) {
        Debug::LogWarning("Test/Data/LoadingTipsMast: " + list.Error());
        return;
    }
    m_LoadingTipsMasterInfoList = std::move(*list);
}

TipsDataManager* TipsDataManager::Instance() {
    return &ServiceRegistry::Get<TipsDataManager>();
}

std::shared_ptr<const LoadingTipsMasterInfo> TipsDataManager::GetInfo(int index) const {
    // Matches by tipsID, not by position in the list: index 0 finds the tip with tipsID 1 wherever
    // it stands. Null entries are skipped.
    for (const auto& tip : m_LoadingTipsMasterInfoList)
        if (tip && tip->tipsID == index + 1) return tip;
    return nullptr;
}

void TipsDataManager::SetInfoList(std::vector<std::shared_ptr<LoadingTipsMasterInfo>> list) {
    m_LoadingTipsMasterInfoList = std::move(list);
}
