#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "frame/FSM.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
}  // namespace engine
class BattleMonsterMdl;
class UISetupObject;

// The raid boss window before the raid boss battle: the boss on the battle ground of the quest's
// motif, drawn into a 480x480 picture inside a window with its level and name; any button ends it.
class QuestUIMonsterDescription : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIMonsterDescription)
public:
    static constexpr int kTextureSize = 480;
    static constexpr float kWaitSec = 2.0f;
    // A model that neither loads nor fails within this long is given up.
    static constexpr float kModelWaitLimitSec = 30.0f;

    struct CameraParam {
        eMonsterModelCategory category = eMonsterModelCategory::Wolf;
        eMonsterModelGeneration generation = eMonsterModelGeneration::Adult;
        engine::Vector3 position;
        engine::Vector3 rotation;
        float fieldOfView = 40.0f;
    };

    std::string prefUIWindow = "Templates/Quest/Hud/RaidBossWindow";
    // Far from the quest map, so the map's camera never sees the boss.
    engine::Vector3 m_modelOriginPos{10000.0f, 0.0f, 10000.0f};
    std::vector<CameraParam> m_cameraParamList = DefaultCameraParams();
    float m_cameraDepth = 5.0f;
    engine::Vector3 m_monsterPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 m_monsterAngle{0.0f, 180.0f, 0.0f};

    QuestUIMonsterDescription();
    ~QuestUIMonsterDescription() override;

    void Init();
    bool IsEnd() const;
    void OnClick(const std::string& value);
    void InitModel();
    void RemoveModel();
    bool IsMonsterModelLoad() const;

    const std::shared_ptr<engine::RenderTexture>& TargetTexture() const { return m_RenderTexture; }
    engine::RawImage* RawImage() const { return m_RawImage.Get(); }
    engine::Camera* ModelCamera() const { return m_ModelCamera.Get(); }
    engine::GameObject* Window() const;
    bool IsModelFailed() const { return m_ModelFailed; }
    bool IsOpenState() const;

    static std::vector<CameraParam> DefaultCameraParams();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void State_Wait(FSM::Case c);
    void State_Open(FSM::Case c);
    void State_End(FSM::Case c);

    engine::Ref<engine::GameObject> m_ModelRoot;
    engine::Ref<engine::Camera> m_ModelCamera;
    std::unique_ptr<BattleMonsterMdl> m_MonsterModel;
    engine::Ref<UISetupObject> m_Setup;
    engine::Ref<engine::RawImage> m_RawImage;
    std::shared_ptr<engine::RenderTexture> m_RenderTexture;
    FSM m_FSM;
    bool m_Started = false;
    bool m_ModelFailed = false;
    float m_Sec = 0.0f;
    float m_WaitedSec = 0.0f;
};
