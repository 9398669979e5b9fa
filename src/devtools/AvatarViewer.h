#pragma once

#include <array>
#include <memory>
#include <string>

#include "devtools/DebugSceneGUI.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "title/PlayerAvatarInfo.h"
#include "title/PlayerAvatarModel.h"

// A development viewer of the player avatar: parts, gender, face texture and expressions are put
// together and loaded, then the hair, skin and eyes tinted, the motions played and the camera
// turned around it.
class AvatarViewer : public DebugGuiBehaviour {
    ENGINE_COMPONENT_NOCOPY(AvatarViewer)
public:
    enum class eState : int { Wait = 0, Init = 1, LoadStart = 2, Loading = 3, Instantiate = 4 };
    enum class ePart : int {
        Hat = 0,
        Helmet = 1,
        Head = 2,
        Upper = 3,
        Lower = 4,
        OnePiece = 5,
        Tex = 6,
        Num = 7
    };
    enum class eExpression : int { Normal = 0, Anger = 1, Sad = 2, Happy = 3 };
    enum class eColor : int { R = 0, G = 1, B = 2 };
    enum class eDisp : int { Off = 0, Load = 1, Ctrl = 2 };

    engine::Ref<engine::Camera> MainCam;
    // The template of the avatar object, which carries a PlayerAvatarModel.
    std::string avatarTemplate = "Templates/Model/QuestRTPlayer";
    // Offsets into the face texture by expression: it holds the four as quarters.
    std::array<engine::Vector2, 4> FaceTexOffset = {engine::Vector2(0.0f, 0.0f), engine::Vector2(0.5f, 0.0f),
                                                    engine::Vector2(0.0f, 0.5f), engine::Vector2(0.5f, 0.5f)};

    static float ConvColor255ToFloat(int color255) { return static_cast<float>(color255) * (1.0f / 255.0f); }
    static engine::Color ConvColor255ToColor(int r, int g, int b) {
        return {ConvColor255ToFloat(r), ConvColor255ToFloat(g), ConvColor255ToFloat(b), 1.0f};
    }
    // The first object of the hierarchy (the object itself first, then depth-first) whose name has a
    // match of the pattern; none for a bad pattern.
    static engine::GameObject* SearchChild(engine::GameObject* obj, const std::string& pattern);
    // The name of the object the face goes on, and the face texture's path.
    static std::string HeadObjectName(int gender, int helmet, int head);
    static std::string FaceTexturePath(int genderTex, int tex);

    eState GetState() const { return m_State; }
    eDisp GetDispState() const { return m_DispState; }
    int GetPartsID(ePart part) const { return m_PartsID[static_cast<size_t>(part)]; }
    PlayerAvatarModel* GetModel() const { return m_Model.Get(); }
    const PlayerAvatarInfo& GetInfo() const { return m_Info; }
    // How often each colour was applied since the start (hair, skin, eye).
    int AppliedCount(int colour) const { return m_Applied[static_cast<size_t>(colour)]; }

    // Rows of the pages on the debug cell grid.
    static constexpr int kGenderRow = 1;
    static constexpr int kFirstPartRow = 2;  // Hat .. OnePiece
    static constexpr int kFaceGenderRow = 8;
    static constexpr int kTexRow = 9;
    static constexpr int kExpressionUpRow = 10;
    static constexpr int kExpressionBottomRow = 11;
    static constexpr int kLoadRow = 12;
    static constexpr int kMotionRow = 1;
    static constexpr int kHairRow = 2;  // the label; R, G and B below it
    static constexpr int kSkinRow = 6;
    static constexpr int kEyeRow = 10;
    static constexpr int kCameraRow = 14;
    static constexpr int kTabRow = 15;

    void OnImmediateGui() override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnLoadGUI();
    void OnCtrlGUI();
    bool ColorRows(int row, const char* caption, std::array<int, 3>& colour);
    void ApplyFace();
    void ApplyColor(int colour);

    eState m_State = eState::Wait;
    engine::Ref<engine::GameObject> m_Obj;
    PlayerAvatarInfo m_Info;
    engine::Ref<PlayerAvatarModel> m_Model;
    int m_MotionID = 0;
    std::array<int, 7> m_PartsID = {-1, -1, 0, 0, 0, -1, 0};
    int m_FaceID = 0;
    int m_Gender = 0;
    int m_GenderTex = 0;
    int m_ExpressionUp = 0;
    int m_ExpressionBottom = 0;
    std::shared_ptr<engine::Texture> m_FaceTex;
    std::array<int, 3> m_SkinColor = {255, 255, 255};
    std::array<int, 3> m_EyeColor = {255, 255, 255};
    std::array<int, 3> m_HairColor = {255, 255, 255};
    eDisp m_DispState = eDisp::Load;
    eDisp m_DispStatePrev = eDisp::Load;
    float m_RotY = 0.0f;
    float m_Len = 5.0f;
    std::array<int, 3> m_Applied = {0, 0, 0};
    DebugSceneGUI m_Gui;
};

// The smallest avatar test: a fixed avatar; Space steps its motion, Z loads the next head.
class TestAvatarModel : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(TestAvatarModel)
public:
    std::string prefPlayerAvatar = "Templates/Model/QuestRTPlayer";

    PlayerAvatarModel* GetModel() const { return m_Model.Get(); }
    int GetMotionID() const { return m_MotionID; }
    const PlayerAvatarInfo& GetInfo() const { return m_Info; }

protected:
    void Start() override;
    void Update() override;

private:
    PlayerAvatarInfo m_Info;
    engine::Ref<PlayerAvatarModel> m_Model;
    int m_MotionID = 0;
};
