/*
 * Creates models from templates and keeps one shared factory object alive. The public Make methods
 * differ only in component type and template path and share one helper, which makes sure the
 * component types are registered before a template is instantiated. The shared pointer is set in
 * Awake and cleared in OnDestroy, so Instance depends on those two.
 */
#include "ui/ModelFactory.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/AdjustImageUV.h"
#include "ui/Billboard.h"
#include "ui/FeedModel.h"
#include "ui/MapModel.h"
#include "ui/MayaCameraConverter.h"
#include "ui/MonsterCharaModel.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/QuestRT.h"
#include "ui/RenderSetting.h"
#include "ui/ShadowScaling.h"
#include "ui/SkyRotate.h"
#include "ui/TimerDestroy.h"

void RegisterModelComponents() {
    // Both Awake and Make call this, so the flag keeps the registrations to one run.
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    engine::ComponentRegistry::Register<MonsterCharaModel>();
    engine::ComponentRegistry::Register<ShadowScaling>();
    engine::ComponentRegistry::Register<MapModel>();
    engine::ComponentRegistry::Register<FeedModel>();
    engine::ComponentRegistry::Register<RenderSetting>();
    engine::ComponentRegistry::Register<Billboard>();
    engine::ComponentRegistry::Register<SkyRotate>();
    engine::ComponentRegistry::Register<TimerDestroy>();
    engine::ComponentRegistry::Register<MayaCameraConverter>();
    engine::ComponentRegistry::Register<AdjustImageUV>();
    engine::ComponentRegistry::Register<MonsterDescriptionModelViewController>();
    engine::ComponentRegistry::Register<QuestRT>();
}

namespace {

template <class T>
T* Make(const std::string& path) {
    RegisterModelComponents();
    engine::GameObject* copy = engine::Template::Instantiate(path, nullptr);
    if (!copy) return nullptr;
    T* component = copy->GetComponent<T>();
    // The template exists but lacks the expected component; callers get null, just as for a
    // template that could not be instantiated.
    if (!component) engine::Log::Error("ModelFactory: " + path + " carries no " + T::StaticTypeName());
    return component;
}

}  // namespace

ModelFactory* ModelFactory::Instance() {
    if (ModelFactory* f = instance.Get()) return f;
    engine::GameObject* go = engine::GameObject::Create("ModelFactory");
    go->AddComponent<ModelFactory>();
    // Awake stores the pointer, so it has to run within AddComponent for this to return the new
    // factory.
    return instance.Get();
}

void ModelFactory::Awake() {
    // A second factory removes itself and leaves the first in place.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    RegisterModelComponents();
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ModelFactory::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the factory that is still in use.
    if (instance.Get() == this) instance = nullptr;
}

MonsterCharaModel* ModelFactory::MakeMonsterCharaModel() {
    return Make<MonsterCharaModel>(monsterModelTemplate);
}

MapModel* ModelFactory::MakeMapModel() {
    return Make<MapModel>(mapModelTemplate);
}

FeedModel* ModelFactory::MakeFeedModel() {
    return Make<FeedModel>(feedModelTemplate);
}
