#pragma once

#include <string>

#include "devtools/DebugSceneGUI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/render/Camera.h"
#include "ui/MonsterCharaModel.h"
#include "ui/MonsterModelIDMasterInfo.h"

// A development viewer: loads any monster model by its model id, plays each of its motions and
// turns the camera around it. Its controls take the lower half of the screen.
class MonsterViewer : public DebugGuiBehaviour {
    ENGINE_COMPONENT_NOCOPY(MonsterViewer)
public:
    enum class eState : int { Wait = 0, Init = 1 };
    enum class eDisp : int { Off = 0, Load = 1, Ctrl = 2, CamFreeCtrl = 3 };

    MonsterViewer();

    // The template of the model object, which carries a MonsterCharaModel.
    std::string modelTemplate = "Templates/Model/MonsterCharaModel";
    engine::Ref<engine::Camera> MainCam;

    // Motion ids 0 to 22 as the model's motion state and sub-state; a larger id is Idle 0.
    static void ConvIdToState(int motionId, int& state, int& subState);
    static const char* StateName(int state);
    void ChangeMotion(int motionId);

    MonsterCharaModel* GetModel() const { return m_Model.Get(); }
    const MonsterModelIDMasterInfo& GetInfo() const { return m_Info; }
    int GetMotionId() const { return m_MotionId; }
    int GetMotionState() const { return m_MotionState; }
    int GetMotionSubState() const { return m_MotionSubState; }
    eDisp GetDispState() const { return m_DispState; }
    int GetModelNo() const { return m_ModelNo; }
    float GetRotY() const { return m_RotY; }
    float GetLen() const { return m_Len; }

    // Rows of the pages on the debug cell grid.
    static constexpr int kTypeRow = 8;
    static constexpr int kGenerationRow = 9;
    static constexpr int kModelNoRow = 10;
    static constexpr int kLoadRow = 11;
    static constexpr int kMotionRow = 11;
    static constexpr int kRotRow = 12;
    static constexpr int kLenRow = 13;
    static constexpr int kTabRow = 15;

    void OnImmediateGui() override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnLoadGUI();
    void OnCtrlGUI();
    void SelectMotion(int motionId);
    void PlaceCamera();
    void SetDisp(eDisp disp);

    MonsterModelIDMasterInfo m_Info;
    engine::Ref<MonsterCharaModel> m_Model;
    int m_MotionId = 0;
    int m_MotionIdMax = 22;
    engine::Ref<engine::GameObject> m_Obj;
    eState m_State = eState::Wait;
    int m_ChangeMotion = 0;
    int m_MotionState = 0;
    int m_MotionSubState = 0;
    eDisp m_DispState = eDisp::Load;
    eDisp m_DispStatePrev = eDisp::Load;
    // The choices and the number of the Load page, packed into m_Info by "Load".
    int m_Category = 0;
    int m_Generation = 0;
    int m_ModelNo = 0;
    float m_RotY = 0.0f;
    float m_Len = 5.0f;
    DebugSceneGUI m_Gui;
};
