/*
 * Places the battle camera by splitting its pose over nested transforms: the rig carries the frame
 * of the current action, the holder the opening flight, and the camera itself the record picked
 * from a table. SetCameraOffset comes first in a framing, because it resets the holder and stores
 * the side by which SetCameraLocal mirrors the position. The UpdatePosition methods then pick a
 * record and hand it to SetCameraLocal. While the opening runs, Update rewrites the holder, so
 * StopStartAnimation has to come before another view is set.
 */
#include "battle/scene/BattleCamera.h"

#include <algorithm>
#include <cmath>

#include "battle/scene/BattleMonsterMdl.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace {

// The opening flights: from high behind the enemy party down to the command view, by name.
struct StartFlight {
    const char* name;
    engine::Vector3 from, to;
    engine::Vector3 angleFrom, angleTo;
};
// Update falls back to the first entry when the chosen name matches none, so the table must not
// become empty.
const StartFlight c_StartFlights[] = {
    {"battle_start_01", {0, 12, 70}, {0, 4, 16}, {20, 180, 0}, {8, 0, 0}},
    {"battle_start_02", {18, 8, 60}, {0, 4, 16}, {10, 200, 0}, {8, 0, 0}},
};

}  // namespace

BattleCamera::BattleCamera() {
    for (const auto& f : c_StartFlights) startCameraAnimationStateList.push_back(f.name);
    // Close-ups: in front of an enemy-side unit (its front faces -z), a little above, looking back
    // at it; the rig mirrors them for player-side units.
    MonsterInfoCameraMast info;
    // Stays set for the second record built from the same variable, so both act as fallbacks and
    // their category and generation are not compared.
    info.any = true;
    info.position = {0.0f, 1.4f, -4.5f};
    info.rotation = {10.0f, 0.0f, 0.0f};
    info.fieldOfView = 40.0f;
    monsterInfoCameraMastList.push_back(info);
    info.position = {1.3f, 1.3f, -4.0f};
    info.rotation = {8.0f, -15.0f, 0.0f};
    info.fieldOfView = 45.0f;
    skillCameraMastList.push_back(info);
    // One attacker and one target: from behind and beside the player-side unit, toward the pair.
    singleTargetCameraMastList.push_back({0, 0, 0, {-3.2f, 2.6f, -6.5f}, {14.0f, 22.0f, 0.0f}, 50.0f});
    singleTargetCameraMastList.push_back({2.0f, 0, 0, {-4.5f, 3.8f, -9.0f}, {16.0f, 22.0f, 0.0f}, 55.0f});
    // Groups: the target side from the other side's front.
    multiTargetCameraMastList.push_back({0, 0.0f, {0.0f, 5.0f, 14.0f}, {10.0f, 0.0f, 0.0f}, 45.0f});
    multiTargetCameraMastList.push_back({4, 0.0f, {0.0f, 6.0f, 12.0f}, {12.0f, 0.0f, 0.0f}, 55.0f});
    multiPlayerTargetCameraMastList.push_back({0, 0.0f, {0.0f, 5.0f, -14.0f}, {10.0f, 180.0f, 0.0f}, 45.0f});
    multiPlayerTargetCameraMastList.push_back({4, 0.0f, {0.0f, 6.0f, -12.0f}, {12.0f, 180.0f, 0.0f}, 55.0f});
    // A single record with minimums of zero serves a group of any size when a side acts on itself.
    multiEnemyFriendTargetCameraMastList.push_back(
        {0, 0.0f, {0.0f, 5.0f, 16.0f}, {10.0f, 0.0f, 0.0f}, 50.0f});
    multiPlayerFriendTargetCameraMastList.push_back(
        {0, 0.0f, {0.0f, 5.0f, -16.0f}, {10.0f, 180.0f, 0.0f}, 50.0f});
}

// The height difference is cut to a whole number before the test, so 1.2 and 1.9 count as equal
// (-0.7 becomes 0) and the stable sort leaves such records in table order.
bool BattleCamera::MultiTargetCameraMastLess(const MultiTargetCameraMast& x, const MultiTargetCameraMast& y) {
    if (x.minMonsterNum != y.minMonsterNum) return x.minMonsterNum < y.minMonsterNum;
    return static_cast<int>(x.minMonsterHeight - y.minMonsterHeight) * 100 < 0;
}

// Adding the component runs the constructor, so the tables and the default field of view are ready
// before the camera is set up from them.
BattleCamera* BattleCamera::Create(engine::GameObject* go) {
    auto* rig = go->AddComponent<BattleCamera>();
    engine::GameObject* holder = engine::GameObject::Create("holder", go->transform());
    engine::GameObject* camObj = engine::GameObject::Create("Camera", holder->transform());
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = false;
    cam->fieldOfView = rig->selectCameraFieldOfView;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 400.0f;
    cam->backgroundColor = engine::Color(0.05f, 0.06f, 0.1f, 1.0f);
    rig->m_Holder = holder;
    rig->m_battleCamera = cam;
    // Has to follow the assignment of m_battleCamera, as UpdateRect returns at once without a
    // camera; 1920 stands for the full screen height.
    rig->UpdateRect(1920.0f);
    return rig;
}

// The height is given in units of a 1920-high screen and cut to whole pixels. On a screen 1280
// pixels high, 1440 gives 1280 * 1440 / 1920 = 960 pixels, and the other 320 become the
// rectangle's y offset.
void BattleCamera::UpdateRect(float height) {
    engine::Camera* cam = m_battleCamera.Get();
    if (!cam) return;
    const float sw = static_cast<float>(engine::Screen::width());
    const float sh = static_cast<float>(engine::Screen::height());
    const float h = static_cast<float>(static_cast<int>(sh * height / 1920.0f));
    cam->SetPixelRect(engine::Rect(0.0f, sh - h, sw, h));
}

// Clears what the opening flight left in the holder, which would otherwise add to every later
// placement. The side stored here takes effect only at the next SetCameraLocal; a camera already
// placed is not moved over.
void BattleCamera::SetCameraOffset(engine::Vector3 position, engine::Vector3 angle, bool is_target_enemy) {
    if (m_Holder) {
        m_Holder->transform()->SetLocalPosition({0, 0, 0});
        m_Holder->transform()->SetLocalEulerAngles({0, 0, 0});
        m_Holder->transform()->SetLocalScale({1, 1, 1});
    }
    transform()->SetLocalPosition(position);
    transform()->SetLocalEulerAngles(angle);
    // The rig is mirrored in depth for a player-side target; the mirror is applied to the camera's
    // placement (SetCameraLocal) rather than as a negative scale, which would mirror the picture.
    transform()->SetLocalScale({1, 1, 1});
    m_isTargetEnemy = is_target_enemy;
}

// Mirroring in depth turns a yaw of y into 180 - y: the skill close-up's -15 becomes 195 for a
// player-side target. Pitch and roll stay as they are.
engine::Vector3 BattleCamera::ConvertCameraAngleForCurrentSetting(engine::Vector3 rotation) const {
    if (m_isTargetEnemy) return rotation;
    return {rotation.x, 180.0f - rotation.y, rotation.z};
}

// Only the position is mirrored here, so a z of -4.5 becomes 4.5 for a player-side target. The
// rotation is applied as given; the close-ups convert theirs beforehand, while the single and
// group framings pass the table's angles unchanged.
void BattleCamera::SetCameraLocal(engine::Vector3 position, engine::Vector3 rotation, float fov) {
    engine::Camera* cam = m_battleCamera.Get();
    if (!cam) return;
    if (!m_isTargetEnemy) position.z = -position.z;
    cam->transform()->SetLocalPosition(position);
    cam->transform()->SetLocalEulerAngles(rotation);
    cam->fieldOfView = fov;
}

// Passing true for the side keeps the given position unmirrored, so the returned value is the
// requested position, or a zero vector without a camera.
engine::Vector3 BattleCamera::UpdatePosition_Select(engine::Vector3 cameraPos, engine::Vector3 cameraAngle) {
    SetCameraOffset({0, 0, 0}, {0, 0, 0}, true);
    SetCameraLocal(cameraPos, cameraAngle, selectCameraFieldOfView);
    return m_battleCamera ? m_battleCamera->transform()->localPosition() : engine::Vector3();
}

// An exact match on category and generation wins wherever it stands in the list, which is why the
// search goes on after a fallback is found. Among several fallbacks the first counts. A null model
// can only get the fallback, and the result is null if the list has none.
const BattleCamera::MonsterInfoCameraMast* BattleCamera::FindMonsterInfoMast(
    const std::vector<MonsterInfoCameraMast>& list, const BattleMonsterMdl* p_mdl) const {
    const MonsterInfoCameraMast* fallback = nullptr;
    for (const auto& m : list) {
        if (p_mdl && !m.any && m.category == p_mdl->m_MdlID.monsterModelCategory &&
            m.generation == p_mdl->m_MdlID.generation)
            return &m;
        if (m.any && !fallback) fallback = &m;
    }
    return fallback;
}

// The side must already be set through SetCameraOffset, since both the angle and the position
// depend on it. Without a record the camera stays where it was.
void BattleCamera::UpdatePosition_MonsterInfo(const BattleMonsterMdl* p_mdl) {
    if (const auto* m = FindMonsterInfoMast(monsterInfoCameraMastList, p_mdl))
        SetCameraLocal(m->position, ConvertCameraAngleForCurrentSetting(m->rotation), m->fieldOfView);
}

void BattleCamera::UpdatePosition_BattleDemo_Skill(const BattleMonsterMdl* p_mdl) {
    if (const auto* m = FindMonsterInfoMast(skillCameraMastList, p_mdl))
        SetCameraLocal(m->position, ConvertCameraAngleForCurrentSetting(m->rotation), m->fieldOfView);
}

void BattleCamera::UpdatePosition_BattleDemo_SingleTarget(float offense_height, float defense_height,
                                                          float skill_range) {
    // The last record whose three minimums are all met wins, so the table has to run from the
    // loosest to the strictest. An attacker of height 2.5 passes both default records and gets the
    // farther view with 55 degrees; one of 1.5 gets the first.
    const SingleTargetCameraMast* pick = nullptr;
    for (const auto& m : singleTargetCameraMastList)
        if (offense_height >= m.minOffenseHeight && defense_height >= m.minDefenseHeight &&
            skill_range >= m.minSkillRange)
            pick = &m;
    if (pick) SetCameraLocal(pick->position, pick->rotation, pick->fieldOfView);
}

void BattleCamera::UpdatePosition_BattleDemo_MultiTarget(int monster_num, float max_monster_height,
                                                         bool is_monster_enemy, bool is_target_enemy) {
    // A copy is sorted, leaving the member tables in their own order. Attacker and target on the
    // same side select a friend table, otherwise the target's side decides.
    std::vector<MultiTargetCameraMast> list;
    if (is_monster_enemy == is_target_enemy)
        list =
            is_monster_enemy ? multiEnemyFriendTargetCameraMastList : multiPlayerFriendTargetCameraMastList;
    else
        list = is_target_enemy ? multiTargetCameraMastList : multiPlayerTargetCameraMastList;
    std::stable_sort(list.begin(), list.end(), MultiTargetCameraMastLess);
    const MultiTargetCameraMast* pick = nullptr;
    // After the sort the last match has the highest count that is still met: with the default
    // enemy table, three targets get the 45 degree view and four or more the 55 degree one.
    for (const auto& m : list)
        if (monster_num >= m.minMonsterNum && max_monster_height >= m.minMonsterHeight) pick = &m;
    if (pick) SetCameraLocal(pick->position, pick->rotation, pick->fieldOfView);
}

void BattleCamera::PlayStartAnimation() {
    SetCameraOffset({0, 0, 0}, {0, 0, 0}, true);
    if (m_battleCamera) {
        m_battleCamera->transform()->SetLocalPosition({0, 0, 0});
        m_battleCamera->transform()->SetLocalEulerAngles({0, 180, 0});
        m_battleCamera->transform()->SetLocalScale({1, 1, 1});
        m_battleCamera->fieldOfView = selectCameraFieldOfView;
    }
    m_StartState.clear();
    if (!startCameraAnimationStateList.empty())
        m_StartState = startCameraAnimationStateList[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(startCameraAnimationStateList.size())))];
    m_AnimatorEnabled = true;
    m_StartTime = 0.0f;
    // Puts the holder at the flight's first pose right away, so the camera is not left at the pose
    // set above until the next regular update.
    Update();
}

// Also false once the flight has been stopped, so it must be asked before StopStartAnimation.
// Until then the time keeps running and the view rests at the flight's end.
bool BattleCamera::IsStartAnimationEnd() const {
    return m_AnimatorEnabled && m_StartTime >= startAnimationLength;
}

// The holder keeps its last pose until SetCameraOffset resets it.
void BattleCamera::StopStartAnimation() {
    m_AnimatorEnabled = false;
}

void BattleCamera::Update() {
    if (!m_AnimatorEnabled || !m_Holder) return;
    const StartFlight* flight = &c_StartFlights[0];
    for (const auto& f : c_StartFlights)
        if (m_StartState == f.name) flight = &f;
    // The lower bound on the length prevents a division by zero, and the clamp holds the final
    // pose after the end.
    const float t = std::clamp(m_StartTime / std::max(startAnimationLength, 0.001f), 0.0f, 1.0f);
    // Eases in and out: a quarter of the way through the time, 0.25 * 0.25 * 2.5 gives only about
    // 0.16 of the path.
    const float e = t * t * (3.0f - 2.0f * t);
    // The camera looks back along -z (local yaw 180); the holder turns it toward the flight's angle.
    engine::Vector3 pos = flight->from + (flight->to - flight->from) * e;
    engine::Vector3 ang = flight->angleFrom + (flight->angleTo - flight->angleFrom) * e;
    m_Holder->transform()->SetLocalPosition(pos);
    m_Holder->transform()->SetLocalEulerAngles({ang.x, ang.y - 180.0f, ang.z});
    // Advanced after the pose is applied, so the first call shows the flight at time zero.
    m_StartTime += engine::Time::deltaTime();
}

engine::Vector3 BattleCamera::WorldToViewportPoint(engine::Vector3 position) const {
    return m_battleCamera ? m_battleCamera->WorldToViewportPoint(position) : engine::Vector3();
}

// Near and far are positive distances that must differ, as must the opposite edges. The view looks
// along -z: after the division by w, a depth of -near maps to -1 and -far to 1.
engine::Matrix4x4 BattleCamera::GetFrustumMatrix(float left, float right, float top, float bottom, float near,
                                                 float far) {
    engine::Matrix4x4 m;
    m(0, 0) = 2.0f * near / (right - left);
    m(0, 2) = (right + left) / (right - left);
    m(1, 1) = 2.0f * near / (top - bottom);
    m(1, 2) = (top + bottom) / (top - bottom);
    m(2, 2) = -(far + near) / (far - near);
    m(2, 3) = -2.0f * far * near / (far - near);
    m(3, 2) = -1.0f;
    return m;
}

// Takes the larger of the distances needed for height and width, so both fit. At 90 degrees and
// aspect 2, an 8 x 2 area needs 1 for its height and 2 for its width, giving 2.
float BattleCamera::CalcScreenDist(float ww, float hh, float aspect, float fovy) {
    const float t = std::tan(fovy * 0.5f * engine::Mathf::Deg2Rad);
    return std::max(hh * 0.5f / t, ww * 0.5f / (t * aspect));
}
