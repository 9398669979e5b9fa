/*
 * Keeps the tutorial list it is handed and answers lookups by passing a match test to the shared
 * search helpers, with no index kept beside the list. Only the component registered as the
 * instance is carried across scenes.
 */
#include "data/TutorialDataManager.h"

#include <utility>

#include "engine/core/GameObject.h"

void TutorialDataManager::Awake() {
    SceneService::Awake();
    // The base Awake has to run first because it settles the registration; a duplicate is left out
    // here.
    if (IsRegisteredInstance()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void TutorialDataManager::OnDestroy() {
    SceneService::OnDestroy();
}

void TutorialDataManager::SetMasterInfoList(MasterList<TutorialDataMasterInfo> tutorialMasterInfoList) {
    m_TutorialMasterInfoList = std::move(tutorialMasterInfoList);
}

MasterRef<TutorialDataMasterInfo> TutorialDataManager::GetMasterInfoFromID(int tutorialID) const {
    return master::FindFirst(m_TutorialMasterInfoList,
                             [tutorialID](const TutorialDataMasterInfo& t) { return t.ID == tutorialID; });
}

std::vector<MasterRef<TutorialDataMasterInfo>> TutorialDataManager::GetMasterInfoAllFromQuestID(
    int questId) const {
    return master::FindAll(m_TutorialMasterInfoList,
                           [questId](const TutorialDataMasterInfo& t) { return t.QuestID == questId; });
}
