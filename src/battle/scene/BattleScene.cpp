/*
 * Puts together the battle scene and steps a controller through four modes. Build creates the
 * controller and then the stage; BuildStage alone serves a host that runs the battle itself. Once
 * Start has set up the mode machine, Update runs it: file versions are made ready, the server is
 * checked, a battle is played, and the last mode loads the same scene again, so battles repeat.
 */
#include "battle/scene/BattleScene.h"

#include "battle/scene/BattleBG.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleEffectMgr.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/VCMng.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/ServerCheck.h"
#include "ui/BackBtnMgr.h"

using eActID = ActModeBase::eActID;

void BattleScene::Build() {
    // Made before the HUD, so its start clears the back-key stack before the HUD pushes its handler.
    engine::GameObject::Create("BattleScene")->AddComponent<BattleScene>();
    BuildStage();
}

void BattleScene::BuildStage() {
    // An existing VCMng is kept, so building the stage again does not add a second one.
    if (!VCMng::Instance()) engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    engine::GameObject::Create("3D");
    engine::GameObject* ui = engine::GameObject::Create("2D");
    // The battle's interface draws on a camera of its own, above the stage and below the UI
    // root's popups, so the continue offer and request dialogs show (and take taps) over the HUD.
    engine::GameObject* uiCameraObj = engine::GameObject::Create(kUICameraName, ui->transform());
    auto* uiCamera = uiCameraObj->AddComponent<engine::Camera>();
    uiCamera->depth = kUICameraDepth;
    // Clearing depth alone keeps the stage's picture under the HUD, and the empty mask leaves this
    // camera no scene layers to draw; it is there for the canvas below.
    uiCamera->clearFlags = engine::Camera::eClearFlags::Depth;
    uiCamera->cullingMask = 0;
    engine::GameObject* canvasObj = engine::GameObject::Create("Canvas", ui->transform());
    canvasObj->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::eRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera;
    canvas->sortingOrder = -1;
    canvasObj->AddComponent<engine::CanvasScaler>();
    BattleCamera::Create(engine::GameObject::Create("BattleCamera"));
    engine::GameObject::Create("BattleBG")->AddComponent<BattleBG>();
    engine::GameObject::Create("BattleEffectMgr")->AddComponent<BattleEffectMgr>();
    // Runs ahead of the template, so what it registers is in place when the HUD is instantiated.
    BattleUICommandSelect::RegisterComponents();
    if (!engine::Template::Instantiate(kHudTemplate, canvasObj->transform())) {
        engine::GameObject* hud = engine::GameObject::Create("BattleUICommandSelect", canvasObj->transform());
        auto* rt = hud->AddComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        hud->AddComponent<BattleUICommandSelect>();
    }
}

void BattleScene::Start() {
    BackBtnMgr::Initialize();
    m_ActMode = ActMode<eMode>([this](eMode mode, eActID act) { ActExec(mode, act); });
    m_ActMode.Init(eMode::Load);
    m_Started = true;
}

void BattleScene::Update() {
    // Until Start has run, m_ActMode has neither its handler nor its first mode, so earlier frames
    // are skipped.
    if (m_Started) m_ActMode.Exec();
}

// Each mode but End starts its work on Init and tests for completion on Check, where ChangeReq
// asks for the next one. End only requests the scene change and names no further mode.
void BattleScene::ActExec(eMode mode, eActID act) {
    switch (mode) {
        case eMode::Load:
            if (act == eActID::Init) FileVerMgr::Initialize(0);
            if (act == eActID::Check && FileVerMgr::isReady()) m_ActMode.ChangeReq(eMode::ServerCheck);
            break;
        case eMode::ServerCheck:
            if (act == eActID::Init) ServerCheck::Initialize();
            if (act == eActID::Check && ServerCheck::isReady()) m_ActMode.ChangeReq(eMode::Battle);
            break;
        case eMode::Battle:
            if (act == eActID::Init) {
                engine::GameObject* mgr = engine::GameObject::Create("BattleMgr");
                mgr->AddComponent<BattleMgr>();
                m_BattleMgrObj = mgr;
            }
            if (act == eActID::Check && BattleMgr::IsEnd()) m_ActMode.ChangeReq(eMode::End);
            break;
        case eMode::End:
            if (act == eActID::Init) GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Battle, false);
            break;
    }
}
