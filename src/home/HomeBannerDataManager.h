#pragma once

#include <memory>
#include <utility>

#include "data/RecordList.h"
#include "frame/SceneService.h"
#include "home/HomeBannerMasterInfo.h"

// The banners of the home strip from the home main information.
class HomeBannerDataManager : public SceneService<HomeBannerDataManager> {
    ENGINE_COMPONENT_NOCOPY(HomeBannerDataManager)
public:
    // None when the reply had no banner list.
    const std::shared_ptr<RecordList<HomeBannerMasterInfo>>& Info() const { return m_Info; }
    void SetInfo(std::shared_ptr<RecordList<HomeBannerMasterInfo>> info) { m_Info = std::move(info); }

    int GetBannerNum() const { return m_Info ? static_cast<int>(m_Info->size()) : 0; }
    std::shared_ptr<HomeBannerMasterInfo> GetInfo(int idx) const {
        if (!m_Info || idx < 0 || idx >= GetBannerNum()) return nullptr;
        return (*m_Info)[static_cast<size_t>(idx)];
    }

private:
    std::shared_ptr<RecordList<HomeBannerMasterInfo>> m_Info;
};
