#pragma once

#include <array>
#include <string>

#include "devtools/DebugSceneGUI.h"
#include "engine/core/Behaviour.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/render/Camera.h"
#include "net/AssetBundleMgr.h"
#include "ui/MonsterModelIDMasterInfo.h"
#include "ui/QuestRT.h"

// A development viewer of the quest screen's render-texture view above a quest camera, for any map
// and monster model, with its motion switched by hand. The settings take the lower part of the
// screen.
class QuestRTViewer : public DebugGuiBehaviour {
    ENGINE_COMPONENT_NOCOPY(QuestRTViewer)
public:
    enum class eState : int { Wait = 0, Init = 1, Loading = 2, Setting = 3 };
    enum class eOnGui : int { Avatar = 0, Monster = 1, Map = 2, RT = 3, Off = 4, Num = 5 };

    // The template whose root carries a QuestRT.
    std::string viewTemplate = "Templates/Model/QuestRT";
    engine::Ref<engine::Camera> BottomCam;

    eState GetState() const { return m_State; }
    eOnGui GetOnGui() const { return m_OnGui; }
    QuestRT* GetQuestRT() const { return m_QuestRT.Get(); }
    const MonsterModelIDMasterInfo& GetMonsterInfo() const { return m_MonsterInfo; }
    int GetModelNo() const { return m_MonsModelNo; }
    int GetMapID() const { return m_MapID; }
    int GetPartsID(int part) const { return m_PartsID[static_cast<size_t>(part)]; }

    // Rows of the settings on the debug cell grid.
    static constexpr int kFirstRow = 10;
    static constexpr int kSectionRow = 14;
    static constexpr int kLoadRow = 15;

    void OnImmediateGui() override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnAvatarGUI();
    void OnMonsterGUI();
    void OnMapGUI();
    void OnRTGUI();

    eState m_State = eState::Wait;
    int m_Gender = 0;
    std::array<int, 3> m_PartsID = {0, 0, 0};
    MonsterModelIDMasterInfo m_MonsterInfo;
    int m_MonsCategory = 0;
    int m_MonsGen = 0;
    int m_MonsModelNo = 0;
    int m_MapType = 0;
    int m_MapID = 0;
    engine::Ref<QuestRT> m_QuestRT;
    QuestRT::Motion m_RtType = QuestRT::Motion::Idle;
    eOnGui m_OnGui = eOnGui::Avatar;
    eOnGui m_OnGuiPrev = eOnGui::Avatar;
    DebugSceneGUI m_Gui;
};

// A camera controller for looking at a model: one finger orbits the camera around the world
// origin, two fingers pinch it closer or farther.
class ResorceCheckCameraCtrl : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ResorceCheckCameraCtrl)
public:
    static constexpr float ROTATION_SPEED = 5.0f;
    static constexpr float ZOOM_SPEED = 200.0f;
    // One axis unit of pointer movement, in pixels (the usual mouse axis sensitivity of 0.1).
    static constexpr float kPixelsPerAxisUnit = 10.0f;

    engine::Vector3 GetOriginal() const { return original; }
    float GetAngleX() const { return angle_x; }
    float GetAngleY() const { return angle_y; }
    bool IsPinched() const { return isPinched; }

protected:
    void Start() override;
    void Update() override;

private:
    void Tap(engine::Vector2) {}
    void Place();

    engine::Vector3 original;
    float angle_x = 0.0f;
    float angle_y = 0.0f;
    bool isDragging = false;
    bool isDragged = false;
    bool isPinched = false;
    float interval = 0.0f;
};
