/*
 * Runs two development viewers for maps. MapViewer downloads the parts of a map and shows them:
 * its GUI only edits values and sets m_State, while Update does the work, one state per call, from
 * releasing the old map to placing the new one. Its m_LoadID and m_Obj share one slot index, so a
 * slot's download and its object belong together. QuestMapViewer instead reads a packed tile map
 * within the button press, builds a renderer and an object generator as its children, and lets the
 * renderer follow the quest camera until EXIT.
 */
#include "devtools/MapViewer.h"

#include <cmath>
#include <vector>

#include "devtools/DebugGUI.h"
#include "engine/assets/BundleAssets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Paths.h"
#include "engine/text/Format.h"
#include "frame/Util.h"
#include "net/FileLoadMgr.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/TiledMapData.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "ui/Billboard.h"

namespace {

using ABM = AssetBundleMgr;

// The position of a label is the value stored in m_MapType and later cast to eMapType, so the
// order here must match that enum.
const std::vector<std::string>& MapTypeLabels() {
    static const std::vector<std::string> labels = {"Quest", "Battle", "Village", "Town", "Farm", "Home"};
    return labels;
}

// The download's progress, 0 to 100.
int ProgressPercent(int loadId) {
    // A finished load counts as 100 without asking for its download. Otherwise the fraction is
    // cut, not rounded: 0.759 gives 75.
    if (ABM::isLoaded(loadId)) return 100;
    const engine::HttpProgress progress = engine::HttpClient::Default().Progress(FileLoadMgr::GetWWW(loadId));
    return static_cast<int>(progress.Fraction() * 100.0f);
}

}  // namespace

// ---- MapViewer

MapViewer::MapViewer() {
    const int h = engine::Screen::height();
    // Width divided by height, so a 1080 by 1920 screen gives 0.5625. A height of 0 gives 0
    // instead of a division by zero. The base value is kept for the Reset button.
    m_CamRectRatioBase = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
    m_CamRectRatio = m_CamRectRatioBase;
}

// Picks the camera animation from the map type. Quest maps choose by monster type and ignore the
// map ID; Village and Town write the ID with two digits, so Village 3 gives
// "Motion/rt_cam_vm03.asb". An empty result tells StartLoads that this type has no such camera.
std::string MapViewer::CameraAnimationPath(ABM::eMapType type, int mapID, eMonsType mons) {
    // The download server's names are lower case.
    switch (type) {
        case ABM::eMapType::Quest: {
            static const char* const labels[] = {"ad", "ch", "fl"};
            const int m = static_cast<int>(mons);
            // A monster type outside the three labels falls back to the first one, which keeps the
            // array access in range.
            return std::string("Motion/rt_cam_fm_") + labels[m >= 0 && m < 3 ? m : 0] + ".asb";
        }
        case ABM::eMapType::Village:
            return engine::Format("Motion/rt_cam_vm{0:D2}.asb", mapID);
        case ABM::eMapType::Town:
            return engine::Format("Motion/rt_cam_tm{0:D2}.asb", mapID);
        default:
            return {};
    }
}

const char* MapViewer::SlotName(eObjType slot) {
    static const char* const names[] = {"Model", "Light", "RenderSetting", "RT"};
    const int i = static_cast<int>(slot);
    return i >= 0 && i < 4 ? names[i] : "";
}

// Returns the viewer to no map. An id of -1 means that the slot has no load, so setting it here
// keeps a second call from unloading the same id twice.
void MapViewer::Release() {
    for (int& id : m_LoadID) {
        if (id != -1) ABM::Unload(id, false);
        id = -1;
    }
    for (auto& obj : m_Obj) {
        if (engine::GameObject* go = obj.Get()) engine::Object::Destroy(go);
        obj = nullptr;
    }
    m_AnimCamera = nullptr;
}

void MapViewer::StartLoads() {
    const auto type = static_cast<ABM::eMapType>(m_MapType);
    // The slot number doubles as the eMapAssetType value, so the first three slots must keep that
    // enum's order. The RT slot is not part of this loop: it is requested by path below and stays
    // at -1 when there is none.
    for (int slot = 0; slot < 3; ++slot)
        m_LoadID[static_cast<size_t>(slot)] =
            ABM::LoadReq_Map(m_MapID, type, static_cast<ABM::eMapAssetType>(slot));
    engine::Camera* main = MainCam.Get();
    // A mask of 0 leaves the main camera with no layer to draw, so the picture is left to the
    // render-texture camera.
    if (main) main->cullingMask = 0;
    const std::string path = CameraAnimationPath(type, m_MapID, static_cast<eMonsType>(m_MonsType));
    if (path.empty()) {
        // No render-texture view over this stage: the main camera shows it.
        if (main) main->cullingMask = 1;
    } else {
        m_LoadID[static_cast<size_t>(eObjType::RT)] = ABM::LoadReq(path);
    }
}

void MapViewer::SetCameraBand() {
    engine::GameObject* rt = m_Obj[static_cast<size_t>(eObjType::RT)].Get();
    engine::Camera* camera = rt ? rt->GetComponentInChildren<engine::Camera>(true) : nullptr;
    if (!camera) return;
    // The band starts at the ratio and reaches the top of the screen: 0.5625 gives a height of
    // 0.4375. Position x and the width stay as the template has them.
    camera->rect = engine::Rect(camera->rect.x, m_CamRectRatio, camera->rect.width, 1.0f - m_CamRectRatio);
    camera->depth = 10;
}

void MapViewer::Instantiate() {
    // Slot order matters: the model must be in m_Obj before the RT slot is handled, because its
    // billboards are turned to the RT camera. A slot that failed is logged and skipped, so the
    // others still appear.
    for (int i = 0; i < static_cast<int>(eObjType::Num); ++i) {
        const auto slot = static_cast<eObjType>(i);
        const int id = m_LoadID[static_cast<size_t>(i)];
        if (id == -1) continue;
        if (ABM::isError(id)) {
            engine::Log::Info(std::string("Download is Error") + SlotName(slot));
            continue;
        }
        engine::GameObject* obj = nullptr;
        if (slot == eObjType::RT) {
            obj = engine::Template::Instantiate(rtCameraTemplate, transform());
            if (!obj) continue;
            // Stored before SetCameraBand, which finds the camera through m_Obj.
            m_Obj[static_cast<size_t>(i)] = obj;
            SetCameraBand();
            engine::Camera* camera = obj->GetComponentInChildren<engine::Camera>(true);
            if (engine::GameObject* model = m_Obj[static_cast<size_t>(eObjType::Model)].Get();
                model && camera) {
                std::vector<Billboard*> billboards;
                model->GetComponentsInChildren(billboards, true);
                for (Billboard* b : billboards) b->m_Camera = camera;
            }
            engine::Animator* animator = Util::AddComponentOnce<engine::Animator>(obj);
            // The download of this slot supplies only the animator controller; the camera object
            // itself comes from the local template.
            animator->SetController(engine::BundleAssets::Controller(ABM::GetAsset_AnimatorCtrl(id)));
            m_AnimCamera = animator;
        } else {
            engine::GameObject* prefab = engine::BundleAssets::Prefab(ABM::GetAsset(id));
            if (!prefab) {
                engine::Log::Info(std::string("Download is Error") + SlotName(slot));
                continue;
            }
            obj = Util::InstantiateChild(transform(), *prefab);
            m_Obj[static_cast<size_t>(i)] = obj;
        }
    }
}

void MapViewer::Update() {
    // Each call handles one state, so a new map takes at least four calls after the Load button:
    // release, request, wait and place. Wait is the resting state until the button sets Init
    // again.
    switch (m_State) {
        case eState::Init:
            Release();
            m_State = eState::LoadStart;
            break;
        case eState::LoadStart:
            StartLoads();
            m_State = eState::Loading;
            break;
        case eState::Loading: {
            // Slots without a load do not hold up the change of state.
            bool all = true;
            for (int id : m_LoadID)
                if (id != -1 && !ABM::isLoaded(id)) all = false;
            if (all) m_State = eState::Instantiate;
            break;
        }
        case eState::Instantiate:
            Instantiate();
            m_State = eState::Wait;
            break;
        case eState::Wait:
            break;
    }
    // With the display off the GUI draws no buttons, so any key brings back the page it was left
    // from. Off pressed on the Ctrl page stores Ctrl as the previous page, and the key restores
    // it.
    if (m_DispState == eDisp::Off && engine::Input::anyKeyDown()) {
        m_DispState = m_DispStatePrev;
        m_DispStatePrev = eDisp::Off;
    }
}

void MapViewer::SetDisp(eDisp disp, eDisp prev) {
    m_DispState = disp;
    m_DispStatePrev = prev;
}

void MapViewer::OnImmediateGui() {
    if (m_DispState == eDisp::Off) return;
    if (!m_Gui.Begin("##MapViewer", DebugGUI::Row - kMapIDRow, kMapIDRow)) return;
    // Until the map is placed, only progress rows are drawn, one for each slot with a load. The
    // pages stay hidden, so their controls cannot change the map ID or type during a load.
    if (m_State != eState::Wait) {
        int row = kMapIDRow;
        for (int i = 0; i < static_cast<int>(eObjType::Num); ++i) {
            const int id = m_LoadID[static_cast<size_t>(i)];
            if (id == -1) continue;
            m_Gui.Label(0, row++,
                        std::string(SlotName(static_cast<eObjType>(i))) + " :" +
                            std::to_string(ProgressPercent(id)) + "%",
                        DebugGUI::Col);
        }
        m_Gui.End();
        return;
    }
    if (m_DispState == eDisp::Ctrl)
        OnCtrlGUI();
    else
        OnLoadGUI();
    // The page is remembered before a button can change it, since Off has to store it as the page
    // to return to. The chain lets one button act per pass.
    const eDisp shown = m_DispState;
    if (shown == eDisp::Load && m_Gui.Button(0, kTabRow, "Ctrl"))
        SetDisp(eDisp::Ctrl, eDisp::Load);
    else if (shown == eDisp::Ctrl && m_Gui.Button(0, kTabRow, "Load"))
        SetDisp(eDisp::Load, eDisp::Ctrl);
    else if (m_Gui.Button(1, kTabRow, "Off"))
        SetDisp(eDisp::Off, shown);
    m_Gui.End();
}

void MapViewer::OnLoadGUI() {
    m_Gui.Label(0, kMapIDRow, "Map ID :");
    if (m_Gui.Button(1, kMapIDRow, "-")) --m_MapID;
    m_Gui.IntField(2, kMapIDRow, "mapID", m_MapID);
    if (m_Gui.Button(3, kMapIDRow, "+")) ++m_MapID;
    // Comes after both buttons and the text field, so it catches each way to go too low: a typed
    // -5 becomes 1. There is no upper limit here.
    if (m_MapID < 1) m_MapID = 1;
    m_Gui.Label(0, kMapTypeRow, "Map Type :");
    m_Gui.Choice(1, kMapTypeRow, 3, MapTypeLabels(), m_MapType, 3);
    m_Gui.Label(0, kMonsTypeRow, "Mons Type :", 2);
    m_Gui.Choice(2, kMonsTypeRow, 2, {"Adult", "Child", "Fly"}, m_MonsType);
    // Only requests the load. The values chosen above take effect when Update goes through its
    // states, so editing them alone leaves the shown map as it is.
    if (m_Gui.Button(0, kLoadRow, "Load")) m_State = eState::Init;
}

void MapViewer::OnCtrlGUI() {
    m_Gui.Label(0, kRectRow, engine::Format("Cam Disp Rect Y : {0}", m_CamRectRatio), 2);
    const bool moved = m_Gui.Slider(2, kRectRow, 2, "rectY", m_CamRectRatio, 1.0f, 0.0f);
    bool reset = false;
    if (m_Gui.Button(0, kResetRow, "Reset")) {
        // Reset counts as a change only when the value differs, so the camera is not touched for
        // nothing. The ratio itself can be set without an RT camera; Instantiate applies it to the
        // next one.
        reset = m_CamRectRatio != m_CamRectRatioBase;
        m_CamRectRatio = m_CamRectRatioBase;
    }
    if ((moved || reset) && m_Obj[static_cast<size_t>(eObjType::RT)].Get()) SetCameraBand();

    m_Gui.Label(0, kCamTypeRow, "Cam Anim Type :");
    bool changed = m_Gui.Choice(1, kCamTypeRow, 2, {"Idle", "Move"}, m_CamType);
    const int n = m_CamType == static_cast<int>(eCamType::Move) ? CAM_ANIM_NUM_MOVE : CAM_ANIM_NUM_IDLE;
    // The two animation types can have different numbers of clips. If the new type had 3 and the
    // id was 5, the id would become 2 and count as a change, so the animator hears of it.
    if (m_CamAnimId >= n) {
        m_CamAnimId = n - 1;
        changed = true;
    }
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i) ids.push_back(std::to_string(i));
    m_Gui.Label(0, kCamAnimRow, "Cam Anim id: ");
    // Choice stands left of the || on purpose: the other way round, an earlier change would skip
    // the call and the row would be missing from that frame.
    changed = m_Gui.Choice(1, kCamAnimRow, 3, ids, m_CamAnimId) || changed;
    if (engine::Animator* animator = m_AnimCamera.Get(); animator && changed) {
        // Both triggers are cleared first, so one that no transition has used yet cannot fire
        // together with the new choice.
        animator->ResetTrigger("Idle");
        animator->ResetTrigger("Move");
        animator->SetTrigger(m_CamType == static_cast<int>(eCamType::Move) ? "Move" : "Idle");
        animator->SetInteger("Random", m_CamAnimId);
    }
}

// ---- QuestMapViewer

QuestMapViewer::QuestMapViewer() = default;
// Defined where TiledMapData is a complete type, which the owning pointer m_TiledData needs to
// delete its map.
QuestMapViewer::~QuestMapViewer() = default;

TiledMapRenderer* QuestMapViewer::GetRenderer() const {
    // The cast is unchecked. It holds because OnImmediateGui stores nothing but a TiledMapRenderer
    // in this reference; an empty reference gives null.
    return static_cast<TiledMapRenderer*>(m_TiledRenderer.Get());
}

QuestObjectGenerator* QuestMapViewer::GetGenerator() const {
    return static_cast<QuestObjectGenerator*>(m_ObjectGenerator.Get());
}

// Reads into a local object and moves it to m_TiledData only on success, so a failed load keeps
// the earlier data. Failures leave their reason in m_Error for the GUI; success clears it.
bool QuestMapViewer::LoadTiledMapData(const std::string& file_name) {
    // A typed name is a file name of the packed maps' folder, never a path out of it.
    if (!engine::Paths::IsSafeFileName(file_name)) {
        m_Error = file_name.empty() ? "no file name" : "not a file name: " + file_name;
        return false;
    }
    const std::optional<std::string> tmx = engine::Resources::LoadText("Quest/Map/Xml/Tmx/" + file_name);
    if (!tmx) {
        m_Error = "no map " + file_name;
        return false;
    }
    auto data = std::make_unique<TiledMapData>();
    // Skips whatever stands before the first '<', such as a UTF-8 byte order mark, where reading
    // starts at index 3. Text without any '<' is passed whole, and LoadXml decides on it.
    const std::size_t first = tmx->find('<');
    if (auto read =
            data->LoadXml(std::string_view(*tmx).substr(first == std::string::npos ? 0 : first), file_name);
        !read) {
        m_Error = read.Error();
        return false;
    }
    m_TiledData = std::move(data);
    m_Error.clear();
    return true;
}

void QuestMapViewer::OnImmediateGui() {
    if (!m_Gui.Begin("##QuestMapViewer", kErrorRow + 1 - kTitleRow, kTitleRow)) return;
    if (m_State == 0) {
        m_Gui.Label(0, kTitleRow, "tmx file name", 2);
        m_Gui.TextField(0, kNameRow, 2, "tmxName", m_FileName);
        if (m_Gui.Button(0, kLoadRow, "LOAD")) {
            if (LoadTiledMapData(m_FileName)) {
                // Set before the parts are built, so EXIT is offered even if one of them reports
                // an error. When both fail, the generator's message replaces the renderer's.
                m_State = 1;
                auto* renderer = engine::GameObject::Create("TiledMapRenderer", transform())
                                     ->AddComponent<TiledMapRenderer>();
                m_TiledRenderer = renderer;
                if (auto made = renderer->Create(*m_TiledData); !made) m_Error = made.Error();
                auto* generator = engine::GameObject::Create("QuestObjectGenerator", transform())
                                      ->AddComponent<QuestObjectGenerator>();
                m_ObjectGenerator = generator;
                if (auto made = generator->Create(*m_TiledData, nullptr, m_FileName); !made)
                    m_Error = made.Error();
                if (QuestObjectEntity* player = generator->Player(); player && objQuestCamera.Get()) {
                    engine::Transform* cam = objQuestCamera->transform();
                    const QuestVector2Int p = player->Mover().Position();
                    // Map x and y become world x and z, and the camera keeps its height: a player
                    // at (12, 7) under a camera at height 20 puts it at (12, 20, 7).
                    cam->SetPosition({static_cast<float>(p.x), cam->position().y, static_cast<float>(p.y)});
                }
            }
        }
    } else if (m_Gui.Button(0, kTitleRow, "EXIT")) {
        // The renderer and the generator go with what they made (their children): the viewer is
        // back to no map.
        for (auto* part : {m_TiledRenderer.Get(), m_ObjectGenerator.Get()})
            if (part) engine::Object::Destroy(part->gameObject());
        m_TiledRenderer = nullptr;
        m_ObjectGenerator = nullptr;
        // The map data stays in memory, but Update does nothing in state 0.
        m_State = 0;
    }
    if (!m_Error.empty()) m_Gui.Label(0, kErrorRow, m_Error, DebugGUI::Col);
    m_Gui.End();
}

void QuestMapViewer::Update() {
    if (m_State != 1 || !m_TiledData) return;
    TiledMapRenderer* renderer = GetRenderer();
    engine::GameObject* camera = objQuestCamera.Get();
    if (!renderer || !camera) return;
    const engine::Vector3 p = camera->transform()->position();
    // The reverse of the placement at load: world x and z become map cells again. The fraction is
    // dropped towards zero, so 12.9 gives 12 and -0.5 gives 0.
    renderer->UpdateMap(*m_TiledData, static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.z)));
}
