/*
 * Shows a pick-up monster's page in two stages, first the model and then the description screen. A
 * request from the summon detail state stores the monster id and switches state, and the Init case
 * of the new state calls Open. Open sets up the back handlers, builds a monster for display and
 * starts loading its model; the description screen is made only in the callback of that load.
 * Going back runs Close, which removes both parts and returns the menu to the detail state.
 */
#include "summon/SummonMonsterInfoFlow.h"

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/TextManager.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterMenuComponents.h"
#include "summon/SummonMenuController.h"
#include "ui/BackBtnMgr.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/SEManager.h"

void SummonMonsterInfoFlow::OnPickUpMonsterDetailRequest(int id) {
    if (!m_Owner.IsState<&SummonMenuController::SummonDetailState>()) return;
    DebugMgr::Log("puick up");
    m_MonsterID = id;
    m_Owner.SetStateFunc(m_Owner.State<&SummonMenuController::SummonMonsterDescriptionState>());
}

void SummonMonsterInfoFlow::State(FSM::Case c) {
    if (c == FSM::Case::Init) Open();
}

void SummonMonsterInfoFlow::DestroyStage() {
    // The reference may already be empty, when no page was opened or the stage has gone, and then
    // there is nothing to do.
    if (MonsterDescriptionModelViewController* stage = m_Stage.Get())
        engine::Object::Destroy(stage->gameObject());
}

void SummonMonsterInfoFlow::Open() {
    SummonMenuController& menu = m_Owner;
    DebugMgr::Log("OpenSummonMonsterDescription");
    menu.OpenMenuBG(TextManager::GetText(AllText::HomeSummonTitle),
                    engine::IfAlive(&menu, &SummonMenuController::OnSummonMonsterDescriptionBackRequest));
    // Both back handlers are set before anything below can fail. If the master data or the model
    // is missing, Open returns early, but the player can still go back.
    BackBtnMgr::Push(engine::IfAlive(&menu, &SummonMenuController::OnSummonMonsterDescriptionBackRequest));
    MonsterDataManager* data = MonsterDataManager::Instance();
    const auto master = data->GetMonsterMasterInfo(m_MonsterID);
    const auto rarity =
        master ? data->GetMonsterRarityMasterInfo(master->rarity, master->subRarity) : nullptr;
    if (!master || !rarity) return;
    // A record made just for display, at the master's highest level, and not added to the player's
    // monsters here. The callback below captures the shared pointer, which keeps it alive until
    // the model has loaded.
    std::shared_ptr<PlayerMonsterInfo> shown =
        PlayerLogic::CreatePlayerMonsterInfo(0, 0, master->maxLevel, *master, *rarity);
    if (!shown) return;
    shown->ResetMasterInfo();
    RegisterMonsterMenuComponents();
    engine::GameObject* go =
        engine::Template::Instantiate(menu.prefMonsterDescriptionModel,
                                      menu.monsterModelRoot ? menu.monsterModelRoot.Get() : menu.transform());
    MonsterDescriptionModelViewController* stage =
        go ? go->GetComponent<MonsterDescriptionModelViewController>() : nullptr;
    m_Stage = stage;
    if (!stage) return;
    const MonsterModelIDMasterInfo modelID = BattleTestParamLoader::DecodeModelName(master->modelName);
    stage->SetModelInfo(
        modelID, data->GetMonsterDescriptionViewMasterInfo(modelID.monsterModelCategory, modelID.generation),
        eHomeMapModelType::MonsterDescription, engine::IfAlive(&menu, [this, shown](SummonMenuController& s) {
            // Loading may end after the player has gone back, and the description screen must not
            // open over another state then.
            if (!s.IsState<&SummonMenuController::SummonMonsterDescriptionState>()) return;
            if (s.requestHideBottomMenu) s.requestHideBottomMenu(true);
            s.SetShopModelVisible(false);
            MonsterDescriptionController* info =
                s.MakeScreen<MonsterDescriptionController>(s.prefMonsterDescription);
            m_UI = info;
            if (!info) return;
            info->SetFeedButtonEnabled(false);
            info->SetLockButtonEnabled(false);
            info->SetPrevMonsterButtonEnabled(false);
            info->SetNextMonsterButtonEnabled(false);
            info->SetSkillRearrangeButtonEnabled(false);
            info->Open(*shown, nullptr);
        }));
    // Comes after SetModelInfo, which hands over the callback that opens the description screen.
    stage->LoadModel();
}

void SummonMonsterInfoFlow::Close() {
    // Capturing the flow is sound because it is a member of the menu, and IfAlive skips the call
    // once the menu is gone.
    auto finish = engine::IfAlive(&m_Owner, [this](SummonMenuController& s) {
        DestroyStage();
        m_Stage = nullptr;
        if (MonsterDescriptionController* info = m_UI.Get()) engine::Object::Destroy(info->gameObject());
        m_UI = nullptr;
        s.SetShopModelVisible(true);
        if (s.requestHideBottomMenu) s.requestHideBottomMenu(false);
        s.SetStateFunc(s.State<&SummonMenuController::SummonDetailState>());
    });
    MonsterDescriptionController* info = m_UI.Get();
    // Back while the model still loads: there is no screen to close, only the stage to drop.
    if (!info) {
        finish();
        return;
    }
    engine::Ref<SummonMenuController> self(&m_Owner);
    // Holds the state change until finish has cleared m_UI. The menu is tested first, since m_UI
    // lives inside it and can't be read after its end.
    m_Owner.changeStateTask.push_back([self, this] { return !self || !m_UI; });
    info->Close(std::move(finish));
}

void SummonMonsterInfoFlow::OnBackRequest() {
    if (!m_Owner.IsState<&SummonMenuController::SummonMonsterDescriptionState>()) return;
    Close();
    // Takes off the handler pushed in Open; the state check above keeps a stray call from removing
    // another screen's handler.
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
}
