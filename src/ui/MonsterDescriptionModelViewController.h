#pragma once

#include <functional>

#include "data/MasterList.h"
#include "data/MonsterModelMasterInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "ui/MapModel.h"
#include "ui/MonsterCharaModel.h"
#include "ui/MonsterModelIDMasterInfo.h"

// The 3D preview of one monster on a home stage, filmed by a camera of its own that the view master
// of the model's kind places. Shows the monster idling once stage and monster are both built.
class MonsterDescriptionModelViewController : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterDescriptionModelViewController)
public:
    MonsterDescriptionModelViewController() = default;
    MonsterDescriptionModelViewController(const MonsterDescriptionModelViewController& other)
        : engine::Behaviour(other),
          modelCamera(other.modelCamera),
          modelRoot(other.modelRoot),
          EffectRoot(other.EffectRoot) {}

    engine::Ref<engine::Camera> modelCamera;
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Transform> EffectRoot;

    FIELDS(modelCamera, modelRoot, EffectRoot)

    MonsterModelIDMasterInfo modelIDMast;

    void SetModelInfo(const MonsterModelIDMasterInfo& modelIDMast,
                      MasterRef<MonsterDescriptionViewMasterInfo> viewMast, eHomeMapModelType mapModelType,
                      std::function<void()> onModelLoad);
    void LoadModel();
    void UnloadModel();
    bool IsModelExist() const;
    bool IsModelLoaded() const { return IsMapModelLoaded() && IsMonsterModelLoaded(); }
    bool IsMapModelLoaded() const;
    bool IsMonsterModelLoaded() const;
    void ChangeMotion_Eat(MonsterCharaModel::MotionSubState_Eat sub_state);
    void ChangeMotion_Touch(MonsterCharaModel::MotionSubState_Touch sub_state);
    bool IsMotionEnd();

    MapModel* GetMapModel() const { return mapModel.Get(); }
    MonsterCharaModel* GetMonsterModel() const { return monsterModel.Get(); }
    bool HasPendingLoadStep() const { return static_cast<bool>(onModelLoad); }

protected:
    // After every update, so the step runs in the very frame the last of the two is built.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void DestroyMonster();
    void DestroyStage();
    void EnableCamera(bool enabled);

    MasterRef<MonsterDescriptionViewMasterInfo> viewMast;
    int mapModelType = -1;
    std::function<void()> onModelLoad;
    engine::Ref<MapModel> mapModel;
    engine::Ref<MonsterCharaModel> monsterModel;
    MonsterCharaModel::MotionState prevMotionState = MonsterCharaModel::MotionState::Idle;
    bool m_HasModelID = false;
};
