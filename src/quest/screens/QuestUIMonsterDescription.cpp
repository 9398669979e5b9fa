/*
 * Runs the raid boss window as a small state machine. State_Wait builds the boss model, its map
 * and a switched-off camera; State_Open instantiates the window and lets that camera draw into a
 * texture shown by m_RawImage; State_End does nothing, and being in it is what IsEnd reports. Init
 * has to come first, because Update leaves the machine alone until m_Started is set. A model that
 * fails is noted in m_ModelFailed, which releases the wait so the window can open without it.
 */
#include "quest/screens/QuestUIMonsterDescription.h"

#include "battle/engine/BattleTestParamLoader.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/RaidBossMasterInfo.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/screens/QuestHudParts.h"
#include "ui/MapModel.h"
#include "ui/ModelFactory.h"
#include "ui/SoundManager.h"
#include "ui/UISetupObject.h"

// Binds a state method to this object. IsEnd and IsOpenState are const, so they spell the same
// thing out with a const_cast and compare the result with the current state.
#define WINDOW_STATE(name) FSM::StateFunc::Of<&QuestUIMonsterDescription::name>(this)

std::vector<QuestUIMonsterDescription::CameraParam> QuestUIMonsterDescription::DefaultCameraParams() {
    std::vector<CameraParam> list;
    for (int c = 0; c < static_cast<int>(eMonsterModelCategory::Max); ++c)
        for (int g = 0; g < static_cast<int>(eMonsterModelGeneration::Max); ++g) {
            CameraParam p;
            p.category = static_cast<eMonsterModelCategory>(c);
            p.generation = static_cast<eMonsterModelGeneration>(g);
            // Children are smaller: the camera comes closer and lower.
            const float far = g == 0 ? 1.0f : 0.7f;
            // Generation 0 puts the camera at (0, 1.1, 4.2), any other generation at about (0,
            // 0.77, 2.94).
            p.position = {0.0f, 1.1f * far, 4.2f * far};
            p.rotation = {8.0f, 180.0f, 0.0f};
            p.fieldOfView = 40.0f;
            list.push_back(p);
        }
    return list;
}

// Both are defaulted here because the header only forward-declares BattleMonsterMdl, and the
// unique_ptr to it needs the complete type to delete it.
QuestUIMonsterDescription::QuestUIMonsterDescription() = default;
QuestUIMonsterDescription::~QuestUIMonsterDescription() = default;

void QuestUIMonsterDescription::Init() {
    // The picture is made once; a repeated Init only hides it and starts the states again.
    if (!m_RawImage) {
        engine::GameObject* go = engine::GameObject::Create("RawImage", transform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {static_cast<float>(kTextureSize), static_cast<float>(kTextureSize)};
        rect->anchoredPosition = {0.0f, 20.0f};
        m_RawImage = go->AddComponent<engine::RawImage>();
        // The picture must not take taps meant for the window's buttons.
        m_RawImage->raycastTarget = false;
    }
    m_RawImage->SetEnabled(false);
    m_Started = true;
    m_FSM.Init(WINDOW_STATE(State_Wait));
}

bool QuestUIMonsterDescription::IsEnd() const {
    return m_Started && m_FSM.Curr() == FSM::StateFunc::Of<&QuestUIMonsterDescription::State_End>(
                                            const_cast<QuestUIMonsterDescription*>(this));
}

bool QuestUIMonsterDescription::IsOpenState() const {
    return m_Started && m_FSM.Curr() == FSM::StateFunc::Of<&QuestUIMonsterDescription::State_Open>(
                                            const_cast<QuestUIMonsterDescription*>(this));
}

engine::GameObject* QuestUIMonsterDescription::Window() const {
    return m_Setup ? m_Setup->gameObject() : nullptr;
}

void QuestUIMonsterDescription::OnClick(const std::string&) {
    // Leaving State_Open runs its Exit case, which is where the texture and the model are
    // released.
    m_FSM.ChangeState(WINDOW_STATE(State_End));
}

// Puts camera, map and boss under one root, so RemoveModel can clear the scene by destroying that
// root. It starts with RemoveModel itself, so a second call replaces the old scene instead of
// adding to it.
void QuestUIMonsterDescription::InitModel() {
    // 1
    RemoveModel();
    m_ModelFailed = false;
    engine::GameObject* root = engine::GameObject::Create("RaidBossModel", transform());
    root->transform()->SetLocalPosition(m_modelOriginPos);
    m_ModelRoot = root;
    // 2
    engine::GameObject* camObj = engine::GameObject::Create("RaidBossCamera", root->transform());
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->backgroundColor = engine::Color::white;
    cam->clearFlags = engine::Camera::eClearFlags::SolidColor;
    cam->depth = m_cameraDepth;
    // Stays off until State_Open has given it a render texture to draw into.
    cam->SetEnabled(false);
    m_ModelCamera = cam;
    // 3
    const eQuestMotifID motif = GlobalMgr::GetMotifID();
    // Only the Arena motif passes the player's worldID to the map; other motifs, or an Arena
    // without player info, keep -1.
    int option = -1;
    if (motif == eQuestMotifID::Arena)
        if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) option = player->worldID;
    if (ModelFactory* factory = ModelFactory::Instance())
        if (MapModel* map = factory->MakeMapModel()) {
            map->transform()->SetParent(root->transform(), false);
            map->LoadBattleMap(motif, option, cam);
        }
    // 4
    auto boss = QuestTemporaryPlayerInfo::GetRaidBossMonsterMasterInfo();
    // Map and camera already exist at this point. Setting the flag spares State_Wait the 30 second
    // limit, since no model will ever come.
    if (!boss) {
        m_ModelFailed = true;
        return;
    }
    // One decoded name serves twice: its serial number creates the model, its category and
    // generation pick the camera entry below.
    const MonsterModelIDMasterInfo id = BattleTestParamLoader::DecodeModelName(boss->modelName);
    m_MonsterModel = BattleMonsterMdl::Create(boss->monsterCategory, id.serialNumber, root->transform());
    if (m_MonsterModel) {
        m_MonsterModel->m_SelectPos = m_monsterPos;
        // Only the y angle is used; x and z of m_monsterAngle have no effect.
        m_MonsterModel->m_SelectAngY = m_monsterAngle.y;
        m_MonsterModel->SetSelectPos();
    } else {
        m_ModelFailed = true;
    }
    // 5
    for (const CameraParam& p : m_cameraParamList)
        if (p.category == id.monsterModelCategory && p.generation == id.generation) {
            camObj->transform()->SetLocalPosition(p.position);
            camObj->transform()->SetLocalEulerAngles(p.rotation);
            cam->fieldOfView = p.fieldOfView;
            break;
        }
}

// The model goes before the root it was created under. With nothing built this does nothing, which
// InitModel relies on for its first call.
void QuestUIMonsterDescription::RemoveModel() {
    m_MonsterModel.reset();
    if (engine::GameObject* root = m_ModelRoot.Get()) engine::Object::Destroy(root);
    m_ModelRoot = nullptr;
    m_ModelCamera = nullptr;
}

bool QuestUIMonsterDescription::IsMonsterModelLoad() const {
    return m_MonsterModel && m_MonsterModel->m_MonsterCharaModel && m_MonsterModel->IsLoaded();
}

void QuestUIMonsterDescription::Update() {
    if (m_Started) m_FSM.Update();
}

void QuestUIMonsterDescription::OnDestroy() {
    m_MonsterModel.reset();
}

void QuestUIMonsterDescription::State_Wait(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SoundManager::StopBGM(false, 1.0f);
        // m_Sec counts down the shortest wait while m_WaitedSec counts up to the limit. A model
        // ready after 0.5 s still waits until 2 s have passed; one ready after 5 s opens the
        // window in that frame.
        m_Sec = kWaitSec;
        m_WaitedSec = 0.0f;
        InitModel();
        return;
    }
    if (c != FSM::Case::Exec) return;
    const float dt = GlobalMgr::GetDeltaTime();
    m_Sec -= dt;
    m_WaitedSec += dt;
    // A model that cannot load ends the wait: the window goes on without it.
    if (!m_ModelFailed && !IsMonsterModelLoad() &&
        ((m_MonsterModel && m_MonsterModel->FallBackIfLoadFailed()) || m_WaitedSec >= kModelWaitLimitSec)) {
        m_ModelFailed = true;
        // Hidden so that a model finishing late does not turn up in a window that has gone on
        // without it.
        if (m_MonsterModel) m_MonsterModel->SetVisible(false);
    }
    if (m_Sec <= 0.0f && (IsMonsterModelLoad() || m_ModelFailed)) m_FSM.ChangeState(WINDOW_STATE(State_Open));
}

void QuestUIMonsterDescription::State_Open(FSM::Case c) {
    if (c == FSM::Case::Init) {
        if (engine::GameObject* go = engine::Template::Instantiate(prefUIWindow, transform()))
            m_Setup = go->GetComponent<UISetupObject>();
        engine::GameObject* ui = m_Setup ? m_Setup->UIObject() : nullptr;
        if (auto* title = quest_hud::Part<engine::Text>(ui, "window/base_title/Text_01")) {
            auto boss = QuestTemporaryPlayerInfo::GetRaidBossMonsterMasterInfo();
            title->text =
                engine::Format(TextManager::GetText("RaidBossMenu_RaidBossName"),
                               QuestTemporaryPlayerInfo::GetRaidBossLevel(), boss ? boss->name : "");
        }
        if (UISetupObject* s = m_Setup.Get())
            s->SetOnClick_Button(engine::IfAlive(this, &QuestUIMonsterDescription::OnClick));
        // Camera and picture share this texture: one draws into it, the other shows it. It lives
        // only as long as State_Open.
        m_RenderTexture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize);
        if (engine::Camera* cam = m_ModelCamera.Get()) {
            cam->targetTexture = m_RenderTexture;
            cam->SetEnabled(true);
        }
        if (engine::RawImage* raw = m_RawImage.Get()) {
            raw->renderTexture = m_RenderTexture;
            // Without a window part the picture stays under this object and is still shown.
            if (engine::GameObject* container = quest_hud::Child(ui, "window"))
                raw->transform()->SetParent(container->transform(), true);
            raw->SetEnabled(true);
        }
        return;
    }
    if (c == FSM::Case::Exit) {
        // Picture and camera let go of the texture before this class drops its own reference, and
        // the camera is destroyed with the model root last. The window object is not destroyed
        // here, so Window() can still return it.
        if (engine::RawImage* raw = m_RawImage.Get()) {
            raw->SetEnabled(false);
            raw->renderTexture = nullptr;
        }
        if (engine::Camera* cam = m_ModelCamera.Get()) cam->targetTexture = nullptr;
        m_RenderTexture.reset();
        RemoveModel();
    }
}

void QuestUIMonsterDescription::State_End(FSM::Case) {}
