/*
 * Runs a panel for loading a quest view with a chosen map and monster, and a touch camera that
 * orbits and zooms. The load button stores the monster choice and sets m_State to Init; Update
 * then moves through Loading and Setting back to Wait, at most one state per frame. The panel is
 * drawn only in Wait, so its choices cannot change during a load. The camera keeps an unrotated
 * offset and two angles, from which it derives its position after each drag or pinch.
 */
#include "devtools/QuestRTViewer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "devtools/DebugGUI.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "quest/runtime/QuestCamera.h"
#include "ui/MonsterCharaModel.h"

namespace {

// Checks the view's four loads and, when it has a monster, that model's two. A negative id is
// passed over and never handed to isError.
bool LoadFailed(const QuestRT& rt) {
    for (int id : {rt.GetLoadID_BG(), rt.GetLoadID_Anim_Cam(), rt.GetLoadID_Anim_Path_Ms(),
                   rt.GetLoadID_Anim_Path_Pl()})
        if (id >= 0 && AssetBundleMgr::isError(id)) return true;
    if (const MonsterCharaModel* buddy = rt.GetMonster())
        for (int id : {buddy->GetLoadIDModel(), buddy->GetLoadIDMotion()})
            if (id >= 0 && AssetBundleMgr::isError(id)) return true;
    return false;
}

}  // namespace

void QuestRTViewer::Start() {
    if (engine::Camera* camera = BottomCam.Get())
        if (QuestCamera* quest = camera->GetComponent<QuestCamera>()) quest->Init({0.0f, 0.0f, 0.0f}, 0.25f);
}

void QuestRTViewer::Update() {
    switch (m_State) {
        case eState::Init: {
            // The old view is destroyed at once, before the new one is instantiated, so the two
            // never exist side by side. The reference is then cleared, and it stays null if the
            // template yields no QuestRT.
            if (QuestRT* old = m_QuestRT.Get()) engine::Object::DestroyImmediate(old->gameObject());
            m_QuestRT = nullptr;
            engine::GameObject* view = engine::Template::Instantiate(viewTemplate, transform());
            m_QuestRT = view ? view->GetComponent<QuestRT>() : nullptr;
            if (QuestRT* rt = m_QuestRT.Get())
                rt->Init(BottomCam.Get(), m_MapID, m_MonsterInfo.serialNumber,
                         static_cast<AssetBundleMgr::eMapType>(m_MapType));
            m_State = eState::Loading;
            break;
        }
        case eState::Loading:
            // A view that cannot finish (no template, a download that failed) ends the wait too,
            // or the settings would stay hidden for good.
            if (!m_QuestRT.Get() || m_QuestRT->IsLoaded() || LoadFailed(*m_QuestRT))
                m_State = eState::Setting;
            break;
        case eState::Setting:
            // Loading can end with no view at all, so the reference is tested again here. m_RtType
            // still holds Idle, as the motion buttons call SetMotion without storing their choice,
            // so every load starts in Idle.
            if (QuestRT* rt = m_QuestRT.Get()) {
                rt->SetRenderSetting();
                rt->SetMotion(m_RtType, false);
            }
            m_State = eState::Wait;
            break;
        case eState::Wait:
            break;
    }
    // Brings back the section that was open before Off was chosen. With the panel hidden there is
    // no button left to press, so any key or press does it.
    if (m_OnGui == eOnGui::Off && engine::Input::anyKeyDown()) {
        m_OnGui = m_OnGuiPrev;
        m_OnGuiPrev = eOnGui::Off;
    }
}

void QuestRTViewer::OnImmediateGui() {
    if (m_OnGui == eOnGui::Off || m_State != eState::Wait) return;
    if (!m_Gui.Begin("##QuestRTViewer", DebugGUI::Row - kFirstRow, kFirstRow)) return;
    switch (m_OnGui) {
        case eOnGui::Avatar:
            OnAvatarGUI();
            break;
        case eOnGui::Monster:
            OnMonsterGUI();
            break;
        case eOnGui::Map:
            OnMapGUI();
            break;
        default:
            OnRTGUI();
            break;
    }
    // Kept before Choice can overwrite m_OnGui. Going from Map to Off leaves m_OnGuiPrev at Map,
    // which Update restores on the next key. The labels must stay in eOnGui order, because the
    // chosen index is cast straight to that enum.
    const eOnGui shown = m_OnGui;
    int choice = static_cast<int>(m_OnGui);
    if (m_Gui.Choice(0, kSectionRow, DebugGUI::Col, {"Avatar", "Monster", "Map", "RT", "Off"}, choice)) {
        m_OnGui = static_cast<eOnGui>(choice);
        m_OnGuiPrev = shown;
    }
    if (m_Gui.Button(0, kLoadRow, "Load Start.", 2)) {
        // The view takes its avatar from the player record: a fresh default one.
        PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>());
        m_MonsterInfo.Set(static_cast<eMonsterModelCategory>(m_MonsCategory),
                          static_cast<eMonsterModelGeneration>(m_MonsGen), m_MonsModelNo);
        m_State = eState::Init;
    }
    m_Gui.End();
}

void QuestRTViewer::OnAvatarGUI() {
    m_Gui.Label(0, kFirstRow, "Gender");
    m_Gui.Choice(1, kFirstRow, 2, {"Male", "Female"}, m_Gender);
    static const char* const names[] = {"HairStyle", "Tops", "Bottoms"};
    for (int part = 0; part < 3; ++part) {
        const int row = kFirstRow + 1 + part;
        int& id = m_PartsID[static_cast<size_t>(part)];
        m_Gui.Label(0, row, std::string(names[part]) + " " + std::to_string(id));
        // The button comes first in the condition so that it is drawn even when id is 0; with the
        // operands swapped, it would vanish at the lower limit.
        if (m_Gui.Button(1, row, "<<") && id > 0) --id;
        if (m_Gui.Button(2, row, ">>")) ++id;
    }
}

void QuestRTViewer::OnMonsterGUI() {
    // The chosen index is cast to eMonsterModelCategory when a load starts, so the order of these
    // names has to follow that enum.
    static const std::vector<std::string> kinds = {"狼", "鳥", "馬", "牛", "蛇", "竜", "男", "女", "巨"};
    m_Gui.Label(0, kFirstRow, "Monster Load Setting :", 2);
    m_Gui.Label(0, kFirstRow + 1, "Type:");
    m_Gui.Choice(1, kFirstRow + 1, 3, kinds, m_MonsCategory);
    m_Gui.Label(0, kFirstRow + 2, "Generation:");
    m_Gui.Choice(1, kFirstRow + 2, 2, {"adult", "child"}, m_MonsGen);
    m_Gui.Label(0, kFirstRow + 3, "Model No:");
    if (m_Gui.Button(1, kFirstRow + 3, "-")) --m_MonsModelNo;
    m_Gui.IntField(2, kFirstRow + 3, "modelNo", m_MonsModelNo);
    if (m_Gui.Button(3, kFirstRow + 3, "+")) ++m_MonsModelNo;
    if (m_MonsModelNo < 0) m_MonsModelNo = 1;
}

void QuestRTViewer::OnMapGUI() {
    // The index goes to QuestRT::Init as an eMapType, so a name added or moved here needs the same
    // position in that enum.
    static const std::vector<std::string> types = {"Quest", "Battle", "Village", "Town", "Farm", "Home"};
    m_Gui.Label(0, kFirstRow, "Map Load Setting :", 2);
    m_Gui.Label(0, kFirstRow + 1, "ID :");
    if (m_Gui.Button(1, kFirstRow + 1, "-") && m_MapID > 0) --m_MapID;
    m_Gui.IntField(2, kFirstRow + 1, "mapID", m_MapID);
    if (m_Gui.Button(3, kFirstRow + 1, "+")) ++m_MapID;
    m_Gui.Label(0, kFirstRow + 2, "Type :");
    m_Gui.Choice(1, kFirstRow + 2, 3, types, m_MapType, 3);
}

void QuestRTViewer::OnRTGUI() {
    m_Gui.Label(0, kFirstRow, "RT Setting :", 2);
    m_Gui.Label(0, kFirstRow + 1, "Type :");
    QuestRT* rt = m_QuestRT.Get();
    // The view is tested after the button, so both buttons are drawn even while no view exists; a
    // press then does nothing.
    if (m_Gui.Button(1, kFirstRow + 1, "Idel") && rt) rt->SetMotion(QuestRT::Motion::Idle, false);
    if (m_Gui.Button(2, kFirstRow + 1, "Move") && rt) rt->SetMotion(QuestRT::Motion::Move, false);
}

// ---- ResorceCheckCameraCtrl

void ResorceCheckCameraCtrl::Start() {
    // The names cross over: angle_x is the turn around the y axis, driven by horizontal drags, and
    // angle_y the tilt around the x axis.
    const engine::Vector3 e = transform()->localEulerAngles();
    angle_x = e.y;
    angle_y = e.x;
    original = transform()->localPosition();
}

// Rebuilds rotation and position from the stored angles and offset instead of turning the current
// transform, so rounding errors do not build up over a long drag. Roll is always set to 0.
void ResorceCheckCameraCtrl::Place() {
    const engine::Quaternion rotation = engine::Quaternion::Euler(angle_y, angle_x, 0.0f);
    transform()->SetLocalRotation(rotation);
    transform()->SetLocalPosition(rotation * original);
}

void ResorceCheckCameraCtrl::Update() {
    const int touches = engine::Input::touchCount();
    // Cleared only when all fingers are up. After a pinch, the finger that stays down is therefore
    // ignored and cannot jerk the camera round.
    if (touches == 0) isPinched = false;
    if (touches == 1 && !isPinched) {
        const engine::Touch t = engine::Input::GetTouch(0);
        if (t.phase == engine::eTouchPhase::Moved) {
            isDragging = true;
            isDragged = true;
        } else {
            isDragging = false;
            if (t.phase == engine::eTouchPhase::Ended) {
                // isDragged remembers that the finger moved at some time during the touch, so
                // lifting it after a drag does not count as a tap.
                if (isDragged)
                    isDragged = false;
                else
                    Tap(t.position);
            }
        }
    }
    if (touches >= 2) {
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        const auto distance = [](engine::Vector2 p, engine::Vector2 q) {
            return std::hypot(p.x - q.x, p.y - q.y);
        };
        // A finger that has just landed resets the reference distance, so the first frame of a
        // pinch gives a change of 0 and no jump in zoom.
        if (a.phase == engine::eTouchPhase::Began || b.phase == engine::eTouchPhase::Began)
            interval = distance(a.position, b.position);
        const float d = distance(a.position, b.position);
        // Spreading the fingers from 300 to 400 pixels adds 100 / 200 = 0.5, taking z from -3 to
        // -2.5. The cap at 0 keeps the offset from passing to the positive side.
        original.z = std::min(0.0f, original.z + (d - interval) / ZOOM_SPEED);
        interval = d;
        transform()->SetLocalPosition(transform()->localRotation() * original);
        isPinched = true;
        isDragging = false;
        return;
    }
    if (isDragging) {
        const engine::Touch t = engine::Input::GetTouch(0);
        // A drag of 20 pixels to the right is 2 axis units, which at speed 5 adds 10 degrees to
        // angle_x.
        angle_x += t.deltaPosition.x / kPixelsPerAxisUnit * ROTATION_SPEED;
        angle_y -= t.deltaPosition.y / kPixelsPerAxisUnit * ROTATION_SPEED;
        Place();
    }
}
