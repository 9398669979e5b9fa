/*
 * Runs the quest menu as a stack of popup windows: the menu itself, the question whether to give
 * up, and the notice that the quest has ended. Button presses arrive as strings and decide which
 * window is pushed or popped. The menu and the question each put a handler on BackBtnMgr, which
 * has to be popped together with its window. Confirming the notice ends the quest in the local
 * backup and raises the retire flag. While the menu window exists, Update keeps its ticket area
 * current.
 */
#include "quest/screens/QuestUIMainMenu_StateMenu.h"

#include "backup/LocalBackup.h"
#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/screens/QuestHudParts.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {

// A text part that is not there is passed over, so a layout lacking one still shows the rest.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

}  // namespace

// The paths have to match the object names in the menu template; renaming an object there means
// changing its path here.
QuestUIMainMenu_StateMenu_Definition QuestUIMainMenu_StateMenu_Definition::Bind(engine::GameObject* layout) {
    using quest_hud::Part;
    QuestUIMainMenu_StateMenu_Definition d;
    d.questName = Part<engine::Text>(layout, "win/base_title/Text_title");
    d.successText = Part<engine::Text>(layout, "win/Text_success");
    d.failedText = Part<engine::Text>(layout, "win/Text_failed");
    d.eggText = Part<engine::Text>(layout, "win/found/icon_egg/Text_egg");
    d.silverChestText = Part<engine::Text>(layout, "win/found/icon_silver/Text_silver");
    d.goldChestText = Part<engine::Text>(layout, "win/found/icon_gold/Text_gold");
    d.ticketRoot = quest_hud::Child(layout, "win/ticket");
    d.ticketNameText = Part<engine::Text>(layout, "win/ticket/Text_name");
    d.ticketTimeLimitText = Part<engine::Text>(layout, "win/ticket/Text_time");
    d.ticketIconImage = Part<engine::Image>(layout, "win/ticket/icon");
    return d;
}

// Open does nothing until this has created the stacker that holds the windows.
void QuestUIMainMenu_StateMenu::Init() {
    if (engine::GameObject* go = engine::Template::Instantiate(prefUIPopupStacker, transform()))
        m_Pop = go->GetComponent<UIPopupWindowStacker>();
}

// Asks the stacker and not m_QuestMenu, so the question and the notice count as open too.
bool QuestUIMainMenu_StateMenu::IsOpen() const {
    const UIPopupWindowStacker* s = m_Pop.Get();
    return s && !s->IsEmpty();
}

engine::GameObject* QuestUIMainMenu_StateMenu::QuestMenuWindow() const {
    return m_QuestMenu ? m_QuestMenu->gameObject() : nullptr;
}

engine::GameObject* QuestUIMainMenu_StateMenu::GiveUpWindow() const {
    return m_QuestGiveUp ? m_QuestGiveUp->gameObject() : nullptr;
}

engine::GameObject* QuestUIMainMenu_StateMenu::QuestEndWindow() const {
    return m_QuestEnd ? m_QuestEnd->gameObject() : nullptr;
}

void QuestUIMainMenu_StateMenu::Open() {
    // A window still closing counts as open.
    if (m_QuestMenu) return;
    UIPopupWindowStacker* stacker = m_Pop.Get();
    if (!stacker) return;
    m_PlayerInfo = PlayerDataManager::Instance()->GetPlayerInfo();
    m_QuestID = m_PlayerInfo ? m_PlayerInfo->questID : 0;
    m_QuestInfo = QuestDataManager::Instance()->GetQuestMasterInfo(m_QuestID);
    engine::GameObject* win = stacker->Push(prefQuestMenu);
    m_QuestMenu = win ? win->GetComponent<UISetupObject>() : nullptr;
    // A window without its UISetupObject is popped again, as it would otherwise keep IsOpen true
    // with no buttons connected. This comes before the back handler is pushed, so nothing else has
    // to be undone.
    if (!m_QuestMenu) {
        if (win) stacker->Pop();
        return;
    }
    m_QuestMenu->SetOnClick_Button(engine::IfAlive(this, &QuestUIMainMenu_StateMenu::OnClick_MainMenu));
    BackBtnMgr::Push(engine::IfAlive(this, &QuestUIMainMenu_StateMenu::OnBackMainMenuClose));
    m_Quest = QuestUIMainMenu_StateMenu_Definition::Bind(m_QuestMenu->UIObject());
    // With no master data for the quest, these three texts keep what the template holds.
    if (m_QuestInfo) {
        Write(m_Quest.questName, m_QuestInfo->questName);
        Write(m_Quest.successText, m_QuestInfo->successRuleText);
        Write(m_Quest.failedText, m_QuestInfo->failureRuleText);
    }
    const std::string& number = TextManager::GetText("QuestUIMenu_Number");
    Write(m_Quest.eggText, engine::Format(number, QuestTemporaryPlayerInfo::GetQuestRewardNum_Egg()));
    Write(m_Quest.goldChestText,
          engine::Format(number, QuestTemporaryPlayerInfo::GetQuestRewardNum_TreasureGold()));
    Write(m_Quest.silverChestText,
          engine::Format(number, QuestTemporaryPlayerInfo::GetQuestRewardNum_TreasureSilver()));
    m_IsRequestRetire = false;
    // Filled here as well as in Update, so the ticket area is right from the moment the menu
    // opens.
    RefreshTicket();
}

// Returns none also when the window lacks a UISetupObject, after popping it, so a failed push
// leaves the stack as it was. A missing message text does not count as failure.
UISetupObject* QuestUIMainMenu_StateMenu::PushMessage(
    const std::string& pref, const char* text_key,
    void (QuestUIMainMenu_StateMenu::*action)(const std::string&)) {
    UIPopupWindowStacker* stacker = m_Pop.Get();
    engine::GameObject* win = stacker ? stacker->Push(pref) : nullptr;
    UISetupObject* setup = win ? win->GetComponent<UISetupObject>() : nullptr;
    if (!setup) {
        if (win) stacker->Pop();
        return nullptr;
    }
    setup->SetOnClick_Button(engine::IfAlive(this, action));
    if (auto* text = quest_hud::Part<engine::Text>(setup->UIObject(), "win/Text_message"))
        text->text = TextManager::GetText(text_key);
    return setup;
}

// "0" closes the menu and "1" puts the question on top of it, with the menu staying underneath.
// Other values do nothing.
void QuestUIMainMenu_StateMenu::OnClick_MainMenu(const std::string& value) {
    if (value == "0") {
        if (UIPopupWindowStacker* s = m_Pop.Get()) s->Pop();
        BackBtnMgr::Pop();
    } else if (value == "1") {
        m_QuestGiveUp = PushMessage(prefQuestGiveUpCheck, "QuestUIMenu_GiveUpCheck",
                                    &QuestUIMainMenu_StateMenu::OnClick_GiveUpCheck);
        // The handler goes on only if the question did. An extra one would outlast the windows and
        // take a later back press.
        if (m_QuestGiveUp)
            BackBtnMgr::Push(engine::IfAlive(this, &QuestUIMainMenu_StateMenu::OnBackMainMenuClose));
    }
}

// Serves both the menu and the question, because it pops whichever window is on top along with one
// handler.
void QuestUIMainMenu_StateMenu::OnBackMainMenuClose() {
    if (UIPopupWindowStacker* s = m_Pop.Get()) s->Pop();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// Both answers take the question off first. With menu and question up there are two windows and
// two handlers; "cancel" leaves one of each, while "ok" puts the notice in the question's place
// and keeps both handlers.
void QuestUIMainMenu_StateMenu::OnClick_GiveUpCheck(const std::string& value) {
    if (value != "cancel" && value != "ok") return;
    if (UIPopupWindowStacker* s = m_Pop.Get()) s->Pop();
    if (value == "cancel") {
        BackBtnMgr::Pop();
        return;
    }
    // The question's back handler stays under the disabled back key: the quest ends from here.
    m_QuestEnd =
        PushMessage(prefQuestEnd, "QuestUIMenu_GiveUpMessage", &QuestUIMainMenu_StateMenu::OnClick_QuestEnd);
    BackBtnMgr::SetKeyEnable(false);
}

void QuestUIMainMenu_StateMenu::OnClick_QuestEnd(const std::string& value) {
    // The flag makes a second press do nothing, so the quest is ended and saved once for each
    // opening of the menu.
    if (value != "ok" || m_IsRequestRetire) return;
    LocalBackup::QuestFile.QuestEnd();
    LocalBackup::Save();
    DebugMgr::Log("give up quest");
    // The notice stays and the back key stays off: the quest scene takes over.
    m_IsRequestRetire = true;
}

void QuestUIMainMenu_StateMenu::Update() {
    if (m_QuestMenu) RefreshTicket();
}

// Called on each Update while the menu exists, so the time left counts down and a ticket that runs
// out disappears without reopening the menu.
void QuestUIMainMenu_StateMenu::RefreshTicket() {
    engine::GameObject* root = m_Quest.ticketRoot.Get();
    if (!root || !m_PlayerInfo) return;
    // One reading of the time serves both the choice of ticket and the time left, so the two
    // cannot disagree.
    const engine::DateTime now = GlobalMgr::GetNow();
    auto ticket = PlayerLogic::GetPlayerBonusTicketInfoInEffect(*m_PlayerInfo, now);
    auto master = ticket ? ItemDataManager::Instance()->GetBonusTicketMasterInfo(ticket->itemID) : nullptr;
    auto item = ticket ? ItemDataManager::Instance()->GetItemMasterInfo(ticket->itemID) : nullptr;
    // A ticket whose masters are missing is not shown.
    if (!ticket || !master || !item) {
        root->SetActive(false);
        return;
    }
    root->SetActive(true);
    Write(m_Quest.ticketNameText,
          engine::Format(TextManager::GetText("QuestUIMenu_BonusTicketTimeLimit"), item->name));
    Write(m_Quest.ticketTimeLimitText, UIUtil::CreateTimeLimitString(ticket->endTime, now));
    // Without a UIFactory the icon keeps its present sprite, while the name and time are still
    // written.
    if (engine::Image* icon = m_Quest.ticketIconImage.Get(); icon && UIFactory::Exists())
        icon->sprite = UIFactory::Instance()->GetBonusTicketIconSprite(master->effectType);
}
