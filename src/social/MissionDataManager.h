#pragma once

#include <vector>

#include "data/MasterIndex.h"
#include "data/MasterList.h"
#include "social/MissionMasterInfo.h"

// The mission and mission target masters of the Mission master set, held for the whole run. Each
// setter keeps the very list it is given (none stays none) and each getter hands that list back.
class MissionDataManager {
public:
    static MissionDataManager* Instance();

    void SetMissionTargetMasterInfoList(MasterList<MissionTargetMasterInfo> list);
    void SetMissionTargetRangeGuideMasterInfoList(MasterList<MissionTargetRangeGuideMasterInfo> list);
    void SetMissionTargetValueGuideMasterInfoList(MasterList<MissionTargetValueGuideMasterInfo> list);
    void SetMissionMasterInfoList(MasterList<MissionMasterInfo> list);
    void SetMissionUnlockConditionMasterInfoList(MasterList<MissionUnlockConditionMasterInfo> list);

    const MasterList<MissionTargetMasterInfo>& GetMissionTargetMasterInfoList() const {
        return missionTargetMasterInfoList;
    }
    const MasterList<MissionTargetRangeGuideMasterInfo>& GetMissionTargetRangeGuideMasterInfoList() const {
        return missionTargetRangeGuideMasterInfoList;
    }
    const MasterList<MissionTargetValueGuideMasterInfo>& GetMissionTargetValueGuideMasterInfoList() const {
        return missionTargetValueGuideMasterInfoList;
    }
    // None before the master data is loaded.
    const MasterList<MissionMasterInfo>& GetMissionMasterInfoList() const { return missionMasterInfoList; }
    const MasterList<MissionUnlockConditionMasterInfo>& GetMissionUnlockConditionMasterInfoList() const {
        return missionUnlockConditionMasterInfoList;
    }

    // The unlock rows of one mission, in master order.
    std::vector<MasterRef<MissionUnlockConditionMasterInfo>> GetMissionUnlockConditionMasterInfoList(
        int missionID) const;

private:
    MissionDataManager() = default;
    friend class ServiceRegistry;

    MasterList<MissionTargetMasterInfo> missionTargetMasterInfoList;
    MasterList<MissionTargetRangeGuideMasterInfo> missionTargetRangeGuideMasterInfoList;
    MasterList<MissionTargetValueGuideMasterInfo> missionTargetValueGuideMasterInfoList;
    MasterList<MissionMasterInfo> missionMasterInfoList;
    MasterList<MissionUnlockConditionMasterInfo> missionUnlockConditionMasterInfoList;

    MasterIndex<MissionUnlockConditionMasterInfo, int> m_UnlockConditionIndex{
        [](const MissionUnlockConditionMasterInfo& r) { return r.missionID; }};
};
