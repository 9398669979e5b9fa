#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace engine {
class Camera;
}
class BattleMonsterMdl;

// The battle's camera rig: the opening flight, the command view, the inspection and skill
// close-ups by model kind, and the single and group framings of an action, each from a table of
// camera records. The rig object carries this component; below it a holder object (moved by the
// opening) and below that the camera.
class BattleCamera : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleCamera)
public:
    struct MonsterInfoCameraMast {
        eMonsterModelCategory category = eMonsterModelCategory::Wolf;
        eMonsterModelGeneration generation = eMonsterModelGeneration::Adult;
        engine::Vector3 position;
        engine::Vector3 rotation;
        float fieldOfView = 45.0f;
        // Matches every category and generation (the table's last resort).
        bool any = false;
    };
    struct SingleTargetCameraMast {
        float minOffenseHeight = 0.0f;
        float minDefenseHeight = 0.0f;
        float minSkillRange = 0.0f;
        engine::Vector3 position;
        engine::Vector3 rotation;
        float fieldOfView = 45.0f;
    };
    struct MultiTargetCameraMast {
        int minMonsterNum = 0;
        float minMonsterHeight = 0.0f;
        engine::Vector3 position;
        engine::Vector3 rotation;
        float fieldOfView = 45.0f;
    };
    // By count, then by height in whole units.
    static bool MultiTargetCameraMastLess(const MultiTargetCameraMast& x, const MultiTargetCameraMast& y);

    BattleCamera();

    std::vector<std::string> startCameraAnimationStateList;
    std::vector<MonsterInfoCameraMast> monsterInfoCameraMastList;
    std::vector<MonsterInfoCameraMast> skillCameraMastList;
    std::vector<SingleTargetCameraMast> singleTargetCameraMastList;
    std::vector<MultiTargetCameraMast> multiTargetCameraMastList;
    std::vector<MultiTargetCameraMast> multiPlayerTargetCameraMastList;
    std::vector<MultiTargetCameraMast> multiEnemyFriendTargetCameraMastList;
    std::vector<MultiTargetCameraMast> multiPlayerFriendTargetCameraMastList;
    float selectCameraFieldOfView = 45.0f;
    // Length of the opening flight in seconds of scaled time.
    float startAnimationLength = 1.5f;

    void UpdateRect(float height);
    void SetCameraOffset(engine::Vector3 position, engine::Vector3 angle, bool is_target_enemy);
    engine::Vector3 ConvertCameraAngleForCurrentSetting(engine::Vector3 rotation) const;
    engine::Vector3 UpdatePosition_Select(engine::Vector3 cameraPos, engine::Vector3 cameraAngle);
    void UpdatePosition_MonsterInfo(const BattleMonsterMdl* p_mdl);
    void UpdatePosition_BattleDemo_Skill(const BattleMonsterMdl* p_mdl);
    void UpdatePosition_BattleDemo_SingleTarget(float offense_height, float defense_height,
                                                float skill_range);
    void UpdatePosition_BattleDemo_MultiTarget(int monster_num, float max_monster_height,
                                               bool is_monster_enemy, bool is_target_enemy);
    void PlayStartAnimation();
    bool IsStartAnimationEnd() const;
    void StopStartAnimation();
    engine::Vector3 WorldToViewportPoint(engine::Vector3 position) const;

    // The off-centre perspective matrix of these clip planes.
    static engine::Matrix4x4 GetFrustumMatrix(float left, float right, float top, float bottom, float near,
                                              float far);
    // The camera distance at which a ww x hh area fills a view of this aspect and vertical field
    // of view (degrees, as the camera's).
    static float CalcScreenDist(float ww, float hh, float aspect, float fovy);

    engine::Camera* GetCamera() const { return m_battleCamera.Get(); }
    bool IsTargetEnemy() const { return m_isTargetEnemy; }
    const std::string& GetStartAnimationState() const { return m_StartState; }

    // Builds the rig (holder and camera) under `go` and the default camera tables.
    static BattleCamera* Create(engine::GameObject* go);

protected:
    void Update() override;

private:
    void SetCameraLocal(engine::Vector3 position, engine::Vector3 rotation, float fov);
    const MonsterInfoCameraMast* FindMonsterInfoMast(const std::vector<MonsterInfoCameraMast>& list,
                                                     const BattleMonsterMdl* p_mdl) const;

    engine::Ref<engine::Camera> m_battleCamera;
    engine::Ref<engine::GameObject> m_Holder;
    bool m_isTargetEnemy = true;
    bool m_AnimatorEnabled = false;
    float m_StartTime = 0.0f;
    std::string m_StartState;
};
