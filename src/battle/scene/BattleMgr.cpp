/*
 * Sets up the battle scene and gives the other battle code static access to it. One instance
 * claims s_pInst in Awake, finds the scene's roots and cameras, and builds the black cover, the
 * background and BattleMain. Start and Update then keep the skip mode and the time scale in step
 * with the skip button. Getters for scene objects return null while no instance is registered,
 * whereas the battle settings live in the shared BattleMgrInfo and need none. The map ids must be
 * set before Awake, which passes them to the background.
 */
#include "battle/scene/BattleMgr.h"

#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleTestParamMgr.h"
#include "battle/scene/BattleBG.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// Looks through the root objects of the scenes and keeps the first match. Objects already marked
// for destruction are passed over, so one left from an earlier battle is not picked up. With child
// given, the root must also contain that child.
engine::GameObject* FindSceneObject(const std::string& name, const char* child = nullptr) {
    engine::GameObject* found = nullptr;
    if (engine::Application* app = engine::Application::Current())
        app->Scenes().ForEachScene([&](engine::Scene& scene) {
            for (auto& root : scene.GetRootGameObjects())
                if (!found && root->GetName() == name && !root->IsDestroyRequested() &&
                    (!child || root->transform()->Find(child)))
                    found = root.get();
        });
    return found;
}

}  // namespace

// Covers an instance that goes away without OnDestroy. After OnDestroy the second call finds
// another owner or none, and does nothing.
BattleMgr::~BattleMgr() {
    Unregister();
}

bool BattleMgr::RegisterInstance() {
    // The first instance keeps the slot; registering the same one again succeeds.
    if (s_pInst && s_pInst != this) return false;
    s_pInst = this;
    m_Registered = true;
    return true;
}

void BattleMgr::Unregister() {
    // A rejected duplicate stops here, so its destruction cannot clear the running battle's slot
    // or reset its time scale.
    if (s_pInst != this) return;
    s_pInst = nullptr;
    // Skip mode may have left time running faster, and the scale is global, so it is put back for
    // whatever follows the battle.
    if (m_Registered) GlobalMgr::SetTimeScale(1.0f);
    m_Registered = false;
}

void BattleMgr::Awake() {
    // A duplicate leaves before it has looked up or created anything.
    if (!RegisterInstance()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    BattleTestParamMgr::Initialize();
    if (IsTestMode()) {
        SetItemEnabled(true);
        SetContinueEnabled(true);
        BattleMgrInfo* info = GetBattleMgrInfo();
        // A negative base means none has been drawn yet. It is kept in the shared info, so later
        // test battles step on from the same start: with four maps, base 3 and count 2 give 5 % 4
        // = 1.
        if (info->m_TestMapIdxBase < 0) info->m_TestMapIdxBase = engine::Random::Range(0, kTestMapNum);
        const int idx = (info->m_TestMapIdxBase + info->m_TestBattleCount) % kTestMapNum;
        SetMapID(kTestMapTable[idx][0]);
        SetMapOptionID(kTestMapTable[idx][1]);
    }
    m_Top3DObject = FindSceneObject("3D");
    // A battle inside a quest shares the scene with the quest's own "2D" root; the battle's is the
    // one that holds its canvas.
    m_Top2DObject = FindSceneObject("2D", "Canvas");
    if (m_Top2DObject)
        if (engine::Transform* canvas = m_Top2DObject->transform()->Find("Canvas"))
            m_TopCanvasObject = canvas->gameObject();
    if (engine::GameObject* cam = FindSceneObject("BattleCamera")) {
        m_MainCamera = cam->GetComponentInChildren<engine::Camera>(true);
        m_BattleCamera = cam->GetComponentInChildren<BattleCamera>(true);
    }
    // The black cover: a screen-wide panel above everything the battle draws.
    {
        engine::GameObject* fader =
            engine::GameObject::Create("Fader", m_Top3DObject ? m_Top3DObject->transform() : transform());
        auto* canvas = fader->AddComponent<engine::Canvas>();
        canvas->sortingOrder = 1000;
        engine::GameObject* panel = engine::GameObject::Create("cover", fader->transform());
        auto* rt = panel->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the panel over its whole parent
        // at any resolution.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* image = panel->AddComponent<engine::Image>();
        image->color = engine::Color(0, 0, 0, 1);
        // Keeps the cover from catching pointer input meant for the UI underneath.
        image->raycastTarget = false;
        m_Fader = fader;
    }
    if (engine::GameObject* bg = FindSceneObject("BattleBG")) {
        m_BattleBG = bg->GetComponentInChildren<BattleBG>(true);
        if (m_BattleBG) m_BattleBG->Init(GetMapID(), GetMapOptionID());
    }
    // Created last, so the cameras, roots and background found above can already be reached
    // through the getters.
    engine::GameObject* root = engine::GameObject::Create("BattleMain", transform());
    m_BattleRoot = root;
    m_BattleMain = root->AddComponent<BattleMain>();
}

void BattleMgr::Start() {
    // A press must move more than 20 pixels to count as a drag, so slightly shaky taps still work
    // as clicks.
    if (engine::EventSystem* es = engine::EventSystem::current()) es->pixelDragThreshold = 20;
    m_BattleEndFlag = false;
    // Only a starting value: the result means something once m_BattleEndFlag is set.
    m_BattleWinFlag = true;
    m_SkillBoostFinishFlag = false;
    // Taken from the global flag, so the skip choice carries over from one battle to the next. It
    // must be read before the time scale is applied.
    m_BattleSkipFlag = GlobalMgr::GetSkipModeFlag();
    ApplyTimeScale();
    BattleUICommandSelect::InitSkipMode(m_BattleSkipFlag);
}

void BattleMgr::Update() {
    const bool hold = BattleUICommandSelect::CheckInpHold(eBattleButton::Skip);
    // Acts only when the button state changes, so the global flag and the time scale are not
    // rewritten on each frame.
    if (hold == m_BattleSkipFlag) return;
    m_BattleSkipFlag = hold;
    GlobalMgr::SetSkipModeFlag(hold);
    ApplyTimeScale();
}

void BattleMgr::OnDestroy() {
    Unregister();
}

void BattleMgr::ApplyTimeScale() {
    GlobalMgr::SetTimeScale(m_BattleSkipFlag ? skipTimeScale : normalTimeScale);
}

// Only records the outcome. Without an instance the call is ignored.
void BattleMgr::SetBattleEnd(bool win_flag) {
    if (!s_pInst) return;
    s_pInst->m_BattleEndFlag = true;
    s_pInst->m_BattleWinFlag = win_flag;
}

BattleMain* BattleMgr::GetBattleMain() {
    return s_pInst ? s_pInst->m_BattleMain.Get() : nullptr;
}
engine::GameObject* BattleMgr::GetTop3DObject() {
    return s_pInst ? s_pInst->m_Top3DObject.Get() : nullptr;
}
engine::GameObject* BattleMgr::GetTop2DObject() {
    return s_pInst ? s_pInst->m_Top2DObject.Get() : nullptr;
}
engine::GameObject* BattleMgr::GetTopCanvasObject() {
    return s_pInst ? s_pInst->m_TopCanvasObject.Get() : nullptr;
}
engine::Camera* BattleMgr::GetCamera() {
    return s_pInst ? s_pInst->m_MainCamera.Get() : nullptr;
}
BattleCamera* BattleMgr::GetBattleCamera() {
    return s_pInst ? s_pInst->m_BattleCamera.Get() : nullptr;
}
BattleBG* BattleMgr::GetBattleBG() {
    return s_pInst ? s_pInst->m_BattleBG.Get() : nullptr;
}

void BattleMgr::SetVisible(bool visible) {
    if (!s_pInst || !s_pInst->m_Fader) return;
    // The cover is the opposite of visibility: showing the battle switches it off.
    s_pInst->m_Fader->SetActive(!visible);
}

BattleMgrInfo* BattleMgr::GetBattleMgrInfo() {
    return BattleMgrInfo::Shared();
}

void BattleMgr::SetMapID(int map_id) {
    GetBattleMgrInfo()->m_MapID = map_id;
}
int BattleMgr::GetMapID() {
    return GetBattleMgrInfo()->m_MapID;
}
void BattleMgr::SetMapOptionID(int map_option_id) {
    GetBattleMgrInfo()->m_MapOptionID = map_option_id;
}
int BattleMgr::GetMapOptionID() {
    return GetBattleMgrInfo()->m_MapOptionID;
}
void BattleMgr::SetItemEnabled(bool enabled) {
    GetBattleMgrInfo()->m_ItemEnabledFlag = enabled;
}
bool BattleMgr::GetItemEnabled() {
    return GetBattleMgrInfo()->m_ItemEnabledFlag;
}
void BattleMgr::SetContinueEnabled(bool enabled) {
    GetBattleMgrInfo()->m_ContinueEnabledFlag = enabled;
}
bool BattleMgr::GetContinueEnabled() {
    return GetBattleMgrInfo()->m_ContinueEnabledFlag;
}
void BattleMgr::SetEnemyDamageRate(float damage_rate) {
    // Negative rates become 0, so -0.5 is stored as 0 while 1.5 stays as it is.
    GetBattleMgrInfo()->m_EnemyDamageRate = damage_rate < 0.0f ? 0.0f : damage_rate;
}
float BattleMgr::GetEnemyDamageRate() {
    return GetBattleMgrInfo()->m_EnemyDamageRate;
}
float BattleMgr::GetTimeScale() {
    return GlobalMgr::GetTimeScale();
}
float BattleMgr::GetDeltaTime() {
    return GlobalMgr::GetDeltaTime();
}
