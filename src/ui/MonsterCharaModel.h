#pragma once

#include <string>

#include "data/MonsterEnums.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "ui/MonsterModelIDMasterInfo.h"

// The monster in 3D that every screen shows: downloads the model and the animator controller of a
// model id, builds the model under itself in the first frame both have arrived, keeps a round
// shadow under the hip and drives the animator through the motion states. Callers poll IsLoaded.
class MonsterCharaModel : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterCharaModel)
public:
    enum class MotionState : int {
        None = -1,
        Idle = 0,
        Move = 1,
        Damage = 2,
        Appear = 3,
        Attack = 4,
        Eat = 5,
        Touch = 6,
        Max = 7,
    };
    enum class MotionSubState_Idle : int {
        BattleNormal = 0,
        BattleBad = 1,
        QuestNormal = 2,
        QuestBuddy01 = 3,
        QuestBuddy02 = 4,
        HomeNormal = 5,
        Max = 6,
    };
    enum class MotionSubState_Move : int { Run = 0, Walk = 1, Max = 2 };
    enum class MotionSubState_Damage : int { Damage = 0, Avoid = 1, Dead = 2, Max = 3 };
    enum class MotionSubState_Appear : int { Appear = 0, Max = 1 };
    enum class MotionSubState_Attack : int { Attack01 = 0, Attack02 = 1, Attack03 = 2, Max = 3 };
    enum class MotionSubState_Eat : int {
        Favorite = 0,
        Like = 1,
        Neutral = 2,
        Dislike = 3,
        Hate = 4,
        Max = 5
    };
    enum class MotionSubState_Touch : int { Normal = 0, Good = 1, Bad = 2, Max = 3 };

    MonsterCharaModel() = default;
    MonsterCharaModel(const MonsterCharaModel& other);

    // The template of the round shadow (carrying a ShadowScaling).
    std::string shadowTemplate = "Templates/Model/Shadow";

    FIELDS(shadowTemplate)

    void Load(const MonsterModelIDMasterInfo& mdl_id);
    void Unload();
    bool IsLoaded() const { return static_cast<bool>(m_Model); }

    void SetVisible(bool flg);
    void SetShadowVisible(bool flg);
    bool IsVisible() const { return m_Visible; }
    bool IsShadowVisible() const { return m_ShadowVisible; }

    void ChangeMotion(int state, int sub_state);
    void ForcePlayMotion(const std::string& name);
    engine::AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    MotionState GetCurrentMotionState() const;
    bool IsAnimationInTransition() const;

    engine::Transform* GetShadowTransform() const;
    // The chest node, or the hip when the model has no chest.
    engine::Transform* GetChestTransform() const;
    engine::Transform* GetFeedTransform() const;

    engine::Animator* GetAnimator() const { return m_Animator.Get(); }
    engine::GameObject* GetModel() const { return m_Model.Get(); }
    int GetLoadIDModel() const { return m_LoadIDModel; }
    int GetLoadIDMotion() const { return m_LoadIDMotion; }

    static MotionSubState_Eat GetEatMotionSubStateOfFeedPreference(eMonsterFeedPreference preference);
    // The animator's hash of each state name, in MotionState order.
    static const int* StateTagHash();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void BuildModel();
    void ApplyVisible();
    void ApplyShadowVisible();

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::GameObject> m_Model;
    engine::Ref<engine::GameObject> m_Shadow;
    engine::Ref<engine::GameObject> m_Reference;
    engine::Ref<engine::GameObject> m_Chest;
    engine::Ref<engine::GameObject> m_Feed;
    int m_LoadIDModel = -1;
    int m_LoadIDMotion = -1;
    bool m_Visible = true;
    bool m_ShadowVisible = true;
};
