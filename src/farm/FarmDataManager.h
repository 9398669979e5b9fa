#pragma once

#include <memory>
#include <vector>

#include "data/MasterList.h"
#include "farm/FarmMasterInfo.h"

// The farm, farm rank and farm size masters, held for the whole run. Each setter keeps the very
// list it is given (none stays none) and each getter hands that list back.
class FarmDataManager {
public:
    static FarmDataManager* Instance();

    void SetFarmMasterInfoList(MasterList<FarmMasterInfo> list);
    void SetFarmRankMasterInfoList(MasterList<FarmRankMasterInfo> list);
    void SetFarmSizeMasterInfoList(MasterList<FarmSizeMasterInfo> list);

    const MasterList<FarmMasterInfo>& GetFarmMasterInfoList() const { return farmMasterInfoList; }
    const MasterList<FarmRankMasterInfo>& GetFarmRankMasterInfoList() const { return farmRankMasterInfoList; }
    const MasterList<FarmSizeMasterInfo>& GetFarmSizeMasterInfoList() const { return farmSizeMasterInfoList; }
    // Every farm of the area, in list order.
    std::vector<MasterRef<FarmMasterInfo>> GetFarmMasterInfoListWithAreaID(int areaID) const {
        return master::FindAll(farmMasterInfoList,
                               [areaID](const FarmMasterInfo& m) { return m.areaID == areaID; });
    }

private:
    FarmDataManager() = default;
    friend class ServiceRegistry;

    // Empty, not none, until the farm masters arrive: the farm screens list it from the start.
    MasterList<FarmMasterInfo> farmMasterInfoList =
        std::make_shared<std::vector<std::shared_ptr<FarmMasterInfo>>>();
    MasterList<FarmRankMasterInfo> farmRankMasterInfoList;
    MasterList<FarmSizeMasterInfo> farmSizeMasterInfoList;
};
