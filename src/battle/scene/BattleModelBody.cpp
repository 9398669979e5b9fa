/*
 * Draws a monster as plain coloured geometry and moves it by formula rather than by animation
 * clips. Build makes the figure, its shadow and its anchor nodes and has to come first: until then
 * Update does nothing and the node getters return null. ChangeMotion takes a state's length and
 * loop flag and restarts the clock, Update advances that clock, and ApplyPose turns the elapsed
 * fraction into position, angles and tint.
 */
#include "battle/scene/BattleModelBody.h"

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

struct MotionLength {
    float seconds;
    bool loop;
};

// States without a case, such as kAppear, kEat and kTouch, play once for one second. A looping
// state needs a length above zero, or the wrap in Update would never finish.
MotionLength LengthOf(int state, int sub_state) {
    switch (state) {
        case BattleModelBody::kIdle:
            return {1.0f, true};
        case BattleModelBody::kMove:
            return {0.8f, true};
        case BattleModelBody::kDamage:
            return sub_state == 2 ? MotionLength{0.8f, false} : MotionLength{0.5f, false};
        case BattleModelBody::kAttack:
            return sub_state == 1 ? MotionLength{1.2f, false} : MotionLength{1.0f, false};
        default:
            return {1.0f, false};
    }
}

// Two crossed quads from the ground up, lighter at the top, so the figure has a body from any side.
std::shared_ptr<engine::Mesh> FigureMesh(float w, float h, engine::Color c) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float x = w * 0.5f;
    // Channels are brightened and capped at 1: 0.4 becomes 0.64, while 0.8 would reach 1.18 and is
    // cut to 1.
    const engine::Color top(std::min(1.0f, c.r * 1.35f + 0.1f), std::min(1.0f, c.g * 1.35f + 0.1f),
                            std::min(1.0f, c.b * 1.35f + 0.1f), 1.0f);
    const engine::Vector3 v[] = {{-x, 0, 0}, {x, 0, 0}, {x, h, 0}, {-x, h, 0},
                                 {0, 0, -x}, {0, 0, x}, {0, h, x}, {0, h, -x}};
    for (int i = 0; i < 8; ++i) {
        mesh->vertices.push_back(v[i]);
        mesh->colors.push_back(v[i].y > 0 ? top : c);
    }
    // The front marker: a small dark face on the forward side.
    const float f = w * 0.18f;
    // The face sits at a quarter of the width in front of the first quad, so the two do not share
    // a plane; for w = 2 that is z = 0.5.
    const engine::Vector3 face[] = {{-f, h * 0.62f, x * 0.5f},
                                    {f, h * 0.62f, x * 0.5f},
                                    {f, h * 0.86f, x * 0.5f},
                                    {-f, h * 0.86f, x * 0.5f}};
    for (const auto& p : face) {
        mesh->vertices.push_back(p);
        mesh->colors.push_back(engine::Color(0.1f, 0.1f, 0.12f, 1.0f));
    }
    // Indices rely on the push order above: 0 to 3 and 4 to 7 are the body quads, 8 to 11 the
    // face.
    mesh->triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
    return mesh;
}

// A flattened fan, darker at the centre than at the rim, lifted 0.01 so that it does not coincide
// with the ground plane.
std::shared_ptr<engine::Mesh> ShadowMesh(float r) {
    auto mesh = std::make_shared<engine::Mesh>();
    const int n = 12;
    mesh->vertices.push_back({0, 0.01f, 0});
    mesh->colors.push_back(engine::Color(0, 0, 0, 0.45f));
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / n;
        mesh->vertices.push_back({std::cos(a) * r, 0.01f, std::sin(a) * r * 0.8f});
        mesh->colors.push_back(engine::Color(0, 0, 0, 0.1f));
    }
    // The modulo closes the ring: the last step, i = 11, joins vertices 0, 12 and 1.
    for (int i = 0; i < n; ++i) mesh->triangles.insert(mesh->triangles.end(), {0, 1 + i, 1 + (i + 1) % n});
    return mesh;
}

engine::Color ColorOf(const MonsterModelIDMasterInfo& id) {
    static const engine::Color c_Colors[] = {
        {0.55f, 0.55f, 0.6f}, {0.3f, 0.6f, 0.85f},   {0.7f, 0.5f, 0.3f},
        {0.5f, 0.35f, 0.25f}, {0.35f, 0.65f, 0.35f}, {0.8f, 0.3f, 0.25f},
        {0.75f, 0.6f, 0.4f},  {0.85f, 0.5f, 0.7f},   {0.45f, 0.4f, 0.6f},
    };
    const int k = static_cast<int>(id.monsterModelCategory);
    // A category outside the table takes the first colour instead of reading past the end.
    engine::Color c = c_Colors[(k >= 0 && k < 9) ? k : 0];
    // A child is blended 15 percent towards white, so a channel of 0.3 becomes 0.405.
    if (id.generation == eMonsterModelGeneration::Child)
        c = engine::Color(c.r * 0.85f + 0.15f, c.g * 0.85f + 0.15f, c.b * 0.85f + 0.15f);
    return c;
}

}  // namespace

void BattleModelBody::Build(const MonsterModelIDMasterInfo& mdl_id, float width, float height) {
    m_Width = width > 0.0f ? width : 1.0f;
    m_Height = height > 0.0f ? height : 1.0f;
    m_Color = ColorOf(mdl_id);
    engine::GameObject* figure = engine::GameObject::Create("figure", transform());
    figure->AddComponent<engine::MeshFilter>()->mesh = FigureMesh(m_Width, m_Height, m_Color);
    auto* renderer = figure->AddComponent<engine::MeshRenderer>();
    // The figure gets a material of its own because ApplyPose writes the tint into it; a shared
    // one would recolour other figures too.
    renderer->material = std::make_shared<engine::Material>();
    m_Figure = figure;
    m_FigureRenderer = renderer;
    // The shadow hangs from this object, not from the figure, so it stays on the ground while the
    // figure hops, lunges or topples.
    engine::GameObject* shadow = engine::GameObject::Create("shadow", transform());
    shadow->AddComponent<engine::MeshFilter>()->mesh = ShadowMesh(m_Width * 0.6f);
    shadow->AddComponent<engine::MeshRenderer>()->sortingOrder = -1;
    m_Shadow = shadow;
    // Chest and mouth are children of the figure and therefore follow its pose.
    engine::GameObject* chest = engine::GameObject::Create("chest", figure->transform());
    chest->transform()->SetLocalPosition({0, m_Height * 0.6f, 0});
    m_Chest = chest;
    engine::GameObject* mouth = engine::GameObject::Create("mouth", figure->transform());
    mouth->transform()->SetLocalPosition({0, m_Height * 0.75f, m_Width * 0.5f});
    m_Mouth = mouth;
    m_Loaded = true;
    ChangeMotion(kIdle, 0);
}

void BattleModelBody::ChangeMotion(int state, int sub_state) {
    m_State = state;
    m_SubState = sub_state;
    const MotionLength len = LengthOf(state, sub_state);
    m_Length = len.seconds;
    m_Loop = len.loop;
    // Asking for the state already playing also restarts it, and the pose is applied at once
    // rather than at the next Update.
    m_Time = 0.0f;
    ApplyPose();
}

void BattleModelBody::Update() {
    if (!m_Loaded) return;
    m_Time += engine::Time::deltaTime();
    // Subtracting whole lengths keeps the remainder: in a 0.8 second loop, 0.84 becomes 0.04. A
    // long frame may take several rounds.
    if (m_Loop) {
        while (m_Time >= m_Length) m_Time -= m_Length;
    } else if (m_Time > m_Length) {
        m_Time = m_Length;  // a played motion holds its last pose
    }
    ApplyPose();
}

void BattleModelBody::ApplyPose() {
    if (!m_Figure) return;
    const float t = m_Length > 0.0f ? std::min(m_Time / m_Length, 1.0f) : 1.0f;
    const float pi = 3.14159265f;
    engine::Vector3 pos;
    engine::Vector3 ang;
    engine::Color tint(1, 1, 1, 1);
    // Poses are computed from t alone and start from zero offsets and a white tint, so nothing of
    // the previous state lingers.
    switch (m_State) {
        case kIdle:
            pos.y = std::sin(t * 2.0f * pi) * m_Height * 0.03f;
            if (m_SubState == 1) tint = engine::Color(0.7f, 0.55f, 0.85f, 1.0f);
            break;
        case kMove:
            pos.y = std::fabs(std::sin(t * 2.0f * pi)) * m_Height * 0.08f;
            break;
        case kAttack:
            // The lunge is out and back by t = 0.625, and the figure stands still for the rest of
            // the motion.
            pos.z = std::sin(std::min(t * 1.6f, 1.0f) * pi) * m_Width * 0.6f;
            ang.x = std::sin(std::min(t * 1.6f, 1.0f) * pi) * 15.0f;
            break;
        case kDamage:
            if (m_SubState == 2) {
                // The fall reaches 90 degrees at two thirds of the motion and stays there, since t
                // then holds at 1.
                ang.z = 90.0f * std::min(t * 1.5f, 1.0f);
                tint = engine::Color(0.45f, 0.45f, 0.45f, 1.0f);
            } else if (m_SubState == 1) {
                pos.x = std::sin(t * pi) * m_Width * 0.5f;
            } else {
                // Three side-to-side shakes that shrink to nothing while the reddish tint fades
                // back to white.
                pos.x = std::sin(t * 6.0f * pi) * m_Width * 0.08f * (1.0f - t);
                tint = engine::Color(1.0f, 0.55f + 0.45f * t, 0.55f + 0.45f * t, 1.0f);
            }
            break;
        case kEat:
            pos.y = std::fabs(std::sin(t * 3.0f * pi)) * m_Height * 0.1f;
            break;
        default:
            break;
    }
    m_Figure->transform()->SetLocalPosition(pos);
    m_Figure->transform()->SetLocalEulerAngles(ang);
    if (m_FigureRenderer && m_FigureRenderer->material) m_FigureRenderer->material->color = tint;
}

void BattleModelBody::SetVisible(bool flg) {
    m_Visible = flg;
    if (m_Figure) m_Figure->SetActive(flg);
    // The shadow needs both flags, so showing the model again does not bring back a shadow that
    // was switched off separately.
    if (m_Shadow) m_Shadow->SetActive(flg && m_ShadowVisible);
}

void BattleModelBody::SetShadowVisible(bool flg) {
    m_ShadowVisible = flg;
    if (m_Shadow) m_Shadow->SetActive(m_Visible && flg);
}

engine::Transform* BattleModelBody::GetShadowTransform() const {
    return m_Shadow ? m_Shadow->transform() : nullptr;
}

engine::Transform* BattleModelBody::GetChestTransform() const {
    return m_Chest ? m_Chest->transform() : nullptr;
}

engine::Transform* BattleModelBody::FindNode(const std::string& name) const {
    if (!m_Figure) return nullptr;
    if (engine::Transform* t = m_Figure->transform()->FindDeep(name)) return t;
    // Every breath node of the model masters is the figure's mouth.
    return m_Mouth ? m_Mouth->transform() : nullptr;
}
