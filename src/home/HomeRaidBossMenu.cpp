// The raid boss menu of the hub: the menu lists the player's bosses and prepares a sortie; its
// choice comes back here, where the start request is sent and the raid battle scene entered.
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "events/RaidBossComponents.h"
#include "events/RaidBossMenuController.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/TextManager.h"
#include "home/HomeMainController.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

// Runs the hub's raid boss menu state, from building the menu to entering the battle scene.
// Entering the state lays the menu over the hub and hands it two callbacks, one to close and one
// for a chosen sortie. A sortie closes the menu but stays in the same state while the start
// request is pending; the answer then changes scene, or shows a message and returns to the default
// state. The m_RaidBossStarting flag spans that wait and blocks a second request.
RaidBossMenuController* HomeMainController::GetRaidBossMenu() const {
    return raidBossMenuController.Get();
}

void HomeMainController::RaidBossMenuState(FSM::Case c) {
    // The fade is advanced here on each Exec pass; the rest of the menu's work happens on entry,
    // on exit or in callbacks.
    if (c == FSM::Case::Exec) {
        UpdateFade();
        return;
    }
    // After a sortie the menu is already closed when this runs, which CloseRaidBossMenu allows for
    // by returning on an empty reference.
    if (c == FSM::Case::Exit) {
        CloseRaidBossMenu();
        CloseMenuHeader();
        return;
    }
    if (c != FSM::Case::Init) return;
    SetMapCloudVisible(false);
    SetBannerVisible(false);
    OpenMenuHeader();
    OpenMenuBG();
    // The component types must be registered before the template is instantiated, or GetComponent
    // below could not find the menu.
    RegisterRaidBossComponents();
    engine::Transform* parent = uiRootFar ? uiRootFar->transform() : transform();
    engine::GameObject* go = engine::Template::Instantiate("Templates/RaidBoss/RaidBossMenu", parent);
    RaidBossMenuController* menu = go ? go->GetComponent<RaidBossMenuController>() : nullptr;
    if (!menu) return;
    raidBossMenuController = menu;
    menu->SetMenuBGController(menuBGController.Get());
    menu->homeTopController = topController;
    menu->homeBottonController = bottomController;
    menu->requestClose = engine::IfAlive(this, [](HomeMainController& s) {
        // The state is checked again at call time, so a late close request cannot pull the hub out
        // of some other state.
        if (s.IsState<&HomeMainController::RaidBossMenuState>())
            s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
    });
    menu->Open(engine::IfAlive(this, &HomeMainController::OnRaidBossSortie));
}

void HomeMainController::CloseRaidBossMenu() {
    RaidBossMenuController* menu = raidBossMenuController.Get();
    if (!menu) return;
    // The lambda holds a reference to the object, not a raw pointer, because the object may be
    // gone by the time closing ends. The member is cleared before Close, so a repeated call finds
    // nothing to close.
    engine::Ref<engine::GameObject> obj(menu->gameObject());
    raidBossMenuController = nullptr;
    menu->Close([obj] {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
    });
}

void HomeMainController::OnRaidBossSortie(
    int encounter_list_idx, std::shared_ptr<PlayerQuestSupporterInfo> supporter_info,
    const GetRaidBossBattleInfoTransaction::Response& raidboss_response) {
    // Drops a choice that arrives after the state was left, or a second one while the first is
    // still being sent.
    if (!IsState<&HomeMainController::RaidBossMenuState>() || m_RaidBossStarting) return;
    const auto& list = raidboss_response.raidBossEncounterInfoList;
    // The index comes from the menu: with 3 encounters, 0 to 2 pass, while -1, 3 or a missing list
    // end here before anything changes.
    if (!list || encounter_list_idx < 0 || encounter_list_idx >= static_cast<int>(list->size())) return;
    const auto& info = (*list)[static_cast<size_t>(encounter_list_idx)];
    m_RaidBossStarting = true;
    CloseRaidBossMenu();
    RaidBossTransactionManager::Instance().StartRaidBossBattle(
        info.encounterUserID, info.playerRaidBossID, std::move(supporter_info),
        engine::IfAlive(this, [](HomeMainController& s, const StartRaidBossBattleTransaction::Response& r) {
            using eResult = StartRaidBossBattleTransaction::Response::eResult;
            if (r.Error == eNetworkError::Success && r.result == eResult::Success) {
                s.ChangeScene(GlobalMgr::eSceneID::RaidBossBattle);
                return;
            }
            // The network text is the default and also covers a result not named below. The result
            // is read only when the request itself succeeded.
            const char* key = "CommonError_Network";
            if (r.Error == eNetworkError::Success) {
                if (r.result == eResult::BPShortage) key = "ErrorMessageLackingBP";
                if (r.result == eResult::InvalidSupporter) key = "HomeQuestSupportMonsterErrorDialogMessage";
                if (r.result == eResult::BattleFinished) key = "RaidBossMenu_BattleFinishedErrorMessage";
            }
            // The flag is cleared before leaving, so the next visit to the menu can start a battle
            // again.
            auto toIdle = [](HomeMainController& me) {
                me.m_RaidBossStarting = false;
                me.SetStateFunc(me.State<&HomeMainController::DefaultState>());
            };
            engine::GameObject* go = UIController::GetMsgWinObject();
            UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
            // With no message window there is no OK button to wait for, so the hub returns at
            // once.
            if (!win) {
                toIdle(s);
                return;
            }
            engine::Ref<UICommonMessageWindow> ref(win);
            win->Open_OK(TextManager::GetText(key), UICommonMessageWindow::Size::LINE2,
                         engine::IfAlive(&s, [ref, toIdle](HomeMainController& me) {
                             if (UICommonMessageWindow* w = ref.Get()) w->Close();
                             toIdle(me);
                         }));
        }));
}
