#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace engine {
class MeshRenderer;
}

// The animated body of a battle model: motion states with their lengths and loop flags, the
// current state's normalized time, shadow, chest and head points. It stands in for the downloaded
// monster model with a coloured figure sized by the model master, so that battles stage the same
// timings the model's motions give.
class BattleModelBody : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleModelBody)
public:
    // Motion states (as the monster model numbers them).
    static constexpr int kIdle = 0, kMove = 1, kDamage = 2, kAppear = 3, kAttack = 4, kEat = 5, kTouch = 6;

    BattleModelBody() = default;

    // Builds the figure: width and height in world units, coloured after the model kind.
    void Build(const MonsterModelIDMasterInfo& mdl_id, float width, float height);
    bool IsLoaded() const { return m_Loaded; }

    void ChangeMotion(int state, int sub_state);
    int GetState() const { return m_State; }
    int GetSubState() const { return m_SubState; }
    // Length in seconds, speed, loop flag and normalized time of the current state.
    float GetLength() const { return m_Length; }
    float GetSpeed() const { return 1.0f; }
    bool IsLoop() const { return m_Loop; }
    float GetNormalizedTime() const { return m_Length > 0.0f ? m_Time / m_Length : 0.0f; }
    bool IsInTransition() const { return false; }

    void SetVisible(bool flg);
    void SetShadowVisible(bool flg);
    bool IsVisible() const { return m_Visible; }

    engine::Transform* GetShadowTransform() const;
    engine::Transform* GetChestTransform() const;
    engine::Transform* FindNode(const std::string& name) const;

protected:
    void Update() override;

private:
    void ApplyPose();

    bool m_Loaded = false;
    int m_State = kIdle;
    int m_SubState = 0;
    float m_Length = 1.0f;
    bool m_Loop = true;
    float m_Time = 0.0f;
    bool m_Visible = true;
    bool m_ShadowVisible = true;
    float m_Width = 1.0f, m_Height = 1.0f;
    engine::Color m_Color;
    engine::Ref<engine::GameObject> m_Figure;
    engine::Ref<engine::MeshRenderer> m_FigureRenderer;
    engine::Ref<engine::GameObject> m_Shadow;
    engine::Ref<engine::GameObject> m_Chest;
    engine::Ref<engine::GameObject> m_Mouth;
};
