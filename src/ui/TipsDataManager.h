#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

// One loading tip; the tip with index i (as shown and stored) has tipsID i + 1.
struct LoadingTipsMasterInfo {
    int tipsID = 0;
    std::string tipsText;

    FIELDS(tipsID, tipsText)
};

// The loading tips, read on first use from the list packed with the application.
class TipsDataManager {
public:
    static TipsDataManager* Instance();

    int GetTipsNum() const { return static_cast<int>(m_LoadingTipsMasterInfoList.size()); }
    // The tip for a 0-based index, or none.
    std::shared_ptr<const LoadingTipsMasterInfo> GetInfo(int index) const;
    void SetInfoList(std::vector<std::shared_ptr<LoadingTipsMasterInfo>> list);

private:
    TipsDataManager();
    friend class ServiceRegistry;
    std::vector<std::shared_ptr<LoadingTipsMasterInfo>> m_LoadingTipsMasterInfoList;
};
