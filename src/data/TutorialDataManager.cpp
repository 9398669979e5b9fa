#include "data/TutorialDataManager.h"

#include <utility>

#include "engine/core/GameObject.h"

TutorialDataManager* TutorialDataManager::Instance() {
    if (TutorialDataManager* current = instance.Get()) return current;
    engine::GameObject* go = engine::GameObject::Create("TutorialDataManager");
    TutorialDataManager* created = go->AddComponent<TutorialDataManager>();
    instance = created;
    return created;
}

void TutorialDataManager::Awake() {
    if (!instance) {
        instance = this;
        engine::GameObject::DontDestroyOnLoad(gameObject());
    } else if (instance.Get() != this) {
        engine::Object::Destroy(gameObject());
    }
}

void TutorialDataManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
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
