#pragma once

#include <array>
#include <memory>
#include <string>

#include "devtools/DebugSceneGUI.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/render/Camera.h"
#include "net/AssetBundleMgr.h"

class TiledMapData;
class TiledMapRenderer;
class QuestObjectGenerator;

// A development viewer of stages (map model, light and render setting) from the download server,
// with the camera animation of the quest screen's render-texture view: its screen band can be
// moved and its animations played. The controls take the lower half of the screen.
class MapViewer : public DebugGuiBehaviour {
    ENGINE_COMPONENT_NOCOPY(MapViewer)
public:
    static constexpr int CAM_ANIM_NUM_IDLE = 3;
    static constexpr int CAM_ANIM_NUM_MOVE = 6;
    enum class eObjType : int { Model = 0, Light = 1, RenderSetting = 2, RT = 3, Num = 4 };
    enum class eCamType : int { Idle = 0, Move = 1, Max = 2 };
    enum class eMonsType : int { Adult = 0, Child = 1, Fly = 2 };
    enum class eState : int { Wait = 0, Init = 1, LoadStart = 2, Loading = 3, Instantiate = 4 };
    enum class eDisp : int { Off = 0, Load = 1, Ctrl = 2 };

    MapViewer();

    engine::Ref<engine::Camera> MainCam;
    // The template of the render-texture view's camera object.
    std::string rtCameraTemplate = "Templates/Model/QuestRTCamera";

    // The camera animation of a load: empty for the stages without one (battle, farm, home).
    static std::string CameraAnimationPath(AssetBundleMgr::eMapType type, int mapID, eMonsType mons);
    static const char* SlotName(eObjType slot);

    eState GetState() const { return m_State; }
    eDisp GetDispState() const { return m_DispState; }
    int GetMapID() const { return m_MapID; }
    int GetLoadID(eObjType slot) const { return m_LoadID[static_cast<size_t>(slot)]; }
    engine::GameObject* GetObj(eObjType slot) const { return m_Obj[static_cast<size_t>(slot)].Get(); }
    engine::Animator* GetAnimCamera() const { return m_AnimCamera.Get(); }
    eCamType GetCamType() const { return static_cast<eCamType>(m_CamType); }
    int GetCamAnimId() const { return m_CamAnimId; }
    float GetCamRectRatio() const { return m_CamRectRatio; }

    // Rows of the sections on the debug cell grid.
    static constexpr int kMapIDRow = 8;
    static constexpr int kMapTypeRow = 9;  // two rows
    static constexpr int kMonsTypeRow = 11;
    static constexpr int kLoadRow = 12;
    static constexpr int kRectRow = 8;
    static constexpr int kResetRow = 9;
    static constexpr int kCamTypeRow = 10;
    static constexpr int kCamAnimRow = 11;
    static constexpr int kTabRow = 15;

    void OnImmediateGui() override;

protected:
    void Update() override;

private:
    void Release();
    void StartLoads();
    void Instantiate();
    void SetCameraBand();
    void OnLoadGUI();
    void OnCtrlGUI();
    void SetDisp(eDisp disp, eDisp prev);

    int m_MapID = 1;
    int m_MapType = 0;
    engine::Ref<engine::Animator> m_AnimCamera;
    int m_CamType = 0;
    int m_MonsType = 0;
    float m_CamRectRatioBase = 0.0f;
    float m_CamRectRatio = 0.0f;
    int m_CamAnimId = 0;
    eState m_State = eState::Wait;
    std::array<engine::Ref<engine::GameObject>, 4> m_Obj;
    std::array<int, 4> m_LoadID = {-1, -1, -1, -1};
    eDisp m_DispState = eDisp::Load;
    eDisp m_DispStatePrev = eDisp::Load;
    DebugSceneGUI m_Gui;
};

// A development viewer of a quest's tiled map packed with the application: the map drawn by the
// quest map renderer, its quest objects made, the quest camera over the player's tile.
class QuestMapViewer : public DebugGuiBehaviour {
    ENGINE_COMPONENT_NOCOPY(QuestMapViewer)
public:
    QuestMapViewer();
    ~QuestMapViewer() override;

    engine::Ref<engine::GameObject> objQuestCamera;

    // False, with the reason in `error`, for a name that is no plain file name or has no packed map.
    bool LoadTiledMapData(const std::string& file_name);

    int GetState() const { return m_State; }
    const std::string& GetError() const { return m_Error; }
    TiledMapRenderer* GetRenderer() const;
    QuestObjectGenerator* GetGenerator() const;

    // Rows on the debug cell grid; the scene's Exit link keeps the first.
    static constexpr int kTitleRow = 1;
    static constexpr int kNameRow = 2;
    static constexpr int kLoadRow = 3;
    static constexpr int kErrorRow = 4;

    void OnImmediateGui() override;

protected:
    void Update() override;

private:
    std::unique_ptr<TiledMapData> m_TiledData;
    engine::Ref<engine::Behaviour> m_TiledRenderer;
    engine::Ref<engine::Behaviour> m_ObjectGenerator;
    std::string m_FileName;
    std::string m_Error;
    int m_State = 0;
    DebugSceneGUI m_Gui;
};
