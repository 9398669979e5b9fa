#pragma once

#include <vector>

#include "data/MasterList.h"
#include "data/TutorialDataMasterInfo.h"
#include "frame/SceneService.h"

// Holds the tutorial masters. A component on an object of its own that survives scene changes;
// the first one created is the instance and a later one destroys its own object.
class TutorialDataManager : public SceneService<TutorialDataManager> {
    ENGINE_COMPONENT_NOCOPY(TutorialDataManager)
public:
    // Instance(): made on a new object named "TutorialDataManager" when there is none.

    // Keeps the very list it is given; none stays none.
    void SetMasterInfoList(MasterList<TutorialDataMasterInfo> tutorialMasterInfoList);
    const MasterList<TutorialDataMasterInfo>& GetMasterInfo() const { return m_TutorialMasterInfoList; }

    // The first entry with the id, or none.
    MasterRef<TutorialDataMasterInfo> GetMasterInfoFromID(int tutorialID) const;
    // Every entry of the quest, in list order.
    std::vector<MasterRef<TutorialDataMasterInfo>> GetMasterInfoAllFromQuestID(int questId) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    MasterList<TutorialDataMasterInfo> m_TutorialMasterInfoList;
};
