/*
 * Builds one player avatar out of parts picked on a debug page, then lets hair, skin, eyes, motion
 * and camera be changed while it stands there. The drawing side only writes picks into members;
 * Load sets the state to Init, and Update then gives up the old avatar, starts a new load on the
 * following frame and polls until the model is loaded, when face and tints go on. Parts, face and
 * expressions therefore show at the next Load, while the Ctrl page acts at once. The small
 * keyboard test at the end shares none of this state.
 */
#include "devtools/AvatarViewer.h"

#include <cmath>
#include <numbers>
#include <regex>
#include <vector>

#include "devtools/DebugGUI.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "title/PlayerAvatarPart.h"

namespace {

// Indexed by ePart, as is kPartMin: a change to the enum's order or length has to be made in both.
constexpr const char* kPartNames[] = {"Hat", "Helmet", "Head", "Upper", "Lower", "OnePiece", "Tex"};
// Per part, the lowest id; Tex alone has a highest.
constexpr int kPartMin[] = {-1, -1, 0, 0, 0, -1, 0};
constexpr int kTexMax = 7;

// Same order as FaceTexOffset, because the index Choice stores here later picks the offset in
// ApplyFace.
const std::vector<std::string>& ExpressionLabels() {
    static const std::vector<std::string> labels = {"Normal", "Anger", "Sad", "Happy"};
    return labels;
}

// Pads with zeros to four places: 12 becomes "0012".
std::string FourDigits(int n) {
    return engine::Format("{0:D4}", n);
}

// Tests the object before its children and stops at the first hit. regex_search accepts a match
// anywhere in the name, so a pattern meant for the whole name needs its own "^" and "$".
engine::GameObject* Search(engine::GameObject* obj, const std::regex& pattern) {
    if (!obj) return nullptr;
    if (std::regex_search(obj->GetName(), pattern)) return obj;
    engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* found = Search(t->GetChild(i)->gameObject(), pattern)) return found;
    return nullptr;
}

}  // namespace

// An empty pattern would match any name and return the root itself, so it is turned down first.
// The pattern is compiled once here and shared by the whole walk.
engine::GameObject* AvatarViewer::SearchChild(engine::GameObject* obj, const std::string& pattern) {
    if (!obj || pattern.empty()) return nullptr;
    try {
        return Search(obj, std::regex(pattern));
    } catch (const std::regex_error&) {
        return nullptr;
    }
}

// A helmet from 1 up replaces the head; -1 and 0 both give the head's name. Gender 0, helmet 0 and
// head 12 make "pl_hd_m0012"; gender 1 with helmet 3 makes "pl_hl_f0003".
std::string AvatarViewer::HeadObjectName(int gender, int helmet, int head) {
    const char* g = gender == 0 ? "m" : "f";
    if (helmet >= 1) return std::string("pl_hl_") + g + FourDigits(helmet);
    return std::string("pl_hd_") + g + FourDigits(head);
}

// Gender 1 with texture 3 gives "Model/Player/face_f/face_f0003". The face has its own gender, so
// it may differ from the body's.
std::string AvatarViewer::FaceTexturePath(int genderTex, int tex) {
    return std::string("Model/Player/face_") + (genderTex == 0 ? "m/face_m" : "f/face_f") + FourDigits(tex);
}

// The same values as kPartMin: each part starts at its lowest id, which the "<<" buttons rely on.
void AvatarViewer::Start() {
    m_PartsID = {-1, -1, 0, 0, 0, -1, 0};
}

void AvatarViewer::Update() {
    switch (m_State) {
        // Load can be pressed in any state, so this also drops an avatar that is still loading.
        case eState::Init:
            if (engine::GameObject* old = m_Obj.Get()) engine::Object::Destroy(old);
            m_Obj = nullptr;
            m_Model = nullptr;
            m_FaceTex = nullptr;
            m_State = eState::LoadStart;
            break;
        case eState::LoadStart: {
            const auto id = [this](ePart p) { return m_PartsID[static_cast<size_t>(p)]; };
            // A fresh record keeps anything Set leaves alone from carrying over from the last
            // load. The colours go in white; the chosen tints follow through ApplyColor.
            m_Info = PlayerAvatarInfo();
            m_Info.Set(static_cast<eGender>(m_Gender), m_FaceID, id(ePart::Hat), id(ePart::Helmet),
                       id(ePart::Head), id(ePart::Upper), id(ePart::Lower), id(ePart::OnePiece),
                       engine::Color::white, engine::Color::white, engine::Color::white);
            m_Obj = engine::Template::Instantiate(avatarTemplate, transform());
            if (engine::GameObject* obj = m_Obj.Get()) {
                obj->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
                m_Model = obj->GetComponent<PlayerAvatarModel>();
                if (PlayerAvatarModel* model = m_Model.Get())
                    model->Load(m_Info, nullptr, AssetBundleMgr::eMapType::Quest);
            }
            // Without a model nothing can arrive.
            m_State = m_Model.Get() ? eState::Loading : eState::Wait;
            break;
        }
        case eState::Loading:
            // The face has to wait for this point, since ApplyFace searches the loaded hierarchy
            // for the head. The tints are applied again from the stored values, so slider settings
            // survive a reload.
            if (PlayerAvatarModel* model = m_Model.Get(); model && model->IsLoaded()) {
                ApplyFace();
                for (int c = 0; c < 3; ++c) ApplyColor(c);
                m_State = eState::Wait;
            }
            break;
        default:
            break;
    }
    // Off hides the tabs too, so a key press is the way back: Off chosen on the Ctrl page stored
    // Ctrl as the previous page, and that page returns here.
    if (m_DispState == eDisp::Off && engine::Input::anyKeyDown()) {
        m_DispState = m_DispStatePrev;
        m_DispStatePrev = eDisp::Off;
    }
}

// The face texture on the head's eye and mouth materials, each at its expression's quarter. A
// model without that head object (a helmet 0 loads as a helmet) shows its own face.
void AvatarViewer::ApplyFace() {
    // The fallback below cuts "pl_hd_m0012" to its first five characters, "pl_hd", and anchors
    // both ends so that a longer name cannot match.
    const std::string name = HeadObjectName(m_Gender, GetPartsID(ePart::Helmet), GetPartsID(ePart::Head));
    engine::LoadAsset(FaceTexturePath(m_GenderTex, GetPartsID(ePart::Tex)), m_FaceTex);
    engine::GameObject* head = SearchChild(m_Obj.Get(), name);
    // This game's parts are named by their kind alone ("pl_hd", "pl_hl").
    if (!head) head = SearchChild(m_Obj.Get(), "^" + name.substr(0, 5) + "$");
    PlayerAvatarPartRenderer* renderer = head ? head->GetComponent<PlayerAvatarPartRenderer>() : nullptr;
    if (!renderer) return;
    for (auto& material : renderer->materials) {
        if (!material) continue;
        // A name containing "me" takes the upper expression and one containing "kuti" the lower;
        // with both it counts as an eye. Other materials keep their texture.
        const bool eye = material->name.find("me") != std::string::npos;
        if (!eye && material->name.find("kuti") == std::string::npos) continue;
        material->SetTexture("_Sampler", m_FaceTex);
        material->mainTextureOffset =
            FaceTexOffset[static_cast<size_t>(eye ? m_ExpressionUp : m_ExpressionBottom)];
    }
}

// 0 is hair, 1 skin and anything else the eyes, but m_Applied has three entries, so callers must
// stay within 0 to 2. Without a model nothing is counted.
void AvatarViewer::ApplyColor(int colour) {
    PlayerAvatarModel* model = m_Model.Get();
    if (!model) return;
    const std::array<int, 3>& c = colour == 0 ? m_HairColor : colour == 1 ? m_SkinColor : m_EyeColor;
    // Each channel is scaled to 0..1 first: 128 becomes about 0.502.
    const engine::Color32 value(ConvColor255ToColor(c[0], c[1], c[2]));
    if (colour == 0)
        model->SetHairColor(value);
    else if (colour == 1)
        model->SetSkinColor(value);
    else
        model->SetEyeColor(value);
    ++m_Applied[static_cast<size_t>(colour)];
}

void AvatarViewer::OnImmediateGui() {
    if (m_DispState == eDisp::Off) return;
    // End is called only after a Begin that returned true.
    if (!m_Gui.Begin("##AvatarViewer", DebugGUI::Row - 1, 1)) return;
    if (m_DispState == eDisp::Ctrl)
        OnCtrlGUI();
    else
        OnLoadGUI();
    // Read once before the tabs, so the previous page is the one just drawn even after m_DispState
    // changes inside the loop.
    const eDisp shown = m_DispState;
    const eDisp tabs[] = {eDisp::Load, eDisp::Ctrl, eDisp::Off};
    const char* captions[] = {"Load", "Ctrl", "Off"};
    for (int i = 0; i < 3; ++i) {
        if (m_Gui.Button(i, kTabRow, captions[i])) {
            m_DispStatePrev = shown;
            m_DispState = tabs[i];
        }
    }
    m_Gui.End();
}

void AvatarViewer::OnLoadGUI() {
    m_Gui.Label(0, kGenderRow, "Gender");
    m_Gui.Choice(1, kGenderRow, 2, {"Male", "Female"}, m_Gender);
    for (int p = 0; p < static_cast<int>(ePart::Num); ++p) {
        // Hat to OnePiece fill rows 2 to 7; Tex skips to row 9 because row 8 holds the face's
        // gender.
        const int row = p < static_cast<int>(ePart::Tex) ? kFirstPartRow + p : kTexRow;
        if (p == static_cast<int>(ePart::Tex)) {
            m_Gui.Label(0, kFaceGenderRow, "Face Gender");
            m_Gui.Choice(1, kFaceGenderRow, 2, {"Male", "Female"}, m_GenderTex);
        }
        int& id = m_PartsID[static_cast<size_t>(p)];
        m_Gui.Label(0, row, std::string(kPartNames[p]) + " " + std::to_string(id));
        // Button stands first in the condition so that it is still drawn when the id is at its
        // minimum. Comparing for inequality is enough because ids move by one from a start at the
        // minimum.
        if (m_Gui.Button(1, row, "<<") && id != kPartMin[p]) --id;
        if (m_Gui.Button(2, row, ">>")) {
            ++id;
            if (p == static_cast<int>(ePart::Tex) && id > kTexMax) id = kTexMax;
        }
    }
    m_Gui.Label(0, kExpressionUpRow, "Expression Up");
    m_Gui.Choice(1, kExpressionUpRow, 3, ExpressionLabels(), m_ExpressionUp);
    m_Gui.Label(0, kExpressionBottomRow, "Expression Bottom");
    m_Gui.Choice(1, kExpressionBottomRow, 3, ExpressionLabels(), m_ExpressionBottom);
    if (m_Gui.Button(0, kLoadRow, "Load")) m_State = eState::Init;
}

// A caption row, then a slider from 0 to 255 per channel; true when one moved.
bool AvatarViewer::ColorRows(int row, const char* caption, std::array<int, 3>& colour) {
    static const char* const channels[] = {"R", "G", "B"};
    m_Gui.Label(0, row, caption);
    bool moved = false;
    for (int c = 0; c < 3; ++c) {
        int& v = colour[static_cast<size_t>(c)];
        m_Gui.Label(0, row + 1 + c, std::string(channels[c]) + " : " + std::to_string(v));
        // The slider works on a float copy, and the cast back drops the fraction: 127.9 is stored
        // as 127.
        float f = static_cast<float>(v);
        // Caption and channel together, such as "Hair : R", keep the ids of the nine sliders
        // apart.
        const std::string id = std::string(caption) + channels[c];
        if (m_Gui.Slider(1, row + 1 + c, 3, id.c_str(), f, 0.0f, 255.0f)) {
            v = static_cast<int>(f);
            moved = true;
        }
    }
    return moved;
}

void AvatarViewer::OnCtrlGUI() {
    m_Gui.Label(0, kMotionRow, "Motion Type :");
    if (m_Gui.Choice(1, kMotionRow, 3, {"Idle", "Run", "Walk"}, m_MotionID))
        if (PlayerAvatarModel* model = m_Model.Get())
            model->ChangeMotion(static_cast<PlayerAvatarModel::Motion>(m_MotionID));
    // Values moved before a model exists stay in the arrays and are applied when Update sees the
    // load finish.
    if (ColorRows(kHairRow, "Hair : ", m_HairColor)) ApplyColor(0);
    if (ColorRows(kSkinRow, "Skin : ", m_SkinColor)) ApplyColor(1);
    if (ColorRows(kEyeRow, "Eye : ", m_EyeColor)) ApplyColor(2);

    bool moved = false;
    m_Gui.Label(0, kCameraRow, engine::Format("Rot Y : {0}", static_cast<int>(std::lround(m_RotY))));
    moved = m_Gui.Slider(1, kCameraRow, 1, "rotY", m_RotY, -180.0f, 180.0f) || moved;
    m_Gui.Label(2, kCameraRow, engine::Format("Dist From Cam to Avatar : {0}", m_Len));
    // The slider call comes before "|| moved"; the other way round it would not be drawn in a
    // frame where the angle moved.
    moved = m_Gui.Slider(3, kCameraRow, 1, "len", m_Len, 0.0f, 5.0f) || moved;
    if (!moved) return;
    if (engine::Camera* camera = MainCam.Get()) {
        engine::Transform* t = camera->transform();
        // The camera circles the parent's origin at radius m_Len and keeps its height. With m_RotY
        // 0 and m_Len 5 the angle is 90 degrees, giving x 0, z 5 and a yaw of -180; at m_RotY 90
        // it is x -5, z 0 and a yaw of -270.
        const float a = (m_RotY + 90.0f) * std::numbers::pi_v<float> / 180.0f;
        t->SetLocalPosition({m_Len * std::cos(a), t->localPosition().y, m_Len * std::sin(a)});
        const engine::Vector3 e = t->localEulerAngles();
        t->SetLocalEulerAngles({e.x, -90.0f - (m_RotY + 90.0f), e.z});
    }
}

// ---- TestAvatarModel

namespace {

// The old record is copied first because Set overwrites all three colours with white.
void SetTestAvatar(PlayerAvatarInfo& info, int head, bool keepColours) {
    const PlayerAvatarInfo old = info;
    info.Set(eGender::Male, 0, 0, -1, head, 0, 0, -1, engine::Color::white, engine::Color::white,
             engine::Color::white);
    if (keepColours) {
        info.colSkin = old.colSkin;
        info.colEye = old.colEye;
        info.colHair = old.colHair;
    }
}

}  // namespace

// If the template or its model is missing, m_Model stays empty and Update ignores the keys.
void TestAvatarModel::Start() {
    SetTestAvatar(m_Info, 0, false);
    engine::GameObject* obj = engine::Template::Instantiate(prefPlayerAvatar, transform());
    if (!obj) return;
    obj->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_Model = obj->GetComponent<PlayerAvatarModel>();
    if (PlayerAvatarModel* model = m_Model.Get())
        model->Load(m_Info, nullptr, AssetBundleMgr::eMapType::Quest);
}

void TestAvatarModel::Update() {
    PlayerAvatarModel* model = m_Model.Get();
    if (!model) return;
    if (engine::Input::GetKeyDown(engine::eKeyCode::Space)) {
        // Runs 0, 1, 2 and back to 0.
        m_MotionID = (m_MotionID + 1) % 3;
        model->ChangeMotion(static_cast<PlayerAvatarModel::Motion>(m_MotionID));
    }
    if (engine::Input::GetKeyDown('z')) {
        // Loads into the same model object, unlike the viewer, which makes a new avatar for each
        // load.
        SetTestAvatar(m_Info, m_Info.head + 1, true);
        model->Load(m_Info, nullptr, AssetBundleMgr::eMapType::Quest);
    }
}
