#include "app/CommonServices.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/BackBtnMgr.h"
#include "ui/LoadingUIMgr.h"
#include "ui/ModelFactory.h"
#include "ui/SEManager.h"
#include "ui/SoundManager.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"

namespace {

// A root object made from its template, else a bare object with the component, kept across
// scene loads. Awake of T refuses a second instance.
template <class T>
void InstallFromTemplate(const char* path) {
    engine::GameObject* go = engine::Template::Instantiate(path);
    if (!go || !go->GetComponent<T>()) {
        if (go) engine::Object::Destroy(go);
        go = engine::GameObject::Create(T::StaticTypeName());
        go->AddComponent<T>();
    }
    engine::GameObject::DontDestroyOnLoad(go);
}

template <class T>
void InstallBare(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(go);
    go->AddComponent<T>();
}

}  // namespace

void InstallCommonServices() {
    RegisterUIComponents();

    if (!UIController::GetInstance()) InstallFromTemplate<UIController>("Templates/UI/UIRoot");
    if (!UIFactory::Exists()) InstallFromTemplate<UIFactory>("Templates/UI/UIFactory");
    if (!LoadingUIMgr::Instance()) InstallBare<LoadingUIMgr>("LoadingUIMgr");
    // Music first: the sound-effect channels take their volume from it.
    if (!SoundManager::Exists()) InstallBare<SoundManager>("SoundManager");
    if (!SEManager::Exists()) InstallBare<SEManager>("SEManager");
    if (!engine::EventSystem::current()) InstallBare<engine::EventSystem>("EventSystem");
    if (!ModelFactory::GetInstance()) InstallBare<ModelFactory>("ModelFactory");

    // Per scene: a fresh back-key stack with the key enabled.
    BackBtnMgr::Initialize();
}
