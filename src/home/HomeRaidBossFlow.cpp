/*
 * Runs the raid boss menu as a hub state and the start of a battle from it. Init opens the menu,
 * which reports a chosen encounter through HomeMainController::OnRaidBossSortie. The flow's own
 * OnRaidBossSortie checks the choice, closes the menu and sends the request, with
 * m_RaidBossStarting set until a failure has been dealt with. The answer leads to the battle scene
 * or, after a message, to idle.
 */
#include "home/HomeRaidBossFlow.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "events/RaidBossComponents.h"
#include "events/RaidBossMenuController.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/TextManager.h"
#include "home/HomeMenuFrame.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "ui/UICommonMessageWindow.h"

void HomeRaidBossFlow::RaidBossMenuState(FSM::Case c) {
    if (c == FSM::Case::Exec) {
        Home().UpdateFade();
        return;
    }
    if (c == FSM::Case::Exit) {
        CloseRaidBossMenu();
        Frame().CloseMenuHeader();
        return;
    }
    if (c == FSM::Case::Init) OpenRaidBossMenu();
}

void HomeRaidBossFlow::OpenRaidBossMenu() {
    HomeMainController& home = Home();
    home.SetMapCloudVisible(false);
    home.SetBannerVisible(false);
    Frame().OpenMenuHeader();
    Frame().OpenMenuBG();
    RegisterRaidBossComponents();
    engine::GameObject* go = engine::Template::Instantiate("Templates/RaidBoss/RaidBossMenu", FarRoot());
    RaidBossMenuController* menu = go ? go->GetComponent<RaidBossMenuController>() : nullptr;
    if (!menu) return;
    m_Menu = menu;
    menu->SetMenuBGController(Frame().Header());
    menu->homeTopController = home.topController;
    menu->homeBottonController = home.bottomController;
    menu->requestClose = IfAlive(this, [](HomeRaidBossFlow& f) {
        // Ignored once the hub has left this state.
        if (f.IsState<&HomeMainController::RaidBossMenuState>()) f.ToIdle();
    });
    menu->Open(engine::IfAlive(&home, &HomeMainController::OnRaidBossSortie));
}

void HomeRaidBossFlow::CloseRaidBossMenu() {
    RaidBossMenuController* menu = m_Menu.Get();
    if (!menu) return;
    // The object is held apart from m_Menu, which is cleared before the close, so the callback can
    // still find what to destroy.
    engine::Ref<engine::GameObject> obj(menu->gameObject());
    m_Menu = nullptr;
    menu->Close([obj] {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
    });
}

void HomeRaidBossFlow::OnRaidBossSortie(int encounter_list_idx,
                                        std::shared_ptr<PlayerQuestSupporterInfo> supporter_info,
                                        const GetRaidBossBattleInfoTransaction::Response& raidboss_response) {
    // The menu is already closed while a request runs, but the state is still the same, so the
    // flag is what turns away a second sortie.
    if (!IsState<&HomeMainController::RaidBossMenuState>() || m_RaidBossStarting) return;
    const auto& list = raidboss_response.raidBossEncounterInfoList;
    // The index must lie inside the list: with 3 entries, 0 to 2 pass and -1 or 3 is dropped
    // before anything has changed.
    if (!list || encounter_list_idx < 0 || encounter_list_idx >= static_cast<int>(list->size())) return;
    const auto& info = (*list)[static_cast<size_t>(encounter_list_idx)];
    m_RaidBossStarting = true;
    CloseRaidBossMenu();
    RaidBossTransactionManager::Instance().StartRaidBossBattle(
        info.encounterUserID, info.playerRaidBossID, std::move(supporter_info),
        IfAlive(this, &HomeRaidBossFlow::OnStartRaidBossBattle));
}

void HomeRaidBossFlow::OnStartRaidBossBattle(const StartRaidBossBattleTransaction::Response& r) {
    using eResult = StartRaidBossBattleTransaction::Response::eResult;
    if (r.Error == eNetworkError::Success && r.result == eResult::Success) {
        Home().ChangeScene(GlobalMgr::eSceneID::RaidBossBattle);
        return;
    }
    const char* key = "CommonError_Network";
    // The result counts only when the network call succeeded; a BPShortage alongside a network
    // error keeps the network text.
    if (r.Error == eNetworkError::Success) {
        if (r.result == eResult::BPShortage) key = "ErrorMessageLackingBP";
        if (r.result == eResult::InvalidSupporter) key = "HomeQuestSupportMonsterErrorDialogMessage";
        if (r.result == eResult::BattleFinished) key = "RaidBossMenu_BattleFinishedErrorMessage";
    }
    // The flag is cleared before idle, so the next visit to the menu can start a battle again.
    auto toIdle = [](HomeRaidBossFlow& f) {
        f.m_RaidBossStarting = false;
        f.ToIdle();
    };
    UICommonMessageWindow* win = PersistentMessageWindow();
    // No window means no OK, so the failure is settled at once.
    if (!win) {
        toIdle(*this);
        return;
    }
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(TextManager::GetText(key), UICommonMessageWindow::Size::LINE2,
                 IfAlive(this, [ref, toIdle](HomeRaidBossFlow& f) {
                     if (UICommonMessageWindow* w = ref.Get()) w->Close();
                     toIdle(f);
                 }));
}
