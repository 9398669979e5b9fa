/*
 * Fills the home scene's table of debug buttons with the actions they run, from scene changes and
 * item grants to an evolution preview and farm requests. Awake builds the table by index. EvoOpen
 * and EvoClose work as a pair over shared references: opening creates a model view and an
 * evolution player and sets up the callback that hides the home bars, closing shows the bars
 * again, destroys both objects and empties the references. Callbacks that outlive a frame hold a
 * Ref and check it before use.
 */
#include "devtools/HomeDebug.h"

#include "battle/engine/BattleTestParamLoader.h"
#include "data/CommonTransactionManager.h"
#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "device/MoviePlayer.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "farm/FarmTransactionManager.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/GlobalMgr.h"
#include "frame/Util.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterEvolvePlayer.h"
#include "net/WebAct.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/SoundManager.h"

namespace {

void LogManureReply(const BaseResponse& response) {
    // An error without a name is logged by its number, because a std::string must not be built
    // from a null pointer.
    const char* name = NetworkErrorName(response.Error);
    DebugMgr::Log(std::string("Error:") + (name ? name : std::to_string(static_cast<int>(response.Error))));
}

}  // namespace

void HomeDebug::AddItemNutsAll() {
    const std::shared_ptr<PlayerInfo>& player = PlayerDataManager::Instance()->GetPlayerInfo();
    const auto& masters = ItemDataManager::Instance()->GetItemMasterInfoList();
    if (!player || !masters) return;
    // Band 300000 covers ids 300000 to 399999. Items are taken in the order of the master list,
    // and only matches count towards the 99, so gaps in the ids cost nothing. With four bands that
    // is at most 396 different items, 10 of each.
    for (const int start : kItemBands) {
        int count = 0;
        for (const auto& item : *masters) {
            if (!item || item->itemID < start || item->itemID >= start + kItemBandWidth) continue;
            player->AddItem(item->itemID, kItemGrant);
            if (++count == kItemsPerBand) break;
        }
    }
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    // Sent after all bands are done, so the request starts when the player record already holds
    // every grant.
    FarmTransactionManager::Instance().TestUpdateItem();
}

void HomeDebug::RecoverBP() {
    WebAct* web = WebAct::Create();
    web->SetURL("Game/Debug/DebugRecoverBP.php");
    engine::Ref<WebAct> ref(web);
    web->StartAccess([ref] {
        WebAct* w = ref.Get();
        if (!w) return;
        // The reply's text is not read. On success the device sets its own bp to 100; on an error
        // the old value stays.
        if (!w->IsError())
            if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo()) player->bp = 100;
        w->Dispose();
    });
}

void HomeDebug::Awake() {
    // Every entry starts blank, and set() writes without a range check. An index must therefore
    // stay below kEntryCount: 13 is the last one that fits, and a further entry needs a larger
    // count first.
    debugButtonList.assign(kEntryCount, std::nullopt);
    auto set = [this](int k, std::string caption, std::function<void()> action) {
        debugButtonList[static_cast<size_t>(k)] = DebugButton{std::move(caption), std::move(action)};
    };
    set(0, "SceneSelect", [] { GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Boot, false); });
    set(1, "Reload", [] {
        // The scene change waits in the reply's callback, so Home is entered again only after the
        // player data request has been answered.
        CommonTransactionManager::Instance().GetPlayerInfo(
            [](const GetPlayerInfoResponse&) { GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Home, false); });
    });
    set(2, "Add Item NutsAll",
        AskFirst("Add 10 of every item of the item bands and send the whole item list to the server?",
                 [] { AddItemNutsAll(); }));
    set(3, "Movie Test", [] {
        if (s_MovieServer.empty()) {
            DebugMgr::Log("Movie Test: no movie server set");
            return;
        }
        MoviePlayer::PlayCore(s_MovieServer + kMoviePath, true);
        DebugMgr::Log("Movie Play");
    });
    set(4, "Recover BP", [] { RecoverBP(); });
    // 5 stays blank.
    engine::Ref<HomeDebug> self(this);
    set(6, "Evo Open", [self] {
        if (HomeDebug* d = self.Get()) d->EvoOpen();
    });
    set(7, "Evo Close", [self] {
        if (HomeDebug* d = self.Get()) d->EvoClose();
    });
    // Result n goes to entry 8 + n: n = 2 fills entry 10 with the caption "Com TypeC" and passes 2
    // on. The letter is captured as a string of its own.
    const char* const results[] = {"A", "B", "C", "D"};
    for (int n = 0; n < 4; ++n)
        set(8 + n, std::string("Com Type") + results[n], [n, r = std::string(results[n])] {
            DebugMgr::Log("Compositon Type" + r);
            MonsterCompositionPlayerController::CompositionChangeButton(n, true);
        });
    set(12, "AddManureNormal\nFarmID",
        [] { FarmTransactionManager::Instance().AddManureNormal(100, 1, LogManureReply); });
    set(13, "AddManureNormal\nItemNum",
        [] { FarmTransactionManager::Instance().AddManureNormal(1, 1000, LogManureReply); });
}

// Collects and checks all the data first and creates objects only afterwards, so missing data
// leaves nothing half built. The model view and the evolution player are made separately, and a
// view that already exists is used again.
void HomeDebug::EvoOpen() {
    DebugMgr::Log("Evolution Open");
    if (engine::Transform* main = HomeMainTransform.Get()) {
        m_TopTransform = Util::FindChild(main->gameObject(), "HomeTop");
        m_BottomTransform = Util::FindChild(main->gameObject(), "HomeBottom");
    }
    // The state before the evolution comes from a duplicate of the player record, the state after
    // it from the live record, both under the same monster id. A non-null base implies a non-null
    // copy, so the check below also covers the *copy handed to Open.
    const std::shared_ptr<PlayerInfo> copy = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    const std::shared_ptr<PlayerInfo>& live = PlayerDataManager::Instance()->GetPlayerInfo();
    const std::shared_ptr<PlayerMonsterInfo> base =
        copy ? copy->GetMonsterInfoByPlayerMonsterID(kEvoMonsterID) : nullptr;
    const std::shared_ptr<PlayerMonsterInfo> changed =
        live ? live->GetMonsterInfoByPlayerMonsterID(kEvoMonsterID) : nullptr;
    const MonsterModelIDMasterInfo model = BattleTestParamLoader::DecodeModelName(kEvoModelName);
    const MasterRef<MonsterDescriptionViewMasterInfo> view =
        MonsterDataManager::Instance()->GetMonsterDescriptionViewMasterInfo(model.monsterModelCategory,
                                                                            model.generation);
    const MasterRef<MonsterEvolutionMasterInfo> evolution =
        MonsterLogic::GetMonsterEvolutionMasterInfo(kEvoEvolutionID);
    // A replay of fixed data: without it there is nothing to show.
    if (!base || !changed || !view || !evolution) {
        // Names each part that was not found: with only the evolution absent the text is
        // "Evolution Open: missing evolution 1005".
        DebugMgr::Log(std::string("Evolution Open: missing") +
                      (base && changed ? "" : " player monster " + std::to_string(kEvoMonsterID)) +
                      (view ? "" : std::string(" view master of ") + kEvoModelName) +
                      (evolution ? "" : " evolution " + std::to_string(kEvoEvolutionID)));
        return;
    }
    const int bonusGold = MonsterLogic::CalcMonsterEvolveBonusGold(*base);
    const int bonusRing = MonsterLogic::CalcMonsterEvolveBonusRing(*base);
    // A second press while the evolution player still exists ends here, so its reference is never
    // overwritten by a second player.
    if (evolutionPlayer) return;
    // The templates name the evolution's components; the monster menu may never have opened.
    RegisterMonsterEvolutionComponents();
    if (!descriptionModelController) {
        engine::GameObject* obj = engine::Template::Instantiate(modelViewTemplate, transform());
        auto* controller = obj ? obj->GetComponent<MonsterDescriptionModelViewController>() : nullptr;
        if (!controller) {
            // An instance without the expected component is destroyed at once, since no member
            // refers to it and EvoClose could not find it.
            if (obj) engine::Object::Destroy(obj);
            return;
        }
        descriptionModelController = controller;
        engine::Ref<HomeDebug> self(this);
        requestAllScreen = [self](bool hide) {
            HomeDebug* d = self.Get();
            if (!d) return;
            // The bars are looked up when the callback runs, not when it is made, so a bar that
            // was not found or is gone is simply skipped.
            for (engine::GameObject* bar : {d->m_TopTransform.Get(), d->m_BottomTransform.Get()})
                if (bar) bar->SetActive(!hide);
        };
        // Model and callback are handed over before LoadModel starts the load.
        controller->SetModelInfo(model, view, eHomeMapModelType::Summon, [self] {
            if (HomeDebug* d = self.Get(); d && d->requestAllScreen) d->requestAllScreen(true);
        });
        controller->LoadModel();
    }
    const auto materials = MonsterDataManager::Instance()->GetMonsterEvolutionMaterialMasterInfoList(
        evolution->monsterEvolutionID);
    engine::GameObject* obj =
        engine::Template::Instantiate(evolutionPlayerTemplate, EvolutionTransform.Get());
    MonsterEvolvePlayer* player = obj ? obj->GetComponent<MonsterEvolvePlayer>() : nullptr;
    if (!player) {
        if (obj) engine::Object::Destroy(obj);
        return;
    }
    // Stored before Open runs, so the player can already be reached through the member. The view
    // used below exists for certain: the block above returns when it cannot make one.
    evolutionPlayer = player;
    player->Open(*base, *changed, *evolution, bonusGold, bonusRing, materials,
                 descriptionModelController->transform(), true, *copy);
}

// The sound effects stop and the home music starts even when no preview is open; the rest needs a
// living model view.
void HomeDebug::EvoClose() {
    SoundManager::StopSE();
    SoundManager::PlayBGM("HOME01_Home", true);
    DebugMgr::Log("Evolution Close");
    MonsterDescriptionModelViewController* view = descriptionModelController.Get();
    if (!view) return;
    if (requestAllScreen) requestAllScreen(false);
    if (MonsterEvolvePlayer* player = evolutionPlayer.Get()) engine::Object::Destroy(player->gameObject());
    engine::Object::Destroy(view->gameObject());
    // Emptied right after the destroy calls, so the next EvoOpen sees no preview and builds a new
    // one, whenever the objects really go.
    evolutionPlayer = nullptr;
    descriptionModelController = nullptr;
}
