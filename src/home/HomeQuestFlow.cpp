/*
 * Runs the quest menu as a hub state with a sub state machine inside it. Init opens the menu with
 * the sub machine at its default; a choice that passes the checks closes the menu, is stored in
 * the selected fields and moves the sub machine to the quest start. The answer then either changes
 * to the quest scene or shows an error and goes back to idle. Menu, window and network callbacks
 * are bound with IfAlive or a Ref, as they can arrive late.
 */
#include "home/HomeQuestFlow.h"

#include <memory>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeMenuFrame.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/select/QuestMenuController.h"
#include "quest/select/QuestSelectComponents.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"

namespace {
constexpr const char* kQuestMenuPrefab = "Templates/Quest/Select/QuestMenu";
}  // namespace

void HomeQuestFlow::QuestMenuState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            Frame().OpenMenuHeader();
            Frame().OpenMenuBG();
            OpenQuestMenu();
            // OnQuestSelect accepts a choice only in this sub state, so each opening has to start
            // from it.
            SubMachine().ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
        case FSM::Case::Exec:
            SubMachine().Update();
            break;
        case FSM::Case::Exit:
            // Takes the sub machine out of a quest start before the menu goes, so the next opening
            // does not resume it.
            SubMachine().ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            CloseQuestMenu();
            Frame().CloseMenuHeader();
            break;
    }
}

void HomeQuestFlow::OpenQuestMenu() {
    RegisterQuestSelectComponents();
    // A menu still held is kept with the callbacks it already has.
    if (m_Menu) return;
    engine::GameObject* go = engine::Template::Instantiate(kQuestMenuPrefab, FarRoot());
    QuestMenuController* menu = go ? go->GetComponent<QuestMenuController>() : nullptr;
    if (!menu) return;
    m_Menu = menu;
    menu->uiRootFar = menu->transform();
    menu->menuBGController = Frame().Header();
    menu->homeTopController = Home().topController;
    menu->homeBottonController = Home().bottomController;
    menu->requestClose = IfAlive(this, [](HomeQuestFlow& f) {
        // Requests that come after the state was left are ignored.
        if (f.IsState<&HomeMainController::QuestMenuState>()) f.MenuCloseRequest();
    });
    menu->onSelectDelegate =
        engine::IfAlive(&Home(), [](HomeMainController& s, int questID, int partyIndex,
                                    std::shared_ptr<PlayerQuestSupporterInfo> supporter) {
            s.OnQuestSelect(questID, partyIndex, std::move(supporter));
        });
}

void HomeQuestFlow::CloseQuestMenu() {
    CloseAndForget(m_Menu);
}

void HomeQuestFlow::OnQuestSelect(int questID, int partyIndex,
                                  std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo) {
    // The sub state leaves the default once a choice is accepted, so a second press cannot start
    // another quest.
    if (!IsState<&HomeMainController::QuestMenuState>() ||
        SubMachine().Curr() != FSM::StateFunc(&FSM::State_Default))
        return;
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    auto quest = QuestLogic::GetQuestMasterInfo(questID);
    if (!player || !quest) return;
    const auto members = player->GetPartyMonsterInfoList(partyIndex);
    RecordList<PlayerMonsterInfo> party(members.begin(), members.end());
    if (!PlayerLogic::IsPlayerPartyFulfillQuestOrder(*player, party, *quest)) {
        // The menu stays: its decide turned the back key off for the hand-over.
        BackBtnMgr::SetKeyEnable(true);
        if (UICommonMessageWindow* win = PersistentMessageWindow()) {
            engine::Ref<UICommonMessageWindow> ref(win);
            win->Open_OK(TextManager::GetText(AllText::QuestOrderConditionUnsatisfiedWarningMessage),
                         UICommonMessageWindow::Size::LINE2, [ref] {
                             if (UICommonMessageWindow* w = ref.Get()) w->Close();
                         });
        }
        return;
    }
    // From here the choice is final; a refusal above leaves the menu open and the fields as they
    // were.
    CloseQuestMenu();
    selectedQuestID = questID;
    selectedPartyIndex = partyIndex;
    selectedSupporterInfo = std::move(supporterInfo);
    SubMachine().ChangeStateImmediate(State<&HomeMainController::QuestMenuQuestStartState>());
}

void HomeQuestFlow::QuestMenuQuestStartState(FSM::Case c) {
    // One request per entry: Exec and Exit send nothing.
    if (c != FSM::Case::Init) return;
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) return;
    QuestTransactionManager::Instance().StartQuest(
        player->worldID, player->areaID, selectedQuestID, player->difficulty, selectedPartyIndex,
        selectedSupporterInfo,
        engine::IfAlive(&Home(),
                        [](HomeMainController& s, const StartQuestResponse& r) { s.delegateQuestStart(r); }));
}

void HomeQuestFlow::delegateQuestStart(const StartQuestResponse& response) {
    using eResult = StartQuestResponse::eResult;
    if (response.Error == eNetworkError::Success && response.result == eResult::Success) {
        Home().ChangeScene(GlobalMgr::eSceneID::Quest);
        return;
    }
    // The network text is the default for anything not named below, such as a failed connection
    // whose result still reads Success.
    const char* key = AllText::CommonError_Network;
    switch (response.result) {
        case eResult::BPShortage:
            key = AllText::ErrorMessageLackingBP;
            break;
        case eResult::InvalidSupporter:
            key = AllText::HomeQuestSupportMonsterErrorDialogMessage;
            break;
        case eResult::Unselectable:
            key = AllText::HomeQuestExpiredErrorDialogMessage;
            break;
        default:
            break;
    }
    UICommonMessageWindow* win = PersistentMessageWindow();
    // With no window there is no OK to wait for, so the hub goes idle directly.
    if (!win) {
        ToIdle();
        return;
    }
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(TextManager::GetText(key), UICommonMessageWindow::Size::LINE2,
                 IfAlive(this, [ref](HomeQuestFlow& f) {
                     // OK closes the window, if it still exists, and only then returns the hub to
                     // idle; leaving the state runs Exit, which resets the sub machine.
                     if (UICommonMessageWindow* w = ref.Get()) w->Close();
                     f.ToIdle();
                 }));
}
