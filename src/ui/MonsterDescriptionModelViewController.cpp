/*
 * Puts one monster on a home stage and reveals it when both are ready. SetModelInfo comes first:
 * it records what to show, discards models that no longer match and stores a completion step.
 * LoadModel then places the camera and creates whatever is absent, and LateUpdate runs the stored
 * step once both are built. Monster and stage are tracked separately, so changing one keeps the
 * other.
 */
#include "ui/MonsterDescriptionModelViewController.h"

#include "engine/core/GameObject.h"
#include "ui/ModelFactory.h"

void MonsterDescriptionModelViewController::SetModelInfo(const MonsterModelIDMasterInfo& id,
                                                         MasterRef<MonsterDescriptionViewMasterInfo> view,
                                                         eHomeMapModelType type,
                                                         std::function<void()> onLoad) {
    // The flag makes the first call count as a change, even if the serial number equals that of
    // the default modelIDMast.
    if (!m_HasModelID || id.serialNumber != modelIDMast.serialNumber) {
        DestroyMonster();
        modelIDMast = id;
        m_HasModelID = true;
    }
    viewMast = std::move(view);
    // mapModelType starts at -1, which no stage type uses, so the first call always stores the
    // type.
    if (static_cast<int>(type) != mapModelType) {
        DestroyStage();
        mapModelType = static_cast<int>(type);
    }
    // The camera stays on only if the current stage was kept and is already built; otherwise the
    // step below turns it on.
    EnableCamera(IsMapModelLoaded());
    // Replaces a step still waiting from an earlier call, whose onLoad is then not run.
    onModelLoad = [this, onLoad = std::move(onLoad)] {
        EnableCamera(true);
        if (MonsterCharaModel* monster = monsterModel.Get()) {
            // Jumps straight into the home idle, then sets the parameters to match, all before the
            // monster becomes visible.
            monster->ForcePlayMotion("Home_Normal");
            monster->ChangeMotion(static_cast<int>(MonsterCharaModel::MotionState::Idle),
                                  static_cast<int>(MonsterCharaModel::MotionSubState_Idle::HomeNormal));
            monster->SetVisible(true);
        }
        if (onLoad) onLoad();
    };
}

void MonsterDescriptionModelViewController::LoadModel() {
    engine::Camera* camera = modelCamera.Get();
    if (camera && viewMast) {
        camera->transform()->SetLocalPosition(viewMast->GetCameraPosition());
        camera->transform()->SetLocalEulerAngles(viewMast->GetCameraRotation());
        camera->nearClipPlane = viewMast->nearClipPlane;
        camera->farClipPlane = viewMast->farClipPlane;
        camera->fieldOfView = viewMast->fieldOfView;
    }
    EnableCamera(IsMapModelLoaded());
    engine::Transform* root = modelRoot.Get();
    // Created only when absent, so a repeated call keeps the models and just applies the view
    // again.
    if (!mapModel) {
        if (MapModel* stage = ModelFactory::Instance()->MakeMapModel()) {
            // The type comes from SetModelInfo; without that call it would still be -1 and ask for
            // map 0. The stage is built without its light.
            stage->LoadHomeMap(static_cast<eHomeMapModelType>(mapModelType), camera, false);
            stage->transform()->SetParent(root, false);
            mapModel = stage;
        }
    }
    if (!monsterModel) {
        if (MonsterCharaModel* monster = ModelFactory::Instance()->MakeMonsterCharaModel()) {
            monster->Load(modelIDMast);
            // Hidden until the completion step shows it. The model is not built yet, but the flag
            // is remembered and applied when it is.
            monster->SetVisible(false);
            monster->transform()->SetParent(root, false);
            monsterModel = monster;
        }
    }
    if (MonsterCharaModel* monster = monsterModel.Get(); monster && viewMast) {
        monster->transform()->SetLocalPosition(viewMast->GetMonsterPosition());
        monster->transform()->SetLocalEulerAngles(viewMast->GetMonsterRotation());
        monster->transform()->SetLocalScale(viewMast->GetMonsterScale());
    }
}

void MonsterDescriptionModelViewController::UnloadModel() {
    DestroyMonster();
    DestroyStage();
    EnableCamera(false);
}

bool MonsterDescriptionModelViewController::IsModelExist() const {
    engine::Transform* root = modelRoot.Get();
    // Counts whatever is under modelRoot. Without a modelRoot this is false and the completion
    // step stays pending.
    return root && root->childCount() > 0;
}

bool MonsterDescriptionModelViewController::IsMapModelLoaded() const {
    MapModel* stage = mapModel.Get();
    return stage && stage->IsLoaded();
}

bool MonsterDescriptionModelViewController::IsMonsterModelLoaded() const {
    MonsterCharaModel* monster = monsterModel.Get();
    return monster && monster->IsLoaded();
}

void MonsterDescriptionModelViewController::ChangeMotion_Eat(
    MonsterCharaModel::MotionSubState_Eat sub_state) {
    if (MonsterCharaModel* monster = monsterModel.Get())
        monster->ChangeMotion(static_cast<int>(MonsterCharaModel::MotionState::Eat),
                              static_cast<int>(sub_state));
}

void MonsterDescriptionModelViewController::ChangeMotion_Touch(
    MonsterCharaModel::MotionSubState_Touch sub_state) {
    if (MonsterCharaModel* monster = monsterModel.Get())
        monster->ChangeMotion(static_cast<int>(MonsterCharaModel::MotionState::Touch),
                              static_cast<int>(sub_state));
}

bool MonsterDescriptionModelViewController::IsMotionEnd() {
    MonsterCharaModel* monster = monsterModel.Get();
    if (!monster) return false;
    const MonsterCharaModel::MotionState now = monster->GetCurrentMotionState();
    // True once per return to Idle: polled over Eat, Eat, Idle, Idle it gives false, false, true,
    // false. The starting value is Idle, so a monster that has only idled reports no end. Each
    // call updates the memory, so a second poller would miss the change.
    const bool ended = now == MonsterCharaModel::MotionState::Idle && prevMotionState != now;
    prevMotionState = now;
    return ended;
}

void MonsterDescriptionModelViewController::LateUpdate() {
    if (!onModelLoad || !IsModelExist() || !IsModelLoaded()) return;
    auto step = std::move(onModelLoad);
    // Emptied before the call, so the step can run SetModelInfo through onLoad and the new step it
    // stores is not overwritten.
    onModelLoad = nullptr;
    step();
}

void MonsterDescriptionModelViewController::OnDestroy() {
    // The preview's own downloads go with it; its objects go with its subtree.
    if (MonsterCharaModel* monster = monsterModel.Get()) monster->Unload();
}

void MonsterDescriptionModelViewController::DestroyMonster() {
    if (MonsterCharaModel* monster = monsterModel.Get()) {
        // MonsterCharaModel does not release its downloads on destruction, so it is told to here;
        // MapModel does so in its own OnDestroy.
        monster->Unload();
        engine::Object::Destroy(monster->gameObject());
    }
    monsterModel = nullptr;
}

void MonsterDescriptionModelViewController::DestroyStage() {
    if (MapModel* stage = mapModel.Get()) engine::Object::Destroy(stage->gameObject());
    mapModel = nullptr;
}

void MonsterDescriptionModelViewController::EnableCamera(bool enabled) {
    if (engine::Camera* camera = modelCamera.Get()) camera->SetEnabled(enabled);
}
