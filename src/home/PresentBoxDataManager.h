#pragma once

#include <utility>

#include "data/RecordList.h"
#include "home/PresentBoxInfo.h"

// The present box as last received; the home scene counts it for its badges.
class PresentBoxDataManager {
public:
    static PresentBoxDataManager* Instance();

    void SetPresentBoxInfoList(RecordList<PresentBoxInfo> list) { presentBoxInfoList = std::move(list); }
    const RecordList<PresentBoxInfo>& GetPresentBoxInfoList() const { return presentBoxInfoList; }

private:
    RecordList<PresentBoxInfo> presentBoxInfoList;
};
