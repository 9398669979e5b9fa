#include "quest/screens/QuestUIMainMenu.h"

#include <algorithm>

#include "backup/LocalBackup.h"
#include "data/PlayerDataManager.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kGiveUpCaption = "あきらめる";
constexpr const char* kCloseCaption = "とじる";
constexpr const char* kMenuCaption = "メニュー";
constexpr const char* kButtonTemplate = "Templates/UI/CommonButton";

UICommonMessageWindow* MessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

engine::RectTransform* Stretch(engine::GameObject* go) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    return rect;
}

}  // namespace

void QuestUIMainMenu::Init(QuestMainInfo& main_info) {
    m_MainInfo = &main_info;
    engine::GameObject* bg = engine::GameObject::Create("BG", transform());
    Stretch(bg);
    m_BG = bg->AddComponent<engine::Image>();
    m_BG->color = m_BGColor;
    m_BG->raycastTarget = false;

    engine::GameObject* bar = engine::GameObject::Create("ButtonBar", transform());
    Stretch(bar);
    m_Buttons = bar->AddComponent<engine::CanvasGroup>();
    engine::GameObject* btn = engine::Template::Instantiate(kButtonTemplate, bar->GetTransform());
    if (!btn) return;
    btn->SetName("btn_menu");
    if (auto* rect = btn->GetComponent<engine::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {1.0f, 1.0f};
        rect->pivot = {1.0f, 1.0f};
        rect->sizeDelta = {260.0f, 100.0f};
        rect->anchoredPosition = {-20.0f, -20.0f};
    }
    if (engine::Transform* caption = btn->GetTransform()->Find("btn/Text_btn"))
        if (auto* text = caption->gameObject()->GetComponent<engine::Text>()) text->text = kMenuCaption;
    if (engine::Transform* button = btn->GetTransform()->Find("btn"))
        if (auto* b = button->gameObject()->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::IfAlive(this, [](QuestUIMainMenu& m) {
                if (!m.m_QuestMenuOpen) m.OpenQuestMenu();
            }));
    m_MenuButton = btn;
}

void QuestUIMainMenu::SetButtonVisible(bool visible) {
    m_ButtonVisible = visible;
    if (engine::CanvasGroup* group = m_Buttons.Get()) {
        group->alpha = visible ? 1.0f : 0.0f;
        group->blocksRaycasts = visible;
    }
}

int QuestUIMainMenu::EncounterWarningLevel(int move_count) {
    return std::clamp(6 - move_count, 0, ENCOUNTER_WARNING_LEVEL_MAX);
}

void QuestUIMainMenu::SetEncounterMoveCount(int count) {
    m_EncounterWarningLevel = EncounterWarningLevel(count);
}

void QuestUIMainMenu::SetBGColor(engine::Color color) {
    m_BGColor = color;
    m_BGLerpSec = 0.0f;
}

engine::Color QuestUIMainMenu::BGColorNow() const {
    const engine::Image* bg = m_BG.Get();
    return bg ? bg->color : m_BGColor;
}

void QuestUIMainMenu::Update() {
    if (m_BGLerpSec >= BGCOLOR_LERP_SEC) return;
    m_BGLerpSec += GlobalMgr::GetDeltaTime();
    if (engine::Image* bg = m_BG.Get()) {
        const float t = std::min(m_BGLerpSec, 1.0f);
        const engine::Color a = bg->color;
        bg->color = {a.r + (m_BGColor.r - a.r) * t, a.g + (m_BGColor.g - a.g) * t,
                     a.b + (m_BGColor.b - a.b) * t, a.a + (m_BGColor.a - a.a) * t};
    }
}

void QuestUIMainMenu::UpdateSkipMode() {}

bool QuestUIMainMenu::IsOpenQuestMenu() const {
    return m_QuestMenuOpen;
}
bool QuestUIMainMenu::IsOpenRadar() const {
    return false;
}
bool QuestUIMainMenu::IsOpenItemMenu() const {
    return false;
}
bool QuestUIMainMenu::IsRequestRetire() const {
    return m_IsRequestRetire;
}

void QuestUIMainMenu::OnMenuOpenBackRequest() {
    if (m_QuestMenuOpen) return;
    BackBtnMgr::Pop();
    OpenQuestMenu();
}

void QuestUIMainMenu::OpenQuestMenu() {
    UICommonMessageWindow* win = MessageWindow();
    if (!win) return;
    m_IsRequestRetire = false;
    m_QuestMenuOpen = true;
    std::string text;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
        if (auto master = QuestDataManager::Instance()->GetQuestMasterInfo(player->questID))
            text = master->questName + "\n" + master->successRuleText;
    // The window's own back handler answers "no": the menu closes.
    win->Open_NoYes(text, UICommonMessageWindow::Size::LINE4,
                    engine::IfAlive(this, &QuestUIMainMenu::OnClick_MainMenu), kGiveUpCaption, kCloseCaption);
}

void QuestUIMainMenu::OnClick_MainMenu(bool give_up) {
    UICommonMessageWindow* win = MessageWindow();
    if (win) win->Close();
    if (!give_up || !win) {
        m_QuestMenuOpen = false;
        return;
    }
    win->Open_NoYes(TextManager::GetText("QuestUIMenu_GiveUpCheck"), UICommonMessageWindow::Size::LINE4,
                    engine::IfAlive(this, &QuestUIMainMenu::OnClick_GiveUpCheck));
}

void QuestUIMainMenu::OnClick_GiveUpCheck(bool ok) {
    UICommonMessageWindow* win = MessageWindow();
    if (win) win->Close();
    if (!win) return;
    if (!ok) {
        // Back to the quest menu.
        OpenQuestMenu();
        return;
    }
    BackBtnMgr::SetKeyEnable(false);
    win->Open_OK(TextManager::GetText("QuestUIMenu_GiveUpMessage"), UICommonMessageWindow::Size::LINE2,
                 engine::IfAlive(this, &QuestUIMainMenu::OnClick_QuestEnd));
}

void QuestUIMainMenu::OnClick_QuestEnd() {
    LocalBackup::QuestFile.QuestEnd();
    LocalBackup::Save();
    DebugMgr::Log("give up quest");
    m_IsRequestRetire = true;
    // The notice closes here: the message window outlives the scene.
    if (UICommonMessageWindow* win = MessageWindow()) win->Close();
}
