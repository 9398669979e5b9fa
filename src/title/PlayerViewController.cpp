/*
 * Creates the avatar object in Awake, loads a look into its model, and in LateUpdate moves, turns
 * and animates it. RunToPosition and OffsetToPosition only store values, which take effect at the
 * next LateUpdate with IsMove on.
 */
#include "title/PlayerViewController.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "title/PlayerAvatarModel.h"

void PlayerViewController::Awake() {
    engine::GameObject* avatar =
        prefPlayerAvatar.empty() ? nullptr : engine::Template::Instantiate(prefPlayerAvatar, transform());
    if (!avatar) {
        avatar = engine::GameObject::Create("PlayerAvatar", transform());
        avatar->AddComponent<PlayerAvatarModel>();
    }
    avatar->transform()->SetLocalPosition({0, 0, 0});
    avatar->transform()->SetLocalRotation(engine::Quaternion::identity);
    m_ModelObject = avatar;
    m_Position = transform()->position();
    m_Offset = m_Target = {0, 0, 0};
    m_AngleY = 180.0f;
}

void PlayerViewController::Start() {
    // A look given through UpdateAvatar before Start stays; the default male is loaded only
    // without one.
    if (m_HasInfo) return;
    PlayerAvatarInfo look;
    look.Set(eGender::Male, 0, -1, -1, 0, 0, 0, -1, engine::Color::white, engine::Color::white,
             engine::Color::white);
    if (PlayerAvatarModel* model = GetModel()) model->Load(look, nullptr, AssetBundleMgr::eMapType::Quest);
}

PlayerAvatarModel* PlayerViewController::GetModel() const {
    engine::GameObject* go = m_ModelObject.Get();
    return go ? go->GetComponent<PlayerAvatarModel>() : nullptr;
}

void PlayerViewController::UpdateAvatar(const PlayerAvatarInfo& info) {
    m_Info = info;
    m_HasInfo = true;
    if (PlayerAvatarModel* model = GetModel()) model->Load(info, nullptr, AssetBundleMgr::eMapType::Quest);
}

// Corrects by one turn at most: 190 becomes -170. That suffices for the difference of two angles
// within ±180.
float PlayerViewController::LoopAngle(float f) {
    if (f < -180.0f) return f + 360.0f;
    if (f > 180.0f) return f - 360.0f;
    return f;
}

void PlayerViewController::LateUpdate() {
    if (!IsMove) return;
    float t = 0.2f;
    if (m_IsFirst) {
        // The first moving frame covers the whole distance, so the avatar appears at its target
        // instead of sliding in.
        t = 1.0f;
        m_IsFirst = false;
    }
    const engine::Vector3 goal = m_Target - m_Offset;
    // Each later frame closes a fifth of the gap: 100 leaves 80, then 64.
    m_Position = m_Position + (goal - m_Position) * t;
    transform()->SetPosition(m_Position + m_Offset);
    const engine::Vector3 d = m_Target - transform()->position();
    PlayerAvatarModel* model = GetModel();
    float wanted = 180.0f;
    // The squared length is compared, so the avatar counts as arrived within about 0.03 units.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 0.001f) {
        if (model) {
            model->ChangeMotion(PlayerAvatarModel::Motion::Idle);
            model->SetMotionSpeed(1.0f);
        }
    } else {
        if (model) {
            model->ChangeMotion(PlayerAvatarModel::Motion::Run);
            model->SetMotionSpeed(2.0f);
        }
        // With x first, the angle is measured from +y: a target straight along +x gives 90, one
        // along -y gives 180.
        wanted = std::atan2(d.x, d.y) * 57.29578f;
    }
    const float diff = LoopAngle(wanted - m_AngleY);
    // Turns half of the shorter way: from 170 to -170 the difference -340 wraps to 20, so the
    // angle becomes 180.
    m_AngleY = LoopAngle(m_AngleY + diff * 0.5f);
    if (engine::GameObject* go = m_ModelObject.Get())
        go->transform()->SetLocalRotation(engine::Quaternion::Euler({0, m_AngleY, 0}));
}
