/*
 * Runs a quest as a state machine, from loading its bundle to leaving the scene. Load, LoadTex,
 * Init and Entry prepare it; a turn then passes TriggerEvent, Prepare, CalcPlayer and CalcOther,
 * and repeats the move states and their event and damage checks until no object has movement left.
 * An event interrupts this through ExecEvent, which returns to the state before it or leaves for
 * Goal or Retire. The states share m_MainInfo, which points to the scene's objects and the map
 * data. The snapshot is saved early in a turn, before the player chooses a move.
 */
#include "quest/runtime/QuestMain.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backup/LocalBackup.h"
#include "backup/LocalBackupQuestMap.h"
#include "backup/LocalBackupQuestMasters.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "backup/LocalBackupQuestTemporary.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "data/VCMng.h"
#include "device/QZ3AppsFlyer.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "net/AssetBundleMgr.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestEventExecutor.h"
#include "quest/runtime/QuestEventScriptBk.h"
#include "quest/runtime/QuestFader.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectEvent.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestSea.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "quest/screens/QuestRadarEffect.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "quest/screens/QuestUIMainMenu_StateMenu.h"
#include "quest/screens/QuestUIMonsterDescription.h"
#include "ui/BackBtnMgr.h"
#include "ui/QuestRT.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kLoadFailedText = "クエストのデータを読み込めませんでした。\nホームにもどります。";
constexpr const char* kContentErrorText =
    "クエストのデータに誤りがあるため\nクエストを開始できません。\nホームにもどります。";

// The map camera's radar look; the scene puts it there.
void SetRadarShading(engine::Camera* cam, bool on) {
    if (!cam) return;
    if (auto* fx = cam->gameObject()->GetComponent<QuestRadarEffect>()) fx->SetShading(on);
}

// ApplyEntity reads the same fields back, so a field added here has to be added there. The element
// index and the name also serve as the key by which ResumeObjects finds the record.
SQuestObjectEntityBk BackupEntity(const QuestObjectEntity& e) {
    SQuestObjectEntityBk bk;
    bk.active = e.gameObject()->activeSelf();
    bk.type = e.Type();
    bk.elemIdx = e.ElemIdx();
    bk.objectName = e.gameObject()->GetName();
    const QuestObjectMover& m = e.Mover();
    // Filled by position, so the record's fields have to keep this order: power, position x and y,
    // direction x and y.
    bk.mover = {m.MovePower(), m.Position().x, m.Position().y, m.Direction().x, m.Direction().y};
    bk.event = e.Event().Backup();
    return bk;
}

void ApplyEntity(QuestObjectEntity& e, const SQuestObjectEntityBk& bk) {
    e.gameObject()->SetActive(bk.active);
    e.Type(bk.type);
    e.ElemIdx(bk.elemIdx);
    e.gameObject()->SetName(bk.objectName);
    e.Mover().BackupReverse(bk.mover);
    e.Event().BackupReverse(bk.event);
}

// Puts the saved state back on the objects made again from the map, found by element index and
// name. An object saved out of play stays out; one the snapshot does not know is left as made,
// and out of play unless it is the player.
void ResumeObjects(QuestObjectGenerator& gen, const SQuestObjectGeneratorBk& bk) {
    QuestObjectEntity* pl = gen.Player();
    if (pl) ApplyEntity(*pl, bk.player);
    auto& other = gen.Other();
    // The predicate also does the restoring: an object found in the record takes its saved state
    // and stays, while one not found leaves the list.
    std::erase_if(other, [&](QuestObjectEntity* e) {
        const SQuestObjectEntityBk* saved =
            quest_map_bk::Find(bk.other, e->ElemIdx(), e->gameObject()->GetName());
        if (saved) ApplyEntity(*e, *saved);
        return saved == nullptr;
    });
    // A second pass with its own saved list; entries saved under an empty name are passed over.
    for (QuestObjectEntity* e : gen.All()) {
        const SQuestObjectEntityBk* saved =
            quest_map_bk::Find(bk.all, e->ElemIdx(), e->gameObject()->GetName());
        if (saved && !saved->objectName.empty()) ApplyEntity(*e, *saved);
    }
}

// Null both without a supporter and when the supporter has no monster.
std::shared_ptr<PlayerMonsterInfo> SupporterMonster(const PlayerInfo& info) {
    auto supporter = info.supporterInfo();
    return supporter ? supporter->monsterInfo : nullptr;
}

// Visits the filled party slots and then the supporter's monster. The lists hold shared pointers,
// so what f changes is changed on the player's own monsters.
template <class F>
void ForEachPartyMonster(const PlayerInfo& info, F f) {
    for (const auto& m : info.GetPartyMonsterInfoList(-1))
        if (m) f(*m);
    if (auto s = SupporterMonster(info)) f(*s);
}

// Drops whatever stands before the first '<', such as a byte order mark, so the XML reader begins
// at the markup. Text without any '<' is passed on whole and left for the reader to refuse.
std::string_view FromFirstTag(std::string_view text) {
    const std::size_t at = text.find('<');
    return at == std::string_view::npos ? text : text.substr(at);
}

// The first layer of that name wins. The pointer leads into the map's own layer list, so it must
// not be kept across a change of that list.
TiledMapData::Layer* FindLayer(TiledMapData& map, std::string_view name) {
    for (TiledMapData::Layer& layer : map.GetLayers())
        if (layer.name == name) return &layer;
    return nullptr;
}

// Cells of "__UniqueCollision" that hold a tile replace the same cells of "__Collision". Cells the
// unique layer does not have are left as they are.
void ApplyUniqueCollision(TiledMapData& map) {
    TiledMapData::Layer* collision = FindLayer(map, "__Collision");
    const TiledMapData::Layer* unique = FindLayer(map, "__UniqueCollision");
    if (!collision || !unique || collision->dataBin.empty() || unique->dataBin.empty()) return;
    for (int y = 0; y < collision->height; ++y)
        for (int x = 0; x < collision->width; ++x) {
            // The two layers may differ in size, which is why each index below uses the width of
            // its own layer.
            if (x >= unique->width || y >= unique->height) continue;
            // Cells are stored row by row: (2, 1) in a layer 10 cells wide is index 2 + 1 * 10 =
            // 12.
            const std::uint32_t raw =
                unique->dataBin[static_cast<std::size_t>(x) +
                                static_cast<std::size_t>(y) * static_cast<std::size_t>(unique->width)];
            // The mask only serves the test for an empty cell. The value copied is the raw one, so
            // bits outside the mask come along.
            if ((raw & TiledMapData::GID_MASK) == 0) continue;
            collision->dataBin[static_cast<std::size_t>(x) +
                               static_cast<std::size_t>(y) * static_cast<std::size_t>(collision->width)] =
                raw;
        }
}

}  // namespace

void QuestMainInfo::SetQuestCameraEnable(bool is_active) {
    if (m_QuestMain) m_QuestMain->SetActiveChildren(is_active);
}

// ---- lifecycle

void QuestMain::Awake() {
    AssetBundleMgr::UnloadAll(true);
    m_MainInfo.m_QuestMain = this;
}

void QuestMain::Start() {
    // The builder sets the scene's references after the component was added: start here.
    m_FSM.Init(Of<&QuestMain::State_Load>());
}

void QuestMain::Update() {
    // The state runs first, so the camera and the map below follow what it has just moved.
    m_FSM.Update();
    // The camera gets its place on the player in SetUp, so it and the map stand still until
    // loading is over, and also after a failure.
    if (Is<&QuestMain::State_Load>() || Is<&QuestMain::State_LoadTex>() || Is<&QuestMain::State_LoadFailed>())
        return;
    if (QuestCamera* cam = m_MainInfo.questCam) {
        cam->UpdatePosition(CAM_UPDATE_RATE, GlobalMgr::GetDeltaTime());
        if (m_MainInfo.questMap && m_MainInfo.mapData) {
            // World x and z serve as tile coordinates, cut to whole tiles: 7.8 and 3.2 become 7
            // and 3.
            const engine::Vector3 p = cam->transform()->position();
            m_MainInfo.questMap->UpdateMap(*m_MainInfo.mapData, static_cast<int>(p.x), static_cast<int>(p.z));
        }
    }
}

std::string_view QuestMain::StateName() const {
    // The cast is there only to call Of from a const method; the results are compared and not run.
    auto* self = const_cast<QuestMain*>(this);
    const std::pair<const char*, FSM::StateFunc> states[] = {
        {"Load", self->Of<&QuestMain::State_Load>()},
        {"LoadTex", self->Of<&QuestMain::State_LoadTex>()},
        {"Init", self->Of<&QuestMain::State_Init>()},
        {"Entry", self->Of<&QuestMain::State_Entry>()},
        {"TriggerEvent", self->Of<&QuestMain::State_TriggerEvent>()},
        {"Prepare", self->Of<&QuestMain::State_Prepare>()},
        {"SupportLv", self->Of<&QuestMain::State_SupportLv>()},
        {"SearchStart", self->Of<&QuestMain::State_SearchStart>()},
        {"CalcPlayer", self->Of<&QuestMain::State_CalcPlayer>()},
        {"CalcOther", self->Of<&QuestMain::State_CalcOther>()},
        {"MovePlayer", self->Of<&QuestMain::State_MovePlayer>()},
        {"MoveOther", self->Of<&QuestMain::State_MoveOther>()},
        {"MoveAnimation", self->Of<&QuestMain::State_MoveAnimation>()},
        {"CheckEvent", self->Of<&QuestMain::State_CheckEvent>()},
        {"ExecEvent", self->Of<&QuestMain::State_ExecEvent>()},
        {"MoveDamage", self->Of<&QuestMain::State_MoveDamage>()},
        {"Goal", self->Of<&QuestMain::State_Goal>()},
        {"Retire", self->Of<&QuestMain::State_Retire>()},
        {"FriendRequest", self->Of<&QuestMain::State_FriendRequest>()},
        {"RaidBossDescription", self->Of<&QuestMain::State_RaidBossDescription>()},
        {"End", self->Of<&QuestMain::State_End>()},
        {"LoadFailed", self->Of<&QuestMain::State_LoadFailed>()},
    };
    // A state missing from the table gives an empty name, so a new state needs its row above.
    for (const auto& [name, state] : states)
        if (m_FSM.Curr() == state) return name;
    return "";
}

// Switches the map, the objects, the sea, questRT and the three cameras together, skipping those
// that do not exist yet. The HUD and the fader are not among them and keep their own state.
void QuestMain::SetActiveChildren(bool is_active) {
    auto setActive = [is_active](engine::Component* c) {
        if (c && c->gameObject()) c->gameObject()->SetActive(is_active);
    };
    setActive(m_MainInfo.questMap);
    setActive(m_MainInfo.questObj);
    if (engine::GameObject* sea = objSea.Get()) sea->SetActive(is_active);
    setActive(m_MainInfo.questRT);
    setActive(cameraBottom.Get());
    setActive(cameraTop.Get());
    setActive(cameraFull.Get());
    // Switched on again, questRT begins with its idle motion, whatever it was doing before.
    if (is_active && m_MainInfo.questRT) m_MainInfo.questRT->SetMotion(QuestRT::Motion::Idle, true);
}

// ---- helpers

std::shared_ptr<PlayerInfo> QuestMain::Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

const QuestMasterInfo* QuestMain::QuestMaster() const {
    auto player = Player();
    if (!player) return nullptr;
    // The reference is dropped on return, so the raw pointer relies on QuestDataManager keeping
    // the master alive.
    return QuestDataManager::Instance()->GetQuestMasterInfo(player->questID).get();
}

const TiledMapData::Layer* QuestMain::MapLayer(std::string_view name) const {
    if (!m_MainInfo.mapData) return nullptr;
    const TiledMapData::Layer* layer = nullptr;
    // A negative index means that the map has no such layer, which comes out as null.
    return m_MainInfo.mapData->GetLayer(name, layer) >= 0 ? layer : nullptr;
}

QuestVector2Int QuestMain::PlayerTile() const {
    QuestObjectGenerator* gen = m_MainInfo.questObj;
    // (-1, -1) stands for no player and lies off the map.
    if (!gen || !gen->Player()) return {-1, -1};
    return gen->Player()->Mover().Position();
}

// The flag content picks the text the player reads, and why goes to the log. Both are stored
// before the state change, since State_LoadFailed reads the flag as it starts. The call does not
// stop its caller, so callers return right after it or have nothing left to do.
void QuestMain::FailLoad(std::string why, bool content) {
    engine::Log::Error("Quest: " + why);
    m_LoadError = std::move(why);
    m_LoadErrorIsContent = content;
    m_FSM.ChangeState(Of<&QuestMain::State_LoadFailed>());
}

// ---- states

void QuestMain::State_Load(Case c) {
    // Init builds what can exist before the quest data arrives, which is the object generator, the
    // black fader and questRT, and ends by requesting the bundle. Exec then polls that request.
    if (c == Case::Init) {
        BackBtnMgr::Clear();
        // Up to Entry the black fader covers the map: shading it for the radar would only cost
        // every frame of the load a read-back of the picture.
        SetRadarShading(cameraBottom.Get(), false);
        m_MainInfo.questSea = objSea ? objSea->GetComponentInChildren<QuestSea>(true) : nullptr;
        m_MainInfo.questCam = cameraBottom ? cameraBottom->GetComponent<QuestCamera>() : nullptr;
        m_MainInfo.canvasFull = canvasFull.Get();
        m_MainInfo.canvasTop = canvasTop.Get();
        m_MainInfo.canvasBottom = canvasBottom.Get();
        m_MainInfo.questObj = engine::GameObject::Create("QuestObjectGenerator", transform())
                                  ->AddComponent<QuestObjectGenerator>();
        // The fader covers the whole screen, so it draws on the full-screen canvas.
        engine::GameObject* faderObj =
            engine::GameObject::Create("QuestFader", canvasFull ? canvasFull->GetTransform() : transform());
        auto* rect = faderObj->AddComponent<engine::RectTransform>();
        // Anchors in opposite corners with no extra size stretch the picture over its whole
        // parent.
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        auto* image = faderObj->AddComponent<engine::Image>();
        // The picture covers the canvas, so as a raycast target it would take the touches meant
        // for what lies below.
        image->raycastTarget = false;
        m_MainInfo.questFader = faderObj->AddComponent<QuestFader>();
        m_MainInfo.questFader->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        if (engine::GameObject* rt = engine::Template::Instantiate(prefRT, transform()))
            m_MainInfo.questRT = rt->GetComponent<QuestRT>();
        // This only arms the fade: the load states do not call Exec, so the screen stays black
        // until State_Entry starts the fade again and runs it.
        m_MainInfo.questFader->In(1.0f);

        auto player = Player();
        DebugMgr::Log("quest : " + std::to_string(player ? player->questID : 0));
        const QuestMasterInfo* master = QuestMaster();
        if (!master) {
            FailLoad("no quest master for quest " + std::to_string(player ? player->questID : 0));
            return;
        }
        m_MainInfo.dispRadar = master->dispRadar;
        // Requested by script id and not by quest id, so quests with the same script id load the
        // same bundle.
        m_LoadID_Asb = AssetBundleMgr::LoadReq_QuestData(master->questScriptID);
        return;
    }
    if (c != Case::Exec) return;
    // A finished load may have failed (a 404, a body that is no bundle): that is no bundle to read.
    if (m_LoadID_Asb < 0 || AssetBundleMgr::isError(m_LoadID_Asb)) {
        FailLoad("the quest data bundle did not load");
    } else if (AssetBundleMgr::isLoaded(m_LoadID_Asb)) {
        m_FSM.ChangeState(Of<&QuestMain::State_LoadTex>());
    }
}

void QuestMain::State_LoadTex(Case c) {
    if (c == Case::Init) {
        // The id from State_Load still leads to the finished load, and the script master supplies
        // the names needed to read the bundle. Both are required, so a missing one ends the load.
        const FileLoadObj* obj = FileLoadMgr::GetLoadObj(m_LoadID_Asb);
        const QuestMasterInfo* master = QuestMaster();
        auto names =
            master ? QuestDataManager::Instance()->GetQuestScriptMasterInfo(master->questScriptID) : nullptr;
        if (!obj || !obj->GetAssetBundle() || !names) {
            FailLoad("the quest data bundle or its script master is missing");
            return;
        }
        auto data = QuestMapData::FromBundle(*obj->GetAssetBundle(), *names);
        if (!data) {
            // Refused scripts (gosub cycles, missing labels) land here too.
            FailLoad(data.Error(), true);
            return;
        }
        // m_MapData owns the map, the script and the speech, while m_MainInfo only points into it.
        // Replacing it later would leave those pointers dangling unless they are set again.
        m_MapData = std::make_unique<QuestMapData>(std::move(data).Value());
        m_MainInfo.mapData = &m_MapData->data;
        m_MainInfo.eventScript = &m_MapData->script;
        m_MainInfo.eventSpeech = &m_MapData->speech;
        m_MainInfo.eventScript->BKResume();
        m_MainInfo.questMap =
            engine::GameObject::Create("TiledMapRenderer", transform())->AddComponent<TiledMapRenderer>();
        // The ground lies on the cells that the objects, the range tiles and the radar's layer
        // stand on: half a cell aside, a wall's picture would cover half of the cell beside it.
        m_MainInfo.questMap->offsetLayer.clear();
        if (auto made = m_MainInfo.questMap->Create(*m_MainInfo.mapData); !made) FailLoad(made.Error(), true);
        return;
    }
    if (c != Case::Exec) return;
    // While the pictures are neither complete nor failed, no branch is taken and the state goes on
    // waiting.
    if (m_MainInfo.questMap->IsLoadTexture())
        m_FSM.ChangeState(Of<&QuestMain::State_Init>());
    else if (m_MainInfo.questMap->IsLoadError())
        FailLoad("a tile set picture of the map did not load");
}

void QuestMain::State_LoadFailed(Case c) {
    if (c != Case::Init) return;
    // Copied to a local, as the text is picked after the callbacks have been built.
    const bool content = m_LoadErrorIsContent;
    // The server holds the quest as started: give it up, then Home, whatever the answer.
    auto toHome = engine::IfAlive(this, [](QuestMain& self) {
        QuestTemporaryPlayerInfo::SetQuestClear(false);
        QuestTransactionManager::Instance().FinishQuest(
            engine::IfAlive(&self, [](QuestMain& m, const FinishQuestResponse&) {
                m.m_NextSceneID = GlobalMgr::eSceneID::Home;
                AssetBundleMgr::UnloadAll(true);
                GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Home, false);
            }));
    });
    // This state does not run the fader, so its black is cleared by hand; otherwise it would stay
    // over the screen.
    if (m_MainInfo.questFader) m_MainInfo.questFader->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    SetRadarShading(cameraBottom.Get(), true);
    OpenNotice(content ? kContentErrorText : kLoadFailedText, std::move(toHome));
}

// Shows a text with one OK button and runs onOK after the press. State_LoadFailed and State_Retire
// use it to hold back the step that leaves the quest.
void QuestMain::OpenNotice(const std::string& text, std::function<void()> onOK) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    // With no window there is nothing to press, so onOK runs at once and the quest does not hang
    // here.
    if (!win) {
        onOK();
        return;
    }
    // The give-up notice lies on the quest's own canvas, above the common box: it goes first.
    if (QuestUIMainMenu* menu = m_MainInfo.questMenu)
        if (QuestUIMainMenu_StateMenu* stateMenu = menu->QuestMenu())
            stateMenu->gameObject()->SetActive(false);
    // The press comes later, when the window may be gone, so the callback asks the Ref again.
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(
        text, UICommonMessageWindow::Size::LINE4,
        [ref, onOK = std::move(onOK)]() {
            if (UICommonMessageWindow* w = ref.Get()) w->Close();
            onOK();
        },
        "", UICommonMessageWindow::BGMode::Normal);
}

void QuestMain::State_Init(Case c) {
    if (c != Case::Init) return;
    SetUp();
}

void QuestMain::SetUp() {
    auto player = Player();
    LocalBackupQuest& snapshot = LocalBackup::QuestFile;
    // Read once and kept: SaveSnapshot sets the stored flag in every quest, so from the first save
    // on only m_Resuming tells a resumed quest from a new one.
    m_Resuming = snapshot.GetResumeFlg();
    // 1-2: the scene to go to, and what the snapshot restores of the context and the record.
    m_NextSceneID = GlobalMgr::eSceneID::Home;
    if (m_Resuming) {
        m_MainInfo.questSupportOrgLv = snapshot.QuestSupportOrgLv();
        // Comes before the player's copy and the party are made, as both are built from the
        // restored player.
        if (quest_player_bk::Record()) quest_player_bk::Resume(*player, *quest_player_bk::Record());
    }
    // 3
    m_TmpPlayerInfo = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    // The list is taken from the copy just made, the same one that the result and friend screens
    // are given at the end.
    QuestTemporaryPlayerInfo::SetPlayerQuestRandomRewardInfo(m_TmpPlayerInfo->questRandomRewardList);
    // 4
    const QuestMasterInfo* master = QuestMaster();
    // Both ids start equal, so ChangeBGModel sees a motif change only once GlobalMgr holds a
    // different one.
    m_DefaultMotifID = m_MotifID = master->questMotifID;
    GlobalMgr::SetMotifID(m_DefaultMotifID);
    // 5
    if (BattleMgrInfo* battle = GlobalMgr::GetBattleMgrInfo()) {
        battle->InitPlayerPartyData();
        battle->InitBattleMissionData();
    }
    // 6
    auto party = QuestPartyData::Create(player->GetPartyMonsterInfoList(-1), SupporterMonster(*player),
                                        m_DefaultMotifID);
    if (!party) {
        FailLoad(party.Error(), true);
        return;
    }
    // The generator is given the address of m_PartyData below, so the party has to be in the
    // member by then.
    m_PartyData = std::move(party).Value();
    if (auto made = m_MainInfo.questObj->Create(*m_MainInfo.mapData, &m_PartyData); !made) {
        FailLoad(made.Error(), true);
        return;
    }
    // Even a resumed quest makes its objects from the map first and then overwrites their state.
    // This precedes the camera's Init, which needs the player's restored tile.
    if (m_Resuming && quest_map_bk::Record()) ResumeObjects(*m_MainInfo.questObj, *quest_map_bk::Record());
    QuestObjectEntity* pl = m_MainInfo.questObj->Player();
    // 7-8
    if (m_MainInfo.questCam && pl)
        m_MainInfo.questCam->Init(pl->Mover().Position().ToVector3(), CAM_UPDATE_RATE);
    SetRadarShading(cameraBottom.Get(), true);
    if (cameraTop && cameraBottom) {
        cameraTop->rect.y = cameraBottom->rect.height;
        cameraTop->rect.height = 1.0f - cameraBottom->rect.y;
    }
    // 9
    engine::GameObject* hud =
        engine::GameObject::Create("QuestUIMainMenu", canvasTop ? canvasTop->GetTransform() : transform());
    auto* hudRect = hud->AddComponent<engine::RectTransform>();
    hudRect->anchorMin = {0.0f, 0.0f};
    hudRect->anchorMax = {1.0f, 1.0f};
    hudRect->sizeDelta = {0.0f, 0.0f};
    auto* menu = hud->AddComponent<QuestUIMainMenu>();
    menu->Init(m_MainInfo);
    // The buttons appear when State_CalcPlayer begins to wait for input.
    menu->SetButtonVisible(false);
    m_MainInfo.questMenu = menu;
    // 10
    m_EventExec =
        engine::GameObject::Create("QuestEventExecutor", transform())->AddComponent<QuestEventExecutor>();
    m_EventExec->Init(m_MainInfo);
    // 11
    m_Encounter = CreateEventEntity("Encounter", *m_MainInfo.questObj, "__encounter");
    m_MoveDamage = CreateEventEntity("MoveDamage", *m_MainInfo.questObj, "__move_damage");
    // 12
    m_Cnt = 0.0f;
    m_Turn = 0;
    UpdateRT();
    // 13-15
    if (!m_Resuming) ResetMonsterStatus(*player, true);
    SuppoerterLvOffset();
    InitEncounterMoveCount();
    // 16
    if (m_Resuming) {
        // Replaces the encounter count just drawn and the turn set to 0 above, so it has to follow
        // both.
        const SQuestMainBk bk = snapshot.QuestMainBk();
        m_EncounterMoveCount = bk.movcount;
        m_EncounterBattleIdx = bk.battleidx;
        m_Turn = bk.turn;
        if (quest_temporary_bk::Record()) quest_temporary_bk::Resume(*quest_temporary_bk::Record());
        // Where the quest stands again, to compare with the snapshot after a kill.
        std::string line = "quest " + std::to_string(player->questID) + " resumed from the snapshot: turn " +
                           std::to_string(m_Turn);
        if (pl)
            line += ", tile (" + std::to_string(pl->Mover().Position().x) + ", " +
                    std::to_string(pl->Mover().Position().y) + ")";
        line += ", hit points";
        // Lists each monster as its id and hit points, so id 12 with 340 left reads 12:340.
        for (const auto& m : player->monsterList)
            if (m) line += " " + std::to_string(m->playerMonsterID) + ":" + std::to_string(m->hp);
        engine::Log::Info(line);
    }
    // 17
    m_MoveEntity.clear();
    // Looked up once, as CheckMotifID reads it every turn. It is null on a map without that layer
    // and points into mapData otherwise.
    m_MotifLayer = MapLayer("Motif");
    // 18: the running quest record came back with step 16; the music that played comes back here.
    snapshot.ResumeQuestSound();
    // 19
    if (VCMng::Instance()) VCMng::ReqStone();
    // 20
    m_FSM.ChangeState(Of<&QuestMain::State_Entry>());
}

void QuestMain::State_Entry(Case c) {
    if (c == Case::Init) {
        const TiledMapData::Layer* collide = MapLayer("__Collision");
        const TiledMapData::TileSet* set = nullptr;
        // The objects are given the first tile number of the set "collide" together with the
        // layer, or 0 when the map has no such set.
        const int firstGID =
            m_MainInfo.mapData->GetTileSet("collide", set) >= 0 ? static_cast<int>(set->firstGID) : 0;
        for (QuestObjectEntity* e : m_MainInfo.questObj->All()) e->Entry(collide, firstGID);
        m_MainInfo.questFader->In(FADE_SEC);
        // The script's black opening is lifted by its opening event, which a resumed quest has
        // already run: darkened again it would stay black for good.
        if (!m_Resuming) m_EventExec->SetStartState();
        return;
    }
    // Exec returns true on the call after the fade completed, so the first turn begins with the
    // screen already clear.
    if (c == Case::Exec && m_MainInfo.questFader->Exec(GlobalMgr::GetDeltaTime()))
        m_FSM.ChangeState(Of<&QuestMain::State_TriggerEvent>());
}

void QuestMain::State_TriggerEvent(Case c) {
    if (c != Case::Init) return;
    // An event begun here returns to this state, which then counts again: if turn 4 starts an
    // event, the check after it is made with turn 5. Only a count without an event leads on to
    // State_Prepare.
    ++m_Turn;
    if (m_EventExec->BeginTriggerEvent(m_Turn)) {
        m_FSM.ChangeState(Of<&QuestMain::State_ExecEvent>());
        return;
    }
    // Reached only when no trigger event begins, so no event is under way in what is saved. A kill
    // later in the turn loses only what was done since this point.
    SaveSnapshot();
    m_FSM.ChangeState(Of<&QuestMain::State_Prepare>());
}

// Gathers the parts of the quest into the records that SetUp and the loading states read back on a
// resume. What changes during a quest and is not put here is lost after a kill.
void QuestMain::SaveSnapshot() {
    LocalBackupQuest& snapshot = LocalBackup::QuestFile;
    auto player = Player();
    // Without a player the quest id is saved as 0, and the player and masters records stay as they
    // were.
    snapshot.SetResume(player ? player->questID : 0, true);
    snapshot.SetQuestMain(m_Turn, m_EncounterMoveCount, m_EncounterBattleIdx);
    snapshot.SetQuestSupportOrgLv(m_MainInfo.questSupportOrgLv);
    SQuestObjectGeneratorBk objects;
    QuestObjectGenerator& gen = *m_MainInfo.questObj;
    if (gen.Player()) objects.player = BackupEntity(*gen.Player());
    // Other and All are saved as separate lists, because ResumeObjects restores each from its own.
    for (QuestObjectEntity* e : gen.Other()) objects.other.push_back(BackupEntity(*e));
    for (QuestObjectEntity* e : gen.All()) objects.all.push_back(BackupEntity(*e));
    quest_map_bk::Record() = std::move(objects);
    if (player) quest_player_bk::Record() = quest_player_bk::Take(*player);
    quest_temporary_bk::Record() = quest_temporary_bk::Take();
    if (player)
        quest_masters_bk::Record() =
            quest_masters_bk::Take(*QuestDataManager::Instance(), player->questID,
                                   player->questAchievementRewardID, player->questFriendRewardID);
    if (m_MainInfo.eventScript) QuestEventScriptBk::SetQuestEventScript(*m_MainInfo.eventScript);
    // Comes last, since a record changed after this call would not reach the file before the next
    // save.
    LocalBackup::Save();
}

void QuestMain::State_Prepare(Case c) {
    if (c != Case::Init) return;
    // On the first turn the notice of a limited supporter level and the search start come before
    // the real preparation. State_SupportLv leads straight to State_SearchStart, which returns
    // here. Their flags then keep later turns on the last branch.
    if (m_SupporterLvLimitFlg && !m_SupporterLvTextFlg) {
        m_FSM.ChangeState(Of<&QuestMain::State_SupportLv>());
    } else if (!m_QuestSearchStartFlag) {
        m_FSM.ChangeState(Of<&QuestMain::State_SearchStart>());
    } else {
        for (QuestObjectEntity* e : m_MainInfo.questObj->All()) e->Prepare();
        // Has to run before UpdateRT: ChangeBGModel compares the motif set here with the one
        // questRT was last built for.
        CheckMotifID();
        UpdateRT();
        m_FSM.ChangeState(Of<&QuestMain::State_CalcPlayer>());
    }
}

void QuestMain::State_SupportLv(Case c) {
    if (c != Case::Init) return;
    auto done = engine::IfAlive(this, [](QuestMain& self) {
        // Set only after the OK, or at once when there is no window, so the notice appears a
        // single time.
        self.m_SupporterLvTextFlg = true;
        self.m_FSM.ChangeState(self.Of<&QuestMain::State_SearchStart>());
    });
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) {
        done();
        return;
    }
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(
        engine::Format(TextManager::GetText("SupporterLv"), m_SupporterLv),
        UICommonMessageWindow::Size::LINE4,
        [ref, done]() mutable {
            if (UICommonMessageWindow* w = ref.Get()) w->Close();
            done();
        },
        "", UICommonMessageWindow::BGMode::Normal);
}

void QuestMain::State_SearchStart(Case c) {
    if (c == Case::Init) {
        SoundManager::PlaySE("QUEST_START", false);
        m_StartQuestTime = 0.0f;
        m_SearchStartShownSec = 0.0f;
        return;
    }
    if (c != Case::Exec) return;
    // Unscaled time keeps the length of the opening the same when the game's time runs faster or
    // slower.
    const float dt = GlobalMgr::GetUnscaledDeltaTime();
    m_StartQuestTime += dt;
    // The flag marks that the picture has been made, so it is created once. The time it is shown
    // is counted separately, beginning with the next frame.
    if (m_StartQuestTime > kSearchStartDelaySec && !m_StartQuestSoundFlag) {
        engine::GameObject* anim = engine::GameObject::Create(
            "QuestSearchStart", canvasFull ? canvasFull->GetTransform() : transform());
        anim->AddComponent<engine::RectTransform>();
        // Off and on again makes the object go through its activation once more, now with its
        // component in place.
        anim->SetActive(false);
        anim->SetActive(true);
        m_QuestSearchStart = anim;
        m_StartQuestSoundFlag = true;
        return;
    }
    if (!m_StartQuestSoundFlag) return;
    m_SearchStartShownSec += dt;
    if (m_SearchStartShownSec > kSearchStartSec) {
        if (engine::GameObject* anim = m_QuestSearchStart.Get()) engine::Object::Destroy(anim);
        m_QuestSearchStartFlag = true;
        m_FSM.ChangeState(Of<&QuestMain::State_Prepare>());
    }
}

void QuestMain::EnsureBackHandler() {
    // State_CalcPlayer asks for this on each frame it waits, and the flag keeps that down to one
    // pushed handler.
    if (m_BackHandlerPushed) return;
    m_BackHandlerPushed = true;
    BackBtnMgr::Push(MenuOpenBackHandler{engine::IfAlive(this, [](QuestMain& self) {
        QuestUIMainMenu* menu = self.m_MainInfo.questMenu;
        if (!menu || menu->IsOpenQuestMenu()) return;
        // Cleared before the menu opens, so a new handler is pushed once the menu has closed and
        // the wait for input goes on.
        self.m_BackHandlerPushed = false;
        menu->OnMenuOpenBackRequest();
    })});
}

void QuestMain::State_CalcPlayer(Case c) {
    QuestUIMainMenu* menu = m_MainInfo.questMenu;
    if (c == Case::Init) {
        menu->SetButtonVisible(true);
        menu->SetEncounterMoveCount(m_EncounterMoveCount);
        return;
    }
    if (c == Case::Exit) {
        if (m_MainInfo.questCam) m_MainInfo.questCam->SetUpdateRate(0.0f);
        // The handler waits for input only; the walk that follows has no menu. A menu opened by
        // its button lies over it with its own handlers, which stay.
        if (m_BackHandlerPushed) {
            BackBtnMgr::Remove(&QuestMain::IsMenuOpenBackHandler);
            m_BackHandlerPushed = false;
        }
        return;
    }
    // While the radar or the item menu is open, the player is not asked for a move and no back
    // handler is pushed, so the turn stands still. The quest menu does the same, apart from its
    // retire request.
    if (menu->IsOpenRadar() || menu->IsOpenItemMenu()) return;
    if (menu->IsOpenQuestMenu()) {
        // The request is read only while the quest menu is open, so the menu must not close itself
        // before this frame has seen it.
        if (menu->IsRequestRetire()) m_FSM.ChangeState(Of<&QuestMain::State_Retire>());
        return;
    }
    EnsureBackHandler();
    if (engine::Input::GetMouseButtonDown(0) && m_MainInfo.questRT)
        m_MainInfo.questRT->SetMotion(QuestRT::Motion::Idle, false);
    // Until Calc returns true the state stays here, frame after frame. CalcEncounter follows
    // directly, because it works with the player's target tile and has to place a battle there
    // before the walk begins.
    if (m_MainInfo.questObj->Player()->Calc(m_MainInfo)) {
        menu->SetButtonVisible(false);
        CalcEncounter();
        m_FSM.ChangeState(Of<&QuestMain::State_CalcOther>());
    }
}

void QuestMain::State_CalcOther(Case c) {
    if (c != Case::Exec) return;
    // m_Encounter and m_MoveDamage are in Other() as well and go through the same calls as the
    // map's objects.
    for (QuestObjectEntity* e : m_MainInfo.questObj->Other()) e->Calc(m_MainInfo);
    m_FSM.ChangeState(Of<&QuestMain::State_MovePlayer>());
}

void QuestMain::State_MovePlayer(Case c) {
    if (c != Case::Init) return;
    // Asked before the player moves, so it tells whether any object had movement left when this
    // pass began. Asked afterwards, the last step could look like the end of the walk and miss its
    // animation.
    const bool moveEnd = IsMoveEnd();
    // The list is filled anew in each pass, so State_MoveAnimation moves only what took a step in
    // it.
    m_MoveEntity.clear();
    QuestObjectEntity* pl = m_MainInfo.questObj->Player();
    if (pl->Move(m_PartyData.leaderMonsterCategory(), m_IsMoveSkip)) m_MoveEntity.push_back(pl);
    // An event on the player's tile comes first: the other objects do not move in this pass, and
    // only the player's step is animated before State_CheckEvent starts the event.
    if (BeginEvent())
        m_FSM.ChangeStateImmediate(Of<&QuestMain::State_MoveAnimation>());
    else if (moveEnd)
        m_FSM.ChangeState(Of<&QuestMain::State_TriggerEvent>());
    else
        m_FSM.ChangeStateImmediate(Of<&QuestMain::State_MoveOther>());
}

void QuestMain::State_MoveOther(Case c) {
    if (c != Case::Init) return;
    for (QuestObjectEntity* e : m_MainInfo.questObj->Other())
        if (e->Move()) m_MoveEntity.push_back(e);
    // Asked again because one of the others may have stepped onto the player's tile. The result is
    // not needed here, as m_CurrEvent carries it to State_CheckEvent.
    BeginEvent();
    m_FSM.ChangeStateImmediate(Of<&QuestMain::State_MoveAnimation>());
}

void QuestMain::State_MoveAnimation(Case c) {
    if (c == Case::Init) {
        if (m_MainInfo.questRT) m_MainInfo.questRT->SetMotion(QuestRT::Motion::Move, false);
        // State_MovePlayer also hands this flag to the player's Move, where a switch of skip mode
        // takes effect with the following step.
        m_IsMoveSkip = GlobalMgr::GetSkipModeFlag();
        // Starting at 1 puts the objects on their targets in the first Exec, without frames in
        // between.
        m_Cnt = m_IsMoveSkip ? 1.0f : 0.0f;
        return;
    }
    if (c != Case::Exec) return;
    // The factor 4 makes a step last a quarter of a second: with frames of 0.05 s the count grows
    // by 0.2 and is full after about five of them.
    m_Cnt = std::clamp(m_Cnt + GlobalMgr::GetDeltaTime() * 4.0f, 0.0f, 1.0f);
    for (QuestObjectEntity* e : m_MoveEntity) e->UpdateTransform(m_Cnt);
    if (m_MainInfo.questCam)
        m_MainInfo.questCam->SetPosition(m_MainInfo.questObj->Player()->transform()->position());
    if (m_Cnt >= 1.0f) m_FSM.ChangeStateImmediate(Of<&QuestMain::State_CheckEvent>());
}

void QuestMain::State_CheckEvent(Case c) {
    if (c != Case::Init) return;
    if (m_CurrEvent) {
        QuestObjectEvent* ev = m_CurrEvent;
        // Cleared before the event runs, because State_ExecEvent comes back to this state. With
        // nothing set, the second visit goes on to State_MoveDamage instead of starting the same
        // event again.
        m_CurrEvent = nullptr;
        m_EventExec->BeginEvent(ev);
        m_FSM.ChangeStateImmediate(Of<&QuestMain::State_ExecEvent>());
    } else {
        m_FSM.ChangeStateImmediate(Of<&QuestMain::State_MoveDamage>());
    }
}

void QuestMain::State_ExecEvent(Case c) {
    if (c == Case::Init) {
        CheckMotifID();
        return;
    }
    if (c != Case::Exec) return;
    using Mode = QuestEventExecutor::Mode;
    if (m_EventExec->IsEndEvent()) {
        // Returns to whichever state began the event: State_TriggerEvent then looks for another
        // trigger, and State_CheckEvent goes on with the walk.
        m_FSM.ChangeState(m_FSM.Prev());
    } else if (m_EventExec->GetMode() == Mode::Goal || m_EventExec->GetMode() == Mode::EncounterRaidBoss) {
        // Meeting a raid boss ends the quest like a goal. The executor's mode is read again after
        // the result screen to lead on to the boss.
        m_FSM.ChangeState(Of<&QuestMain::State_Goal>());
    } else if (m_EventExec->GetMode() == Mode::Retire) {
        m_FSM.ChangeState(Of<&QuestMain::State_Retire>());
    }
}

void QuestMain::State_MoveDamage(Case c) {
    if (c == Case::Init) {
        if (ApplyMoveDamage()) {
            m_MoveDamage->Prepare();
            // This event is awaited here and not in State_ExecEvent, whose return to the previous
            // state would start this one again and deal the damage twice.
            m_EventExec->BeginEvent(&m_MoveDamage->Event());
        } else {
            m_FSM.ChangeStateImmediate(Of<&QuestMain::State_MovePlayer>());
        }
        return;
    }
    if (c == Case::Exec && m_EventExec->IsEndEvent()) m_FSM.ChangeState(Of<&QuestMain::State_MovePlayer>());
}

void QuestMain::State_Goal(Case c) {
    if (c == Case::Init) {
        BackBtnMgr::SetKeyEnable(false);
        m_MainInfo.questMenu->SetButtonVisible(false);
        // The outcome and the battle data have to be in place before the result screen begins its
        // sequence.
        QuestTemporaryPlayerInfo::SetQuestClear(true);
        if (BattleMgrInfo* battle = GlobalMgr::GetBattleMgrInfo())
            QuestTemporaryPlayerInfo::SetBattleMissionData(
                std::make_shared<BattleMissionData>(battle->m_MissionData));
        // The result sequence sends the finish request.
        QuestUIResultMain* result = QuestUIResultMain::Create(
            m_MainInfo.canvasFull ? m_MainInfo.canvasFull->GetTransform() : transform());
        m_Result = result->gameObject();
        result->Init(*m_TmpPlayerInfo);
        QZ3AppsFlyer::Send_QuestClear(m_TmpPlayerInfo->questID);
        return;
    }
    // Looked up on each call, so a result screen that is gone reads as null, and Exec then goes on
    // as if it had ended.
    auto* result = m_Result ? m_Result->GetComponent<QuestUIResultMain>() : nullptr;
    if (c == Case::Exit) {
        if (result) result->Close();
        return;
    }
    if (c != Case::Exec || (result && !result->IsEnd())) return;
    // The friend request goes first even after a raid boss; State_FriendRequest checks the mode
    // again and leads on to the boss.
    if (m_TmpPlayerInfo->supporterInfo() && result && result->IsSupporterFriendCandidate())
        m_FSM.ChangeState(Of<&QuestMain::State_FriendRequest>());
    else if (m_EventExec->GetMode() == QuestEventExecutor::Mode::EncounterRaidBoss)
        m_FSM.ChangeState(Of<&QuestMain::State_RaidBossDescription>());
    else
        m_FSM.ChangeState(Of<&QuestMain::State_End>());
}

void QuestMain::State_Retire(Case c) {
    if (c != Case::Init) return;
    // FinishQuest is given only a callback, so the outcome and the battle data have to be stored
    // before the call.
    QuestTemporaryPlayerInfo::SetQuestClear(false);
    // The battles won go along, so the server can tell a give-up after a won battle (whose
    // experience stays) from a lost last battle.
    if (BattleMgrInfo* battle = GlobalMgr::GetBattleMgrInfo())
        QuestTemporaryPlayerInfo::SetBattleMissionData(
            std::make_shared<BattleMissionData>(battle->m_MissionData));
    // This state does nothing in Exec: the reply alone moves it on, directly or after the notice
    // is confirmed.
    QuestTransactionManager::Instance().FinishQuest(
        engine::IfAlive(this, [](QuestMain& self, const FinishQuestResponse& reply) {
            auto toEnd = engine::IfAlive(
                &self, [](QuestMain& m) { m.m_FSM.ChangeState(m.Of<&QuestMain::State_End>()); });
            // A refusal by the quest feature (no text of its own for any code) is told before leaving; the
            // snapshot stays cleared, so the next start asks the server where the quest stands.
            if (static_cast<int>(reply.Error) >= static_cast<int>(eNetworkError::ConcreteTop))
                return self.OpenNotice(TextManager::GetText("CommonError_Network"), std::move(toEnd));
            toEnd();
        }));
}

void QuestMain::State_FriendRequest(Case c) {
    if (c == Case::Init) {
        QuestUIResult_Friend* friendScreen = QuestUIResult_Friend::Create(
            m_MainInfo.canvasFull ? m_MainInfo.canvasFull->GetTransform() : transform());
        if (friendScreen) {
            m_Friend = friendScreen->gameObject();
            friendScreen->Init(*m_TmpPlayerInfo);
        }
        m_MainInfo.questMenu->SetButtonVisible(false);
        return;
    }
    if (c != Case::Exec) return;
    auto* friendScreen = m_Friend ? m_Friend->GetComponent<QuestUIResult_Friend>() : nullptr;
    // A screen whose template is missing offers nothing: the quest goes on as without a supporter.
    if (friendScreen && !friendScreen->IsEnd()) return;
    // The screen is closed only when the boss description follows in its place. Otherwise
    // State_End fades out over it.
    if (m_EventExec->GetMode() == QuestEventExecutor::Mode::EncounterRaidBoss) {
        if (friendScreen) friendScreen->Close();
        m_FSM.ChangeState(Of<&QuestMain::State_RaidBossDescription>());
    } else {
        m_FSM.ChangeState(Of<&QuestMain::State_End>());
    }
}

void QuestMain::State_RaidBossDescription(Case c) {
    engine::GameObject* full = m_MainInfo.canvasFull;
    if (c == Case::Init) {
        SoundManager::StopBGM(false, 1.0f);
        auto* window =
            engine::GameObject::Create("QuestUIMonsterDescription", full ? full->transform() : transform());
        window->AddComponent<engine::RectTransform>();
        window->AddComponent<QuestUIMonsterDescription>()->Init();
        return;
    }
    if (c != Case::Exec) return;
    // Searches where Init put the window, under the full canvas or, without one, under this
    // object. The two places have to agree, or the window would not be found and the state would
    // end at once.
    QuestUIMonsterDescription* window =
        full ? full->GetComponentInChildren<QuestUIMonsterDescription>(true)
             : gameObject()->GetComponentInChildren<QuestUIMonsterDescription>(true);
    if (window && !window->IsEnd()) return;
    // Replaces the Home scene chosen in SetUp; State_End changes to whatever stands here.
    m_NextSceneID = GlobalMgr::eSceneID::RaidBossBattle;
    m_FSM.ChangeState(Of<&QuestMain::State_End>());
}

void QuestMain::State_End(Case c) {
    if (c == Case::Init) {
        LocalBackupQuest& snapshot = LocalBackup::QuestFile;
        // Ended and saved before the fade starts, so a kill during the fade does not leave a
        // snapshot to resume.
        if (snapshot.GetResumeFlg()) {
            snapshot.QuestEnd();
            LocalBackup::Save();
        }
        SoundManager::StopBGM(true, 0.0f);
        SoundManager::StopSE();
        auto player = Player();
        if (auto supporter = SupporterMonster(*player)) {
            // Undoes SuppoerterLvOffset: the supporter gets its own level back before its master
            // info and values are worked out again. For a resumed quest that level came from the
            // snapshot.
            supporter->level = m_MainInfo.questSupportOrgLv;
            supporter->ResetMasterInfo();
            PlayerLogic::UpdatePlayerMonsterInfo(*supporter);
        }
        // Follows the supporter's return to its own level, so its hit points are filled to the
        // maximum that holds then.
        ResetMonsterStatus(*player, true);
        m_MainInfo.questFader->Out(FADE_SEC);
        m_SceneChanged = false;
        return;
    }
    if (c != Case::Exec || m_SceneChanged) return;
    if (m_MainInfo.questFader->Exec(GlobalMgr::GetDeltaTime())) {
        // Once the fade has ended Exec returns true on every call, and this flag keeps the scene
        // change to one.
        m_SceneChanged = true;
        SoundManager::StopBGM(true, 0.0f);
        AssetBundleMgr::UnloadAll(true);
        GlobalMgr::ChangeScene(m_NextSceneID, false);
    }
}

// ---- turn rules

bool QuestMain::IsMoveEnd() const {
    // Inactive objects do not count, so one that is out of play cannot hold up the turn.
    for (QuestObjectEntity* e : m_MainInfo.questObj->All())
        if (e->gameObject()->activeInHierarchy() && !e->Mover().IsMoveEnd()) return false;
    return true;
}

// Leaves in m_CurrEvent the event to run on the player's tile, or null. The first match in the
// order of Other() wins, and objects whose event has ended or has no key are passed over. The two
// built-in entities are in the same list and stay out of it while they stand at (-1, -1).
bool QuestMain::BeginEvent() {
    m_CurrEvent = nullptr;
    const QuestVector2Int at = PlayerTile();
    for (QuestObjectEntity* e : m_MainInfo.questObj->Other()) {
        if (e->Mover().Position() != at) continue;
        QuestObjectEvent& ev = e->Event();
        if (ev.IsEnd() || ev.Key().empty()) continue;
        DebugMgr::Log("set current event");
        m_CurrEvent = &ev;
        return true;
    }
    return false;
}

QuestObjectEntity* QuestMain::CreateEventEntity(const std::string& name, QuestObjectGenerator& obj_gen,
                                                const std::string& event_name) {
    QuestObjectEntity* entity = QuestObjectEntity::Create(name, obj_gen.transform());
    auto cost = QuestMoveCostData::Create(1);
    // (-1, -1) lies off the map, so the entity matches no tile until SetPosition places it. If the
    // cost data cannot be made, an empty one takes its place.
    entity->Mover().Init(1, cost ? std::move(cost).Value() : std::make_shared<QuestMoveCostData>(), -1, -1);
    entity->Event().Init(event_name);
    // Being in Other() is what lets BeginEvent find the entity; it is also planned, moved and
    // saved with the rest.
    obj_gen.Other().push_back(entity);
    return entity;
}

int QuestMain::EncounterMoveCount(int r, int encounter_rate_bonus, int encounter_move_count) {
    // Varies the base count by r percent less the party's bonus: r = 20, a bonus of 10 and a base
    // of 15 give 110 * 15 = 1650, then 16.5, which rounds to 16. A larger bonus thus brings the
    // next battle closer.
    const int product = (r - encounter_rate_bonus + 100) * encounter_move_count;
    const float v = static_cast<float>(product) * 0.01f;
    // Nearest, halves to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(v));
}

void QuestMain::InitEncounterMoveCount() {
    const QuestMasterInfo* master = QuestMaster();
    const int r = engine::Random::Range(-30, 30);
    // Without a quest master the count is 0, and CalcEncounter then tries for a battle on the very
    // next move.
    m_EncounterMoveCount =
        EncounterMoveCount(r, m_PartyData.encounterRateBonus(), master ? master->encounterMoveCount : 0);
}

void QuestMain::CalcEncounter() {
    // Counts the player's chosen moves, one per call. From 3, two calls return here with 2 and 1
    // left, and the third goes on.
    if (--m_EncounterMoveCount > 0) return;
    QuestObjectEntity* pl = m_MainInfo.questObj->Player();
    const QuestVector2Int target = pl->Mover().CalcTargetPos();
    bool allowed = true;
    // In this layer the number 1 marks a cell without random battles. A map without the layer
    // allows them everywhere.
    if (const TiledMapData::Layer* layer = MapLayer("__Encounter"))
        allowed = layer->GetGID(target.x, target.y) != 1;
    // A tile that another object heads for is refused too, so the battle does not compete with
    // that object's event in BeginEvent.
    for (QuestObjectEntity* e : m_MainInfo.questObj->Other())
        if (e->Mover().CalcTargetPos() == target) allowed = false;
    // Taken off the map before the returns below, so a battle placed for an earlier move cannot
    // start again when this one brings none.
    m_Encounter->Mover().SetPosition(-1, -1);
    // The count stays at 0 or less on this way out, so the next move tries again at once.
    if (!allowed) return;
    auto player = Player();
    const auto& battles = player->questRandomBattleList;
    // Battles are taken from the player's list in order, and the index is saved in the snapshot,
    // so a resume goes on with the next one. Once the list is used up, no more random battles
    // come.
    if (m_EncounterBattleIdx >= static_cast<int>(battles.size())) return;
    const auto& entry = battles[static_cast<std::size_t>(m_EncounterBattleIdx)];
    ++m_EncounterBattleIdx;
    if (entry && m_MainInfo.eventScript)
        m_MainInfo.eventScript->UpdateEncounterEvent(entry->randomBattleID, entry->randomBattleCount);
    // Placed on the tile the player is about to enter, where BeginEvent finds it after the step.
    m_Encounter->Mover().SetPosition(target.x, target.y);
    // Called here because State_Prepare has already prepared the other objects for this turn.
    m_Encounter->Prepare();
    InitEncounterMoveCount();
}

bool QuestMain::ApplyMoveDamage() {
    const TiledMapData::Layer* layer = MapLayer("__Collision");
    if (!layer) return false;
    const QuestVector2Int at = PlayerTile();
    const std::uint32_t g = layer->GetGID(at.x, at.y);
    const TiledMapData::TileSet* set = nullptr;
    // A tile number that belongs to no tile set has no terrain, and so does no damage.
    if (m_MainInfo.mapData->GetTileSet(g, set) < 0 || !set) return false;
    // Tile numbers run on from set to set, so the first number is taken off to get the place
    // within the set: with a first number of 100, tile 103 is terrain 3.
    const std::uint32_t terrain = g - static_cast<std::uint32_t>(set->firstGID);
    // The rate depends on the player object's move cost id as well as on the terrain, so the same
    // tile can hurt one party and not another.
    auto master = MonsterDataManager::Instance()->GetMonsterMoveDamageMasterInfo(
        m_MainInfo.questObj->Player()->Mover().MoveCostID());
    const float rate = master ? master->GetMoveDamageRate(terrain) : 0.0f;
    if (rate <= 0.0f) return false;
    ForEachPartyMonster(*Player(), [rate](PlayerMonsterInfo& m) {
        // Fallen monsters stay at 0, while the others keep at least 1. With a rate of 0.1 and a
        // maximum of 255 the loss is 25.5, cut to 25, so a monster with 20 left ends at 1.
        if (m.hp <= 0) return;
        m.hp = std::max(1, m.hp - static_cast<int>(std::floor(rate * static_cast<float>(m.maxHP))));
    });
    // True means that the terrain does damage, even if each loss was cut to 0; the damage event
    // runs in that case too.
    return true;
}

void QuestMain::CheckMotifID() {
    // The default goes in first, so stepping off a tile with its own motif brings it back.
    GlobalMgr::SetMotifID(m_DefaultMotifID);
    if (!m_MotifLayer) return;
    const QuestVector2Int at = PlayerTile();
    const std::uint32_t v = m_MotifLayer->GetGID(at.x, at.y);
    // Numbers from 0 to 8 are motif ids as they stand, and a larger one leaves the default.
    if (v <= 8u) GlobalMgr::SetMotifID(static_cast<eQuestMotifID>(v));
}

void QuestMain::UpdateRT() {
    const QuestVector2Int at = PlayerTile();
    const TiledMapData::Layer* ward = MapLayer("Ward");
    // A map without the layer counts as ward 0.
    const unsigned id = ward ? ward->GetGID(at.x, at.y) : 0u;
    ChangeBGModel(id);
}

void QuestMain::ChangeBGModel(unsigned id) {
    const eQuestMotifID motif = GlobalMgr::GetMotifID();
    // Either a new motif or a new ward id leads to a rebuild. The motif is tested first, so a
    // change of it is taken over even when the ward id has stayed the same.
    if (motif != m_MotifID)
        m_MotifID = motif;
    else if (id == m_WardIdx)
        return;
    if (m_MainInfo.questRT) engine::Object::Destroy(m_MainInfo.questRT->gameObject());
    // Cleared before the new one is made, so a template that cannot be instantiated leaves null,
    // which the other users of questRT check for.
    m_MainInfo.questRT = nullptr;
    ++m_RTBuildCount;
    if (engine::GameObject* rt = engine::Template::Instantiate(prefRT, transform()))
        m_MainInfo.questRT = rt->GetComponent<QuestRT>();
    std::shared_ptr<PlayerMonsterInfo> first;
    for (const auto& m : Player()->GetPartyMonsterInfoList(-1))
        if (m) {
            // The first filled slot decides which model is shown, so an empty first slot does not
            // leave the picture without one.
            first = m;
            break;
        }
    if (m_MainInfo.questRT && first && first->monsterMaster()) {
        const MonsterModelIDMasterInfo model =
            BattleTestParamLoader::DecodeModelName(first->monsterMaster()->modelName);
        const AssetBundleMgr::eMapType kind = id == 1   ? AssetBundleMgr::eMapType::Town
                                              : id == 2 ? AssetBundleMgr::eMapType::Village
                                                        : AssetBundleMgr::eMapType::Quest;
        m_MainInfo.questRT->Init(cameraBottom.Get(), static_cast<int>(m_MotifID), model.serialNumber, kind);
    }
    // Noted even when no model could be set up, so the rebuild is not repeated until the motif or
    // the ward changes.
    m_WardIdx = id;
}

void QuestMain::SuppoerterLvOffset() {
    // Together these two values mean that there is nothing to announce. They remain for a resumed
    // quest and for a player without a supporter's monster.
    m_SupporterLvLimitFlg = false;
    m_SupporterLvTextFlg = true;
    auto player = Player();
    auto supporterInfo = player->supporterInfo();
    auto monster = SupporterMonster(*player);
    // On a resume the original level is already back in questSupportOrgLv; running the rest could
    // overwrite it with a limited one.
    if (m_Resuming || !monster) return;
    const QuestMasterInfo* master = QuestMaster();
    int limit = supporterInfo->isFriend ? master->limitlevel : master->limitlevelNoFriend;
    m_SupporterLvLimitFlg = true;
    // -1 stands for no limit. A limit of 30 turns a level 45 monster into level 30 and announces
    // it, while a limit of 50 leaves it at 45 without a notice.
    if (limit == -1 || limit >= monster->level) {
        limit = monster->level;
        m_SupporterLvLimitFlg = false;
    }
    // Has to be noted before the level is changed below, as State_End restores the supporter from
    // it.
    m_MainInfo.questSupportOrgLv = monster->level;
    m_SupporterLv = limit;
    monster->level = limit;
    monster->exp = 0;
    // Follows the new level, so that the master info and then the monster's values are worked out
    // for it.
    monster->ResetMasterInfo();
    PlayerLogic::UpdatePlayerMonsterInfo(*monster);
    // The copy shares the limited monster from now on.
    if (m_TmpPlayerInfo) {
        if (auto tmpSupporter = m_TmpPlayerInfo->supporterInfo()) tmpSupporter->monsterInfo = monster;
    }
    // State_Prepare opens the notice only while this is false and the limit flag is true.
    m_SupporterLvTextFlg = false;
}

// Fills the hit points and action points of the party and of the supporter's monster, fallen ones
// included. A resumed quest skips the call in SetUp, which would undo its restored hit points, but
// not the one in State_End.
void QuestMain::ResetMonsterStatus(PlayerInfo& pl_info, bool is_reset_skillboost) {
    ForEachPartyMonster(pl_info, [is_reset_skillboost](PlayerMonsterInfo& m) {
        m.hp = m.maxHP;
        m.ap = m.maxAP;
        if (is_reset_skillboost) m.skillBoostPoint = 0;
    });
}

engine::Result<TiledMapData> QuestMain::LoadTiledMapData(std::string_view tmx, std::string_view name) {
    TiledMapData map;
    if (auto read = map.LoadXml(FromFirstTag(tmx), name); !read)
        return engine::Result<TiledMapData>::Fail(read.Error());
    // After this step the readers can compare small fixed numbers: CalcEncounter tests for 1,
    // CheckMotifID for 0 to 8 and ChangeBGModel for 1 and 2.
    map.NormalizeLayer("__Encounter", "encounter");
    map.NormalizeLayer("Motif", "motif");
    map.NormalizeLayer("Ward", "ward");
    // Merged once at load, so code that reads "__Collision" later, such as ApplyMoveDamage, sees
    // the combined cells and need not know of the second layer.
    ApplyUniqueCollision(map);
    return engine::Result<TiledMapData>::Ok(std::move(map));
}

engine::Result<QuestEventScript> QuestMain::LoadEventScript(std::string_view esx, std::string_view name) {
    QuestEventScript script;
    if (auto read = script.LoadXml(FromFirstTag(esx), name); !read)
        return engine::Result<QuestEventScript>::Fail(read.Error());
    script.BKResume();
    return engine::Result<QuestEventScript>::Ok(std::move(script));
}

engine::Result<QuestEventSpeechData> QuestMain::LoadEventSpeechData(std::string_view etx,
                                                                    std::string_view name) {
    QuestEventSpeechData speech;
    if (auto read = speech.LoadXml(FromFirstTag(etx), name); !read)
        return engine::Result<QuestEventSpeechData>::Fail(read.Error());
    return engine::Result<QuestEventSpeechData>::Ok(std::move(speech));
}
