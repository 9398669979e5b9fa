#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector3.h"
#include "title/PlayerAvatarInfo.h"

class PlayerAvatarModel;

// Shows the player's avatar on a screen and, when asked, runs it to a target across a moving
// frame (the home map's content): the approach is smoothed relative to the frame, so scrolling
// carries the avatar along at once.
class PlayerViewController : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerViewController)
public:
    PlayerViewController() = default;
    PlayerViewController(const PlayerViewController& other)
        : Behaviour(other), prefPlayerAvatar(other.prefPlayerAvatar), IsMove(other.IsMove) {}

    // Template of the avatar object (carrying a PlayerAvatarModel); empty: a bare avatar.
    std::string prefPlayerAvatar;
    // Movement on or off.
    bool IsMove = false;

    FIELDS(prefPlayerAvatar, IsMove)

    void UpdateAvatar(const PlayerAvatarInfo& info);
    void RunToPosition(engine::Vector3 position) { m_Target = position; }
    void OffsetToPosition(engine::Vector3 position) { m_Offset = position; }
    static float LoopAngle(float f);

    PlayerAvatarModel* GetModel() const;
    const PlayerAvatarInfo* GetInfo() const { return m_HasInfo ? &m_Info : nullptr; }
    float GetAngleY() const { return m_AngleY; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    PlayerAvatarInfo m_Info;
    bool m_HasInfo = false;
    engine::Ref<engine::GameObject> m_ModelObject;
    engine::Vector3 m_Position;
    engine::Vector3 m_Offset;
    engine::Vector3 m_Target;
    float m_AngleY = 180.0f;
    bool m_IsFirst = true;
};
